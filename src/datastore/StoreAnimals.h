#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

#include <QList>

#include <functional>
#include <utility>

// Lookups by any animal key and the wildcard searches.
// Reached as ObjectDataStore::instance().animals().
class StoreAnimals : public StoreGroup
{
public:
    StoreAnimals(StoreCore &core, StoreStock &stock, StoreForeign &foreign, StoreLitters &litters);

    // Any animal key: "u" foreign-bred, containing "j" young, otherwise stock
    // (StoreAnimalsLookup.cpp). The foreign group answers its own animals and
    // so never reads through these.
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
    QString columnMitJung(const QString &key, const QString &field); // null when absent
    bool knownParents(const QString &key, QString &mother, QString &father);
    struct NameSearch
    {
        store::TableId table;
        const QString &first;         // compared field of criterion 0
        const QString &second;        // compared field of criterion 1
        const QString &key;           // key column of a hit, as stored
        const QString &detail;        // detail column of a hit
        bool simplifiedDetail;        // else as stored
        const QString *tag;           // selected before every search, or none
        const QString *beginsWithTag; // selected before a begins-with search, or none
    };
    SUCHTREFFER_ searchNames(const NameSearch &search, const QString &text, int sex, int criterion);
    QList<std::pair<QString, QString>> matchingColourRows(store::TableId id, const QString &text, int criterion);
    // Hits among the colour rows of a table whose animal, looked up by its key
    // for name and sex, passes the sex filter.
    SUCHTREFFER_ colourRowHits(store::TableId id, const QString &pattern, int sex, int criterion,
                               const std::function<std::pair<QString, QString>(const QString &)> &nameAndSex);
    SUCHTREFFER_ stockHits(const QList<std::pair<QString, QString>> &found, int sex);
    static bool passesSexFilter(const QString &sex, int filter);

    StoreCore &m_core;
    StoreStock &m_stock;
    StoreForeign &m_foreign;
    StoreLitters &m_litters;
};
