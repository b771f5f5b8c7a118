#pragma once

#include <QString>
#include <QStringList>

#include <vector>

class ParentSource;

// The ancestors of a few animals, each read once, numbered so that every
// animal comes after its parents. A parent link that would make an animal its
// own ancestor (a loop, entered by typing or import) is taken as unknown, so
// every walk over the graph ends. The graph reads the source by the numbers
// it gives its animals: a key is looked up once, not once per parent link.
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
    // above a root, so the graph ends expandDepth generations up. The source
    // must outlive the graph.
    PedigreeGraph(ParentSource &source, const QStringList &roots, int expandDepth);

    int size() const { return int(m_nodes.size()); }
    const Node &node(int index) const { return m_nodes[size_t(index)]; }
    int indexOf(const QString &key) const;
    int droppedLoopLinks() const { return m_droppedLoops; }

private:
    // Nodes by the source's number of their animal: open addressing over node
    // numbers. A root the source has no number for is found by its key.
    static constexpr int Dropped = -2; // a slot of a node cut off by a loop
    struct Slot
    {
        int animal = None; // the source's number
        int node = None;
    };
    static size_t slotOf(int animal, size_t mask) { return (quint32(animal) * 2654435761u) & mask; }
    int nodeOfAnimal(int animal) const;

    ParentSource *m_source;
    std::vector<Node> m_nodes;
    std::vector<Slot> m_table; // a power of two, at most half full
    std::vector<int> m_unnumberedRoots;
    int m_droppedLoops = 0;
};
