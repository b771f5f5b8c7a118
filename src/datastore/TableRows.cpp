/*
 * Reads named fields of a table's current row as padded, simplified, date or number values, and
 * writes them back through FieldWriter. Each field name goes through column(), which reports an
 * unknown column to a settable handler, or else to qCritical, and yields -1; every reader turns -1
 * into an empty or null result. Key lookups pad the key to the field width before an exact search
 * in a tag. DayTexts caches shown dates by their stored bytes, PositionGuard restores tag and row
 * on scope exit, and MemoWalk brackets memo walks over several tables.
 */
#include "TableRows.h"

#include "DatePicture.h"
#include "TrailingBlanks.h"

#include <QFileInfo>
#include <cstring>
#include <QtDebug>


namespace rows {

namespace {
// Function-local static, empty until setUnknownColumnHandler() gives it a callable.
UnknownColumnHandler &unknownColumnHandler()
{
    static UnknownColumnHandler handler;
    return handler;
}
} // namespace

void setUnknownColumnHandler(UnknownColumnHandler handler) { unknownColumnHandler() = std::move(handler); }

// A missing column is reported at every call, not only once, since nothing remembers earlier
// reports.
int column(const xbase::Table &table, const QString &field)
{
    const int index = table.fieldIndex(field);
    if (index >= 0)
        return index;
    const QString file = QFileInfo(table.path()).fileName();
    if (unknownColumnHandler())
        unknownColumnHandler()(file, field);
    else
        qCritical().noquote() << "no column" << field << "in" << file;
    return -1;
}

// Width 5 turns "AB" into "AB   " and "ABCDEFG" into "ABCDE"; width 0, which fieldWidth() gives
// for an unknown column, leaves the key as it is.
QString fitKey(const QString &key, int width)
{
    if (width <= 0)
        return key;
    return key.leftJustified(width, QLatin1Char(' '), true);
}

int fieldWidth(const xbase::Table &table, const QString &field)
{
    const int index = column(table, field);
    return index < 0 ? 0 : table.width(index);
}

// An unknown tag or a key not found returns false without moving; findExact() gives a record
// number above 0 on a hit, and the move itself must also succeed.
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
    const int index = column(table, field);
    return index < 0 ? QString() : table.str(index);
}

QString text(const xbase::Table &table, const QString &field) { return textAt(table, column(table, field)); }

QString memo(const xbase::Table &table, const QString &field)
{
    const int index = column(table, field);
    return index < 0 ? QString() : table.memo(index);
}

QString memoText(const xbase::Table &table, const QString &field) { return orEmpty(memo(table, field).simplified()); }

namespace {
// A formatted date that is empty or does not start with a digit counts as no date and becomes "",
// never a null text.
QString shownDate(const QByteArray &stored, const QString &picture)
{
    const QString shown = DatePicture::format(stored, picture);
    if (shown.isEmpty() || !shown.at(0).isDigit())
        return QStringLiteral("");
    return shown;
}
} // namespace

QString dateText(const xbase::Table &table, const QString &field, const QString &picture)
{
    const int index = column(table, field);
    return index < 0 ? QStringLiteral("") : shownDate(table.raw(index), picture);
}

QDate date(const xbase::Table &table, const QString &field)
{
    const int index = column(table, field);
    return index < 0 ? QDate() : DatePicture::toDate(table.raw(index));
}

// The date is parsed only when the picture can show it, so a stored value it cannot show yields ""
// with a null QDate.
Day day(const xbase::Table &table, const QString &field, const QString &picture)
{
    const QString text = dateText(table, field, picture);
    return {text, text.isEmpty() ? QDate() : date(table, field)};
}

// A missing column gives an empty, non-null text, like dateText().
QString textAt(const xbase::Table &table, int column)
{
    return column < 0 ? QStringLiteral("") : simplified(table.view(column), table.codePage());
}

// The returned reference points into this object's cache or m_other, so it is read before the next
// call; a missing column gets the shared static empty day.
const Day &DayTexts::day(const xbase::Table &table, int column)
{
    static const Day none{QStringLiteral(""), QDate()};
    if (column < 0)
        return none;
    const QByteArrayView stored = table.view(column);
    quint64 key = 0;
    // A field that is not 8 bytes wide skips the cache and overwrites m_other, the last such
    // result.
    if (stored.size() != qsizetype(sizeof key)) {
        const QByteArray bytes = stored.toByteArray();
        const QString text = shownDate(bytes, m_picture);
        m_other = {text, text.isEmpty() ? QDate() : DatePicture::toDate(bytes)};
        return m_other;
    }
    // The 8 stored bytes themselves form the key, copied with memcpy to avoid an unaligned read,
    // so equal stored dates share one cached entry.
    std::memcpy(&key, stored.data(), sizeof key);
    auto found = m_shown.constFind(key);
    if (found == m_shown.constEnd()) {
        const QByteArray bytes = stored.toByteArray();
        const QString text = shownDate(bytes, m_picture);
        found = m_shown.insert(key, {text, text.isEmpty() ? QDate() : DatePicture::toDate(bytes)});
    }
    return *found;
}

namespace {
// White space as trimming sees it, then the decimal digits.
template <typename Text>
unsigned long leadingNumber(Text text)
{
    // Leading white space is skipped, then digits are read up to the first non-digit: " 12ab"
    // gives 12, "-5" and "" give 0.
    qsizetype i = 0;
    while (i < text.size() && QChar(text[i]).isSpace())
        ++i;
    unsigned long value = 0;
    for (; i < text.size() && QChar(text[i]).isDigit(); ++i) {
        const QChar digit(text[i]);
        // ASCII digits are taken directly; other Unicode digits that QChar::isDigit accepts go
        // through digitValue().
        const int digitValue = digit.unicode() <= '9' ? digit.unicode() - '0' : digit.digitValue();
        value = value * 10 + static_cast<unsigned long>(digitValue);
    }
    return value;
}

} // namespace

unsigned long number(const QString &text) { return leadingNumber(QStringView(text)); }

unsigned long number(QLatin1String stored) { return leadingNumber(stored); }

// Fast path: "  42 " skips two blanks, reads 42 and finds only blanks left, so it returns 42. A
// sign, a tenth digit or an inner letter falls back to simplified().toInt(), which gives 0 for
// non-numbers; all blanks give 0.
int integer(QLatin1String stored)
{
    // Digits between blanks, the usual content, are read without building a text.
    const char *c = stored.data();
    const char *end = c + stored.size();
    while (c < end && *c == ' ')
        ++c;
    // At most 999999999, below the int limit of 2147483647.
    constexpr int MostDigits = 9; // cannot overflow an int
    int value = 0;
    for (int digits = 0; c < end && *c >= '0' && *c <= '9' && digits < MostDigits; ++c, ++digits)
        value = value * 10 + (*c - '0');
    if (withoutTrailingBlanks(c, end) == c)
        return value;
    return QString(stored).simplified().toInt();
}

// Words parted by single blanks, the usual content, stand as decoded; only
// other texts are simplified again. The decoded characters are judged, for a
// byte that is no blank in one code page is one in another (0xFF in IBM850).
QString simplified(QByteArrayView stored, const xbase::CodePage &page)
{
    // Trailing blanks are cut on the raw bytes before decoding; a field of only blanks returns ""
    // without decoding.
    const char *begin = stored.data();
    const char *end = withoutTrailingBlanks(begin, begin + stored.size());
    if (begin == end)
        return QStringLiteral("");
    return simplifiedText(page.decode(QByteArrayView(begin, end)));
}

// The text counts as plain when it is non-empty, does not end in white space, and each character
// is either a non-space or a single blank after the first character followed by a non-blank. "ab
// cd" is returned unchanged, while " ab", "ab  cd" or "ab\tcd" go through QString::simplified().
QString simplifiedText(const QString &text)
{
    bool plain = !text.isEmpty() && !text.back().isSpace();
    for (qsizetype i = 0; plain && i < text.size(); ++i)
        plain = text[i] == QLatin1Char(' ') ? i > 0 && text[i + 1] != QLatin1Char(' ') : !text[i].isSpace();
    return plain || text.isEmpty() ? text : orEmpty(text.simplified());
}

// Saves the selected tag and record number on construction.
PositionGuard::PositionGuard(xbase::Table &table) : m_table(table), m_tag(table.selectedTag()), m_recno(table.recno())
{
}

// The tag is always restored; the row only when its number lies within 1 to the current record
// count, so 0 or a number past the end leaves the table where the restored tag put it.
PositionGuard::~PositionGuard()
{
    m_table.selectTag(m_tag);
    if (m_recno > 0 && m_recno <= m_table.recordCount())
        m_table.go(m_recno);
}

// Each table's beginMemoWalk() is paired with endMemoWalk() in the destructor, in the same order.
MemoWalk::MemoWalk(std::vector<xbase::Table *> tables) : m_tables(std::move(tables))
{
    for (xbase::Table *table : m_tables)
        table->beginMemoWalk();
}

MemoWalk::~MemoWalk()
{
    for (xbase::Table *table : m_tables)
        table->endMemoWalk();
}

// A value equal to what the store reads from the column leaves its bytes as
// they are: every read simplifies, so blanks a record lost on the way to an
// editor and back are not taken from the row.
bool FieldWriter::readsAs(int column, const QString &value) const
{
    return simplified(m_table.view(column), m_table.codePage()) == value;
}

// After the first failure every write is skipped; an unknown field records a failure through
// index(), and a value that already reads the same is not written.
FieldWriter &FieldWriter::text(const QString &field, const QString &value)
{
    if (!ok())
        return *this;
    if (const int i = index(field); i >= 0 && !readsAs(i, value))
        check(m_table.assign(i, value), field);
    return *this;
}

// The engine would cut an over-wide text to its column; an amount cut is another
// amount (99999999999 would be stored as 99999999), so the write is refused
// instead. Blanks at the end are no part of the value.
FieldWriter &FieldWriter::amount(const QString &field, const QString &value)
{
    if (!ok())
        return *this;
    // Only blanks beyond the width are dropped: at width 3, "12  " trims to "12 " and passes,
    // while "1234" fails without writing.
    if (const int i = index(field); i >= 0) {
        const int width = m_table.width(i);
        qsizetype length = value.size();
        while (length > width && value.at(length - 1) == QLatin1Char(' '))
            --length;
        if (length > width)
            fail(QStringLiteral("%1: \"%2\" ist länger als die %3 Zeichen des Felds").arg(field, value, QString::number(width)));
        else if (!readsAs(i, value))
            check(m_table.assign(i, value), field);
    }
    return *this;
}

// A null value leaves the field alone, while an empty non-null value is written as empty; the
// other IfSet writers follow the same rule.
FieldWriter &FieldWriter::amountIfSet(const QString &field, const QString &value)
{
    return value.isNull() ? *this : amount(field, value);
}

// The stored memo is compared unsimplified, so any difference, blanks included, writes a new memo.
FieldWriter &FieldWriter::memo(const QString &field, const QString &value)
{
    if (!ok())
        return *this;
    // The same text again would take a new block of the memo file.
    if (const int i = index(field); i >= 0 && m_table.memo(i) != value)
        check(m_table.setMemo(i, value), field);
    return *this;
}

// The comparison is made on the shown text, so a dayText equal to what the picture displays writes
// nothing; otherwise the parsed bytes are assigned as Latin-1.
FieldWriter &FieldWriter::date(const QString &field, const QString &dayText, const QString &picture)
{
    if (!ok())
        return *this;
    // A stored date the picture cannot show reads as none: "none" keeps it.
    if (const int i = index(field); i >= 0 && shownDate(m_table.raw(i), picture) != dayText)
        check(m_table.assign(i, QString::fromLatin1(DatePicture::parse(dayText, picture))), field);
    return *this;
}

FieldWriter &FieldWriter::textIfSet(const QString &field, const QString &value)
{
    return value.isNull() ? *this : text(field, value);
}

FieldWriter &FieldWriter::memoIfSet(const QString &field, const QString &value)
{
    return value.isNull() ? *this : memo(field, value);
}

FieldWriter &FieldWriter::dateIfSet(const QString &field, const QString &dayText, const QString &picture)
{
    return dayText.isNull() ? *this : date(field, dayText, picture);
}

// Only the first detail is kept; an empty one is stored as "?", so ok() still turns false.
void FieldWriter::fail(const QString &detail)
{
    if (m_failure.isEmpty())
        m_failure = detail.isEmpty() ? QStringLiteral("?") : detail;
}

int FieldWriter::index(const QString &field)
{
    const int i = column(m_table, field);
    if (i < 0)
        fail(QStringLiteral("Feld %1 fehlt").arg(field));
    return i;
}

// A duplicate key gets its own message; any other non-Ok status carries the table's last error
// text.
void FieldWriter::check(xbase::Status status, const QString &field)
{
    if (status == xbase::Status::Duplicate)
        fail(QStringLiteral("%1: Schlüssel schon vergeben").arg(field));
    else if (status != xbase::Status::Ok)
        fail(QStringLiteral("%1: %2").arg(field, m_table.lastError()));
}

} // namespace rows
