/*
 * Builds the offers tab: a filter tree whose label items carry AngebotFilter kinds in ValueRole
 * and whose second column shows the counts, beside the list backed by AngebotListModel. showRows
 * is the single path from store rows to lines: it fixes today and the ready delay, builds the
 * entries, refills the model, recounts, re-sorts by the header's indicator and reapplies the
 * filter. The filter hides view rows rather than removing model rows, so counts always cover every
 * line. refreshFromStore, called by the store follower, skips the refill when the rows and the day
 * are unchanged.
 */
#include "AngebotWidget.h"

#include "AppFonts.h"
#include "Clock.h"
#include "FollowStore.h"
#include "MainAngebotDelegate.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SalesPictures.h"
#include "SettingIds.h"
#include "SizeAngebotDelegate.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreSalesRows.h"
#include "TreeViewState.h"

#include <QHBoxLayout>

#include <algorithm>

#include <QHeaderView>
#include <QTreeView>

namespace {

struct FilterGroup
{
    const char *label;
    const char *picture;
};

// Indexed by AngebotFilter::Group, so the order must follow that enum; labels are only marked here
// and translated in filterRow.
const FilterGroup filterGroups[AngebotFilter::GroupCount] = {
    {QT_TRANSLATE_NOOP("AngebotWidget", "Alle Tiere"), "auswahl_alle.xpm"},
    {QT_TRANSLATE_NOOP("AngebotWidget", "Säue"), "auswahl_sau.xpm"},
    {QT_TRANSLATE_NOOP("AngebotWidget", "Böcke"), "auswahl_bock.xpm"},
    {QT_TRANSLATE_NOOP("AngebotWidget", "Jungtiere"), "kinder_punkt.xpm"},
    {QT_TRANSLATE_NOOP("AngebotWidget", "Stammtiere"), "zstamm_pic.xpm"},
};

// Indexed by AngebotFilter::Category, in that enum's order.
const FilterGroup filterCategories[AngebotFilter::CategoryCount] = {
    {QT_TRANSLATE_NOOP("AngebotWidget", "abgabefähig"), "abgf_pic.xpm"},
    {QT_TRANSLATE_NOOP("AngebotWidget", "zu jung"), "zujung_pic.xpm"},
    {QT_TRANSLATE_NOOP("AngebotWidget", "reserviert"), "res_pic.xpm"},
    {QT_TRANSLATE_NOOP("AngebotWidget", "bezahlt/angezahlt"), "cash_pic.xpm"},
};

// The label's ValueRole kind is what aSingleClick, recount and shownCount read back; the count
// item stays empty until recount fills it.
QList<QStandardItem *> filterRow(const FilterGroup &group, int kind, const QFont &countFont)
{
    auto *label = new QStandardItem(AngebotWidget::tr(group.label));
    label->setData(kind, AngebotWidget::ValueRole);
    label->setIcon(SalesPictures::picture(QString::fromLatin1(group.picture)));
    auto *count = new QStandardItem;
    count->setFont(countFont);
    return {label, count};
}

} // namespace

AngebotWidget::AngebotWidget(QWidget *parent) : AuftragsTab(parent)
{
    auto *layout = new QHBoxLayout(this);
    // Both views must exist before loadTiere, since recount writes into the filter items and
    // applyFilter hides rows of m_view.
    buildFilterTree();
    buildList();
    layout->addWidget(m_filterView, 0);
    layout->addWidget(m_view, 10);
    createActions();
    loadTiere();
    setLoaded();
    followStore();
}

void AngebotWidget::buildFilterTree()
{
    m_filterModel = new SpecialItemModel(this);
    m_filterModel->setHorizontalHeaderLabels({tr("Auswahl...mit der Maus anklicken!"), tr("Anzahl")});
    m_filterView = new QTreeView(this);
    m_filterView->setModel(m_filterModel);
    m_filterView->setRootIsDecorated(true);
    m_filterView->setSortingEnabled(false);
    m_filterView->setIconSize(QSize(20, 12));
    m_filterView->setAllColumnsShowFocus(true);
    m_filterView->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    m_filterView->setColumnWidth(1, 40);
    m_filterView->setItemDelegateForColumn(0, new MainAngebotDelegate(m_filterView));
    m_filterView->setItemDelegateForColumn(1, new SizeAngebotDelegate(m_filterView));
    // Each group gets its four categories as children, so the tree holds kinds 0 to 4 at top level
    // and 5 to 24 beneath them.
    for (int group = 0; group < AngebotFilter::GroupCount; ++group) {
        const auto g = AngebotFilter::Group(group);
        const QList<QStandardItem *> top = filterRow(filterGroups[group], AngebotFilter::kindOf(g), boldFont());
        for (int category = 0; category < AngebotFilter::CategoryCount; ++category)
            top.first()->appendRow(filterRow(filterCategories[category],
                                             AngebotFilter::kindOf(g, AngebotFilter::Category(category)), appFont()));
        m_filterModel->appendRow(top);
    }
    m_filterView->expandAll();
    // Wide enough that the counts beside the labels show.
    const int labels = std::max(m_filterView->header()->sectionSizeHint(0),
                                MainAngebotDelegate::MinimumWidth + m_filterView->indentation());
    m_filterView->setMinimumWidth(labels + 40 + 2 * m_filterView->frameWidth() + 4);
    connect(m_filterView, &QTreeView::clicked, this, &AngebotWidget::aSingleClick);
}

void AngebotWidget::buildList()
{
    m_model = new AngebotListModel(this);
    m_view = new SpecialClickTreeView(this);
    m_view->setModel(m_model);
    // The key column stays in the model though hidden; menuKey, TreeViewState and m_nextCurrent
    // read it.
    m_view->setColumnHidden(KeyColumn, true);
    m_view->header()->setSectionResizeMode(NameColumn, QHeaderView::ResizeToContents);
    m_view->setIconSize(QSize(20, 12));
    m_view->setColumnWidth(StateColumn, 25);
    m_view->setColumnWidth(SexColumn, 54);
    // Only sets the indicator; showRows reads it to sort every fresh load.
    m_view->header()->setSortIndicator(NameColumn, Qt::AscendingOrder);
    connect(m_view, &QWidget::customContextMenuRequested, this, &AngebotWidget::popTheContextMenu);
}

// Everything a line shows comes from the store's rows of the animals on offer;
// the tab re-reads them when another window changed what they show.
void AngebotWidget::followStore()
{
    using G = store::TableGroup;
    ::followStore(this, ObjectDataStore::instance(),
                  {G::Stamm, G::StammStatus, G::Wurf, G::Ahnen, G::Abnehmer, G::Nachfrage, G::Ruecknahme},
                  [this] { refreshFromStore(); });
}

void AngebotWidget::load() { reload(); }

void AngebotWidget::loadTiere() { showRows(ObjectDataStore::instance().salesRows().getAngebotRows()); }

void AngebotWidget::reload()
{
    // A full reload falls back to All, unlike refreshFromStore, which keeps the chosen filter.
    m_filterKind = AngebotFilter::kindOf(AngebotFilter::All);
    loadTiere();
}

void AngebotWidget::refreshFromStore()
{
    QList<AngebotRow> rows = ObjectDataStore::instance().salesRows().getAngebotRows();
    // A new day alone forces a refill, since it changes every young's days and readiness.
    bool same = rows.size() == m_model->lines().size() && m_today == Clock::today();
    for (qsizetype i = 0; same && i < rows.size(); ++i) {
        // Each row is looked up by key in the current lines and compared whole; any missing key or
        // changed value forces a refill.
        const Line *line = m_model->find(rows[i].key);
        same = line && line->row == rows[i];
    }
    if (!same) {
        TreeViewState::refill(*m_view, {KeyColumn}, [&] { showRows(std::move(rows)); });
        // Restoring the view's state resets it, which shows every row again.
        applyFilter();
    }
    // Applied even when nothing was refilled, so a neighbour aimed at by giveAway becomes current
    // on the read that follows.
    m_nextCurrent.apply(*m_view);
}

void AngebotWidget::showRows(QList<AngebotRow> rows)
{
    // Today and the ready delay are read once per load, so all entries of one load share them;
    // refreshFromStore compares m_today to spot a new day.
    m_today = Clock::today();
    m_readyAfter = ProgramSettings::instance().readInt(SettingId::ModAb);
    // The model reset below invalidates the rows, so the row under the context menu is forgotten.
    m_menuIndex = QPersistentModelIndex();
    QList<Line> lines;
    lines.reserve(rows.size());
    for (AngebotRow &row : rows)
        lines.append(lineOf(std::move(row)));
    m_model->setLines(std::move(lines));
    recount();
    // The model reset put the rows back in read order, so they are sorted again by the header's
    // current indicator.
    m_view->sortByColumn(m_view->header()->sortIndicatorSection(), m_view->header()->sortIndicatorOrder());
    applyFilter();
}

AngebotWidget::Line AngebotWidget::lineOf(AngebotRow row) const
{
    const AngebotEntry entry = AngebotEntry::of(row, m_today, m_readyAfter);
    return {std::move(row), entry};
}

void AngebotWidget::recount()
{
    QList<AngebotEntry> entries;
    entries.reserve(m_model->lines().size());
    for (const Line &line : m_model->lines())
        entries.append(line.entry);
    m_counts = AngebotFilter::count(entries);
    for (int group = 0; group < m_filterModel->rowCount(); ++group) {
        QStandardItem *top = m_filterModel->item(group);
        // Counts are looked up by the kind stored in each item, not by its place in the tree.
        m_filterModel->item(group, 1)->setText(QString::number(m_counts[top->data(ValueRole).toInt()]));
        for (int child = 0; child < top->rowCount(); ++child)
            top->child(child, 1)->setText(QString::number(m_counts[top->child(child)->data(ValueRole).toInt()]));
    }
}

// Reads the count text as shown rather than m_counts; -1 when no item carries the kind.
int AngebotWidget::shownCount(int kind) const
{
    for (int group = 0; group < m_filterModel->rowCount(); ++group) {
        const QStandardItem *top = m_filterModel->item(group);
        if (top->data(ValueRole).toInt() == kind)
            return m_filterModel->item(group, 1)->text().toInt();
        for (int child = 0; child < top->rowCount(); ++child) {
            if (top->child(child)->data(ValueRole).toInt() == kind)
                return top->child(child, 1)->text().toInt();
        }
    }
    return -1;
}

QString AngebotWidget::keyAt(int modelRow) const { return m_model->keyAt(modelRow); }

// A linear search over model rows in the current sort order.
int AngebotWidget::rowOf(const QString &key) const
{
    const QString wanted = key.simplified();
    for (int row = 0; row < m_model->rowCount(); ++row) {
        if (keyAt(row) == wanted)
            return row;
    }
    return -1;
}

void AngebotWidget::aSingleClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // The kind is read from column 0, so a click on the count column selects the same filter.
    m_filterKind = index.siblingAtColumn(0).data(ValueRole).toInt();
    applyFilter();
}

void AngebotWidget::applyFilter()
{
    for (int row = 0; row < m_model->rowCount(); ++row)
        applyFilter(row);
}

void AngebotWidget::applyFilter(int modelRow)
{
    const bool shown = AngebotFilter::matches(m_filterKind, m_model->line(modelRow).entry);
    // Only hides the view row; the model row and the counts stay.
    m_view->setRowHidden(modelRow, QModelIndex(), !shown);
}

#include "moc_AngebotWidget.cpp"
