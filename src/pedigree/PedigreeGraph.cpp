#include "PedigreeGraph.h"

#include "ParentSource.h"

#include <utility>

PedigreeGraph::PedigreeGraph(ParentSource &source, const QStringList &roots, int expandDepth)
{
    // Breadth first, so that each animal keeps its nearest generation.
    std::vector<Node> found;
    // One lookup per parent: a new key's slot holds 0 until it is numbered.
    QHash<QString, int> &index = m_index;
    const auto add = [&](const QString &key, int depth) {
        int &slot = index[key];
        if (slot == 0) {
            found.push_back({key, None, None, depth});
            slot = int(found.size());
        }
        return slot - 1;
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

    m_nodes.resize(size_t(next));
    for (size_t i = 0; i < found.size(); ++i) {
        const int at = order[i];
        if (at == None)
            continue;
        Node node = std::move(found[i]);
        node.mother = node.mother == None ? None : order[size_t(node.mother)];
        node.father = node.father == None ? None : order[size_t(node.father)];
        m_nodes[size_t(at)] = std::move(node);
    }
    for (auto entry = m_index.begin(); entry != m_index.end(); ++entry)
        *entry = order[size_t(*entry - 1)];
}
