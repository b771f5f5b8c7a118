#pragma once

#include "MemoryPedigree.h"

#include <QHash>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

#include <vector>

// Small pedigrees for the calculators' tests.
namespace pedigrees {

// A full-sib line: the founders "F0" and "M0", then each generation g a
// daughter "Fg" and a son "Mg" of the pair before.
MemoryPedigree fullSibLine(int generations);

// A closed colony: founders, then generations whose parents come from the
// generation before (now and then from further back, unknown, or one animal
// as both parents). Keys in the order made, parents always first.
struct Colony
{
    MemoryPedigree pedigree;
    QStringList order;
    std::vector<std::pair<QString, QString>> parents; // parallel to order, empty when unknown
    std::vector<QStringList> generations;
};
Colony randomColony(QRandomGenerator &random, int founders, int generations, int perGeneration);

// The tabular (coancestry) method over a colony: twice the coancestry of two
// animals, built from the oldest animals down.
class Tabular
{
public:
    explicit Tabular(const Colony &colony);
    // Wright's coefficient of an offspring of dam and sire; 0 when either is unknown.
    double f(const QString &dam, const QString &sire) const;

private:
    QHash<QString, int> m_index;
    std::vector<std::vector<double>> m_a;
};

} // namespace pedigrees
