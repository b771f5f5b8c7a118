#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

class QAbstractItemModel;
class QModelIndex;
class QTreeView;

// Refills a tree view's model and shows the rows as the user left them: the
// rows expanded and the current one, found again by the texts of key columns
// (rows with equal keys count in their order), and the scroll position.
class TreeViewState
{
public:
    static void refill(QTreeView &view, QList<int> keyColumns, const std::function<void()> &fill);

private:
    TreeViewState(const QTreeView &view, QList<int> keyColumns);

    void restore(QTreeView &view) const;
    QString pathOf(const QModelIndex &index) const;
    QStringList rowKeys(const QAbstractItemModel &model, const QModelIndex &parent) const;
    void collectExpanded(const QTreeView &view, const QModelIndex &parent, const QString &parentPath);
    void restoreBelow(QTreeView &view, const QModelIndex &parent, const QString &parentPath,
                      QModelIndex &current) const;

    QList<int> m_keyColumns;
    QSet<QString> m_expanded;
    QSet<QString> m_towardsCurrent; // the current row's path and every path above it
    QString m_current;
    int m_currentColumn = 0;
    int m_scroll = 0;
};
