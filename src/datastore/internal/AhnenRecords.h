/*
 * Declares the pedigree reader: ancestor boxes and parent pairs drawn from the stock, colour and
 * foreign records, the foreign ancestors gathered for a deleted stock animal, and the parent pairs
 * with litters.
 */
#pragma once

#include "StoreIds.h"
#include "AHNENBOX_.h"
#include "PAARE_.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

class ElternRecords;
class FremdtierRecords;
class StammColorRecords;
class StammRecords;
class StoreCore;
class TierLookup;
struct AHNENBOX_;
struct PAARE_;

// Pedigree boxes, the foreign ancestors that go with a deleted stock animal,
// and the parent pairs that have litters.
class AhnenRecords
{
    // tr() here uses the ObjectDataStore context, so these texts share that class's translations.
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    using ParentRole = store::ParentRole;

    AhnenRecords(StoreCore &core, ElternRecords &parents, StammRecords &stock, StammColorRecords &stockColours,
                 FremdtierRecords &foreign, TierLookup &lookup);

    AHNENBOX_ box(const QString &key);        // name, breed/colour, sex
    AHNENBOX_ elternPair(const QString &key); // mother key, father key
    const QStringList &fremdeVorfahren(const QString &key);
    void collectFremdeVorfahren(const QString &foreignKey, const QString &deletedKey);
    bool isFremdtierReferenced(const QString &key, ParentRole role, const QString &deletedKey);
    PAARE_ erfolgreichePaare();

private:
    void addFremdenVorfahr(const QString &parent, ParentRole role, const QString &deletedKey);

    StoreCore &m_core;
    ElternRecords &m_parents;
    StammRecords &m_stock;
    StammColorRecords &m_stockColours;
    FremdtierRecords &m_foreign;
    TierLookup &m_lookup;
    QStringList m_fremdeVorfahren;
    QSet<QString> m_vorfahrenVisited;
};
