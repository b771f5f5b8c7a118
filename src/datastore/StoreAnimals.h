#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// Lookups by any animal key and the wildcard searches.
// Reached as ObjectDataStore::instance().animals().
class StoreAnimals : public StoreGroup
{
public:
    StoreAnimals(TierLookup &lookup, SearchRecords &search);

    // Any animal key: "u" foreign-bred, containing "j" young, otherwise stock.
    bool isValidTierId(const QString &key);
    QString getTierName(const QString &key); // the key itself when no name is found
    QString getTierNameMitJung(const QString &key);
    QString getTierSex(const QString &key);
    QString getTierIdByName(const QString &name);
    ABSTAMMUNG_ getTierInfoRecord(const QString &key);
    QString getTierColorNames(const QString &key);
    COLOR_ getTierColor(const QString &key);
    QString getTierElternText(const QString &key); // mother, "§§", father
    bool countTierEltern(const QString &key);

    // Wildcard searches: "*" at the start and/or end of the pattern. Sex filter
    // 0 all, 1 males, 2 females. Criteria 0 name, 1 studbook number, 3 breed, 4 colour.
    SUCHTREFFER_ searchStammtiere(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchFremdtiere(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchJungtiere(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchStammColors(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchFremdtierColors(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchJungtierColors(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ searchStammExtras(const QString &pattern, int sex);

private:
    TierLookup &m_lookup;
    SearchRecords &m_search;
};
