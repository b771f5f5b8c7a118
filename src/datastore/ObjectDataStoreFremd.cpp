/*
 * Stores foreign animals in Genealani, their dates in Oldiedates under OLDIE and their colours in
 * Frecolbas, all tied together by the animal key. New animals take a key from the Fremdtier
 * counter through appendWithNewKey. Changes find the row by gotoKey on a tag index and then call
 * writeRow, and deletions mark a row and pack its table. The helpers that take a table id do the
 * work for the foreign wrappers. Keys starting with 'u' mark foreign animals, which decides where
 * date rows may be created and where isTierTot looks.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"
#include "ProgramSettings.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
const QString NameTag = QStringLiteral("NAME TAG");
const QString NameField = QStringLiteral("NAME");
const QString DatesTag = QStringLiteral("OLDIE TAG");
const QString DatesKey = QStringLiteral("OLDIE");
const QString Birth = QStringLiteral("GEB");
const QString GivenAway = QStringLiteral("AB");
const QString Death = QStringLiteral("TOD");
const QString Unknown = QStringLiteral("n");

// Turns a null parent into "n", the same marker addEltern writes.
QString orUnknown(const QString &parent)
{
    return parent.isNull() ? Unknown : parent;
}

// Gives "" for a null, so a field is written empty rather than skipped.
QString orEmpty(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

bool isForeignKey(const QString &key)
{
    return key.startsWith(QLatin1Char('u'));
}
} // namespace

// Optional fields go in only when non-null, MID and PID always (with "n" for unknown), and ART is
// set to "3"; the name is simplified first. Returns the new key, or a null string when
// appendWithNewKey yields none.
QString ObjectDataStore::addFremdtier(const FREMDTIER_ &animal)
{
    const QString picture = datePicture();
    const auto key = appendWithNewKey(IdCounter::Fremdtier, [&](rows::FieldWriter &w) {
        if (!animal.name.isNull())
            w.text(NameField, animal.name.simplified());
        if (!animal.code.isNull())
            w.text(QStringLiteral("CODE"), animal.code);
        if (!animal.clan.isNull())
            w.text(QStringLiteral("CLAN"), animal.clan);
        if (!animal.birthText.isNull())
            w.date(Birth, animal.birthText, picture);
        if (!animal.sex.isNull())
            w.text(QStringLiteral("SEX"), animal.sex);
        w.text(QStringLiteral("MID"), orUnknown(animal.mother))
            .text(QStringLiteral("PID"), orUnknown(animal.father))
            .text(QStringLiteral("ART"), QStringLiteral("3"));
        if (!animal.color.isNull())
            w.text(QStringLiteral("COLOR"), animal.color);
    });
    return key ? *key : QString();
}

void ObjectDataStore::modFremdtier(const QString &key, const FREMDTIER_ &animal)
{
    // Name, clan, birth, code and sex are always overwritten, with a null becoming empty. Parents,
    // ART and COLOR go through modAnimalRow and keep their stored values when null.
    modAnimalRow(Id::Genealani, key, animal, QStringLiteral("COLOR"), false, [&](rows::FieldWriter &w) {
        w.text(NameField, orEmpty(animal.name.simplified()))
            .text(QStringLiteral("CLAN"), orEmpty(animal.clan))
            .date(Birth, orEmpty(animal.birthText), datePicture())
            .text(QStringLiteral("CODE"), orEmpty(animal.code))
            .text(QStringLiteral("SEX"), orEmpty(animal.sex));
    });
}

void ObjectDataStore::modAnimalRow(TableId id, const QString &key, const FREMDTIER_ &animal, const QString &colourField,
                                   bool colourAsMemo, const std::function<void(rows::FieldWriter &)> &head)
{
    xbase::Table *animals = table(id);
    // Nothing is written when the table or key is missing.
    if (!animals || !rows::gotoKey(*animals, IdTag, IdField, key))
        return;
    writeRow(id, [&](rows::FieldWriter &w) {
        head(w);
        // Only 0 to 2 is written, so the 3 addFremdtier stores, or a -1, leaves the stored ART
        // unchanged.
        if (animal.art >= 0 && animal.art <= 2)
            w.text(QStringLiteral("ART"), QString::number(animal.art));
        if (!animal.mother.isNull())
            w.text(QStringLiteral("MID"), animal.mother);
        if (!animal.father.isNull())
            w.text(QStringLiteral("PID"), animal.father);
        // This return only ends the writer lambda; the head and parent fields are already given.
        if (animal.color.isNull())
            return;
        if (colourAsMemo)
            w.memo(colourField, animal.color);
        else
            w.text(colourField, animal.color);
    });
}

// Links that name the key in other animals' parent columns stay as they are.
void ObjectDataStore::delFremdtier(const QString &key)
{
    delAnimalRows(Id::Genealani, Id::Oldiedates, Id::Frecolbas, key, false);
}

// The animal row must exist, or the date and colour rows are left alone too. After it goes, the
// date and colour rows are dropped one by one, each missing one simply skipped.
void ObjectDataStore::delAnimalRows(TableId animals, TableId dates, TableId colours, const QString &key,
                                    bool compressMemo)
{
    xbase::Table *rowsOf = table(animals);
    if (!rowsOf || !rows::gotoKey(*rowsOf, IdTag, IdField, key))
        return;
    // The table is packed only when the mark succeeded.
    if (markDeleted(animals))
        packTable(animals, compressMemo);
    dropKeyRow(dates, DatesTag, DatesKey, key, compressMemo);
    dropKeyRow(colours, IdTag, IdField, key, compressMemo);
}

// Returns false without packing when the table or key is missing or the mark fails.
bool ObjectDataStore::dropKeyRow(TableId id, const QString &tag, const QString &field, const QString &key,
                                 bool compressMemo)
{
    xbase::Table *rowsOf = table(id);
    if (!rowsOf || !rows::gotoKey(*rowsOf, tag, field, key) || !markDeleted(id))
        return false;
    packTable(id, compressMemo);
    return true;
}

QString ObjectDataStore::getFremdtierName(const QString &key)
{
    return animalName(Id::Genealani, key);
}

// A missing row gives a null string; a found one gives its NAME text.
QString ObjectDataStore::animalName(TableId id, const QString &key)
{
    xbase::Table *animals = table(id);
    if (!animals || !rows::gotoKey(*animals, IdTag, IdField, key))
        return QString();
    return rows::text(*animals, NameField);
}

QString ObjectDataStore::getFremdtierIdByName(const QString &name)
{
    xbase::Table *foreign = table(Id::Genealani);
    // Returns the raw stored ID of the row gotoKey finds under NAME TAG, or a null string.
    if (!foreign || !rows::gotoKey(*foreign, NameTag, NameField, name))
        return QString();
    return rows::stored(*foreign, IdField);
}

bool ObjectDataStore::isFremdtierIdUsed(const QString &key)
{
    return hasAnimalKey(Id::Genealani, key);
}

bool ObjectDataStore::hasAnimalKey(TableId id, const QString &key)
{
    const xbase::Table *animals = table(id);
    return animals && rows::hasKey(*animals, IdTag, IdField, key);
}

bool ObjectDataStore::hasFremdtierId(const QString &key)
{
    return isFremdtierIdUsed(key);
}

void ObjectDataStore::addFremdtierDaten(const FREMDTIERDATEN_ &dates)
{
    // OLDIE always takes the id. Each date or text goes in only when non-null, and dates use the
    // current date picture.
    const QString picture = datePicture();
    appendRow(Id::Oldiedates, [&](rows::FieldWriter &w) {
        w.text(DatesKey, dates.id);
        if (!dates.givenAwayText.isNull())
            w.date(GivenAway, dates.givenAwayText, picture);
        if (!dates.deathText.isNull())
            w.date(Death, dates.deathText, picture);
        if (!dates.t4.isNull())
            w.text(QStringLiteral("T4"), dates.t4);
        if (!dates.t3.isNull())
            w.text(QStringLiteral("T3"), dates.t3);
        if (!dates.file.isNull())
            w.text(QStringLiteral("T1"), dates.file);
    });
}

FREMDTIERDATEN_ ObjectDataStore::getFremdtierDaten(const QString &key)
{
    FREMDTIERDATEN_ dates;
    xbase::Table *rowsOf = table(Id::Oldiedates);
    if (!rowsOf || !rows::gotoKey(*rowsOf, DatesTag, DatesKey, key))
        return dates;
    const xbase::Table &row = *rowsOf;
    const QString picture = datePicture();
    dates.id = key;
    dates.givenAwayText = rows::dateText(row, GivenAway, picture);
    // An empty date text leaves the QDate null rather than reading the field.
    dates.givenAway = dates.givenAwayText.isEmpty() ? QDate() : rows::date(row, GivenAway);
    dates.deathText = rows::dateText(row, Death, picture);
    dates.death = dates.deathText.isEmpty() ? QDate() : rows::date(row, Death);
    dates.file = rows::text(row, QStringLiteral("T1"));
    dates.t3 = rows::text(row, QStringLiteral("T3"));
    dates.t4 = rows::text(row, QStringLiteral("T4"));
    return dates;
}

void ObjectDataStore::modFremdtierDaten(const QString &key, const FREMDTIERDATEN_ &dates)
{
    xbase::Table *rowsOf = table(Id::Oldiedates);
    if (!rowsOf)
        return;
    // With no dates row, one is added only for a foreign key: "u7" gets a new row, while "7" is
    // left without.
    if (!rows::gotoKey(*rowsOf, DatesTag, DatesKey, key)) {
        if (isForeignKey(key))
            addFremdtierDaten(dates);
        return;
    }
    const QString picture = datePicture();
    writeRow(Id::Oldiedates, [&](rows::FieldWriter &w) {
        // Given-away, death and T3 are always overwritten, with a null becoming empty; T4 and T1
        // are written only when non-null.
        w.date(GivenAway, orEmpty(dates.givenAwayText), picture)
            .date(Death, orEmpty(dates.deathText), picture)
            .text(QStringLiteral("T3"), orEmpty(dates.t3));
        if (!dates.t4.isNull())
            w.text(QStringLiteral("T4"), dates.t4);
        if (!dates.file.isNull())
            w.text(QStringLiteral("T1"), dates.file);
    });
}

void ObjectDataStore::addFremdtierColor(const QString &key, const COLOR_ &colour)
{
    appendRow(Id::Frecolbas, [&](rows::FieldWriter &w) {
        w.text(IdField, key)
            .text(QStringLiteral("FARBE"), colour.farbe)
            .text(QStringLiteral("RASSE"), colour.rasse)
            .text(QStringLiteral("FCODE"), colour.fcode)
            .text(QStringLiteral("RCODE"), colour.rcode);
        // ZEICHNUNG is skipped when empty but ZCODE only when null, so an empty ZCODE is still
        // written.
        if (!colour.zeichnung.isEmpty())
            w.text(QStringLiteral("ZEICHNUNG"), colour.zeichnung);
        if (!colour.zcode.isNull())
            w.text(QStringLiteral("ZCODE"), colour.zcode);
    });
}

COLOR_ ObjectDataStore::getFremdtierColor(const QString &key)
{
    xbase::Table *colours = table(Id::Frecolbas);
    if (!colours || !rows::gotoKey(*colours, IdTag, IdField, key))
        return COLOR_();
    COLOR_ colour = readColourColumns(*colours);
    // The skin comes from the stamm extra record of the same key, and the colour texts are built
    // with the Genreducer setting as a flag.
    colour.skin = getStammExtra(key).skin;
    fillColourTexts(colour, ProgramSettings::instance().readInt(SettingId::Genreducer) != 0);
    return colour;
}

// No colour row without its animal.
void ObjectDataStore::modFremdtierColor(const QString &key, const COLOR_ &colour)
{
    xbase::Table *colours = table(Id::Frecolbas);
    if (!colours)
        return;
    if (!rows::gotoKey(*colours, IdTag, IdField, key)) {
        if (hasFremdtierId(key))
            addFremdtierColor(key, colour);
        return;
    }
    // An existing row is overwritten through writeColourColumns.
    writeRow(Id::Frecolbas, [&](rows::FieldWriter &w) { writeColourColumns(w, colour); });
}

bool ObjectDataStore::delFremdtierColor(const QString &key)
{
    return dropKeyRow(Id::Frecolbas, IdTag, IdField, key, false);
}

bool ObjectDataStore::isTierTot(const QString &key)
{
    // A foreign key counts as dead when its dates row has a non-empty death text.
    if (isForeignKey(key)) {
        xbase::Table *dates = table(Id::Oldiedates);
        return dates && rows::gotoKey(*dates, DatesTag, DatesKey, key) &&
               !rows::dateText(*dates, Death, datePicture()).isEmpty();
    }
    bool dead = false;
    // Every Basis row with the key is visited, and one whose STATUS reads 3 or 4 is enough; the ||
    // keeps dead true once set.
    forEachKeyRow(Id::Basis, IdTag, IdField, key, [&dead](xbase::Table &row) {
        const unsigned long status = rows::number(rows::stored(row, QStringLiteral("STATUS")));
        dead = dead || status == 3 || status == 4;
    });
    return dead;
}
