/*
 * Holds helpers for the year lists. yearOf and dayKey read a litter's Julian day, byYear groups
 * litters under yearOf, and chosenYear and yearText convert between a year text and a SheetChoice.
 */
#include "LitterYears.h"

#include "SheetChoice.h"
#include "WURF_.h"

#include <QDate>

namespace LitterYears {

int yearOf(const WURF_ &litter)
{
    // A Julian day of 0 means no date, so such a litter falls under year 0 rather than under the
    // year that day would convert to.
    return litter.julianDay == 0 ? 0 : QDate::fromJulianDay(litter.julianDay).year();
}

QString dayKey(const WURF_ &litter)
{
    // Eight blanks keep the key as long as a dated one, and in a plain string comparison they come
    // before every date.
    return litter.julianDay == 0 ? QStringLiteral("        ")
                                 : QDate::fromJulianDay(litter.julianDay).toString(QStringLiteral("yyyyMMdd"));
}

QMap<int, QList<WURF_>> byYear(const QList<WURF_> &litters)
{
    QMap<int, QList<WURF_>> years;
    for (const WURF_ &litter : litters)
        years[yearOf(litter)].append(litter);
    return years;
}

std::optional<int> chosenYear(const QString &text)
{
    const SheetChoice choice = SheetChoice::fromYearText(text);
    // Both an explicit "all" choice and a negative year mean no single year.
    if (choice.scope == SheetChoice::Scope::All || choice.year < 0)
        return std::nullopt;
    return choice.year;
}

QString yearText(const SheetChoice &choice)
{
    switch (choice.scope) {
    case SheetChoice::Scope::All:
        return QStringLiteral("Alle Jahre");
    case SheetChoice::Scope::Undated:
        return QStringLiteral("keine Angabe");
    case SheetChoice::Scope::One:
        break;
    }
    return QString::number(choice.year);
}

} // namespace LitterYears
