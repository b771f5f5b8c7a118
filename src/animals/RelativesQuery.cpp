/*
 * Builds the rows for the siblings and offspring lists from the store, starting from any animal
 * key. Parents come from the store's combined parents text, litters and their young from the
 * litter tables, and stock and foreign-bred relatives from the pedigree, stock and foreign tables.
 * Siblings are gathered in three passes: litter young first, then stock animals, then foreign-bred
 * animals. A stock animal that a listed young already stands for is skipped in the stock pass.
 * Offspring of a young animal are looked up through the stock ID it got when it was taken into the
 * stock.
 */
#include "RelativesQuery.h"

#include "ABSTAMMUNG_.h"
#include "AnimalKey.h"
#include "COLORDATA_.h"
#include "FREMDTIER_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "WURF_.h"

#include <QDate>
#include <QSet>

namespace {
// Only a positive Julian day is formatted as day.month.year; zero or less gives an empty text, so
// an undated litter shows an empty birth column.
QString litterDay(const WURF_ &litter)
{
    return litter.julianDay > 0 ? QDate::fromJulianDay(litter.julianDay).toString(QStringLiteral("dd.MM.yyyy"))
                                : QString();
}

// The parents of any animal key from the store's "mother§§father" text.
std::pair<QString, QString> parentsOf(const QString &key)
{
    const QString text = ObjectDataStore::instance().animals().getTierElternText(key);
    // section(…, 0, 0) takes the text before the first §§ and section(…, 1, 1) the text after it;
    // a text without §§ gives the whole text as mother and an empty father, which then fails the
    // known check below.
    return {text.section(QStringLiteral("§§"), 0, 0).trimmed(), text.section(QStringLiteral("§§"), 1, 1).trimmed()};
}
} // namespace

QList<RelativeRow> RelativesQuery::siblings(const QString &key)
{
    QList<RelativeRow> rows;
    const auto [mother, father] = parentsOf(key);
    // Full siblings need both parents: animals without known parents are no family.
    if (!AnimalKey::isKnown(mother) || !AnimalKey::isKnown(father))
        return rows;
    ObjectDataStore &store = ObjectDataStore::instance();
    // The trimmed key is what every candidate is compared against, so the shown animal is never
    // listed as its own sibling.
    const QString shown = key.trimmed();
    // Stock IDs of young already listed; the stock pass skips them so a young taken into the stock
    // appears only once, as a young.
    QSet<QString> taken;
    // Only litters of exactly this mother and father count, and all young of one litter share that
    // litter's day.
    for (const QString &litterId : store.litters().getWurfIdsOfPaar(mother, father)) {
        const QString day = litterDay(store.litters().getWurf(litterId));
        for (const QString &youngId : store.litters().getJungtierIds(litterId)) {
            const JUNGTIER_ young = store.litters().getJungtier(youngId);
            const QString stockId = young.sid.trimmed();
            // The shown animal is skipped whether it was reached under its young key or under the
            // stock ID it was given.
            if (youngId.trimmed() == shown || (!stockId.isEmpty() && stockId == shown))
                continue;
            if (!stockId.isEmpty())
                taken.insert(stockId);
            rows.append({youngId, young.name, day, young.sex, store.litters().getJungtierColor(youngId).namesText, stockId});
        }
    }
    // Stock siblings of the same pair, with an empty stock column because they are stock animals
    // themselves.
    for (const QString &id : store.pedigree().getMutterKinderIds(mother, father, shown)) {
        if (taken.contains(id.trimmed()))
            continue;
        const ABSTAMMUNG_ sibling = store.stock().getStammAbstammungRecord(id);
        rows.append({id, sibling.name, sibling.birthText, sibling.sex, sibling.colorNames, QString()});
    }
    // Foreign-bred siblings are never in the taken set; only the shown key itself is skipped.
    for (const QString &id : store.pedigree().getFremdtierMutterKinderIds(mother, father)) {
        if (id.trimmed() == shown)
            continue;
        const ABSTAMMUNG_ sibling = store.foreign().getFremdtierAbstammungRecord(id);
        rows.append({id, sibling.name, sibling.birthText, sibling.sex, sibling.colorNames, QString()});
    }
    return rows;
}

QList<RelativeRow> RelativesQuery::offspring(const QString &key)
{
    QList<RelativeRow> rows;
    ObjectDataStore &store = ObjectDataStore::instance();
    QString animal = key.trimmed();
    // A foreign-bred parent has no litters in the stock, so its children are read from the
    // pedigree instead.
    if (AnimalKey::isForeign(animal)) {
        // A sex text starting with the translated "w" counts as female; anything else, an empty
        // text included, counts as male.
        const bool female = store.foreign().getFremdtier(animal).sex.startsWith(tr("w"));
        for (const QString &id : store.pedigree().getKinderIds(animal, female)) {
            // Young keys and IDs the info table does not hold are left out of the stock children.
            if (AnimalKey::isYoung(id) || !store.info().hasTierId(id))
                continue;
            const ABSTAMMUNG_ child = store.stock().getStammAbstammungRecord(id);
            rows.append({id, child.name, child.birthText, child.sex, child.colorNames, QString()});
        }
        for (const QString &id : store.pedigree().getFremdtierVaterKinderIds(animal, female)) {
            const ABSTAMMUNG_ child = store.foreign().getFremdtierAbstammungRecord(id);
            rows.append({id, child.name, child.birthText, child.sex, child.colorNames, QString()});
        }
        return rows;
    }
    // A young animal stands for the stock animal made from it; without a stock ID it can have no
    // litters.
    if (AnimalKey::isYoung(animal)) {
        animal = store.litters().getJungtier(animal).sid.trimmed();
        if (animal.isEmpty())
            return rows; // never taken into the stock: no offspring
    }
    const bool female = store.stock().getStammtier(animal).sex.startsWith(tr("w"));
    // getWurfIds gets !female, so a male passes true. Each young row carries its stock ID
    // untrimmed, and the caller trims it.
    for (const QString &litterId : store.litters().getWurfIds(animal, !female)) {
        const QString day = litterDay(store.litters().getWurf(litterId));
        for (const QString &youngId : store.litters().getJungtierIds(litterId)) {
            const JUNGTIER_ young = store.litters().getJungtier(youngId);
            rows.append({youngId, young.name, day, young.sex, store.litters().getJungtierColor(youngId).namesText, young.sid});
        }
    }
    return rows;
}
