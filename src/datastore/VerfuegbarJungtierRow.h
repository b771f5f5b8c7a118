#pragma once

#include <QDate>
#include <QString>

// A young animal still with the breeder (not taken into the stock, without
// buyer, hand-over, cause or date of death) with the texts of its colour row.
struct VerfuegbarJungtierRow
{
    QString id;          // TID simplified
    QDate birth;         // GEB; null for no date
    QString name;        // NAME simplified
    QString sex;         // SEX simplified
    QString colourNames; // breed, colour and marking names
    QString colourCodes; // gene codes, reduced as key 150 says
    QString skin;        // hairless-loci code

    bool operator==(const VerfuegbarJungtierRow &) const = default;
};
