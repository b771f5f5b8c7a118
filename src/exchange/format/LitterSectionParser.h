#pragma once

#include "LitterImport.h"

#include <QString>

// Takes the litter section of an exchange file apart: blocks after "<w>"
// that hold a "<date>" line, each with its "<coparent>" line (the first
// counts) and its "<child>" rows, wherever they stand in the block. Dates of
// the block and of the young are "DD.MM.CCYY"; the partner's birth date is in
// the sender's own format. A block without a partner line is no litter. At
// most MaxLitters litters of MaxYoung young each are read.
class LitterSectionParser
{
public:
    static constexpr int MaxLitters = 500;
    static constexpr int MaxYoung = 100;

    static LitterImport parse(const QString &section, const QString &receiverPicture,
                              const LitterImportLimits &limits);
};
