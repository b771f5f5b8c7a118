/*
 * Lays the ancestor tree out from each animal's stored parents text, with placement and measuring
 * left to the view-specific overrides. layout() counts generations of known ancestry, caps them by
 * the shown setting and generationCap, and sizes the slot line for the widest generation.
 * walkGeneration then recurses upward, giving each known child a mother entry and a father entry.
 * Finally, the per-generation lists are flattened into the public lists with fillers for unused
 * slots, one link is built per ancestor box, and everything is shifted into picture coordinates.
 */
#include "OvtLayout.h"

#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAnimals.h"

#include <algorithm>

namespace {
const QString Separator = QStringLiteral("\u00a7\u00a7");
const QString Placeholder = QStringLiteral("n");
const QString Filler = QStringLiteral("no");

// The "n" marker never counts as known, even if the store were to accept it as an ID.
bool known(ObjectDataStore &store, const QString &id)
{
    return id != Placeholder && store.animals().isValidTierId(id);
}
} // namespace

OvtLayout::OvtLayout(int placeholderEdge, int slotExtent)
    : placeholderBox{placeholderEdge, placeholderEdge}, m_slotExtent(slotExtent)
{
}

// A stored value of 0 becomes 2 and one of 12 becomes 8.
int OvtLayout::shownSetting()
{
    return std::clamp(ProgramSettings::instance().readInt(SettingId::Stammdirect), MinShown, MaxShown);
}

// Breadth-first. depth rises once for each round that finds entries beyond the root's parents, so
// a root with only parents gives 1 and one with grandparents gives 2; layout uses the result as
// the exponent of the widest slot count. Entries whose IDs are not valid animals are counted but
// not followed.
int OvtLayout::countGenerations(const QString &rootId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Each entry carries its line of descent: a parent already on it (damaged
    // links) is counted, as the walk shows its box, but not followed further.
    struct Entry
    {
        QString id;
        QStringList line;
        bool closed = false;
    };
    const auto parentsOf = [&store](const Entry &child) {
        QList<Entry> parents;
        const QStringList line = child.line + QStringList{child.id};
        for (const QString &id : store.animals().getTierElternText(child.id).split(Separator, Qt::SkipEmptyParts))
            parents.append({id, line, line.contains(id)});
        return parents;
    };
    int depth = 1;
    QList<Entry> generation = parentsOf({rootId, {}});
    // depth stops at MaxDepth - 1, which also bounds the walk when links form a loop.
    while (!generation.isEmpty() && depth <= MaxDepth - 1) {
        QList<Entry> next;
        for (const Entry &entry : std::as_const(generation))
            if (!entry.closed && store.animals().isValidTierId(entry.id))
                next += parentsOf(entry);
        if (!next.isEmpty())
            ++depth;
        generation = next;
    }
    return depth;
}

void OvtLayout::clear()
{
    boxes.clear();
    ids.clear();
    paths.clear();
    childEnds.clear();
    parentEnds.clear();
    generationOffsets.clear();
    m_generations.clear();
    m_fillers.clear();
    m_lastRects.clear();
    m_lastIds.clear();
    m_lastPaths.clear();
}

// Example: shown 4 and 5 counted generations give g = 3, so 8 slots. With a slot extent of 40, the
// line is 8*40 + 9*20 = 500 wide, with a 20-unit margin on each side of every slot.
QSize OvtLayout::layout(const QString &rootId)
{
    clear();
    const int shown = shownSetting();
    int g = countGenerations(rootId);
    if (g >= shown)
        g = shown - 1;
    g = std::min(g, generationCap - 1);
    const double slotCount = double(1 << g);
    m_lineWidth = int(slotCount * m_slotExtent + (slotCount + 1) * 20);

    Generation root;
    root.rects = {placeRoot(m_lineWidth)};
    root.ids = {rootId};
    root.paths = {QString()};
    root.slotNumbers = {0};
    root.childAt = {-1};
    root.closed = {false};
    m_generations.append(root);
    walkGeneration(1, shown);

    // The root generation is always present, so last is at least 0.
    const int last = int(m_generations.size()) - 1;
    for (const Generation &generation : std::as_const(m_generations)) {
        boxes += generation.rects;
        ids += generation.ids;
        paths += generation.paths;
        // Every stored generation has at least one rect: the root has one and the others at least
        // two.
        generationOffsets.append(lineOf(generation.rects.first()));
    }
    // Fillers come after every real box, so ids stays parallel to boxes while paths stops short of
    // the fillers.
    boxes += m_fillers;
    for (qsizetype i = 0; i < m_fillers.size(); ++i)
        ids.append(Filler);
    m_lastRects = m_generations[last].rects;
    m_lastIds = m_generations[last].ids;
    m_lastPaths = m_generations[last].paths;

    // Links are emitted from the deepest generation down to generation 1, not in box order.
    for (int k = last; k >= 1; --k) {
        const Generation &generation = m_generations[k];
        for (qsizetype i = 0; i < generation.rects.size(); ++i) {
            const QRect &child = m_generations[k - 1].rects[generation.childAt[i]];
            childEnds.append(childEnd(child));
            parentEnds.append(parentEnd(generation.rects[i]));
        }
    }

    QRect bounds = boxes.first();
    for (const QRect &box : std::as_const(boxes))
        bounds = QRect(QPoint(std::min(bounds.left(), box.left()), std::min(bounds.top(), box.top())),
                       QPoint(std::max(bounds.right(), box.right()), std::max(bounds.bottom(), box.bottom())));
    const QPoint shift = shiftFor(bounds);
    const QSize picture = pictureFor(bounds);
    for (QRect &box : boxes)
        box.translate(shift);
    for (QRect &box : m_lastRects)
        box.translate(shift);
    for (QPoint &point : childEnds)
        point += shift;
    for (QPoint &point : parentEnds)
        point += shift;
    // A one-pixel rect at the shift point lets lineOf turn the shift into the same axis as the
    // generation offsets.
    const int along = lineOf(QRect(shift, QSize(1, 1)));
    for (int &offset : generationOffsets)
        offset += along;
    // Working lists are dropped; only the public results and the last-generation copies survive a
    // layout.
    m_generations.clear();
    m_fillers.clear();
    return picture;
}

// Walks down the child chain through childAt; the root's childAt of -1 ends the loop.
bool OvtLayout::onOwnLine(int k, int childPos, const QString &id) const
{
    for (int gen = k - 1, pos = childPos; gen >= 0 && pos >= 0; --gen) {
        if (m_generations[gen].ids[pos] == id)
            return true;
        pos = m_generations[gen].childAt[pos];
    }
    return false;
}

// Example: a line of 500, a slot extent of 40 and k = 1 give n = 2 and gap = (500 - 80) / 3 = 140.
// Then along(0) = 500 - 180 = 320 and along(1) = 500 - 360 = 140, so slot 0 sits farthest along
// the line.
void OvtLayout::walkGeneration(int k, int shown)
{
    // Generation `shown` would never be shown; the cap bounds every walk.
    if (k >= shown || k >= generationCap)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    const int n = 1 << k;
    const int gap = (m_lineWidth - m_slotExtent * n) / (n + 1);
    const auto along = [&](int slot) { return m_lineWidth - (slot + 1) * (gap + m_slotExtent); };

    const Generation &children = m_generations[k - 1];
    Generation generation;
    QList<bool> taken(n, false);
    int line = 0;
    bool anyAncestor = false;
    // Closed or unknown children get no parent entries, so their slots stay untaken and become
    // fillers.
    for (qsizetype p = 0; p < children.ids.size(); ++p) {
        const QString &child = children.ids[p];
        if (children.closed[p] || !known(store, child))
            continue;
        // All children set line; the fillers below reuse the value from the last child processed.
        line = nextLine(children.rects[p], k == 1);
        // No SkipEmptyParts here, so an empty mother part keeps the father at index 1.
        const QStringList parents = store.animals().getTierElternText(child).split(Separator);
        for (int side = 0; side < 2; ++side) {
            const QString parent = parents.value(side);
            const int slot = 2 * children.slotNumbers[p] + side;
            const bool isAnimal = known(store, parent);
            generation.rects.append(isAnimal ? placeAncestor(line, along(slot)) : placePlaceholder(line, along(slot)));
            generation.ids.append(isAnimal ? parent : Placeholder);
            generation.paths.append(children.paths[p] + QLatin1String(side == 0 ? "m" : "v"));
            generation.slotNumbers.append(slot);
            generation.childAt.append(int(p));
            // A parent already on its own line gets a box but is closed, so the walk does not read
            // its parents.
            generation.closed.append(isAnimal && onOwnLine(k, int(p), parent));
            taken[slot] = true;
            anyAncestor = anyAncestor || isAnimal;
        }
    }
    // A generation without any known parent is dropped together with its placeholders, and the
    // walk ends.
    if (!anyAncestor)
        return;
    for (int j = 0; j < n; ++j)
        if (!taken[j])
            m_fillers.append(placeAncestor(line, along(j)));
    m_generations.append(generation);
    walkGeneration(k + 1, shown);
}
