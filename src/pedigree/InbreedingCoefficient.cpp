#include "InbreedingCoefficient.h"

#include "ParentSource.h"

#include <QHash>

#include <queue>
#include <utility>

namespace {
QStringList knownRoots(ParentSource &source, const QString &dam, const QString &sire)
{
    return {source.isKnown(dam) ? dam : QString(), source.isKnown(sire) ? sire : QString()};
}
} // namespace

InbreedingCoefficient::InbreedingCoefficient(ParentSource &source, const QString &dam, const QString &sire)
    : m_graph(source, knownRoots(source, dam, sire), Generations)
{
    const QStringList roots = knownRoots(source, dam, sire);
    m_dam = roots[0].isEmpty() ? PedigreeGraph::None : m_graph.indexOf(roots[0]);
    m_sire = roots[1].isEmpty() ? PedigreeGraph::None : m_graph.indexOf(roots[1]);

    const size_t count = size_t(m_graph.size());
    m_f.assign(count, 0.0);
    m_d.assign(count, 0.0);
    m_weights.assign(count, 0.0);
    // Two ways up from an animal can only meet again in an ancestor that more
    // than one parent link leads to. Above an animal without such an ancestor
    // the pedigree is a tree and its coefficient is 0, so only animals with
    // one are computed (in a pedigree of distinct animals: none).
    struct Links
    {
        unsigned char toAnimal = 0; // parent links to the animal, counted up to 2
        bool joinAbove = false;     // an ancestor has more than one
    };
    std::vector<Links> links(count);
    for (int i = 0; i < int(count); ++i)
        for (const int parent : {m_graph.node(i).mother, m_graph.node(i).father})
            if (parent != PedigreeGraph::None && links[size_t(parent)].toAnimal < 2)
                ++links[size_t(parent)].toAnimal;
    // Full siblings share their coefficient: each parent pair is computed once.
    QHash<std::pair<int, int>, double> byParents;
    for (int i = 0; i < int(count); ++i) {
        const PedigreeGraph::Node &animal = m_graph.node(i);
        const double fm = animal.mother == PedigreeGraph::None ? -1.0 : m_f[size_t(animal.mother)];
        const double fv = animal.father == PedigreeGraph::None ? -1.0 : m_f[size_t(animal.father)];
        m_d[size_t(i)] = 0.5 - 0.25 * (fm + fv);
        for (const int parent : {animal.mother, animal.father})
            if (parent != PedigreeGraph::None && (links[size_t(parent)].toAnimal > 1 || links[size_t(parent)].joinAbove))
                links[size_t(i)].joinAbove = true;
        if (animal.mother == PedigreeGraph::None || animal.father == PedigreeGraph::None || !links[size_t(i)].joinAbove)
            continue;
        const std::pair<int, int> pair{animal.mother, animal.father};
        const auto known = byParents.constFind(pair);
        m_f[size_t(i)] = known != byParents.cend() ? *known : computeF(animal.mother, animal.father);
        byParents.insert(pair, m_f[size_t(i)]);
    }
    if (m_dam != PedigreeGraph::None && m_sire != PedigreeGraph::None)
        m_offspring = computeF(m_dam, m_sire);
}

// F of an offspring of the two animals: the diagonal of the relationship
// matrix, sum of L(j)^2 * D(j) over its ancestors j, less one. The weights
// travel from each animal to its parents, the youngest animal first.
double InbreedingCoefficient::computeF(int mother, int father)
{
    const double fm = m_f[size_t(mother)];
    const double fv = m_f[size_t(father)];
    double f = -1.0 + (0.5 - 0.25 * (fm + fv)); // the offspring itself, weight 1
    std::priority_queue<int> pending;
    const auto pass = [&](int parent, double weight) {
        if (m_weights[size_t(parent)] == 0.0)
            pending.push(parent);
        m_weights[size_t(parent)] += weight;
    };
    pass(mother, 0.5);
    pass(father, 0.5);
    while (!pending.empty()) {
        const int j = pending.top();
        pending.pop();
        const double weight = m_weights[size_t(j)];
        m_weights[size_t(j)] = 0.0;
        const PedigreeGraph::Node &animal = m_graph.node(j);
        if (animal.mother != PedigreeGraph::None)
            pass(animal.mother, 0.5 * weight);
        if (animal.father != PedigreeGraph::None)
            pass(animal.father, 0.5 * weight);
        f += weight * weight * m_d[size_t(j)];
    }
    return f;
}
