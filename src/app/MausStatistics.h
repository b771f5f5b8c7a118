#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The statistics of the main window's menu as chart texts: a title, subtitle
// and footer line, a header line and one "label<TAB>count" row per line. Each
// walks the tables once through the data store.
namespace MausStatistics {

// Counts of female, male, other (castrates) and blank SEX texts.
QList<int> countSexesOfStamm();
QList<int> countSexesOfJung();

// Stock (standard and breeding) by age in months, even ages only, the undated first.
QString rowsOfAgeStructure();
// The five status rows, always present.
QString rowsOfStatus();
// Litters by number of young from 1 up to at least 5.
QString rowsOfLitterSizes();
// The mean birth weight text and the rows of the eleven weight classes;
// empty when no young has a birth weight.
QStringList birthWeightClassRows();
// The same from weights in grams (weights below 10 do not count).
QStringList birthWeightClassRows(const QList<int> &grams);
// Single birth weights are not collected: always empty.
QStringList birthWeightRows();

// The chart text of a stock kind (0 age structure, 1 status, 2 sexes) or a
// young kind (0 sexes, 1 litter sizes, 3 birth-weight classes); empty for any
// other kind, and for birth weights when there are none.
QString stammChartText(int kind);
QString jungChartText(int kind);

// The chart text with the species after the subtitle, for the per-species files.
QString withSpecies(const QString &text, const QString &subtitle, const QString &species);

} // namespace MausStatistics
