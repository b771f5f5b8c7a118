#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

#include <QCoreApplication>
#include <QSet>
#include <QStringList>

#include <functional>

// Parent links (geneal1.dbf), children, re-pointing of animal keys, pedigree boxes, foreign ancestors and successful pairs.
// Reached as ObjectDataStore::instance().pedigree().
class StorePedigree : public StoreGroup
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    StorePedigree(StoreCore &core, StoreStock &stock, StoreForeign &foreign, StoreAnimals &animals);

    using ParentRole = store::ParentRole;

    // Pedigree links. The writers return false when nothing could be written.
    ELTERN_ getEltern(const QString &key); // id "Nix" (translated) when the animal has no row
    STORE_WRITE bool addEltern(const ELTERN_ &parents);
    STORE_WRITE bool modEltern(const ELTERN_ &parents);
    STORE_WRITE bool setFremdtierEltern(const QString &key, const FREMDTIER_ &animal);

    // Pedigree children (keys of geneal1.dbf as stored) and re-pointing of parent keys
    QStringList getMutterKinderIds(const QString &mother, const QString &father, const QString &own);
    QStringList getVaterKinderIds(const QString &parent, bool isMother, const QString &partner);
    // Every pedigree link naming the parent, young animals and unknown keys included.
    QStringList getKinderIds(const QString &parent, bool isMother);
    QStringList getFremdtierMutterKinderIds(const QString &mother, const QString &father);
    QStringList getFremdtierVaterKinderIds(const QString &parent, bool isMother);
    STORE_WRITE void replaceElternId(const QString &newId, const QString &oldId);        // new key first
    STORE_WRITE void replaceElternIdTrimmed(const QString &oldId, const QString &newId); // old key first
    // Every column holding an animal key (parents, litters, matings, guest
    // animals' parents) moves from the old key to the new one; the keys of
    // animals that would have become their own parent, which get "n" there.
    STORE_WRITE QStringList redirectTierKey(const QString &oldKey, const QString &newKey);

    // Pedigree boxes and the foreign ancestors that go with a deleted stock animal
    AHNENBOX_ getAhnenBox(const QString &key);         // name, breed/colour, sex
    AHNENBOX_ getAhnenElternPair(const QString &key);  // mother key, father key
    const QStringList &getFremdeVorfahren(const QString &key); // holds until the next call
    void collectFremdeVorfahren(const QString &foreignKey, const QString &deletedKey);
    bool isFremdtierReferenced(const QString &key, ParentRole role, const QString &deletedKey);

    // Parent pairs that have litters
    PAARE_ getErfolgreichePaare();

private:
    void addFremdenVorfahr(const QString &parent, ParentRole role, const QString &deletedKey);
    void repointParents(store::TableId id, const QStringList &parentFields, const QString &newId,
                        const std::function<bool(const QString &stored)> &matches);

    StoreCore &m_core;
    StoreStock &m_stock;
    StoreForeign &m_foreign;
    StoreAnimals &m_animals;
    QStringList m_fremdeVorfahren;
    QSet<QString> m_vorfahrenVisited;
};
