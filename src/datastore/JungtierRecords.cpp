/*
 * Reads and writes the young animals of litters in litanim.dbf, together with what hangs on their
 * key: colour rows in Litcolbas through m_colours, weighings in Juwati and a reservation in Have.
 * Most writers go through write, which changes the first row with the young's TID. mod leaves the
 * buyer column alone while the record still carries the buyer's designation from get. Deletion
 * marks the young's row and its dependent rows, records which tables it touched, and then
 * packTouched packs each of those tables once.
 */
#include "JungtierRecords.h"

#include "ABGABE_.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ColourTexts.h"
#include "DatePicture.h"
#include "JUNGTIER_.h"
#include "StoreAddresses.h"
#include "StoreStock.h"
#include "StoreColumns.h"
#include "TOD_.h"
#include "TableRows.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// A blank date gives a null date; the stored year, month and day otherwise.
QDate storedDate(const xbase::Table &row, const QString &field)
{
    // A stored year of 0, which includes a blank field, gives a null date. A blank ABAM leaves
    // handOver null.
    return rows::number(rows::stored(row, field).left(4)) == 0 ? QDate() : rows::date(row, field);
}
} // namespace

JungtierRecords::JungtierRecords(StoreCore &core, StoreAddresses &addresses, StoreStock &stock)
    : m_core(core), m_addresses(addresses), m_stock(stock), m_colours(core, Id::Litcolbas)
{
}

void JungtierRecords::add(const JUNGTIER_ &young)
{
    // All dates are parsed with the store's date picture, and get formats them back with the same
    // one.
    const QString picture = StoreCore::datePicture();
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
        // The remark memo is written only when non-empty.
        if (!young.remark.isEmpty())
            w.memo(col::BEM, young.remark);
    });
}

JUNGTIER_ JungtierRecords::get(const QString &id)
{
    JUNGTIER_ young;
    const xbase::Table *found = m_core.findKey(Id::Litanim, tag::TID, col::TID, id);
    if (!found)
        return young;
    const xbase::Table &row = *found;
    const QString picture = StoreCore::datePicture();
    // The WID is kept with its padding. The TID is not read back, so young.tid stays null.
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
    const QString buyer = rows::stored(row, col::ABNEHMER);
    // The stored buyer key is replaced by the buyer's designation; mod relies on recognising it.
    young.abnehmer = buyerDesignation(buyer);
    // The colour texts are reduced or full depending on the program setting.
    const COLORDATA_ colour = color(id, ColourTexts::reducedBySetting());
    young.colorNames = colour.namesText;
    young.colorCodes = colour.codesText;
    return young;
}

QString JungtierRecords::buyerDesignation(const QString &storedKey)
{
    // A blank key gives an empty, not null, string, and no address lookup is made.
    if (storedKey.trimmed().isEmpty())
        return QStringLiteral("");
    return orEmpty(m_addresses.getAbnehmerName(storedKey).simplified());
}

void JungtierRecords::mod(const QString &id, const JUNGTIER_ &young)
{
    const xbase::Table *row = m_core.findKey(Id::Litanim, tag::TID, col::TID, id);
    if (!row)
        return;
    // A record read and written back holds the buyer's designation where the
    // key belongs; storing it would cut the young off from its buyer.
    const QString storedBuyer = rows::stored(*row, col::ABNEHMER);
    // Example: the stored key is B7 and its designation is "Pet Shop". A record written back with
    // abnehmer "Pet Shop" keeps B7; any other non-null text is written as given.
    const bool keepBuyer =
        !young.abnehmer.isNull() && !storedBuyer.trimmed().isEmpty() && young.abnehmer == buyerDesignation(storedBuyer);
    const QString picture = StoreCore::datePicture();
    write(id, [&](rows::FieldWriter &w) {
        w.text(col::NAME, young.name)
            .text(col::SEX, young.sex)
            .text(col::COLOR_ADD, young.colorAdd)
            .text(col::URSACHE, young.cause)
            .date(col::ABAM, young.handOverText, picture)
            .date(col::TODAM, young.deathText, picture)
            .date(col::GEB, young.birthText, picture);
        if (!keepBuyer)
            w.text(col::ABNEHMER, young.abnehmer);
        // Unlike the fields above, these are written through the IfSet writers.
        w.textIfSet(col::EX1, young.ex1)
            .textIfSet(col::EX2, young.ex2)
            .amountIfSet(col::EX3, young.ex3)
            .memoIfSet(col::BEM, young.remark)
            .textIfSet(col::SID, young.sid);
    });
}

void JungtierRecords::modFromStamm(const QString &id, const JUNGTIER_ &young)
{
    write(id, [&](rows::FieldWriter &w) {
        // Every field here goes through the IfSet writers; unlike mod, the dates, cause, buyer and
        // remark are never touched.
        w.textIfSet(col::NAME, young.name)
            .textIfSet(col::SEX, young.sex)
            .textIfSet(col::COLOR_ADD, young.colorAdd)
            .textIfSet(col::EX1, young.ex1)
            .textIfSet(col::EX2, young.ex2)
            .amountIfSet(col::EX3, young.ex3)
            .textIfSet(col::SID, young.sid);
    });
}

void JungtierRecords::del(const QString &id)
{
    QList<Id> touched;
    // Every row with the TID is dropped, together with its weighings. The touched tables are
    // packed once each, after the walk.
    m_core.forEachKeyRow(Id::Litanim, tag::TID, col::TID, id, [&](xbase::Table &) { dropYoungRow(true, touched); });
    packTouched(touched);
}

void JungtierRecords::setStamm(const QString &id, const QString &stammId, const QString &name)
{
    // Writes every row with the TID, not only the first one as write does.
    m_core.forEachKeyRow(Id::Litanim, tag::TID, col::TID, id, [&](xbase::Table &) {
        m_core.writeRow(Id::Litanim, [&](rows::FieldWriter &w) { w.text(col::NAME, name).text(col::SID, stammId); });
    });
}

void JungtierRecords::setTod(const QString &id, const TOD_ &death)
{
    write(id, [&](rows::FieldWriter &w) {
        w.textIfSet(col::URSACHE, death.cause).dateIfSet(col::TODAM, death.dateText, StoreCore::datePicture());
    });
}

void JungtierRecords::setBecken(const QString &id, const QString &becken)
{
    // ART becomes "B" followed by becken, which replaces the species: "3" gives "B3".
    write(id, [&](rows::FieldWriter &w) { w.text(col::ART, QStringLiteral("B") + becken); });
}

void JungtierRecords::setAbgabe(const QString &id, const ABGABE_ &handOver)
{
    write(id, [&](rows::FieldWriter &w) {
        w.textIfSet(col::ABNEHMER, handOver.buyer).dateIfSet(col::ABAM, handOver.dateText, StoreCore::datePicture());
        // Price and remark are written only when non-empty.
        if (!handOver.price.isEmpty())
            w.amount(col::EX3, handOver.price);
        if (!handOver.remark.isEmpty())
            w.memo(col::BEM, handOver.remark);
    });
}

void JungtierRecords::clearAbgabe(const QString &id)
{
    write(id, [&](rows::FieldWriter &w) {
        // Buyer, hand-over date, price and remark are all written with null values.
        w.text(col::ABNEHMER, QString()).text(col::ABAM, QString()).text(col::EX3, QString()).memo(col::BEM, QString());
    });
}

void JungtierRecords::setEx1(const QString &id, const QString &text)
{
    write(id, [&](rows::FieldWriter &w) { w.text(col::EX1, text); });
}

void JungtierRecords::setEx2(const QString &id, const QString &text)
{
    write(id, [&](rows::FieldWriter &w) { w.text(col::EX2, text); });
}

void JungtierRecords::setCode(const QString &id, const QString &text)
{
    write(id, [&](rows::FieldWriter &w) { w.text(col::CODE, text); });
}

QStringList JungtierRecords::eltern(const QString &id)
{
    // Both tables must be open; otherwise the result is an empty list.
    if (!m_core.table(Id::Litanim) || !m_core.table(Id::Litter))
        return {};
    const xbase::Table *young = m_core.findKey(Id::Litanim, tag::TID, col::TID, id);
    if (!young)
        return {};
    const QString wurf = rows::stored(*young, col::WID);
    const xbase::Table *litter = m_core.findKey(Id::Litter, tag::ID, col::ID, wurf);
    if (!litter)
        return {};
    // The litter date is formatted from the column's raw bytes with the store's picture.
    const QByteArray date = litter->raw(rows::column(*litter, col::DATE));
    // The result is MID, PID and the formatted litter date, in that order. It is empty when any
    // lookup fails.
    return {rows::text(*litter, col::MID), rows::text(*litter, col::PID),
            DatePicture::format(date, StoreCore::datePicture())};
}

// The first row of the young; nothing happens when there is none.
void JungtierRecords::write(const QString &id, const StoreCore::Fill &fill)
{
    m_core.writeKeyRow(Id::Litanim, tag::TID, col::TID, id, fill);
}

void JungtierRecords::addColor(const QString &id, const COLOR_ &colour)
{
    m_colours.appendWith(id, [&](rows::FieldWriter &w) {
        // A null colour name is stored as the translated "unbekannt". Breed, its codes and the
        // drawing are written only when a breed is set.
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

void JungtierRecords::modColor(const QString &id, const COLOR_ &colour)
{
    // Without an open colour table, nothing is written.
    if (!m_core.table(Id::Litcolbas))
        return;
    // When the young has no colour row yet, one is appended instead.
    if (!m_colours.has(id))
        return addColor(id, colour);
    m_colours.overwrite(id, colour);
}

COLORDATA_ JungtierRecords::color(const QString &id, bool reduced)
{
    COLORDATA_ colour;
    const xbase::Table *row = m_colours.find(id);
    if (!row)
        return colour;
    colour = ColourRows::columns(*row).toColorData();
    colour.namesText = ColourTexts::names(colour.rasse, colour.farbe, colour.zeichnung);
    // The skin is taken from the stock data under the same key.
    colour.skin = m_stock.getStammSkin(id);
    // When reduced, the codes text is built by codesReduced; otherwise by codes.
    colour.codesText = reduced ? ColourTexts::codesReduced(colour.rcode, colour.fcode, colour.skin)
                               : ColourTexts::codes(colour.rcode, colour.fcode, colour.skin);
    return colour;
}

bool JungtierRecords::delColor(const QString &id) { return m_colours.drop(id, false); }

void JungtierRecords::dropYoungOfWurf(const QString &wurf, QList<Id> &touched)
{
    // Weighings are not dropped here, and the caller packs the tables through touched.
    m_core.forEachKeyRow(Id::Litanim, tag::WID, col::WID, wurf, [&](xbase::Table &) { dropYoungRow(false, touched); });
}

void JungtierRecords::packTouched(const QList<Id> &touched)
{
    // Litanim and Juwati are packed with true, the other tables with false.
    for (const Id id : touched)
        m_core.packTable(id, id == Id::Litanim || id == Id::Juwati);
}

// The current row of litanim.dbf with what hangs on the young's key.
void JungtierRecords::dropYoungRow(bool withWeighings, QList<Id> &touched)
{
    // Each table is recorded once, so packTouched packs it only once.
    auto touch = [&touched](Id id) {
        if (!touched.contains(id))
            touched.append(id);
    };
    // The key is read from the row that the walk left current, before that row is marked.
    const QString key = rows::stored(*m_core.handle(Id::Litanim), col::TID);
    if (dropReservierung(key))
        touch(Id::Have);
    if (m_colours.mark(key))
        touch(Id::Litcolbas);
    // Juwati counts as touched whether or not any weighing row was marked.
    if (withWeighings) {
        dropWaagen(key);
        touch(Id::Juwati);
    }
    // The young's own row is marked last, after its dependent rows.
    m_core.markDeleted(Id::Litanim);
    touch(Id::Litanim);
}

bool JungtierRecords::dropReservierung(const QString &id)
{
    // Only the first Have row with the TID is marked. The result is true only when a row was found
    // and marked.
    return m_core.findKey(Id::Have, tag::TID, col::TID, id) && m_core.markDeleted(Id::Have);
}

void JungtierRecords::dropWaagen(const QString &id)
{
    m_core.forEachKeyRow(Id::Juwati, tag::TID, col::TID, id, [&](xbase::Table &) { m_core.markDeleted(Id::Juwati); });
}

void JungtierRecords::delReservierung(const QString &id)
{
    // The Have table is packed only when a reservation was marked.
    if (dropReservierung(id))
        m_core.packTable(Id::Have, false);
}

void JungtierRecords::delWaagen(const QString &id)
{
    dropWaagen(id);
    // The table is packed even when no weighing row was marked.
    m_core.packTable(Id::Juwati, true);
}
