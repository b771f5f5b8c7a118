/*
 * Stores favourite colour rows in the Favbas table, keyed by breed or by colour name. add appends
 * one row. get, has and del find a row through the tag and column that byBreed chooses. names
 * walks the table in the order of a chosen tag and collects the non-empty values of one column.
 */
#include "FavoritRecords.h"

#include "COLOR_.h"
#include "ColourTexts.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// byBreed selects the breed tag and column, otherwise the colour ones. The two helpers must agree,
// so that a lookup searches the column its tag indexes.
const QString &keyTag(bool byBreed) { return byBreed ? tag::RASSE : tag::FARBE; }
const QString &keyField(bool byBreed) { return byBreed ? col::RASSE : col::FARBE; }
} // namespace

void FavoritRecords::add(const COLOR_ &colour)
{
    m_core.appendRow(Id::Favbas, [&](rows::FieldWriter &w) {
        w.text(col::FARBE, orEmpty(colour.farbe))
            .text(col::RASSE, orEmpty(colour.rasse))
            .text(col::FCODE, orEmpty(colour.fcode))
            .text(col::RCODE, orEmpty(colour.rcode));
        // The drawing and its code are written only when non-empty, so an empty one leaves that
        // column as the appended row has it.
        if (!colour.zeichnung.isEmpty())
            w.text(col::ZEICHNUNG, colour.zeichnung);
        if (!colour.zcode.isEmpty())
            w.text(col::ZCODE, colour.zcode);
    });
}

COLOR_ FavoritRecords::get(const QString &name, bool byBreed)
{
    COLOR_ colour;
    const xbase::Table *row = m_core.findKey(Id::Favbas, keyTag(byBreed), keyField(byBreed), name);
    // If no row has the name, the result is a default COLOR_ with nothing read into it.
    if (!row)
        return colour;
    colour.farbe = rows::text(*row, col::FARBE);
    colour.rasse = rows::text(*row, col::RASSE);
    colour.zeichnung = rows::text(*row, col::ZEICHNUNG);
    colour.fcode = rows::text(*row, col::FCODE);
    colour.rcode = rows::text(*row, col::RCODE);
    colour.zcode = rows::text(*row, col::ZCODE);
    // The derived texts are filled in by ColourTexts, reduced or full depending on the program
    // setting.
    ColourTexts::fill(colour, ColourTexts::reducedBySetting());
    return colour;
}

bool FavoritRecords::has(const QString &name, bool byBreed)
{
    return m_core.hasKey(Id::Favbas, keyTag(byBreed), keyField(byBreed), name);
}

bool FavoritRecords::del(const QString &name, bool byBreed)
{
    return m_core.dropKeyRow(Id::Favbas, keyTag(byBreed), keyField(byBreed), name, false);
}

QStringList FavoritRecords::names(const QString &tag, const QString &field)
{
    QStringList names;
    xbase::Table *table = m_core.table(Id::Favbas);
    if (!table)
        return names;
    // The tag is selected before the walk so that the walk follows that tag's order.
    table->selectTag(table->tagIndex(tag));
    m_core.forEachRow(Id::Favbas, [&](xbase::Table &row) {
        const QString name = rows::text(row, field);
        // Rows with an empty value are skipped; repeated values are kept.
        if (!name.isEmpty())
            names.append(name);
    });
    return names;
}

QStringList FavoritRecords::rassen() { return names(tag::RASSE, col::RASSE); }

QStringList FavoritRecords::farben() { return names(tag::FARBE, col::FARBE); }
