#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemModel;
class QModelIndex;
class QTreeView;

// Which rows of a tree view are expanded and which is current, remembered by
// the texts of key columns, so that a view refilled from the store shows its
// rows as the user left them. Rows with equal keys count in their order.
class TreeViewState
{
public:
    TreeViewState(const QTreeView &view, QList<int> keyColumns);

    void restore(QTreeView &view) const;
    // Fills the view's model anew and shows the rows as they were.
    static void refill(QTreeView &view, QList<int> keyColumns, const std::function<void()> &fill);

private:
    QString pathOf(const QModelIndex &index) const;
    QStringList rowKeys(const QAbstractItemModel &model, const QModelIndex &parent) const;
    void collectExpanded(const QTreeView &view, const QModelIndex &parent, const QString &parentPath);
    void restoreBelow(QTreeView &view, const QModelIndex &parent, const QString &parentPath) const;

    QList<int> m_keyColumns;
    QSet<QString> m_expanded;
    QSet<QString> m_towardsCurrent; // the current row's path and every path above it
    QString m_current;
    int m_currentColumn = 0;
    int m_scroll = 0;
};
