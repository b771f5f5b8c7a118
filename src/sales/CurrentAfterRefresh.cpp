/*
 * Keeps a tree view's current row across a model refresh by a row key, a trimmed text read from
 * the column m_keyColumn. neighbourOfCurrent picks the key of a sibling next to the current row,
 * and apply later searches the whole refreshed model for the key held in m_key and makes that row
 * current. The key is used once: apply empties it whether or not a row was found.
 */
#include "CurrentAfterRefresh.h"

#include <QAbstractItemModel>
#include <QTreeView>

#include <utility>

QString CurrentAfterRefresh::keyAt(const QModelIndex &index) const
{
    // An invalid index gives an empty key, and callers treat an empty key as "no row".
    return index.isValid() ? index.siblingAtColumn(m_keyColumn).data().toString().trimmed() : QString();
}

// indexBelow and indexAbove pass over the rows a filter hides.
QString CurrentAfterRefresh::neighbourOfCurrent(const QTreeView &view) const
{
    const QModelIndex current = view.currentIndex();
    if (!current.isValid())
        return QString();
    // The row below is preferred, so after deleting a row the selection moves down where possible.
    // A row under another parent, or one with an empty key, is never picked.
    for (const QModelIndex &next : {view.indexBelow(current), view.indexAbove(current)}) {
        if (next.isValid() && next.parent() == current.parent() && !keyAt(next).isEmpty())
            return keyAt(next);
    }
    return QString();
}

QModelIndex CurrentAfterRefresh::find(const QAbstractItemModel &model, const QModelIndex &parent,
                                      const QString &key) const
{
    // Depth-first, in row order, so a parent is checked before its children. The first row whose
    // key matches wins, which matters if keys repeat.
    for (int row = 0; row < model.rowCount(parent); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (keyAt(index) == key)
            return index;
        const QModelIndex below = find(model, index, key);
        if (below.isValid())
            return below;
    }
    return QModelIndex();
}

void CurrentAfterRefresh::apply(QTreeView &view)
{
    // Taking the key out before the checks means a failed lookup does not retry on the next
    // refresh.
    const QString key = std::exchange(m_key, QString());
    if (key.isEmpty() || !view.model())
        return;
    const QModelIndex found = find(*view.model(), QModelIndex(), key);
    if (!found.isValid())
        return;
    // The column the user was in is kept. Without a current index, column 0 is used.
    const int column = view.currentIndex().isValid() ? view.currentIndex().column() : 0;
    view.setCurrentIndex(found.siblingAtColumn(column));
    view.scrollTo(found);
}
