/*
 * Converts dates between the stored CCYYMMDD bytes and text laid out by a picture. Both parse and
 * format first ask positionsIn for the field positions, which each thread caches for the last
 * picture it saw; parse reads fixed-width digits there and lets QDate decide whether the date
 * exists, and format writes digits into a copy of the picture. fromDate and toDate are the only
 * converters between QDate and the stored form, so every path leads impossible dates to the same
 * eight blanks.
 */
#include "DatePicture.h"

#include "Clock.h"

#include <tuple>
#include <utility>

namespace {

// Spaces are no digits, so toDate turns this back into an invalid QDate.
const QByteArray BlankDate(8, ' ');

struct Positions
{
    // -1 marks a field the picture lacks; putDigits and digitsAt treat it as absent.
    int day = -1;
    int month = -1;
    int year = -1;
};

// Where the day ("dd"/"DD"), month ("MM") and four-digit year ("CCYY") stand in the picture.
Positions findPositions(const QString &picture)
{
    Positions p;
    p.day = picture.indexOf(QLatin1String("dd"));
    // Lower-case "dd" is preferred when a picture holds both.
    if (p.day < 0)
        p.day = picture.indexOf(QLatin1String("DD"));
    p.month = picture.indexOf(QLatin1String("MM"));
    p.year = picture.indexOf(QLatin1String("CCYY"));
    return p;
}

// Every record read formats its dates with the same picture: it is looked at once.
Positions positionsIn(const QString &picture)
{
    thread_local QString lastPicture;
    // Starts as the result for the empty picture, so a first call with an empty picture is already
    // correct without a lookup.
    thread_local Positions lastPositions = findPositions(QString());
    // Per thread, so threads working with different pictures never share or overwrite each other's
    // cache.
    if (picture != lastPicture) {
        lastPicture = picture;
        lastPositions = findPositions(picture);
    }
    return lastPositions;
}

void putDigits(QString &out, int pos, int width, int value)
{
    // A field the picture lacks, or one beyond its end, leaves the text as it stands.
    if (pos < 0 || pos + width > out.size())
        return;
    // Fills right to left, so 7 in width 2 becomes "07"; only the lowest width digits of a larger
    // value are written.
    for (int i = pos + width - 1; i >= pos; --i, value /= 10)
        out[i] = QChar(u'0' + value % 10);
}

bool digitsAt(const QString &text, int pos, int count, int *value)
{
    // One missing or short field makes the whole text no date.
    if (pos < 0 || pos + count > text.size())
        return false;
    int v = 0;
    for (int i = pos; i < pos + count; ++i) {
        const QChar c = text.at(i);
        if (!c.isDigit())
            return false;
        v = v * 10 + c.digitValue();
    }
    *value = v;
    return true;
}

} // namespace

namespace DatePicture {

QByteArray parse(const QString &text, const QString &picture)
{
    const Positions p = positionsIn(picture);
    int day = 0, month = 0, year = 0;
    // With "dd.MM.CCYY", "31.02.2024" reads 31, 2 and 2024; QDate(2024, 2, 31) is invalid, so
    // fromDate returns BlankDate.
    if (!digitsAt(text, p.day, 2, &day) || !digitsAt(text, p.month, 2, &month) || !digitsAt(text, p.year, 4, &year))
        return BlankDate;
    return fromDate(QDate(year, month, day));
}

QString format(const QByteArray &stored, const QString &picture)
{
    const Positions p = positionsIn(picture);
    const QDate date = toDate(stored);
    QString out = picture;
    if (!date.isValid()) {
        // Only the date fields become blanks; a field the picture lacks is skipped.
        for (const auto &[pos, width] : {std::pair{p.day, 2}, std::pair{p.month, 2}, std::pair{p.year, 4}}) {
            if (pos >= 0)
                out.replace(pos, width, QString(width, QLatin1Char(' ')));
        }
        return out;
    }
    // Stored "20240305" with "dd.MM.CCYY" gives "05.03.2024".
    putDigits(out, p.day, 2, date.day());
    putDigits(out, p.month, 2, date.month());
    putDigits(out, p.year, 4, date.year());
    return out;
}

QByteArray fromDate(const QDate &date)
{
    // QDate accepts years outside 1 to 9999, which four digits cannot hold.
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return BlankDate;
    QByteArray out(8, '0');
    // Year at 0 to 3, month at 4 and 5, day at 6 and 7, each written right to left: 5 March 2024
    // gives "20240305".
    for (auto [pos, width, value] : {std::tuple{0, 4, date.year()}, std::tuple{4, 2, date.month()},
                                     std::tuple{6, 2, date.day()}}) {
        for (int i = pos + width - 1; i >= pos; --i, value /= 10)
            out[i] = char('0' + value % 10);
    }
    return out;
}

QDate toDate(QByteArrayView stored)
{
    if (stored.size() != 8)
        return {};
    int value[8];
    for (int i = 0; i < 8; ++i) {
        if (stored[i] < '0' || stored[i] > '9')
            return {};
        value[i] = stored[i] - '0';
    }
    const int year = value[0] * 1000 + value[1] * 100 + value[2] * 10 + value[3];
    // QDate rejects a month or day that does not exist, so "20241332" gives an invalid date.
    const QDate date(year, value[4] * 10 + value[5], value[6] * 10 + value[7]);
    // Keeps the range fromDate writes: a stored year 0000 reads as no date.
    return year >= 1 ? date : QDate();
}

QByteArray today()
{
    return fromDate(Clock::today());
}

QString qtFormat(QString picture)
{
    // "CCYY" goes first: were "YY" replaced before it, "CCYY" would become "CCyy".
    if (const qsizetype at = picture.indexOf(QLatin1String("CCYY")); at >= 0)
        picture.replace(at, 4, QStringLiteral("yyyy"));
    if (const qsizetype at = picture.indexOf(QLatin1String("YY")); at >= 0)
        picture.replace(at, 2, QStringLiteral("yy"));
    return picture;
}

} // namespace DatePicture
