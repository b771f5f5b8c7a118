/*
 * Lists the breeding pairs that have at least one litter. It selects the litter table's ART tag,
 * then walks the litter rows and keeps each mother/father key combination once, in the order the
 * walk first meets it. Each pair is then stored twice, mother first and father first, as display
 * text mapped to its keys joined by '%', with matching text and key lists kept in the same order.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"

#include <QSet>

using Id = ObjectDataStore::TableId;

PAARE_ ObjectDataStore::getErfolgreichePaare()
{
    PAARE_ pairs;
    xbase::Table *litters = table(Id::Litter);
    if (!litters)
        return pairs;
    litters->selectTag(litters->tagIndex(QStringLiteral("ART TAG")));
    QList<std::pair<QString, QString>> parents; // stored keys, first litter of each pair first
    QSet<QString> seen;
    forEachRow(Id::Litter, [&](xbase::Table &row) {
        const QString mother = rows::stored(row, QStringLiteral("MID"));
        const QString father = rows::stored(row, QStringLiteral("PID"));
        // The '%%' separator keeps pairs apart: without it, mother "A" with father "BC" and mother
        // "AB" with father "C" would share the identity "ABC".
        const QString identity = mother + QStringLiteral("%%") + father;
        if (seen.contains(identity))
            return;
        seen.insert(identity);
        parents.append({mother, father});
    });
    const QString und = tr(" und ");
    for (const auto &[mother, father] : parents) {
        const QString motherName = getTierName(mother);
        const QString fatherName = getTierName(father);
        const QString motherFirst = motherName + und + fatherName;
        const QString fatherFirst = fatherName + und + motherName;
        const QString motherKeys = mother + QLatin1Char('%') + father;
        const QString fatherKeys = father + QLatin1Char('%') + mother;
        pairs.motherFirst.insert(motherFirst, motherKeys);
        pairs.motherFirstTexts.append(motherFirst);
        pairs.motherFirstKeys.append(motherKeys);
        pairs.fatherFirst.insert(fatherFirst, fatherKeys);
        pairs.fatherFirstTexts.append(fatherFirst);
        pairs.fatherFirstKeys.append(fatherKeys);
    }
    return pairs;
}
