#pragma once

#include "PedigreeGraph.h"

#include <QString>

#include <vector>

class ParentSource;

// Wright's inbreeding coefficient of the (possible) offspring of a dam and a
// sire, and of every ancestor on the way, over the pedigree up to Generations
// generations above the parents; deeper ancestors count as unknown. Computed as
// Meuwissen and Luo (1992) do, over the ancestors of both parents and a virtual
// offspring, so the cost follows the number of ancestors, not of paths.
class InbreedingCoefficient
{
public:
    static constexpr int Generations = 12;

    // A parent that is not a known animal of the source leaves its side empty.
    InbreedingCoefficient(ParentSource &source, const QString &dam, const QString &sire);

    double value() const { return m_offspring; }
    const PedigreeGraph &graph() const { return m_graph; }
    int dam() const { return m_dam; }   // index in the graph, PedigreeGraph::None when unknown
    int sire() const { return m_sire; }
    double of(int animal) const { return m_f[size_t(animal)]; }

private:
    double computeF(int mother, int father);

    PedigreeGraph m_graph;
    int m_dam = PedigreeGraph::None;
    int m_sire = PedigreeGraph::None;
    std::vector<double> m_f;
    std::vector<double> m_d;       // within-family variance of each animal
    std::vector<double> m_weights; // scratch row of the Cholesky factor
    double m_offspring = 0;
};
