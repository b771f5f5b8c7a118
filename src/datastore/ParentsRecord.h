#pragma once

#include "ELTERN_.h"
#include "FREMDTIER_.h"

#include <QString>

// The mother and father of one animal, read from and written to the table that
// holds them: geneal1.dbf for own animals, the animal's own row for foreign-bred
// ("u") animals. Without an animal key it is the parent pair of a hypothetical young.
class ParentsRecord
{
public:
    explicit ParentsRecord(const QString &animalId);
    ParentsRecord(const QString &mother, const QString &father);
    // Sets the parents of the animal and stores them at once.
    ParentsRecord(const QString &mother, const QString &father, const QString &animalId);

    void reload(const QString &animalId);
    void setEltern(const QString &mother, const QString &father); // "n" for an empty text
    // False when nothing was stored, as for a parent pair without an animal.
    bool save();

    ELTERN_ eltern;
    FREMDTIER_ fremdtier; // filled only for a foreign-bred animal
    QString animalId;

private:
    void load(const QString &animalId);
};
