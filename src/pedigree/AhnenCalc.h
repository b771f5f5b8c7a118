#pragma once

#include "NAMEIDLISTEN_.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class ParentSource;
class PedigreeGraph;

// Ancestor loss and blood share of the (possible) offspring of a dam and a
// sire, over the ancestor positions of generations 1 (dam and sire) to
// maxGen + 1. Positions are counted per generation with multiplicities, so an
// animal standing at many positions costs no more than one standing at one.
class AhnenCalc
{
    Q_DECLARE_TR_FUNCTIONS(AhnenCalc)
public:
    // Reads the parents through the data store.
    AhnenCalc(const QString &dam, const QString &sire, unsigned maxGen);
    AhnenCalc(const QString &dam, const QString &sire, unsigned maxGen, ParentSource &source);
    ~AhnenCalc();

    void calculate(const QString &dam, const QString &sire, unsigned maxGen);

    QString ahnenverlustHtml() const;
    // Leaves the distinct animals sorted by key, as the lists then give them.
    QString blutanteilHtml();
    NAMEIDLISTEN_ blutanteilListen() const;

    // The figures behind the reports.
    double positions() const { return m_positions; } // both sides, dam and sire included
    int distinct() const { return int(m_distinct.size()); }
    double ancestorLoss() const; // percent; 0 without positions
    double bloodShare(const QString &key) const;
    const QStringList &distinctKeys() const { return m_distinct; }
    unsigned deepestGeneration() const { return m_deepest - 1; }
    unsigned damDepth() const { return m_damDepth - 1; }
    unsigned sireDepth() const { return m_sireDepth - 1; }

private:
    // The distinct animals (keys and graph indexes) in the given order.
    void reorderDistinct(const std::vector<int> &order);

    std::unique_ptr<ParentSource> m_ownSource;
    ParentSource &m_source;
    QString m_dam;
    QString m_sire;
    unsigned m_maxGen = 0;
    unsigned m_deepest = 1; // counters as the reports show them, plus one
    unsigned m_damDepth = 1;
    unsigned m_sireDepth = 1;
    double m_positions = 0;
    std::unique_ptr<PedigreeGraph> m_graph;
    QStringList m_distinct;         // first met on the sire's side, then the dam's
    std::vector<int> m_distinctAt;  // their indexes in the graph
    std::vector<double> m_shareOf;  // by index in the graph
};
