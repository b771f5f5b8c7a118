/*
 * Reads and writes buyer requests in the Will table through StoreCore. add appends a row under a
 * fresh key from the Nachfrage counter, and get, mod, setStatus and del find their row by ID on
 * the ID tag. The status lookups use the STATUS tag, whose stored text is blank for an open
 * request. read turns the row under the cursor into a NACHFRAGE_. all and idsByStatus select a tag
 * under a position guard before walking every row, so each walk follows that tag.
 */
#include "NachfrageRecords.h"

#include "NACHFRAGE_.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;

NachfrageRecords::NachfrageRecords(StoreCore &core) : m_core(core) {}

QString NachfrageRecords::add(const NACHFRAGE_ &request)
{
    const QString picture = StoreCore::datePicture();
    const auto key = m_core.appendWithNewKey(store::IdCounter::Nachfrage, [&](rows::FieldWriter &w) {
        w.text(col::ABN, request.buyer)
            .text(col::SEX, request.sex)
            .text(col::COLOR, request.colour)
            .text(col::CODE, request.code)
            .text(col::STATUS, request.status)
            .date(col::DATE, request.deadlineText, picture)
            .date(col::VOM, request.madeText, picture);
    });
    // A failed append gives no key and so an empty text.
    return key ? *key : QString();
}

NACHFRAGE_ NachfrageRecords::read(const xbase::Table &row)
{
    NACHFRAGE_ request;
    const QString picture = StoreCore::datePicture();
    const rows::Day deadline = rows::day(row, col::DATE, picture);
    const rows::Day made = rows::day(row, col::VOM, picture);
    request.id = rows::text(row, col::ID);
    request.buyer = rows::text(row, col::ABN);
    request.colour = rows::text(row, col::COLOR);
    request.code = rows::text(row, col::CODE);
    request.sex = rows::text(row, col::SEX);
    request.deadlineText = deadline.text;
    request.madeText = made.text;
    request.status = rows::text(row, col::STATUS);
    request.deadline = deadline.date;
    request.made = made.date;
    return request;
}

NACHFRAGE_ NachfrageRecords::get(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Will, tag::ID, col::ID, id);
    if (!row)
        return NACHFRAGE_();
    NACHFRAGE_ request = read(*row);
    // The asked key replaces the ID text that read filled in.
    request.id = id;
    return request;
}

QList<NACHFRAGE_> NachfrageRecords::all()
{
    QList<NACHFRAGE_> requests;
    xbase::Table *table = m_core.table(Id::Will);
    if (!table)
        return requests;
    const rows::PositionGuard keep(*table);
    table->selectTag(table->tagIndex(tag::ID));
    m_core.forEachRow(Id::Will, [&requests](xbase::Table &row) { requests.append(read(row)); });
    return requests;
}

// Every field but STATUS is always written; STATUS goes through textIfSet, so setStatus is the
// call that overwrites it outright.
void NachfrageRecords::mod(const QString &id, const NACHFRAGE_ &request)
{
    const QString picture = StoreCore::datePicture();
    m_core.writeKeyRow(Id::Will, tag::ID, col::ID, id, [&](rows::FieldWriter &w) {
        w.date(col::DATE, request.deadlineText, picture)
            .date(col::VOM, request.madeText, picture)
            .text(col::ABN, request.buyer)
            .text(col::SEX, request.sex)
            .text(col::COLOR, request.colour)
            .text(col::CODE, request.code)
            .textIfSet(col::STATUS, request.status);
    });
}

void NachfrageRecords::setStatus(const QString &id, const QString &status)
{
    m_core.writeKeyRow(Id::Will, tag::ID, col::ID, id, [&](rows::FieldWriter &w) { w.text(col::STATUS, status); });
}

// Open requests have a blank status, so a blank status must never find them.
bool NachfrageRecords::findByStatus(const QString &status)
{
    const xbase::Table *row = m_core.findKey(Id::Will, tag::STATUS, col::STATUS, status);
    // The stored text is blank-padded, so an open request's STATUS starts with a blank, and a
    // lookup that lands on such a row reports false. A match leaves the Will table on that row,
    // which idByStatus then reads and delByStatus deletes.
    return row && !rows::stored(*row, col::STATUS).startsWith(QLatin1Char(' '));
}

QString NachfrageRecords::idByStatus(const QString &status)
{
    return findByStatus(status) ? rows::stored(*m_core.handle(Id::Will), col::ID) : QString();
}

// Walked in STATUS order, so that the first request of an animal is the one a lookup finds.
QHash<QString, QString> NachfrageRecords::idsByStatus()
{
    QHash<QString, QString> ids;
    xbase::Table *requests = m_core.table(Id::Will);
    if (!requests)
        return ids;
    const rows::PositionGuard keep(*requests);
    requests->selectTag(requests->tagIndex(tag::STATUS));
    m_core.forEachRow(Id::Will, [&ids](xbase::Table &row) {
        const QString status = rows::stored(row, col::STATUS);
        // Only the first row the walk meets for each simplified status is kept; later rows with
        // the same status are skipped.
        if (!status.startsWith(QLatin1Char(' ')) && !ids.contains(status.simplified()))
            ids.insert(status.simplified(), rows::text(row, col::ID));
    });
    return ids;
}

int NachfrageRecords::count(const QString &buyer)
{
    // The callback does nothing; only the row count that forEachKeyRow returns is wanted.
    return m_core.forEachKeyRow(Id::Will, tag::ABN, col::ABN, buyer, [](xbase::Table &) {});
}

void NachfrageRecords::del(const QString &id) { m_core.dropKeyRow(Id::Will, tag::ID, col::ID, id, false); }

void NachfrageRecords::delByStatus(const QString &status)
{
    // The table is packed only after the found row was marked deleted.
    if (findByStatus(status) && m_core.markDeleted(Id::Will))
        m_core.packTable(Id::Will, false);
}
