/*
 * Keeps one top-level window that lists every cage as a tree row. Under each cage are its stock
 * animals, the young living with each female beneath her, and the young that have a cage of their
 * own. loadData rebuilds the whole model from the cage store. reloadKeepingView runs through
 * followStore whenever the cage, stock, status or litter tables change; it rebuilds the model
 * while keeping open and selected rows by the hidden BID and TID columns. aSingleClick records the
 * selected row's cage and animal ids, and the cleaning, editing, deleting and moving actions read
 * them. Writes go to the store, and the tree shows them once the store's change comes back; output
 * builds HTML sheets from the model's cell texts.
 */
#include "BeckenOverviewWindow.h"

#include "AlternatingRows.h"
#include "AnimalKey.h"
#include "BECKENTIER_.h"
#include "BECKEN_.h"
#include "BeckenIcons.h"
#include "CageDeletion.h"
#include "CageMove.h"
#include "CleanDlg.h"
#include "Clock.h"
#include "DateDlg.h"
#include "FollowStore.h"
#include "KaefigDlg.h"
#include "ListDocument.h"
#include "MainDayDifferenceDelegate.h"
#include "MessageBoxes.h"
#include "OP_Dlg.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "SingletonRegistry.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreCages.h"
#include "TemplateText.h"
#include "ThemeIcon.h"
#include "TreeViewState.h"
#include "WaitCursor.h"
#include "WriteCheck.h"

#include <QAction>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {
// The role under which the days cell carries the cage's daysDue number.
constexpr int DueRole = Qt::UserRole;

// The date format is read from the program settings on every call.
QString userDateFormat() { return QString::fromLatin1(ProgramSettings::instance().qtDateFormatLatin1()); }
QString todayText() { return Clock::today().toString(userDateFormat()); }

void colour(QStandardItem *item, const QColor &text, const QColor &background)
{
    item->setForeground(text);
    item->setBackground(background);
}

// Reads the cell of another column in the same row. An item below a parent is found through that
// parent, a top-level item through the model. A missing cell gives an empty string.
QString cellText(const QStandardItem *row, int column)
{
    const QStandardItem *parent = row->parent();
    const QStandardItem *cell = parent ? parent->child(row->row(), column) : row->model()->item(row->row(), column);
    return cell ? cell->text() : QString();
}

// Fills the six cage columns into the given row template in sheet order: name, size, cleaned,
// days, next cleaning, cycle.
HtmlFragment cageHtmlRow(const QStandardItem *cage, const HtmlTemplate &pattern)
{
    using C = BeckenOverviewWindow;
    return pattern.fill({cellText(cage, C::ColBez), cellText(cage, C::ColSize), cellText(cage, C::ColCleaned),
                         cellText(cage, C::ColDays), cellText(cage, C::ColNext), cellText(cage, C::ColCycle)});
}

// rows.next uses the next template in the alternation. The four columns are name, sex, colour and
// date of birth.
HtmlFragment animalHtmlRow(const QStandardItem *animal, AlternatingRows &rows)
{
    using C = BeckenOverviewWindow;
    return rows.next({cellText(animal, C::ColName), cellText(animal, C::ColSex), cellText(animal, C::ColColour),
                      cellText(animal, C::ColBorn)});
}

const HtmlTemplate rule(QStringLiteral("<tr><td colspan=6><hr></td></tr>"));
const HtmlTemplate oneCageRow(QStringLiteral(
    "<tr><td bgcolor=#FFDBCA align=\"center\"><font size=+1><b>%1</b></font></td><td bgcolor=#FFDBCA "
    "align=\"center\">%2</td><td bgcolor=#FFDBCA align=\"center\">%3</td><td bgcolor=#FFDBCA align=\"center\">%4</td>"
    "<td bgcolor=#FFDBCA align=\"center\">%5</td><td bgcolor=#FFDBCA align=\"center\">%6</td></tr>"));
// Unlike the single-cage row, this row highlights only the next-cleaning cell.
const HtmlTemplate allCageRow(QStringLiteral(
    "<tr bgcolor=#F4F4F4><td align=\"center\"><font size=+1><b>%1</b></font></td><td align=\"center\">%2</td><td "
    "align=\"center\">%3</td><td align=\"center\">%4</td><td bgcolor=#FFDBCA align=\"center\">%5</td><td "
    "align=\"center\">%6</td></tr>"));
// A cage's occupants go into a nested table that spans all six columns of the cage row.
const HtmlTemplate occupantsStart(QStringLiteral("<tr><td colspan=6><table width=100% border=0 cellpadding=2 cellspacing=2>"));
const HtmlTemplate occupantsEnd(QStringLiteral("</table></td></tr>"));

// The animals white and light blue in turn, counted per cage; a mother's
// young below her in two beiges, counted per mother.
AlternatingRows animalRows()
{
    return AlternatingRows(
        QStringLiteral("<tr><td bgcolor=white colspan=2>%1</td><td bgcolor=white>%2</td><td bgcolor=white>%3</td>"
                       "<td bgcolor=white>%4</td></tr>"),
        QStringLiteral("<tr><td bgcolor=#e2eaff colspan=2>%1</td><td bgcolor=#e2eaff>%2</td><td bgcolor=#e2eaff>%3"
                       "</td><td bgcolor=#e2eaff>%4</td></tr>"));
}

AlternatingRows youngRows()
{
    // The empty first cell, 40 pixels wide, indents the young under their mother.
    return AlternatingRows(
        QStringLiteral("<tr><td width=40 align=\"right\"></td><td bgcolor=#EBEBD8>%1</td><td bgcolor=#EBEBD8>%2</td>"
                       "<td bgcolor=#EBEBD8>%3</td><td bgcolor=#EBEBD8>%4</td></tr>"),
        QStringLiteral("<tr><td width=40 align=\"right\"></td><td bgcolor=#E0E0E0>%1</td><td bgcolor=#E0E0E0>%2</td>"
                       "<td bgcolor=#E0E0E0>%3</td><td bgcolor=#E0E0E0>%4</td></tr>"));
}
} // namespace

BeckenOverviewWindow &BeckenOverviewWindow::instance()
{
    // Not owned by a static: a window must not outlive the application object
    // into static destruction. Tests forget it through the registry.
    static BeckenOverviewWindow *window = nullptr;
    // The first call builds the window and registers its deletion. The registered function also
    // resets the pointer, so a later call builds a fresh window.
    if (!window) {
        window = new BeckenOverviewWindow();
        SingletonRegistry::add([] {
            delete window;
            window = nullptr;
        });
    }
    return *window;
}

BeckenOverviewWindow::BeckenOverviewWindow() : QMainWindow(nullptr)
{
    setWindowTitle(tr("Käfige - Übersicht"));
    setMinimumSize(1000, 550);
    m_model = new SpecialItemModel(this);
    // The last two labels belong to the hidden id columns.
    m_model->setHorizontalHeaderLabels({tr("Bezeichnung"), tr("Größe"), tr("Name"), tr("m/w"), tr("Rasse/Farbe"),
                                        tr("geboren"), tr("gereinigt"), tr("Tage bis..."), tr("nächste Reinigung"),
                                        tr("Zycl.[d]"), QStringLiteral("BID"), QStringLiteral("TID")});
    m_view = new SpecialTreeView(this);
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(true);
    m_view->setAllColumnsShowFocus(true);
    m_view->setIconSize(QSize(20, 14));
    m_view->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_view->header()->setSortIndicator(ColBez, Qt::DescendingOrder);
    // BID and TID stay hidden. They hold the cage and animal ids that selection, lookups and
    // restoring the view go by.
    m_view->setColumnHidden(ColBid, true);
    m_view->setColumnHidden(ColTid, true);
    m_view->setItemDelegateForColumn(ColDays, new MainDayDifferenceDelegate(m_view));
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    setCentralWidget(m_view);
    connect(m_view, &QTreeView::clicked, this, &BeckenOverviewWindow::aSingleClick);
    connect(m_view, &QWidget::customContextMenuRequested, this, &BeckenOverviewWindow::popTheContextMenu);
    createActions();
    createMenus();
    // The cage tables are opened before the first load reads from them.
    ObjectDataStore::instance().openBeckenTables();
    loadData();
    // An invalid index clears both selection ids and disables every action that needs a cage or an
    // animal.
    aSingleClick(QModelIndex());
    // Cages and their occupants as any window stored them; a closed window catches up when opened.
    using G = store::TableGroup;
    followStore(this, ObjectDataStore::instance(), {G::Becken, G::Stamm, G::StammStatus, G::Wurf},
                [this] { reloadKeepingView(); });
}

// The rows the user had open and selected stay so.
void BeckenOverviewWindow::reloadKeepingView()
{
    // This is read before the refill, because loadData resets m_selected.
    const bool hadSelection = m_selected.isValid();
    // TreeViewState notes the open and selected rows by their BID and TID texts, runs loadData,
    // and restores those rows.
    TreeViewState::refill(*m_view, {ColBid, ColTid}, [this] { loadData(); });
    // Then the neighbour rows recorded by del and moveSelectedTo are applied to the view.
    m_nextCage.apply(*m_view);
    m_nextAnimal.apply(*m_view);
    // The selection ids and actions are refreshed from the restored current index only if there
    // was a selection before.
    if (hadSelection)
        aSingleClick(m_view->currentIndex());
}

void BeckenOverviewWindow::createActions()
{
    // Each action is owned by the window and calls its slot when triggered; the three actions
    // without a picture get an empty icon.
    const auto make = [this](const QString &text, void (BeckenOverviewWindow::*slot)(), const QIcon &icon) {
        auto *action = new QAction(icon, text, this);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    m_new = make(tr("Neuen Käfig/Stall anlegen"), &BeckenOverviewWindow::addNew,
                 themeIcon("list-add", QStyle::SP_FileDialogNewFolder));
    m_mod = make(tr("Eintrag bearbeiten...Details anzeigen"), &BeckenOverviewWindow::mod,
                 themeIcon("document-edit", QStyle::SP_FileDialogDetailedView));
    m_del = make(tr("Eintrag löschen"), &BeckenOverviewWindow::del, themeIcon("edit-delete", QStyle::SP_TrashIcon));
    m_expand = make(tr("Alle Einträge öffnen"), &BeckenOverviewWindow::expandView,
                    themeIcon("view-list-tree", QStyle::SP_ArrowDown));
    m_collapse = make(tr("Alle Einträge schließen"), &BeckenOverviewWindow::demandView,
                      themeIcon("view-list-details", QStyle::SP_ArrowUp));
    m_output = make(tr("Käfig-/Stalldaten des markierten Eintrags ausgeben"), &BeckenOverviewWindow::doOutput,
                    themeIcon("document-print-preview", QStyle::SP_FileDialogContentsView));
    m_outputAll = make(tr("Alle Käfig-/Stalldaten und -belegungen ausgeben"), &BeckenOverviewWindow::doOutputAll,
                       themeIcon("document-print", QStyle::SP_FileDialogListView));
    m_gotoData = make(tr("Stammdaten des Tiers aufrufen"), &BeckenOverviewWindow::gotoData, QIcon());
    m_gotoWurf = make(tr("Zum Wurf/Jungtier wechseln"), &BeckenOverviewWindow::gotoWurf, QIcon());
    m_otherBecken = make(tr("Tier wechselt Käfig/Stall"), &BeckenOverviewWindow::otherBecken, QIcon());
    m_today = make(tr("Heute gereinigt!"), &BeckenOverviewWindow::todayCleaned, BeckenIcons::wiper());
    m_date = make(tr("Gereinigt am..."), &BeckenOverviewWindow::dateCleaned, QIcon());
    m_close = make(tr("Käfig-/Stallverwaltung schließen"), &BeckenOverviewWindow::closeWindow,
                   themeIcon("window-close", QStyle::SP_DialogCloseButton));
}

void BeckenOverviewWindow::createMenus()
{
    QMenu *manage = menuBar()->addMenu(tr("&Verwaltung"));
    manage->addActions({m_expand, m_collapse});
    manage->addSeparator();
    manage->addAction(m_close);
    menuBar()->addMenu(tr("&Käfig/Stall"))->addActions({m_new, m_mod, m_del});
    menuBar()->addMenu(tr("&Ausgabe"))->addActions({m_output, m_outputAll});
    menuBar()->addMenu(tr("&Gehe zu"))->addActions({m_gotoData, m_gotoWurf});
    menuBar()->addMenu(tr("&Reinigen"))->addActions({m_today, m_date});
    // An object name lets QMainWindow save and restore the toolbar's state.
    QToolBar *tools = addToolBar(tr("Werkzeugleiste"));
    tools->setObjectName(QStringLiteral("MainToolBar"));
    tools->setIconSize(QSize(32, 32));
    tools->addAction(m_new);
    tools->addSeparator();
    tools->addActions({m_mod, m_del});
    tools->addSeparator();
    tools->addActions({m_expand, m_collapse});
    tools->addSeparator();
    tools->addActions({m_output, m_outputAll});
    tools->addSeparator();
    tools->addAction(m_close);
}

// Searches every QAction child for one whose displayed text matches exactly. Returns the first
// match, or nullptr if there is none.
QAction *BeckenOverviewWindow::findAction(const QString &text) const
{
    for (QAction *action : findChildren<QAction *>())
        if (action->text() == text)
            return action;
    return nullptr;
}

void BeckenOverviewWindow::fillBeckenCells(const QList<QStandardItem *> &cells, const BECKEN_ &cage) const
{
    cells[ColBez]->setText(cage.bez);
    cells[ColSize]->setText(cage.size);
    cells[ColCleaned]->setText(cage.cleanedText);
    // The cleaned cell sorts by its day number, not by its text.
    cells[ColCleaned]->setData(cage.cleanedDay, SpecialItem::SortKeyRole);
    // Without a next cleaning date there are no days to count.
    cells[ColDays]->setText(cage.nextCleanDay ? QString::number(-cage.daysDue) : QString());
    // The text shows daysDue negated, so a daysDue of 3 shows as "-3". Sorting and DueRole keep
    // the unnegated 3.
    cells[ColDays]->setData(cage.daysDue, SpecialItem::SortKeyRole);
    cells[ColDays]->setData(cage.daysDue, DueRole);
    cells[ColNext]->setText(cage.nextCleanText);
    cells[ColNext]->setData(cage.nextCleanDay, SpecialItem::SortKeyRole);
    cells[ColCycle]->setText(cage.cycle);
    // The cycle sorts as a number; cycle text that is not a number gives 0.
    cells[ColCycle]->setData(cage.cycle.toInt(), SpecialItem::SortKeyRole);
    // An overdue cage gets a wiper icon, dark red on yellow, in the next-cleaning cell; any other
    // cage gets a green ball on grey.
    if (cage.overdue) {
        colour(cells[ColNext], Qt::darkRed, QColor(255, 255, 166));
        cells[ColNext]->setIcon(BeckenIcons::wiper());
    } else {
        colour(cells[ColNext], Qt::darkBlue, Qt::lightGray);
        cells[ColNext]->setIcon(BeckenIcons::greenBall());
    }
}

QList<QStandardItem *> BeckenOverviewWindow::beckenRow(const BECKEN_ &cage) const
{
    QList<QStandardItem *> cells;
    // Only the four columns that are given sort keys below use SpecialItem.
    for (int column = 0; column < ColumnCount; ++column)
        cells.append(column == ColCleaned || column == ColDays || column == ColNext || column == ColCycle
                         ? new SpecialItem
                         : new QStandardItem);
    cells[ColBez]->setIcon(BeckenIcons::house());
    // The cage id goes in the hidden BID cell and the TID cell stays empty. A selected cage row
    // therefore enables no animal actions.
    cells[ColBid]->setText(cage.id);
    for (const int column : {ColBez, ColSize, ColCleaned, ColCycle})
        colour(cells[column], Qt::darkBlue, Qt::lightGray);
    fillBeckenCells(cells, cage);
    return cells;
}

QList<QStandardItem *> BeckenOverviewWindow::tierRow(const BECKENTIER_ &animal, bool young) const
{
    QList<QStandardItem *> cells;
    for (int column = 0; column < ColumnCount; ++column)
        cells.append(new QStandardItem);
    // Young rows differ from stock rows in their icon, their label and a lighter background. Only
    // the columns from ColBez to ColBorn are tinted.
    cells[ColBez]->setIcon(young ? BeckenIcons::young() : BeckenIcons::animal());
    cells[ColSize]->setText(young ? tr("Jungtier:") : tr("Stamm:"));
    cells[ColName]->setText(animal.name);
    cells[ColSex]->setText(animal.sex);
    cells[ColColour]->setText(animal.colour);
    cells[ColBorn]->setText(animal.born);
    // The animal id goes in the hidden TID cell and the BID cell stays empty, so a selected animal
    // row enables no cage actions.
    cells[ColTid]->setText(animal.id);
    const QColor background = young ? QColor(255, 255, 232) : QColor(255, 255, 217);
    for (int column = ColBez; column <= ColBorn; ++column)
        cells[column]->setBackground(background);
    return cells;
}

// Overwrites the days and next-cleaning cells of the cage row. cageItem must be a top-level item,
// because its row number is looked up in the model's top level.
void BeckenOverviewWindow::markUnoccupied(QStandardItem *cageItem) const
{
    QStandardItem *days = m_model->item(cageItem->row(), ColDays);
    QStandardItem *next = m_model->item(cageItem->row(), ColNext);
    days->setText(QString());
    next->setText(tr("(unbesetzt)"));
    colour(next, Qt::darkGray, Qt::white);
    next->setIcon(BeckenIcons::greyBall());
}

// Steps through the occupants of one cage row: its stock animals with the young
// still living with the females, then its young with a cage of their own.
void BeckenOverviewWindow::updateOccupancy(QStandardItem *cageItem)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The old children are removed first, so refilling does not duplicate the occupants.
    cageItem->removeRows(0, cageItem->rowCount());
    const QString id = m_model->item(cageItem->row(), ColBid)->text();
    const QList<BECKENTIER_> animals = store.cages().getBeckenStammtiere(id);
    for (const BECKENTIER_ &animal : animals) {
        const QList<QStandardItem *> row = tierRow(animal, false);
        cageItem->appendRow(row);
        // Only a female gets the young from getMutterJungtiere beneath her; for any other animal
        // the loop moves on.
        if (!SexWords::isFemale(animal.sex))
            continue;
        for (const BECKENTIER_ &young : store.cages().getMutterJungtiere(animal.id))
            row.first()->appendRow(tierRow(young, true));
    }
    for (const BECKENTIER_ &young : store.cages().getBeckenJungtiere(id))
        cageItem->appendRow(tierRow(young, true));
    // A cage with no occupant at all shows as unoccupied, which replaces its days and next-date
    // texts.
    if (cageItem->rowCount() == 0)
        markUnoccupied(cageItem);
}

void BeckenOverviewWindow::loadData()
{
    // Clearing the model invalidates every index, so the stored selection is dropped too.
    m_model->removeRows(0, m_model->rowCount());
    m_selected = QPersistentModelIndex();
    const QList<BECKEN_> cages = ObjectDataStore::instance().cages().getBeckenList();
    for (const BECKEN_ &cage : cages) {
        const QList<QStandardItem *> row = beckenRow(cage);
        m_model->appendRow(row);
        // row.first() is the name cell, and it carries the occupants as its children.
        updateOccupancy(row.first());
    }
}

QStandardItem *BeckenOverviewWindow::findBeckenItem(const QString &beckenId) const
{
    // Ids are compared trimmed on both sides. The result is the name cell of the first cage row
    // with that id, or nullptr.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->item(row, ColBid)->text().trimmed() == beckenId.trimmed())
            return m_model->item(row, ColBez);
    return nullptr;
}

QStandardItem *BeckenOverviewWindow::cageOf(const QModelIndex &index) const
{
    // Climbs from any row to its top-level ancestor, so an animal or young row gives its cage. An
    // invalid index gives nullptr.
    QModelIndex top = index.siblingAtColumn(ColBez);
    while (top.parent().isValid())
        top = top.parent();
    return top.isValid() ? m_model->itemFromIndex(top) : nullptr;
}

void BeckenOverviewWindow::showBecken(const QString &beckenId)
{
    // Collapses everything and expands only the requested cage if it is found. The window is shown
    // even when the id matches no cage.
    demandView();
    if (QStandardItem *cage = findBeckenItem(beckenId))
        m_view->expand(cage->index());
    openWindow();
}

void BeckenOverviewWindow::aSingleClick(const QModelIndex &index)
{
    m_selected = index;
    // A cage row has an empty TID and an animal row has an empty BID, so at most one of the two
    // ids is set.
    m_selectedTier = index.isValid() ? index.siblingAtColumn(ColTid).data().toString() : QString();
    m_selectedBecken = index.isValid() ? index.siblingAtColumn(ColBid).data().toString() : QString();
    const bool hasTier = !m_selectedTier.isEmpty();
    // The id decides whether the row is a young. The litter action is enabled only for a young,
    // and the stock-data action only for any other animal.
    const bool young = AnimalKey::isYoung(m_selectedTier);
    const bool cage = !m_selectedBecken.isEmpty();
    m_gotoWurf->setEnabled(young);
    m_gotoData->setEnabled(hasTier && !young);
    m_otherBecken->setEnabled(hasTier);
    for (QAction *action : {m_mod, m_del, m_today, m_date})
        action->setEnabled(cage);
}

void BeckenOverviewWindow::popTheContextMenu(const QPoint &point)
{
    // The selection is taken from the view's current index first, so the enabled actions match the
    // view's current row.
    aSingleClick(m_view->currentIndex());
    // The menu is built on the first request and reused after that.
    if (!m_contextMenu) {
        m_contextMenu = new QMenu(this);
        m_contextMenu->addActions({m_gotoData, m_gotoWurf, m_otherBecken});
        m_contextMenu->addSeparator();
        m_contextMenu->addActions({m_today, m_date});
        m_contextMenu->addSeparator();
        m_contextMenu->addActions({m_new, m_mod, m_del});
        m_contextMenu->addSeparator();
        m_contextMenu->addAction(m_output);
    }
    // The point comes in viewport coordinates, as customContextMenuRequested gives it for the
    // view.
    m_contextMenu->popup(m_view->viewport()->mapToGlobal(point));
}

void BeckenOverviewWindow::expandView() { m_view->expandAll(); }
void BeckenOverviewWindow::demandView() { m_view->collapseAll(); }

void BeckenOverviewWindow::gotoData()
{
    // gotoCommon carries the selected animal's id. Nothing is sent when no animal row is selected.
    if (!m_selectedTier.isEmpty())
        emit gotoCommon(m_selectedTier);
}

// For a young this sends the same signal, carrying the young's id.
void BeckenOverviewWindow::gotoWurf() { gotoData(); }

void BeckenOverviewWindow::todayCleaned()
{
    // Today's date is written in the user's date format.
    if (!m_selectedBecken.isEmpty())
        setCleaned(todayText());
}

void BeckenOverviewWindow::dateCleaned()
{
    if (m_selectedBecken.isEmpty())
        return;
    // The date dialog starts at today's date.
    DateDlg dialog(this, tr("Reinigungsdatum..."), tr("Reinigung..."), todayText(), {});
    if (dialog.exec() == QDialog::Accepted)
        setCleaned(dialog.dateText());
}

// The cage shows its new dates once the overview follows the store; a failure is told by the store.
void BeckenOverviewWindow::setCleaned(const QString &dayText)
{
    // Writes only while the selected cage id still matches a row in the tree.
    if (!findBeckenItem(m_selectedBecken))
        return;
    const WriteCheck check;
    ObjectDataStore::instance().cages().setBeckenCleaned(m_selectedBecken, dayText);
}

void BeckenOverviewWindow::addNew()
{
    // An empty id opens the dialog for a new cage.
    CleanDlg dialog(this, QString());
    dialog.exec(); // the new cage shows once the overview follows the store
}

void BeckenOverviewWindow::mod()
{
    if (!findBeckenItem(m_selectedBecken))
        return;
    CleanDlg dialog(this, m_selectedBecken);
    dialog.exec(); // the row shows the change once the overview follows the store
}

void BeckenOverviewWindow::del()
{
    QStandardItem *cage = findBeckenItem(m_selectedBecken);
    // The user is asked to mark a cage when none is selected or its row has gone.
    if (m_selectedBecken.isEmpty() || !cage) {
        MessageBoxes::information(
            this, tr("Hmmmm..."),
            tr("Sie müssen den Käfig-/Stalleintrag markieren, dessen Datensatz gelöscht werden sollen!"));
        return;
    }
    // The cage name is escaped before it goes into the rich-text question.
    const QString question = fillTemplate(
        tr("<qt>Sie beabsichtigen den Käfig/Stall <p><b>%1</b></p>aus der Liste zu löschen?<br>Alle zugehörigen Daten "
           "gehen verloren!<br><p>Wirklich löschen?</p></qt>"),
        {cage->text().toHtmlEscaped()});
    // Only button 0, "Ja", goes on.
    if (MessageBoxes::information(this, tr("Löschen"), question, {tr("&Ja"), tr("&Nein")}) != 0)
        return;
    // The neighbour is found before the deletion, while the cage's row still exists.
    const QString neighbour = m_nextCage.neighbourOf(*m_view, cage->index());
    // A failed write has been told by the store: the cage and its animals stay as stored.
    const Result<CageDeletion::Removed> deleted = CageDeletion(ObjectDataStore::instance()).remove(m_selectedBecken);
    if (!deleted)
        return;
    // The write can succeed and still find no record. That case is told to the user, and the view
    // still aims at the neighbour.
    if (!deleted->found)
        MessageBoxes::information(this, tr("Fehler"), tr("Datensatz wurde nicht gefunden?!"));
    // The cage's rows go, and returned young show with their mothers, once the overview follows the store.
    m_nextCage.aimAt(neighbour);
    // The cleared selection disables the cage and animal actions until the next click.
    aSingleClick(QModelIndex());
}

void BeckenOverviewWindow::otherBecken()
{
    // Needs a selected animal row.
    if (!m_selected.isValid() || m_selectedTier.isEmpty())
        return;
    QStandardItem *oldCage = cageOf(m_selected);
    if (!oldCage)
        return;
    // The dialog gets the id of the animal's current cage.
    const QString oldId = m_model->item(oldCage->row(), ColBid)->text();
    KaefigDlg dialog(this, oldId);
    if (dialog.exec() != QDialog::Accepted)
        return;
    // The dialog returns a cage name, and its id is looked up by that name.
    const QString newId = ObjectDataStore::instance().cages().getBeckenIdByName(dialog.selectedBecken());
    moveSelectedTo(newId);
}

void BeckenOverviewWindow::moveSelectedTo(const QString &newBecken)
{
    // Only child rows, that is animals or young, can move; a top-level cage row stops here.
    if (!m_selected.isValid() || !m_selected.parent().isValid())
        return;
    QStandardItem *oldCage = cageOf(m_selected);
    const QString oldId = m_model->item(oldCage->row(), ColBid)->text();
    // An empty target, the same cage, or a cage that is not in the tree stops the move.
    if (newBecken.trimmed().isEmpty() || newBecken.trimmed() == oldId.trimmed() || !findBeckenItem(newBecken))
        return;
    QStandardItem *item = m_model->itemFromIndex(QModelIndex(m_selected).siblingAtColumn(ColBez));
    const QString key = m_selectedTier.trimmed();
    // A row that is not directly under its cage is a young under its mother. A key that AnimalKey
    // calls young also counts as a young, at any level.
    const bool young = item->parent() != oldCage || AnimalKey::isYoung(key);
    QStringList keptYoung; // the young that stay when the mother moves
    // Only a stock animal with young beneath it asks first. Answer 0 moves the young along, answer
    // 1 keeps them, and any other answer cancels.
    if (!young && item->rowCount() > 0) {
        const int answer = MessageBoxes::question(
            this, tr("Jungtiere?"),
            tr("Diesem Stammtier sind noch Jungtiere zugeordnet!\nSollen diese mit der Mutter den Käfig/Stall wechseln "
               "oder verbleiben?"),
            {tr("&Wechseln"), tr("&Verbleiben"), tr("Abbrechen")});
        if (answer != 0 && answer != 1) // neither "Wechseln" nor "Verbleiben"
            return;
        // With "Verbleiben", each young's id is collected so that CageMove leaves it behind. With
        // "Wechseln", the list stays empty.
        for (int row = 0; answer == 1 && row < item->rowCount(); ++row)
            keptYoung.append(item->child(row, ColTid)->text().trimmed());
    }
    // Found before the move, while the animal's row is still in its old cage.
    const QString neighbour = m_nextAnimal.neighbourOf(*m_view, item->index());
    // A failed write has been told by the store: nothing moved, and the overview stays as stored.
    if (!CageMove(ObjectDataStore::instance()).move(key, young, newBecken.trimmed(), keptYoung, oldId.trimmed()))
        return;
    // The animal shows in its new cage once the overview follows the store; its old neighbour stays current.
    m_nextAnimal.aimAt(neighbour);
    aSingleClick(QModelIndex());
}

// The sheets print as the order book's lists; a rule stands before each cage.
ListDocument BeckenOverviewWindow::sheet(const QString &heading) const
{
    // The captions get no rule below them, because a rule row goes before each cage.
    ListDocument::Look look = ListDocument::orderBookLook();
    look.ruleBelowCaptions = false;
    ListDocument sheet(look, {{.caption = tr("Bezeichnung")}, {.caption = tr("Größe")}, {.caption = tr("gereinigt")},
                              {.caption = tr("Tage bis...")}, {.caption = tr("nächst. Reinigung")},
                              {.caption = tr("Zyklus [Tage]")}});
    sheet.setHead(tr("Übersicht Käfige"), heading);
    return sheet;
}

HtmlFragment BeckenOverviewWindow::occupants(const QStandardItem *cageItem) const
{
    // Returns an empty fragment when the cage has no occupants. Animal colours alternate across
    // the whole cage, while young colours restart with each mother.
    if (cageItem->rowCount() == 0)
        return HtmlFragment();
    HtmlFragment html = occupantsStart.fill();
    AlternatingRows animals = animalRows();
    AlternatingRows young = youngRows();
    for (int row = 0; row < cageItem->rowCount(); ++row) {
        const QStandardItem *animal = cageItem->child(row, ColBez);
        html += animalHtmlRow(animal, animals);
        young.restart();
        for (int child = 0; child < animal->rowCount(); ++child)
            html += animalHtmlRow(animal->child(child, ColBez), young);
    }
    return html + occupantsEnd.fill();
}

QString BeckenOverviewWindow::outputHtml() const
{
    // Only the cage of the selected row prints. With no valid selection or no cage, the HTML is
    // empty.
    const QStandardItem *cage = m_selected.isValid() ? cageOf(m_selected) : nullptr;
    if (!cage)
        return QString();
    ListDocument html = sheet(fillTemplate(tr("Käfige - %1 inkl. Belegung"), {cage->text()}));
    html.addLine(rule.fill() + cageHtmlRow(cage, oneCageRow) + occupants(cage));
    return html.html();
}

QString BeckenOverviewWindow::outputAllHtml() const
{
    ListDocument html = sheet(tr("Übersicht Käfige inkl. Belegung"));
    // Every top-level row prints, in the model's current order.
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem *cage = m_model->item(row, ColBez);
        html.addLine(rule.fill() + cageHtmlRow(cage, allCageRow) + occupants(cage));
    }
    return html.html();
}

void BeckenOverviewWindow::showOutput(const QString &html)
{
    OP_Dlg dialog(this, true);
    dialog.setText(html);
    dialog.exec();
}

void BeckenOverviewWindow::doOutput()
{
    WaitCursor wait;
    // The selection is the current index at its name column. Any row of a cage, even an animal
    // row, prints that cage.
    m_selected = m_view->currentIndex().siblingAtColumn(ColBez);
    const QString html = outputHtml();
    // Nothing is shown when there is no cage to print.
    if (html.isEmpty())
        return;
    // The wait cursor ends before the modal dialog opens.
    wait.end();
    showOutput(html);
}

void BeckenOverviewWindow::doOutputAll()
{
    WaitCursor wait;
    const QString html = outputAllHtml();
    wait.end();
    showOutput(html);
}

// Closing only hides the window; the single instance and its model stay for the next openWindow.
void BeckenOverviewWindow::closeWindow() { hide(); }

void BeckenOverviewWindow::openWindow()
{
    m_opened = true;
    show();
    // raise and activateWindow bring a window that is already shown to the front.
    raise();
    activateWindow();
}

// Hidden, and the close accepted: a refused close would keep the program from ending.
void BeckenOverviewWindow::closeEvent(QCloseEvent *event)
{
    closeWindow();
    event->accept();
}

#include "moc_BeckenOverviewWindow.cpp"
