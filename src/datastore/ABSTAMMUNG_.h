#pragma once

#include <QString>

// The descent of any animal for the pedigree views.
// Fresh records hold null texts; texts read from a table come back simplified.
struct ABSTAMMUNG_
{
    QString id;
    QString name;
    QString sex;
    QString birthText;
    QString origin;      // designation of the animal's origin
    QString colorNames;
    QString mother;
    QString father;

    bool operator==(const ABSTAMMUNG_ &) const = default;
};
