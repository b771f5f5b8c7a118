#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

class ParentSource;

// The ancestors of a few animals, each read once, numbered so that every
// animal comes after its parents. A parent link that would make an animal its
// own ancestor (a loop, entered by typing or import) is taken as unknown, so
// every walk over the graph ends.
class PedigreeGraph
{
public:
    static constexpr int None = -1;

    struct Node
    {
        QString key;
        int mother = None;
        int father = None;
        int depth = 0; // generations above the nearest root
    };

    // The roots must be known animals (empty keys are left out). The parents of
    // an animal are read only while it stands fewer than expandDepth generations
    // above a root, so the graph ends expandDepth generations up.
    PedigreeGraph(ParentSource &source, const QStringList &roots, int expandDepth);

    int size() const { return int(m_nodes.size()); }
    const Node &node(int index) const { return m_nodes[size_t(index)]; }
    int indexOf(const QString &key) const { return m_index.value(key, None); }
    int droppedLoopLinks() const { return m_droppedLoops; }

private:
    std::vector<Node> m_nodes;
    QHash<QString, int> m_index;
    int m_droppedLoops = 0;
};
