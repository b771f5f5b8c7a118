#pragma once

#include <QDate>
#include <QString>

// An expense or purchase booking (ausbu.dbf).
struct AUSGABE_
{
    QString id;        // ID
    QString x3;        // X3, spare
    QString posid;     // POSID, the article
    QString menge;     // MENGE
    QString suffix;    // SUFFIX
    QString preis;     // PREIS, price of the whole booking
    QString handler;   // HANDLER, seller as a partner key
    bool korr = false; // KORR, correction booking
    QString datum;     // DATUM in the user's date format
    QDate date;        // not filled by the data store
    QString desc;      // DESC, remark

    bool operator==(const AUSGABE_ &) const = default;
};
