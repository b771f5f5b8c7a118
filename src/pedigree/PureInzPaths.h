#pragma once

#include "InzPathPair.h"

#include <QList>

#include <vector>

class InbreedingCoefficient;

// The pairs of paths behind an inbreeding coefficient, for the report rows:
// every pair of a dam-side and a sire-side path that meet only in their common
// ancestor A, worth (1/2)^(n1+n2+1) * (1 + F_A). Shorter pairs come first; the
// list stops at maxRows pairs or after a bounded amount of searching, and what
// the unlisted pairs add up to is the coefficient less the listed ones.
class PureInzPaths
{
public:
    static constexpr int MaxRows = 1000;
    static constexpr long long MaxSteps = 2'000'000;

    explicit PureInzPaths(const InbreedingCoefficient &coefficient, int maxRows = MaxRows,
                          long long maxSteps = MaxSteps);

    const QList<InzPathPair> &pairs() const { return m_pairs; }
    bool isComplete() const { return m_complete; }
    // The coefficient less the listed pairs: what the pairs left out add up to.
    double rest() const { return m_rest; }

private:
    bool climbDam(int animal, int length, int total);
    bool descendToSire(int animal, int remaining, int total, int ancestor);
    bool step();

    const InbreedingCoefficient &m_coefficient;
    int m_maxRows;
    long long m_stepsLeft;
    std::vector<char> m_onDamPath;
    std::vector<char> m_leadsToCommon; // the animal or one of its ancestors is an ancestor of the sire
    std::vector<char> m_sireAncestor;  // the sire or one of his ancestors
    std::vector<int> m_minFromSire;    // shortest and longest way up from the sire
    std::vector<int> m_maxFromSire;
    std::vector<std::vector<std::pair<int, char>>> m_children; // within the sire's ancestors, with the link's letter
    QString m_damPath;
    QString m_sireSteps; // letters from the common ancestor down to the sire, reversed
    QList<InzPathPair> m_pairs;
    bool m_complete = true;
    double m_rest = 0;
};
