/*
 * Reads and writes the animals of the Notani table, their stays in Notdates (keyed by OLDIE) and
 * their colour rows. Adds and reads go straight through StoreCore. Changes, deletion, names and
 * key checks of the animal rows go through m_animals, and colour rows go through m_guestColours.
 * Readers return a default-built record when the key is absent, except getNottier, which marks a
 * miss with the ID "nf". The stay and colour modifiers append when no row exists yet, but only for
 * a stay key beginning with 'g' or a colour whose key the guest table knows.
 */
#include "StoreForeign.h"

#include "AnimalRows.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ColourRows.h"
#include "ColourTexts.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "NOTTIERDATEN_.h"
#include "NameOrder.h"
#include "SexWords.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreStock.h"
#include "TableRows.h"

using Id = store::TableId;
using rows::orEmpty;

namespace {
// The columns of a stay after its key: the plain texts in the order given, the
// remark, the days and the contract flag.
void writeStay(rows::FieldWriter &w, const NOTTIERDATEN_ &stay, const QList<std::pair<QString, QString>> &plain)
{
    // Read once, so that the three date columns below share one picture.
    const QString picture = StoreCore::datePicture();
    // The plain texts go first, in the caller's order. The IfSet writers write nothing for a null
    // value, so on a rewrite a null field keeps what is stored.
    for (const auto &[field, value] : plain)
        w.textIfSet(field, value);
    // The contract flag is the only column written unconditionally, as its number, so every append
    // or rewrite replaces it.
    w.amountIfSet(col::KOHLE, stay.pricePerDay)
        .memoIfSet(col::BEM, stay.remark)
        .dateIfSet(col::TOD, stay.deathText, picture)
        .dateIfSet(col::VON, stay.fromText, picture)
        .dateIfSet(col::BIS, stay.untilText, picture)
        .text(col::VERTRAG, QString::number(stay.vertrag));
}
} // namespace

QString StoreForeign::addNottier(const FREMDTIER_ &animal)
{
    const QString picture = StoreCore::datePicture();
    // appendWithNewKey draws the next key from the Nottier counter and hands the new row to this
    // writer. Mother and father always get a text through parentOrUnknown, while the other columns
    // are filled only when they are set.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Nottier, [&](rows::FieldWriter &w) {
        w.textIfSet(col::NAME, animal.name)
            .textIfSet(col::CODE, animal.code)
            .textIfSet(col::CLAN, animal.clan)
            .textIfSet(col::SEX, animal.sex)
            .dateIfSet(col::GEB, animal.birthText, picture)
            .text(col::MID, rows::parentOrUnknown(animal.mother))
            .text(col::PID, rows::parentOrUnknown(animal.father))
            .text(col::ART, QString::number(animal.art))
            .memoIfSet(col::MED, animal.color);
    });
    // When no key comes back, the row was not stored, and the caller gets a null string rather
    // than an error.
    return key ? *key : QString();
}

FREMDTIER_ StoreForeign::getNottier(const QString &key)
{
    FREMDTIER_ animal;
    // Looked up through the ID tag. On a miss the default animal is returned, carrying only the
    // marker below.
    const xbase::Table *found = m_core.findKey(Id::Notani, tag::ID, col::ID, key);
    if (!found) {
        // "nf" is the not-found marker; getFremdtierIdsSameName tests for the same value on the
        // other animal reader.
        animal.id = QStringLiteral("nf");
        return animal;
    }
    const xbase::Table &row = *found;
    AnimalRows::read(row, animal);
    animal.color = rows::orEmpty(rows::memo(row, col::MED)); // the memos as stored, for the editor to keep
    // The clan text and the breeder's display name are two separate lookups in the address group
    // for the same clan.
    animal.clanName = m_addresses.getHerkunftClan(animal.clan);
    animal.breederName = m_addresses.getHerkunft(animal.clan).displayName;
    return animal;
}

QString StoreForeign::getNottierName(const QString &key) { return m_animals->name(Id::Notani, key); }

bool StoreForeign::hasNottierId(const QString &key) { return m_animals->has(Id::Notani, key); }

void StoreForeign::modNottier(const QString &key, const FREMDTIER_ &animal)
{
    // Unlike addNottier, each of these columns is written even when null, because orEmpty turns
    // null into empty. A field cleared in the editor therefore empties the stored one. Parents and
    // species are not rewritten by this writer.
    m_animals->mod(Id::Notani, key, animal, col::MED, true, [&](rows::FieldWriter &w) {
        w.text(col::NAME, orEmpty(animal.name))
            .text(col::CLAN, orEmpty(animal.clan))
            .text(col::CODE, orEmpty(animal.code))
            .text(col::SEX, orEmpty(animal.sex))
            .date(col::GEB, orEmpty(animal.birthText), StoreCore::datePicture());
    });
}

void StoreForeign::delNottier(const QString &key)
{
    // Names the guest, stay and colour tables for m_animals to act on for this key.
    m_animals->del(Id::Notani, Id::Notdates, Id::Notcolbas, key, true);
}

QStringList StoreForeign::getNottierIds()
{
    QStringList keys;
    xbase::Table *guests = m_core.table(Id::Notani);
    // When the table is not open, the result is an empty list rather than an error.
    if (!guests)
        return keys;
    // Declared before the tag is switched, so the guard lives through the whole walk.
    const rows::PositionGuard keep(*guests);
    guests->selectTag(guests->tagIndex(tag::ID));
    // Walks from the first row in ID-tag order until top or skip reports anything other than Ok,
    // so the keys come out in that tag's order.
    for (xbase::Status s = guests->top(); s == xbase::Status::Ok; s = guests->skip(1))
        keys.append(rows::text(*guests, col::ID));
    return keys;
}

QStringList StoreForeign::getNottierMaennchenTexts() { return guestTexts(true); }

QStringList StoreForeign::getNottierWeibchenTexts() { return guestTexts(false); }

QStringList StoreForeign::guestTexts(bool males)
{
    QStringList texts;
    xbase::Table *guests = m_core.table(Id::Notani);
    if (!guests)
        return texts;
    // Only rows whose sex text SexWords maps to the wanted kind are kept.
    const SexKind wanted = males ? SexKind::Male : SexKind::Female;
    guests->selectTag(guests->tagIndex(tag::NAME));
    m_core.forEachRow(Id::Notani, [&](xbase::Table &row) {
        if (SexWords::kind(rows::stored(row, col::SEX)) != wanted)
            return;
        const QString clan = m_addresses.getHerkunftClan(rows::stored(row, col::CLAN));
        // Example: a guest named Bella whose clan resolves to XY and whose ID is 12 gives "Bella,
        // *XY* - 12". The template goes through tr, so a translation may change it.
        texts.append(rows::text(row, col::NAME) + tr(", *%1* - %2").arg(clan, rows::text(row, col::ID)));
    });
    // The name tag sets the walk order, but NameOrder sorts the list again, so the returned order
    // is NameOrder's.
    return NameOrder::sorted(texts);
}

void StoreForeign::addNottierDaten(const NOTTIERDATEN_ &stay)
{
    // The new row is keyed by stay.id in OLDIE. The plain texts are ABNEHMER, the picture path and
    // the emergency phone.
    m_core.appendRow(Id::Notdates, [&](rows::FieldWriter &w) {
        w.text(col::OLDIE, stay.id);
        writeStay(w, stay,
                  {{col::ABNEHMER, stay.abnehmer},
                   {col::PFAD, stay.picture},
                   {col::NOTRUF, stay.emergencyPhone}});
    });
}

NOTTIERDATEN_ StoreForeign::getNottierDaten(const QString &key)
{
    NOTTIERDATEN_ stay;
    // Found through the OLDIE tag. A miss returns a default stay whose ID stays null.
    const xbase::Table *found = m_core.findKey(Id::Notdates, tag::OLDIE, col::OLDIE, key);
    if (!found)
        return stay;
    const xbase::Table &row = *found;
    const QString picture = StoreCore::datePicture();
    stay.id = key;
    stay.abnehmer = rows::text(row, col::ABNEHMER);
    stay.picture = rows::text(row, col::PFAD);
    stay.remark = rows::orEmpty(rows::memo(row, col::BEM));
    stay.pricePerDay = rows::text(row, col::KOHLE);
    stay.emergencyPhone = rows::text(row, col::NOTRUF);
    // The contract flag is stored as text, parsed as a number and then cut to int.
    stay.vertrag = static_cast<int>(rows::number(rows::stored(row, col::VERTRAG)));
    // Each date keeps both its text under the date picture and its parsed QDate.
    const rows::Day death = rows::day(row, col::TOD, picture);
    const rows::Day from = rows::day(row, col::VON, picture);
    const rows::Day until = rows::day(row, col::BIS, picture);
    stay.deathText = death.text;
    stay.death = death.date;
    stay.fromText = from.text;
    stay.from = from.date;
    stay.untilText = until.text;
    stay.until = until.date;
    return stay;
}

void StoreForeign::modNottierDaten(const QString &key, const NOTTIERDATEN_ &stay)
{
    // When the stay table is not open, the change is ignored.
    if (!m_core.table(Id::Notdates))
        return;
    if (!m_core.hasKey(Id::Notdates, tag::OLDIE, col::OLDIE, key)) {
        // For a missing key, only one beginning with 'g' leads to an append, and the new row takes
        // its OLDIE from stay.id rather than from key. Any other missing key changes nothing.
        if (key.startsWith(QLatin1Char('g')))
            addNottierDaten(stay);
        return;
    }
    // Rewrites the found row. Columns whose value is null keep what is stored, while the contract
    // flag is always replaced.
    m_core.writeKeyRow(Id::Notdates, tag::OLDIE, col::OLDIE, key, [&](rows::FieldWriter &w) {
        writeStay(w, stay,
                  {{col::ABNEHMER, stay.abnehmer},
                   {col::NOTRUF, stay.emergencyPhone},
                   {col::PFAD, stay.picture}});
    });
}

void StoreForeign::addNottierColor(const QString &key, const COLORDATA_ &colour)
{
    // Appended under the guest key. The accessories memo is written only when non-empty, so a null
    // and an empty text both leave it unwritten.
    m_guestColours->append(key, colour.toColor(), [&](rows::FieldWriter &w) {
        if (!colour.zub.isEmpty())
            w.memo(col::ZUB, colour.zub);
    });
}

// The reduced gene-code text takes the hairless loci like every other colour
// row, never the marking code.
COLORDATA_ StoreForeign::getNottierColor(const QString &key)
{
    COLORDATA_ colour;
    // A key without a colour row gets a default-built colour.
    const xbase::Table *row = m_guestColours->find(key);
    if (!row)
        return colour;
    colour = ColourRows::columns(*row).toColorData();
    colour.zub = rows::orEmpty(rows::memo(*row, col::ZUB));
    // The skin comes from the stock group's lookup, queried with this guest key.
    colour.skin = m_stock.getStammSkin(key);
    colour.namesText = ColourTexts::names(colour.rasse, colour.farbe, colour.zeichnung);
    // Built after the skin is read, so the codes text includes it.
    colour.codesText = ColourTexts::codesAsSet(colour.rcode, colour.fcode, colour.skin);
    return colour;
}

void StoreForeign::modNottierColor(const QString &key, const COLORDATA_ &colour)
{
    if (!m_core.table(Id::Notcolbas))
        return;
    // Without a colour row, the change becomes an append, but only for a key the guest table
    // knows. Otherwise nothing is written.
    if (!m_guestColours->has(key)) {
        if (hasNottierId(key))
            addNottierColor(key, colour);
        return;
    }
    // A null accessories text keeps the stored one; an empty one empties it.
    m_guestColours->overwrite(key, colour.toColor(), [&](rows::FieldWriter &w) { w.memoIfSet(col::ZUB, colour.zub); });
}

void StoreForeign::delNottierColor(const QString &key) { m_guestColours->drop(key, true); }
