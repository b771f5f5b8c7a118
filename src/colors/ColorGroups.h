#pragma once

#include "Result.h"

// The start's way to the built-in colour, breed and marking terms; the writing
// is ColourTermSave's.
class ColorGroups
{
public:
    static ColorGroups &instance();

    // As ColourTermSave::seed and seedIfEmpty, on the program's store.
    Result<void> seedTranslations();
    void seedIfEmpty();

private:
    ColorGroups() = default;
};
