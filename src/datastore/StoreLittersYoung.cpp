/*
 * Reads, writes and deletes single young records in Litanim, together with their colour rows in
 * Litcolbas, reservations in Have and weighings in Juwati. Writes to an existing young go through
 * writeYoung, which hands a FieldWriter fill to the first row with the young's key. Deletions only
 * mark rows and gather the tables they touched in a list. packTouched then packs each of those
 * tables once, so callers of the drop helpers must pass their list on to it. Colour data is the
 * young's colour row plus the skin value the stock keeps under the same key.
 */
#include "StoreLitters.h"

#include "ABGABE_.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ColourRows.h"
#include "ColourTexts.h"
#include "DatePicture.h"
#include "JUNGTIER_.h"
#include "StoreAddresses.h"
#include "StoreStock.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TOD_.h"
#include "TableRows.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// A blank date gives a null date; the stored year, month and day otherwise.
QDate storedDate(const xbase::Table &row, const QString &field)
{
    // A stored value whose first four characters read as year 0 gives a null QDate; otherwise
    // rows::date supplies the date.
    return rows::number(rows::stored(row, field).left(4)) == 0 ? QDate() : rows::date(row, field);
}

// The first row of the young; nothing happens when there is none.
void writeYoung(StoreCore &core, const QString &id, const StoreCore::Fill &fill)
{
    core.writeKeyRow(Id::Litanim, tag::TID, col::TID, id, fill);
}
} // namespace

void StoreLitters::addJungtier(const JUNGTIER_ &young)
{
    const QString picture = StoreCore::datePicture();
    // Every column of the new row is set from the young except ART, which takes the store's
    // default species; the remark memo is written only when there is one.
    m_core.appendRow(Id::Litanim, [&](rows::FieldWriter &w) {
        w.text(col::WID, young.wid)
            .text(col::TID, young.tid)
            .text(col::NAME, young.name)
            .text(col::SEX, young.sex)
            .text(col::COLOR_ADD, young.colorAdd)
            .text(col::EX1, young.ex1)
            .text(col::EX2, young.ex2)
            .amount(col::EX3, young.ex3)
            .text(col::ABNEHMER, young.abnehmer)
            .text(col::URSACHE, young.cause)
            .text(col::SID, young.sid)
            .date(col::ABAM, young.handOverText, picture)
            .date(col::TODAM, young.deathText, picture)
            .date(col::GEB, young.birthText, picture)
            .text(col::ART, m_core.defaultSpecies());
        if (!young.remark.isEmpty())
            w.memo(col::BEM, young.remark);
    });
}

JUNGTIER_ StoreLitters::getJungtier(const QString &id)
{
    JUNGTIER_ young;
    // An unknown key returns a default-built JUNGTIER_.
    const xbase::Table *found = m_core.findKey(Id::Litanim, tag::TID, col::TID, id);
    if (!found)
        return young;
    const xbase::Table &row = *found;
    const QString picture = StoreCore::datePicture();
    young.wid = rows::stored(row, col::WID);
    young.name = rows::text(row, col::NAME);
    young.sex = rows::text(row, col::SEX);
    young.species = ColourTexts::species(rows::stored(row, col::ART));
    young.code = rows::text(row, col::CODE);
    young.colorAdd = rows::text(row, col::COLOR_ADD);
    young.ex1 = rows::text(row, col::EX1);
    young.ex2 = rows::text(row, col::EX2);
    young.ex3 = rows::text(row, col::EX3);
    young.remark = orEmpty(rows::memo(row, col::BEM));
    young.handOverText = rows::dateText(row, col::ABAM, picture);
    young.deathText = rows::dateText(row, col::TODAM, picture);
    young.cause = rows::text(row, col::URSACHE);
    young.birthText = rows::dateText(row, col::GEB, picture);
    young.sid = rows::stored(row, col::SID);
    young.handOver = storedDate(row, col::ABAM);
    young.death = storedDate(row, col::TODAM);
    young.birth = storedDate(row, col::GEB);
    // The buyer comes back as its designation rather than the stored key, which is why modJungtier
    // compares against the designation before writing it.
    const QString buyer = rows::stored(row, col::ABNEHMER);
    young.abnehmer = getBuyerDesignation(buyer);
    const COLORDATA_ colour = jungtierColor(id, ColourTexts::reducedBySetting());
    young.colorNames = colour.namesText;
    young.colorCodes = colour.codesText;
    return young;
}

QString StoreLitters::getBuyerDesignation(const QString &storedKey)
{
    // A blank or whitespace-only key gives an empty string without asking the address store;
    // otherwise the returned name is simplified.
    if (storedKey.trimmed().isEmpty())
        return QStringLiteral("");
    return orEmpty(m_addresses.getAbnehmerName(storedKey).simplified());
}

void StoreLitters::modJungtier(const QString &id, const JUNGTIER_ &young)
{
    const xbase::Table *row = m_core.findKey(Id::Litanim, tag::TID, col::TID, id);
    if (!row)
        return;
    // A record read and written back holds the buyer's designation where the
    // key belongs; storing it would cut the young off from its buyer.
    const QString storedBuyer = rows::stored(*row, col::ABNEHMER);
    // Example: a stored key whose designation is D, with an incoming abnehmer of D, leaves the
    // column as it is. Any other text, an empty one included, is written. A null abnehmer is
    // written too, because it makes keepBuyer false.
    const bool keepBuyer = !young.abnehmer.isNull() && !storedBuyer.trimmed().isEmpty() &&
                           young.abnehmer == getBuyerDesignation(storedBuyer);
    const QString picture = StoreCore::datePicture();
    writeYoung(m_core, id, [&](rows::FieldWriter &w) {
        w.text(col::NAME, young.name)
            .text(col::SEX, young.sex)
            .text(col::COLOR_ADD, young.colorAdd)
            .text(col::URSACHE, young.cause)
            .date(col::ABAM, young.handOverText, picture)
            .date(col::TODAM, young.deathText, picture)
            .date(col::GEB, young.birthText, picture);
        if (!keepBuyer)
            w.text(col::ABNEHMER, young.abnehmer);
        // Name, sex, cause and the dates above are written every time, while these fields go
        // through the IfSet writers.
        w.textIfSet(col::EX1, young.ex1)
            .textIfSet(col::EX2, young.ex2)
            .amountIfSet(col::EX3, young.ex3)
            .memoIfSet(col::BEM, young.remark)
            .textIfSet(col::SID, young.sid);
    });
}

void StoreLitters::modJungtierFromStamm(const QString &id, const JUNGTIER_ &young)
{
    // Only IfSet writers are used here. Buyer, cause, dates and remark are not part of the fill,
    // so values coming from the stock animal cannot touch them.
    writeYoung(m_core, id, [&](rows::FieldWriter &w) {
        w.textIfSet(col::NAME, young.name)
            .textIfSet(col::SEX, young.sex)
            .textIfSet(col::COLOR_ADD, young.colorAdd)
            .textIfSet(col::EX1, young.ex1)
            .textIfSet(col::EX2, young.ex2)
            .amountIfSet(col::EX3, young.ex3)
            .textIfSet(col::SID, young.sid);
    });
}

void StoreLitters::delJungtier(const QString &id)
{
    QList<Id> touched;
    // Every row under the key is dropped together with its reservation, colour and weighings, and
    // then the touched tables are packed.
    m_core.forEachKeyRow(Id::Litanim, tag::TID, col::TID, id, [&](xbase::Table &) { dropYoungRow(true, touched); });
    packTouched(touched);
}

// What hangs on a young's key outside its own rows: removed with the young,
// so that a later young given the same key starts clean.
void StoreLitters::delJungtierExtras(const QString &id)
{
    // Keys are simplified first, and a blank key removes nothing.
    const QString key = id.simplified();
    if (key.isEmpty())
        return;
    // Defect notes sit in Bem2 under the key followed by "E"; each drop below is preceded by a
    // hasKey check.
    const QString defects = key + QStringLiteral("E");
    if (m_core.hasKey(Id::Bem2, tag::ID, col::ID, defects))
        m_core.dropKeyRow(Id::Bem2, tag::ID, col::ID, defects, true);
    if (m_core.hasKey(Id::Inforp, tag::VORN, col::EINS, key))
        m_core.dropKeyRow(Id::Inforp, tag::VORN, col::EINS, key, false);
    if (m_core.hasKey(Id::Littername, tag::ID, col::ID, key))
        m_core.dropKeyRow(Id::Littername, tag::ID, col::ID, key, true);
    // The stock's extras under the same key are removed as well.
    m_stock.delStammExtras(key);
}

void StoreLitters::setJungtierStamm(const QString &id, const QString &stammId, const QString &name)
{
    // Unlike writeYoung, this writes name and stock key into every row carrying the key, through
    // writeRow on the row the walk stands on.
    m_core.forEachKeyRow(Id::Litanim, tag::TID, col::TID, id, [&](xbase::Table &) {
        m_core.writeRow(Id::Litanim, [&](rows::FieldWriter &w) { w.text(col::NAME, name).text(col::SID, stammId); });
    });
}

void StoreLitters::setJungtierTod(const QString &id, const TOD_ &death)
{
    writeYoung(m_core, id, [&](rows::FieldWriter &w) {
        w.textIfSet(col::URSACHE, death.cause).dateIfSet(col::TODAM, death.dateText, StoreCore::datePicture());
    });
}

void StoreLitters::setJungtierBecken(const QString &id, const QString &becken)
{
    // The ART column, which addJungtier fills with the default species, here gets "B" followed by
    // the given text.
    writeYoung(m_core, id, [&](rows::FieldWriter &w) { w.text(col::ART, QStringLiteral("B") + becken); });
}

void StoreLitters::setJungtierAbgabe(const QString &id, const ABGABE_ &handOver)
{
    writeYoung(m_core, id, [&](rows::FieldWriter &w) {
        w.textIfSet(col::ABNEHMER, handOver.buyer).dateIfSet(col::ABAM, handOver.dateText, StoreCore::datePicture());
        // Price and remark are written only when given, so a handover without them keeps the
        // stored ones.
        if (!handOver.price.isEmpty())
            w.amount(col::EX3, handOver.price);
        if (!handOver.remark.isEmpty())
            w.memo(col::BEM, handOver.remark);
    });
}

void StoreLitters::clearJungtierAbgabe(const QString &id)
{
    writeYoung(m_core, id, [&](rows::FieldWriter &w) {
        // The handover date is emptied with the plain text writer rather than the date writer,
        // together with buyer, price and remark.
        w.text(col::ABNEHMER, QString()).text(col::ABAM, QString()).text(col::EX3, QString()).memo(col::BEM, QString());
    });
}

void StoreLitters::setJungtierEx1(const QString &id, const QString &text)
{
    writeYoung(m_core, id, [&](rows::FieldWriter &w) { w.text(col::EX1, text); });
}

void StoreLitters::setJungtierEx2(const QString &id, const QString &text)
{
    writeYoung(m_core, id, [&](rows::FieldWriter &w) { w.text(col::EX2, text); });
}

void StoreLitters::setJungtierCode(const QString &id, const QString &text)
{
    writeYoung(m_core, id, [&](rows::FieldWriter &w) { w.text(col::CODE, text); });
}

QStringList StoreLitters::getJungtierEltern(const QString &id)
{
    // Returns the mother key, the father key and the formatted litter date, in that order. Both
    // tables must exist, and an unknown young or litter gives an empty list.
    if (!m_core.table(Id::Litanim) || !m_core.table(Id::Litter))
        return {};
    const xbase::Table *young = m_core.findKey(Id::Litanim, tag::TID, col::TID, id);
    if (!young)
        return {};
    const QString wurf = rows::stored(*young, col::WID);
    const xbase::Table *litter = m_core.findKey(Id::Litter, tag::ID, col::ID, wurf);
    if (!litter)
        return {};
    // The litter date is taken raw from its column and formatted with the store's date picture.
    const QByteArray date = litter->raw(rows::column(*litter, col::DATE));
    return {rows::text(*litter, col::MID), rows::text(*litter, col::PID),
            DatePicture::format(date, StoreCore::datePicture())};
}

// Young colours
ColourRows StoreLitters::colours() { return ColourRows(m_core, Id::Litcolbas); }

void StoreLitters::addJungtierColor(const QString &id, const COLOR_ &colour)
{
    colours().appendWith(id, [&](rows::FieldWriter &w) {
        // A null colour is stored as the translated "unbekannt". The breed fields are written only
        // when a breed is given, the marking only with a breed and a non-empty marking, and ZCODE
        // whenever it is non-empty.
        w.text(col::FARBE, colour.farbe.isNull() ? tr("unbekannt") : colour.farbe);
        if (!colour.rasse.isNull()) {
            w.text(col::RASSE, colour.rasse).text(col::FCODE, colour.fcode).text(col::RCODE, colour.rcode);
            if (!colour.zeichnung.isEmpty())
                w.text(col::ZEICHNUNG, colour.zeichnung);
        }
        if (!colour.zcode.isEmpty())
            w.text(col::ZCODE, colour.zcode);
    });
}

void StoreLitters::modJungtierColor(const QString &id, const COLOR_ &colour)
{
    if (!m_core.table(Id::Litcolbas))
        return;
    // With no colour row yet, the young gets a new one; otherwise the existing row is overwritten.
    if (!colours().has(id))
        return addJungtierColor(id, colour);
    colours().overwrite(id, colour);
}

COLORDATA_ StoreLitters::getJungtierColor(const QString &id)
{
    return jungtierColor(id, ColourTexts::reducedBySetting());
}

COLORDATA_ StoreLitters::getJungtierColorPlain(const QString &id) { return jungtierColor(id, false); }

COLORDATA_ StoreLitters::jungtierColor(const QString &id, bool reduced)
{
    COLORDATA_ colour;
    const xbase::Table *row = colours().find(id);
    // Without a colour row the result is a default COLORDATA_, and no skin is looked up.
    if (!row)
        return colour;
    colour = ColourRows::columns(*row).toColorData();
    colour.namesText = ColourTexts::names(colour.rasse, colour.farbe, colour.zeichnung);
    // The skin comes from the stock under the young's key and feeds the code text, which is
    // reduced or full as asked.
    colour.skin = m_stock.getStammSkin(id);
    colour.codesText = reduced ? ColourTexts::codesReduced(colour.rcode, colour.fcode, colour.skin)
                               : ColourTexts::codes(colour.rcode, colour.fcode, colour.skin);
    return colour;
}

bool StoreLitters::delJungtierColor(const QString &id) { return colours().drop(id, false); }

// Deletes
void StoreLitters::dropYoungOfWurf(const QString &wurf, QList<Id> &touched)
{
    // Weighings are left in place here, and the caller must pass touched on to packTouched.
    m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf, [&](xbase::Table &) { dropYoungRow(false, touched); });
}

void StoreLitters::packTouched(const QList<Id> &touched)
{
    // Litanim and Juwati are packed with true as the second argument, every other table with
    // false.
    for (const Id id : touched)
        m_core.packTable(id, id == Id::Litanim || id == Id::Juwati);
}

// The current row of litanim.dbf with what hangs on the young's key.
void StoreLitters::dropYoungRow(bool withWeighings, QList<Id> &touched)
{
    auto touch = [&touched](Id id) {
        // Each table enters the list once, so it is packed once however many young were dropped.
        if (!touched.contains(id))
            touched.append(id);
    };
    // The key is read from the current Litanim row, so this must run while a walk stands on the
    // young's row, and before that row is marked.
    const QString key = rows::stored(*m_core.handle(Id::Litanim), col::TID);
    if (dropReservierung(key))
        touch(Id::Have);
    if (colours().mark(key))
        touch(Id::Litcolbas);
    if (withWeighings) {
        dropWaagen(key);
        // Juwati is listed even when the young had no weighings.
        touch(Id::Juwati);
    }
    m_core.markDeleted(Id::Litanim);
    touch(Id::Litanim);
}

bool StoreLitters::dropReservierung(const QString &id)
{
    // Only the first reservation under the key is found and marked; the result is true only when
    // one was found and markDeleted returned true.
    return m_core.findKey(Id::Have, tag::TID, col::TID, id) && m_core.markDeleted(Id::Have);
}

void StoreLitters::dropWaagen(const QString &id)
{
    // Every weighing row under the key is marked.
    m_core.forEachKeyRow(Id::Juwati, tag::TID, col::TID, id, [&](xbase::Table &) { m_core.markDeleted(Id::Juwati); });
}
