/*
 * Serves the animal list's rows as a flat nine-column table to the filter proxy. Each row's cell
 * texts and its name sort key are built only when first asked for and cached by row number, and
 * the ID-to-row hash is built on the first rowOf. setRows throws all caches away. appendRow and
 * replaceRow update the caches and the ID hash for their one row. removeRowAt shifts the later
 * rows, so it drops the texts and the ID hash but erases only the removed slot of the name keys.
 * Display and edit roles come from the cached texts; the delegate's extra roles are answered only
 * for the Name column.
 */
#include "AnimalListModel.h"

#include "AnimalListRow.h"
#include "NameOrder.h"


AnimalListModel::AnimalListModel(QObject *parent)
    : QAbstractTableModel(parent), m_titles(AnimalListRow::titles()), m_titleIcon(AnimalListRow::nameTitleIcon())
{
}

// Hands back a reference into m_texts, which is mutable, so a const caller still fills it. The
// reference stays valid only until the hash changes again.
const QStringList &AnimalListModel::textsOf(int row) const
{
    auto made = m_texts.constFind(row);
    if (made == m_texts.constEnd())
        made = m_texts.insert(row, AnimalListRow::texts(m_rows.at(row)));
    return *made;
}

const QString &AnimalListModel::nameKey(int row) const
{
    // The vector grows only on demand and straight to the full row count. With 100 rows and an
    // empty vector, asking for row 5 makes 100 empty slots and fills slot 5 alone.
    if (size_t(row) >= m_nameKeys.size())
        m_nameKeys.resize(size_t(m_rows.size()));
    std::optional<QString> &key = m_nameKeys[size_t(row)];
    if (!key)
        key = NameOrder::sortKey(m_rows.at(row).name);
    return *key;
}

// A row that changed or moved must have its texts and key made anew.
void AnimalListModel::forgetMade(int row)
{
    m_texts.remove(row);
    // A slot beyond the vector's end holds no key yet, so there is nothing to reset.
    if (size_t(row) < m_nameKeys.size())
        m_nameKeys[size_t(row)].reset();
}

void AnimalListModel::setRows(QList<StammListRow> rows)
{
    beginResetModel();
    m_rows = std::move(rows);
    m_texts.clear();
    m_nameKeys.clear();
    m_rowOfId.clear();
    // The hash is rebuilt lazily on the next rowOf instead of here, so a refill that nobody
    // searches costs no indexing.
    m_idsIndexed = false;
    endResetModel();
}

void AnimalListModel::appendRow(const StammListRow &row)
{
    const int at = int(m_rows.size());
    beginInsertRows({}, at, at);
    m_rows.append(row);
    // Clears any text cached under the new row number so that it cannot belong to another row.
    forgetMade(at);
    // When the index is not built yet, the next rowOf builds it from m_rows, and the new row is
    // covered then.
    if (m_idsIndexed)
        m_rowOfId.insert(row.id, at);
    endInsertRows();
}

void AnimalListModel::replaceRow(int row, const StammListRow &replacement)
{
    if (row < 0 || row >= m_rows.size())
        return;
    // The old ID is dropped first, so a replacement with a different ID leaves no entry that
    // points at this row.
    if (m_idsIndexed)
        m_rowOfId.remove(m_rows[row].id);
    m_rows[row] = replacement;
    forgetMade(row);
    if (m_idsIndexed)
        m_rowOfId.insert(replacement.id, row);
    // Only one row's cells are announced. The proxy does not sort or filter again by itself, so
    // the row keeps its place.
    emit dataChanged(index(row, 0), index(row, AnimalListRow::ColumnCount - 1));
}

void AnimalListModel::removeRowAt(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    m_texts.clear(); // the rows behind it moved up
    // Erasing the slot keeps each later row's key aligned with its new row number. Row 7's key
    // becomes row 6's.
    if (size_t(row) < m_nameKeys.size())
        m_nameKeys.erase(m_nameKeys.begin() + row);
    m_rowOfId.clear(); // the rows behind it moved up
    m_idsIndexed = false;
    endRemoveRows();
}

void AnimalListModel::setColouring(bool on)
{
    m_colouring = on;
    // Only the Name column changes, because the colouring flag reaches the delegate through that
    // cell alone.
    if (!m_rows.isEmpty())
        emit dataChanged(index(0, AnimalListRow::Name), index(rowCount() - 1, AnimalListRow::Name));
}

int AnimalListModel::rowOf(const QString &paddedId) const
{
    if (!m_idsIndexed)
        indexIds();
    // Gives -1 for an ID that is not listed.
    return m_rowOfId.value(paddedId, -1);
}

void AnimalListModel::indexIds() const
{
    m_rowOfId.clear();
    m_rowOfId.reserve(m_rows.size());
    for (int row = 0; row < m_rows.size(); ++row)
        m_rowOfId.insert(m_rows[row].id, row);
    m_idsIndexed = true;
}

int AnimalListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

int AnimalListModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : AnimalListRow::ColumnCount;
}

QVariant AnimalListModel::data(const QModelIndex &index, int role) const
{
    // Rows that the model does not hold yield an empty variant instead of an out-of-range read.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    if (role == Qt::DisplayRole || role == Qt::EditRole)
        return textsOf(index.row()).at(index.column());
    // Any other role is answered only on the Name cell, where nameData gives the status, colouring
    // and sex for ContentDelegate.
    if (index.column() == AnimalListRow::Name)
        return AnimalListRow::nameData(m_rows.at(index.row()), m_colouring, role);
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

#include "moc_AnimalListModel.cpp"
