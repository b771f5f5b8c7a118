#pragma once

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
    int indexOf(const QString &key) const;
    int droppedLoopLinks() const { return m_droppedLoops; }

private:
    // The key index: open addressing over node numbers, each slot keeping the
    // key's hash, so that growing it never reads a key again.
    static constexpr int Dropped = -2; // a slot kept for probing past it
    struct Slot
    {
        quint32 hash = 0;
        int node = None;
    };
    static quint32 hashOf(const QString &key);
    static void place(std::vector<Slot> &table, Slot slot);

    std::vector<Node> m_nodes;
    std::vector<Slot> m_table; // a power of two, at most half full
    int m_droppedLoops = 0;
};
