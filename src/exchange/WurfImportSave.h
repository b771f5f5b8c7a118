#pragma once

#include "LitterImport.h"
#include "StoreIds.h"

#include <QString>
#include <QStringList>

class ObjectDataStore;

// Writes one imported litter as one store transaction: the partner as a
// foreign-bred animal when none was chosen, the litter with the new animal
// and the partner as parents, and its young numbered from 1.
class WurfImportSave
{
public:
    struct Progress
    {
        QString origin;  // the partner's breeder
        QString partner; // chosen, or created by the run
        QString litterId;
    };

    explicit WurfImportSave(ObjectDataStore &store) : m_store(store) {}

    // The additional-data row of a new animal, with no hairless-loci code.
    static void addEmptyExtra(ObjectDataStore &store, const QString &key);
    // The folder's sex word for the partner's text, whatever language it is in.
    static QString sexWordOf(const QString &text);

    // False when a write failed (the store has told the user).
    bool run(const LitterBlockImport &litter, const QString &animalId, bool female, Progress &progress);

private:
    QString addPartner(const LitterPartnerImport &partner, const QString &origin);
    bool addYoung(const LitterBlockImport &litter, Progress &progress);

    ObjectDataStore &m_store;
};
