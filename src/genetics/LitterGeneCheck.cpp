/*
 * Checks a young's colour and breed codes against its parents, locus by locus. Each locus is
 * crossed with ColorGeneCross or CoatLocusCross in their one-locus form. A conflict means the
 * young's token is not among the genotypes that cross gives. The first constructor stops at the
 * first conflict, and the second collects every conflicting index.
 */
#include "LitterGeneCheck.h"

#include "CoatLocusCross.h"
#include "ColorGeneCross.h"
#include "FarbGenCheck.h"
#include "GenTokens.h"
#include "ObjectDataStore.h"
#include "StoreAnimals.h"

namespace {

constexpr int ColourLocusCount = 7;
constexpr int BreedLocusCount = 9;

// A locus is judged only if all three token lists reach it; otherwise the helpers report no
// conflict.
bool judged(const QStringList &first, const QStringList &second, const QStringList &young, int locus)
{
    return locus < first.size() && locus < second.size() && locus < young.size();
}

} // namespace

LitterGeneCheck::LitterGeneCheck(const QString &firstId, const QString &secondId, const COLORDATA_ &young)
{
    const COLOR_ first = parentColour(firstId);
    const COLOR_ second = parentColour(secondId);
    const QStringList f1 = colourTokens(first.fcode), f2 = colourTokens(second.fcode), fy = colourTokens(young.fcode);
    // The loop condition stops at the first colour conflict, and the early return then skips the
    // breed loci altogether.
    for (int k = 0; k < ColourLocusCount && ok; ++k)
        ok = !colourConflict(f1, f2, fy, k);
    if (!ok)
        return;
    const QStringList r1 = breedTokens(first.rcode), r2 = breedTokens(second.rcode), ry = breedTokens(young.rcode);
    for (int k = 0; k < BreedLocusCount && ok; ++k)
        ok = !breedConflict(r1, r2, ry, k);
}

LitterGeneCheck::LitterGeneCheck(const COLOR_ &first, const COLOR_ &second, const COLORDATA_ &young)
{
    const QStringList f1 = colourTokens(first.fcode), f2 = colourTokens(second.fcode), fy = colourTokens(young.fcode);
    for (int k = 0; k < ColourLocusCount; ++k) {
        if (colourConflict(f1, f2, fy, k))
            colorConflicts.append(k);
    }
    const QStringList r1 = breedTokens(first.rcode), r2 = breedTokens(second.rcode), ry = breedTokens(young.rcode);
    for (int k = 0; k < BreedLocusCount; ++k) {
        if (breedConflict(r1, r2, ry, k))
            breedConflicts.append(k);
    }
}

COLOR_ LitterGeneCheck::parentColour(const QString &id)
{
    return ObjectDataStore::instance().animals().getTierColor(id);
}

QStringList LitterGeneCheck::colourTokens(const QString &code) { return FarbGenCheck::locusTokens(code); }

QStringList LitterGeneCheck::breedTokens(const QString &code) { return genTokens(code); }

bool LitterGeneCheck::colourConflict(const QStringList &first, const QStringList &second, const QStringList &young,
                                     int locus)
{
    if (!judged(first, second, young, locus))
        return false;
    // The list position doubles as the engine's locus number, so token k must belong to locus k (0
    // A ... 6 S).
    return !ColorGeneCross(first[locus], second[locus], young[locus], locus).wantedFound;
}

bool LitterGeneCheck::breedConflict(const QStringList &first, const QStringList &second, const QStringList &young,
                                    int locus)
{
    if (!judged(first, second, young, locus))
        return false;
    return !CoatLocusCross(first[locus], second[locus], young[locus], locus).wantedFound;
}
