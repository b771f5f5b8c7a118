#pragma once

#include <QList>
#include <QString>

// The figures that close each year of the year lists: litters, young, and
// the average litter size and the shares of males, females and stillbirths,
// each with two decimals, 0.00 for a year without young.
class LitterYearStats
{
public:
    // The counts of ObjectDataStore::getWurfCounts: young, males, females, stillborn, ...
    void addLitter(const QList<int> &counts);

    int litters() const { return m_litters; }
    int young() const { return m_young; }
    QString averageSize() const;
    QString maleShare() const;
    QString femaleShare() const;
    QString stillbornShare() const;

private:
    QString share(int part) const;

    int m_litters = 0;
    int m_young = 0;
    int m_males = 0;
    int m_females = 0;
    int m_stillborn = 0;
};
