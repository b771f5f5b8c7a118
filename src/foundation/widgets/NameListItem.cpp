/*
 * A list widget item that sorts by the NameOrder sort keys of both texts, computed afresh on every
 * comparison.
 */
#include "NameListItem.h"

#include "NameOrder.h"

NameListItem::NameListItem(const QIcon &icon, const QString &name, QListWidget *list)
    : QListWidgetItem(icon, name, list)
{
}

bool NameListItem::operator<(const QListWidgetItem &other) const
{
    return NameOrder::sortKey(text()) < NameOrder::sortKey(other.text());
}
