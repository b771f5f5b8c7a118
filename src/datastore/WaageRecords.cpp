/*
 * Keeps animal weighings in the Waa table under keys from the Waage counter, indexed by weighing
 * ID and by animal (TID). add always writes date, grams, animal and reason, blank when unset; mod
 * rewrites a found weighing or adds a new one. ofDate and ofTier walk one animal's rows through
 * the TID tag; delOfTier marks them all and packs the table once.
 */
#include "WaageRecords.h"

#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"
#include "WAAGE_.h"
#include "WeighingDates.h"

using Id = store::TableId;
using rows::orEmpty;

QString WaageRecords::add(const WAAGE_ &weighing)
{
    const auto key = m_core.appendWithNewKey(store::IdCounter::Waage, [&](rows::FieldWriter &w) {
        w.date(col::DATE, orEmpty(weighing.dateText), weighing::Picture)
            .text(col::GRAMM, orEmpty(weighing.gramm))
            .text(col::TID, orEmpty(weighing.tid))
            .memo(col::GRUND, orEmpty(weighing.grund));
    });
    return key ? *key : QString();
}

bool WaageRecords::has(const QString &id) { return m_core.hasKey(Id::Waa, tag::ID, col::ID, id); }

WAAGE_ WaageRecords::get(const QString &id)
{
    WAAGE_ weighing;
    const xbase::Table *row = m_core.findKey(Id::Waa, tag::ID, col::ID, id);
    if (!row)
        return weighing;
    weighing.id = rows::stored(*row, col::ID);
    const rows::Day day = rows::day(*row, col::DATE, weighing::Picture);
    weighing.dateText = day.text;
    weighing.date = day.date;
    weighing.gramm = rows::text(*row, col::GRAMM);
    weighing.tid = rows::text(*row, col::TID);
    weighing.grund = rows::orEmpty(rows::memo(*row, col::GRUND));
    return weighing;
}

void WaageRecords::mod(const WAAGE_ &weighing)
{
    // An unknown ID is added as a new weighing, which draws a fresh key, so the passed ID is not
    // kept.
    if (!m_core.findKey(Id::Waa, tag::ID, col::ID, weighing.id)) {
        add(weighing);
        return;
    }
    // The row written is the one findKey just found; the animal column is left as it was.
    m_core.writeRow(Id::Waa, [&](rows::FieldWriter &w) {
        w.date(col::DATE, orEmpty(weighing.dateText), weighing::Picture)
            .text(col::GRAMM, orEmpty(weighing.gramm))
            .memo(col::GRUND, orEmpty(weighing.grund));
    });
}

WAAGE_ WaageRecords::ofDate(const QString &animal, const QString &dayText)
{
    // Parses "dd.MM.yyyy" by position: "14.03.2019" gives year 2019, month 3, day 14; an invalid
    // date returns an empty record.
    const QDate target(dayText.right(4).toInt(), dayText.mid(3, 2).toInt(), dayText.left(2).toInt());
    WAAGE_ weighing;
    if (!target.isValid())
        return weighing;
    m_core.forEachKeyRow(Id::Waa, tag::TID, col::TID, animal, [&](xbase::Table &row) {
        // The first weighing of that animal on that day wins; the null ID shows none has been
        // taken yet.
        if (!weighing.id.isNull() || rows::date(row, col::DATE) != target)
            return;
        weighing.id = rows::stored(row, col::ID);
        weighing.gramm = rows::text(row, col::GRAMM);
    });
    return weighing;
}

QList<WAAGE_> WaageRecords::ofTier(const QString &animal)
{
    QList<WAAGE_> weighings;
    m_core.forEachKeyRow(Id::Waa, tag::TID, col::TID, animal, [&](xbase::Table &row) {
        WAAGE_ weighing;
        weighing.id = rows::stored(row, col::ID);
        weighing.tid = rows::text(row, col::TID);
        const rows::Day day = rows::day(row, col::DATE, weighing::Picture);
        weighing.dateText = day.text;
        weighing.date = day.date;
        weighing.gramm = rows::text(row, col::GRAMM);
        weighing.grund = rows::memoText(row, col::GRUND);
        weighings.append(weighing);
    });
    return weighings;
}

void WaageRecords::del(const QString &id) { m_core.dropKeyRow(Id::Waa, tag::ID, col::ID, id, true); }

void WaageRecords::delOfTier(const QString &animal)
{
    // Every row of the animal is only marked during the walk; packing once afterwards removes them
    // together.
    m_core.forEachKeyRow(Id::Waa, tag::TID, col::TID, animal, [&](xbase::Table &) { m_core.markDeleted(Id::Waa); });
    m_core.packTable(Id::Waa, true);
}
