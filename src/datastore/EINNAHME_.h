#pragma once

#include <QDate>
#include <QString>

// An income or consumption booking (einbu.dbf).
struct EINNAHME_
{
    QString id;            // ID
    QString x3;            // X3, spare
    QString posid;         // POSID, the article
    QString menge;         // MENGE
    QString suffix;        // SUFFIX
    QString preis;         // PREIS, price of the whole booking
    QString kunde;         // KUNDE, customer as a partner key
    bool verbrauch = true; // VERBRAUCH, own consumption
    bool korr = false;     // KORR, correction booking
    QString datum;         // DATUM in the user's date format
    QDate date;            // not filled by the data store
    QString desc;          // DESC, remark

    bool operator==(const EINNAHME_ &) const = default;
};
