/*
 * Builds test pedigrees in memory: a fixed full-sib line, a random closed colony, and a reference
 * inbreeding value computed by the tabular method over that colony. randomColony records each
 * animal three ways at once: in the pedigree, in creation order, and in a parents list parallel to
 * that order. Tabular relies on that order listing every parent before its offspring.
 */
#include "PedigreeBuilders.h"


namespace pedigrees {

MemoryPedigree fullSibLine(int generations)
{
    MemoryPedigree pedigree;
    pedigree.add("F0");
    pedigree.add("M0");
    // Generation g pairs the daughter and son of generation g - 1, so every pair after the
    // founders is full siblings; 0 generations leaves only F0 and M0.
    for (int g = 1; g <= generations; ++g) {
        const QString mother = QString("F%1").arg(g - 1);
        const QString father = QString("M%1").arg(g - 1);
        pedigree.add(QString("F%1").arg(g), mother, father);
        pedigree.add(QString("M%1").arg(g), mother, father);
    }
    return pedigree;
}

Colony randomColony(QRandomGenerator &random, int founders, int generations, int perGeneration)
{
    Colony colony;
    const auto add = [&](const QString &key, const QString &mother, const QString &father) {
        colony.pedigree.add(key, mother, father, QStringLiteral("Tier ") + key);
        colony.order.append(key);
        colony.parents.emplace_back(mother, father);
    };
    colony.generations.emplace_back();
    for (int i = 0; i < founders; ++i) {
        const QString key = QString("g0a%1").arg(i);
        add(key, QString(), QString());
        colony.generations.back().append(key);
    }
    for (int g = 1; g < generations; ++g) {
        QStringList made;
        const auto pick = [&]() -> QString {
            // A roll of 0..4 gives an unknown parent, 5..19 a parent 1 to g generations back, and
            // anything higher the previous generation. g - back stays in 0..g-1, so an existing
            // list is chosen.
            const int roll = random.bounded(100);
            if (roll < 5)
                return QString();
            const int back = roll < 20 ? 1 + random.bounded(g) : 1;
            const QStringList &from = colony.generations[size_t(g - back)];
            return from[random.bounded(int(from.size()))];
        };
        for (int i = 0; i < perGeneration; ++i) {
            const QString key = QString("g%1a%2").arg(g).arg(i);
            const QString mother = pick();
            // With a 3 percent chance the father repeats the mother, which can also make both
            // parents unknown.
            const QString father = random.bounded(100) < 3 ? mother : pick();
            add(key, mother, father);
            made.append(key);
        }
        colony.generations.push_back(made);
    }
    return colony;
}

Tabular::Tabular(const Colony &colony)
{
    const int n = int(colony.order.size());
    for (int i = 0; i < n; ++i)
        m_index.insert(colony.order[i], i);
    // m_a is the relationship matrix, twice the coancestry; row i is filled from earlier rows
    // only, so parents must come before offspring in order.
    m_a.assign(size_t(n), std::vector<double>(size_t(n), 0.0));
    const auto at = [&](int i, int j) { return i < 0 || j < 0 ? 0.0 : m_a[size_t(i)][size_t(j)]; };
    for (int i = 0; i < n; ++i) {
        const auto &[mother, father] = colony.parents[size_t(i)];
        const int m = mother.isEmpty() ? -1 : m_index.value(mother);
        const int v = father.isEmpty() ? -1 : m_index.value(father);
        for (int j = 0; j < i; ++j) {
            // An animal's relationship to an earlier one is the mean of its parents' relationships
            // to it, and unknown parents add 0. With founders M and V, a(D,M) = 0.5 * (1 + 0) =
            // 0.5, and for the sibling S, a(S,D) = 0.5 * (0.5 + 0.5) = 0.5.
            m_a[size_t(i)][size_t(j)] = 0.5 * (at(j, m) + at(j, v));
            m_a[size_t(j)][size_t(i)] = m_a[size_t(i)][size_t(j)];
        }
        // The diagonal is 1 plus the animal's own inbreeding, which is half its parents'
        // relationship; a founder used as both parents gives 1 + 0.5 * 1 = 1.5.
        m_a[size_t(i)][size_t(i)] = 1.0 + 0.5 * at(m, v);
    }
}

double Tabular::f(const QString &dam, const QString &sire) const
{
    if (!m_index.contains(dam) || !m_index.contains(sire))
        return 0;
    // Half the relationship is the offspring's coefficient: for the siblings above 0.5 * 0.5 =
    // 0.25, and for a founder paired with itself 0.5 * 1 = 0.5.
    return 0.5 * m_a[size_t(m_index.value(dam))][size_t(m_index.value(sire))];
}

} // namespace pedigrees
