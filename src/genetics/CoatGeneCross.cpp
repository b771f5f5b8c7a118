/*
 * Checks that both codes have one token per breed locus, each found in its locus's table. It then
 * feeds the builder locus by locus: L through its class list, every other locus through the
 * pair-code shares of the two table rows. Any failed check leaves the results empty.
 */
#include "CoatGeneCross.h"

#include "ClassCodeBuilder.h"
#include "LocusTable.h"
#include "PairShares.h"

#include <array>
#include <optional>

CoatGeneCross::CoatGeneCross(const QString &first, const QString &second)
{
    const std::optional<QStringList> a = ClassCodeBuilder::locusTokens(first, BreedLoci.size());
    const std::optional<QStringList> b = ClassCodeBuilder::locusTokens(second, BreedLoci.size());
    if (!a || !b)
        return;
    std::array<int, 9> rowA{};
    std::array<int, 9> rowB{};
    for (std::size_t k = 0; k < BreedLoci.size(); ++k) {
        const LocusTable &table = LocusTable::of(BreedLoci[k]);
        rowA[k] = table.rowOf(a->at(static_cast<qsizetype>(k)));
        rowB[k] = table.rowOf(b->at(static_cast<qsizetype>(k)));
        if (rowA[k] < 0 || rowB[k] < 0)
            return;
    }
    ClassCodeBuilder builder;
    for (std::size_t k = 0; k < BreedLoci.size(); ++k) {
        if (BreedLoci[k] != Locus::L) {
            // Both rows go to pairClassShares as read, without the ordering used for L.
            builder.addPairLocus(pairClassShares(rowA[k], rowB[k]));
            continue;
        }
        // The earlier row crosses first; that fixes the order of the classes.
        const auto at = static_cast<qsizetype>(k);
        if (rowB[k] < rowA[k])
            crossL(b->at(at), a->at(at));
        else
            crossL(a->at(at), b->at(at));
        builder.addClassLocus(classesL);
    }
    resultCodes = builder.codes();
    resultShares = builder.shares();
    openShare = builder.openShare();
}

void CoatGeneCross::crossL(const QString &first, const QString &second)
{
    // classesL keeps the L cross, so it can still be read after construction.
    classesL = LocusClassList::cross(Locus::L, first, second);
}
