/*
 * Shows the mating entries of the current stock animal as a sortable list beside a narrow column
 * of tool buttons. Each entry id from the breeding store becomes a MatingRow and then one model
 * row; three of its columns are hidden and carry the partner key, the entry id and the litter id.
 * loadZuchtpaare clears and refills the model. reloadZuchtpaare wraps that refill so the current
 * row survives it, then applies any neighbour chosen by a deletion. A click emits the row's litter
 * id. The context menu is built once and its actions are enabled from the current row each time it
 * opens.
 */
#include "ZuchtWidget.h"

#include "AnimalKindIcon.h"
#include "IconButton.h"
#include "MatingIcons.h"
#include "MatingRow.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SexWords.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreBreeding.h"
#include "StoreStock.h"
#include "ThemeIcon.h"
#include "TreeViewState.h"

#include <QAction>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMenu>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Makes an item that shows text and carries a separate key under SpecialItem::SortKeyRole;
// appendRow uses it for the date columns, whose shown text and key differ. The caller owns the
// item until it is handed to the model.
QStandardItem *keyed(const QString &text, const QVariant &key)
{
    auto *item = new SpecialItem(text);
    item->setData(key, SpecialItem::SortKeyRole);
    return item;
}
} // namespace

ZuchtWidget::ZuchtWidget(QWidget *parent)
    : QWidget(parent)
{
    // Must run first: the tool menu below and createToolColumn both read the action pointers,
    // which are still null before this call.
    createActions();
    m_toolMenu = new QMenu(this);
    m_toolMenu->addActions({m_new, m_edit, m_delete});

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    // The column has a fixed width, so the view alone takes the spare width.
    auto *column = new QFrame(this);
    column->setFixedWidth(36);
    createToolColumn(column);
    layout->addWidget(column);

    m_view = new SpecialTreeView(this);
    m_model = new SpecialItemModel(this);
    m_model->setColumnCount(ColumnCount);
    m_model->setHorizontalHeaderLabels({tr("Wurf"), tr("Partner"), tr("PID"), tr("zusammen"), tr("gedeckt"),
                                        tr("Wurf ab(theo.)"), tr("Tragzeit[d]"), tr("Stärke"), tr("Trennung(m/w)"),
                                        tr("Bemerkungen"), tr("ID"), tr("WID")});
    m_view->setModel(m_model);
    m_view->setRootIsDecorated(false);
    m_view->setAllColumnsShowFocus(true);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    m_view->header()->setSectionResizeMode(PartnerColumn, QHeaderView::ResizeToContents);
    // These columns stay in the model for currentText, selectThisVerpaarung and statisticsText but
    // are never shown.
    for (const int hidden : {PartnerIdColumn, IdColumn, LitterIdColumn})
        m_view->setColumnHidden(hidden, true);
    // The stretch factor gives the view the width the fixed tool column leaves over.
    layout->addWidget(m_view, 30);

    connect(m_view, &QTreeView::clicked, this, &ZuchtWidget::aSingleClick);
    connect(m_view, &QWidget::customContextMenuRequested, this, &ZuchtWidget::popTheContextMenu);
}

void ZuchtWidget::createActions()
{
    // A null icon name leaves the action without an icon. Every action is parented to the widget,
    // so the widget owns it, and triggering it calls the given slot.
    const auto make = [this](const QString &text, const char *icon, void (ZuchtWidget::*slot)()) {
        auto *action = new QAction(text, this);
        if (icon)
            action->setIcon(themeIcon(icon, QStyle::SP_FileIcon));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // The actions are created once and shared by the tool menu, the context menu and
    // menuActions().
    m_new = make(tr("Neuen Zuchteintrag anlegen"), "list-add", &ZuchtWidget::newZuchtpaar);
    m_edit = make(tr("Eintrag bearbeiten...Details anzeigen"), "document-edit", &ZuchtWidget::modZuchtpaar);
    m_delete = make(tr("Eintrag löschen"), "edit-delete", &ZuchtWidget::delZuchtpaar);
    m_dates = make(tr("Terminberechnung"), "view-calendar", &ZuchtWidget::calcTermine);
    m_statistics = make(tr("Statistik"), "office-chart-line", &ZuchtWidget::popTheStatistics);
    m_showLitter = make(tr("Wurf anzeigen"), nullptr, &ZuchtWidget::goToWurf);
    m_partner = make(tr("Gehe zum Zuchtparter"), "go-jump", &ZuchtWidget::goToPartner);
    m_partnerPlus = make(tr("Öffne Zuchtpartner inkl. Wurf"), nullptr, &ZuchtWidget::goToPartnerPlus);
}

void ZuchtWidget::createToolColumn(QWidget *column)
{
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(2, 2, 2, 2);
    const auto button = [&](const QString &tip, const QIcon &icon) {
        // Every button is also kept in m_buttons for toolButtons().
        QToolButton *b = IconButton::tool(column, icon, 32, tip, 34);
        b->setAutoRaise(true);
        m_buttons.append(b);
        return b;
    };
    // With InstantPopup the menu button opens the new, edit and delete entries on its first click
    // and has no action of its own.
    QToolButton *menu = button(tr("Verpaarungseinträge: Neu, bearbeiten, löschen!"),
                               themeIcon("application-menu", QStyle::SP_FileDialogListView));
    menu->setMenu(m_toolMenu);
    menu->setPopupMode(QToolButton::InstantPopup);
    layout->addWidget(menu);
    // The stretch pushes the dates and statistics buttons below the menu button.
    layout->addStretch(10);
    QToolButton *dates = button(tr("Terminberechnung"), m_dates->icon());
    // Unlike the m_dates action, this button ignores the selection and opens the calculator from
    // today.
    connect(dates, &QToolButton::clicked, this, &ZuchtWidget::calcFreeTermine);
    layout->addWidget(dates);
    QToolButton *statistics = button(tr("Statistik"), m_statistics->icon());
    connect(statistics, &QToolButton::clicked, this, &ZuchtWidget::popTheStatistics);
    layout->addWidget(statistics);
    layout->addSpacing(20);
}

QList<QAction *> ZuchtWidget::menuActions() const
{
    // Same order as the context menu built in popTheContextMenu, without its separators.
    return {m_new, m_edit, m_delete, m_showLitter, m_partner, m_partnerPlus, m_dates, m_statistics};
}

void ZuchtWidget::appendRow(const MatingRow &entry)
{
    // The litter date goes in twice: as the sort key and under LitterDateRole, which
    // statisticsText reads to compute the animal's age at the litter.
    auto *litter = keyed(entry.litterText, entry.litterDate);
    litter->setData(entry.litterDate, LitterDateRole);
    // The icon shows whether the entry is linked to a litter, judged only by a non-empty litter
    // id.
    litter->setIcon(entry.litterId.isEmpty() ? MatingIcons::unlinked() : MatingIcons::linked());
    auto *partner = new QStandardItem(entry.partnerName);
    partner->setIcon(animalKindIcon(entry.foreignPartner ? AnimalKind::Foreign : AnimalKind::Stock));
    // The theoretical date is sorted by its Julian day number. An invalid date becomes 0, which is
    // below the Julian day of any modern date, so such rows sort first in ascending order.
    const int theoreticalDay = entry.theoretical.isValid() ? int(entry.theoretical.toJulianDay()) : 0;
    // Position i in this list becomes column i, so the order must follow the Column enum; any
    // shift would make the hidden id columns return the wrong text.
    const QList<QStandardItem *> items = {
        litter,
        partner,
        new QStandardItem(entry.partnerKey),
        keyed(entry.togetherText, entry.together),
        keyed(entry.matedText, entry.mated),
        keyed(entry.theoreticalText(), theoreticalDay),
        new QStandardItem(entry.gestationText()),
        new QStandardItem(entry.sizeText),
        keyed(entry.separatedText, entry.separated),
        new QStandardItem(entry.remark),
        new QStandardItem(entry.entryId),
        new QStandardItem(entry.litterId),
    };
    // The model takes ownership of the items.
    m_model->appendRow(items);
}

void ZuchtWidget::loadZuchtpaare(const QString &animalKey)
{
    clearZuchtpaare();
    // The sex comes from the current stock animal, not from animalKey. It chooses which side the
    // store searches for pairings and how each row is read.
    m_isFemale = SexWords::isFemale(ObjectDataStore::instance().stock().getCurrentStammtier().sex);
    // The configured gestation length is passed to every row to derive its theoretical litter
    // date.
    const int gestation = ProgramSettings::instance().readInt(SettingId::ModGeb);
    for (const QString &id : ObjectDataStore::instance().breeding().getZuchtpaarIds(animalKey, m_isFemale))
        appendRow(MatingRow::read(id, m_isFemale, gestation));
    // Rows are appended in store order and sorted by the litter column only once, after all of
    // them are in.
    m_view->sortByColumn(WurfColumn, Qt::AscendingOrder);
}

// Only the rows go; the column count and the header labels set in the constructor stay.
void ZuchtWidget::clearZuchtpaare() { m_model->removeRows(0, m_model->rowCount()); }

void ZuchtWidget::reloadZuchtpaare(const QString &animalKey)
{
    // refill remembers the current row by its entry id across the reload. m_nextCurrent then moves
    // the current row to the neighbour aimed at by delZuchtpaar, if there is one.
    TreeViewState::refill(*m_view, {IdColumn}, [&] { loadZuchtpaare(animalKey); });
    m_nextCurrent.apply(*m_view);
}

void ZuchtWidget::selectThisVerpaarung(const QString &litterId)
{
    // An empty id returns at once, so it never matches the rows that have no litter.
    if (litterId.isEmpty())
        return;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        // The cell text is simplified before comparing, but litterId is not. The first matching
        // row becomes current.
        if (m_model->item(row, LitterIdColumn)->text().simplified() == litterId) {
            m_view->setCurrentIndex(m_model->index(row, WurfColumn));
            return;
        }
    }
}

void ZuchtWidget::aSingleClick(const QModelIndex &index)
{
    // The index may be in any column; its sibling in the hidden litter column supplies the id.
    // Passing false asks for no display of the litter.
    emit setCurrentWurfEintrag(index.siblingAtColumn(LitterIdColumn).data().toString().simplified(), false);
}

QString ZuchtWidget::currentText(int column) const
{
    // Without a current index the data is invalid, so every column reads as an empty string.
    return m_view->currentIndex().siblingAtColumn(column).data().toString().simplified();
}

void ZuchtWidget::enableMenu()
{
    // An entry exists only if the row's hidden id is non-empty; litter actions also need a litter
    // id.
    const bool hasEntry = !currentText(IdColumn).isEmpty();
    const bool hasLitter = hasEntry && !currentText(LitterIdColumn).isEmpty();
    for (QAction *entry : {m_edit, m_delete, m_dates})
        entry->setEnabled(hasEntry);
    m_partner->setEnabled(hasEntry);
    m_showLitter->setEnabled(hasLitter);
    m_partnerPlus->setEnabled(hasLitter);
    // New and statistics stay enabled, since neither depends on the selection.
    m_new->setEnabled(true);
    m_statistics->setEnabled(true);
}

void ZuchtWidget::popTheContextMenu(const QPoint &point)
{
    // A right click first acts like a click on the current row, so listeners follow that row
    // before the menu opens.
    if (m_view->currentIndex().isValid())
        aSingleClick(m_view->currentIndex());
    // The context menu is built on first use and reused afterwards.
    if (!m_contextMenu) {
        m_contextMenu = new QMenu(this);
        m_contextMenu->addActions({m_new, m_edit, m_delete});
        m_contextMenu->addSeparator();
        m_contextMenu->addActions({m_showLitter, m_partner, m_partnerPlus});
        m_contextMenu->addSeparator();
        m_contextMenu->addActions({m_dates, m_statistics});
    }
    enableMenu();
    // Kept in global coordinates: goToWurf and openPartner place their cards at this point.
    m_menuPoint = m_view->viewport()->mapToGlobal(point);
    m_contextMenu->popup(m_menuPoint);
}

#include "moc_ZuchtWidget.cpp"
