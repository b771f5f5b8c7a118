/*
 * Turns a key text into field slices of a record and reads or compares keys straight from record
 * bytes. parse() maps each "+"-separated name to its field's offset and width. keyOf(), keyInto(),
 * prefixOf() and the comparisons then walk those parts in that order. A key is never built just to
 * compare.
 */
#include "KeyExpression.h"

#include <QtEndian>

#include <algorithm>
#include <cstring>

namespace xbase {

Result<KeyExpression> KeyExpression::parse(const QString &text, const QList<DbfField> &fields)
{
    KeyExpression e;
    QStringList names;
    const QStringList items = text.split(QLatin1Char('+'));
    for (const QString &item : items) {
        const QString name = item.trimmed().toUpper();
        int index = -1;
        for (int i = 0; i < fields.size(); ++i) {
            // No break: when two fields share a name, the last one wins.
            if (fields[i].name == name)
                index = i;
        }
        if (index < 0)
            return Error::user(QStringLiteral("Unbekanntes Feld im Schlüssel: %1").arg(text));
        // A name given twice adds its field twice, and its width counts twice in the length.
        e.m_parts.append({fields[index].offset, fields[index].width});
        e.m_fields.append(index);
        e.m_length += fields[index].width;
        names.append(name);
    }
    e.m_text = names.join(QLatin1Char('+'));
    // Only a key of exactly one field of type 'D' is a date key.
    e.m_date = e.m_fields.size() == 1 && fields[e.m_fields[0]].type == 'D';
    return e;
}

QByteArray KeyExpression::keyOf(const char *record) const
{
    QByteArray key;
    key.reserve(m_length);
    for (const Part &p : m_parts)
        key.append(record + p.offset, p.width);
    return key;
}

void KeyExpression::keyInto(const char *record, char *key) const
{
    for (const Part &p : m_parts)
        key = std::copy_n(record + p.offset, p.width, key);
}

quint64 KeyExpression::prefixOf(const char *record, int skip) const
{
    // Mostly the eight bytes lie in the first column: one big-endian load.
    if (!m_parts.isEmpty() && m_parts.front().width >= skip + 8)
        return qFromBigEndian<quint64>(record + m_parts.front().offset + skip);
    quint64 prefix = 0;
    int taken = 0;
    for (const Part &p : m_parts) {
        // Whole parts are skipped before any byte is taken. For widths 3 and 10 with skip 2, the
        // first part gives one byte and the second gives seven.
        const int first = std::min(skip, p.width);
        skip -= first;
        for (int i = first; i < p.width && taken < 8; ++i, ++taken)
            prefix = (prefix << 8) | quint8(record[p.offset + i]);
        if (taken == 8)
            break;
    }
    // Fewer than eight bytes are shifted to the top, so 3 bytes move left by 40 bits and the key's
    // bytes still lead.
    return taken == 0 ? 0 : taken < 8 ? prefix << (8 * (8 - taken)) : prefix;
}

int KeyExpression::compare(const char *record, const char *key, int len) const
{
    for (const Part &p : m_parts) {
        if (len <= 0)
            return 0;
        // A short len stops partway into a part, so the compare covers a key prefix across parts.
        const int n = std::min(len, p.width);
        if (const int c = std::memcmp(record + p.offset, key, size_t(n)); c != 0)
            return c;
        key += n;
        len -= n;
    }
    return 0;
}

int KeyExpression::compareRecords(const char *a, const char *b) const
{
    for (const Part &p : m_parts) {
        if (const int c = std::memcmp(a + p.offset, b + p.offset, size_t(p.width)); c != 0)
            return c;
    }
    return 0;
}

} // namespace xbase
