/*
 * Stores Nottier animals in Notani, their stay data in Notdates and their colour rows in
 * Notcolbas. The add methods append a row, addNottier under a new key from the Nottier counter.
 * The get methods seek the row by its key tag and copy its columns into FREMDTIER_, NOTTIERDATEN_
 * or COLORDATA_. The mod methods seek first and, under a condition, add a row when none exists.
 * Most writers skip null fields so that existing columns survive; modNottier instead writes null
 * as empty, and writeStayColumns holds the write rules shared by both stay writers.
 */
#include "ObjectDataStore.h"

#include "TableRows.h"
#include "ProgramSettings.h"

#include <array>
#include <tuple>
#include <utility>

using Id = ObjectDataStore::TableId;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
const QString NameField = QStringLiteral("NAME");
const QString StayTag = QStringLiteral("OLDIE TAG");
const QString StayKey = QStringLiteral("OLDIE");
const QString Birth = QStringLiteral("GEB");
const QString Unknown = QStringLiteral("n");

QString orEmpty(const QString &text)
{
    // Turns null into an empty non-null string, so the value is written rather than skipped by the
    // null checks in the writers.
    return text.isNull() ? QStringLiteral("") : text;
}

// Text and date of a stored date; "" and a null date for a blank one.
std::pair<QString, QDate> storedDay(const xbase::Table &row, const QString &field, const QString &picture)
{
    const QString text = rows::dateText(row, field, picture);
    // The date is read only when its text is non-empty, so a blank column gives "" and an invalid
    // QDate.
    return {text, text.isEmpty() ? QDate() : rows::date(row, field)};
}
} // namespace

QString ObjectDataStore::addNottier(const FREMDTIER_ &animal)
{
    const QString picture = datePicture();
    // An empty result from appendWithNewKey gives a null key back to the caller.
    const auto key = appendWithNewKey(IdCounter::Nottier, [&](rows::FieldWriter &w) {
        if (!animal.name.isNull())
            w.text(NameField, animal.name);
        if (!animal.code.isNull())
            w.text(QStringLiteral("CODE"), animal.code);
        if (!animal.clan.isNull())
            w.text(QStringLiteral("CLAN"), animal.clan);
        if (!animal.sex.isNull())
            w.text(QStringLiteral("SEX"), animal.sex);
        if (!animal.birthText.isNull())
            w.date(Birth, animal.birthText, picture);
        // MID, PID and ART are always written; a null parent is stored as "n".
        w.text(QStringLiteral("MID"), animal.mother.isNull() ? Unknown : animal.mother)
            .text(QStringLiteral("PID"), animal.father.isNull() ? Unknown : animal.father)
            .text(QStringLiteral("ART"), QString::number(animal.art));
        if (!animal.color.isNull())
            w.memo(QStringLiteral("MED"), animal.color);
    });
    return key ? *key : QString();
}

FREMDTIER_ ObjectDataStore::getNottier(const QString &key)
{
    FREMDTIER_ animal;
    xbase::Table *guests = table(Id::Notani);
    // A missing table or key gives an animal whose id is "nf" and whose other fields are left at
    // their defaults.
    if (!guests || !rows::gotoKey(*guests, IdTag, IdField, key)) {
        animal.id = QStringLiteral("nf");
        return animal;
    }
    const xbase::Table &row = *guests;
    animal.id = rows::text(row, IdField);
    animal.name = rows::text(row, NameField);
    animal.code = rows::text(row, QStringLiteral("CODE"));
    animal.clan = rows::text(row, QStringLiteral("CLAN"));
    animal.sex = rows::text(row, QStringLiteral("SEX"));
    animal.mother = rows::text(row, QStringLiteral("MID"));
    animal.father = rows::text(row, QStringLiteral("PID"));
    animal.color = orEmpty(rows::memo(row, QStringLiteral("MED")).simplified());
    std::tie(animal.birthText, animal.birth) = storedDay(row, Birth, datePicture());
    animal.art = static_cast<int>(rows::number(rows::stored(row, QStringLiteral("ART"))));
    // Both the clan name and the breeder name come from the Herkunft record named by CLAN.
    animal.clanName = getHerkunftClan(animal.clan);
    animal.breederName = getHerkunft(animal.clan).displayName;
    return animal;
}

QString ObjectDataStore::getNottierName(const QString &key)
{
    return animalName(Id::Notani, key);
}

bool ObjectDataStore::hasNottierId(const QString &key)
{
    return hasAnimalKey(Id::Notani, key);
}

void ObjectDataStore::modNottier(const QString &key, const FREMDTIER_ &animal)
{
    modAnimalRow(Id::Notani, key, animal, QStringLiteral("MED"), true, [&](rows::FieldWriter &w) {
        // Unlike addNottier, this writes a null name, clan, code, sex or birth text as empty,
        // clearing those columns; MID, PID and ART are not rewritten here.
        w.text(NameField, orEmpty(animal.name))
            .text(QStringLiteral("CLAN"), orEmpty(animal.clan))
            .text(QStringLiteral("CODE"), orEmpty(animal.code))
            .text(QStringLiteral("SEX"), orEmpty(animal.sex))
            .date(Birth, orEmpty(animal.birthText), datePicture());
    });
}

void ObjectDataStore::delNottier(const QString &key)
{
    // Passes the ids of all three Nottier tables, so the stay and colour rows are handled along
    // with the animal.
    delAnimalRows(Id::Notani, Id::Notdates, Id::Notcolbas, key, true);
}

QStringList ObjectDataStore::nottierTexts(const QString &sexLetter)
{
    QStringList texts;
    xbase::Table *guests = table(Id::Notani);
    if (!guests)
        return texts;
    // NAME TAG is selected for the scan, but the list is sorted afterwards, so the final order
    // follows the full text.
    guests->selectTag(guests->tagIndex(QStringLiteral("NAME TAG")));
    forEachRow(Id::Notani, [&](xbase::Table &row) {
        // Filters on the prefix of the stored SEX value; an empty sexLetter matches every row,
        // since every string starts with "".
        if (!rows::stored(row, QStringLiteral("SEX")).startsWith(sexLetter))
            return;
        const QString clan = getHerkunftClan(rows::stored(row, QStringLiteral("CLAN")));
        // For example, "Rex, *Kennel* - 7", the form getTierIdByName parses back to a key.
        texts.append(rows::text(row, NameField) + tr(", *%1* - %2").arg(clan, rows::text(row, IdField)));
    });
    texts.sort();
    return texts;
}

QStringList ObjectDataStore::getNottierMaennchenTexts()
{
    return nottierTexts(tr("m"));
}

QStringList ObjectDataStore::getNottierWeibchenTexts()
{
    return nottierTexts(tr("w"));
}

void ObjectDataStore::addNottierDaten(const NOTTIERDATEN_ &stay)
{
    const QString picture = datePicture();
    appendRow(Id::Notdates, [&](rows::FieldWriter &w) {
        // The stay row is keyed by stay.id in OLDIE; the other columns follow writeStayColumns'
        // rule of skipping null values.
        w.text(StayKey, stay.id);
        writeStayColumns(w, stay, picture,
                         {{{"ABNEHMER", &stay.abnehmer},
                           {"KOHLE", &stay.pricePerDay},
                           {"PFAD", &stay.picture},
                           {"NOTRUF", &stay.emergencyPhone}}});
    });
}

NOTTIERDATEN_ ObjectDataStore::getNottierDaten(const QString &key)
{
    NOTTIERDATEN_ stay;
    xbase::Table *stays = table(Id::Notdates);
    if (!stays || !rows::gotoKey(*stays, StayTag, StayKey, key))
        return stay;
    const xbase::Table &row = *stays;
    const QString picture = datePicture();
    // id is set only when the row is found; a missing row returns a default stay.
    stay.id = key;
    stay.abnehmer = rows::text(row, QStringLiteral("ABNEHMER"));
    stay.picture = rows::text(row, QStringLiteral("PFAD"));
    stay.remark = orEmpty(rows::memo(row, QStringLiteral("BEM")).simplified());
    stay.pricePerDay = rows::text(row, QStringLiteral("KOHLE"));
    stay.emergencyPhone = rows::text(row, QStringLiteral("NOTRUF"));
    stay.vertrag = static_cast<int>(rows::number(rows::stored(row, QStringLiteral("VERTRAG"))));
    std::tie(stay.deathText, stay.death) = storedDay(row, QStringLiteral("TOD"), picture);
    std::tie(stay.fromText, stay.from) = storedDay(row, QStringLiteral("VON"), picture);
    std::tie(stay.untilText, stay.until) = storedDay(row, QStringLiteral("BIS"), picture);
    return stay;
}

void ObjectDataStore::modNottierDaten(const QString &key, const NOTTIERDATEN_ &stay)
{
    xbase::Table *stays = table(Id::Notdates);
    if (!stays)
        return;
    if (!rows::gotoKey(*stays, StayTag, StayKey, key)) {
        // With no stay row, one is added only for keys starting with 'g', and the added row takes
        // stay.id rather than key.
        if (key.startsWith(QLatin1Char('g')))
            addNottierDaten(stay);
        return;
    }
    const QString picture = datePicture();
    // OLDIE is not rewritten, so the row keeps the key it was found under.
    writeRow(Id::Notdates, [&](rows::FieldWriter &w) {
        writeStayColumns(w, stay, picture,
                         {{{"ABNEHMER", &stay.abnehmer},
                           {"NOTRUF", &stay.emergencyPhone},
                           {"PFAD", &stay.picture},
                           {"KOHLE", &stay.pricePerDay}}});
    });
}

void ObjectDataStore::writeStayColumns(rows::FieldWriter &w, const NOTTIERDATEN_ &stay, const QString &picture,
                                       const std::array<std::pair<const char *, const QString *>, 4> &plain)
{
    // Null values are skipped so that existing columns survive a modify; an empty non-null value
    // is written.
    for (const auto &[field, value] : plain) {
        if (!value->isNull())
            w.text(QString::fromLatin1(field), *value);
    }
    if (!stay.remark.isNull())
        w.memo(QStringLiteral("BEM"), stay.remark);
    // The date columns follow the same null-skip rule and are written with the caller's date
    // picture.
    const std::pair<const char *, const QString *> days[] = {
        {"TOD", &stay.deathText}, {"VON", &stay.fromText}, {"BIS", &stay.untilText}};
    for (const auto &[field, value] : days) {
        if (!value->isNull())
            w.date(QString::fromLatin1(field), *value, picture);
    }
    // VERTRAG is always written, even when it is 0.
    w.text(QStringLiteral("VERTRAG"), QString::number(stay.vertrag));
}

void ObjectDataStore::addNottierColor(const QString &key, const COLORDATA_ &colour)
{
    appendRow(Id::Notcolbas, [&](rows::FieldWriter &w) {
        // FARBE through RCODE are written even when null; only ZCODE is skipped when null and ZUB
        // when empty.
        w.text(IdField, key)
            .text(QStringLiteral("FARBE"), colour.farbe)
            .text(QStringLiteral("RASSE"), colour.rasse)
            .text(QStringLiteral("ZEICHNUNG"), colour.zeichnung)
            .text(QStringLiteral("FCODE"), colour.fcode)
            .text(QStringLiteral("RCODE"), colour.rcode);
        if (!colour.zcode.isNull())
            w.text(QStringLiteral("ZCODE"), colour.zcode);
        if (!colour.zub.isEmpty())
            w.memo(QStringLiteral("ZUB"), colour.zub);
    });
}

// The reduced gene-code text takes the hairless loci like every other colour
// row, never the marking code.
COLORDATA_ ObjectDataStore::getNottierColor(const QString &key)
{
    COLORDATA_ colour;
    xbase::Table *colours = table(Id::Notcolbas);
    if (!colours || !rows::gotoKey(*colours, IdTag, IdField, key))
        return colour;
    colour = readColourColumns(*colours).toColorData();
    colour.zub = orEmpty(rows::memo(*colours, QStringLiteral("ZUB")).simplified());
    // The skin value comes from getStammExtra for the same key.
    colour.skin = getStammExtra(key).skin;
    colour.namesText = getColorNamesText(colour.rasse, colour.farbe, colour.zeichnung);
    // A Genreducer setting of 0 selects getColorCodesText; any other value selects the Alt
    // variant.
    colour.codesText = ProgramSettings::instance().readInt(SettingId::Genreducer) == 0
                           ? getColorCodesText(colour.rcode, colour.fcode, colour.skin)
                           : getColorCodesTextAlt(colour.rcode, colour.fcode, colour.skin);
    return colour;
}

void ObjectDataStore::modNottierColor(const QString &key, const COLORDATA_ &colour)
{
    xbase::Table *colours = table(Id::Notcolbas);
    if (!colours)
        return;
    if (!rows::gotoKey(*colours, IdTag, IdField, key)) {
        // With no colour row, one is appended only when the Nottier itself exists; otherwise
        // nothing is written.
        if (hasNottierId(key))
            addNottierColor(key, colour);
        return;
    }
    writeRow(Id::Notcolbas, [&](rows::FieldWriter &w) {
        writeColourColumns(w, colour.toColor());
        // ZUB is written only when it is non-empty, so an empty zub keeps the old memo.
        if (!colour.zub.isEmpty())
            w.memo(QStringLiteral("ZUB"), colour.zub);
    });
}

void ObjectDataStore::delNottierColor(const QString &key)
{
    dropKeyRow(Id::Notcolbas, IdTag, IdField, key, true);
}
