#include "AnimalListFilter.h"

#include "AnimalListModel.h"
#include "AnimalListRow.h"

AnimalListFilter::AnimalListFilter(AnimalListModel *rows, QObject *parent)
    : QSortFilterProxyModel(parent), m_rows(rows)
{
    // A changed row keeps its place until the next refill or sort, as a rewritten row always did.
    setDynamicSortFilter(false);
    setSourceModel(rows);
}

void AnimalListFilter::setCriteria(const QList<int> &statusShown, QChar letter)
{
    m_statusShown = statusShown;
    m_letter = letter;
    m_shownAnyway.clear();
    // One layout change: filtering row by row would announce every removed
    // stretch of rows to the view, which gets slow when the statuses interleave.
    invalidate();
}

void AnimalListFilter::showAnyway(const QString &paddedId)
{
    m_shownAnyway.insert(paddedId);
}

bool AnimalListFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const StammListRow &row = m_rows->rowAt(sourceRow);
    if (m_shownAnyway.contains(row.id))
        return true;
    if (row.status < 0 || row.status >= m_statusShown.size() || m_statusShown[row.status] == 0)
        return false;
    return m_letter.isNull() || (!row.storedName.isEmpty() && row.storedName.at(0) == m_letter);
}

bool AnimalListFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    if (left.column() == AnimalListRow::Name)
        return m_rows->nameKey(left.row()) < m_rows->nameKey(right.row());
    return m_rows->text(left.row(), left.column()) < m_rows->text(right.row(), right.column());
}

#include "moc_AnimalListFilter.cpp"
