#pragma once

#include "LitterImport.h"
#include "StoreIds.h"

#include <QString>
#include <QStringList>

#include <functional>

class ObjectDataStore;

// Writes the imported litters as one store transaction: for each, the partner
// as a foreign-bred animal when none was chosen, the litter with the new animal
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

    // What the window decided for a litter before it is written.
    enum class Choice { Write, Skip, Stop };
    // Asked for each litter in turn, within the transaction; it may ask the
    // user and add the partner's breeder (progress.origin) or choose the
    // partner (progress.partner).
    using Chooser = std::function<Choice(int index, Progress &progress)>;

    explicit WurfImportSave(ObjectDataStore &store) : m_store(store) {}

    // The additional-data row of a new animal, with no hairless-loci code.
    static void addEmptyExtra(ObjectDataStore &store, const QString &key);
    // The folder's sex word for the partner's text, whatever language it is in.
    static QString sexWordOf(const QString &text);

    // The litters the chooser lets write, progress holding one entry per
    // litter. False when the chooser stopped or a write failed (the store has
    // told the user): nothing is written then.
    bool takeOver(const QList<LitterBlockImport> &litters, const QString &animalId, bool female,
                  QList<Progress> &progress, const Chooser &choose);

private:
    bool writeLitter(const LitterBlockImport &litter, const QString &animalId, bool female, Progress &progress);
    QString addPartner(const LitterPartnerImport &partner, const QString &origin);
    bool addYoung(const LitterBlockImport &litter, Progress &progress);

    ObjectDataStore &m_store;
};
