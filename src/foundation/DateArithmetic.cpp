/*
 * Converts between day strings, user-format texts, engine dates and QDate, and derives spans and
 * ages from them. Texts are read by fixed character positions through digitsAt, so an unreadable
 * part yields 0 and the resulting QDate is invalid, which each function turns into -1 or the empty
 * text. Today comes from Clock, and the user format comes from ProgramSettings at each call.
 */
#include "DateArithmetic.h"

#include "Clock.h"
#include "DatePicture.h"
#include "ProgramSettings.h"

#include <QCoreApplication>

#include <cmath>

namespace {

// The translation context of this file's texts, named so that lupdate finds it.
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(DateArithmetic)
};

// Decimal value of the count characters at pos: digits, with blanks allowed
// around them (" 5" is 5); 0 for anything else.
int digitsAt(const QString &text, qsizetype pos, qsizetype count)
{
    // Reading past either end returns 0 rather than a partial value.
    if (pos < 0 || pos + count > text.size())
        return 0;
    const QString part = text.mid(pos, count).trimmed();
    if (part.isEmpty())
        return 0;
    int value = 0;
    for (const QChar c : part) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return 0;
        value = value * 10 + (c.unicode() - '0');
    }
    return value;
}

QDate fromDayString(const QString &text)
{
    // For "05.03.2024", the year comes from the last four characters, the month from characters
    // 3-4 and the day from 0-1.
    return QDate(digitsAt(text, text.size() - 4, 4), digitsAt(text, 3, 2), digitsAt(text, 0, 2));
}

QDate fromCompactDate(const QString &text)
{
    // For "20240305", the year is characters 0-3, the month 4-5 and the day the last two.
    return QDate(digitsAt(text, 0, 4), digitsAt(text, 4, 2), digitsAt(text, text.size() - 2, 2));
}

int calendarMonths(const QDate &from, const QDate &to)
{
    // The day of the month is ignored: 31.01.2024 to 01.02.2024 gives 1, and 01.01 to 31.01 gives
    // 0.
    return (to.year() * 12 + to.month()) - (from.year() * 12 + from.month());
}

int roundedQuotient(int n, int d)
{
    // std::lround rounds halves away from zero: 3.5 gives 4.
    return int(std::lround(double(n) / d));
}

} // namespace

int daysBetween(const QString &from, const QString &to)
{
    const QDate a = fromDayString(from);
    const QDate b = fromDayString(to);
    if (!a.isValid() || !b.isValid())
        return -1;
    return int(a.daysTo(b));
}

int monthsBetween(const QString &from, const QString &to)
{
    const QDate a = fromDayString(from);
    const QDate b = fromDayString(to);
    if (!a.isValid() || !b.isValid())
        return -1;
    return calendarMonths(a, b);
}

int monthsSince(const QString &date, bool isDayString)
{
    const QDate from = isDayString ? fromDayString(date) : fromCompactDate(date);
    if (!from.isValid())
        return -1;
    return calendarMonths(from, Clock::today());
}

QString ageYmwText(const QString &birth)
{
    return ageYmwTextAt(birth, Clock::today());
}

QString ageYmwTextAt(const QString &birth, const QDate &reference)
{
    // A text not starting with a digit gives no age, even if the picture could read it.
    if (birth.isEmpty() || !birth.at(0).isDigit())
        return {};
    const QString picture = QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1());
    const QDate born = DatePicture::toDate(DatePicture::parse(birth, picture));
    // No age for an unreadable date or one after the reference day.
    if (!born.isValid() || !reference.isValid() || born > reference)
        return {};

    int years = reference.year() - born.year();
    int months = reference.month() - born.month();
    int days = reference.day() - born.day();
    // The branches borrow a year or a month, always taking a month as 31 days. Born 15.05.2020
    // with reference 10.03.2024: years 4, months -2, days -5 falls in the second branch and gives
    // months 9, days 26, years 3. Weeks are round(26/7) = 4, so the result is "3/9/4".
    if (months < 0 && days >= 0) {
        months += 12;
        if (years > 0)
            --years;
    } else if (months < 0 && days < 0) {
        months += 11;
        days += 31;
        if (years > 0)
            --years;
    } else if (months == 0 && days < 0) {
        --years;
        months = 11;
        days += 31;
    } else if (months > 0 && days < 0) {
        --months;
        days += 31;
    }
    const int weeks = roundedQuotient(days, 7);
    return Texts::tr("%1/%2/%3").arg(QString::number(years), QString::number(months), QString::number(weeks));
}

QString ageText(const QByteArray &from, const QByteArray &to)
{
    const QDate a = DatePicture::toDate(from);
    const QDate b = DatePicture::toDate(to);
    if (!a.isValid() || !b.isValid())
        return {};
    // Spans are banded, with months taken as 31 days and years as 365. For example, 45 days gives
    // " (über 1 Monat)", 100 days gives round(100/31) = 3 months, and 800 days gives
    // round(800/365) = 2 years.
    const int n = int(a.daysTo(b));
    if (n < 1)
        return {};
    if (n == 1)
        return Texts::tr(" (1 Tag)");
    if (n <= 31)
        return Texts::tr(" (%1 Tage)").arg(n);
    if (n <= 60)
        return Texts::tr(" (über 1 Monat)");
    if (n <= 364)
        return Texts::tr(" (über %1 Monate)").arg(roundedQuotient(n, 31));
    if (n <= 719)
        return Texts::tr(" (über 1 Jahr)");
    return Texts::tr(" (über %1 Jahre)").arg(roundedQuotient(n, 365));
}

QByteArray toDbfDate(const QString &dayString)
{
    // "05.03.2024" becomes "20240305". A malformed input is rearranged just as blindly.
    return (dayString.right(4) + dayString.mid(3, 2) + dayString.left(2)).toLatin1();
}

QDate parseDate(const QString &text)
{
    // The three positions are those of day, month and year, in that order. With fewer than three,
    // the date is invalid.
    const QList<int> p = ProgramSettings::instance().dateFieldPositions();
    if (p.size() < 3)
        return {};
    return QDate(digitsAt(text, p[2], 4), digitsAt(text, p[1], 2), digitsAt(text, p[0], 2));
}

bool isValidDateText(const QString &text)
{
    // Comparing the length first rejects texts with one-digit days or months before the positions
    // are read.
    if (text.size() != ProgramSettings::instance().dateFormatLatin1().size())
        return false;
    return parseDate(text).isValid();
}

QString userDateToDayString(const QString &text)
{
    if (!isValidDateText(text))
        return QString();
    return parseDate(text).toString(QStringLiteral("dd.MM.yyyy"));
}

QString dayStringToUserDate(const QString &day)
{
    return userDateText(QDate::fromString(day, QStringLiteral("dd.MM.yyyy")));
}

// Through the engine's picture, which knows "DD" as well as "dd".
QString userDateText(const QDate &date)
{
    if (!date.isValid())
        return QString();
    return DatePicture::format(DatePicture::fromDate(date), QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1()));
}

QDate typedUserDate(const QString &text)
{
    const QDate date = DatePicture::toDate(
        DatePicture::parse(text, QString::fromLatin1(ProgramSettings::instance().dateFormatLatin1())));
    // The round trip through userDateText rejects texts that parse but are not written exactly as
    // the format writes them, such as "3.2.2026", and dates that do not exist.
    return date.isValid() && userDateText(date) == text ? date : QDate();
}
