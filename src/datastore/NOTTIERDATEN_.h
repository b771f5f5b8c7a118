#pragma once

#include <QDate>
#include <QString>

// The stay of an emergency or guest animal (notdates.dbf).
// Fresh records hold null texts; texts read from a table come back simplified,
// the remark memo as stored.
struct NOTTIERDATEN_
{
    QString id;              // OLDIE
    QString deathText;       // TOD
    QString abnehmer;        // ABNEHMER, key of the new keeper
    QString picture;         // PFAD
    QString remark;          // BEM
    int vertrag = 0;         // VERTRAG: 0 none, 1 protection contract, 2 care contract
    QString pricePerDay;     // KOHLE
    QString fromText;        // VON
    QString untilText;       // BIS
    QString emergencyPhone;  // NOTRUF
    QDate death;             // TOD
    QDate from;              // VON
    QDate until;             // BIS

    bool operator==(const NOTTIERDATEN_ &) const = default;
};
