#pragma once

#include <QDate>
#include <QString>

// The death of an animal (stato.dbf; a young keeps it in its own row).
// Fresh records hold null texts and a null date.
struct TOD_
{
    QString id;        // ID, the animal
    QString dateText;  // WANN in the user date format
    QString cause;     // WARUM
    QDate date;        // WANN

    bool operator==(const TOD_ &) const = default;
};
