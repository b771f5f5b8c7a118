#pragma once

#include "DesignStore.h"

// The look of the printed pedigree tree: the four box styles (base animal,
// female, male and unknown ancestors), box widths, branch and page colours,
// what is hidden and how dates are written. INI file "QB2_Tree".
class BaumDesign : public DesignStore
{
public:
    static BaumDesign &instance();

    static constexpr int DateFormatKey = 58;   // "DDMMCC"
    static constexpr int BirthPrefixKey = 59;  // "PRED"

    // Keys 0 to 57: the box styles, box widths, colours and hiding switches,
    // which the certificate designs keep under the same names and defaults.
    static QList<DesignKey> sharedKeys();

    using DesignStore::font;
    using DesignStore::setFont;
    using DesignStore::sync;

private:
    BaumDesign();
};
