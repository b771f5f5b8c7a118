#pragma once

#include <QString>

// One row of a built-in table. Colour and breed rows carry all three columns;
// markings, pattern colours and bicolours have no numeric code.
struct GenotypeRow
{
    QString name;     // German name
    QString code;     // numeric colour or breed code
    QString genotype; // stored as given, never derived from the code

    bool operator==(const GenotypeRow &) const = default;
};
