#pragma once

#include "JUNGTIER_.h"
#include "ListDocument.h"

#include <QList>
#include <QMap>
#include <QString>

struct SheetChoice;

// The young of the two year lists of young animals, grouped in one pass by
// the year of the date the list goes by (0 for none), the years ascending.
namespace YoungByYearList {

// The year value of a year text: 0 for a text holding "keine", -1 (every
// year) for one holding "All", else the number (0 when it is none).
int yearValue(const QString &text);
// Whether a group of the year is shown for the year value.
bool shows(int year, int value);
// The group row's label: the year above 1000, else "keine Angabe".
QString label(int year, const QString &none);
// The young under the year of their date, in the order given.
QMap<int, QList<JUNGTIER_>> byYear(const QList<JUNGTIER_> &young, QDate JUNGTIER_::*date);
// The year text the manager's choice stands for.
QString yearText(const SheetChoice &choice);
// The lists' look: grey captions, rows white and light blue running on
// through the yellow year lines.
ListDocument::Look look();

} // namespace YoungByYearList
