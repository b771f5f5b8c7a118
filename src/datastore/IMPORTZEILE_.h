#pragma once

#include <QString>

#include <array>

// One parsed row of an exchange import page; the import pages give the slots
// their meaning (slot 1 is the animal's name, slot 13 its sex).
struct IMPORTZEILE_
{
    std::array<QString, 14> texts;

    bool operator==(const IMPORTZEILE_ &) const = default;
};
