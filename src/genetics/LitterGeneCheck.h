#pragma once

#include "COLORDATA_.h"
#include "COLOR_.h"

#include <QList>
#include <QStringList>

// Whether a young's colour and breed gene codes can come from its two parents,
// locus by locus. A locus is judged only where all three codes hold a token for
// it; a code with fewer tokens leaves the loci beyond them unjudged.
class LitterGeneCheck
{
public:
    // The litter editor's form: reads both parents' colour rows and sets ok
    // only; the conflict lists stay empty.
    LitterGeneCheck(const QString &firstId, const QString &secondId, const COLORDATA_ &young);
    // The conflict dialog's form: every conflicting locus in ascending order;
    // ok stays true.
    LitterGeneCheck(const COLOR_ &first, const COLOR_ &second, const COLORDATA_ &young);

    // A parent's colour record as the check and the conflict dialog read it:
    // the own stock's row, a foreign-bred animal's ("u" key) own record.
    static COLOR_ parentColour(const QString &id);
    // The locus tokens of a colour code (the yellow-enhancer mark left out) or
    // of a breed code.
    static QStringList colourTokens(const QString &code);
    static QStringList breedTokens(const QString &code);

    // True when the young's token at the locus cannot come from the parents'.
    static bool colourConflict(const QStringList &first, const QStringList &second, const QStringList &young,
                               int locus);
    static bool breedConflict(const QStringList &first, const QStringList &second, const QStringList &young,
                              int locus);

    bool ok = true;
    QList<int> breedConflicts;
    QList<int> colorConflicts;
};
