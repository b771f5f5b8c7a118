#pragma once

#include "StoreIds.h"
#include "SUCHTREFFER_.h"

#include <QCoreApplication>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

class FremdtierRecords;
class JungtierRecords;
class StammRecords;
class StoreCore;
struct SUCHTREFFER_;

// Wildcard searches: "*" at the start and/or end of the pattern. Sex filter
// 0 all, 1 males, 2 females. Criteria 0 name, 1 studbook number, 3 breed, 4 colour.
class SearchRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    SearchRecords(StoreCore &core, StammRecords &stock, FremdtierRecords &foreign, JungtierRecords &young);

    SUCHTREFFER_ stammtiere(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ fremdtiere(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ jungtiere(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ stammColors(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ fremdtierColors(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ jungtierColors(const QString &pattern, int sex, int criterion);
    SUCHTREFFER_ stammExtras(const QString &pattern, int sex);

private:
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
    StammRecords &m_stock;
    FremdtierRecords &m_foreign;
    JungtierRecords &m_young;
};
