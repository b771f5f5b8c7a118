// The overview tree's mouse handling, tooltips, context menus and the editing
// of parent links.
#include "OverTreeWidget.h"

#include "AhnenSelectWidget.h"
#include "AncestryCheck.h"
#include "AnimalKey.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "OldieInDlg.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StorePedigree.h"
#include "StoreStockNames.h"
#include "ToolTip.h"

#include <QAction>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

namespace {
// Milliseconds before a scheduled tip is shown, and before it is hidden again.
constexpr int ShowDelay = 500;
constexpr int HideDelay = 3000;
// An empty ID, the "n" slot marker and the "no" filler all count as not an animal.
bool isAnimal(const QString &id)
{
    return !id.isEmpty() && id != QLatin1String("n") && id != QLatin1String("no");
}
} // namespace

// Every action is parented to the widget, and each slot reads the selection left by the last
// press.
void OverTreeWidget::createActions()
{
    m_addStamm = new QAction(tr("Stammtier als Ahne einfügen"), this);
    connect(m_addStamm, &QAction::triggered, this, &OverTreeWidget::addNewAhneStamm);
    m_addFremd = new QAction(tr("Fremdzuchttier als Ahne einfügen"), this);
    connect(m_addFremd, &QAction::triggered, this, &OverTreeWidget::addNewAhneFremd);
    m_remove = new QAction(tr("Ahne (inkl. Ast) löschen"), this);
    connect(m_remove, &QAction::triggered, this, &OverTreeWidget::removeAhne);
    m_open = new QAction(tr("Zu diesem Stammtier wechseln"), this);
    connect(m_open, &QAction::triggered, this, &OverTreeWidget::openMaus);
    m_editFremd = new QAction(tr("Fremdzuchttier Daten bearbeiten"), this);
    connect(m_editFremd, &QAction::triggered, this, &OverTreeWidget::workOnMaus);
}

// Appends to the tip lists rather than replacing them, so they must be empty beforehand. Entries
// go in the order boxes, branch triangles, unknown fields; where rectangles overlap, the later
// entry wins in mouseMoveEvent. The root gets its plain name and fillers get no tip.
void OverTreeWidget::buildTips()
{
    if (m_boxes.isEmpty())
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString unknown = tr("<qt><center><b>UNBEKANNT...</b><br>...klicken Sie bitte mit der Maus auf das weiße "
                               "Feld,<br>um einen Ahnen einzugeben!</center></qt>");
    m_tipRects.append(m_boxes.first());
    m_tipTexts.append(store.animals().getTierName(m_ids.first()));
    for (qsizetype i = 1; i < m_boxes.size(); ++i) {
        const QString &id = m_ids[i];
        if (id == QLatin1String("no"))
            continue;
        // value() returns an empty path for indices past m_paths, but fillers are skipped before
        // this line.
        const QString label = relationLabel(m_paths.value(i));
        m_tipRects.append(m_boxes[i]);
        // The foreign test comes first, so a foreign ID never falls through to the stock HTML.
        if (AnimalKey::isForeign(id))
            m_tipTexts.append(store.foreign().getFremdtierHtml(id, label));
        else if (id.isEmpty() || id == QLatin1String("n"))
            m_tipTexts.append(unknown);
        else
            m_tipTexts.append(store.stockNames().getStammHtml(id, label));
    }
    const QString follow = tr("<qt><center><b>AST FOLGEN...</b><br>...klicken Sie bitte mit der Maus auf das "
                              "Dreieck,<br>um diesem Stammbaumast weiter zu folgen!</center></qt>");
    for (const QRect &t : std::as_const(m_branchRects)) {
        m_tipRects.append(t);
        m_tipTexts.append(follow);
    }
    const QString fieldText =
        m_view == VerticalReversed ? tr("<qt><center><b>UNBEKANNT...</b><br>...klicken Sie bitte mit der Maus auf das "
                                        "weiße Feld, um einen Ahnen einzugeben!</center></qt>")
                                   : unknown;
    for (const QRect &field : std::as_const(m_addRects)) {
        m_tipRects.append(field);
        m_tipTexts.append(fieldText);
    }
}

// Hit-tests every zoomed tip rect. A hit creates the tooltip or retargets it, then schedules a
// show after ShowDelay and a hide after HideDelay. A visible tip whose own rect still holds the
// pointer is left untouched. With NoTreetips set, hits are still counted, so an already visible
// tip is not hidden here.
void OverTreeWidget::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const bool tipsOff = ProgramSettings::instance().readInt(SettingId::NoTreetips) != 0;
    bool hit = false;
    for (qsizetype i = 0; i < m_tipRects.size(); ++i) {
        const QRect mapped = zoomMatrix().mapRect(m_tipRects[i]);
        if (!mapped.contains(pos))
            continue;
        hit = true;
        if (tipsOff)
            continue;
        if (!m_tip) {
            m_tip = new ToolTip(this, m_tipTexts[i], mapped);
            m_tip->move(mapToGlobal(pos + QPoint(5, 5)));
            // The timers are not tied to one tip instance; showTipp and hideTipp check the
            // QPointer when they fire.
            QTimer::singleShot(ShowDelay, this, &OverTreeWidget::showTipp);
        } else if (!(m_tip->tipRect().contains(pos) && m_tip->isVisible())) {
            m_tip->setTip(m_tipTexts[i], mapped);
            m_tip->move(mapToGlobal(pos + QPoint(5, 5)));
            QTimer::singleShot(ShowDelay, this, &OverTreeWidget::showTipp);
        }
        QTimer::singleShot(HideDelay, this, &OverTreeWidget::hideTipp);
    }
    // Leaving every tip rect hides the tip at once, without waiting for the hide timer.
    if (!hit && m_tip && m_tip->isVisible())
        m_tip->hide();
    QWidget::mouseMoveEvent(event);
}

void OverTreeWidget::showTipp()
{
    if (m_tip)
        m_tip->show();
}

void OverTreeWidget::hideTipp()
{
    if (m_tip)
        m_tip->hide();
}

// Maps to global coordinates first, because both the seam and QMenu::popup take screen positions.
void OverTreeWidget::popMenu(QMenu *menu, const QPoint &pos)
{
    const QPoint global = mapToGlobal(pos);
    if (m_showMenu)
        m_showMenu(menu, global);
    else
        menu->popup(global);
}

// Tests run in a fixed order (back marker, triangles, boxes, unknown fields) and the first hit
// ends the press. The selection is cleared first, so an action fired after a miss finds an empty
// child and does nothing. The menus open for any mouse button; only the fallback signal checks for
// the right button.
void OverTreeWidget::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    const QTransform &zoom = zoomMatrix();
    m_selectedPath.clear();
    m_childId.clear();
    m_pressedId.clear();
    if (m_backRect.isValid() && zoom.mapRect(m_backRect).contains(pos)) {
        goBack();
        return;
    }
    for (qsizetype i = 0; i < m_branchRects.size(); ++i) {
        if (zoom.mapRect(m_branchRects[i]).contains(pos)) {
            followBranch(m_branchIds[i]);
            return;
        }
    }
    for (int i = 0; i < boxCount(); ++i) {
        if (!zoom.mapRect(m_boxes[i]).contains(pos))
            continue;
        const QString &id = m_ids[i];
        // An empty slot gets the same add menu as an unknown field.
        if (id == QLatin1String("n")) {
            if (!m_slotMenu) {
                m_slotMenu = new QMenu(this);
                m_slotMenu->addAction(m_addStamm);
                m_slotMenu->addAction(m_addFremd);
            }
            selectBox(i);
            popMenu(m_slotMenu, pos);
        } else if (isAnimal(id)) {
            if (!m_animalMenu) {
                m_animalMenu = new QMenu(this);
                m_animalMenu->addAction(m_remove);
                m_animalMenu->addSeparator();
                m_animalMenu->addAction(m_open);
                m_animalMenu->addAction(m_editFremd);
            }
            // Opening works only for stock animals and editing only for foreign ones, so exactly
            // one of the two is enabled.
            const bool foreign = AnimalKey::isForeign(id);
            m_open->setEnabled(!foreign);
            m_editFremd->setEnabled(foreign);
            selectBox(i);
            popMenu(m_animalMenu, pos);
        }
        // A box with an empty ID or a filler still takes the press, without opening a menu.
        hideTipp();
        return;
    }
    for (qsizetype j = 0; j < m_addRects.size(); ++j) {
        if (!zoom.mapRect(m_addRects[j]).contains(pos))
            continue;
        hideTipp();
        if (!m_slotMenu) {
            m_slotMenu = new QMenu(this);
            m_slotMenu->addAction(m_addStamm);
            m_slotMenu->addAction(m_addFremd);
        }
        selectUnknownField(int(j));
        popMenu(m_slotMenu, pos);
        return;
    }
    if (event->button() == Qt::RightButton)
        emit simpleRightClick(pos);
    QWidget::mousePressEvent(event);
    hideTipp();
}

// Example: path "mv" chops to "mv" minus its last letter, "m", and the child is the ID whose path
// is "m". The root's path "" is not chopped, and the child stays empty, so adding and removing
// return early. A path that is not found gives index -1, and value(-1) returns an empty ID.
void OverTreeWidget::selectBox(int i)
{
    m_selectedPath = m_paths.value(i);
    const QString childPath = m_selectedPath.chopped(m_selectedPath.isEmpty() ? 0 : 1);
    m_childId.clear();
    if (!m_selectedPath.isEmpty())
        m_childId = m_ids.value(int(m_paths.indexOf(childPath)));
    m_pressedId = m_ids.value(i);
}

// Example: field path "mvm" chops to "mv", which is looked up among the last generation only. The
// pressed ID is cleared, so open and edit do nothing for a field.
void OverTreeWidget::selectUnknownField(int j)
{
    m_selectedPath = m_addPaths.value(j);
    const QString childPath = m_selectedPath.chopped(1);
    m_childId = m_lastIds.value(int(m_lastPaths.indexOf(childPath)));
    m_pressedId.clear();
}

void OverTreeWidget::addNewAhneStamm() { addNewAhne(true); }

void OverTreeWidget::addNewAhneFremd() { addNewAhne(false); }

// The last letter of the path decides the dialog's sex: 'm' means mother. The child is copied
// before the dialog runs.
void OverTreeWidget::addNewAhne(bool stock)
{
    if (m_childId.isEmpty() || m_selectedPath.isEmpty())
        return;
    const QString child = m_childId;
    const bool female = m_selectedPath.endsWith(QLatin1Char('m'));
    AhnenSelectWidget dialog(this, female, stock);
    const bool taken = m_runChoice ? m_runChoice(dialog) : dialog.exec() == QDialog::Accepted;
    if (!taken)
        return;
    // An empty choice skips the descendant check and is written as it stands.
    const QString chosen = dialog.selectedId();
    // A child entered as its own ancestor would make every walk up its
    // pedigree run in a circle.
    if (!chosen.isEmpty() && AncestryCheck::isSelfOrDescendant(chosen, child)) {
        MessageBoxes::warning(this, tr("Achtung"),
                              tr("Dieses Tier kann hier nicht als Ahne eingetragen werden: Es ist das Tier selbst "
                                 "oder einer seiner Nachkommen."));
        return;
    }
    // A write that failed has been told by the store; the tree stays as stored.
    if (writeParent(chosen))
        rebuildCurrent();
}

// Only the child's link is set to the "n" marker. The ancestors' own records stay untouched, yet
// the layout stops at "n", so the whole branch disappears from the tree.
void OverTreeWidget::removeAhne()
{
    if (m_childId.isEmpty() || m_selectedPath.isEmpty())
        return;
    // Button index 0 is "&Ja", the first entry of the button list.
    const int answer = MessageBoxes::information(
        this, tr("Achtung"),
        tr("Sie beabsichtigen dieses Tier aus dem Stammbaum zu entfernen!<br>Der ganze Zweig wird dadurch "
           "gelöscht!<p>Wollen Sie trotzdem fortfahren?"),
        {tr("&Ja"), tr("&Nein")}, 0);
    // Only "Ja" removes; a box closed without an answer changes nothing.
    if (answer != 0)
        return;
    // A write that failed has been told by the store; the tree stays as stored.
    if (writeParent(QStringLiteral("n")))
        rebuildCurrent();
}

// The selected slot's parent link of the child: in a foreign-bred child's own
// record, else in its parents row (appended when missing).
bool OverTreeWidget::writeParent(const QString &parent)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Same rule as addNewAhne: a path ending in 'm' is the mother slot.
    const bool female = m_selectedPath.endsWith(QLatin1Char('m'));
    if (AnimalKey::isForeign(m_childId)) {
        // The foreign record is read, one parent is changed, and the whole record is written back
        // through the pedigree store.
        FREMDTIER_ animal = store.foreign().getFremdtier(m_childId);
        (female ? animal.mother : animal.father) = parent;
        return store.pedigree().setFremdtierEltern(m_childId, animal);
    }
    ELTERN_ row = store.pedigree().getEltern(m_childId);
    (female ? row.mother : row.father) = parent;
    row.id = m_childId; // names the row, also where none exists yet
    return store.pedigree().modEltern(row);
}

// Falls back to the first history entry when no current animal is set; value(0) gives an empty ID
// if the history is empty.
void OverTreeWidget::rebuildCurrent()
{
    const QString id = currentAnimal();
    buildTree(id.isEmpty() ? m_history.value(0) : id);
    emit pleaseCenter(zoomMatrix().mapRect(rootRect()));
}

// The pressed ID is empty after a press on an unknown field or a miss, so nothing is emitted then.
void OverTreeWidget::openMaus()
{
    if (m_pressedId.isEmpty())
        return;
    emit openClickedAhne(m_pressedId);
    hideTipp();
}

// Names are read again while painting, so a repaint shows the changes; the
// tips keep their text until the next rebuild.
void OverTreeWidget::workOnMaus()
{
    // Only foreign animals are edited; a dialog that returns false leaves the picture as it is.
    hideTipp();
    if (AnimalKey::isForeign(m_pressedId) && OldieInDlg::editAnimal(this, m_pressedId))
        update();
}
