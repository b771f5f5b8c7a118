#pragma once

// Internal to the data store: reading and writing the fields of a table's current
// row the way every record operation does. Never include this from a public header.

#include "Table.h"

#include <QDate>
#include <QString>

namespace rows {

// Key filled with blanks to the width; a longer key keeps its first width
// characters, which is the stored key it stands for.
QString fitKey(const QString &key, int width);
int fieldWidth(const xbase::Table &table, const QString &field);

// Moves to the first row whose key in the tag equals the key filled to the
// width of field. Leaves the selected tag alone.
bool gotoKey(xbase::Table &table, const QString &tag, const QString &field, const QString &key);
bool hasKey(const xbase::Table &table, const QString &tag, const QString &field, const QString &key);

QString stored(const xbase::Table &table, const QString &field);   // with its blank padding
QString text(const xbase::Table &table, const QString &field);     // simplified
QString memo(const xbase::Table &table, const QString &field);
QString dateText(const xbase::Table &table, const QString &field, const QString &picture); // "" for no date
QDate date(const xbase::Table &table, const QString &field);
unsigned long number(const QString &text); // leading decimal digits; 0 when none

// A series of writes to the current row that keeps the first failure, so that
// one operation reports one failure.
class FieldWriter
{
public:
    explicit FieldWriter(xbase::Table &table) : m_table(table) {}

    FieldWriter &text(const QString &field, const QString &value);
    FieldWriter &memo(const QString &field, const QString &value);
    FieldWriter &date(const QString &field, const QString &dayText, const QString &picture);

    bool ok() const { return m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }
    void fail(const QString &detail);
    xbase::Table &table() { return m_table; }

private:
    int index(const QString &field);
    void check(xbase::Status status, const QString &field);

    xbase::Table &m_table;
    QString m_failure;
};

} // namespace rows
