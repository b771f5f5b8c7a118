#pragma once

#include <QDate>
#include <QString>

// An animal that came back from a buyer (backrev.dbf), with the hand-over it undoes.
// Fresh records hold null texts and null dates; the readers leave both dates null.
struct RUECKNAHME_
{
    QString id;            // ID, the take-back
    QString animal;        // TID
    QString backText;      // ZAM in the user date format
    QString backPrice;     // ZPREIS, paid back
    QString handOverText;  // AM in the user date format
    QString buyer;         // AN, buyer key
    QString handOverPrice; // PREIS
    QString remark;        // BEM
    QDate back;            // ZAM
    QDate handOver;        // AM

    bool operator==(const RUECKNAHME_ &) const = default;
};
