#pragma once

#include <QString>

// An origin: breeder or seller (origin.dbf).
// Fresh records hold null texts; texts read from a table come back simplified,
// the remark and long e-mail and web addresses as stored (simplified in lists).
struct HERKUNFT_
{
    QString id;           // ID
    QString bez;          // BEZ, designation
    QString anrede;       // ANREDE
    QString vorname;      // VORNAME
    QString nachname;     // NACHNAME
    QString strasse;      // STRASSE
    QString plz;          // PLZ
    QString ort;          // ORT
    QString clan;         // CLAN, kennel name
    QString telp;         // TELP
    QString teld;         // TELD
    QString fax;          // FAX
    QString mail;         // MAIL or its address memo
    QString http;         // HTTP or its address memo
    QString bem;          // BEM
    QString displayName;  // filled on reading only

    bool operator==(const HERKUNFT_ &) const = default;
};
