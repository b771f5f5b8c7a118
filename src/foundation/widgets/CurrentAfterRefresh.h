#pragma once

#include <QString>

class QAbstractItemModel;
class QModelIndex;
class QTreeView;

// The row a list makes current when its follower of the store next refreshes
// it. A window's own action only writes to the store; the row it leaves the
// user on (the one it added, the one it moved, or the neighbour of the one it
// removed) exists only once the follower has read the store again. Rows are
// found by the trimmed text of a key column, at any depth of the tree.
class CurrentAfterRefresh
{
public:
    explicit CurrentAfterRefresh(int keyColumn) : m_keyColumn(keyColumn) {}

    void aimAt(const QString &key) { m_key = key.trimmed(); }
    // The key of the shown row below the current one under the same parent,
    // else of the one above; empty when the current row stands alone.
    QString neighbourOfCurrent(const QTreeView &view) const;
    // The same for any row of the view.
    QString neighbourOf(const QTreeView &view, const QModelIndex &row) const;
    // After a refresh: the aimed row becomes current when the view shows it.
    // The aim is spent either way.
    void apply(QTreeView &view);

private:
    QString keyAt(const QModelIndex &index) const;
    QModelIndex find(const QAbstractItemModel &model, const QModelIndex &parent, const QString &key) const;

    int m_keyColumn;
    QString m_key;
};
