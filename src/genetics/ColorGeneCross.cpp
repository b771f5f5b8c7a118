/*
 * Crosses over the colour loci. The full constructor checks and crosses every locus, passing
 * LocusB through the pair-code shares and every other locus through its class list. The second
 * constructor crosses one locus only, sets recordFlag, and keeps the class list for every locus
 * but LocusB.
 */
#include "ColorGeneCross.h"

#include "ClassCodeBuilder.h"
#include "LocusTable.h"
#include "PairShares.h"

#include <optional>

namespace {

// The ColourLoci index that the full cross decides by the pair-code device.
constexpr int LocusB = 1;

} // namespace

ColorGeneCross::ColorGeneCross(const QString &first, const QString &second)
{
    const std::optional<QStringList> a = ClassCodeBuilder::locusTokens(first, ColourLoci.size());
    const std::optional<QStringList> b = ClassCodeBuilder::locusTokens(second, ColourLoci.size());
    if (!a || !b)
        return;
    std::array<int, 7> rowA{};
    std::array<int, 7> rowB{};
    for (std::size_t k = 0; k < ColourLoci.size(); ++k) {
        const LocusTable &table = LocusTable::of(ColourLoci[k]);
        rowA[k] = table.rowOf(a->at(static_cast<qsizetype>(k)));
        rowB[k] = table.rowOf(b->at(static_cast<qsizetype>(k)));
        if (rowA[k] < 0 || rowB[k] < 0)
            return;
    }
    ClassCodeBuilder builder;
    for (int k = 0; k < static_cast<int>(ColourLoci.size()); ++k) {
        const auto at = static_cast<std::size_t>(k);
        if (k == LocusB) {
            builder.addPairLocus(pairClassShares(rowA[at], rowB[at]));
            continue;
        }
        // The earlier row crosses first; that fixes the order of the classes.
        const bool turn = rowB[at] < rowA[at];
        // turn swaps the parents so the lower table row crosses first: rows 3 and 1 cross b's
        // token before a's.
        locusClasses[at] = LocusClassList::cross(ColourLoci[at], (turn ? b : a)->at(k), (turn ? a : b)->at(k));
        builder.addClassLocus(locusClasses[at]);
    }
    resultCodes = builder.codes();
    resultShares = builder.shares();
    openShare = builder.openShare();
}

ColorGeneCross::ColorGeneCross(const QString &first, const QString &second, const QString &wanted, int locus)
    : recordFlag(true)
{
    if (locus < 0 || locus >= static_cast<int>(ColourLoci.size()))
        return;
    const LocusClassList list = LocusClassList::cross(ColourLoci[static_cast<std::size_t>(locus)], first, second);
    // For LocusB the slot in locusClasses keeps what it held; combinations and alleles are filled
    // all the same.
    if (locus != LocusB)
        locusClasses[static_cast<std::size_t>(locus)] = list;
    combinations = list.combinations;
    alleles = list.alleles;
    wantedFound = !wanted.isEmpty() && combinations.contains(wanted);
}
