/*
 * Walks an animal's pedigree through a lookup function, depth first, building labelled rows and
 * noting why a walk was cut. walk resets the rows and flags. addParent and addAncestors recurse
 * with a path of the keys above the current one. take appends a row only after the loop and
 * row-limit checks. Records are cached by key across walks, so a key is looked up once for each
 * walker.
 */
#include "LabelledAncestorWalk.h"

#include "AnimalKey.h"

LabelledAncestorWalk::LabelledAncestorWalk(Lookup lookup)
    : m_lookup(std::move(lookup)),
      m_grandLabels{tr("Grandmother"), tr("Grandfather"), tr("GM"), tr("GF")}
{
}

ABSTAMMUNG_ LabelledAncestorWalk::record(const QString &key)
{
    // A closed line meets the same animals on many paths: each is read once.
    const auto found = m_records.constFind(key);
    if (found != m_records.cend())
        return *found;
    return *m_records.insert(key, m_lookup(key));
}

QList<LabelledAncestorWalk::Row> LabelledAncestorWalk::walk(const QString &key, const QString &mother,
                                                            const QString &father)
{
    // The rows and flags start anew on each walk; the record cache is kept.
    m_rows.clear();
    m_loop = m_deep = m_long = false;
    // The animal itself heads the path, so an ancestor recorded with the animal's own key counts
    // as a loop.
    QStringList path{key.trimmed()};
    addParent(mother.trimmed(), tr("Mutter"), path);
    addParent(father.trimmed(), tr("Vater"), path);
    return m_rows;
}

// Appends the row of a key unless that would close a loop or pass the row limit.
bool LabelledAncestorWalk::take(const QString &key, const QString &label, QStringList &path, ABSTAMMUNG_ &found)
{
    // Only keys on the current path count: the same ancestor met on another branch is taken again,
    // and its record then comes from the cache.
    if (path.contains(key)) {
        m_loop = true;
        return false;
    }
    // Checked before the lookup, so a walk that has been cut reads no further records.
    if (m_rows.size() >= MaxRows) {
        m_long = true;
        return false;
    }
    found = record(key);
    m_rows.append({label, found});
    return true;
}

void LabelledAncestorWalk::addParent(const QString &key, const QString &label, QStringList &path)
{
    ABSTAMMUNG_ parent;
    // An unknown parent, a loop or a full list ends this side without descending.
    if (!AnimalKey::isKnown(key) || !take(key, label, path, parent))
        return;
    // The key stays on the path only while its own parents are walked.
    path.append(key);
    addAncestors(parent.mother.trimmed(), 0, 0, path);
    addAncestors(parent.father.trimmed(), 1, 0, path);
    path.removeLast();
}

void LabelledAncestorWalk::addAncestors(const QString &key, int side, int depth, QStringList &path)
{
    if (!AnimalKey::isKnown(key))
        return;
    // Parents are generation 1, the grandparents at depth 0 generation 2.
    if (depth + 2 > MaxGenerations) {
        m_deep = true;
        return;
    }
    // For example, a father's father's father is depth 1, side 1, giving Ur-GF; a mother at depth
    // 2 gives Ur-Ur-GM.
    const QString label = depth == 0 ? m_grandLabels[side] : tr("Ur-").repeated(depth) + m_grandLabels[2 + side];
    ABSTAMMUNG_ ancestor;
    if (!take(key, label, path, ancestor))
        return;
    path.append(key);
    addAncestors(ancestor.mother.trimmed(), 0, depth + 1, path);
    addAncestors(ancestor.father.trimmed(), 1, depth + 1, path);
    path.removeLast();
}

QString LabelledAncestorWalk::notice() const
{
    QStringList reasons;
    if (m_loop)
        reasons.append(tr("ein Tier ist in seiner eigenen Ahnenreihe eingetragen (Schleife)"));
    if (m_deep)
        reasons.append(tr("mehr als %1 Generationen").arg(MaxGenerations));
    if (m_long)
        reasons.append(tr("mehr als %1 Ahnen").arg(MaxRows));
    // No flag set means nothing was cut, and the caller gets an empty text.
    if (reasons.isEmpty())
        return QString();
    return tr("Ahnenliste gekürzt: %1").arg(reasons.join(QStringLiteral("; ")));
}
