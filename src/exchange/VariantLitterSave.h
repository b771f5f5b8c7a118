#pragma once

#include "Result.h"
#include "WurfParser.h"

#include <QString>

class ObjectDataStore;

// Stores the litters of a pending litter text for a stock animal just created,
// as one store transaction: each becomes a litter with the new animal and its
// partner, created as a foreign-bred animal, as parents, and the young of the
// block numbered from 1. A failed write (told by the store) leaves the tables
// as they were.
class VariantLitterSave
{
public:
    explicit VariantLitterSave(ObjectDataStore &store);

    // Answers how many litters were stored.
    Result<int> save(const QList<WurfParser::Litter> &litters, const QString &animalId);

private:
    QString storePartner(const WurfParser::Partner &read);
    void storeYoung(const QString &litterId, const QList<WurfParser::Young> &young);

    ObjectDataStore &m_store;
};
