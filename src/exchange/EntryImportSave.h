#pragma once

#include "EntrySectionParser.h"
#include "Result.h"

#include <QList>
#include <QString>

#include <functional>

class ObjectDataStore;

// Writes the rows of an import section of tagged blocks for the new animal,
// one record per row, all rows as one store transaction: a write that fails
// (told by the store) leaves every table as it was, and the next run writes
// every row once.
class EntryImportSave
{
public:
    explicit EntryImportSave(ObjectDataStore &store);

    // Each false when a row could not be written (a failed write is told by the store).
    // The vet of an illness is shown only: the file names him, the folder may not know him.
    Result<void> addIllnesses(const QString &animalId, const QList<EntryRow> &rows);
    Result<void> addWeighings(const QString &animalId, const QList<EntryRow> &rows);
    Result<void> addShowResults(const QString &animalId, const QList<EntryRow> &rows);

private:
    // Every row in one store transaction; false at the first row not written.
    Result<void> inOne(const QList<EntryRow> &rows, const std::function<bool(const EntryRow &, int)> &add);
    bool addIllness(const QString &animalId, const EntryRow &row, int index);

    ObjectDataStore &m_store;
};
