#pragma once

#include "ELTERN_.h"
#include "FREMDTIER_.h"

#include <QString>

class ObjectDataStore;

// The mother and father of one animal, read from and written to the table that
// holds them: geneal1.dbf for own animals, the animal's own row for foreign-bred
// ("u") animals. Without an animal key it is the parent pair of a hypothetical young.
// Reading writes nothing: an animal without a parents row reads as of unknown
// parents, and save() adds the row.
class ParentsRecord
{
public:
    ParentsRecord(ObjectDataStore &store, const QString &animalId);
    ParentsRecord(ObjectDataStore &store, const QString &mother, const QString &father);

    void reload(const QString &animalId);
    void setEltern(const QString &mother, const QString &father); // "n" for an empty text
    // False when nothing was stored, as for a parent pair without an animal.
    bool save();

    ELTERN_ eltern;
    FREMDTIER_ fremdtier; // filled only for a foreign-bred animal
    QString animalId;

private:
    void load(const QString &animalId);

    ObjectDataStore &m_store;
};

// The parents row of an own animal as it is stored: "n" for a parent not given.
ELTERN_ parentsRow(const QString &animalId, const QString &mother, const QString &father);
