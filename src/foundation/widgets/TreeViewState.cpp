#include "TreeViewState.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QScrollBar>
#include <QTreeView>

namespace {
const QChar Separator(0x1f);
} // namespace

TreeViewState::TreeViewState(const QTreeView &view, QList<int> keyColumns) : m_keyColumns(std::move(keyColumns))
{
    if (!view.model())
        return;
    collectExpanded(view, QModelIndex(), QString());
    const QModelIndex current = view.currentIndex();
    if (current.isValid()) {
        m_current = pathOf(current);
        m_currentColumn = current.column();
        for (QModelIndex above = current; above.isValid(); above = above.parent())
            m_towardsCurrent.insert(pathOf(above));
    }
    m_scroll = view.verticalScrollBar()->value();
}

// The rows' keys under one parent: their key texts, then how many rows above
// them share these texts.
QStringList TreeViewState::rowKeys(const QAbstractItemModel &model, const QModelIndex &parent) const
{
    QStringList keys;
    QHash<QString, int> seen;
    const int rows = model.rowCount(parent);
    keys.reserve(rows);
    for (int row = 0; row < rows; ++row) {
        QString key;
        for (const int column : m_keyColumns)
            key += model.index(row, column, parent).data().toString().trimmed() + QLatin1Char('|');
        keys.append(key + QString::number(seen[key]++));
    }
    return keys;
}

QString TreeViewState::pathOf(const QModelIndex &index) const
{
    if (!index.isValid())
        return QString();
    return pathOf(index.parent()) + Separator + rowKeys(*index.model(), index.parent()).value(index.row());
}

void TreeViewState::collectExpanded(const QTreeView &view, const QModelIndex &parent, const QString &parentPath)
{
    const QAbstractItemModel &model = *view.model();
    const QStringList keys = rowKeys(model, parent);
    for (int row = 0; row < keys.size(); ++row) {
        const QModelIndex index = model.index(row, 0, parent);
        if (view.isExpanded(index)) {
            const QString path = parentPath + Separator + keys.at(row);
            m_expanded.insert(path);
            collectExpanded(view, index, path);
        }
    }
}

// Rows expanded one by one in a view that is laid out lay it out each time,
// and rows removed from an expanded view cost the same: after a reset the view
// only notes them and lays itself out once. The current row is set last, as
// setting it lays the view out.
void TreeViewState::refill(QTreeView &view, QList<int> keyColumns, const std::function<void()> &fill)
{
    const TreeViewState state(view, std::move(keyColumns));
    view.reset();
    fill();
    state.restore(view);
}

void TreeViewState::restore(QTreeView &view) const
{
    if (!view.model())
        return;
    view.reset();
    QModelIndex current;
    restoreBelow(view, QModelIndex(), QString(), current);
    view.doItemsLayout();
    if (current.isValid())
        view.setCurrentIndex(current.siblingAtColumn(m_currentColumn));
    view.verticalScrollBar()->setValue(m_scroll);
}

void TreeViewState::restoreBelow(QTreeView &view, const QModelIndex &parent, const QString &parentPath,
                                 QModelIndex &current) const
{
    const QAbstractItemModel &model = *view.model();
    const QStringList keys = rowKeys(model, parent);
    for (int row = 0; row < keys.size(); ++row) {
        const QString path = parentPath + Separator + keys.at(row);
        const bool expanded = m_expanded.contains(path);
        if (!expanded && !m_towardsCurrent.contains(path))
            continue;
        const QModelIndex index = model.index(row, 0, parent);
        if (expanded)
            view.expand(index);
        if (path == m_current)
            current = index;
        restoreBelow(view, index, path, current);
    }
}
