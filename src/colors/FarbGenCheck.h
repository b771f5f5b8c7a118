#pragma once

#include "GenCodeCheck.h"

// Checks the form of a colour gene code at construction: seven tokens for the
// loci A, B, C, E, P, Rn and S; the yellow-enhancer marker "+GV" is ignored.
class FarbGenCheck : public GenCodeCheck
{
    Q_OBJECT

public:
    explicit FarbGenCheck(const QString &code);

    // The locus tokens of a colour code, the first "+GV" taken out.
    static QStringList locusTokens(const QString &code);
};

// The silent form of the same check.
bool isValidFarbCode(const QString &code);
