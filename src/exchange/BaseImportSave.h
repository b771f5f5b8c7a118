#pragma once

#include "COLOR_.h"
#include "HERKUNFT_.h"
#include "IMPORTZUECHTER_.h"
#include "STAMMTIER_.h"

#include <QString>

class ObjectDataStore;

// Writes the base data of an imported animal: a new origin when the user asked
// for one, the stock animal with its colour row, its remark and the litter size
// it comes from. All in one bulk write; a failed write is the outcome's failure
// (the store has told the user already).
class BaseImportSave
{
public:
    enum class Failure { None, NoFreeDesignation, Origin, Animal, Extras };

    struct Request
    {
        IMPORTZUECHTER_ breeder;
        bool newOrigin = false; // create the origin from the breeder
        QString origin;         // else this origin's ID, or none
        STAMMTIER_ animal;      // name, sex, birth and studbook number
        COLOR_ colour;
        QString remark;
        QString litterSize;
    };

    struct Outcome
    {
        QString animalId;       // set once the animal's row is written, also when a later write failed
        QString originId;
        Failure failure = Failure::None;
    };

    explicit BaseImportSave(ObjectDataStore &store) : m_store(store) {}

    Outcome run(const Request &request);
    // What a failed run left out for the animal it wrote: its colour row when
    // missing, its remark and litter size. False when a write failed again.
    bool complete(const QString &animalId, const Request &request);

    // The new origin as the breeder record gives it; unknownName stands in for a
    // breeder without designation, name and kennel name.
    static HERKUNFT_ originOf(const IMPORTZUECHTER_ &breeder, const QString &unknownName);
    // Appends the origin of the breeder under a designation no origin bears yet;
    // its ID, or empty with the failure set.
    QString addOrigin(const IMPORTZUECHTER_ &breeder, Failure &failure);

private:
    bool writeExtras(const QString &animalId, const Request &request);

    ObjectDataStore &m_store;
};
