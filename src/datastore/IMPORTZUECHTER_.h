#pragma once

#include <QString>

// The breeder of an imported animal as the exchange file describes it.
// Fresh records hold null texts.
struct IMPORTZUECHTER_
{
    QString designation; // short name of the breeder
    QString salutation;
    QString clan;        // kennel name
    QString name;        // first name, a blank, last name
    QString street;
    QString place;       // postcode, a blank, place
    QString path;        // path of the ancestor it belongs to; empty outside pedigree rows

    bool operator==(const IMPORTZUECHTER_ &) const = default;
};

// The name under which the duplicate checks of the store take it.
using AddDataRecord = IMPORTZUECHTER_;
