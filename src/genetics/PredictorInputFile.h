#pragma once

#include "PredictorParent.h"

#include <QCoreApplication>

#include <array>

// The predictor's input file (".fmi"): per parent a block of nine tagged lines,
// parent 1 first; a tag is followed directly by its value, the lines end in a
// single line feed and the file without one. Values are not escaped: a line
// break inside a value cannot be written and is written as a blank.
class PredictorInputFile
{
    Q_DECLARE_TR_FUNCTIONS(PredictorInputFile)

public:
    using Parents = std::array<PredictorParent, 2>;

    static QString compose(const Parents &parents);
    // Reads a file's text line by line into the given parents: a line holding
    // "<e1>" or "<e2>" makes its block current, lines before the first block are
    // ignored, a line without a known tag changes nothing, a repeated tag overwrites.
    static void read(const QString &content, Parents &parents);
    // Applies one line to a parent of the block (0 or 1); false when it holds no tag.
    static bool applyLine(const QString &line, int block, PredictorParent &parent);
};
