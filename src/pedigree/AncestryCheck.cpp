/*
 * Decides whether linking `child` under the parent `candidate` would close a loop. It walks the
 * ancestors of `candidate` through the store's parent text and reports whether `child` turns up
 * among them. A set of seen keys keeps each ancestor from being expanded twice. The walk gives up
 * and returns false once that set reaches MaxVisited entries.
 */
#include "AncestryCheck.h"

#include "ObjectDataStore.h"
#include "StoreAnimals.h"

#include <QSet>
#include <QStringList>

bool AncestryCheck::isSelfOrDescendant(const QString &candidate, const QString &child)
{
    if (candidate == child)
        return true;
    ObjectDataStore &store = ObjectDataStore::instance();
    // Every ancestor is read once: damaged links that already loop cannot
    // keep the search going.
    QSet<QString> seen{candidate};
    QStringList pending{candidate};
    while (!pending.isEmpty() && seen.size() < MaxVisited) {
        // takeLast makes the pending list a stack, so the walk runs depth first. Unless MaxVisited
        // cuts the walk short, the order only changes which branch is read first, not the result.
        const QString key = pending.takeLast();
        const QStringList parents =
            store.animals().getTierElternText(key).split(QStringLiteral("\u00a7\u00a7"), Qt::SkipEmptyParts);
        for (const QString &parent : parents) {
            if (parent == child)
                return true;
            if (!seen.contains(parent)) {
                seen.insert(parent);
                pending.append(parent);
            }
        }
    }
    return false;
}
