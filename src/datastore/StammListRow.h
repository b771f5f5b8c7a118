#pragma once

#include <QDate>
#include <QString>

// One stock animal as the animal list shows it: the basis row's columns with the
// colour texts and the designations of its breeding group and cage resolved.
struct StammListRow
{
    QString id;         // ID as stored, blank padding kept
    QString storedName; // NAME as stored without its trailing blanks: the letter filter looks at its first character
    QString name;       // NAME simplified
    QString sex;        // SEX simplified
    QDate birth;        // BIRTH; null for no date
    int status = 0;     // STATUS as an integer
    QString herkunft;   // HERKUNFT, the origin key as stored
    QString code;       // CODE, the studbook number, simplified
    QString colourNames; // breed, colour and marking names
    QString colourCodes; // gene codes, in the store's alternative form
    QString zuchtgruppe; // designation of the group LINIE names; empty when none
    QString becken;      // designation of the cage BECKEN names; empty when none

    bool operator==(const StammListRow &) const = default;
};
