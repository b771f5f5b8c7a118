#pragma once

#include <QDate>
#include <QString>

// A bought animal: the row naming the origin it came from (originanim.dbf).
// Fresh records hold null texts and a null date.
struct HERKUNFTTIER_
{
    QString id;     // ID, the origin
    QString tid;    // T_ID, the animal
    QString got;    // GOT as text in the user's date format
    QString bem;    // BEM
    QString euro;   // EURO, the price as free text
    QDate gotDate;  // GOT as a date
    QString spare1; // three texts no record operation fills or reads
    QString spare2;
    QString spare3;

    bool operator==(const HERKUNFTTIER_ &) const = default;
};
