#include "DatePicture.h"

#include "Clock.h"

namespace {

const QByteArray BlankDate(8, ' ');

struct Positions
{
    int day = -1;
    int month = -1;
    int year = -1;
};

// Where the day ("dd"/"DD"), month ("MM") and four-digit year ("CCYY") stand in the picture.
Positions positionsIn(const QString &picture)
{
    Positions p;
    p.day = picture.indexOf(QLatin1String("dd"));
    if (p.day < 0)
        p.day = picture.indexOf(QLatin1String("DD"));
    p.month = picture.indexOf(QLatin1String("MM"));
    p.year = picture.indexOf(QLatin1String("CCYY"));
    return p;
}

bool digitsAt(const QString &text, int pos, int count, int *value)
{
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
    if (!digitsAt(text, p.day, 2, &day) || !digitsAt(text, p.month, 2, &month) || !digitsAt(text, p.year, 4, &year))
        return BlankDate;
    return fromDate(QDate(year, month, day));
}

QString format(const QByteArray &stored, const QString &picture)
{
    const Positions p = positionsIn(picture);
    const QDate date = toDate(stored);
    QString out = picture;
    auto put = [&out](int pos, int width, const QString &digits) {
        if (pos >= 0)
            out.replace(pos, width, digits);
    };
    if (!date.isValid()) {
        put(p.day, 2, QStringLiteral("  "));
        put(p.month, 2, QStringLiteral("  "));
        put(p.year, 4, QStringLiteral("    "));
        return out;
    }
    put(p.day, 2, QStringLiteral("%1").arg(date.day(), 2, 10, QLatin1Char('0')));
    put(p.month, 2, QStringLiteral("%1").arg(date.month(), 2, 10, QLatin1Char('0')));
    put(p.year, 4, QStringLiteral("%1").arg(date.year(), 4, 10, QLatin1Char('0')));
    return out;
}

QByteArray fromDate(const QDate &date)
{
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return BlankDate;
    return date.toString(QStringLiteral("yyyyMMdd")).toLatin1();
}

QDate toDate(const QByteArray &stored)
{
    if (stored.size() != 8)
        return {};
    return QDate::fromString(QString::fromLatin1(stored), QStringLiteral("yyyyMMdd"));
}

QByteArray today()
{
    return fromDate(Clock::today());
}

} // namespace DatePicture
