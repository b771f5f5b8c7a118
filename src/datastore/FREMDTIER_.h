#pragma once

#include <QDate>
#include <QString>

// A foreign-bred animal (genealani.dbf) or a guest or emergency animal (notani.dbf).
// Fresh records hold null texts; texts read from a table come back simplified,
// the guest animal's medication memo as stored.
struct FREMDTIER_
{
    QString id;           // ID; "nf" when the lookup found nothing
    QString name;         // NAME
    QString color;        // COLOR (studbook number); MED memo for guest animals
    QString clan;         // CLAN, origin key of the breeder
    QString code;         // CODE
    QString clanName;     // the breeder's kennel name
    QString sex;          // SEX
    QString birthText;    // GEB in the user date format
    QString father;       // PID; "n" when unknown
    QString mother;       // MID; "n" when unknown
    int art = 2;          // ART
    QDate birth;          // GEB
    QString breederName;  // the breeder's first name and surname, or designation

    bool operator==(const FREMDTIER_ &) const = default;
};
