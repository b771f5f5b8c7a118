#pragma once

#include "ParentSource.h"

#include <QHash>
#include <QList>
#include <QString>

// The ancestors of one animal in list order: its mother, at once followed by
// her mother's line and then her father's line, then its father likewise.
// Parent links may be damaged (an animal entered as its own ancestor) and a
// closed line kept for decades has millions of ancestor positions, so the walk
// stops at a key already on its path and lists whole generations only as far as
// they fit into the row limit (at most the generation limit), so that the
// father's line is never crowded out by the mother's; the caller tells the
// user with a closing notice.
class AncestorWalk
{
public:
    static constexpr int DefaultMaxRows = 10000;
    static constexpr int DefaultMaxGenerations = 20;

    struct Step
    {
        QString key;
        int side = 0;       // 0 a mother, 1 a father
        int generation = 1; // 1 the parents, 2 the grandparents, ...
        int parentStep = -1; // the index of the step it is a parent of, -1 for the parents
    };

    explicit AncestorWalk(ParentSource &source, int maxRows = DefaultMaxRows,
                          int maxGenerations = DefaultMaxGenerations);

    // The walk from the animal; each animal's parents are read once per walk.
    QList<Step> walk(const QString &animal);

    // After walk(): ancestors left out because a limit was reached.
    bool cut() const { return m_cut; }
    // After walk(): the generations listed when cut.
    int generations() const { return m_limit; }
    // After walk(): parent links that led back to an animal on their own path.
    int loops() const { return m_loops; }
    int maxRows() const { return m_maxRows; }
    int maxGenerations() const { return m_maxGenerations; }

private:
    // One walk down to the limit; false when it would pass the row limit.
    bool walkTo(const QString &animal, int limit);
    bool visitParentsOf(const QString &key, int generation, int step);

    ParentSource &m_source;
    int m_maxRows;
    int m_maxGenerations;
    QList<Step> m_steps;
    QList<QString> m_path;                        // from the animal to the step being visited
    QHash<QString, ParentSource::Parents> m_read;  // each animal's parents, read once per walk
    int m_limit = 0;
    bool m_cut = false;
    int m_loops = 0;
};
