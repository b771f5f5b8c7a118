/*
 * Reads and writes young-animal rows of the Litanim table, each found by its TID through the "TID
 * TAG" index. Dates are written and read with the picture from datePicture(). On read, a stored
 * buyer key is turned into the buyer's name by buyerDesignation, and modJungtier keeps the stored
 * key when the record still carries that name. Single-row writers position the table with gotoKey
 * and then call writeRow, directly or through writeJungtier. delJungtier and setJungtierStamm
 * visit every row with the TID instead. getJungtierEltern follows the row's WID into the Litter
 * table for the parents and the litter date.
 */
#include "ObjectDataStore.h"

#include "ABGABE_.h"
#include "COLORDATA_.h"
#include "JUNGTIER_.h"
#include "TOD_.h"
#include "TableRows.h"
#include "DatePicture.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString TidTag = QStringLiteral("TID TAG");
const QString TidField = QStringLiteral("TID");
const QString BuyerField = QStringLiteral("ABNEHMER");
const QString HandOverField = QStringLiteral("ABAM");
const QString DeathField = QStringLiteral("TODAM");
const QString BirthField = QStringLiteral("GEB");
const QString CauseField = QStringLiteral("URSACHE");
const QString PriceField = QStringLiteral("EX3");
const QString RemarkField = QStringLiteral("BEM");

// A null string becomes an empty, non-null one; any other string is returned as is.
QString nonNull(const QString &text)
{
    return text.isNull() ? QStringLiteral("") : text;
}

// A blank date gives a null date; the stored year, month and day otherwise.
QDate storedDate(const xbase::Table &row, const QString &field)
{
    // Only the leading four characters of the stored value are tested; when they read as 0, the
    // result is a null QDate.
    return rows::number(rows::stored(row, field).left(4)) == 0 ? QDate() : rows::date(row, field);
}
} // namespace

// Appends a new row and writes every listed field even when it is null. ART always gets
// getDefaultSpecies(), not a value from young. CODE is not written, and the remark memo only when
// it is not empty.
void ObjectDataStore::addJungtier(const JUNGTIER_ &young)
{
    const QString picture = datePicture();
    appendRow(Id::Litanim, [&](rows::FieldWriter &w) {
        w.text(QStringLiteral("WID"), young.wid)
            .text(TidField, young.tid)
            .text(QStringLiteral("NAME"), young.name)
            .text(QStringLiteral("SEX"), young.sex)
            .text(QStringLiteral("COLOR_ADD"), young.colorAdd)
            .text(QStringLiteral("EX1"), young.ex1)
            .text(QStringLiteral("EX2"), young.ex2)
            .text(PriceField, young.ex3)
            .text(BuyerField, young.abnehmer)
            .text(CauseField, young.cause)
            .text(QStringLiteral("SID"), young.sid)
            .date(HandOverField, young.handOverText, picture)
            .date(DeathField, young.deathText, picture)
            .date(BirthField, young.birthText, picture)
            .text(QStringLiteral("ART"), getDefaultSpecies());
        if (!young.remark.isEmpty())
            w.memo(RemarkField, young.remark);
    });
}

JUNGTIER_ ObjectDataStore::getJungtier(const QString &id)
{
    // A default-constructed JUNGTIER_ comes back when the table or the TID is missing.
    JUNGTIER_ young;
    xbase::Table *animals = table(Id::Litanim);
    if (!animals || !rows::gotoKey(*animals, TidTag, TidField, id))
        return young;
    const xbase::Table &row = *animals;
    const QString picture = datePicture();
    young.wid = rows::stored(row, QStringLiteral("WID"));
    young.name = rows::text(row, QStringLiteral("NAME"));
    young.sex = rows::text(row, QStringLiteral("SEX"));
    // The stored ART code is turned into text through getSpeciesText.
    young.species = getSpeciesText(rows::stored(row, QStringLiteral("ART")));
    young.code = rows::text(row, QStringLiteral("CODE"));
    young.colorAdd = rows::text(row, QStringLiteral("COLOR_ADD"));
    young.ex1 = rows::text(row, QStringLiteral("EX1"));
    young.ex2 = rows::text(row, QStringLiteral("EX2"));
    young.ex3 = rows::text(row, PriceField);
    young.remark = nonNull(rows::memo(row, RemarkField).simplified());
    young.handOverText = rows::dateText(row, HandOverField, picture);
    young.deathText = rows::dateText(row, DeathField, picture);
    young.cause = rows::text(row, CauseField);
    young.birthText = rows::dateText(row, BirthField, picture);
    young.sid = rows::stored(row, QStringLiteral("SID"));
    // Each date is filled twice: as text in the picture and as a QDate.
    young.handOver = storedDate(row, HandOverField);
    young.death = storedDate(row, DeathField);
    young.birth = storedDate(row, BirthField);
    // abnehmer receives the buyer's name, not the stored key; modJungtier relies on this to
    // recognise an unchanged buyer.
    young.abnehmer = buyerDesignation(rows::stored(row, BuyerField));
    // Colour data is a separate lookup by the same TID.
    const COLORDATA_ colour = getJungtierColor(id);
    young.colorNames = colour.namesText;
    young.colorCodes = colour.codesText;
    return young;
}

// What a read gives in place of a stored buyer key.
QString ObjectDataStore::buyerDesignation(const QString &storedKey)
{
    // A blank key gives an empty string; otherwise the simplified name, or an empty string when
    // the name is null.
    return storedKey.trimmed().isEmpty() ? QStringLiteral("") : nonNull(getAbnehmerName(storedKey).simplified());
}

void ObjectDataStore::modJungtier(const QString &id, const JUNGTIER_ &young)
{
    xbase::Table *animals = table(Id::Litanim);
    if (!animals || !rows::gotoKey(*animals, TidTag, TidField, id))
        return;
    // A record read and written back holds the buyer's designation where the
    // key belongs; storing it would cut the young off from its buyer.
    const QString storedBuyer = rows::stored(*animals, BuyerField);
    // Example: stored key "17" whose name reads "Shop A". If young.abnehmer is "Shop A", keepBuyer
    // is true and "17" stays; if it is "21", "21" is written. A null abnehmer makes keepBuyer
    // false and is written.
    const bool keepBuyer = !young.abnehmer.isNull() && !storedBuyer.trimmed().isEmpty() &&
                           young.abnehmer == buyerDesignation(storedBuyer);
    const QString picture = datePicture();
    writeRow(Id::Litanim, [&](rows::FieldWriter &w) {
        // Name, sex, colour addition, cause and the three dates are always written. The extras,
        // remark and SID are written only when non-null. WID, CODE and ART are never touched here.
        w.text(QStringLiteral("NAME"), young.name)
            .text(QStringLiteral("SEX"), young.sex)
            .text(QStringLiteral("COLOR_ADD"), young.colorAdd)
            .text(CauseField, young.cause)
            .date(HandOverField, young.handOverText, picture)
            .date(DeathField, young.deathText, picture)
            .date(BirthField, young.birthText, picture);
        if (!keepBuyer)
            w.text(BuyerField, young.abnehmer);
        if (!young.ex1.isNull())
            w.text(QStringLiteral("EX1"), young.ex1);
        if (!young.ex2.isNull())
            w.text(QStringLiteral("EX2"), young.ex2);
        if (!young.ex3.isNull())
            w.text(PriceField, young.ex3);
        if (!young.remark.isNull())
            w.memo(RemarkField, young.remark);
        if (!young.sid.isNull())
            w.text(QStringLiteral("SID"), young.sid);
    });
}

// Only the seven listed text fields can change, each only when non-null. Dates, buyer, cause and
// remark keep their stored values.
void ObjectDataStore::modJungtierFromStamm(const QString &id, const JUNGTIER_ &young)
{
    xbase::Table *animals = table(Id::Litanim);
    if (!animals || !rows::gotoKey(*animals, TidTag, TidField, id))
        return;
    const std::pair<const char *, const QString *> fields[] = {
        {"NAME", &young.name}, {"SEX", &young.sex}, {"COLOR_ADD", &young.colorAdd}, {"EX1", &young.ex1},
        {"EX2", &young.ex2},   {"EX3", &young.ex3}, {"SID", &young.sid}};
    writeRow(Id::Litanim, [&](rows::FieldWriter &w) {
        for (const auto &[field, value] : fields) {
            if (!value->isNull())
                w.text(QString::fromLatin1(field), *value);
        }
    });
}

// Every row with this TID is dropped. The tables dropYoungRow touches are collected and packed
// once, after the loop.
void ObjectDataStore::delJungtier(const QString &id)
{
    QList<TableId> touched;
    forEachKeyRow(Id::Litanim, TidTag, TidField, id, [&](xbase::Table &) { dropYoungRow(true, touched); });
    packTouched(touched);
}

// Every row with this TID gets the new name and SID, not just the first one.
void ObjectDataStore::setJungtierStamm(const QString &id, const QString &stammId, const QString &name)
{
    forEachKeyRow(Id::Litanim, TidTag, TidField, id, [&](xbase::Table &) {
        writeRow(Id::Litanim, [&](rows::FieldWriter &w) {
            w.text(QStringLiteral("NAME"), name).text(QStringLiteral("SID"), stammId);
        });
    });
}

// Only the non-null parts of death are written, so a null cause keeps the stored cause.
void ObjectDataStore::setJungtierTod(const QString &id, const TOD_ &death)
{
    writeJungtier(id, [&](rows::FieldWriter &w) {
        if (!death.cause.isNull())
            w.text(CauseField, death.cause);
        if (!death.dateText.isNull())
            w.date(DeathField, death.dateText, datePicture());
    });
}

void ObjectDataStore::setJungtierBecken(const QString &id, const QString &becken)
{
    // Writes "B" plus becken into ART, the column addJungtier fills with the default species and
    // getJungtier reads through getSpeciesText.
    writeJungtier(id, [&](rows::FieldWriter &w) { w.text(QStringLiteral("ART"), QStringLiteral("B") + becken); });
}

void ObjectDataStore::setJungtierAbgabe(const QString &id, const ABGABE_ &handOver)
{
    writeJungtier(id, [&](rows::FieldWriter &w) {
        // Buyer and date are written when non-null, but price and remark only when non-empty. An
        // empty price or remark therefore keeps the stored value; clearJungtierAbgabe is what
        // blanks them.
        if (!handOver.buyer.isNull())
            w.text(BuyerField, handOver.buyer);
        if (!handOver.dateText.isNull())
            w.date(HandOverField, handOver.dateText, datePicture());
        if (!handOver.price.isEmpty())
            w.text(PriceField, handOver.price);
        if (!handOver.remark.isEmpty())
            w.memo(RemarkField, handOver.remark);
    });
}

void ObjectDataStore::clearJungtierAbgabe(const QString &id)
{
    // Writes null strings into buyer, hand-over date and price, and a null remark memo, on the
    // first row with the TID.
    writeJungtier(id, [&](rows::FieldWriter &w) {
        w.text(BuyerField, QString()).text(HandOverField, QString()).text(PriceField, QString()).memo(RemarkField,
                                                                                                    QString());
    });
}

void ObjectDataStore::setJungtierEx1(const QString &id, const QString &text)
{
    writeJungtier(id, [&](rows::FieldWriter &w) { w.text(QStringLiteral("EX1"), text); });
}

void ObjectDataStore::setJungtierEx2(const QString &id, const QString &text)
{
    writeJungtier(id, [&](rows::FieldWriter &w) { w.text(QStringLiteral("EX2"), text); });
}

void ObjectDataStore::setJungtierCode(const QString &id, const QString &text)
{
    writeJungtier(id, [&](rows::FieldWriter &w) { w.text(QStringLiteral("CODE"), text); });
}

// Returns {MID, PID, formatted litter date}, or an empty list when either table, the young animal
// or its litter is missing.
QStringList ObjectDataStore::getJungtierEltern(const QString &id)
{
    xbase::Table *animals = table(Id::Litanim);
    xbase::Table *litters = table(Id::Litter);
    if (!animals || !litters || !rows::gotoKey(*animals, TidTag, TidField, id))
        return {};
    const QString wurf = rows::stored(*animals, QStringLiteral("WID"));
    if (!rows::gotoKey(*litters, QStringLiteral("ID TAG"), QStringLiteral("ID"), wurf))
        return {};
    // The litter date is read raw and formatted with DatePicture::format, not through
    // rows::dateText.
    const QByteArray date = litters->raw(litters->fieldIndex(QStringLiteral("DATE")));
    return {rows::text(*litters, QStringLiteral("MID")), rows::text(*litters, QStringLiteral("PID")),
            DatePicture::format(date, datePicture())};
}

// The first row of the young; nothing happens when there is none.
void ObjectDataStore::writeJungtier(const QString &id, const std::function<void(rows::FieldWriter &)> &fill)
{
    // Only the first matching row is written; the setters above that use this change nothing when
    // the TID is unknown.
    xbase::Table *animals = table(Id::Litanim);
    if (animals && rows::gotoKey(*animals, TidTag, TidField, id))
        writeRow(Id::Litanim, fill);
}
