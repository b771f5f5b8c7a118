/*
 * Serves the offers list from lines kept in read order, while m_rows gives each shown row the
 * index of its line, so sorting permutes integers and never moves a line. Cells are computed on
 * request by cell() for each column and role; the sort-key role is answered by ownSortKey instead.
 * m_lineOfKey maps a simplified key to its line for find() and is rebuilt with every setLines.
 * setLines resets the model, so rows stand in read order until sort() runs again.
 */
#include "AngebotListModel.h"

#include "AngebotWidget.h"
#include "NameOrder.h"
#include "SpecialItem.h"

#include <QDate>
#include <QIcon>

#include <numeric>

namespace {

using OfferTab = AngebotWidget;

// The young's and the stock animals' values of the name cell, and a sex cell's.
constexpr int YoungKind = 3;
constexpr int StockKind = 4;
constexpr int FemaleValue = 0;
constexpr int OtherSexValue = 1;

// The appointment counts only for a reserved or paid entry with text; otherwise its cell is blank
// and its sort key an empty date.
bool offerHasAppointment(const AngebotListModel::Line &line)
{
    return line.entry.isReserved() && !line.row.appointmentText.isEmpty();
}

} // namespace

AngebotListModel::AngebotListModel(QObject *parent)
    : KeyedRowsModel(parent)
    , m_headers({QString(), AngebotWidget::tr("Name"), AngebotWidget::tr("m/w"), AngebotWidget::tr("Rasse/Farbe"), AngebotWidget::tr("Gencode"),
                 AngebotWidget::tr("ab.fähig [Tage]"), AngebotWidget::tr("reserv. für"), AngebotWidget::tr("am"), AngebotWidget::tr("geboren"), AngebotWidget::tr("ZB-Nr."),
                 AngebotWidget::tr("Mutter"), AngebotWidget::tr("Vater"), AngebotWidget::tr("ID")})
{
}

void AngebotListModel::setLines(QList<Line> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    // The row map restarts as the identity 0..n-1, dropping any earlier sort; the caller sorts
    // again afterwards.
    m_rows.resize(m_lines.size());
    std::iota(m_rows.begin(), m_rows.end(), 0);
    m_lineOfKey.clear();
    m_lineOfKey.reserve(m_lines.size());
    for (int i = 0; i < m_lines.size(); ++i)
        m_lineOfKey.insert(m_lines[i].row.key.simplified(), i);
    endResetModel();
}

const AngebotListModel::Line *AngebotListModel::find(const QString &key) const
{
    const auto found = m_lineOfKey.constFind(key.simplified());
    // The pointer goes into m_lines and holds only until the next setLines replaces them.
    return found == m_lineOfKey.constEnd() ? nullptr : &m_lines[*found];
}

int AngebotListModel::rowCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : int(m_rows.size()); }

int AngebotListModel::columnCount(const QModelIndex &parent) const { return parent.isValid() ? 0 : OfferTab::ColumnCount; }

Qt::ItemFlags AngebotListModel::flags(const QModelIndex &) const { return Qt::ItemIsSelectable | Qt::ItemIsEnabled; }

QVariant AngebotListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= m_headers.size())
        return {};
    return m_headers[section];
}

QVariant AngebotListModel::data(const QModelIndex &index, int role) const
{
    // Only the row is range-checked here; an unknown column falls to cell()'s default and yields
    // an empty value.
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Line &line = this->line(index.row());
    if (role == SpecialItem::SortKeyRole)
        return ownSortKey(line, index.column());
    // EditRole is read as DisplayRole, so an editor or copy gets the shown text.
    return cell(line, index.column(), role == Qt::EditRole ? int(Qt::DisplayRole) : role);
}

// What a fresh load shows for the animal; the cells of a reservation stay
// empty while the animal is not reserved.
QVariant AngebotListModel::cell(const Line &line, int column, int role) const
{
    const AngebotRow &row = line.row;
    const AngebotEntry &entry = line.entry;
    const bool display = role == Qt::DisplayRole;
    switch (column) {
    case OfferTab::StateColumn:
        if (role == Qt::DecorationRole)
            return SalesPictures::symbol(entry.symbol());
        if (role == Qt::ToolTipRole)
            return SalesPictures::symbolText(entry.symbol());
        // The state cell shows only an icon; its ValueRole carries the State number, e.g. -2 for
        // BoughtBack.
        return role == OfferTab::ValueRole ? QVariant(int(entry.state)) : QVariant();
    case OfferTab::NameColumn:
        if (role == Qt::DecorationRole)
            return row.young ? QIcon() : SalesPictures::picture(QStringLiteral("zstamm_pic.xpm"));
        if (role == Qt::ToolTipRole)
            return row.young ? QString() : AngebotWidget::tr("Stammtier");
        if (role == OfferTab::ValueRole)
            return row.young ? YoungKind : StockKind;
        return display ? QVariant(row.name) : QVariant();
    case OfferTab::SexColumn:
        if (role == OfferTab::ValueRole)
            return entry.female ? FemaleValue : OtherSexValue;
        return display ? QVariant(row.sex) : QVariant();
    case OfferTab::ColourColumn:
        return display ? QVariant(row.colourNames) : QVariant();
    case OfferTab::CodeColumn:
        return display ? QVariant(row.colourCodes) : QVariant();
    case OfferTab::DaysColumn:
        if (role == Qt::DecorationRole)
            return SalesPictures::picture(entry.ready ? QStringLiteral("abgf_pic.xpm") : QStringLiteral("zujung_pic.xpm"));
        if (role == Qt::ToolTipRole)
            return entry.ready ? AngebotWidget::tr("abgabefähig") : AngebotWidget::tr("zu jung");
        return display ? QVariant(entry.daysText()) : QVariant();
    case OfferTab::BuyerColumn:
        if (role == Qt::DecorationRole)
            return row.requestId.isEmpty() ? QIcon() : SalesPictures::symbol(SalesPictures::RequestReserved);
        if (role == Qt::ToolTipRole)
            return row.requestId.isEmpty() ? QString() : SalesPictures::symbolText(SalesPictures::RequestReserved);
        // Buyer id and name are blanked unless the entry is reserved, while RequestRole returns
        // the request id in every state.
        if (role == OfferTab::ValueRole)
            return entry.isReserved() ? row.buyerId : QString();
        if (role == OfferTab::RequestRole)
            return row.requestId;
        return display ? QVariant(entry.isReserved() ? row.buyerName : QString()) : QVariant();
    case OfferTab::AppointmentColumn:
        return display ? QVariant(offerHasAppointment(line) ? row.appointmentText : QString()) : QVariant();
    case OfferTab::BirthColumn:
        if (role == OfferTab::ValueRole)
            return entry.ready ? 0 : 1;
        return display ? QVariant(row.birthText) : QVariant();
    case OfferTab::StudbookColumn:
        return display ? QVariant(row.studbook) : QVariant();
    case OfferTab::MotherColumn:
        if (role == OfferTab::ValueRole)
            return row.motherKey;
        return display ? QVariant(row.motherName) : QVariant();
    case OfferTab::FatherColumn:
        if (role == OfferTab::ValueRole)
            return row.fatherKey;
        return display ? QVariant(row.fatherName) : QVariant();
    case OfferTab::KeyColumn:
        return display ? QVariant(row.key) : QVariant();
    default:
        return {};
    }
}

// The key a cell sorts by where it has one of its own: numbers and dates by
// value; none for a column of texts, which sorts by its text as names sort.
QVariant AngebotListModel::ownSortKey(const Line &line, int column) const
{
    switch (column) {
    case OfferTab::StateColumn:
        return int(line.entry.state);
    case OfferTab::DaysColumn:
        // A row without days sorts as 0, together with animals whose ready day is today.
        return line.entry.days.value_or(0);
    case OfferTab::AppointmentColumn:
        // A QVariant holding an empty QDate is still valid, so rows without an appointment sort by
        // the date key rather than falling back to text.
        return offerHasAppointment(line) ? line.row.appointment : QDate();
    case OfferTab::BirthColumn:
        return line.row.birth;
    default:
        return {};
    }
}

void AngebotListModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= OfferTab::ColumnCount)
        return;
    // Keys are indexed by shown row, the same index line(row) takes.
    QList<QVariant> keys(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row) {
        const QVariant own = ownSortKey(line(row), column);
        // Columns without a key of their own sort by NameOrder's key of their display text.
        keys[row] = own.isValid() ? own
                                  : QVariant(NameOrder::sortKey(cell(line(row), column, Qt::DisplayRole).toString()));
    }
    // The lambda reads oldRows[i] as the shown row that lands at position i and maps it to its
    // line through the old m_rows; with m_rows {2,0,1} and oldRows {1,2,0} the new map is {0,1,2}.
    sortRows(keys, order, [this](const QList<int> &oldRows) {
        QList<int> rows(oldRows.size());
        for (int i = 0; i < oldRows.size(); ++i)
            rows[i] = m_rows[oldRows[i]];
        m_rows = std::move(rows);
    });
}

#include "moc_AngebotListModel.cpp"
