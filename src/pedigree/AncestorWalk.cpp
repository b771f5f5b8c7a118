/*
 * Lists an animal's ancestors depth first, the mother's side before the father's, each step
 * pointing to the step it is a parent of. walk tries the generation limit first and lowers it by
 * one whenever the listing would pass the row limit. Parents already read are reused across these
 * tries, and loops and cuts are recorded.
 */
#include "AncestorWalk.h"

AncestorWalk::AncestorWalk(ParentSource &source, int maxRows, int maxGenerations)
    : m_source(source), m_maxRows(maxRows), m_maxGenerations(maxGenerations)
{
}

QList<AncestorWalk::Step> AncestorWalk::walk(const QString &animal)
{
    m_read.clear();
    m_cut = false;
    m_loops = 0;
    m_steps.clear();
    if (!animal.isEmpty()) {
        // Each try costs at most the row limit; the parents read stay known.
        for (m_limit = m_maxGenerations; m_limit > 0; --m_limit) {
            if (walkTo(animal, m_limit))
                break;
            m_cut = true;
        }
    }
    m_path.clear();
    m_read.clear(); // nothing is kept beyond one walk: the links may change
    return m_steps;
}

bool AncestorWalk::walkTo(const QString &animal, int limit)
{
    m_steps.clear();
    m_path = {animal};
    m_loops = 0;
    m_limit = limit;
    return visitParentsOf(animal, 1, -1);
}

bool AncestorWalk::visitParentsOf(const QString &key, int generation, int step)
{
    auto found = m_read.constFind(key);
    if (found == m_read.constEnd())
        found = m_read.insert(key, m_source.parents(key));
    // The parents are copied out because inserting parents deeper in the recursion may rehash the
    // hash and invalidate the iterator.
    const ParentSource::Parents parents = *found; // the hash may grow below
    const QString sides[2] = {parents.mother, parents.father};
    for (int side = 0; side < 2; ++side) {
        const QString &parent = sides[side];
        if (parent.isEmpty())
            continue;
        if (m_path.contains(parent)) {
            ++m_loops;
            continue;
        }
        // Parents beyond the limit are skipped rather than listed, and they mark the walk as cut.
        if (generation > m_limit) {
            m_cut = true;
            continue;
        }
        if (m_steps.size() >= m_maxRows)
            return false;
        m_steps.append({parent, side, generation, step});
        m_path.append(parent);
        const bool fits = visitParentsOf(parent, generation + 1, int(m_steps.size()) - 1);
        // The key is popped after the recursion, so that a shared ancestor on the other side is
        // not taken for a loop.
        m_path.removeLast();
        if (!fits)
            return false;
    }
    return true;
}
