#pragma once

#include <QDate>
#include <QString>

// The treatment period of an illness (idau.dbf). Fresh records hold null texts,
// duration 0 and a null date.
struct MEDIKATION_
{
    QString tid;   // TID, animal
    QString dos;   // DOS, dose
    int dauer = 0; // DAUER, days
    QString kid;   // KID, illness
    QString ok;    // OK, confirmation
    QString arzn;  // ARZN, medicine
    QDate end;     // END; written, never read back

    bool operator==(const MEDIKATION_ &) const = default;
};
