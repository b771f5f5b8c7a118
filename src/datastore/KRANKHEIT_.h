#pragma once

#include <QDate>
#include <QString>

// An illness of an animal (ill.dbf). Fresh records hold null texts and a null date.
struct KRANKHEIT_
{
    QString id;       // ID, chosen by the caller
    QString tid;      // TID, animal
    QString dateText; // DATE in the user's date format
    QString bem;      // BEM, description
    QString azid;     // AZID, vet
    QString med;      // MED, medication given
    QDate date;       // read by the animal's list only, never written

    bool operator==(const KRANKHEIT_ &) const = default;
};
