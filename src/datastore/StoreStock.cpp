/*
 * Reads and writes the stock-animal rows of the Basis table, looked up by ID through findStamm,
 * and keeps one of them mirrored in m_current. modStammtier, setStammField and
 * setCurrentStammField update this copy alongside the table, and delStammtier clears it.
 * addStammtier appends a row under a fresh key from the Base counter, then may move the studbook
 * rule in ProgramSettings on, reload the copy and add the colour row. Numeric field codes are
 * mapped to columns by readColumn and writeColumn; the birth date and the colour fields are
 * handled apart. Picture paths come from the PIX text "row,slot", resolved against the Npho table.
 */
#include "StoreStock.h"

#include "ABSTAMMUNG_.h"
#include "AppPaths.h"
#include "DatePicture.h"
#include "ELTERN_.h"
#include "HERKUNFT_.h"
#include "ParentRows.h"
#include "PhotoSlots.h"
#include "ProgramSettings.h"
#include "StammField.h"
#include "StammRows.h"
#include "StoreColumns.h"
#include "StoreAddresses.h"
#include "StoreCore.h"
#include "StringTables.h"
#include "StudbookRule.h"
#include "TableRows.h"

#include <QCoreApplication>

#include <array>
#include <memory>
#include <utility>

using Id = store::TableId;
using rows::orEmpty;
using stammrows::noPicture;

namespace {
// Width that IDs are fitted to before a picture lookup, an update, a deletion or a comparison with
// the copy's ID.
constexpr int StammIdWidth = 7;

// STATUS and COLOR (the sub-status) of a new animal: a kept animal without a
// sub-status lives in same-sex keeping.
std::pair<QString, QString> newStatusColumns(const STAMMTIER_ &animal)
{
    // For example, a null status gives {"0", "3"}, status "0" with sub-status 2 gives {"0", "2"},
    // and status "2" with sub-status -1 gives {"2", "-1"}.
    const QString standard = QStringLiteral("0");
    const QString sameSex = QStringLiteral("3");
    if (animal.status.isNull())
        return {standard, sameSex};
    if (animal.status.contains(QLatin1Char('0')))
        return {standard, animal.subStatus == -1 ? sameSex : QString::number(animal.subStatus)};
    return {animal.status, QString::number(animal.subStatus)};
}

// The columns that getStammField() reads by code, besides 5, 10 and 11.
const QString *readColumn(int code)
{
    // Returns nullptr for any code not listed, which getStammField reports as an error.
    switch (code) {
    case StammField::Name: return &col::NAME;
    case StammField::Linie: return &col::LINIE;
    case StammField::Sex: return &col::SEX;
    case StammField::Herkunft: return &col::HERKUNFT;
    case StammField::Species: return &col::SPECIES;
    case StammField::Status: return &col::STATUS;
    case StammField::Eyes: return &col::EYES;
    case StammField::Becken: return &col::BECKEN;
    case StammField::Zl: return &col::ZL;
    case StammField::Wid: return &col::WID;
    default: return nullptr;
    }
}

// The columns that setStammField() writes as passed, besides the birth date 5.
const QString *writeColumn(int code)
{
    // A nullptr result makes setStammField refuse the code unless it is 5, and makes
    // setCurrentStammField refuse it in every case.
    switch (code) {
    case StammField::Pix: return &col::PIX;
    case StammField::Status: return &col::STATUS;
    case StammField::Eyes: return &col::EYES;
    case StammField::Becken: return &col::BECKEN;
    case StammField::Zl: return &col::ZL;
    case StammField::SubStatus: return &col::COLOR;
    default: return nullptr;
    }
}
} // namespace

StoreStock::StoreStock(StoreCore &core, StoreAddresses &addresses)
    : m_core(core), m_addresses(addresses)
{
}

const STAMMTIER_ &StoreStock::getCurrentStammtier() const { return m_current; }

// Callers treat a null result as "no such animal".
xbase::Table *StoreStock::findStamm(const QString &id) { return m_core.findKey(Id::Basis, tag::ID, col::ID, id); }

// Only the number the rule itself proposed moves its counters on.
void StoreStock::advanceStudbookRule(const QString &code, const QDate &birth)
{
    // An empty code leaves the settings unread and unchanged.
    if (code.isEmpty())
        return;
    ProgramSettings &settings = ProgramSettings::instance();
    const QString rule = settings.readString(SettingId::GeneaOver);
    // The rule is only written back when its first proposal for this birth date equals the given
    // code, so a code typed by hand leaves the counters alone.
    if (expandZBRule(rule, 1, birth) == code)
        settings.writeString(SettingId::GeneaOver, advanceZBRule(rule, true));
}

// Returns the new key, or an empty string when the append fails.
QString StoreStock::addStammtier(const STAMMTIER_ &animal, const COLOR_ &colour, bool makeCurrent)
{
    const QString picture = StoreCore::datePicture();
    const auto key = m_core.appendWithNewKey(store::IdCounter::Base, [&](rows::FieldWriter &w) {
        // A null name writes no NAME at all; otherwise runs of whitespace are collapsed.
        if (!animal.name.isNull())
            w.text(col::NAME, animal.name.simplified());
        w.textIfSet(col::CLAN, animal.clan)
            .textIfSet(col::LINIE, animal.linie)
            .textIfSet(col::SEX, animal.sex)
            .textIfSet(col::ZL, animal.zl)
            .textIfSet(col::HERKUNFT, animal.herkunft)
            .textIfSet(col::BECKEN, animal.becken)
            .textIfSet(col::WID, animal.wid)
            .dateIfSet(col::BIRTH, animal.birthText, picture);
        // The animal's own species is ignored here; every new row gets the default species and the
        // no-picture marker in PIX.
        w.text(col::SPECIES, m_core.defaultSpecies()).text(col::PIX, noPicture());
        const auto [status, subStatus] = newStatusColumns(animal);
        w.text(col::STATUS, status).text(col::COLOR, subStatus);
        if (!animal.code.isEmpty())
            w.text(col::CODE, animal.code);
    });
    // A failed append skips the rule advance, the copy and the colour row.
    if (!key)
        return QString();
    // After the append, so that a row that was never written uses up no number.
    advanceStudbookRule(animal.code, animal.birth);
    // The copy is made with loading false, so its picture holds the raw PIX text rather than a
    // resolved path.
    if (makeCurrent) {
        if (const xbase::Table *row = findStamm(*key))
            copyRowToCurrent(*row, false);
    }
    // The colour row is added whether or not the animal becomes current.
    addStammColor(*key, colour, makeCurrent);
    return *key;
}

STAMMTIER_ StoreStock::getStammtier(const QString &id)
{
    // When no row matches, the record's id is "nf" and every other field keeps its default.
    STAMMTIER_ animal;
    const xbase::Table *row = findStamm(id);
    if (!row) {
        animal.id = QStringLiteral("nf");
        return animal;
    }
    animal.id = rows::text(*row, col::ID);
    animal.name = rows::text(*row, col::NAME);
    animal.clan = rows::text(*row, col::CLAN);
    animal.linie = rows::text(*row, col::LINIE);
    animal.sex = rows::text(*row, col::SEX);
    const rows::Day birth = rows::day(*row, col::BIRTH, StoreCore::datePicture());
    animal.birthText = birth.text;
    animal.birth = birth.date;
    animal.herkunft = rows::text(*row, col::HERKUNFT);
    animal.status = rows::text(*row, col::STATUS);
    animal.zl = rows::text(*row, col::ZL);
    animal.wid = rows::text(*row, col::WID);
    animal.code = rows::text(*row, col::CODE);
    // An empty COLOR column gives sub-status 0 here, not -1.
    animal.subStatus = rows::text(*row, col::COLOR).toInt();
    // SPECIES, BECKEN and EYES are not read into the returned record.
    animal.picture = getStammPicturePath(rows::fitKey(id, StammIdWidth));
    return animal;
}

void StoreStock::modStammtier(const STAMMTIER_ &animal, const COLOR_ &colour)
{
    const QString id = rows::fitKey(animal.id, StammIdWidth);
    const QString picture = StoreCore::datePicture();
    // A null status is stored as "0", both in the table and in the copy.
    const QString status = animal.status.isNull() ? QStringLiteral("0") : animal.status;
    // The main-picture choice has its own setter; a save of the other columns keeps it.
    const bool written = m_core.writeKeyRows(Id::Basis, tag::ID, col::ID, id, [&](rows::FieldWriter &w) {
        w.text(col::NAME, animal.name.simplified())
            .text(col::CLAN, animal.clan)
            .text(col::SEX, animal.sex)
            .text(col::HERKUNFT, animal.herkunft)
            .text(col::SPECIES, animal.species)
            .text(col::BECKEN, animal.becken)
            .text(col::ZL, animal.zl)
            .date(col::BIRTH, orEmpty(animal.birthText), picture)
            .text(col::STATUS, status);
        // A sub-status of -1 leaves the stored COLOR unchanged.
        if (animal.subStatus != -1)
            w.text(col::COLOR, QString::number(animal.subStatus));
        w.textIfSet(col::CODE, animal.code);
    });
    // When no row was written, the copy and the colour row stay as they were.
    if (!written)
        return;

    // The copy takes these fields from the passed record; its id, LINIE, WID, eyes and sub-status
    // are not touched here.
    STAMMTIER_ &current = m_current;
    current.name = orEmpty(animal.name.simplified());
    current.clan = orEmpty(animal.clan);
    current.sex = orEmpty(animal.sex);
    current.herkunft = orEmpty(animal.herkunft);
    current.species = orEmpty(animal.species);
    current.becken = orEmpty(animal.becken);
    current.zl = orEmpty(animal.zl);
    current.birthText = orEmpty(animal.birthText);
    current.status = status;
    // A null code skips both the rule and the copy's code. An empty but non-null code reaches
    // advanceStudbookRule, which returns at once.
    if (!animal.code.isNull()) {
        advanceStudbookRule(animal.code, DatePicture::toDate(DatePicture::parse(orEmpty(animal.birthText), picture)));
        current.code = animal.code;
    }
    modStammColor(id, colour);
}

bool StoreStock::delStammtier(const QString &id)
{
    const QString key = rows::fitKey(id, StammIdWidth);
    // Every table is unlocked before the dependent rows are selected and marked.
    m_core.unlockAll();
    // An unknown ID returns false before anything is deleted.
    if (!findStamm(key))
        return false;
    if (m_core.selectAndFind(Id::Originanim, tag::IDT, col::T_ID, key) && m_core.markDeleted(Id::Originanim))
        m_core.packTable(Id::Originanim, true);
    if (m_core.selectAndFind(Id::Herkaddf, tag::IDT, col::TID, key) && m_core.markDeleted(Id::Herkaddf))
        m_core.packTable(Id::Herkaddf, false);
    // The Basis row is found again just before marking, so that markDeleted acts on this key's row
    // after the other tables were searched.
    if (findStamm(key) && m_core.markDeleted(Id::Basis))
        m_core.packTable(Id::Basis, false);
    // These steps run even if a mark or pack above failed. The copy is cleared even when a
    // different animal was current.
    delStammColor(key);
    delStammExtras(key);
    clearCurrentStammtier();
    clearCurrentStammColor();
    return true;
}

QString StoreStock::getStammField(const QString &id, int code)
{
    // Colour fields are answered without looking up the Basis row here.
    if (code == StammField::ColourNames || code == StammField::ColourCodes)
        return colourField(id, code == StammField::ColourCodes);
    const xbase::Table *row = findStamm(id);
    if (!row)
        return QString();
    if (code == StammField::Birth)
        return stammrows::shownDate(*row, col::BIRTH, StoreCore::datePicture());
    if (const QString *column = readColumn(code))
        return rows::text(*row, *column);
    // Any other code without a column warns with the code and returns a null string.
    m_core.warn(tr("Fehler"), tr("Fehler beim Lesen eines Stammeintrags:<p>Fehlercode %1").arg(code));
    return QString();
}

void StoreStock::setStammField(const QString &id, const QString &value, int code)
{
    // An unknown ID returns without a warning and without writing.
    if (!findStamm(id))
        return;
    const QString *column = writeColumn(code);
    // Any code other than 5 that has no writeColumn entry is refused with a warning, and nothing
    // is written.
    if (code != 5 && !column) {
        m_core.warn(tr("Fehler"), tr("Fehler beim Überschreiben eines Stammeintrags:<p>Fehlercode %1").arg(code));
        return;
    }
    m_core.writeKeyRow(Id::Basis, tag::ID, col::ID, id, [&](rows::FieldWriter &w) {
        if (code == StammField::Birth)
            w.date(col::BIRTH, value, StoreCore::datePicture());
        else
            w.text(*column, value);
    });
    // The copy is only touched when both IDs, fitted to width 7, are equal.
    if (rows::fitKey(id, StammIdWidth) != rows::fitKey(m_current.id, StammIdWidth))
        return;
    // Only the birth text and the eye colour are mirrored; every other code leaves the copy as it
    // was.
    if (code == StammField::Birth)
        m_current.birthText = value;
    else if (code == StammField::Eyes)
        m_current.eyes = value;
}

int StoreStock::getStammSubStatus(const QString &id)
{
    const xbase::Table *row = findStamm(id);
    // Returns -1 for a missing row; an empty COLOR column gives 0.
    return row ? rows::text(*row, col::COLOR).toInt() : -1;
}

QList<int> StoreStock::getStammPixList(const QString &id)
{
    const xbase::Table *row = findStamm(id);
    const QString pix = row ? rows::text(*row, col::PIX) : QString();
    QList<int> numbers;
    if (pix.isEmpty())
        return numbers;
    // For example, "3,2" gives [3, 2] and "3," gives [3, 0], since an empty or non-numeric piece
    // converts to 0.
    for (const QString &piece : pix.split(QLatin1Char(','), Qt::KeepEmptyParts))
        numbers.append(piece.toInt());
    return numbers;
}

QString StoreStock::getStammCode(const QString &id)
{
    const xbase::Table *row = findStamm(id);
    // A missing row gives an empty, non-null string.
    return row ? rows::text(*row, col::CODE) : QStringLiteral("");
}

void StoreStock::setStammLinie(const QString &id, const QString &linie)
{
    // Written without an existence check; the copy's LINIE is not updated.
    m_core.writeKeyRow(Id::Basis, tag::ID, col::ID, id, [&](rows::FieldWriter &w) { w.text(col::LINIE, linie); });
}

// The rows are gathered before the first write: emptying the cage moves a row
// out of the key range that a walk on the cage's index would still be in.
bool StoreStock::clearBeckenInStamm(const QString &becken)
{
    return m_core.writeKeyRows(Id::Basis, tag::BECKEN, col::BECKEN, becken,
                               [](rows::FieldWriter &w) { w.text(col::BECKEN, QString()); });
}

ABSTAMMUNG_ StoreStock::getStammAbstammungRecord(const QString &id)
{
    ABSTAMMUNG_ record;
    const xbase::Table *row = findStamm(id);
    // An unknown ID returns a default record.
    if (!row)
        return record;
    record.id = rows::text(*row, col::ID);
    record.name = rows::text(*row, col::NAME);
    record.sex = rows::text(*row, col::SEX);
    record.birthText = rows::dateText(*row, col::BIRTH, StoreCore::datePicture());
    // The raw stored HERKUNFT value serves as the key for the address lookup below.
    const QString herkunft = rows::stored(*row, col::HERKUNFT);
    record.colorNames = getStammField(id, 10);
    const ELTERN_ parents = parentrows::get(m_core, id);
    record.mother = parents.mother;
    record.father = parents.father;
    // The designation alone, not the whole address.
    record.origin = rows::orEmpty(m_addresses.getHerkunftName(herkunft));
    return record;
}

QString StoreStock::getStammPicturePath(const QString &id)
{
    const QList<int> pix = getStammPixList(id);
    // Anything but exactly two numbers, row and slot, gives an empty string. A missing Npho table
    // gives a null string.
    if (pix.size() != 2)
        return QStringLiteral("");
    if (!m_core.table(Id::Npho))
        return QString();
    const QString photoRow = QString::number(pix.at(0));
    QString path;
    bool matched = false;
    // The first Npho row for this ID whose COL equals the photo-row number wins; matched makes the
    // walk ignore any later rows.
    m_core.forEachKeyRow(Id::Npho, tag::ID, col::ID, id, [&](xbase::Table &row) {
        if (matched || rows::text(row, col::COL) != photoRow)
            return;
        matched = true;
        // A slot with no picture column leaves the path empty.
        if (const QString *column = photoslots::pictureColumn(pix.at(1))) {
            const QString stored = rows::memo(row, *column).simplified();
            path = AppPaths::instance().picturePath(stammrows::pictureName(stored));
        }
    });
    return path;
}

bool StoreStock::loadCurrentStammtier(const QString &id)
{
    const xbase::Table *row = findStamm(id);
    if (!row)
        return false;
    // With loading true, the copy's picture becomes the resolved path and its birth text comes
    // from dateText.
    copyRowToCurrent(*row, true);
    loadCurrentStammColor(id);
    return true;
}

void StoreStock::reloadCurrentStammtier()
{
    // A blank ID means no animal is loaded, so nothing is reloaded.
    if (!m_current.id.trimmed().isEmpty())
        loadCurrentStammtier(m_current.id);
}

// The copy after loading (loading) or after an append. Eye colour and birth
// date are taken too, so the copy never shows those of the animal before.
void StoreStock::copyRowToCurrent(const xbase::Table &row, bool loading)
{
    STAMMTIER_ &current = m_current;
    const QString picture = StoreCore::datePicture();
    current.id = rows::text(row, col::ID);
    current.name = rows::text(row, col::NAME);
    current.clan = rows::text(row, col::CLAN);
    current.linie = rows::text(row, col::LINIE);
    current.sex = rows::text(row, col::SEX);
    current.zl = rows::text(row, col::ZL);
    current.birthText =
        loading ? rows::dateText(row, col::BIRTH, picture) : stammrows::shownDate(row, col::BIRTH, picture);
    current.herkunft = rows::text(row, col::HERKUNFT);
    current.species = rows::text(row, col::SPECIES);
    // Holds the raw PIX text; it is replaced by the resolved path only while loading.
    current.picture = rows::text(row, col::PIX);
    current.status = rows::text(row, col::STATUS);
    current.becken = rows::text(row, col::BECKEN);
    current.wid = rows::text(row, col::WID);
    current.eyes = rows::text(row, col::EYES);
    current.birth = rows::date(row, col::BIRTH);
    current.subStatus = rows::text(row, col::COLOR).toInt();
    current.code = rows::text(row, col::CODE);
    if (loading)
        current.picture = getStammPicturePath(rows::fitKey(current.id, StammIdWidth));
}

void StoreStock::clearCurrentStammtier()
{
    const QString empty = QStringLiteral("");
    STAMMTIER_ &current = m_current;
    // The fourteen text fields are emptied; the birth date, eye colour and sub-status keep their
    // old values.
    for (QString *slot : {&current.id, &current.name, &current.clan, &current.linie, &current.sex, &current.birthText,
                          &current.herkunft, &current.species, &current.picture, &current.status, &current.becken,
                          &current.zl, &current.wid, &current.code})
        *slot = empty;
}

void StoreStock::setCurrentStammField(const QString &value, int code)
{
    // The copy's ID must still match a Basis row.
    if (!findStamm(m_current.id))
        return;
    const QString *column = writeColumn(code);
    // Birth-date codes are refused here as well, because writeColumn has no entry for them.
    if (!column) {
        m_core.warn(tr("Fehler"), tr("Fehler beim Überschreiben eines Stammeintrags:<p>Fehlercode %1").arg(code));
        return;
    }
    QString stored = value;
    switch (code) {
    // Any value passed for the picture code is ignored; the table and the copy both get the
    // no-picture marker.
    case StammField::Pix:
        stored = noPicture();
        m_current.picture = stored;
        break;
    case StammField::Status: m_current.status = value; break;
    case StammField::Eyes: m_current.eyes = value; break;
    case StammField::Becken: m_current.becken = value; break;
    case StammField::Zl: m_current.zl = value; break;
    case StammField::SubStatus: m_current.subStatus = value.toInt(); break;
    }
    // The copy's ID is used as it stands, without fitting.
    m_core.writeKeyRow(Id::Basis, tag::ID, col::ID, m_current.id,
                       [&](rows::FieldWriter &w) { w.text(*column, stored); });
}

bool StoreStock::delCurrentStammtier()
{
    const QString id = m_current.id; // the deletion clears the copy
    return delStammtier(id);
}

void StoreStock::setCurrentStammPix(int photoRow, int slot)
{
    // Builds the same "row,slot" text that getStammPixList splits, e.g. photo row 4, slot 1 gives
    // "4,1". Through setStammField, the copy's picture does not change.
    const QString text =
        QCoreApplication::translate("QObject", "%1,%2").arg(QString::number(photoRow), QString::number(slot));
    setStammField(m_current.id, text, 8);
}

void StoreStock::setCurrentStammPixText(const QString &text) { setStammField(m_current.id, text, 8); }

bool StoreStock::hasCurrentStammZuchtpaar(bool male)
{
    // A male is searched for in the MID column of Stazu and a female in the WID column; any hit
    // counts.
    const QString &partner = male ? col::MID : col::WID;
    return m_core.selectAndFind(Id::Stazu, male ? tag::MID : tag::WID, partner, m_current.id) != nullptr;
}

bool StoreStock::hasCurrentStammWurf(bool male)
{
    // For litters, a male is searched for as PID and a female as MID.
    const QString &parent = male ? col::PID : col::MID;
    return m_core.selectAndFind(Id::Litter, male ? tag::PID : tag::MID, parent, m_current.id) != nullptr;
}

// The status word as stored lists show it; these texts are never translated.
QString StoreStock::getStammStatusText(const QString &id)
{
    static const std::array<QString, 4> heldTexts = {QStringLiteral("Zucht"), QStringLiteral("Abgegeben"),
                                                     QStringLiteral("Tod"),
                                                     QStringLiteral("Abgegeben/dort verstorben")};
    constexpr int StatusCode = 9;
    // A missing row or non-numeric text converts to 0 and so falls through to the sub-status. For
    // example, "2" gives "Abgegeben", while "7" gives an empty string.
    const uint status = getStammField(id, StatusCode).toUInt();
    if (status >= 1 && status <= heldTexts.size())
        return heldTexts[status - 1];
    if (status != 0)
        return QStringLiteral("");
    const int sub = getStammSubStatus(id);
    // A missing row gives sub-status -1, and any index outside SubStatusNames gives an empty
    // string.
    return sub >= 0 && sub < int(SubStatusNames.size()) ? SubStatusNames[sub] : QStringLiteral("");
}
