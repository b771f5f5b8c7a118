#pragma once

#include <QString>

// An appointment of the calendar (dtw.dbf). Fresh records hold null texts.
struct TERMIN_
{
    QString unused;   // the ID travels in did
    QString prio;     // PRIO, index of the priority choice
    QString kat;      // KAT, category
    QString dateText; // DATE as "dd.MM.yyyy"
    QString bem;      // BEM, remark
    QString time;     // TIME, "hh:mm" or "--:--"
    QString kurz;     // KURZ, short text
    QString did;      // DID, appointment ID

    bool operator==(const TERMIN_ &) const = default;
};
