#pragma once

#include <QDate>
#include <QString>

// A stock animal (basis.dbf).
// Fresh records hold null texts; texts read from a table come back simplified.
struct STAMMTIER_
{
    QString id;          // ID; "nf" when the lookup found nothing
    QString name;        // NAME
    QString clan;        // CLAN, kennel name
    QString linie;       // LINIE, line (the breeding-group key)
    QString sex;         // SEX, translated word; its first letter tells female, male, castrate
    QString birthText;   // BIRTH in the user date format
    QString herkunft;    // HERKUNFT, origin key
    QString species;     // SPECIES
    QString picture;     // main picture: full path when read; writing leaves the stored choice alone
    QString status;      // STATUS code
    QString becken;      // BECKEN, cage key
    QString zl;          // ZL
    QString wid;         // WID, the young key the animal was taken over from
    QString eyes;        // EYES, eye colour
    QString code;        // CODE, studbook number
    QString spare2;
    QString spare3;
    int subStatus = -1;  // COLOR as a number
    QDate birth;         // BIRTH

    bool operator==(const STAMMTIER_ &) const = default;
};
