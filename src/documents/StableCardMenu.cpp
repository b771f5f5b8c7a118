/*
 * Builds the settings menu of one stable-card view from a Keys set of settings ids and acts on its
 * choices. The row flags are read at construction, but the menu itself is made only on the first
 * call to menu() or rowAction(). Each choice writes its setting at once and emits changed(), which
 * StallKartenWidget connects to its reload.
 */
#include "StableCardMenu.h"

#include "ChartDialogs.h"
#include "MessageBoxes.h"
#include "ProgramSettings.h"
#include "StableCard.h"
#include "ThemeIcon.h"

#include <QCoreApplication>
#include <QMenu>
#include <QWidget>

StableCardMenu::StableCardMenu(const Keys &keys, QWidget *owner)
    : QObject(owner)
    , m_keys(keys)
    , m_owner(owner)
    , m_rows(StableCard::readRows(keys.rows))
{
}

QMenu *StableCardMenu::menu()
{
    // The menu is built only once; each later call returns the same menu, so made() fires a single
    // time and any entries a receiver adds appear once.
    if (m_menu)
        return m_menu;
    m_menu = new QMenu(m_owner);
    QMenu *data = m_menu->addMenu(themeIcon("view-list-details", QStyle::SP_FileDialogDetailedView), tr("Angezeigte Daten"));
    for (int row = 0; row < StableCard::RowCount; ++row) {
        QAction *action = data->addAction(QCoreApplication::translate("StableCard", StableCard::RowEntries[row]));
        action->setCheckable(true);
        action->setChecked(m_rows.at(row));
        m_rowActions.append(action);
    }
    // One triggered connection on the submenu serves all row actions; a checkable action has
    // already flipped its check by the time triggered fires.
    connect(data, &QMenu::triggered, this, &StableCardMenu::setBasisZeilen);

    QMenu *colours = m_menu->addMenu(themeIcon("color-management", QStyle::SP_DesktopIcon), tr("Farben"));
    // keys and texts pair up by index. The Keys struct declares its fields in a different order,
    // so the ids are picked here by name.
    const int keys[] = {m_keys.menBackground, m_keys.menText, m_keys.womenBackground, m_keys.womenText};
    const char *texts[] = {QT_TR_NOOP("Männchen"), QT_TR_NOOP("Schrift Männchen"), QT_TR_NOOP("Weibchen"),
                           QT_TR_NOOP("Schrift Weibchen")};
    for (int i = 0; i < 4; ++i) {
        const int key = keys[i];
        // The key is captured by value, so each action remembers its own setting.
        connect(colours->addAction(tr(texts[i])), &QAction::triggered, this, [this, key] { chooseColor(key); });
    }
    colours->addSeparator();
    QAction *equal = colours->addAction(tr("Beide gleich"));
    equal->setCheckable(true);
    equal->setChecked(ProgramSettings::instance().readInt(m_keys.equal) != 0);
    connect(equal, &QAction::toggled, this, &StableCardMenu::setEqual);
    emit made(m_menu);
    return m_menu;
}

QAction *StableCardMenu::rowAction(int row)
{
    // Builds the menu so that m_rowActions is filled; a row outside the list gives a null action.
    menu();
    return m_rowActions.value(row);
}

void StableCardMenu::chooseColor(int key)
{
    ProgramSettings &settings = ProgramSettings::instance();
    const std::optional<QColor> chosen = ChartDialogs::chooseColor(QColor(settings.readColorString(key)), m_owner);
    // A cancelled or invalid colour choice leaves the setting alone and emits nothing.
    if (!chosen || !chosen->isValid())
        return;
    settings.writeString(key, chosen->name());
    emit changed();
}

void StableCardMenu::setEqual(bool on)
{
    ProgramSettings::instance().writeInt(m_keys.equal, on ? 1 : 0);
    emit changed();
}

void StableCardMenu::setBasisZeilen(QAction *ticked)
{
    if (!m_rowActions.contains(ticked))
        return;
    auto takeTicks = [this] {
        int count = 0;
        for (int row = 0; row < StableCard::RowCount; ++row) {
            m_rows[row] = m_rowActions.at(row)->isChecked();
            count += m_rows[row] ? 1 : 0;
        }
        return count;
    };
    // With maxRows 6, a seventh tick counts 7, which is more than 6: the message box appears, the
    // new tick is undone, and the second count copies the six remaining flags back before they are
    // stored.
    if (takeTicks() > m_keys.maxRows) {
        MessageBoxes::information(m_owner, tr("Zuviele Daten..."), m_keys.tooManyText);
        ticked->setChecked(false);
        takeTicks();
    }
    StableCard::writeRows(m_keys.rows, m_rows);
    emit changed();
}

#include "moc_StableCardMenu.cpp"
