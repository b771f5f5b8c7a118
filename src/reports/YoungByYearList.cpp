#include "YoungByYearList.h"

#include "LitterYears.h"

namespace YoungByYearList {

int yearValue(const QString &text)
{
    if (text.contains(QLatin1String("keine")))
        return 0;
    if (text.contains(QLatin1String("All")))
        return -1;
    return text.trimmed().toInt();
}

bool shows(int year, int value)
{
    return value == -1 || value == 1 || year == value;
}

QString label(int year, const QString &none)
{
    return year > 1000 ? QString::number(year) : none;
}

QMap<int, QList<JUNGTIER_>> byYear(const QList<JUNGTIER_> &young, QDate JUNGTIER_::*date)
{
    QMap<int, QList<JUNGTIER_>> years;
    for (const JUNGTIER_ &animal : young) {
        const QDate day = animal.*date;
        years[day.isValid() ? day.year() : 0].append(animal);
    }
    return years;
}

QString yearText(const SheetChoice &choice)
{
    return LitterYears::yearText(choice);
}

} // namespace YoungByYearList
