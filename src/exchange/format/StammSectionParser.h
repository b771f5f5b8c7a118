#pragma once

#include "StammImport.h"

#include <QString>

// Takes the stamm section of an exchange file apart: one tag per line, the
// first of "<name>", "<clan>", "<sex>", "<geb>", "<herk>", "<color>",
// "<zbnr>", "<bem>", "<gew>", "<stark>" found in a line decides, its value
// runs to the line's end. The breeder text splits at "##", the colour text at
// "$$". Whatever the section holds, the result is bounded: at most
// MaxTaggedLines lines are read, every value is cut to its column.
class StammSectionParser
{
public:
    static constexpr int MaxTaggedLines = 100;

    static StammImport parse(const QString &section, const QString &receiverPicture,
                             const StammImportLimits &limits);
};
