// The diary's context menu, its jumps, the printed list and closing.

#include "DiaryWidget.h"

#include "CalendarWindows.h"
#include "DIARY_.h"
#include "DiaryEvents.h"
#include "ObjectDataStore.h"
#include "PrintedReport.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreCalendar.h"
#include "WaitCursor.h"

#include <QCheckBox>
#include <QMenu>
#include <QTreeView>

#include <algorithm>
#include <utility>

namespace {
enum DiaryMenuAction { DiaryNew, DiaryEdit, DiaryDelete, DiaryBuyer, DiaryLitter, DiaryIllness, DiaryWeight, DiaryPrice };
}

// The menu is built on first use and reused afterwards. Actions go into m_actions in the order of
// the enum above, and enableActions indexes them by that enum, so adding or moving an add() call
// shifts every later index. The separator is not in m_actions.
QMenu *DiaryWidget::contextMenu()
{
    if (m_menu)
        return m_menu;
    m_menu = new QMenu(this);
    // A negative category gives an action without an icon; any other category takes that
    // category's glyph.
    const auto add = [this](const QString &text, void (DiaryWidget::*slot)(), int category = -1) {
        QAction *action = category < 0 ? m_menu->addAction(text) : m_menu->addAction(glyph(category), text);
        connect(action, &QAction::triggered, this, slot);
        m_actions.append(action);
    };
    add(tr("Neuen Eintrag anlegen"), &DiaryWidget::doInput);
    add(tr("Eintrag bearbeiten"), &DiaryWidget::modInput);
    add(tr("Eintrag löschen"), &DiaryWidget::delInput);
    m_menu->addSeparator();
    add(tr("Öffne Abnehmerdaten"), &DiaryWidget::openAbnehmer);
    add(tr("Gehe zum Wurf..."), &DiaryWidget::gotoWurf, DiaryEvent::Litter);
    add(tr("Gehe zum Krankenblatt"), &DiaryWidget::gotoKrank, DiaryEvent::Illness);
    add(tr("Gehe zur Wiegeliste"), &DiaryWidget::gotoWaage, DiaryEvent::Weight);
    add(tr("Gehe zum Titel/Preis"), &DiaryWidget::gotoTitel, DiaryEvent::Price);
    return m_menu;
}

void DiaryWidget::enableActions()
{
    // Only the animal's own diary rows can be edited or deleted. The buyer action also needs a key
    // that is not blank: a key of spaces only simplifies to empty and keeps the action off.
    const int c = currentCategory();
    m_actions[DiaryNew]->setEnabled(true);
    m_actions[DiaryEdit]->setEnabled(c == DiaryEvent::Diary);
    m_actions[DiaryDelete]->setEnabled(c == DiaryEvent::Diary);
    m_actions[DiaryBuyer]->setEnabled(c == DiaryEvent::Common && !currentKey().simplified().isEmpty());
    m_actions[DiaryLitter]->setEnabled(c == DiaryEvent::Litter);
    m_actions[DiaryIllness]->setEnabled(c == DiaryEvent::Illness);
    m_actions[DiaryWeight]->setEnabled(c == DiaryEvent::Weight);
    m_actions[DiaryPrice]->setEnabled(c == DiaryEvent::Price);
}

void DiaryWidget::popTheContextMenu(const QPoint &pos)
{
    // contextMenu() must run first: m_actions stays empty until the menu is built.
    contextMenu();
    enableActions();
    // The position arrives in viewport coordinates and is mapped to the screen.
    m_menu->popup(m_view->viewport()->mapToGlobal(pos));
}

// The opener reads the key back through gotoTarget, at the index of the category it should open.
void DiaryWidget::jumpWithAnimal(int target)
{
    m_targets[target] = m_animalKey;
    accept();
}

void DiaryWidget::gotoKrank() { jumpWithAnimal(DiaryEvent::Illness); }
void DiaryWidget::gotoWaage() { jumpWithAnimal(DiaryEvent::Weight); }
void DiaryWidget::gotoTitel() { jumpWithAnimal(DiaryEvent::Price); }

// Unlike the other jumps, the litter jump stores the current row's key, not the animal's.
void DiaryWidget::gotoWurf()
{
    m_targets[DiaryEvent::Litter] = currentKey();
    accept();
}

void DiaryWidget::openAbnehmer()
{
    const QString designation = ObjectDataStore::instance().addresses().getAbnehmerName(currentKey());
    const QString animal = CalendarWindows::buyerDirectory.open(this, designation);
    // An empty name means nothing was chosen in the buyer directory, so the dialog stays open.
    if (animal.isEmpty())
        return;
    m_targets[0] = animal;
    accept();
}

// The animal's own diary entries are always listed, whatever the boxes or the period. Record
// events come only from checked categories, within the period in force.
QString DiaryWidget::buildListRows()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QList<std::pair<QByteArray, QString>> rows;
    // The yyyyMMdd keys compare byte by byte in calendar order. An invalid date gives an empty key
    // and sorts first.
    const auto keyOf = [](const QDate &date) { return date.toString(QStringLiteral("yyyyMMdd")).toLatin1(); };
    for (const QString &id : store.calendar().getDiaryIdsOfAnimal(m_animalKey)) {
        const DIARY_ entry = store.calendar().getDiary(id);
        rows.append({keyOf(entry.date), DiaryEvents::entryListRow(entry)});
    }
    static constexpr int order[] = {DiaryEvent::Common, DiaryEvent::Illness, DiaryEvent::Litter,
                                    DiaryEvent::Weight, DiaryEvent::Price};
    for (const int category : order) {
        if (!m_boxes[category]->isChecked())
            continue;
        for (const DiaryEvent &event : DiaryEvents::load(category, m_animal, m_periodInForce))
            rows.append({keyOf(event.date), DiaryEvents::listRow(event)});
    }
    // The stable sort keeps the order rows were appended among rows of one day. Own entries come
    // first, then Common, Illness, Litter, Weight and Price, the order of the loop above.
    std::stable_sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QString html;
    for (const auto &row : std::as_const(rows))
        html += row.second;
    return html;
}

void DiaryWidget::outputter()
{
    // The wait cursor holds while the page is built and until the preview returns.
    WaitCursor wait;
    const QString html = CalendarWindows::diaryPage.open(buildListRows());
    PrintedReport::preview(this, html);
}

void DiaryWidget::ok_pressed()
{
    // Only this path stores the category list. Jumps and the buyer directory accept without
    // writing it.
    ProgramSettings::instance().writeIntList(SettingId::Tageintusius, m_categoryList);
    accept();
}
