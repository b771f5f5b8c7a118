#include "TableRows.h"

#include "DatePicture.h"

namespace rows {

QString fitKey(const QString &key, int width)
{
    if (width <= 0)
        return key;
    return key.leftJustified(width, QLatin1Char(' '), true);
}

int fieldWidth(const xbase::Table &table, const QString &field)
{
    const int index = table.fieldIndex(field);
    return index < 0 ? 0 : table.width(index);
}

bool gotoKey(xbase::Table &table, const QString &tag, const QString &field, const QString &key)
{
    const int tagIndex = table.tagIndex(tag);
    if (tagIndex < 0)
        return false;
    const int recno = table.findExact(tagIndex, fitKey(key, fieldWidth(table, field)));
    return recno > 0 && table.go(recno) == xbase::Status::Ok;
}

bool hasKey(const xbase::Table &table, const QString &tag, const QString &field, const QString &key)
{
    const int tagIndex = table.tagIndex(tag);
    return tagIndex >= 0 && table.findExact(tagIndex, fitKey(key, fieldWidth(table, field))) > 0;
}

QString stored(const xbase::Table &table, const QString &field)
{
    const int index = table.fieldIndex(field);
    return index < 0 ? QString() : table.str(index);
}

QString text(const xbase::Table &table, const QString &field)
{
    const QString simple = stored(table, field).simplified();
    return simple.isNull() ? QStringLiteral("") : simple; // a blank field is empty, never null
}

QString memo(const xbase::Table &table, const QString &field)
{
    const int index = table.fieldIndex(field);
    return index < 0 ? QString() : table.memo(index);
}

QString dateText(const xbase::Table &table, const QString &field, const QString &picture)
{
    const int index = table.fieldIndex(field);
    if (index < 0)
        return QStringLiteral("");
    const QString shown = DatePicture::format(table.raw(index), picture);
    if (shown.isEmpty() || !shown.at(0).isDigit())
        return QStringLiteral("");
    return shown;
}

QDate date(const xbase::Table &table, const QString &field)
{
    const int index = table.fieldIndex(field);
    return index < 0 ? QDate() : DatePicture::toDate(table.raw(index));
}

unsigned long number(const QString &text)
{
    unsigned long value = 0;
    for (const QChar c : text.trimmed()) {
        if (!c.isDigit())
            break;
        value = value * 10 + static_cast<unsigned long>(c.digitValue());
    }
    return value;
}

FieldWriter &FieldWriter::text(const QString &field, const QString &value)
{
    if (const int i = index(field); i >= 0)
        check(m_table.assign(i, value), field);
    return *this;
}

FieldWriter &FieldWriter::memo(const QString &field, const QString &value)
{
    if (const int i = index(field); i >= 0)
        check(m_table.setMemo(i, value), field);
    return *this;
}

FieldWriter &FieldWriter::date(const QString &field, const QString &dayText, const QString &picture)
{
    if (const int i = index(field); i >= 0)
        check(m_table.assign(i, QString::fromLatin1(DatePicture::parse(dayText, picture))), field);
    return *this;
}

void FieldWriter::fail(const QString &detail)
{
    if (m_failure.isEmpty())
        m_failure = detail.isEmpty() ? QStringLiteral("?") : detail;
}

int FieldWriter::index(const QString &field)
{
    const int i = m_table.fieldIndex(field);
    if (i < 0)
        fail(QStringLiteral("field %1 missing").arg(field));
    return i;
}

void FieldWriter::check(xbase::Status status, const QString &field)
{
    if (status == xbase::Status::Duplicate)
        fail(QStringLiteral("%1: key already taken").arg(field));
    else if (status != xbase::Status::Ok)
        fail(QStringLiteral("%1: %2").arg(field, m_table.lastError()));
}

} // namespace rows
