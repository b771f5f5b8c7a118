#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

namespace xbase {
class Table;
} // namespace xbase

// Cages and who lives in them.
// Reached as ObjectDataStore::instance().cages().
//
// Cages and stables with their cleaning cycle (container.dbf). Stock animals
// name their cage by its ID in basis.dbf, young animals with a cage of their
// own by "B" and the cage ID in ART; the other young live with their mother.
class StoreCages : public StoreGroup
{
public:
    StoreCages(StoreCore &core, StoreStock &stock, JungtierRecords &jungtiere, WurfRecords &wuerfe);

    // Cages
    STORE_WRITE QString addBecken(const BECKEN_ &cage); // null when it could not be stored
    BECKEN_ getBecken(const QString &id); // the ID member stays null
    QList<BECKEN_> getBeckenList(); // in ID order, IDs as stored
    STORE_WRITE void modBecken(const BECKEN_ &cage);
    STORE_WRITE bool delBecken(const QString &id);
    STORE_WRITE void setBeckenCleaned(const QString &id, const QString &dayText);
    bool isBeckenCleaningDue(); // a cage without a next cleaning date is never due
    bool hasBeckenTiere(const QString &id);
    QString getBeckenName(const QString &id); // null when absent
    QString getBeckenIdByName(const QString &designation); // null when absent
    QStringList getBeckenNames(); // in the reader's order of names (NameOrder)
    QStringList getBeckenIds();
    // Who lives in a cage: stock animals (not handed over or deceased), young
    // animals with the cage as their own, and the young still with their mother.
    // withGone: every stock animal naming the cage, handed over or deceased too.
    QList<BECKENTIER_> getBeckenStammtiere(const QString &id, bool withGone = false);
    QList<BECKENTIER_> getBeckenJungtiere(const QString &id);
    QList<BECKENTIER_> getMutterJungtiere(const QString &mother);
    STORE_WRITE int clearBeckenInJungtiere(const QString &id); // the young return to their mother; the number changed

private:
    static BECKEN_ readBecken(const xbase::Table &row);
    bool jungtierStillThere(const xbase::Table &row);
    BECKENTIER_ readJungtier(const xbase::Table &row);

    StoreCore &m_core;
    StoreStock &m_stock;
    JungtierRecords &m_jungtiere;
    WurfRecords &m_wuerfe;
};
