#pragma once

#include <QString>

#include <array>

// Fixed texts shared by many windows. They are shown as they stand, whatever
// language the interface uses, so they are never passed through a translator.

// By the stock-animal status code 0 to 5.
extern const std::array<QString, 6> StatusNames;
// By the sub-status number 0 to 8 of an animal with status 0 (also its keeping kind).
extern const std::array<QString, 9> SubStatusNames;
// The same sub-statuses by their German names, as the stock-animal data sheet prints them.
extern const std::array<QString, 9> SubStatusNamesGerman;
// Birth-weight classes in grams, lightest first.
extern const std::array<QString, 11> WeightClasses;
// The one centred italic line printed at the foot of every HTML page.
extern const QString HtmlFooter;
// The stored name of the origin record of the breeder's own animals.
extern const QString MyBreeding;
// Base-data rows of the certificate.
extern const std::array<QString, 10> ColumnTitles;
// Animal-data rows of the sale contract.
extern const std::array<QString, 9> FieldLabels;
// Default certificate labels by label number.
extern const std::array<QString, 24> CertLabelsEn;
extern const std::array<QString, 24> CertLabelsDe;
extern const std::array<QString, 24> CertLabelsNo;
// Entry n is the decimal text of n; the litter tree's row codes.
extern const std::array<QString, 13> NumberTexts;

// Status 1 to 5 by its name, status 0 by its sub-status name. An unknown
// sub-status of status 0 shows as "Standard"; an unknown status as the empty text.
QString statusName(int status, int subStatus);
