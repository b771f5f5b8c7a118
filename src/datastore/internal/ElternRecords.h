#pragma once

#include "StoreIds.h"
#include "ELTERN_.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

class StoreCore;
struct ELTERN_;

// Pedigree links: the parents of own animals (geneal1.dbf), the children found
// through them and through the foreign-bred animals' rows, and the re-pointing
// of parent keys. Keys of children are as stored.
class ElternRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    explicit ElternRecords(StoreCore &core);

    ELTERN_ get(const QString &key); // id "Nix" (translated) when the animal has no row
    bool add(const ELTERN_ &parents);
    bool mod(const ELTERN_ &parents);
    // Foreign-bred animals carry "u" keys; every other key is looked for among the stock.
    bool hasTierId(const QString &key);

    QStringList motherChildren(const QString &mother, const QString &father, const QString &own);
    QStringList fatherChildren(const QString &parent, bool isMother, const QString &partner);
    // Every linked own animal (stock or young) of the parent, in the order of its parent tag.
    QStringList children(const QString &parent, bool isMother);
    QStringList foreignMotherChildren(const QString &mother, const QString &father);
    QStringList foreignFatherChildren(const QString &parent, bool isMother);
    void replaceId(const QString &newId, const QString &oldId);
    void replaceIdTrimmed(const QString &oldId, const QString &newId);

private:
    void repointParents(store::TableId id, const QStringList &parentFields, const QString &newId,
                        const std::function<bool(const QString &stored)> &matches);

    StoreCore &m_core;
};
