#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

struct SheetChoice;
struct WURF_;

// The litters of the year lists grouped by the year of their date (0 for
// none) in one pass, and the year a list was asked for.
namespace LitterYears {

int yearOf(const WURF_ &litter);
// The litter's day as "yyyyMMdd", blanks for none: sorts the rows of a year by date.
QString dayKey(const WURF_ &litter);
// Every litter under its year, the years ascending, each year's litters in the order given.
QMap<int, QList<WURF_>> byYear(const QList<WURF_> &litters);

// A year text: one holding "keine" is year 0, else one holding "All" all
// years, else the number, a negative one all years and no number year 0.
std::optional<int> chosenYear(const QString &text);
// The year text a list of the data-sheet manager passes for the user's choice.
QString yearText(const SheetChoice &choice);

} // namespace LitterYears
