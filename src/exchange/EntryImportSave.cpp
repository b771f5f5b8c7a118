/*
 * Writes parsed entry rows as records for one animal. Each public add method hands inOne a lambda
 * that builds and adds one record per row. inOne runs it over the rows inside one StoreTransaction
 * and commits only after every row succeeded. Illnesses need a fresh key per row, while weighings
 * and show results rely on the store's add returning a non-null result.
 */
#include "EntryImportSave.h"

#include "Clock.h"
#include "DateArithmetic.h"
#include "IllnessKey.h"
#include "KRANKHEIT_.h"
#include "ObjectDataStore.h"
#include "StoreHusbandry.h"
#include "StoreIds.h"
#include "StoreTransaction.h"
#include "TROPHY_.h"
#include "WAAGE_.h"

EntryImportSave::EntryImportSave(ObjectDataStore &store) : m_store(store) {}

Result<void> EntryImportSave::inOne(const QList<EntryRow> &rows, const std::function<bool(const EntryRow &, int)> &add)
{
    // The transaction lives for the loop; returning failure before commit is what keeps a
    // half-written section out of the tables.
    StoreTransaction transaction(m_store);
    for (int index = 0; index < rows.size(); ++index) {
        // The index is the row's position; it reaches addIllness so that keys made at the same
        // instant still differ.
        if (!add(rows[index], index))
            return transaction.failure();
    }
    return transaction.commit();
}

Result<void> EntryImportSave::addIllnesses(const QString &animalId, const QList<EntryRow> &rows)
{
    return inOne(rows, [&](const EntryRow &row, int index) { return addIllness(animalId, row, index); });
}

bool EntryImportSave::addIllness(const QString &animalId, const EntryRow &row, int index)
{
    // The key may be no longer than the ID column allows, so its width is asked of the store.
    const int width = ObjectDataStore::columnWidth(store::TableId::Ill, QStringLiteral("ID"));
    KRANKHEIT_ illness;
    // The rows written before this one in the step are in the table already.
    illness.id = IllnessKey::make(animalId, Clock::now(), index, width, [&](const QString &key) {
        return !m_store.husbandry().getKrankheit(key).id.isNull();
    });
    // A null key means no free key was found; the row, and with it the whole step, fails.
    if (illness.id.isNull())
        return false;
    illness.tid = animalId;
    illness.dateText = userDateText(row.date);
    illness.bem = row.cells[1];
    // Left empty: the vet named in the file is not matched against the folder's addresses.
    illness.azid = QString();
    illness.med = row.cells[3];
    m_store.husbandry().addKrankheit(illness);
    return true;
}

// The store reads the weighing's date as "DD.MM.CCYY", whatever the user's format.
Result<void> EntryImportSave::addWeighings(const QString &animalId, const QList<EntryRow> &rows)
{
    return inOne(rows, [&](const EntryRow &row, int) {
        WAAGE_ weighing;
        weighing.tid = animalId;
        // An invalid date gives an empty date text rather than a string the store would misread.
        weighing.dateText = row.date.isValid() ? row.date.toString(QStringLiteral("dd.MM.yyyy")) : QString();
        weighing.gramm = row.cells[1];
        weighing.grund = row.cells[2];
        // A null result from the store counts as a failed write.
        return !m_store.husbandry().addWaage(weighing).isNull();
    });
}

Result<void> EntryImportSave::addShowResults(const QString &animalId, const QList<EntryRow> &rows)
{
    return inOne(rows, [&](const EntryRow &row, int) {
        TROPHY_ result;
        result.tid = animalId;
        result.date = row.date;
        result.platz = row.cells[1];
        result.extra = row.cells[2];
        result.ausz = row.cells[3];
        result.verort = row.cells[4];
        result.veran = row.cells[5];
        result.juroren = row.cells[6];
        result.komment = row.cells[7];
        return !m_store.husbandry().addTrophy(result).isNull();
    });
}
