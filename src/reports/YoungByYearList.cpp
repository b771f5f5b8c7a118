/*
 * Helpers shared by the year lists of young animals: a year text is turned into a number, that
 * number decides which year groups show, the young are grouped by the year of whichever date
 * member the caller passes, and both lists get one shared table look.
 */
#include "YoungByYearList.h"

#include "LitterYears.h"

namespace YoungByYearList {

int yearValue(const QString &text)
{
    // Checked before "All", so a text holding both words gives 0; any other text that is not a
    // number also ends at 0 through toInt.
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

ListDocument::Look look()
{
    ListDocument::Look look = ListDocument::sheetLook();
    look.table = QStringLiteral("<tr><td><table width=100% bgcolor=#C0C0C0 border=0 cellpadding=2 cellspacing=2>");
    look.firstColour = QStringLiteral("white");
    look.secondColour = QStringLiteral("#D5E8FF");
    look.groupLine = QStringLiteral("<tr><td bgcolor=#FFFF80 colspan=%1 align=\"center\"><b>%2</b></td></tr>");
    look.coloursRunOn = true;
    return look;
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
