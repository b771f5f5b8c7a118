/*
 * Shows the reserved animals in a tree of four fixed time groups and offers a context menu on
 * them. fill rebuilds the group rows, sorts the reservations by appointment, asks
 * ReservationTiming for each row's group and texts, and builds the cells with rowOf; it also keeps
 * each shown row by key in m_rows. refreshFromStore, called by the store follower once the tab has
 * loaded, compares the store's rows with m_rows and refills only on a difference. The menu works
 * on a persistent index of the chosen row, which the jump slots read back through menuCell.
 */
#include "ResWidget.h"

#include "AppFonts.h"
#include "Clock.h"
#include "FollowStore.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "ReservationTiming.h"
#include "SalesPictures.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "StoreSalesRows.h"
#include "TreeViewState.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace {

struct ResGroupEntry
{
    int code;
    const char *name;
    QColor colour;
};

// In the tree's order.
const std::array<ResGroupEntry, 4> resGroups{{
    {ReservationTiming::Appointment, QT_TRANSLATE_NOOP("ResWidget", "Termin"), QColor(220, 220, 186)},
    {ReservationTiming::Overdue, QT_TRANSLATE_NOOP("ResWidget", "Überfällig"), QColor(255, 219, 202)},
    {ReservationTiming::Ready, QT_TRANSLATE_NOOP("ResWidget", "Bereit"), QColor(206, 255, 206)},
    {ReservationTiming::TooYoung, QT_TRANSLATE_NOOP("ResWidget", "Zu Jung"), QColor(255, 219, 202)},
}};

// A row whose appointment text is empty is keyed with a null QDate, whatever its appointment date
// holds; a null QDate compares below every valid date.
QDate resAppointmentKey(const AngebotRow &row) { return row.appointmentText.isEmpty() ? QDate() : row.appointment; }

QList<QStandardItem *> resGroupRow(const ResGroupEntry &group)
{
    QList<QStandardItem *> cells;
    // The name was only marked for translation in resGroups; it is translated here under the same
    // ResWidget context.
    auto *first = new SpecialItem(ResWidget::tr(group.name));
    first->setFont(boldFont());
    first->setData(group.code, ResWidget::ValueRole);
    first->setBackground(group.colour);
    cells.append(first);
    for (int column = 1; column < ResWidget::ColumnCount; ++column) {
        auto *cell = new SpecialItem;
        cell->setBackground(QBrush(group.colour, Qt::Dense3Pattern));
        cells.append(cell);
    }
    return cells;
}

} // namespace

ResWidget::ResWidget(QWidget *parent) : AuftragsTab(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *title = new QLabel(tr("Reservierte Tiere - Übersicht im zeitlichen Rahmen"), this);
    title->setFont(boldFontSized(14));
    layout->addWidget(title);
    buildList();
    layout->addWidget(m_view);
    // The store follower set up after the actions calls refreshFromStore on changes in the listed
    // table groups, and that call does nothing until load has run.
    createActions();
    using G = store::TableGroup;
    ::followStore(this, ObjectDataStore::instance(),
                  {G::Nachfrage, G::Stamm, G::StammStatus, G::Wurf, G::Abnehmer}, [this] { refreshFromStore(); });
}

void ResWidget::buildList()
{
    m_model = new SpecialItemModel(this);
    m_model->setHorizontalHeaderLabels({tr("Termin [Tage]"), QString(), tr("Name"), tr("ab.fähig [Tage]"),
                                        tr("geboren"), tr("Abnehmer"), tr("m/w"), tr("Rasse/Farbe"), tr("ID")});
    m_view = new SpecialClickTreeView(this);
    m_view->setModel(m_model);
    // The key column stays hidden but carries each animal's key, which indexOf, menuKey and the
    // refill after a store change all read.
    m_view->setColumnHidden(KeyColumn, true);
    m_view->setColumnWidth(WhenColumn, 170);
    m_view->header()->setSectionResizeMode(PaymentColumn, QHeaderView::ResizeToContents);
    m_view->setIconSize(QSize(20, 14));
    connect(m_view, &QWidget::customContextMenuRequested, this, &ResWidget::popTheContextMenu);
}

void ResWidget::createActions()
{
    // Each action is stored under its Action value and connected to its slot; the menu then lists
    // the actions in three groups split by separators.
    const auto add = [this](Action which, const QString &text, void (ResWidget::*slot)()) {
        m_actions[which] = new QAction(text, this);
        connect(m_actions[which], &QAction::triggered, this, slot);
    };
    add(ModAction, tr("Reservierung bearbeiten"), &ResWidget::doMod);
    add(RemoveAction, tr("Reservierung entfernen"), &ResWidget::doRemove);
    add(GiveAwayAction, tr("Abgeben"), &ResWidget::giveAway);
    add(GoToTierAction, tr("Gehe zum Tier"), &ResWidget::goToTier);
    add(GoToAbAction, tr("Öffne Abnehmer"), &ResWidget::goToAb);
    add(GoAnfAction, tr("Gehe zur Anfrage"), &ResWidget::goAnf);
    add(OutputAction, tr("Liste ausgeben"), &ResWidget::outputList);
    m_menu = new QMenu(this);
    m_menu->addActions({m_actions[ModAction], m_actions[RemoveAction], m_actions[GiveAwayAction]});
    m_menu->addSeparator();
    m_menu->addActions({m_actions[GoToTierAction], m_actions[GoToAbAction], m_actions[GoAnfAction]});
    m_menu->addSeparator();
    m_menu->addAction(m_actions[OutputAction]);
}

void ResWidget::loadReservierungen()
{
    fill(ObjectDataStore::instance().salesRows().getReservierungRows());
    setLoaded();
}

void ResWidget::fill(const QList<AngebotRow> &rows)
{
    // The remembered menu row is dropped before the rows are removed, so a later menu action finds
    // no row rather than a stale one.
    m_menuIndex = QPersistentModelIndex();
    m_model->removeRows(0, m_model->rowCount());
    m_rows.clear();
    for (const ResGroupEntry &group : resGroups)
        m_model->appendRow(resGroupRow(group));
    ProgramSettings &settings = ProgramSettings::instance();
    // The ready-after and allowed-delay settings and today's date are read once per fill and
    // passed to ReservationTiming::of for every row.
    const int readyAfter = settings.readInt(SettingId::ModAb);
    const int allowedDelay = settings.readInt(SettingId::TageF);
    const QDate today = Clock::today();
    // In each group by appointment, those without one first, as a sort of the cells would give.
    QList<AngebotRow> sorted = rows;
    // stable_sort keeps the store's order among rows with equal keys, for example among all the
    // rows without an appointment.
    std::stable_sort(sorted.begin(), sorted.end(), [](const AngebotRow &left, const AngebotRow &right) {
        return resAppointmentKey(left) < resAppointmentKey(right);
    });
    for (const AngebotRow &row : std::as_const(sorted)) {
        const ReservationTiming timing = ReservationTiming::of(row, today, readyAfter, allowedDelay);
        // A row whose timing group matches none of the four group rows is left out of both the
        // tree and m_rows.
        if (QStandardItem *group = findGroup(timing.group)) {
            group->appendRow(rowOf(row, timing));
            m_rows.insert(row.key, row);
        }
    }
    m_view->expandAll();
}

// Every change of the reservations shows here, made by this tab or past it;
// the rows stay where they are while the store tells nothing new about them,
// and the current row is where the tab's action aimed it.
void ResWidget::refreshFromStore()
{
    if (!isLoaded())
        return;
    const QList<AngebotRow> rows = ObjectDataStore::instance().salesRows().getReservierungRows();
    // The tree counts as current only when the store returns as many rows as m_rows holds and each
    // row equals the one stored under its key. A changed payment or a new reservation therefore
    // triggers a full refill.
    bool same = rows.size() == m_rows.size();
    for (qsizetype i = 0; same && i < rows.size(); ++i)
        same = m_rows.value(rows[i].key) == rows[i];
    if (!same)
        TreeViewState::refill(*m_view, {KeyColumn}, [&] { fill(rows); });
    m_nextCurrent.apply(*m_view);
}

QList<QStandardItem *> ResWidget::rowOf(const AngebotRow &row, const ReservationTiming &timing) const
{
    QList<QStandardItem *> cells;
    for (int column = 0; column < ColumnCount; ++column)
        cells.append(column == WhenColumn || column == BirthColumn || column == BuyerColumn ? new SpecialItem
                                                                                            : new QStandardItem);
    QStandardItem *when = cells[WhenColumn];
    when->setText(timing.whenText);
    when->setData(resAppointmentKey(row), SpecialItem::SortKeyRole);
    if (timing.pastAppointment)
        when->setIcon(SalesPictures::picture(QStringLiteral("quest_pic.xpm")));
    if (row.reserved)
        cells[PaymentColumn]->setIcon(SalesPictures::symbol(SalesPictures::paymentSymbol(row.payment)));
    cells[NameColumn]->setText(row.name);
    if (!row.young)
        cells[NameColumn]->setIcon(SalesPictures::picture(QStringLiteral("zstamm_pic.xpm")));
    // An animal counts as too young only when it is young, has a ready-days value and that value
    // is negative: readyDays -3 gives the too-young picture, while 0 or 5 gives the ready one.
    // Adult animals get no day text but still get the ready picture.
    const bool tooYoung = row.young && timing.readyDays && *timing.readyDays < 0;
    cells[DaysColumn]->setText(row.young ? timing.readyDaysText() : QString());
    cells[DaysColumn]->setIcon(
        SalesPictures::picture(tooYoung ? QStringLiteral("zujung_pic.xpm") : QStringLiteral("abgf_pic.xpm")));
    cells[BirthColumn]->setText(row.birthText);
    cells[BirthColumn]->setData(row.birth, SpecialItem::SortKeyRole);
    QStandardItem *buyer = cells[BuyerColumn];
    buyer->setText(row.buyerName);
    buyer->setData(row.buyerId, ValueRole);
    if (!row.requestId.isEmpty()) {
        buyer->setIcon(SalesPictures::symbol(SalesPictures::RequestReserved));
        // Buyer cells without a request get no RequestRole value, which leaves the request action
        // disabled in the context menu.
        buyer->setData(row.requestId, RequestRole);
        buyer->setData(row.requestId, SpecialItem::SortKeyRole);
    }
    cells[SexColumn]->setText(row.sex);
    cells[ColourColumn]->setText(row.colourNames);
    cells[KeyColumn]->setText(row.key);
    return cells;
}

QStandardItem *ResWidget::findGroup(int code) const
{
    // Only top-level rows are scanned, and the first one whose code matches is returned.
    for (int group = 0; group < m_model->rowCount(); ++group) {
        QStandardItem *item = m_model->item(group);
        if (item->data(ValueRole).toInt() == code)
            return item;
    }
    return nullptr;
}

QModelIndex ResWidget::indexOf(const QString &key, int column) const
{
    const QString wanted = key.trimmed();
    for (int group = 0; group < m_model->rowCount(); ++group) {
        const QStandardItem *top = m_model->item(group);
        for (int child = 0; child < top->rowCount(); ++child) {
            // Both the wanted key and each stored key are trimmed before comparing, and the first
            // match in tree order wins.
            if (top->child(child, KeyColumn)->text().trimmed() == wanted)
                return top->child(child, column)->index();
        }
    }
    return QModelIndex();
}

void ResWidget::popTheContextMenu(const QPoint &point)
{
    const QModelIndex current = m_view->currentIndex();
    // The menu follows the current index rather than the point clicked, and it opens only on a
    // reservation row, since group rows have no parent.
    if (!current.isValid() || !current.parent().isValid())
        return;
    m_menuIndex = current.siblingAtColumn(NameColumn);
    m_actions[GoAnfAction]->setEnabled(!menuCell(BuyerColumn, RequestRole).trimmed().isEmpty());
    m_actions[GoToAbAction]->setEnabled(!menuCell(BuyerColumn).trimmed().isEmpty());
    m_menu->popup(m_view->viewport()->mapToGlobal(point));
}

QString ResWidget::menuCell(int column, int role) const
{
    // Returns an empty string when no menu row is remembered or that row has since been removed.
    return m_menuIndex.isValid() ? m_menuIndex.sibling(m_menuIndex.row(), column).data(role).toString() : QString();
}

QString ResWidget::menuKey() const { return menuCell(KeyColumn).trimmed(); }

void ResWidget::goToTier()
{
    const QString key = menuKey();
    if (!key.isEmpty())
        emit openTier(key);
}

void ResWidget::goAnf()
{
    const QString request = menuCell(BuyerColumn, RequestRole).trimmed();
    if (!request.isEmpty())
        emit openAnf(request);
}

void ResWidget::goToAb()
{
    // The check is made on the buyer's shown name, while the signal carries the ID kept in
    // ValueRole; the 1 is passed on unchanged.
    const QString buyer = menuCell(BuyerColumn, ValueRole);
    if (!menuCell(BuyerColumn).trimmed().isEmpty())
        emit showTheAbnehmer(buyer, 1);
}

#include "moc_ResWidget.cpp"
