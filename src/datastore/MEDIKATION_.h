#pragma once

#include <QDate>
#include <QString>

// The treatment period of an illness (idau.dbf). Fresh records hold null texts,
// duration 0 and a null date.
struct MEDIKATION_
{
    QString tid;       // TID, animal
    QString dos;       // DOS, dose
    int dauer = 0;     // DAUER, days
    QString dauerText; // DAUER as read; when not null it is written instead of dauer
    QString kid;       // KID, illness
    QString ok;        // OK, confirmation
    QString arzn;      // ARZN, medicine
    QDate end;         // END

    bool operator==(const MEDIKATION_ &) const = default;
};
