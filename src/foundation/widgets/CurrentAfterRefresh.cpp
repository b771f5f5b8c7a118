/*
 * Holds one aimed key until apply runs after the view's model has been refreshed. apply then
 * searches the whole tree, depth first, for the first row whose trimmed key-column text equals the
 * key, makes it current and scrolls to it. neighbourOf gives the key to aim at before a row is
 * removed. keyAt is the only place keys are read, so the aim, the neighbour and the search all
 * compare the same trimmed text.
 */
#include "CurrentAfterRefresh.h"

#include <QAbstractItemModel>
#include <QTreeView>

#include <utility>

QString CurrentAfterRefresh::keyAt(const QModelIndex &index) const
{
    // An invalid index gives an empty key, which neighbourOf treats as no neighbour and find never
    // matches against a non-empty aim.
    return index.isValid() ? index.siblingAtColumn(m_keyColumn).data().toString().trimmed() : QString();
}

QString CurrentAfterRefresh::neighbourOfCurrent(const QTreeView &view) const
{
    return neighbourOf(view, view.currentIndex());
}

// The next sibling shown on either side: rows a filter hides are passed over,
// and so are the children of an open row.
QString CurrentAfterRefresh::neighbourOf(const QTreeView &view, const QModelIndex &row) const
{
    if (!row.isValid())
        return QString();
    const QModelIndex parent = row.parent();
    const int rows = row.model()->rowCount(parent);
    // Looks below first, then above. With rows 0 to 4, row 2 hidden and row 1 current, step +1
    // passes over 2 and picks 3; step -1 is tried only when nothing usable lies below. If the
    // first shown row in a direction has an empty key, that direction is given up rather than
    // searched further.
    for (const int step : {1, -1}) {
        int at = row.row() + step;
        while (at >= 0 && at < rows && view.isRowHidden(at, parent))
            at += step;
        if (at >= 0 && at < rows && !keyAt(row.sibling(at, 0)).isEmpty())
            return keyAt(row.sibling(at, 0));
    }
    return QString();
}

QModelIndex CurrentAfterRefresh::find(const QAbstractItemModel &model, const QModelIndex &parent,
                                      const QString &key) const
{
    // Pre-order: a row is tested before its children, so a top-level match wins over a deeper row
    // with the same key.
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
    // exchange clears the aim before any early return, so a key that is not found can never take
    // effect on a later refresh.
    const QString key = std::exchange(m_key, QString());
    if (key.isEmpty() || !view.model())
        return;
    const QModelIndex found = find(*view.model(), QModelIndex(), key);
    if (!found.isValid())
        return;
    // Keeps the column the user was in, or column 0 when nothing was current.
    const int column = view.currentIndex().isValid() ? view.currentIndex().column() : 0;
    view.setCurrentIndex(found.siblingAtColumn(column));
    view.scrollTo(found);
}
