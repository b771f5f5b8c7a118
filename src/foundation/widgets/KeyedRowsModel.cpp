#include "KeyedRowsModel.h"

#include "SpecialItem.h"

#include <algorithm>
#include <numeric>

namespace {

// Whether a stable sort by these keys leaves them where they are: no key less
// than the one before it. This holds only where the keys are ordered as
// numbers, dates or texts are, so for keys all of one type or none at all.
bool keyedRowsInOrder(const QList<QVariant> &keys, Qt::SortOrder order)
{
    if (keys.isEmpty())
        return true;
    const int type = keys.front().typeId();
    for (qsizetype i = 1; i < keys.size(); ++i) {
        if (keys[i].typeId() != type)
            return false;
        const bool less = order == Qt::AscendingOrder ? SpecialItem::keyLess(keys[i], keys[i - 1])
                                                      : SpecialItem::keyLess(keys[i - 1], keys[i]);
        if (less)
            return false;
    }
    return true;
}

} // namespace

void KeyedRowsModel::sortRows(const QList<QVariant> &keys, Qt::SortOrder order,
                              const std::function<void(const QList<int> &)> &reorder)
{
    if (keyedRowsInOrder(keys, order))
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    QList<int> oldRows(keys.size());
    std::iota(oldRows.begin(), oldRows.end(), 0);
    if (order == Qt::AscendingOrder)
        std::stable_sort(oldRows.begin(), oldRows.end(), [&](int l, int r) { return SpecialItem::keyLess(keys[l], keys[r]); });
    else
        std::stable_sort(oldRows.begin(), oldRows.end(), [&](int l, int r) { return SpecialItem::keyLess(keys[r], keys[l]); });
    QList<int> newRowOf(keys.size());
    for (int i = 0; i < oldRows.size(); ++i)
        newRowOf[oldRows[i]] = i;
    reorder(oldRows);
    QModelIndexList from = persistentIndexList();
    QModelIndexList to;
    to.reserve(from.size());
    for (const QModelIndex &index : from)
        to.append(index.isValid() ? this->index(newRowOf[index.row()], index.column()) : QModelIndex());
    changePersistentIndexList(from, to);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

#include "moc_KeyedRowsModel.cpp"
