#include "AnimalListModel.h"

#include "AnimalListRow.h"
#include "NameOrder.h"


AnimalListModel::AnimalListModel(QObject *parent)
    : QAbstractTableModel(parent), m_titles(AnimalListRow::titles()), m_titleIcon(AnimalListRow::nameTitleIcon())
{
}

AnimalListModel::Entry AnimalListModel::entryOf(StammListRow row)
{
    return {std::move(row), {}, {}, false};
}

const QStringList &AnimalListModel::textsOf(const Entry &entry)
{
    if (entry.texts.isEmpty())
        entry.texts = AnimalListRow::texts(entry.row);
    return entry.texts;
}

const QString &AnimalListModel::nameKey(int row) const
{
    const Entry &entry = m_entries.at(row);
    if (!entry.keyed) {
        entry.nameKey = NameOrder::sortKey(entry.row.name);
        entry.keyed = true;
    }
    return entry.nameKey;
}

void AnimalListModel::setRows(QList<StammListRow> rows)
{
    beginResetModel();
    m_entries.clear();
    m_entries.reserve(rows.size());
    for (StammListRow &row : rows)
        m_entries.append(entryOf(std::move(row)));
    indexIds();
    endResetModel();
}

void AnimalListModel::appendRow(const StammListRow &row)
{
    const int at = int(m_entries.size());
    beginInsertRows({}, at, at);
    m_entries.append(entryOf(row));
    m_rowOfId.insert(row.id, at);
    endInsertRows();
}

void AnimalListModel::replaceRow(int row, const StammListRow &replacement)
{
    if (row < 0 || row >= m_entries.size())
        return;
    m_rowOfId.remove(m_entries[row].row.id);
    m_entries[row] = entryOf(replacement);
    m_rowOfId.insert(replacement.id, row);
    emit dataChanged(index(row, 0), index(row, AnimalListRow::ColumnCount - 1));
}

void AnimalListModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_entries.size())
        return;
    beginRemoveRows({}, row, row);
    m_entries.removeAt(row);
    indexIds();
    endRemoveRows();
}

void AnimalListModel::setColouring(bool on)
{
    m_colouring = on;
    if (!m_entries.isEmpty())
        emit dataChanged(index(0, AnimalListRow::Name), index(rowCount() - 1, AnimalListRow::Name));
}

void AnimalListModel::indexIds()
{
    m_rowOfId.clear();
    m_rowOfId.reserve(m_entries.size());
    for (int row = 0; row < m_entries.size(); ++row)
        m_rowOfId.insert(m_entries[row].row.id, row);
}

int AnimalListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_entries.size());
}

int AnimalListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : AnimalListRow::ColumnCount;
}

QVariant AnimalListModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || index.row() >= m_entries.size())
        return {};
    const Entry &entry = m_entries.at(index.row());
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return textsOf(entry).at(index.column());
    if (index.column() == AnimalListRow::Name)
        return AnimalListRow::nameData(entry.row, m_colouring, role);
    return {};
}

QVariant AnimalListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= AnimalListRow::ColumnCount)
        return {};
    if (role == Qt::DisplayRole)
        return m_titles.at(section);
    if (role == Qt::DecorationRole && section == AnimalListRow::Name)
        return m_titleIcon;
    return {};
}

Qt::ItemFlags AnimalListModel::flags(const QModelIndex &index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}
