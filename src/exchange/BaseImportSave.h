#pragma once

#include "COLOR_.h"
#include "HERKUNFT_.h"
#include "IMPORTZUECHTER_.h"
#include "STAMMTIER_.h"

#include <QString>

class ObjectDataStore;

// Writes the base data of an imported animal as one store transaction: a new
// origin when the user asked for one, the stock animal with its colour row, its
// remark and the litter size it comes from. A failed write is the outcome's
// failure (the store has told the user already) and leaves every table as it
// was, so that the step may simply run again.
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
        QString animalId; // empty unless everything was written
        QString originId;
        Failure failure = Failure::None;
    };

    explicit BaseImportSave(ObjectDataStore &store) : m_store(store) {}

    Outcome run(const Request &request);

    // The new origin as the breeder record gives it; unknownName stands in for a
    // breeder without designation, name and kennel name.
    static HERKUNFT_ originOf(const IMPORTZUECHTER_ &breeder, const QString &unknownName);
    // Appends the origin of the breeder under a designation no origin bears yet;
    // its ID, or empty with the failure set.
    QString addOrigin(const IMPORTZUECHTER_ &breeder, Failure &failure);

private:
    QString writeOrigin(const IMPORTZUECHTER_ &breeder, Failure &failure);

    ObjectDataStore &m_store;
};
