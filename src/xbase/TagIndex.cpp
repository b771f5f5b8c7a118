#include "xbase/TagIndex.h"

#include <algorithm>
#include <numeric>

namespace xbase {

TagIndex::TagIndex(QString name, KeyExpression expression, bool unique, const RecordBuffer &records)
    : m_name(std::move(name)), m_expression(std::move(expression)), m_unique(unique), m_records(records)
{
}

void TagIndex::rebuild()
{
    m_entries.resize(size_t(m_records.count()));
    std::iota(m_entries.begin(), m_entries.end(), quint32(1));
    std::sort(m_entries.begin(), m_entries.end(), [this](quint32 a, quint32 b) {
        const int c = m_expression.compareRecords(m_records.record(int(a)), m_records.record(int(b)));
        return c < 0 || (c == 0 && a < b);
    });
    if (m_unique) {
        const auto last = std::unique(m_entries.begin(), m_entries.end(), [this](quint32 a, quint32 b) {
            return m_expression.compareRecords(m_records.record(int(a)), m_records.record(int(b))) == 0;
        });
        m_entries.erase(last, m_entries.end());
    }
    ++m_version;
}

bool TagIndex::entryBefore(quint32 recno, const char *key, int len, quint32 keyRecno) const
{
    const int c = m_expression.compare(m_records.record(int(recno)), key, len);
    return c < 0 || (c == 0 && recno < keyRecno);
}

int TagIndex::lowerBound(const QByteArray &key) const
{
    const int len = std::min(int(key.size()), keyLength());
    const auto it = std::partition_point(m_entries.begin(), m_entries.end(),
                                         [&](quint32 r) { return entryBefore(r, key.constData(), len, 0); });
    return int(it - m_entries.begin());
}

bool TagIndex::keyStartsWith(int recno, const QByteArray &prefix) const
{
    const int len = std::min(int(prefix.size()), keyLength());
    return m_expression.compare(m_records.record(recno), prefix.constData(), len) == 0;
}

int TagIndex::positionOf(int recno) const
{
    const QByteArray key = keyOf(recno);
    const auto it = std::partition_point(m_entries.begin(), m_entries.end(), [&](quint32 r) {
        return entryBefore(r, key.constData(), key.size(), quint32(recno));
    });
    if (it == m_entries.end() || *it != quint32(recno))
        return -1;
    return int(it - m_entries.begin());
}

int TagIndex::holderOf(const QByteArray &key, int exceptRecno) const
{
    if (key.size() != keyLength())
        return 0;
    for (int p = lowerBound(key); p < size(); ++p) {
        const int recno = recnoAt(p);
        if (!keyStartsWith(recno, key))
            return 0;
        if (recno != exceptRecno)
            return recno;
    }
    return 0;
}

void TagIndex::insert(int recno)
{
    const QByteArray key = keyOf(recno);
    const auto it = std::partition_point(m_entries.begin(), m_entries.end(), [&](quint32 r) {
        return entryBefore(r, key.constData(), key.size(), quint32(recno));
    });
    if (it != m_entries.end() && *it == quint32(recno))
        return;
    m_entries.insert(it, quint32(recno));
    ++m_version;
}

void TagIndex::erase(int recno)
{
    const int position = positionOf(recno);
    if (position < 0)
        return;
    m_entries.erase(m_entries.begin() + position);
    ++m_version;
}

} // namespace xbase
