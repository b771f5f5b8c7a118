/*
 * Reads and writes diary entries in the Diai table through the shared store core, keyed by the ID
 * column and also indexed by the TG column. add either rewrites the row found by an ID lookup or
 * appends a row under a key drawn from the diary counter, and both paths fill fields through
 * writeEntry. get, findId and del all start from the same ID lookup, while idsOfAnimal walks the
 * TG index.
 */
#include "DiaryRecords.h"

#include "DIARY_.h"
#include "DatePicture.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// A null date text leaves the stored date as it is.
void writeEntry(rows::FieldWriter &w, const DIARY_ &entry)
{
    w.memo(col::DESC, orEmpty(entry.desc))
        .text(col::BEZ, orEmpty(entry.bez))
        .text(col::TG, orEmpty(entry.tg))
        .dateIfSet(col::DATE, entry.dateText, StoreCore::datePicture());
}
} // namespace

QString DiaryRecords::add(const QString &id, const DIARY_ &entry)
{
    // An empty or unknown id never rewrites a row but falls through to a fresh key, so the
    // returned key can differ from the argument. writeRow takes no key, so it writes to the row
    // that this lookup just found; an empty result means the write failed.
    if (!id.isEmpty() && m_core.findKey(Id::Diai, tag::ID, col::ID, id))
        return m_core.writeRow(Id::Diai, [&](rows::FieldWriter &w) { writeEntry(w, entry); }) ? id : QString();
    const auto key = m_core.appendWithNewKey(store::IdCounter::Diary,
                                             [&](rows::FieldWriter &w) { writeEntry(w, entry); });
    return key ? *key : QString();
}

DIARY_ DiaryRecords::get(const QString &id)
{
    DIARY_ entry;
    const xbase::Table *row = m_core.findKey(Id::Diai, tag::ID, col::ID, id);
    if (!row)
        return entry;
    entry.id = id;
    entry.desc = orEmpty(rows::memo(*row, col::DESC));
    entry.bez = rows::text(*row, col::BEZ);
    entry.tg = rows::text(*row, col::TG);
    // The date lives in a character column in its stored form.
    const QString stored = rows::stored(*row, col::DATE);
    // Only the first eight stored characters are passed to the formatter, with the store's date
    // picture.
    entry.dateText = DatePicture::format(stored.left(8).toLatin1(), StoreCore::datePicture());
    // The first eight characters are read as four digits of year, then two of month and two of
    // day; blank or non-numeric text gives zeros, so the QDate is invalid and julianDay stays 0.
    entry.date = QDate(stored.left(4).toInt(), stored.mid(4, 2).toInt(), stored.mid(6, 2).toInt());
    entry.julianDay = entry.date.isValid() ? static_cast<int>(entry.date.toJulianDay()) : 0;
    return entry;
}

void DiaryRecords::del(const QString &id) { m_core.dropKeyRow(Id::Diai, tag::ID, col::ID, id, true); }

// Returns the ID as it is stored in the row rather than the argument, and an empty string when no
// row matches.
QString DiaryRecords::findId(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Diai, tag::ID, col::ID, id);
    return row ? rows::stored(*row, col::ID) : QString();
}

// Collects, in index order, the IDs of every row whose TG index key matches animal; the list is
// empty when none do.
QStringList DiaryRecords::idsOfAnimal(const QString &animal)
{
    QStringList ids;
    m_core.forEachKeyRow(Id::Diai, tag::TG, col::TG, animal,
                         [&](xbase::Table &row) { ids.append(rows::stored(row, col::ID)); });
    return ids;
}
