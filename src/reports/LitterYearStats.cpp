/*
 * Sums the counts of each added litter and turns the totals into two-decimal figures, returning
 * 0.00 for any division when there are no young.
 */
#include "LitterYearStats.h"

void LitterYearStats::addLitter(const QList<int> &counts)
{
    ++m_litters;
    m_young += counts.value(0);
    m_males += counts.value(1);
    m_females += counts.value(2);
    m_stillborn += counts.value(3);
}

QString LitterYearStats::averageSize() const
{
    // A year with young has at least one litter, so m_litters is never zero here; for example, 20
    // young in 3 litters gives 6.67.
    return QString::number(m_young == 0 ? 0.0 : double(m_young) / m_litters, 'f', 2);
}

QString LitterYearStats::maleShare() const
{
    return share(m_males);
}

QString LitterYearStats::femaleShare() const
{
    return share(m_females);
}

QString LitterYearStats::stillbornShare() const
{
    return share(m_stillborn);
}

QString LitterYearStats::share(int part) const
{
    // Each share is taken of all young, not of all litters: 9 males among 20 young gives 45.00.
    return QString::number(m_young == 0 ? 0.0 : double(part) / m_young * 100, 'f', 2);
}
