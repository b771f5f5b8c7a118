#include "PedigreeGraph.h"

#include "ParentSource.h"

#include <QHashFunctions>

#include <utility>

PedigreeGraph::PedigreeGraph(ParentSource &source, const QStringList &roots, int expandDepth)
{
    // Breadth first, so that each animal keeps its nearest generation.
    // Found animals are numbered in the order found until the end, so the
    // key index refers to them by that number until then.
    std::vector<Node> &found = m_nodes;
    std::vector<Slot> &table = m_table;
    table.assign(256, Slot());
    // One lookup per parent, which numbers a new key.
    const auto add = [&](const QString &key, int depth) {
        const quint32 hash = hashOf(key);
        const size_t mask = table.size() - 1;
        size_t at = hash & mask;
        for (; table[at].node != None; at = (at + 1) & mask)
            if (table[at].hash == hash && found[size_t(table[at].node)].key == key)
                return table[at].node;
        const int animal = int(found.size());
        found.push_back({key, None, None, depth});
        table[at] = {hash, animal};
        if (found.size() * 2 > table.size()) {
            std::vector<Slot> grown(table.size() * 2);
            for (const Slot &slot : table)
                if (slot.node != None)
                    place(grown, slot);
            table = std::move(grown);
        }
        return animal;
    };
    std::vector<int> rootIndexes;
    for (const QString &root : roots)
        if (!root.isEmpty())
            rootIndexes.push_back(add(root, 0));
    for (size_t i = 0; i < found.size(); ++i) {
        if (found[i].depth >= expandDepth)
            continue;
        const ParentSource::Parents parents = source.parents(found[i].key);
        const int depth = found[i].depth + 1;
        const int mother = parents.mother.isEmpty() ? None : add(parents.mother, depth);
        const int father = parents.father.isEmpty() ? None : add(parents.father, depth);
        found[i].mother = mother;
        found[i].father = father;
    }

    // Depth first from the roots: a parent that is still on the walked line
    // closes a loop and is dropped; the finishing order puts parents first.
    enum State { Unseen, OnLine, Done };
    std::vector<State> state(found.size(), Unseen);
    std::vector<int> order(found.size(), None);
    int next = 0;
    std::vector<std::pair<int, int>> line; // animal, 0 mother next, 1 father next, 2 finished
    for (const int root : rootIndexes) {
        if (state[size_t(root)] != Unseen)
            continue;
        state[size_t(root)] = OnLine;
        line.emplace_back(root, 0);
        while (!line.empty()) {
            auto &[animal, step] = line.back();
            if (step == 2) {
                state[size_t(animal)] = Done;
                order[size_t(animal)] = next++;
                line.pop_back();
                continue;
            }
            int &parent = step == 0 ? found[size_t(animal)].mother : found[size_t(animal)].father;
            ++step;
            if (parent == None)
                continue;
            if (state[size_t(parent)] == OnLine) {
                parent = None;
                ++m_droppedLoops;
            } else if (state[size_t(parent)] == Unseen) {
                state[size_t(parent)] = OnLine;
                line.emplace_back(parent, 0);
            }
        }
    }

    // Animals cut off by a dropped link are numbered last and then left out,
    // and so are unknown here; parents of the others are never among them.
    const int kept = next;
    for (int &at : order)
        if (at == None)
            at = next++;
    for (Node &node : found) {
        node.mother = node.mother == None ? None : order[size_t(node.mother)];
        node.father = node.father == None ? None : order[size_t(node.father)];
    }
    for (Slot &slot : table)
        if (slot.node != None)
            slot.node = order[size_t(slot.node)] < kept ? order[size_t(slot.node)] : Dropped;
    // Renumbered in place: each animal swapped straight to its place.
    for (size_t i = 0; i < found.size(); ++i) {
        while (order[i] != int(i)) {
            const size_t to = size_t(order[i]);
            std::swap(found[i], found[to]);
            std::swap(order[i], order[to]);
        }
    }
    found.resize(size_t(kept));
}

quint32 PedigreeGraph::hashOf(const QString &key)
{
    return quint32(qHash(key));
}

void PedigreeGraph::place(std::vector<Slot> &table, Slot slot)
{
    const size_t mask = table.size() - 1;
    size_t at = slot.hash & mask;
    while (table[at].node != None)
        at = (at + 1) & mask;
    table[at] = slot;
}

int PedigreeGraph::indexOf(const QString &key) const
{
    if (m_table.empty())
        return None;
    const quint32 hash = hashOf(key);
    const size_t mask = m_table.size() - 1;
    for (size_t at = hash & mask; m_table[at].node != None; at = (at + 1) & mask)
        if (m_table[at].hash == hash && m_table[at].node != Dropped && m_nodes[size_t(m_table[at].node)].key == key)
            return m_table[at].node;
    return None;
}
