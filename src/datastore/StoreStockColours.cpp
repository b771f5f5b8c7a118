/*
 * Reads and writes the stock colour rows of colbas.dbf through a ColourRows made afresh for each
 * call, and keeps the current colour copy in m_currentColour. Readers find a row by ID, unpack its
 * columns, add the hairless loci from the extras and build the texts through ColourTexts. Writers
 * overwrite the row and refresh the copy through setCurrentColour only when the overwrite
 * succeeds.
 */
#include "StoreStock.h"

#include "ColourRows.h"
#include "ColourTexts.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TableRows.h"

namespace {
// Keys are fitted to this width before they reach the extras lookup and the current copy.
constexpr int ColorIdWidth = 7;
} // namespace

ColourRows StoreStock::colourRows()
{
    return ColourRows(m_core, store::TableId::Colbas, ColourRows::Lookup::SelectIdTag);
}

const COLOR_ &StoreStock::getCurrentStammColor() const { return m_currentColour; }

void StoreStock::addStammColor(const QString &id, const COLOR_ &colour, bool makeCurrent)
{
    const bool appended = colourRows().append(id, colour);
    if (appended && makeCurrent)
        setCurrentColour(id, colour, getStammSkin(id));
}

COLOR_ StoreStock::getStammColor(const QString &id, bool reduced)
{
    // Without a row the result is a default COLOR_, with no hairless loci and no texts filled in.
    const xbase::Table *row = colourRows().find(id);
    if (!row)
        return COLOR_();
    COLOR_ colour = ColourRows::columns(*row);
    colour.skin = getStammSkin(rows::fitKey(id, ColorIdWidth));
    // The reduced texts are used when the caller asks or the settings say so; passing false cannot
    // force the full ones.
    ColourTexts::fill(colour, reduced || ColourTexts::reducedBySetting());
    return colour;
}

COLOR_ StoreStock::getStammColorPlain(const QString &id)
{
    const xbase::Table *row = colourRows().find(id);
    if (!row)
        return COLOR_();
    COLOR_ colour = ColourRows::columns(*row);
    colour.skin = getStammSkin(rows::fitKey(id, ColorIdWidth));
    ColourTexts::fill(colour, false);
    // The full texts are built first, then the display text is dropped, so only the name and code
    // texts remain.
    colour.display = QString();
    return colour;
}

QString StoreStock::getStammColorNames(const QString &id)
{
    const xbase::Table *row = colourRows().find(id);
    if (!row)
        return QStringLiteral("");
    const COLOR_ colour = ColourRows::columns(*row);
    return ColourTexts::names(colour.rasse, colour.farbe, colour.zeichnung);
}

QString StoreStock::colourField(const QString &id, bool codes)
{
    const xbase::Table *row = colourRows().find(id);
    if (!row)
        return QStringLiteral("");
    const COLOR_ colour = ColourRows::columns(*row);
    if (!codes)
        return ColourTexts::names(colour.rasse, colour.farbe, colour.zeichnung);
    // Only the codes text carries the hairless loci, since names takes just the three name fields;
    // simplified() folds the blanks left by empty parts.
    return ColourTexts::codesAsSet(colour.rcode, colour.fcode, getStammSkin(id)).simplified();
}

void StoreStock::modStammColor(const QString &id, const COLOR_ &colour)
{
    // After a successful overwrite the copy takes the new colour under its own key, not under id,
    // with the hairless loci taken from the record as given.
    if (colourRows().overwrite(id, colour))
        setCurrentColour(m_currentColour.id, colour, colour.skin);
}

void StoreStock::modStammColorPlain(const QString &id, const COLOR_ &colour) { colourRows().overwrite(id, colour); }

bool StoreStock::delStammColor(const QString &id) { return colourRows().drop(id, false); }

void StoreStock::loadCurrentStammColor(const QString &id)
{
    const QString key = rows::fitKey(id, ColorIdWidth);
    const xbase::Table *row = colourRows().find(key);
    if (!row) {
        // No colour row: the copy must not go on describing the animal before.
        const QString empty = QStringLiteral("");
        m_currentColour = COLOR_{key, empty, empty, empty, empty, empty, empty, empty, empty, empty, empty};
        return;
    }
    // The row's own ID gives way to the key.
    setCurrentColour(key, ColourRows::columns(*row), getStammSkin(key));
}

void StoreStock::setCurrentColour(const QString &id, const COLOR_ &colour, const QString &skin)
{
    // Key and skin are copied first because a caller may pass m_currentColour's own fields, which
    // assigning colour would change before they are set.
    const QString key = id; // may be the copy's own key
    const QString hairless = skin;
    m_currentColour = colour;
    m_currentColour.id = key;
    m_currentColour.skin = hairless;
    ColourTexts::fill(m_currentColour, ColourTexts::reducedBySetting());
}

void StoreStock::clearCurrentStammColor()
{
    const QString empty = QStringLiteral("");
    // Only these five fields are emptied; the code fields and the hairless loci keep their values.
    for (QString *slot : {&m_currentColour.id, &m_currentColour.farbe, &m_currentColour.rasse,
                          &m_currentColour.zeichnung, &m_currentColour.display})
        *slot = empty;
}
