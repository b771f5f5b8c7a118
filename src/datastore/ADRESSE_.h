#pragma once

#include <QString>

// A buyer (export.dbf), another address (addadd.dbf) or a vet (azt.dbf).
// Fresh records hold null texts; texts read from a table come back simplified,
// the remark and long e-mail and web addresses as stored (simplified in lists).
struct ADRESSE_
{
    QString id;          // ID
    QString bez;         // BEZ, designation
    QString anrede;      // ANREDE
    QString vorname;     // VORNAME
    QString nachname;    // NACHNAME
    QString strasse;     // STRASSE
    QString plz;         // PLZ
    QString ort;         // ORT
    QString telp;        // TELP
    QString teld;        // TELD
    QString fax;         // FAX
    QString mail;        // MAIL or its address memo
    QString http;        // HTTP or its address memo
    QString bem;         // BEM
    QString displayName; // filled by the readers by designation only

    bool operator==(const ADRESSE_ &) const = default;
};
