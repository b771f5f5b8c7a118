/*
 * Builds the requests tab: a column of tool buttons bound to the tab's actions, a request list
 * held in a SpecialItemModel, and a result list whose NachfrageResultModel is swapped out whole by
 * showResults. showRequests and fillRequestRow fill the request list from the store. A click on a
 * request clears the results and shows that request's reserved animal, with rows found by trimmed
 * id or key. Two store followers drive refreshes: one for requests and buyers, and one on the
 * result view for the tables an offered animal depends on. m_shown keeps the rows last shown, so
 * an equal reload leaves the list alone.
 */
#include "NachfrageWidget.h"

#include "AppFonts.h"
#include "FollowStore.h"
#include "IconButton.h"
#include "NachfrageRow.h"
#include "ObjectDataStore.h"
#include "SalesPictures.h"
#include "SearchHTMLDelegate.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "StoreSales.h"
#include "SunkenLine.h"
#include "ThemeIcon.h"
#include "TreeViewState.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

NachfrageWidget::NachfrageWidget(QWidget *parent) : AuftragsTab(parent)
{
    auto *layout = new QHBoxLayout(this);
    // The buttons read m_actions, so the actions must exist before buildButtons runs.
    createActions();
    layout->addWidget(buildButtons());
    auto *lists = new QVBoxLayout;
    auto *requests = new QLabel(tr("Anfragen:"), this);
    requests->setFont(boldFontSized(14));
    lists->addWidget(requests);
    // The two build calls create the views that the next addWidget calls place.
    buildRequestList();
    lists->addWidget(m_requestView);
    m_resultLabel = new QLabel(tr("Suchergebnisse:"), this);
    m_resultLabel->setFont(boldFontSized(14));
    lists->addWidget(m_resultLabel);
    buildResultList();
    lists->addWidget(m_resultView);
    layout->addLayout(lists, 10);
    using G = store::TableGroup;
    ::followStore(this, ObjectDataStore::instance(), {G::Nachfrage, G::Abnehmer}, [this] { refreshFromStore(); });
    // Made second, so that it reads after the request list when both follow one change.
    ::followStore(m_resultView, ObjectDataStore::instance(),
                  {G::Stamm, G::StammStatus, G::Wurf, G::Abnehmer, G::Nachfrage, G::Ruecknahme},
                  [this] { refreshResultsFromStore(); });
}

NachfrageWidget::~NachfrageWidget() = default;

QWidget *NachfrageWidget::buildButtons()
{
    auto *frame = new QFrame(this);
    auto *column = new QVBoxLayout(frame);
    // Clicks go through QAction::trigger, so each button runs whatever its action is connected to,
    // and does nothing while the action is disabled.
    const auto button = [&](Action which) {
        QToolButton *tool = IconButton::tool(frame, m_actions[which]->icon(), 32);
        tool->setAutoRaise(true);
        connect(tool, &QToolButton::clicked, m_actions[which], &QAction::trigger);
        column->addWidget(tool);
        return tool;
    };
    button(SearchAction)->setToolTip(tr("Nach geeigneten Tieren suchen"));
    column->addWidget(SunkenLine::create(frame));
    button(NewAction)->setToolTip(tr("Neue Anfrage"));
    button(ModAction)->setToolTip(tr("Anfrage bearbeiten"));
    button(DelAction)->setToolTip(tr("Anfrage löschen"));
    column->addWidget(SunkenLine::create(frame));
    button(OutputAction)->setToolTip(tr("Anfragen ausgeben"));
    column->addStretch(400);
    return frame;
}

void NachfrageWidget::buildRequestList()
{
    m_requests = new SpecialItemModel(this);
    m_requests->setHorizontalHeaderLabels({QString(), tr("Anfrage vom"), tr("Anfrage von"), tr("m/w"),
                                           tr("Rasse/Farbe"), tr("Genode"), tr("Frist bis"), tr("ID")});
    m_requestView = new SpecialClickTreeView(this);
    m_requestView->setModel(m_requests);
    // The id column is hidden but still read by requestIdAt and passed to TreeViewState::refill.
    m_requestView->setColumnHidden(RId, true);
    m_requestView->setColumnWidth(RStatus, 25);
    m_requestView->header()->setSectionResizeMode(RMade, QHeaderView::ResizeToContents);
    m_requestView->setIconSize(QSize(20, 12));
    connect(m_requestView, &SpecialClickTreeView::leftClick, this, &NachfrageWidget::singleClick);
    connect(m_requestView, &QWidget::customContextMenuRequested, this, &NachfrageWidget::popTheContextMenu);
}

void NachfrageWidget::buildResultList()
{
    m_resultView = new SpecialClickTreeView(this);
    auto *delegate = new SearchHTMLDelegate(this);
    // Only the names and codes columns get the HTML delegate, because only their display role
    // returns HTML.
    m_resultView->setItemDelegateForColumn(SColour, delegate);
    m_resultView->setItemDelegateForColumn(SCode, delegate);
    m_resultView->setIconSize(QSize(20, 12));
    // A model is set from the start, so m_results is valid for every later rowCount or lookup.
    showResults(newResultModel());
    connect(m_resultView, &QWidget::customContextMenuRequested, this, &NachfrageWidget::popTheSearchMenu);
}

NachfrageResultModel *NachfrageWidget::newResultModel()
{
    return new NachfrageResultModel(this);
}

// A new model gives the header new sections: their sizes are set again. The
// model before goes later: its follower may empty the list while the tab is
// being shown, with the tab's children being walked.
void NachfrageWidget::showResults(NachfrageResultModel *model)
{
    NachfrageResultModel *before = m_results;
    m_results = model;
    m_resultView->setModel(model);
    // On the first call there is no previous model.
    if (before)
        before->deleteLater();
    m_resultView->setColumnHidden(SKey, true);
    m_resultView->setColumnWidth(SStatus, 25);
    m_resultView->setColumnWidth(SColour, 200);
    m_resultView->setColumnWidth(SCode, 350);
    m_resultView->setColumnWidth(SDays, 34);
    m_resultView->header()->setSectionResizeMode(SName, QHeaderView::ResizeToContents);
}

void NachfrageWidget::reload()
{
    showRequests(ObjectDataStore::instance().sales().getNachfrageRows());
    setLoaded();
}

// Every change of the requests shows here, made by this tab or past it; the
// current row stays where the user left it, or goes where the tab's action
// aimed it.
void NachfrageWidget::refreshFromStore()
{
    // Until reload has filled the list, refreshes do nothing.
    if (!isLoaded())
        return;
    const QList<NachfrageRow> rows = ObjectDataStore::instance().sales().getNachfrageRows();
    // Rows equal to those shown are not refilled, which keeps the view as it is; otherwise the
    // refill runs through TreeViewState with the id column.
    if (rows != m_shown)
        TreeViewState::refill(*m_requestView, {RId}, [&] { showRequests(rows); });
    // Applied whether or not the list was refilled.
    m_nextCurrent.apply(*m_requestView);
}

void NachfrageWidget::showRequests(const QList<NachfrageRow> &rows)
{
    // The two date columns get SpecialItems so they sort by the date stored in SortKeyRole instead
    // of by text.
    m_requests->removeRows(0, m_requests->rowCount());
    for (const NachfrageRow &row : rows) {
        QList<QStandardItem *> items;
        for (int column = 0; column < RequestColumnCount; ++column)
            items.append(column == RMade || column == RDeadline ? new SpecialItem : new QStandardItem);
        m_requests->appendRow(items);
        fillRequestRow(m_requests->rowCount() - 1, row);
    }
    m_shown = rows;
}

void NachfrageWidget::fillRequestRow(int modelRow, const NachfrageRow &row)
{
    const NACHFRAGE_ &request = row.request;
    const auto cell = [&](int column) { return m_requests->item(modelRow, column); };
    const auto date = [](QStandardItem *item, const QString &text, const QDate &day) {
        // A text that is empty or starts with anything but a digit shows blank and gets a null
        // date as its sort key.
        const bool shown = !text.isEmpty() && text.front().isDigit();
        item->setText(shown ? text : QString());
        item->setData(shown ? day : QDate(), SpecialItem::SortKeyRole);
    };
    date(cell(RMade), request.madeText, request.made);
    cell(RBuyer)->setText(row.buyerName);
    cell(RSex)->setText(request.sex.trimmed());
    cell(RColour)->setText(request.colour.trimmed());
    cell(RCode)->setText(request.code.trimmed());
    date(cell(RDeadline), request.deadlineText, request.deadline);
    cell(RId)->setText(request.id);
    QStandardItem *status = cell(RStatus);
    // The reserved animal's key is stored trimmed in ValueRole; requestStatusAt reads it back for
    // singleClick.
    const QString animal = request.status.trimmed();
    const auto symbol = animal.isEmpty() ? SalesPictures::Available : SalesPictures::RequestReserved;
    status->setData(animal, ValueRole);
    status->setIcon(SalesPictures::symbol(symbol));
    status->setToolTip(SalesPictures::symbolText(symbol));
}

int NachfrageWidget::requestRowOf(const QString &requestId) const
{
    // Both sides are trimmed, since requestIdAt trims the stored id.
    const QString wanted = requestId.trimmed();
    for (int row = 0; row < m_requests->rowCount(); ++row) {
        if (requestIdAt(row) == wanted)
            return row;
    }
    return -1;
}

int NachfrageWidget::resultRowOf(const QString &key) const
{
    const QString wanted = key.trimmed();
    // An empty key matches no row, not even a row whose key is empty.
    for (int row = 0; !wanted.isEmpty() && row < m_results->rowCount(); ++row) {
        if (resultKeyAt(row) == wanted)
            return row;
    }
    return -1;
}

int NachfrageWidget::currentRequestRow() const
{
    const QModelIndex current = m_requestView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

int NachfrageWidget::currentResultRow() const
{
    const QModelIndex current = m_resultView->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QString NachfrageWidget::requestIdAt(int modelRow) const
{
    return modelRow < 0 ? QString() : m_requests->item(modelRow, RId)->text().trimmed();
}

QString NachfrageWidget::requestStatusAt(int modelRow) const
{
    return modelRow < 0 ? QString() : m_requests->item(modelRow, RStatus)->data(ValueRole).toString();
}

QString NachfrageWidget::resultKeyAt(int modelRow) const
{
    // Keys come from the row's animal, trimmed like the store keys refreshResultsFromStore
    // compares them with.
    return modelRow < 0 ? QString() : m_results->animal(modelRow).key.trimmed();
}

void NachfrageWidget::singleClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    // A click on any request replaces the list, search results included.
    clearResults();
    showReservedAnimal(requestIdAt(index.row()), requestStatusAt(index.row()));
}

void NachfrageWidget::selectAndOpenAnfrage(const QString &requestId)
{
    const int row = requestRowOf(requestId);
    if (row < 0)
        return;
    const QModelIndex first = m_requests->index(row, 0);
    m_requestView->setCurrentIndex(first);
    // The row becomes current first, then gets the same handling as a user's click.
    singleClick(first);
}

#include "moc_NachfrageWidget.cpp"
