/*
 * Reads and writes animal rows in a table the caller names, finding each row by its key through
 * the ID tag and ID column. read copies the current row into a FREMDTIER_, and name and has look a
 * key up. mod writes the row of a key through StoreCore: first whatever the caller's head writes,
 * then ART, the parents and the colour. del removes the animal's row, then its rows in the dates
 * table (keyed by OLDIE) and in the colours table.
 */
#include "AnimalRows.h"

#include "FREMDTIER_.h"
#include "StoreColumns.h"
#include "TableRows.h"

AnimalRows::AnimalRows(StoreCore &core) : m_core(core) {}

void AnimalRows::read(const xbase::Table &row, FREMDTIER_ &animal)
{
    animal.id = rows::text(row, col::ID);
    animal.name = rows::text(row, col::NAME);
    animal.code = rows::text(row, col::CODE);
    animal.clan = rows::text(row, col::CLAN);
    animal.sex = rows::text(row, col::SEX);
    animal.mother = rows::text(row, col::MID);
    animal.father = rows::text(row, col::PID);
    const rows::Day birth = rows::day(row, col::GEB, StoreCore::datePicture());
    animal.birthText = birth.text;
    animal.birth = birth.date;
    // ART is stored as text and turned into a number before the cast to int.
    animal.art = static_cast<int>(rows::number(rows::stored(row, col::ART)));
}

QString AnimalRows::name(store::TableId table, const QString &key)
{
    const xbase::Table *row = m_core.findKey(table, tag::ID, col::ID, key);
    return row ? rows::text(*row, col::NAME) : QString();
}

bool AnimalRows::has(store::TableId table, const QString &key) { return m_core.hasKey(table, tag::ID, col::ID, key); }

void AnimalRows::mod(store::TableId table, const QString &key, const FREMDTIER_ &animal, const QString &colourField,
                     bool colourAsMemo, const StoreCore::Fill &head)
{
    m_core.writeKeyRow(table, tag::ID, col::ID, key, [&](rows::FieldWriter &w) {
        head(w);
        // Only ART values 0, 1 and 2 are written; any other value, such as -1, leaves ART as head
        // or the row left it.
        if (animal.art >= 0 && animal.art <= 2)
            w.text(col::ART, QString::number(animal.art));
        w.textIfSet(col::MID, animal.mother).textIfSet(col::PID, animal.father);
        // A null colour leaves the colour field untouched, while an empty but non-null colour is
        // written.
        if (animal.color.isNull())
            return;
        if (colourAsMemo)
            w.memo(colourField, animal.color);
        else
            w.text(colourField, animal.color);
    });
}

void AnimalRows::del(store::TableId animals, store::TableId dates, store::TableId colours, const QString &key,
                     bool compressMemo)
{
    // For an unknown key none of the three tables is touched.
    if (!m_core.findKey(animals, tag::ID, col::ID, key))
        return;
    // markDeleted takes no key, so it acts on the row that findKey made current; the table is
    // packed only when a row was marked.
    if (m_core.markDeleted(animals))
        m_core.packTable(animals, compressMemo);
    m_core.dropKeyRow(dates, tag::OLDIE, col::OLDIE, key, compressMemo);
    m_core.dropKeyRow(colours, tag::ID, col::ID, key, compressMemo);
}
