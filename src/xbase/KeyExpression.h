#pragma once

#include "Result.h"
#include "DbfHeader.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace xbase {

// An index key: one field, or two or more joined by "+", taken as the stored
// bytes side by side. Character keys compare byte by byte. A key of a single
// date field is a date key: CCYYMMDD compares chronologically as bytes, and a
// blank date (blanks) comes before every date. A memo field contributes its
// stored block reference.
class KeyExpression
{
public:
    static Result<KeyExpression> parse(const QString &text, const QList<DbfField> &fields);

    const QString &text() const { return m_text; } // field names upper case, joined by "+"
    int length() const { return m_length; }
    bool isDate() const { return m_date; }
    bool uses(int field) const { return m_fields.contains(field); }

    QByteArray keyOf(const char *record) const;
    void keyInto(const char *record, char *key) const; // writes length() bytes
    // The 8 key bytes from skip on as a big-endian number (0-filled past the
    // key), so that integer order is byte order; reads the record in place.
    quint64 prefixOf(const char *record, int skip = 0) const;
    // Compares the first len bytes of the record's key with key (len <= length()).
    int compare(const char *record, const char *key, int len) const;
    int compareRecords(const char *a, const char *b) const;

private:
    struct Part
    {
        int offset;
        int width;
    };

    QString m_text;
    QList<Part> m_parts;
    QList<int> m_fields;
    int m_length = 0;
    bool m_date = false;
};

} // namespace xbase
