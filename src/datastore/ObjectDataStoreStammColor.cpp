/*
 * Reads and writes an animal's colour row and its extras row, which holds the hairless loci in
 * SKIN and the chip code in X2; both are found by ID through ID TAG. readColourColumns and
 * writeColourColumns map the six colour columns. fillColourTexts builds the display, names and
 * codes texts from these columns and the hairless loci, which fall back to haired() when none are
 * stored. The mod functions refresh the current colour copy through setCurrentColour after a
 * successful write.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"
#include "ProgramSettings.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
constexpr int IdWidth = 7;

// The hairless loci of an animal that has none stored.
QString haired()
{
    return QStringLiteral("SkSk BdBd");
}

QString displayText(const COLOR_ &colour)
{
    // A colour containing "e." is shown alone; any other gets a space and the ZCODE, so FARBE "X"
    // with ZCODE "Y" shows as "X Y".
    if (colour.farbe.contains(QLatin1String("e.")))
        return colour.farbe;
    return colour.farbe + QLatin1Char(' ') + colour.zcode;
}
} // namespace

COLOR_ ObjectDataStore::readColourColumns(const xbase::Table &row)
{
    auto column = [&row](const char *field) { return rows::text(row, QString::fromLatin1(field)); };
    COLOR_ colour;
    colour.id = column("ID");
    colour.farbe = column("FARBE");
    colour.rasse = column("RASSE");
    colour.zeichnung = column("ZEICHNUNG");
    colour.fcode = column("FCODE");
    colour.rcode = column("RCODE");
    colour.zcode = column("ZCODE");
    return colour;
}

void ObjectDataStore::writeColourColumns(rows::FieldWriter &w, const COLOR_ &colour)
{
    // All six columns are written, empty ones included, unlike in addStammColor.
    w.text(QStringLiteral("FARBE"), colour.farbe)
        .text(QStringLiteral("RASSE"), colour.rasse)
        .text(QStringLiteral("ZEICHNUNG"), colour.zeichnung)
        .text(QStringLiteral("FCODE"), colour.fcode)
        .text(QStringLiteral("RCODE"), colour.rcode)
        .text(QStringLiteral("ZCODE"), colour.zcode);
}

void ObjectDataStore::fillColourTexts(COLOR_ &colour, bool reduced)
{
    colour.display = displayText(colour);
    colour.namesText = getColorNamesText(colour.rasse, colour.farbe, colour.zeichnung);
    // reduced selects the codes text built by getColorCodesTextAlt.
    colour.codesText = reduced ? getColorCodesTextAlt(colour.rcode, colour.fcode, colour.skin)
                               : getColorCodesText(colour.rcode, colour.fcode, colour.skin);
}

void ObjectDataStore::addStammColor(const QString &id, const COLOR_ &colour, bool makeCurrent)
{
    const bool appended = appendRow(Id::Colbas, [&](rows::FieldWriter &w) {
        w.text(IdField, id).text(QStringLiteral("FARBE"), colour.farbe).text(QStringLiteral("RASSE"), colour.rasse);
        // ZEICHNUNG and ZCODE are written only when non-empty.
        if (!colour.zeichnung.isEmpty())
            w.text(QStringLiteral("ZEICHNUNG"), colour.zeichnung);
        w.text(QStringLiteral("FCODE"), colour.fcode).text(QStringLiteral("RCODE"), colour.rcode);
        if (!colour.zcode.isEmpty())
            w.text(QStringLiteral("ZCODE"), colour.zcode);
    });
    // The copy is set only when the row was actually appended.
    if (appended && makeCurrent)
        setCurrentColour(id, colour, getStammExtra(id).skin);
}

COLOR_ ObjectDataStore::getStammColor(const QString &id, bool reduced)
{
    const xbase::Table *row = selectAndFind(Id::Colbas, IdTag, IdField, id);
    if (!row)
        return COLOR_();
    COLOR_ colour = readColourColumns(*row);
    // The hairless loci come from the extras row under the padded ID.
    colour.skin = getStammExtra(rows::fitKey(id, IdWidth)).skin;
    // Reduced codes are used when asked for or when the Genreducer setting is non-zero.
    fillColourTexts(colour, reduced || ProgramSettings::instance().readInt(SettingId::Genreducer) != 0);
    return colour;
}

COLOR_ ObjectDataStore::getStammColorPlain(const QString &id)
{
    const xbase::Table *row = selectAndFind(Id::Colbas, IdTag, IdField, id);
    if (!row)
        return COLOR_();
    COLOR_ colour = readColourColumns(*row);
    colour.skin = getStammExtra(rows::fitKey(id, IdWidth)).skin;
    // Unlike getStammColor, the codes are always built in the full form and display is left empty.
    fillColourTexts(colour, false);
    colour.display = QString();
    return colour;
}

QString ObjectDataStore::getStammColorNames(const QString &id)
{
    const xbase::Table *row = selectAndFind(Id::Colbas, IdTag, IdField, id);
    if (!row)
        return QStringLiteral("");
    const COLOR_ colour = readColourColumns(*row);
    return getColorNamesText(colour.rasse, colour.farbe, colour.zeichnung);
}

// Overwrites an existing row only; false when the animal has none.
bool ObjectDataStore::writeStammColor(const QString &id, const COLOR_ &colour)
{
    if (!selectAndFind(Id::Colbas, IdTag, IdField, id))
        return false;
    return writeRow(Id::Colbas, [&](rows::FieldWriter &w) { writeColourColumns(w, colour); });
}

void ObjectDataStore::modStammColor(const QString &id, const COLOR_ &colour)
{
    // The copy is refreshed only after a successful write. It keeps the ID it already holds and
    // takes its hairless loci from colour.skin.
    if (writeStammColor(id, colour))
        setCurrentColour(m_currentColor.id, colour, colour.skin);
}

void ObjectDataStore::modStammColorPlain(const QString &id, const COLOR_ &colour)
{
    // Writes the row without touching the current copy.
    writeStammColor(id, colour);
}

bool ObjectDataStore::delStammColor(const QString &id)
{
    // Only the first row with the ID is deleted.
    xbase::Table *row = selectAndFind(Id::Colbas, IdTag, IdField, id);
    if (!row)
        return false;
    row->deleteRecord();
    packTable(Id::Colbas, false);
    return true;
}

void ObjectDataStore::addStammExtra(const STAMMEXTRA_ &extra)
{
    appendRow(Id::Staaddbas, [&](rows::FieldWriter &w) {
        w.text(IdField, extra.id).text(QStringLiteral("SKIN"), extra.skin.isEmpty() ? haired() : extra.skin);
        if (!extra.chip.isEmpty())
            w.text(QStringLiteral("X2"), extra.chip);
    });
}

STAMMEXTRA_ ObjectDataStore::getStammExtra(const QString &id)
{
    STAMMEXTRA_ extra;
    if (const xbase::Table *row = selectAndFind(Id::Staaddbas, IdTag, IdField, id)) {
        // Without a row, id and chip stay empty.
        extra.id = rows::fitKey(id, IdWidth);
        extra.skin = rows::text(*row, QStringLiteral("SKIN"));
        extra.chip = rows::text(*row, QStringLiteral("X2"));
    }
    // An empty SKIN, found or not, falls back to haired().
    if (extra.skin.isEmpty())
        extra.skin = haired();
    return extra;
}

// An empty chip code or hairless code never clears a stored one.
void ObjectDataStore::modStammExtra(const STAMMEXTRA_ &extra)
{
    // With no row yet, the extras are appended instead, with haired() for an empty skin.
    if (!selectAndFind(Id::Staaddbas, IdTag, IdField, extra.id)) {
        addStammExtra(extra);
        return;
    }
    writeRow(Id::Staaddbas, [&](rows::FieldWriter &w) {
        if (!extra.skin.isEmpty())
            w.text(QStringLiteral("SKIN"), extra.skin);
        if (!extra.chip.isEmpty())
            w.text(QStringLiteral("X2"), extra.chip);
    });
}
