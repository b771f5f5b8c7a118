/*
 * Keeps breeding groups in the Zgf table, keyed by ID and indexed by their unique designation. The
 * colour list is stored as one COLOR memo joined by three section signs and split again on
 * reading. Lookups by designation try the exact key first and fall back to a scan that compares
 * simplified names. names and nameIds walk the designation tag, so both come in designation order.
 */
#include "ZuchtgruppeRecords.h"

#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"
#include "ZUCHTGRUPPE_.h"

using Id = store::TableId;

namespace {
// Three section signs between the colours of a group.
const QString ColourSeparator = QStringLiteral("\u00A7\u00A7\u00A7");

// All four fields are written every time, so mod overwrites each of them; an empty colour list
// stores an empty memo.
void write(rows::FieldWriter &w, const ZUCHTGRUPPE_ &group)
{
    w.text(col::BEZ, group.bez)
        .text(col::FELL, group.fell)
        .memo(col::COLOR, group.colours.join(ColourSeparator))
        .memo(col::BEM, group.description);
}
} // namespace

ZuchtgruppeRecords::ZuchtgruppeRecords(StoreCore &core) : m_core(core) {}

QString ZuchtgruppeRecords::add(const ZUCHTGRUPPE_ &group)
{
    const auto key =
        m_core.appendWithNewKey(store::IdCounter::Zuchtgruppe, [&](rows::FieldWriter &w) { write(w, group); });
    return key ? *key : QString();
}

// The lists show each designation simplified: a stored one with blanks at its
// ends or doubled inside is found by what they show.
const xbase::Table *ZuchtgruppeRecords::findByName(const QString &designation)
{
    // The exact stored designation is tried through the index first.
    if (const xbase::Table *row = m_core.findKey(Id::Zgf, tag::BEZ, col::BEZ, designation))
        return row;
    const QString shown = designation.simplified();
    QString id;
    // Falls back to the first row whose simplified designation equals the simplified input, e.g. "
    // Rex  A " matches "Rex A".
    m_core.forEachRow(Id::Zgf, [&](xbase::Table &row) {
        if (id.isNull() && rows::text(row, col::BEZ) == shown)
            id = rows::stored(row, col::ID);
    });
    // Looking the ID up again returns the table positioned on that row.
    return id.isNull() ? nullptr : m_core.findKey(Id::Zgf, tag::ID, col::ID, id);
}

ZUCHTGRUPPE_ ZuchtgruppeRecords::byName(const QString &designation)
{
    ZUCHTGRUPPE_ group;
    const xbase::Table *row = findByName(designation);
    if (!row)
        return group;
    group.id = rows::text(*row, col::ID);
    group.bez = rows::text(*row, col::BEZ);
    group.fell = rows::text(*row, col::FELL);
    group.description = rows::orEmpty(rows::memo(*row, col::BEM));
    // Empty parts are skipped, so an empty memo gives an empty list.
    group.colours = rows::memo(*row, col::COLOR).split(ColourSeparator, Qt::SkipEmptyParts);
    return group;
}

void ZuchtgruppeRecords::mod(const ZUCHTGRUPPE_ &group)
{
    m_core.writeKeyRow(Id::Zgf, tag::ID, col::ID, group.id, [&](rows::FieldWriter &w) { write(w, group); });
}

void ZuchtgruppeRecords::del(const QString &designation)
{
    const QString id = idByName(designation);
    // An unknown designation deletes nothing.
    if (!id.isNull())
        m_core.dropKeyRow(Id::Zgf, tag::ID, col::ID, id, true);
}

QString ZuchtgruppeRecords::idByName(const QString &designation)
{
    const xbase::Table *row = findByName(designation);
    return row ? rows::text(*row, col::ID) : QString();
}

QString ZuchtgruppeRecords::name(const QString &id)
{
    const xbase::Table *row = m_core.findKey(Id::Zgf, tag::ID, col::ID, id);
    return row ? rows::text(*row, col::BEZ) : QString();
}

QStringList ZuchtgruppeRecords::names()
{
    QStringList names;
    xbase::Table *table = m_core.table(Id::Zgf);
    if (!table)
        return names;
    const rows::PositionGuard keep(*table);
    table->selectTag(table->tagIndex(tag::BEZ));
    m_core.forEachRow(Id::Zgf, [&names](xbase::Table &row) { names.append(rows::text(row, col::BEZ)); });
    return names;
}

NAMEIDLISTEN_ ZuchtgruppeRecords::nameIds()
{
    NAMEIDLISTEN_ lists;
    xbase::Table *table = m_core.table(Id::Zgf);
    if (!table)
        return lists;
    const rows::PositionGuard keep(*table);
    table->selectTag(table->tagIndex(tag::BEZ));
    m_core.forEachRow(Id::Zgf, [&lists](xbase::Table &row) {
        // Names and IDs are appended in step, so equal positions belong to one group.
        lists.addName(rows::text(row, col::BEZ));
        lists.addId(rows::text(row, col::ID));
    });
    return lists;
}
