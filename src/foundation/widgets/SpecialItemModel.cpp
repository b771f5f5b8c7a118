#include "SpecialItemModel.h"

#include "SpecialItem.h"

#include <QHash>
#include <QSignalBlocker>

#include <algorithm>
#include <functional>
#include <memory>
#include <typeinfo>

SpecialItemModel::SpecialItemModel(QObject *parent)
    : QStandardItemModel(parent)
{
}

Qt::ItemFlags SpecialItemModel::flags(const QModelIndex &) const
{
    // Whatever the items say: no editing, ticking, dragging or dropping.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Qt's own sort moves the items but leaves each item's remembered row behind,
// so every later lookup of a moved item (removing rows, clearing, deleting the
// model) searches its parent's rows: quadratic in the rows of a sorted list,
// a minute for a list of 20,000 animals. Rows of items without children are
// therefore sorted by exchanging the items' contents, and the items stay
// where Qt remembers them. What remains for Qt's sort (rows with children)
// finds the rows below already in order and leaves them in place.
void SpecialItemModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0)
        return;
    if (m_sortMovesItems) {
        QStandardItemModel::sort(column, order);
        return;
    }
    emit layoutAboutToBeChanged({}, VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<Level> sorted;
    bool whole = false;
    {
        const QSignalBlocker quiet(this);
        whole = sortLeafLevels(invisibleRootItem(), column, order, sorted);
    }
    QHash<const QStandardItem *, const std::vector<int> *> moved;
    for (const Level &level : sorted)
        moved.insert(level.parent, &level.newRow);
    QModelIndexList after;
    after.reserve(before.size());
    for (const QModelIndex &index : before) {
        const QStandardItem *parent = index.parent().isValid() ? itemFromIndex(index.parent()) : invisibleRootItem();
        const std::vector<int> *rows = moved.value(parent);
        after << (rows ? this->index((*rows)[size_t(index.row())], index.column(), index.parent()) : index);
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, VerticalSortHint);
    if (!whole)
        QStandardItemModel::sort(column, order);
}

bool SpecialItemModel::sortLeafLevels(QStandardItem *parent, int column, Qt::SortOrder order,
                                      std::vector<Level> &sorted)
{
    bool leaf = true;
    bool whole = true;
    for (int row = 0; row < parent->rowCount(); ++row) {
        for (int col = 0; col < parent->columnCount(); ++col) {
            QStandardItem *item = parent->child(row, col);
            if (item && item->hasChildren()) {
                leaf = false;
                whole = sortLeafLevels(item, column, order, sorted) && whole;
            }
        }
    }
    if (!leaf)
        return false;
    const std::vector<int> rows = sortedRows(parent, column, order);
    if (std::is_sorted(rows.begin(), rows.end()))
        return true;
    if (persistentIndexList().isEmpty())
        moveRows(parent, rows);
    else if (contentsCanMove(parent, rows))
        moveContents(parent, rows);
    else
        return false;
    std::vector<int> newRow(rows.size());
    for (size_t row = 0; row < rows.size(); ++row)
        newRow[size_t(rows[row])] = int(row);
    sorted.push_back({parent, std::move(newRow)});
    return whole;
}

// The old row of each new row, as QStandardItem::sortChildren orders them.
std::vector<int> SpecialItemModel::sortedRows(QStandardItem *parent, int column, Qt::SortOrder order)
{
    std::vector<int> sortable;
    std::vector<int> unsortable;
    for (int row = 0; row < parent->rowCount(); ++row)
        (parent->child(row, column) ? sortable : unsortable).push_back(row);
    const std::function<bool(int, int)> less = rowLess(parent, column, sortable);
    if (order == Qt::AscendingOrder)
        std::stable_sort(sortable.begin(), sortable.end(), less);
    else
        std::stable_sort(sortable.begin(), sortable.end(), [&](int left, int right) { return less(right, left); });
    sortable.insert(sortable.end(), unsortable.begin(), unsortable.end());
    return sortable;
}

// The items' own order, with the keys read once where the items are all of
// one kind whose order is known: keyed cells, or plain cells of text.
std::function<bool(int, int)> SpecialItemModel::rowLess(QStandardItem *parent, int column,
                                                        const std::vector<int> &rows)
{
    const auto all = [&](const std::type_info &kind) {
        return std::all_of(rows.begin(), rows.end(),
                           [&](int row) { return typeid(*parent->child(row, column)) == kind; });
    };
    const int rowCount = parent->rowCount();
    if (all(typeid(SpecialItem))) {
        auto keys = std::make_shared<std::vector<QVariant>>(size_t(rowCount));
        for (const int row : rows)
            (*keys)[size_t(row)] = parent->child(row, column)->data(SpecialItem::SortKeyRole);
        return [keys](int left, int right) { return SpecialItem::keyLess((*keys)[size_t(left)], (*keys)[size_t(right)]); };
    }
    const int role = parent->model() ? parent->model()->sortRole() : int(Qt::DisplayRole);
    if (all(typeid(QStandardItem))) {
        auto texts = std::make_shared<std::vector<QString>>(size_t(rowCount));
        bool text = true;
        for (auto row = rows.begin(); text && row != rows.end(); ++row) {
            const QVariant value = parent->child(*row, column)->data(role);
            text = value.typeId() == QMetaType::QString;
            (*texts)[size_t(*row)] = value.toString();
        }
        // As Qt compares two texts: by their character codes.
        if (text)
            return [texts](int left, int right) { return (*texts)[size_t(left)] < (*texts)[size_t(right)]; };
    }
    return [parent, column](int left, int right) { return *parent->child(left, column) < *parent->child(right, column); };
}

// With no index to keep (a list just filled), the rows are taken out from the
// last, where each item is found at once, and put back in their order.
void SpecialItemModel::moveRows(QStandardItem *parent, const std::vector<int> &order)
{
    std::vector<QList<QStandardItem *>> taken(order.size());
    for (int row = parent->rowCount() - 1; row >= 0; --row)
        taken[size_t(row)] = parent->takeRow(row);
    for (const int row : order)
        parent->appendRow(taken[size_t(row)]);
}

// Contents move between cells of one column only when both cells exist and
// are items of the same kind, so that each compares and paints as before.
bool SpecialItemModel::contentsCanMove(QStandardItem *parent, const std::vector<int> &order)
{
    for (int col = 0; col < parent->columnCount(); ++col) {
        for (size_t row = 0; row < order.size(); ++row) {
            const QStandardItem *to = parent->child(int(row), col);
            const QStandardItem *from = parent->child(order[row], col);
            if (!to != !from || (to && typeid(*to) != typeid(*from)))
                return false;
        }
    }
    return true;
}

void SpecialItemModel::moveContents(QStandardItem *parent, const std::vector<int> &order)
{
    const QModelIndex parentIndex = parent == invisibleRootItem() ? QModelIndex() : parent->index();
    const int rows = int(order.size());
    for (int col = 0; col < parent->columnCount(); ++col) {
        std::vector<QMap<int, QVariant>> contents(static_cast<size_t>(rows));
        std::vector<Qt::ItemFlags> itemFlags(static_cast<size_t>(rows));
        for (int row = 0; row < rows; ++row) {
            if (const QStandardItem *item = parent->child(row, col)) {
                contents[size_t(row)] = itemData(index(row, col, parentIndex));
                itemFlags[size_t(row)] = item->flags();
            }
        }
        for (int row = 0; row < rows; ++row) {
            const int from = order[size_t(row)];
            QStandardItem *item = parent->child(row, col);
            if (from == row || !item)
                continue;
            item->clearData(); // roles the other row lacks go too
            setItemData(index(row, col, parentIndex), contents[size_t(from)]);
            if (item->flags() != itemFlags[size_t(from)])
                item->setFlags(itemFlags[size_t(from)]);
        }
    }
}

#include "moc_SpecialItemModel.cpp"
