#pragma once

#include <QString>

// The parents of an own animal (geneal1.dbf); a null parent is not given, "n" unknown.
// Fresh records hold null texts; texts read from a table come back simplified.
struct ELTERN_
{
    QString id;      // ID; "Nix" (translated) when no row exists
    QString mother;  // M
    QString father;  // V

    bool operator==(const ELTERN_ &) const = default;
};
