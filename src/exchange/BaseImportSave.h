#pragma once

#include "COLOR_.h"
#include "HERKUNFT_.h"
#include "IMPORTZUECHTER_.h"
#include "Result.h"
#include "STAMMTIER_.h"

#include <QCoreApplication>
#include <QString>

class ObjectDataStore;
class StoreTransaction;

// Writes the base data of an imported animal as one store transaction: a new
// origin when the user asked for one, the stock animal with its colour row, its
// remark and the litter size it comes from. A failed write (told by the store
// already) leaves every table as it was, so that the step may simply run again;
// failure() names the step that stopped the last run, for the window to tell
// its refusals.
class BaseImportSave
{
    Q_DECLARE_TR_FUNCTIONS(BaseImportSave)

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

    struct Imported
    {
        QString animalId;
        QString originId;
    };

    explicit BaseImportSave(ObjectDataStore &store) : m_store(store) {}

    Result<Imported> run(const Request &request);
    Failure failure() const { return m_failure; }

    // The new origin as the breeder record gives it; unknownName stands in for a
    // breeder without designation, name and kennel name.
    static HERKUNFT_ originOf(const IMPORTZUECHTER_ &breeder, const QString &unknownName);
    // The designation of a new origin whose breeder has none of the three.
    static QString unknownBreeder() { return tr("unbek."); }
    // Appends the origin of the breeder under a designation no origin bears yet;
    // answers its ID.
    Result<QString> addOrigin(const IMPORTZUECHTER_ &breeder);

private:
    QString writeOrigin(const IMPORTZUECHTER_ &breeder, const StoreTransaction &transaction);

    ObjectDataStore &m_store;
    Failure m_failure = Failure::None;
};
