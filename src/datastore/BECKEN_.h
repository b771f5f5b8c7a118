#pragma once

#include <QString>

// A cage or stable with its cleaning cycle (container.dbf).
// Fresh records hold null texts, zero day numbers and the flag false.
struct BECKEN_
{
    QString id;            // ID
    QString bez;           // BEZ, designation
    QString size;          // BIG
    QString bedding;       // MENGE, litres of bedding
    QString cleanedText;   // CLEAN in the user date format
    QString cycle;         // CYCLUS, days between cleanings
    QString nextCleanText; // NEXTCLEAN in the user date format
    int cleanedDay = 0;    // CLEAN as Julian day number, 0 when blank
    int nextCleanDay = 0;  // NEXTCLEAN as Julian day number, 0 when blank
    int daysDue = 0;       // today minus NEXTCLEAN: positive when overdue; 0 when blank
    bool overdue = false;  // NEXTCLEAN lies before today (cage lists only)

    bool operator==(const BECKEN_ &) const = default;
};
