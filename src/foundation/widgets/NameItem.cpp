/*
 * Keeps a name-order sort key beside the cell's text in a role of its own, and sorts cells by
 * comparing those keys.
 */
#include "NameItem.h"

#include "NameOrder.h"

NameItem::NameItem(const QString &text)
{
    setData(text, Qt::DisplayRole);
}

void NameItem::setData(const QVariant &value, int role)
{
    QStandardItem::setData(value, role);
    // The key follows every display or edit change, so it never lags behind the shown text.
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        QStandardItem::setData(NameOrder::sortKey(value.toString()), NameOrderRole);
}

bool NameItem::operator<(const QStandardItem &other) const
{
    const QVariant otherKey = other.data(NameOrderRole);
    // A plain QStandardItem holds no key, so its key is computed from its text on each comparison.
    const QString right = otherKey.isValid() ? otherKey.toString() : NameOrder::sortKey(other.text());
    return data(NameOrderRole).toString() < right;
}
