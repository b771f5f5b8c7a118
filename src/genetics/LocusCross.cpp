/*
 * Expands one class of one locus into genotypes with shares. The four combinations from
 * LocusClassList::cross are filtered to those whose table class equals the wanted one. They are
 * counted per distinct genotype, and each count is divided by the number that qualified.
 */
#include "LocusCross.h"

#include "LocusClassList.h"
#include "LocusTable.h"

#include <array>
#include <optional>

namespace {

std::optional<Locus> locusOfType(int type)
{
    static constexpr std::array<Locus, 16> loci{Locus::A,  Locus::B,  Locus::C,  Locus::E, Locus::P,  Locus::Rn,
                                                Locus::S,  Locus::L,  Locus::Rh, Locus::M, Locus::St, Locus::Rx,
                                                Locus::Fz, Locus::Lu, Locus::Ch, Locus::Sn};
    if (type < 0 || type >= static_cast<int>(loci.size()))
        return std::nullopt;
    return loci[static_cast<std::size_t>(type)];
}

} // namespace

LocusCross::LocusCross(const QString &first, const QString &second, int type, unsigned int wantedClass)
    : classNumber(wantedClass)
{
    const std::optional<Locus> locus = locusOfType(type);
    // An unknown type or the Rn class 0 returns with both lists empty and qualifyingCount 0.
    if (!locus || (*locus == Locus::Rn && classNumber == 0))
        return;
    const LocusTable &table = LocusTable::of(*locus);
    QList<int> counts;
    for (const QString &genotype : LocusClassList::cross(*locus, first, second).combinations) {
        const int number = table.classOf(genotype);
        if (number < 0 || static_cast<unsigned int>(number) != classNumber)
            continue;
        const qsizetype at = genotypes.indexOf(genotype);
        if (at < 0) {
            genotypes.append(genotype);
            counts.append(1);
        } else {
            ++counts[at];
        }
        ++qualifyingCount;
    }
    // Example: three qualifying combinations, two of them the same genotype, give shares 2/3 and
    // 1/3.
    for (const int count : std::as_const(counts))
        shares.append(static_cast<double>(count) / qualifyingCount);
}
