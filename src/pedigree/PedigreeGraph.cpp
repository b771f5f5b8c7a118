#include "PedigreeGraph.h"

#include "ParentSource.h"

#include <utility>

PedigreeGraph::PedigreeGraph(ParentSource &source, const QStringList &roots, int expandDepth) : m_source(&source)
{
    // Breadth first, so that each animal keeps its nearest generation.
    // Found animals are numbered in the order found until the end, so the
    // index refers to them by that number until then.
    std::vector<Node> &found = m_nodes;
    std::vector<int> animalOf; // the source's number of each found animal
    std::vector<Slot> &table = m_table;
    table.assign(256, Slot());
    // One lookup per parent, which numbers a new animal.
    const auto add = [&](int animal, int depth) {
        const size_t mask = table.size() - 1;
        size_t at = slotOf(animal, mask);
        for (; table[at].node != None; at = (at + 1) & mask)
            if (table[at].animal == animal)
                return table[at].node;
        const int node = int(found.size());
        found.push_back({source.keyOf(animal), None, None, depth});
        animalOf.push_back(animal);
        table[at] = {animal, node};
        if (found.size() * 2 > table.size()) {
            std::vector<Slot> grown(table.size() * 2);
            const size_t grownMask = grown.size() - 1;
            for (const Slot &slot : table) {
                if (slot.node == None)
                    continue;
                size_t to = slotOf(slot.animal, grownMask);
                while (grown[to].node != None)
                    to = (to + 1) & grownMask;
                grown[to] = slot;
            }
            table = std::move(grown);
        }
        return node;
    };
    std::vector<int> rootIndexes;
    for (const QString &root : roots) {
        if (root.isEmpty())
            continue;
        const int animal = source.numberOf(root);
        if (animal != ParentSource::NoAnimal) {
            rootIndexes.push_back(add(animal, 0));
            continue;
        }
        // A root the source does not hold has no parents; it is found by its key.
        int node = None;
        for (const int unnumbered : m_unnumberedRoots)
            if (found[size_t(unnumbered)].key == root)
                node = unnumbered;
        if (node == None) {
            node = int(found.size());
            found.push_back({root, None, None, 0});
            animalOf.push_back(ParentSource::NoAnimal);
            m_unnumberedRoots.push_back(node);
        }
        rootIndexes.push_back(node);
    }
    for (size_t i = 0; i < found.size(); ++i) {
        if (found[i].depth >= expandDepth || animalOf[i] == ParentSource::NoAnimal)
            continue;
        const ParentSource::ParentNumbers parents = source.parentNumbers(animalOf[i]);
        const int depth = found[i].depth + 1;
        const int mother = parents.mother == ParentSource::NoAnimal ? None : add(parents.mother, depth);
        const int father = parents.father == ParentSource::NoAnimal ? None : add(parents.father, depth);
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
    for (int &root : m_unnumberedRoots)
        root = order[size_t(root)]; // a root is always reached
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

int PedigreeGraph::nodeOfAnimal(int animal) const
{
    const size_t mask = m_table.size() - 1;
    for (size_t at = slotOf(animal, mask); m_table[at].node != None; at = (at + 1) & mask)
        if (m_table[at].animal == animal)
            return m_table[at].node == Dropped ? None : m_table[at].node;
    return None;
}

int PedigreeGraph::indexOf(const QString &key) const
{
    if (key.isEmpty())
        return None;
    for (const int root : m_unnumberedRoots)
        if (m_nodes[size_t(root)].key == key)
            return root;
    const int animal = m_source->numberOf(key);
    return animal == ParentSource::NoAnimal ? None : nodeOfAnimal(animal);
}
