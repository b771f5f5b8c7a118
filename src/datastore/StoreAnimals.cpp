#include "StoreAnimals.h"

#include "ABSTAMMUNG_.h"
#include "COLOR_.h"
#include "SUCHTREFFER_.h"
#include "SearchRecords.h"
#include "TierLookup.h"

StoreAnimals::StoreAnimals(TierLookup &lookup, SearchRecords &search)
    : m_lookup(lookup), m_search(search)
{
}

// Any animal key
bool StoreAnimals::isValidTierId(const QString &key) { return m_lookup.isValidId(key); }
QString StoreAnimals::getTierName(const QString &key) { return m_lookup.name(key); }
QString StoreAnimals::getTierNameMitJung(const QString &key) { return m_lookup.nameMitJung(key); }
QString StoreAnimals::getTierSex(const QString &key) { return m_lookup.sex(key); }
QString StoreAnimals::getTierIdByName(const QString &name) { return m_lookup.idByName(name); }
ABSTAMMUNG_ StoreAnimals::getTierInfoRecord(const QString &key) { return m_lookup.infoRecord(key); }
QString StoreAnimals::getTierColorNames(const QString &key) { return m_lookup.colorNames(key); }
COLOR_ StoreAnimals::getTierColor(const QString &key) { return m_lookup.color(key); }
QString StoreAnimals::getTierElternText(const QString &key) { return m_lookup.elternText(key); }
bool StoreAnimals::countTierEltern(const QString &key) { return m_lookup.countEltern(key); }

// Wildcard searches
SUCHTREFFER_ StoreAnimals::searchStammtiere(const QString &pattern, int sex, int criterion)
{
    return m_search.stammtiere(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchFremdtiere(const QString &pattern, int sex, int criterion)
{
    return m_search.fremdtiere(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchJungtiere(const QString &pattern, int sex, int criterion)
{
    return m_search.jungtiere(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchStammColors(const QString &pattern, int sex, int criterion)
{
    return m_search.stammColors(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchFremdtierColors(const QString &pattern, int sex, int criterion)
{
    return m_search.fremdtierColors(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchJungtierColors(const QString &pattern, int sex, int criterion)
{
    return m_search.jungtierColors(pattern, sex, criterion);
}
SUCHTREFFER_ StoreAnimals::searchStammExtras(const QString &pattern, int sex)
{
    return m_search.stammExtras(pattern, sex);
}
