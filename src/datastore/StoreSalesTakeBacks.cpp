/*
 * Keeps the take-back rows of backrev.dbf for StoreSales. It adds rows under a new key drawn from
 * the Ruecknahme counter, changes or drops a row by its ID, and reads rows by ID, by animal
 * through the TID tag, or by animal and buyer through a walk over the whole table. Writing always
 * sets the animal and passes the other six cells through the writer's IfSet calls.
 */
#include "StoreSales.h"

#include "RUECKNAHME_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

namespace {
void writeIfSet(rows::FieldWriter &w, const RUECKNAHME_ &takeBack)
{
    // Both dates use the store's date picture, the same one readRuecknahme reads them with.
    const QString picture = StoreCore::datePicture();
    w.amountIfSet(col::ZPREIS, takeBack.backPrice)
        .dateIfSet(col::ZAM, takeBack.backText, picture)
        .amountIfSet(col::PREIS, takeBack.handOverPrice)
        .dateIfSet(col::AM, takeBack.handOverText, picture)
        .textIfSet(col::AN, takeBack.buyer)
        .memoIfSet(col::BEM, takeBack.remark);
}

// The walks below compare raw stored cells, so the key is first fitted to the width of that field
// in the row.
QString padded(const xbase::Table &row, const QString &field, const QString &key)
{
    return rows::fitKey(key, rows::fieldWidth(row, field));
}
} // namespace

void StoreSales::addRuecknahme(const RUECKNAHME_ &takeBack)
{
    m_core.appendWithNewKey(store::IdCounter::Ruecknahme, [&](rows::FieldWriter &w) {
        w.text(col::TID, takeBack.animal);
        writeIfSet(w, takeBack);
    });
}

void StoreSales::modRuecknahme(const QString &id, const RUECKNAHME_ &takeBack)
{
    m_core.writeKeyRow(Id::Backrev, tag::ID, col::ID, id, [&](rows::FieldWriter &w) {
        w.text(col::TID, takeBack.animal);
        writeIfSet(w, takeBack);
    });
}

bool StoreSales::delRuecknahme(const QString &id) { return m_core.dropKeyRow(Id::Backrev, tag::ID, col::ID, id, true); }

// Members 2 to 8; the dates stay null.
RUECKNAHME_ StoreSales::readRuecknahme(const xbase::Table &row, bool remarkAsStored)
{
    const QString picture = StoreCore::datePicture();
    RUECKNAHME_ takeBack;
    takeBack.animal = rows::text(row, col::TID);
    takeBack.backText = rows::dateText(row, col::ZAM, picture);
    takeBack.backPrice = rows::text(row, col::ZPREIS);
    takeBack.handOverText = rows::dateText(row, col::AM, picture);
    takeBack.buyer = rows::text(row, col::AN);
    takeBack.handOverPrice = rows::text(row, col::PREIS);
    takeBack.remark = remarkAsStored ? rows::orEmpty(rows::memo(row, col::BEM)) : rows::memoText(row, col::BEM);
    return takeBack;
}

RUECKNAHME_ StoreSales::getRuecknahme(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Backrev, tag::ID, col::ID, id);
    // An unknown ID gives a default-built RUECKNAHME_.
    return row ? readRuecknahme(*row, true) : RUECKNAHME_();
}

QList<RUECKNAHME_> StoreSales::getRuecknahmenOfTier(const QString &animal)
{
    QList<RUECKNAHME_> takeBacks;
    m_core.forEachKeyRow(Id::Backrev, tag::TID, col::TID, animal, [&takeBacks](xbase::Table &row) {
        RUECKNAHME_ takeBack = readRuecknahme(row);
        takeBack.id = rows::text(row, col::ID);
        takeBacks.append(takeBack);
    });
    return takeBacks;
}

RUECKNAHME_ StoreSales::getRuecknahmeOfTierAndAbnehmer(const QString &animal, const QString &buyer)
{
    RUECKNAHME_ found;
    bool done = false;
    // The whole table is walked even after a match. The flag keeps the first matching row, and
    // without a match the result stays default-built.
    m_core.forEachRow(Id::Backrev, [&](xbase::Table &row) {
        if (!done && rows::stored(row, col::TID) == padded(row, col::TID, animal) &&
            rows::stored(row, col::AN) == padded(row, col::AN, buyer)) {
            found = readRuecknahme(row);
            done = true;
        }
    });
    return found;
}

QStringList StoreSales::getRuecknahmeTiereOfAbnehmer(const QString &buyer)
{
    QStringList animals;
    m_core.forEachRow(Id::Backrev, [&](xbase::Table &row) {
        // Animal keys are returned as stored, one per matching row, so an animal taken back twice
        // from the same buyer appears twice.
        if (rows::stored(row, col::AN) == padded(row, col::AN, buyer))
            animals.append(rows::stored(row, col::TID));
    });
    return animals;
}

bool StoreSales::hasRuecknahme(const QString &id) { return m_core.hasKey(Id::Backrev, tag::ID, col::ID, id); }

bool StoreSales::hasRuecknahmeOfTier(const QString &animal)
{
    return m_core.hasKey(Id::Backrev, tag::TID, col::TID, animal);
}

QSet<QString> StoreSales::ruecknahmeTiere()
{
    QSet<QString> animals;
    // The set holds each animal once, however many take-backs it has.
    m_core.forEachRow(Id::Backrev, [&animals](xbase::Table &row) { animals.insert(rows::text(row, col::TID)); });
    return animals;
}
