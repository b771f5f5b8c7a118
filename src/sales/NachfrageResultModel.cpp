/*
 * Serves result rows from three lists: the animals as read, the results in the order they were
 * made, and m_rows, which maps each shown row to a result index. setResults and append fill all
 * three, while removeRows and sort rewrite only m_rows. data() builds each cell from the row's
 * result and animal when asked. The names and codes cells are rendered to HTML once per result and
 * cached in m_colours and m_codes; setResults clears that cache and replace drops one result's
 * entries. Sorting takes keys from sortKey() and lets the base class's sortRows hand back the new
 * order as old row numbers.
 */
#include "NachfrageResultModel.h"

#include "AppFonts.h"
#include "FragmentHighlight.h"
#include "NachfrageWidget.h"
#include "SpecialItem.h"
#include "ThemeIcon.h"

#include <QBrush>
#include <QFont>
#include <QIcon>

#include <algorithm>
#include <numeric>

namespace {

using W = NachfrageWidget;

// The mark's background and setMark's repaint stop just short of the hidden key column.
constexpr int MarkedColumns = W::SKey; // columns 0 to 7

QIcon stockIcon() { return SalesPictures::picture(QStringLiteral("zstamm_pic.xpm")); }

QIcon requestIcon() { return SalesPictures::picture(QStringLiteral("anf_pic.xpm")); }

} // namespace

NachfrageResultModel::NachfrageResultModel(QObject *parent)
    : KeyedRowsModel(parent)
    , m_headers({QString(), NachfrageWidget::tr("Name"), NachfrageWidget::tr("m/w"),
                 NachfrageWidget::tr("Rasse/Farbe"), NachfrageWidget::tr("Gencode"), NachfrageWidget::tr("geboren"),
                 NachfrageWidget::tr("abgf."), NachfrageWidget::tr("res. für"), NachfrageWidget::tr("ID")})
{
}

void NachfrageResultModel::setResults(const QList<AngebotRow> &animals, QList<Result> results,
                                      const QStringList &colourFragments, const QStringList &codeFragments)
{
    beginResetModel();
    m_animals = animals;
    m_colourFragments = colourFragments;
    m_codeFragments = codeFragments;
    m_results = std::move(results);
    // Every result is shown, in the order given: m_rows becomes 0, 1, …, n-1.
    m_rows = QList<int>(m_results.size());
    std::iota(m_rows.begin(), m_rows.end(), 0);
    // Cached cells are keyed by result index, and those indices now name different results, so the
    // cache must go.
    m_colours.clear();
    m_codes.clear();
    endResetModel();
}

void NachfrageResultModel::append(const AngebotRow &animal, Result result)
{
    // The new result gets index m_results.size(), so existing row numbers and cache keys keep
    // their meaning.
    beginInsertRows(QModelIndex(), rowCount(), rowCount());
    // Whatever animal index the caller set is replaced by the slot the animal takes at the end of
    // m_animals.
    result.animal = int(m_animals.size());
    m_animals.append(animal);
    m_rows.append(int(m_results.size()));
    m_results.append(std::move(result));
    endInsertRows();
}

void NachfrageResultModel::changed(int row, int firstColumn, int lastColumn)
{
    emit dataChanged(index(row, firstColumn), index(row, lastColumn));
}

void NachfrageResultModel::setMark(int row, Mark mark)
{
    resultAt(row).mark = mark;
    // Only the background and the name cell's icon and font depend on the mark, so only columns
    // before the key column are repainted.
    changed(row, 0, MarkedColumns - 1);
}

// The animal keeps its place in the list (detaching it from the search's list
// once); the cells made of the old animal go.
void NachfrageResultModel::replace(int row, const AngebotRow &animal, Result result)
{
    // made is the result behind the shown row. It is overwritten in place, so the row keeps its
    // number and its position in any sort.
    const int made = m_rows.at(row);
    // The new result reuses its predecessor's animal slot, so repeated refreshes do not grow
    // m_animals.
    result.animal = m_results.at(made).animal;
    m_animals[result.animal] = animal;
    m_results[made] = std::move(result);
    // Without these entries, highlightedCell rebuilds the HTML from the new animal the next time a
    // view asks.
    m_colours.remove(made);
    m_codes.remove(made);
    changed(row, 0, W::ResultColumnCount - 1);
}

int NachfrageResultModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int NachfrageResultModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : W::ResultColumnCount;
}

Qt::ItemFlags NachfrageResultModel::flags(const QModelIndex &) const
{
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant NachfrageResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_headers.value(section);
}

const NachfrageResultModel::Highlighted &NachfrageResultModel::highlightedCell(int row, int column) const
{
    // The cache is mutable, so this const method can fill it. Only SColour selects m_colours;
    // every other column, meant to be SCode, uses m_codes.
    QHash<int, Highlighted> &cells = column == W::SColour ? m_colours : m_codes;
    auto cell = cells.constFind(m_rows.at(row));
    if (cell == cells.constEnd()) {
        const Result &result = this->result(row);
        const AngebotRow &animal = this->animal(row);
        // Highlighted rows show the plain codes, the same text the search matched fragments
        // against; other rows show colourCodes unchanged.
        const QString &text = column == W::SColour ? animal.colourNames
                              : result.highlighted ? animal.colourCodesPlain
                                                   : animal.colourCodes;
        const QList<FragmentHighlight::Range> ranges =
            result.highlighted
                ? FragmentHighlight::ranges(text, column == W::SColour ? m_colourFragments : m_codeFragments)
                : QList<FragmentHighlight::Range>();
        // The returned reference points into the hash and stays valid only until the hash next
        // changes, which a later cell insert can cause.
        cell = cells.insert(m_rows.at(row),
                            Highlighted{FragmentHighlight::html(text, ranges), FragmentHighlight::flat(ranges)});
    }
    return *cell;
}

QVariant NachfrageResultModel::sortKey(int row, int column) const
{
    const Result &result = this->result(row);
    switch (column) {
    // Columns not listed here return no key, and such cells keep their order when sorted.
    case W::SStatus:
        return result.stateSortKey;
    case W::SBirth:
        return animal(row).birth;
    case W::SDays:
        // A row with no day count sorts as 0.
        return result.entry.days.value_or(0);
    case W::SReservedFor:
        // A null request string gives an invalid variant, so that row counts as keyless instead of
        // sorting as an empty string.
        return result.requestSortKey.isNull() ? QVariant() : QVariant(result.requestSortKey);
    default:
        return {};
    }
}

QVariant NachfrageResultModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int row = index.row();
    const int column = index.column();
    const Result &result = this->result(row);
    const AngebotRow &animal = this->animal(row);
    // Sort keys are answered for every column before EditRole is mapped and before the column
    // switch.
    if (role == SpecialItem::SortKeyRole)
        return sortKey(row, column);
    // The request's own animal gets a dense pale-green tint and an unmarked row plain white;
    // Mark::None leaves the style's background.
    if (role == Qt::BackgroundRole && column < MarkedColumns && result.mark != Mark::None)
        return result.mark == Mark::Marked ? QBrush(QColor(206, 255, 206), Qt::Dense1Pattern) : QBrush(Qt::white);
    // EditRole readers get the same values as DisplayRole.
    if (role == Qt::EditRole)
        role = Qt::DisplayRole;
    switch (column) {
    case W::SStatus:
        if (role == Qt::DecorationRole)
            return SalesPictures::symbol(result.symbol);
        if (role == Qt::ToolTipRole)
            return SalesPictures::symbolText(result.symbol);
        if (role == W::ValueRole)
            return result.state;
        return {};
    case W::SName:
        if (role == Qt::DisplayRole)
            return animal.name;
        if (role == Qt::DecorationRole)
            return result.mark == Mark::Marked ? themeIcon("go-next", QStyle::SP_ArrowRight)
                   : animal.young        ? QIcon()
                                                : stockIcon();
        if (role == Qt::FontRole && result.mark != Mark::None)
            return result.mark == Mark::Marked ? boldFont() : appFont();
        return {};
    case W::SSex:
        return role == Qt::DisplayRole ? QVariant(animal.sex) : QVariant();
    case W::SColour:
    case W::SCode:
        // Display is the cached HTML. ValueRole and RangesRole answer only for highlighted rows,
        // with the plain text and the flattened ranges.
        if (role == Qt::DisplayRole)
            return highlightedCell(row, column).html;
        if (result.highlighted && role == W::ValueRole)
            return column == W::SColour ? animal.colourNames : animal.colourCodesPlain;
        if (result.highlighted && role == W::RangesRole)
            return QVariant::fromValue(highlightedCell(row, column).ranges);
        return {};
    case W::SBirth:
        return role == Qt::DisplayRole ? QVariant(animal.birthText) : QVariant();
    case W::SDays:
        if (role == Qt::DisplayRole)
            return result.entry.daysText();
        if (role == Qt::DecorationRole)
            return SalesPictures::picture(result.entry.ready ? QStringLiteral("abgf_pic.xpm")
                                                             : QStringLiteral("zujung_pic.xpm"));
        return {};
    case W::SReservedFor:
        if (role == Qt::DisplayRole)
            return result.reservedFor;
        if (role == Qt::DecorationRole && result.requestSymbol)
            return requestIcon();
        if (role == Qt::ToolTipRole && result.requestSymbol)
            return SalesPictures::symbolText(SalesPictures::RequestReserved);
        // ValueRole carries the request id only when one is set.
        if (role == W::ValueRole && !result.request.isNull())
            return result.request;
        return {};
    case W::SKey:
        return role == Qt::DisplayRole ? QVariant(animal.key) : QVariant();
    default:
        return {};
    }
}

bool NachfrageResultModel::removeRows(int row, int count, const QModelIndex &parent)
{
    // Rejects a nested parent, a negative start, a non-positive count and a range past the end,
    // e.g. row 5 with count 3 when there are 7 rows.
    if (parent.isValid() || row < 0 || count <= 0 || row + count > rowCount())
        return false;
    beginRemoveRows(QModelIndex(), row, row + count - 1);
    // Only indices of shown rows go. Results and animals stay, so result indices and cached cells
    // remain valid.
    m_rows.remove(row, count);
    endRemoveRows();
    return true;
}

void NachfrageResultModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= W::ResultColumnCount)
        return;
    // Keys are collected per shown row before anything moves, because sortKey reads through the
    // current m_rows.
    QList<QVariant> keys(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row)
        keys[row] = sortKey(row, column);
    // The callback gets, for each new position, the old row that moves there. Example: oldRows
    // [2,0,1] over m_rows [7,4,9] gives [9,7,4].
    sortRows(keys, order, [this](const QList<int> &oldRows) {
        QList<int> rows(oldRows.size());
        for (int i = 0; i < oldRows.size(); ++i)
            rows[i] = m_rows[oldRows[i]];
        m_rows = std::move(rows);
    });
}

#include "moc_NachfrageResultModel.cpp"
