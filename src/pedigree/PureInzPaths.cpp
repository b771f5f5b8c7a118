/*
 * Lists the path pairs that make up an inbreeding coefficient. The constructor sweeps the pedigree
 * numbering to find the sire's ancestors, their shortest and longest distances from the sire,
 * their children among those ancestors, and which animals can reach one of them. It then runs
 * climbDam once for each growing total path length, and climbDam hands each common ancestor it
 * reaches to descendToSire. Both recursions share m_onDamPath, the path strings and the step
 * budget, and when either stops, the whole search ends.
 */
#include "PureInzPaths.h"

#include "InbreedingCoefficient.h"

#include <algorithm>
#include <climits>
#include <cmath>

PureInzPaths::PureInzPaths(const InbreedingCoefficient &coefficient, int maxRows, long long maxSteps)
    : m_coefficient(coefficient), m_maxRows(maxRows), m_stepsLeft(maxSteps)
{
    // Starts at the full coefficient; with no dam or sire no pair is searched and this stays the
    // rest.
    m_rest = coefficient.value();
    const PedigreeGraph &graph = coefficient.graph();
    const int dam = coefficient.dam();
    const int sire = coefficient.sire();
    if (dam == PedigreeGraph::None || sire == PedigreeGraph::None)
        return;
    const size_t count = size_t(graph.size());

    // Ways up from the sire: children come after their parents, so one sweep
    // from the sire downwards in numbering settles every ancestor.
    m_sireAncestor.assign(count, 0);
    m_minFromSire.assign(count, INT_MAX);
    m_maxFromSire.assign(count, -1);
    m_children.assign(count, {});
    m_sireAncestor[size_t(sire)] = 1;
    m_minFromSire[size_t(sire)] = 0;
    m_maxFromSire[size_t(sire)] = 0;
    // Parents are numbered below their children, so when index i is reached all of its children up
    // to the sire are done and its distances are final.
    for (int i = sire; i >= 0; --i) {
        if (!m_sireAncestor[size_t(i)])
            continue;
        const PedigreeGraph::Node &animal = graph.node(i);
        for (const auto &[parent, letter] : {std::pair{animal.mother, 'm'}, std::pair{animal.father, 'v'}}) {
            if (parent == PedigreeGraph::None)
                continue;
            m_sireAncestor[size_t(parent)] = 1;
            m_minFromSire[size_t(parent)] = std::min(m_minFromSire[size_t(parent)], m_minFromSire[size_t(i)] + 1);
            m_maxFromSire[size_t(parent)] = std::max(m_maxFromSire[size_t(parent)], m_maxFromSire[size_t(i)] + 1);
            // Records the link downwards, with 'm' or 'v' for whether the animal is the child's
            // mother or father, for descendToSire to walk.
            m_children[size_t(parent)].emplace_back(i, letter);
        }
    }
    m_leadsToCommon.assign(count, 0);
    int longestDam = 0;
    std::vector<int> maxFromDam(count, -1);
    maxFromDam[size_t(dam)] = 0;
    // A forward sweep settles parents before children, so the flag spreads from any sire ancestor
    // to all of its descendants.
    for (int i = 0; i < int(count); ++i) {
        const PedigreeGraph::Node &animal = graph.node(i);
        m_leadsToCommon[size_t(i)] = m_sireAncestor[size_t(i)]
                                     || (animal.mother != PedigreeGraph::None && m_leadsToCommon[size_t(animal.mother)])
                                     || (animal.father != PedigreeGraph::None && m_leadsToCommon[size_t(animal.father)]);
    }
    // Longest way up from the dam, used only to bound the totals tried below.
    for (int i = dam; i >= 0; --i) {
        if (maxFromDam[size_t(i)] < 0)
            continue;
        longestDam = std::max(longestDam, maxFromDam[size_t(i)]);
        const PedigreeGraph::Node &animal = graph.node(i);
        for (const int parent : {animal.mother, animal.father})
            if (parent != PedigreeGraph::None)
                maxFromDam[size_t(parent)] = std::max(maxFromDam[size_t(parent)], maxFromDam[size_t(i)] + 1);
    }
    const int longestSire = *std::max_element(m_maxFromSire.begin(), m_maxFromSire.end());

    m_onDamPath.assign(count, 0);
    bool finished = true;
    // Each round lists the pairs whose two paths together span exactly total generations, so
    // shorter pairs come first; a round that stops on rows or steps ends the loop and marks the
    // list incomplete.
    for (int total = 0; total <= longestDam + longestSire && finished; ++total) {
        m_damPath = QStringLiteral("m");
        finished = climbDam(dam, 0, total);
    }
    m_complete = finished;
    for (const InzPathPair &pair : std::as_const(m_pairs))
        m_rest -= pair.coefficient;
    // A complete list accounts for the whole coefficient, so the floating remainder is dropped.
    if (m_complete)
        m_rest = 0;
}

bool PureInzPaths::step()
{
    // Each call spends one step; the call after maxSteps calls fails, which unwinds both
    // recursions.
    return --m_stepsLeft >= 0;
}

// Up the dam's side, every path of at most total generations; each animal
// reached that the sire also descends from is a candidate common ancestor.
bool PureInzPaths::climbDam(int animal, int length, int total)
{
    if (!step())
        return false;
    // Marked for the descent, so the sire's path can share no animal with this one; cleared on
    // return so that other branches may pass through it.
    m_onDamPath[size_t(animal)] = 1;
    bool going = true;
    const int remaining = total - length;
    // Searches down only when a way up from the sire of exactly the remaining length can exist.
    if (m_sireAncestor[size_t(animal)] && m_minFromSire[size_t(animal)] <= remaining
        && remaining <= m_maxFromSire[size_t(animal)]) {
        m_sireSteps.clear();
        going = descendToSire(animal, remaining, total, animal);
    }
    if (going && length < total) {
        const PedigreeGraph::Node &node = m_coefficient.graph().node(animal);
        for (const auto &[parent, letter] : {std::pair{node.mother, 'm'}, std::pair{node.father, 'v'}}) {
            // Parents that reach no ancestor of the sire cannot lead to a pair and are skipped.
            if (!going || parent == PedigreeGraph::None || !m_leadsToCommon[size_t(parent)])
                continue;
            m_damPath.append(QLatin1Char(letter));
            going = climbDam(parent, length + 1, total);
            m_damPath.chop(1);
        }
    }
    m_onDamPath[size_t(animal)] = 0;
    return going;
}

// Down from the common ancestor to the sire, avoiding every animal of the dam's
// path, in exactly the remaining number of generations.
bool PureInzPaths::descendToSire(int animal, int remaining, int total, int ancestor)
{
    if (!step())
        return false;
    if (remaining == 0) {
        // A branch ending on another animal yields nothing but lets the search go on.
        if (animal != m_coefficient.sire())
            return true;
        QString sirePath = QStringLiteral("v");
        // The steps were collected from the ancestor downwards, so reading them backwards gives
        // the way up from the sire.
        for (auto letter = m_sireSteps.crbegin(); letter != m_sireSteps.crend(); ++letter)
            sirePath.append(*letter);
        // For example, a parent shared by dam and sire with F_A = 0 gives total 2 and 2^-3 * 1 =
        // 0.125.
        const double share = std::ldexp(1.0 + m_coefficient.of(ancestor), -(total + 1));
        m_pairs.append({m_coefficient.graph().node(ancestor).key, m_damPath, sirePath, share});
        // Reaching maxRows returns false, which stops every enclosing call.
        return m_pairs.size() < m_maxRows;
    }
    for (const auto &[child, letter] : m_children[size_t(animal)]) {
        if (m_onDamPath[size_t(child)])
            continue;
        const int left = remaining - 1;
        // Prunes a child whose distances from the sire cannot match the generations left.
        if (m_minFromSire[size_t(child)] > left || m_maxFromSire[size_t(child)] < left)
            continue;
        m_sireSteps.append(QLatin1Char(letter));
        const bool going = descendToSire(child, left, total, ancestor);
        m_sireSteps.chop(1);
        if (!going)
            return false;
    }
    return true;
}
