#pragma once

#include <QString>
#include <QStringList>

// A breeding group (zgf.dbf); stock animals name it by its ID.
// Fresh records hold null texts and an empty colour list.
struct ZUCHTGRUPPE_
{
    QString id;          // ID
    QString bez;         // BEZ, designation, unique
    QString fell;        // FELL, coat
    QString description; // BEM
    QStringList colours; // COLOR

    bool operator==(const ZUCHTGRUPPE_ &) const = default;
};
