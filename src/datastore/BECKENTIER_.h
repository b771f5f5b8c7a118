#pragma once

#include <QString>

// An animal as the cage overview lists it: a stock animal living in a cage, or a
// young animal living with its mother or in a cage of its own.
struct BECKENTIER_
{
    QString id;     // animal ID or young-animal key, as stored
    QString name;   // NAME
    QString sex;    // SEX
    QString colour; // breed/colour/marking names
    QString born;   // birth date as "DD.MM.CCYY", empty when none

    bool operator==(const BECKENTIER_ &) const = default;
};
