/*
 * Answers parent, name and colour queries for animal keys from the data store, choosing the table
 * by the kind of key. Empty keys and the key "n" are treated as no animal throughout, and parents
 * come back trimmed and are cleared unless they are known themselves.
 */
#include "StoreParentSource.h"

#include "AnimalKey.h"
#include "ELTERN_.h"
#include "FREMDTIER_.h"
#include "ObjectDataStore.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "WURF_.h"

namespace {
} // namespace

ParentSource::Parents StoreParentSource::parents(const QString &key)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    Parents found;
    // An unknown key yields both parents empty.
    if (!isKnown(key))
        return found;
    if (AnimalKey::isForeign(key)) {
        const FREMDTIER_ animal = store.foreign().getFremdtier(key);
        found = {animal.mother.trimmed(), animal.father.trimmed()};
    } else if (AnimalKey::isYoung(key)) {
        const WURF_ litter = store.litters().getWurf(AnimalKey::litterOf(key));
        found = {litter.mother.trimmed(), litter.father.trimmed()};
    } else {
        const ELTERN_ row = store.pedigree().getEltern(key);
        found = {row.mother.trimmed(), row.father.trimmed()};
    }
    // A parent key that is empty, "n" or absent from the store is returned as empty.
    if (!isKnown(found.mother))
        found.mother.clear();
    if (!isKnown(found.father))
        found.father.clear();
    return found;
}

bool StoreParentSource::isKnown(const QString &key)
{
    if (key.isEmpty() || key == QLatin1String("n"))
        return false;
    ObjectDataStore &store = ObjectDataStore::instance();
    if (AnimalKey::isForeign(key))
        return store.foreign().hasFremdtierId(key);
    // Any key that is neither foreign nor young must have an animal row.
    return AnimalKey::isYoung(key) || store.info().hasTierId(key);
}

QString StoreParentSource::name(const QString &key)
{
    // Returns empty for the no-animal keys without touching the store.
    if (key.isEmpty() || key == QLatin1String("n"))
        return QString();
    return ObjectDataStore::instance().animals().getTierNameMitJung(key);
}

QString StoreParentSource::colorNames(const QString &key)
{
    if (key.isEmpty() || key == QLatin1String("n"))
        return QString();
    return ObjectDataStore::instance().animals().getTierColorNames(key);
}
