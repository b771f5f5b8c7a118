/*
 * Shows the buyers tab. Its tree has a single top row holding the totals, and its children are the
 * buyers in name order, each with counts of hand-overs, reservations and requests. Below it, a
 * stacked pane shows the marked buyer's address, animal list or requests. The side buttons and the
 * turned label choose the view. runView() dispatches to one do… slot, and each slot first calls
 * beginView(), which switches page and label and checks that a buyer row, a child of the sum row,
 * is current. A change of the current row runs the checked view again unless m_quiet is set, and
 * store changes in the followed tables reload the list only once it has been loaded.
 */
#include "AAWidget.h"

#include "ADRESSE_.h"
#include "AbgabeRow.h"
#include "AddressHtml.h"
#include "AppFonts.h"
#include "ContactLinks.h"
#include "FollowStore.h"
#include "NameOrder.h"
#include "NAMEIDLISTEN_.h"
#include "NachfrageRow.h"
#include "ObjectDataStore.h"
#include "SalesPictures.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreSales.h"
#include "StoreSalesRows.h"
#include "ThemeIcon.h"
#include "TreeViewState.h"
#include "VerticalButton.h"
#include "WaitCursor.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace {

// Background of the sum row; its count cells use it with a dense pattern.
const QColor aaSumColour(217, 217, 255);

// The pages of the lower pane.
constexpr int AnimalPage = 0;
// These indices must match the order in which the constructor adds pages to m_pane: animal list,
// address browser, request list.
constexpr int AddressPage = 1;
constexpr int RequestPage = 2;

struct AAViewEntry
{
    const char *label;
    const char *tooltip;
    int page;
};

// Indexed by View, so the entries must follow that enum's order. Hand-overs and reservations share
// the animal page. QT_TRANSLATE_NOOP only marks the strings, and tr() translates them where they
// are used.
const std::array<AAViewEntry, AAWidget::ViewCount> aaViews{{
    {QT_TRANSLATE_NOOP("AAWidget", "Adressdaten"),
     QT_TRANSLATE_NOOP("AAWidget", "Adresseinformationen des markierten Abnehmers zeigen"), AddressPage},
    {QT_TRANSLATE_NOOP("AAWidget", "Abgaben"),
     QT_TRANSLATE_NOOP("AAWidget", "Alle Abgabetiere für den markierten Abnehmer zeigen"), AnimalPage},
    {QT_TRANSLATE_NOOP("AAWidget", "Reservierungen"),
     QT_TRANSLATE_NOOP("AAWidget", "Reservierungen des markierten Abnehmers auflisten"), AnimalPage},
    {QT_TRANSLATE_NOOP("AAWidget", "Anfragen"),
     QT_TRANSLATE_NOOP("AAWidget", "Alle Anfragen des markierten Abnehmers auflisten"), RequestPage},
}};

QIcon aaViewIcon(int view)
{
    switch (view) {
    case AAWidget::AddressView:
        return themeIcon("mail-message", QStyle::SP_FileDialogInfoView);
    case AAWidget::HandOverView:
        return SalesPictures::picture(QStringLiteral("abab_pic.xpm"));
    case AAWidget::ReservationView:
        return SalesPictures::picture(QStringLiteral("reservi_pic.xpm"));
    // RequestView and any other value get the request picture.
    default:
        return SalesPictures::picture(QStringLiteral("anf_pic.xpm"));
    }
}

// A count as its cell shows it; its sort key pads it so that 9 < 10 < 100.
SpecialItem *aaCountCell(int count)
{
    auto *cell = new SpecialItem(QString::number(count));
    // Six-digit padding makes text order match number order: 9 becomes 000009 and 100 becomes
    // 000100.
    cell->setData(QString::number(count).rightJustified(6, QLatin1Char('0')), SpecialItem::SortKeyRole);
    cell->setTextAlignment(Qt::AlignCenter);
    return cell;
}

} // namespace

AAWidget::AAWidget(QWidget *parent) : AuftragsTab(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Übersicht Abnehmer"), this);
    title->setFont(boldFontSized(14));
    layout->addWidget(title);
    createActions();
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 5, 5, 5);
    grid->addWidget(buildSideFrame(), 0, 0);
    buildBuyerList();
    grid->addWidget(m_buyerView, 0, 1);

    // The label starts on the address view, matching the button checked in buildSideFrame() and
    // the pane's starting page.
    m_label = new VerticalButton(aaViewIcon(AddressView), tr(aaViews[AddressView].label), this);
    m_label->setMaximumWidth(60);
    m_label->setFont(boldFontSized(18));
    QPalette palette = m_label->palette();
    palette.setBrush(QPalette::Window, QColor(236, 236, 217));
    m_label->setPalette(palette);
    m_label->setOrientation(VerticalButton::Vertical);
    m_label->setMirrored(true);
    m_label->setIconSize(QSize(32, 32));
    // Clicking the label steps to the next view, wrapping around after the last.
    connect(m_label, &QPushButton::clicked, this, &AAWidget::nextAnzeige);
    grid->addWidget(m_label, 1, 0);

    // m_pane must exist before the request list is built, because buildRequestList() parents its
    // view to it.
    m_pane = new QStackedWidget(this);
    buildAnimalList();
    m_pane->addWidget(m_animalView);
    m_address = new QTextBrowser(m_pane);
    m_address->setOpenLinks(false);
    m_address->setOpenExternalLinks(false);
    connect(m_address, &QTextBrowser::anchorClicked, this, &AAWidget::openLink);
    m_pane->addWidget(m_address);
    buildRequestList();
    m_pane->addWidget(m_requestView);
    m_pane->setCurrentIndex(AddressPage);
    grid->addWidget(m_pane, 1, 1);
    layout->addLayout(grid);
    using G = store::TableGroup;
    ::followStore(this, ObjectDataStore::instance(),
                  {G::Abnehmer, G::Nachfrage, G::StammStatus, G::Wurf, G::Stamm}, [this] {
                      // Before the first load() nothing is reloaded, so the first fill stays with
                      // load().
                      if (isLoaded())
                          reloadAndShow();
                  });
}

QWidget *AAWidget::buildSideFrame()
{
    auto *frame = new QFrame(this);
    frame->setMaximumWidth(60);
    auto *column = new QVBoxLayout(frame);
    m_sideButtons = new QButtonGroup(this);
    m_sideButtons->setExclusive(true);
    for (int view = 0; view < ViewCount; ++view) {
        auto *button = new QPushButton(aaViewIcon(view), QString(), frame);
        button->setCheckable(true);
        button->setIconSize(QSize(32, 32));
        button->setToolTip(tr(aaViews[view].tooltip));
        m_sideButtons->addButton(button, view);
        column->addWidget(button);
        // Each button runs its own view directly, and the exclusive group keeps exactly that one
        // checked.
        connect(button, &QPushButton::clicked, this, [this, view] { runView(view); });
    }
    // The address view is checked at start, in step with the label and the pane's starting page.
    m_sideButtons->button(AddressView)->setChecked(true);
    column->addStretch(20);
    return frame;
}

void AAWidget::buildBuyerList()
{
    m_buyers = new SpecialItemModel(this);
    m_buyers->setHorizontalHeaderLabels(
        {tr("Abnehmer"), tr("Abgaben"), tr("Reserviert"), tr("Anfragen"), tr("ID"), QString()});
    m_buyerView = new SpecialClickTreeView(this);
    m_buyerView->setModel(m_buyers);
    // The hidden ID column is what buyerIndex() and markedBuyerId() use to find and name buyer
    // rows.
    m_buyerView->setColumnHidden(BId, true);
    m_buyerView->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_buyerView->setIconSize(QSize(20, 19));
    connect(m_buyerView, &SpecialClickTreeView::leftClick, this, &AAWidget::singleClick);
    // The pane follows the current row, whether a click or the keyboard moved it.
    connect(m_buyerView->selectionModel(), &QItemSelectionModel::currentChanged, this,
            &AAWidget::currentBuyerChanged);
    connect(m_buyerView, &QWidget::customContextMenuRequested, this, &AAWidget::popTheContextMenu);
}

void AAWidget::buildRequestList()
{
    m_requests = new SpecialItemModel(this);
    m_requests->setHorizontalHeaderLabels({QString(), tr("Anfrage vom"), tr("Anfrage von"), tr("m/w"),
                                           tr("Rasse/Farbe"), tr("Genode"), tr("Frist bis"), tr("ID")});
    // Parented to m_pane, so the constructor must create m_pane first.
    m_requestView = new SpecialClickTreeView(m_pane);
    m_requestView->setModel(m_requests);
    m_requestView->setColumnHidden(RId, true);
    m_requestView->header()->setSectionResizeMode(RMade, QHeaderView::ResizeToContents);
    m_requestView->setIconSize(QSize(20, 12));
    m_requestView->setColumnWidth(RStatus, 25);
    connect(m_requestView, &QWidget::customContextMenuRequested, this, &AAWidget::popTheAnfContextMenu);
}

void AAWidget::reload()
{
    const WaitCursor busy;
    ObjectDataStore &store = ObjectDataStore::instance();
    // The persistent index is dropped before its rows are removed.
    m_current = QPersistentModelIndex();
    m_buyers->removeRows(0, m_buyers->rowCount());
    m_animals->removeRows(0, m_animals->rowCount());
    m_animalList = NoAnimals;
    m_address->clear();

    // The sum row is the only top-level row and the buyers are its children, so a buyer's index
    // has a valid parent; beginView() and markedBuyerId() rely on that test.
    QList<QStandardItem *> sum{new SpecialItem(tr("Summe:"))};
    sum[0]->setIcon(themeIcon("view-statistics", QStyle::SP_FileDialogListView));
    sum[0]->setFont(boldFont());
    sum[0]->setBackground(aaSumColour);
    for (int column = BHandOvers; column <= BRequests; ++column) {
        auto *cell = new SpecialItem;
        cell->setFont(boldFont());
        cell->setTextAlignment(Qt::AlignCenter);
        cell->setBackground(QBrush(aaSumColour, Qt::Dense2Pattern));
        sum.append(cell);
    }
    m_buyers->appendRow(sum);

    const QHash<QString, AbnehmerCounts> counts = store.salesRows().getAbnehmerCounts();
    const NAMEIDLISTEN_ buyers = store.addresses().getAbnehmerNameIds();
    const QIcon person = themeIcon("user-identity", QStyle::SP_DirHomeIcon);
    AbnehmerCounts total;
    // NameOrder::order gives the indices of the names in sorted order; names and ids are parallel
    // lists, and ids.value(i) gives an empty ID if the list is shorter.
    for (const qsizetype i : NameOrder::order(buyers.names)) {
        const QString id = buyers.ids.value(i).simplified();
        // A buyer with no entry in the counts gets a default-constructed AbnehmerCounts.
        const AbnehmerCounts count = counts.value(id);
        auto *name = new SpecialItem(buyers.names[i]);
        name->setIcon(person);
        name->setData(NameOrder::sortKey(buyers.names[i]), SpecialItem::SortKeyRole);
        // Five cells are appended, so the sixth, unnamed header column gets no cell.
        sum[0]->appendRow({name, aaCountCell(count.handOvers), aaCountCell(count.reservations),
                           aaCountCell(count.requests), new QStandardItem(id)});
        total.handOvers += count.handOvers;
        total.reservations += count.reservations;
        total.requests += count.requests;
    }
    // Totals are set after the loop, e.g. two buyers with 2 and 3 hand-overs give 5.
    sum[BHandOvers]->setText(QString::number(total.handOvers));
    sum[BReservations]->setText(QString::number(total.reservations));
    sum[BRequests]->setText(QString::number(total.requests));
    // The sum row is expanded so that the buyers are visible after each fill.
    m_buyerView->expand(sum[0]->index());
    setLoaded();
}

void AAWidget::reloadAndShow()
{
    // The marked ID and whether a buyer was marked are taken before the refill, because reload()
    // removes every row.
    const QString marked = markedBuyerId();
    const bool wasMarked = m_buyerView->currentIndex().isValid() && m_buyerView->currentIndex().parent().isValid();
    // With m_quiet set, the row changes during the refill run no view; the view is run once
    // afterwards instead.
    m_quiet = true;
    TreeViewState::refill(*m_buyerView, {BId}, [this] { reload(); });
    m_quiet = false;
    const QModelIndex again = buyerIndex(marked);
    // The view is shown again only when a buyer was marked before and the same ID is still in the
    // list.
    if (wasMarked && again.isValid())
        runView(m_sideButtons->checkedId());
}

QModelIndex AAWidget::buyerIndex(const QString &buyerId) const
{
    const QStandardItem *sum = m_buyers->item(0);
    const QString wanted = buyerId.simplified();
    // No search takes place when there is no sum row or the wanted ID is empty; both sides are
    // compared simplified.
    for (int row = 0; sum && !wanted.isEmpty() && row < sum->rowCount(); ++row) {
        if (sum->child(row, BId)->text().simplified() == wanted)
            return sum->child(row, BId)->index();
    }
    return QModelIndex();
}

QString AAWidget::markedBuyerId() const
{
    const QModelIndex current = m_buyerView->currentIndex();
    // The sum row or no current row gives an empty ID.
    if (!current.isValid() || !current.parent().isValid())
        return QString();
    return current.siblingAtColumn(BId).data().toString().simplified();
}

void AAWidget::singleClick(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const QModelIndex current = m_buyerView->currentIndex();
    // A click on another row shows it through the change of the current row.
    if (current.row() != index.row() || current.parent() != index.parent()) {
        m_buyerView->setCurrentIndex(index);
        return;
    }
    runView(m_sideButtons->checkedId());
}

void AAWidget::currentBuyerChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // A move within the same row, such as to another column, shows nothing new.
    if (m_quiet || !current.isValid() || (current.row() == previous.row() && current.parent() == previous.parent()))
        return;
    runView(m_sideButtons->checkedId());
}

void AAWidget::runView(int view)
{
    switch (view) {
    case AddressView:
        return doAdress();
    case HandOverView:
        return doAtier();
    case ReservationView:
        return doReserve();
    default:
        return doAnfse();
    }
}

void AAWidget::nextAnzeige()
{
    // Wraps around: from RequestView (3), 3 + 1 = 4 and 4 % 4 = 0, which is AddressView.
    const int next = (m_sideButtons->checkedId() + 1) % ViewCount;
    m_sideButtons->button(next)->setChecked(true);
    runView(next);
}

bool AAWidget::beginView(View view)
{
    const AAViewEntry &shown = aaViews[view];
    // Page and label follow the view even without a marked buyer. The return value then is false,
    // and callers leave the page's content as it was.
    if (m_pane->currentIndex() != shown.page)
        m_pane->setCurrentIndex(shown.page);
    m_label->setText(tr(shown.label));
    m_label->setIcon(aaViewIcon(view));
    m_current = m_buyerView->currentIndex();
    return m_current.isValid() && m_current.parent().isValid();
}

void AAWidget::selectAbnehmer(const QString &buyerId, int)
{
    const QModelIndex found = buyerIndex(buyerId);
    if (!found.isValid())
        return;
    // Quiet, so the change of row does not run the checked view; the address is shown whatever
    // side button is checked, and the button group is left unchanged.
    m_quiet = true;
    m_buyerView->setCurrentIndex(found);
    m_quiet = false;
    doAdress();
}

void AAWidget::doAdress()
{
    if (!beginView(AddressView))
        return;
    m_address->setHtml(addressHtml(markedBuyerId()));
}

// The address pane of the buyer directory, read from the buyer's record.
QString AAWidget::addressHtml(const QString &buyerId) const
{
    return AddressHtml::addressPane(ObjectDataStore::instance().addresses().getAbnehmer(buyerId));
}

void AAWidget::openLink(const QUrl &url) { ContactLinks::open(this, url); }

void AAWidget::doAnfse()
{
    if (!beginView(RequestView))
        return;
    // The list is cleared only after beginView() succeeds, so without a marked buyer the previous
    // rows stay.
    m_requests->removeRows(0, m_requests->rowCount());
    for (const NachfrageRow &row : ObjectDataStore::instance().sales().getNachfrageRowsOfAbnehmer(markedBuyerId())) {
        const NACHFRAGE_ &request = row.request;
        QList<QStandardItem *> cells;
        for (int column = 0; column < RequestColumnCount; ++column)
            cells.append(column == RMade || column == RDeadline ? new SpecialItem : new QStandardItem);
        const QString status = request.status.simplified();
        // An empty status shows the available symbol, and any other status the reserved symbol;
        // the raw status is kept under ValueRole.
        const auto symbol = status.isEmpty() ? SalesPictures::Available : SalesPictures::RequestReserved;
        cells[RStatus]->setIcon(SalesPictures::symbol(symbol));
        cells[RStatus]->setToolTip(SalesPictures::symbolText(symbol));
        cells[RStatus]->setData(status, ValueRole);
        const auto date = [](QStandardItem *cell, const QString &text, const QDate &day) {
            // A date is shown only when its text starts with a digit, e.g. "12.03.…". Other text
            // leaves the cell empty, with an invalid date as its sort key.
            const bool shown = !text.isEmpty() && text.front().isDigit();
            cell->setText(shown ? text : QString());
            cell->setData(shown ? day : QDate(), SpecialItem::SortKeyRole);
        };
        date(cells[RMade], request.madeText, request.made);
        cells[RBuyer]->setText(row.buyerName);
        cells[RSex]->setText(request.sex.simplified());
        cells[RColour]->setText(request.colour.simplified());
        cells[RCode]->setText(request.code.simplified());
        date(cells[RDeadline], request.deadlineText, request.deadline);
        cells[RId]->setText(request.id);
        m_requests->appendRow(cells);
    }
}

#include "moc_AAWidget.cpp"
