#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// Cages and who lives in them.
// Reached as ObjectDataStore::instance().cages().
class StoreCages : public StoreGroup
{
public:
    StoreCages(BeckenRecords &becken, BeckenTierRecords &beckenTiere);

    // Cages
    STORE_WRITE QString addBecken(const BECKEN_ &cage); // null when it could not be stored
    BECKEN_ getBecken(const QString &id);
    QList<BECKEN_> getBeckenList(); // IDs as stored
    STORE_WRITE void modBecken(const BECKEN_ &cage);
    STORE_WRITE bool delBecken(const QString &id);
    STORE_WRITE void setBeckenCleaned(const QString &id, const QString &dayText);
    bool isBeckenCleaningDue(); // a cage without a next cleaning date is never due
    bool hasBeckenTiere(const QString &id);
    QString getBeckenName(const QString &id);
    QString getBeckenIdByName(const QString &designation);
    QStringList getBeckenNames(); // in the reader's order of names (NameOrder)
    QStringList getBeckenIds();
    // Who lives in a cage: stock animals (not handed over or deceased), young
    // animals with the cage as their own, and the young still with their mother.
    // withGone: every stock animal naming the cage, handed over or deceased too.
    QList<BECKENTIER_> getBeckenStammtiere(const QString &id, bool withGone = false);
    QList<BECKENTIER_> getBeckenJungtiere(const QString &id);
    QList<BECKENTIER_> getMutterJungtiere(const QString &mother);
    STORE_WRITE int clearBeckenInJungtiere(const QString &id); // the young return to their mother

private:
    BeckenRecords &m_becken;
    BeckenTierRecords &m_beckenTiere;
};
