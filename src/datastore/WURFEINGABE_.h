#pragma once

#include <QString>

// The input of the litter dialog; no table holds it.
// Fresh records hold null texts; texts read from a table come back simplified.
struct WURFEINGABE_
{
    QString dateText;  // litter date in the user format
    int count = 0;     // number of young
    QString remark;
    QString kind;

    bool operator==(const WURFEINGABE_ &) const = default;
};
