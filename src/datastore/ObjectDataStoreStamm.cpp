/*
 * Keeps the base rows of Stamm animals in the Basis table, found by ID through ID TAG, along with
 * their linked rows in the colour, extras, origin and photo tables. Reads position a table on a
 * row with findStamm or selectAndFind, and writes go through writeRow after such a lookup, so the
 * lookup must come first. Adding appends a Basis row under a new key, may advance the studbook
 * rule, may copy the row into m_currentStamm and then adds the colour row. Modifying writes the
 * row and mirrors it into m_currentStamm and the current colour. Deleting removes the animal's
 * rows from each linked table and clears both current copies.
 */
#include "ObjectDataStore.h"

#include "StammRows.h"
#include "TableRows.h"
#include "AppPaths.h"
#include "DatePicture.h"
#include "ProgramSettings.h"
#include "StudbookRule.h"

#include <utility>

using Id = ObjectDataStore::TableId;
using stammrows::noPicture;
using stammrows::orEmpty;

namespace {
const QString IdTag = QStringLiteral("ID TAG");
const QString IdField = QStringLiteral("ID");
// IDs are fitted to this width with rows::fitKey before they are compared or looked up.
constexpr int IdWidth = 7;
const QString Birth = QStringLiteral("BIRTH");

// STATUS and COLOR (the sub-status) of a new animal: a kept animal without a
// sub-status lives in same-sex keeping.
std::pair<QString, QString> newStatusColumns(const STAMMTIER_ &animal)
{
    const QString standard = QStringLiteral("0");
    const QString sameSex = QStringLiteral("3");
    // No status at all yields standard status "0" with sub-status "3".
    if (animal.status.isNull())
        return {standard, sameSex};
    // Any status containing '0' is stored as "0"; for example, status "10" with subStatus -1 gives
    // {"0", "3"}.
    if (animal.status.contains(QLatin1Char('0')))
        return {standard, animal.subStatus == -1 ? sameSex : QString::number(animal.subStatus)};
    // Other statuses keep their text, and the sub-status is written as a number even when it is
    // -1.
    return {animal.status, QString::number(animal.subStatus)};
}

// The columns that getStammField reads by code, besides 5, 10 and 11.
const char *readColumn(int code)
{
    // Codes not listed give nullptr, which getStammField reports with a warning.
    switch (code) {
    case 1: return "NAME";
    case 3: return "LINIE";
    case 4: return "SEX";
    case 6: return "HERKUNFT";
    case 7: return "SPECIES";
    case 9: return "STATUS";
    case 13: return "EYES";
    case 14: return "BECKEN";
    case 15: return "ZL";
    case 20: return "WID";
    default: return nullptr;
    }
}

// The columns that setStammField writes as passed, besides the birth date 5.
const char *writeColumn(int code)
{
    // nullptr makes setStammField warn and write nothing.
    switch (code) {
    case 8: return "PIX";
    case 9: return "STATUS";
    case 13: return "EYES";
    case 14: return "BECKEN";
    case 15: return "ZL";
    case 21: return "COLOR";
    default: return nullptr;
    }
}
} // namespace

xbase::Table *ObjectDataStore::findStamm(const QString &id)
{
    xbase::Table *basis = table(Id::Basis);
    // Returns the Basis table positioned on the row of id, or nullptr when the table or the row is
    // missing.
    return basis && rows::gotoKey(*basis, IdTag, IdField, id) ? basis : nullptr;
}

// The row of a key, with the tag selected as the table's other readers expect it.
xbase::Table *ObjectDataStore::selectAndFind(TableId id, const QString &tag, const QString &field, const QString &key)
{
    xbase::Table *t = table(id);
    if (!t)
        return nullptr;
    t->selectTag(t->tagIndex(tag));
    return rows::gotoKey(*t, tag, field, key) ? t : nullptr;
}

// Only the number the rule itself proposed moves its counters on.
void ObjectDataStore::advanceStudbookRule(const QString &code, const QDate &birth)
{
    // An empty code never touches the settings.
    if (code.isEmpty())
        return;
    ProgramSettings &settings = ProgramSettings::instance();
    const QString rule = settings.readString(SettingId::GeneaOver);
    // The rule is expanded for the birth date, and the advanced rule is written back only when
    // that gives exactly the stored code.
    if (expandZBRule(rule, 1, birth) == code)
        settings.writeString(SettingId::GeneaOver, advanceZBRule(rule, true));
}

QString ObjectDataStore::addStammtier(const STAMMTIER_ &animal, const COLOR_ &colour, bool makeCurrent)
{
    const QString picture = datePicture();
    const auto key = appendWithNewKey(IdCounter::Base, [&](rows::FieldWriter &w) {
        // Null fields are left out, but an empty non-null string is written; the name is stored
        // simplified.
        if (!animal.name.isNull())
            w.text(QStringLiteral("NAME"), animal.name.simplified());
        const std::pair<const char *, const QString *> plain[] = {
            {"CLAN", &animal.clan}, {"LINIE", &animal.linie},       {"SEX", &animal.sex},     {"ZL", &animal.zl},
            {"HERKUNFT", &animal.herkunft}, {"BECKEN", &animal.becken}, {"WID", &animal.wid}};
        for (const auto &[field, value] : plain) {
            if (!value->isNull())
                w.text(QString::fromLatin1(field), *value);
        }
        if (!animal.birthText.isNull())
            w.date(Birth, animal.birthText, picture);
        // Species and picture always take their defaults for a new row, whatever the animal
        // carries.
        w.text(QStringLiteral("SPECIES"), getDefaultSpecies());
        w.text(QStringLiteral("PIX"), noPicture());
        const auto [status, subStatus] = newStatusColumns(animal);
        w.text(QStringLiteral("STATUS"), status).text(QStringLiteral("COLOR"), subStatus);
        // CODE is written only when it is non-empty.
        if (!animal.code.isEmpty())
            w.text(QStringLiteral("CODE"), animal.code);
    });
    // A failed append returns an empty ID and adds no colour row.
    if (!key)
        return QString();
    // After the append, so that a row that was never written uses up no number.
    advanceStudbookRule(animal.code, animal.birth);
    if (makeCurrent) {
        if (const xbase::Table *row = findStamm(*key))
            copyRowToCurrent(*row, false);
    }
    // The colour row is added under the new key whether or not the animal became current.
    addStammColor(*key, colour, makeCurrent);
    return *key;
}

STAMMTIER_ ObjectDataStore::getStammtier(const QString &id)
{
    STAMMTIER_ animal;
    const xbase::Table *row = findStamm(id);
    // A missing row gives a default animal whose id is "nf", so callers can tell it from a found
    // one.
    if (!row) {
        animal.id = QStringLiteral("nf");
        return animal;
    }
    auto column = [row](const char *field) { return rows::text(*row, QString::fromLatin1(field)); };
    animal.id = column("ID");
    animal.name = column("NAME");
    animal.clan = column("CLAN");
    animal.linie = column("LINIE");
    animal.sex = column("SEX");
    animal.birthText = rows::dateText(*row, Birth, datePicture());
    // The date is read only when its text is non-empty, so an animal without a birth date gets an
    // invalid QDate.
    animal.birth = animal.birthText.isEmpty() ? QDate() : rows::date(*row, Birth);
    animal.herkunft = column("HERKUNFT");
    animal.status = column("STATUS");
    animal.zl = column("ZL");
    animal.wid = column("WID");
    animal.code = column("CODE");
    animal.subStatus = column("COLOR").toInt();
    animal.picture = getStammPicturePath(rows::fitKey(id, IdWidth));
    return animal;
}

void ObjectDataStore::modStammtier(const STAMMTIER_ &animal, const COLOR_ &colour)
{
    // The padded ID is the same key that reaches findStamm and modStammColor.
    const QString id = rows::fitKey(animal.id, IdWidth);
    if (!findStamm(id))
        return;
    const QString picture = datePicture();
    const QString pix = animal.picture.isNull() ? QString() : noPicture();
    // A null status is stored as "0".
    const QString status = animal.status.isNull() ? QStringLiteral("0") : animal.status;
    const bool written = writeRow(Id::Basis, [&](rows::FieldWriter &w) {
        w.text(QStringLiteral("NAME"), animal.name.simplified())
            .text(QStringLiteral("CLAN"), animal.clan)
            .text(QStringLiteral("SEX"), animal.sex)
            .text(QStringLiteral("HERKUNFT"), animal.herkunft)
            .text(QStringLiteral("SPECIES"), animal.species)
            .text(QStringLiteral("BECKEN"), animal.becken)
            .text(QStringLiteral("ZL"), animal.zl)
            .date(Birth, orEmpty(animal.birthText), picture)
            .text(QStringLiteral("PIX"), pix)
            .text(QStringLiteral("STATUS"), status);
        // A sub-status of -1 leaves COLOR unchanged, and a null code leaves CODE unchanged.
        if (animal.subStatus != -1)
            w.text(QStringLiteral("COLOR"), QString::number(animal.subStatus));
        if (!animal.code.isNull())
            w.text(QStringLiteral("CODE"), animal.code);
    });
    // When the write fails, neither the copy nor the colour row is changed.
    if (!written)
        return;

    STAMMTIER_ &current = m_currentStamm;
    current.name = orEmpty(animal.name.simplified());
    current.clan = orEmpty(animal.clan);
    current.sex = orEmpty(animal.sex);
    current.herkunft = orEmpty(animal.herkunft);
    current.species = orEmpty(animal.species);
    current.becken = orEmpty(animal.becken);
    current.zl = orEmpty(animal.zl);
    current.birthText = orEmpty(animal.birthText);
    current.picture = orEmpty(pix);
    current.status = status;
    // The studbook rule is checked against the birth date parsed back from its text.
    if (!animal.code.isNull()) {
        advanceStudbookRule(animal.code, DatePicture::toDate(DatePicture::parse(orEmpty(animal.birthText), picture)));
        current.code = animal.code;
    }
    modStammColor(id, colour);
}

bool ObjectDataStore::delStammtier(const QString &id)
{
    const QString key = rows::fitKey(id, IdWidth);
    // unlockAll runs before any lookup.
    unlockAll();
    if (!findStamm(key))
        return false;
    // Only the first matching row in each origin table is deleted, and each table is packed right
    // after its deletion.
    if (xbase::Table *bought = selectAndFind(Id::Originanim, QStringLiteral("IDT TAG"), QStringLiteral("T_ID"), key)) {
        bought->deleteRecord();
        packTable(Id::Originanim, true);
    }
    if (xbase::Table *acquired = selectAndFind(Id::Herkaddf, QStringLiteral("IDT TAG"), QStringLiteral("TID"), key)) {
        acquired->deleteRecord();
        packTable(Id::Herkaddf, false);
    }
    // The Basis row is looked up again before it is deleted.
    if (xbase::Table *basis = findStamm(key)) {
        basis->deleteRecord();
        packTable(Id::Basis, false);
    }
    delStammColor(key);
    deleteStammExtras(key);
    clearCurrentStammtier();
    clearCurrentStammColor();
    return true;
}

// The extras go with the animal: a later animal given the same key must not
// inherit its chip code and hairless loci.
void ObjectDataStore::deleteStammExtras(const QString &id)
{
    xbase::Table *extras = table(Id::Staaddbas);
    if (!extras)
        return;
    extras->selectTag(extras->tagIndex(IdTag));
    const QString key = rows::fitKey(id, IdWidth);
    bool found = false;
    // Every extras row with the key is deleted, and the table is packed once, only if at least one
    // was.
    for (xbase::Status s = extras->seek(key); s == xbase::Status::Ok; s = extras->seekNext(key)) {
        extras->deleteRecord();
        found = true;
    }
    if (found)
        packTable(Id::Staaddbas, false);
}

QString ObjectDataStore::getStammField(const QString &id, int code)
{
    // Codes 10 and 11 read the colour row: 10 gives its names text and 11 its codes text. The
    // codes take the reduced form when the Genreducer setting is non-zero.
    if (code == 10 || code == 11) {
        const xbase::Table *colours = selectAndFind(Id::Colbas, IdTag, IdField, id);
        // No colour row gives an empty string, while a missing Basis row below gives a null
        // QString.
        if (!colours)
            return QStringLiteral("");
        auto column = [colours](const char *field) { return rows::text(*colours, QString::fromLatin1(field)); };
        if (code == 10)
            return getColorNamesText(column("RASSE"), column("FARBE"), column("ZEICHNUNG"));
        const QString rcode = column("RCODE");
        const QString fcode = column("FCODE");
        const QString skin = getStammExtra(id).skin;
        const bool reduced = ProgramSettings::instance().readInt(SettingId::Genreducer) != 0;
        return (reduced ? getColorCodesTextAlt(rcode, fcode, skin) : getColorCodesText(rcode, fcode, skin)).simplified();
    }
    const xbase::Table *row = findStamm(id);
    if (!row)
        return QString();
    // Code 5 is the birth date in its shown form.
    if (code == 5)
        return stammrows::shownDate(*row, Birth, datePicture());
    if (const char *field = readColumn(code))
        return rows::text(*row, QString::fromLatin1(field));
    // Unknown codes warn and return a null QString.
    warn(tr("Fehler"), tr("Fehler beim Lesen eines Stammeintrags:<p>Fehlercode %1").arg(code));
    return QString();
}

void ObjectDataStore::setStammField(const QString &id, const QString &value, int code)
{
    if (!findStamm(id))
        return;
    const char *field = writeColumn(code);
    // Code 5 has no column entry because it is written as a date.
    if (code != 5 && !field) {
        warn(tr("Fehler"), tr("Fehler beim Überschreiben eines Stammeintrags:<p>Fehlercode %1").arg(code));
        return;
    }
    writeRow(Id::Basis, [&](rows::FieldWriter &w) {
        if (code == 5)
            w.date(Birth, value, datePicture());
        else
            w.text(QString::fromLatin1(field), value);
    });
    // The copy is touched only when it holds the same animal, with both IDs padded for the
    // comparison. Only the birth text (5) and the eyes (13) are mirrored there.
    if (rows::fitKey(id, IdWidth) != rows::fitKey(m_currentStamm.id, IdWidth))
        return;
    if (code == 5)
        m_currentStamm.birthText = value;
    else if (code == 13)
        m_currentStamm.eyes = value;
}

int ObjectDataStore::getStammSubStatus(const QString &id)
{
    const xbase::Table *row = findStamm(id);
    // No row gives -1, and an empty COLOR gives 0 through toInt.
    return row ? rows::text(*row, QStringLiteral("COLOR")).toInt() : -1;
}

QList<int> ObjectDataStore::getStammPixList(const QString &id)
{
    const xbase::Table *row = findStamm(id);
    const QString pix = row ? rows::text(*row, QStringLiteral("PIX")) : QString();
    QList<int> numbers;
    if (pix.isEmpty())
        return numbers;
    // Example: "4,1" gives [4, 1]. Empty pieces are kept and become 0, so "4," gives [4, 0].
    for (const QString &piece : pix.split(QLatin1Char(','), Qt::KeepEmptyParts))
        numbers.append(piece.toInt());
    return numbers;
}

QString ObjectDataStore::getStammCode(const QString &id)
{
    const xbase::Table *row = findStamm(id);
    // A missing row gives an empty, non-null string.
    return row ? rows::text(*row, QStringLiteral("CODE")) : QStringLiteral("");
}

void ObjectDataStore::setStammLinie(const QString &id, const QString &linie)
{
    if (findStamm(id))
        writeRow(Id::Basis, [&](rows::FieldWriter &w) { w.text(QStringLiteral("LINIE"), linie); });
}

bool ObjectDataStore::clearBeckenInStamm(const QString &becken)
{
    xbase::Table *basis = table(Id::Basis);
    if (!basis)
        return false;
    basis->selectTag(basis->tagIndex(QStringLiteral("BECKEN TAG")));
    // The value is padded to the BECKEN field width so it matches the stored keys; the return
    // tells whether any row had it.
    const QString key = rows::fitKey(becken, rows::fieldWidth(*basis, QStringLiteral("BECKEN")));
    xbase::Status s = basis->seek(key);
    const bool found = s == xbase::Status::Ok;
    for (; s == xbase::Status::Ok; s = basis->seekNext(key))
        writeRow(Id::Basis, [](rows::FieldWriter &w) { w.text(QStringLiteral("BECKEN"), QString()); });
    return found;
}

ABSTAMMUNG_ ObjectDataStore::getStammAbstammungRecord(const QString &id)
{
    ABSTAMMUNG_ record;
    const xbase::Table *row = findStamm(id);
    // A missing row gives a default record.
    if (!row)
        return record;
    record.id = rows::text(*row, IdField);
    record.name = rows::text(*row, QStringLiteral("NAME"));
    record.sex = rows::text(*row, QStringLiteral("SEX"));
    record.birthText = rows::dateText(*row, Birth, datePicture());
    // The stored HERKUNFT value is the key that getHerkunft resolves to the origin's description.
    const QString herkunft = rows::stored(*row, QStringLiteral("HERKUNFT"));
    record.colorNames = getStammField(id, 10);
    const ELTERN_ parents = getEltern(id);
    record.mother = parents.mother;
    record.father = parents.father;
    record.origin = getHerkunft(herkunft).bez;
    return record;
}

QString ObjectDataStore::getStammPicturePath(const QString &id)
{
    const QList<int> pix = getStammPixList(id);
    // Only a list of exactly two numbers names a picture: the photo row, matched against COL, and
    // the slot, which picks memo P1, P2 or P3. For example, "4,1" reads P2 of the row with COL
    // "4".
    if (pix.size() != 2)
        return QStringLiteral("");
    xbase::Table *photos = table(Id::Npho);
    if (!photos)
        return QString();
    photos->selectTag(photos->tagIndex(IdTag));
    const QString key = rows::fitKey(id, rows::fieldWidth(*photos, IdField));
    const QString photoRow = QString::number(pix.at(0));
    for (xbase::Status s = photos->seek(key); s == xbase::Status::Ok; s = photos->seekNext(key)) {
        if (rows::text(*photos, QStringLiteral("COL")) != photoRow)
            continue;
        const int slot = pix.at(1);
        // A slot outside 0 to 2 gives a null QString at once instead of trying further rows.
        if (slot < 0 || slot > 2)
            return QString();
        const QString stored = rows::memo(*photos, QStringLiteral("P%1").arg(slot + 1)).simplified();
        return AppPaths::instance().picturePath(stammrows::pictureName(stored));
    }
    return QString();
}
