/*
 * Crosses the two tokens at the chosen breed locus and looks the wanted genotype up among the
 * combinations; an empty wanted text is never found.
 */
#include "CoatLocusCross.h"

#include "LocusClassList.h"

CoatLocusCross::CoatLocusCross(const QString &first, const QString &second, const QString &wanted, int locus)
{
    if (locus < 0 || locus >= static_cast<int>(BreedLoci.size()))
        return;
    combinations = LocusClassList::cross(BreedLoci[static_cast<std::size_t>(locus)], first, second).combinations;
    wantedFound = !wanted.isEmpty() && combinations.contains(wanted);
}
