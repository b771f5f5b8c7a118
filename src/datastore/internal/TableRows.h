#pragma once

// Internal to the data store: reading and writing the fields of a table's current
// row the way every record operation does. Never include this from a public header.

#include "Table.h"

#include <QDate>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

namespace rows {

// Key filled with blanks to the width; a longer key keeps its first width
// characters, which is the stored key it stands for.
QString fitKey(const QString &key, int width);
int fieldWidth(const xbase::Table &table, const QString &field);
// Whether the key fits the field whole: a longer one stands for no stored value.
inline bool fits(const xbase::Table &table, const QString &field, const QString &key)
{
    return key.size() <= fieldWidth(table, field);
}

// Moves to the first row whose key in the tag equals the key filled to the
// width of field. Leaves the selected tag alone.
bool gotoKey(xbase::Table &table, const QString &tag, const QString &field, const QString &key);
bool hasKey(const xbase::Table &table, const QString &tag, const QString &field, const QString &key);

QString stored(const xbase::Table &table, const QString &field); // with its blank padding
QString text(const xbase::Table &table, const QString &field);   // simplified
QString memo(const xbase::Table &table, const QString &field);
QString memoText(const xbase::Table &table, const QString &field);                         // simplified, "" when none
QString dateText(const xbase::Table &table, const QString &field, const QString &picture); // "" for no date
QDate date(const xbase::Table &table, const QString &field);
unsigned long number(const QString &text); // leading decimal digits; 0 when none
unsigned long number(QLatin1String stored);
int integer(QLatin1String stored); // the simplified text as a signed number; 0 when it is none
// The stored bytes decoded as QString::simplified gives them, "" when blank.
QString simplified(QByteArrayView stored, const xbase::CodePage &page);
// QString::simplified's result, the text itself (no copy) when it is one already.
QString simplifiedText(const QString &text);

// A stored date as the picture shows it and as a date; "" and a null date when blank.
struct Day
{
    QString text;
    QDate date;
};
Day day(const xbase::Table &table, const QString &field, const QString &picture);

// The same readings by a column's index, looked up once for a walk; -1 reads as blank.
QString textAt(const xbase::Table &table, int column); // simplified

// The dates of a walk as day() reads them, each stored value shown once: the
// rows of a table share few dates, and the blank one most of all.
class DayTexts
{
public:
    explicit DayTexts(const QString &picture) : m_picture(picture) {}
    // Valid until the next call.
    const Day &day(const xbase::Table &table, int column);

private:
    QString m_picture;
    QHash<quint64, Day> m_shown; // by the eight stored bytes
    Day m_other;
};

// A null text as the empty one, for records that must never hold null.
inline QString orEmpty(const QString &text) { return text.isNull() ? QStringLiteral("") : text; }

// A parent column holds "n" for a parent not given.
inline QString parentOrUnknown(const QString &key) { return key.isNull() ? QStringLiteral("n") : key; }

// Reading a column the table does not have is a programming mistake: the read
// gives an empty value and the handler hears of it. Tests make it a failure;
// without a handler it goes to the log.
using UnknownColumnHandler = std::function<void(const QString &table, const QString &column)>;
void setUnknownColumnHandler(UnknownColumnHandler handler);
int column(const xbase::Table &table, const QString &field); // -1, reported, when absent

// Puts the selected tag and the current row back when the walk is over.
class PositionGuard
{
public:
    explicit PositionGuard(xbase::Table &table);
    ~PositionGuard();
    PositionGuard(const PositionGuard &) = delete;
    PositionGuard &operator=(const PositionGuard &) = delete;

private:
    xbase::Table &m_table;
    int m_tag;
    int m_recno;
};

// Reads the tables' memos as a walk through many records does while it lives
// (xbase::Table::beginMemoWalk); a table may come more than once.
class MemoWalk
{
public:
    explicit MemoWalk(std::vector<xbase::Table *> tables);
    ~MemoWalk();
    MemoWalk(const MemoWalk &) = delete;
    MemoWalk &operator=(const MemoWalk &) = delete;

private:
    std::vector<xbase::Table *> m_tables;
};

// A series of writes to the current row that keeps the first failure, so that
// one operation reports one failure; the writes after it are skipped. A value
// the column already reads as (a date shown the same, a memo of the same text)
// leaves the stored bytes alone.
class FieldWriter
{
public:
    explicit FieldWriter(xbase::Table &table) : m_table(table) {}

    FieldWriter &text(const QString &field, const QString &value);
    FieldWriter &memo(const QString &field, const QString &value);
    FieldWriter &date(const QString &field, const QString &dayText, const QString &picture);
    // An amount: refused rather than cut when the column cannot hold it whole.
    FieldWriter &amount(const QString &field, const QString &value);
    // The same, but a null value leaves the column as it is.
    FieldWriter &textIfSet(const QString &field, const QString &value);
    FieldWriter &amountIfSet(const QString &field, const QString &value);
    FieldWriter &memoIfSet(const QString &field, const QString &value);
    FieldWriter &dateIfSet(const QString &field, const QString &dayText, const QString &picture);

    bool ok() const { return m_failure.isEmpty(); }
    const QString &failure() const { return m_failure; }
    void fail(const QString &detail);
    xbase::Table &table() { return m_table; }

private:
    int index(const QString &field);
    bool readsAs(int column, const QString &value) const;
    void check(xbase::Status status, const QString &field);

    xbase::Table &m_table;
    QString m_failure;
};

} // namespace rows
