#pragma once

#include <QDate>
#include <QString>

// A weighing of an animal (waa.dbf). Fresh records hold null texts and a null date.
struct WAAGE_
{
    QString id;       // ID
    QString tid;      // TID, animal
    QString dateText; // DATE as "dd.MM.yyyy"
    QString gramm;    // GRAMM
    QString grund;    // GRUND, reason
    QDate date;       // DATE

    bool operator==(const WAAGE_ &) const = default;
};
