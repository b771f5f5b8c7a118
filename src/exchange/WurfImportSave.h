#pragma once

#include "COLOR_.h"
#include "FREMDTIER_.h"
#include "IMPORTZUECHTER_.h"
#include "LitterImport.h"
#include "Result.h"
#include "StoreIds.h"

#include <QString>
#include <QStringList>

class ObjectDataStore;

// Writes the imported litters as one store transaction, asking nothing: for
// each, the partner's breeder when it is to be a new origin, the partner as a
// foreign-bred animal when none was chosen, the litter with the new animal and
// the partner as parents, and its young numbered from 1.
class WurfImportSave
{
public:
    // What the window decided for a litter before the run, and what the run wrote.
    struct Progress
    {
        bool newOrigin = false; // the partner's breeder is added as a new origin
        bool write = false;     // a partner was chosen: the litter is written
        QString origin;         // the partner's breeder: chosen, or added by the run
        QString partner;        // chosen, or created by the run
        QString litterId;
    };

    explicit WurfImportSave(ObjectDataStore &store) : m_store(store) {}

    // The additional-data row of a new animal, with no hairless-loci code.
    static void addEmptyExtra(ObjectDataStore &store, const QString &key);
    // A foreign-bred animal with its colour and empty additional data; its key, empty when not added.
    static QString addForeignAnimal(ObjectDataStore &store, const FREMDTIER_ &animal, const COLOR_ &colour);
    // The folder's sex word for the partner's text, whatever language it is in.
    static QString sexWordOf(const QString &text);

    // The partner's breeder as an origin takes it.
    static IMPORTZUECHTER_ breederOf(const LitterPartnerImport &partner);

    // The new origins and the litters to write, progress holding one entry per
    // litter. A failure when a write failed (the store has told the user) or
    // no designation was free: nothing is written then.
    Result<void> takeOver(const QList<LitterBlockImport> &litters, const QString &animalId, bool female,
                          QList<Progress> &progress);

private:
    bool addOrigin(const LitterBlockImport &litter, Progress &progress);
    bool writeLitter(const LitterBlockImport &litter, const QString &animalId, bool female, Progress &progress);
    QString addPartner(const LitterPartnerImport &partner, const QString &origin);
    void addYoung(const LitterBlockImport &litter, const Progress &progress);

    ObjectDataStore &m_store;
};
