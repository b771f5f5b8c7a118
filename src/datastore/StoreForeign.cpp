/*
 * Reads and writes foreign-bred animals through StoreCore key lookups on three tables: the animal
 * rows (Genealani, via AnimalRows), their date rows (Oldiedates) and their colour rows (Frecolbas,
 * via a ColourRows bound to that table). StoreAddresses supplies breeder names, and StoreStock
 * supplies stock rows and skin values. The modify methods for dates and colours fall back to
 * adding a row when none exists, but only for a key that qualifies. isTierTot and
 * getTierAsFremdtier accept stock keys too.
 */
#include "StoreForeign.h"

#include "AnimalKey.h"
#include "AnimalRows.h"
#include "COLOR_.h"
#include "ColourRows.h"
#include "ColourTexts.h"
#include "FREMDTIERDATEN_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "StoreStock.h"
#include "TableRows.h"

using Id = store::TableId;
using rows::orEmpty;

// The groups are held by reference and must outlive this one; the row helpers are owned, and each
// ColourRows is fixed to one table.
StoreForeign::StoreForeign(StoreCore &core, StoreAddresses &addresses, StoreStock &stock)
    : m_core(core), m_addresses(addresses), m_stock(stock), m_animals(std::make_unique<AnimalRows>(core)),
      m_colours(std::make_unique<ColourRows>(core, Id::Frecolbas)),
      m_guestColours(std::make_unique<ColourRows>(core, Id::Notcolbas))
{
}

StoreForeign::~StoreForeign() = default;

// Foreign-bred animals
FREMDTIER_ StoreForeign::getFremdtier(const QString &key)
{
    FREMDTIER_ animal;
    const xbase::Table *found = m_core.findKey(Id::Genealani, tag::ID, col::ID, key);
    // A missing animal is signalled only through the id "nf"; every other field keeps its default.
    if (!found) {
        animal.id = QStringLiteral("nf");
        return animal;
    }
    const xbase::Table &row = *found;
    AnimalRows::read(row, animal);
    animal.color = rows::text(row, col::COLOR);
    // The breeder key is read as stored and used for both the clan and the display-name lookups.
    const QString breeder = rows::stored(row, col::CLAN);
    animal.clanName = m_addresses.getHerkunftClan(breeder);
    animal.breederName = m_addresses.getHerkunft(breeder).displayName;
    return animal;
}

QString StoreForeign::addFremdtier(const FREMDTIER_ &animal)
{
    const QString picture = StoreCore::datePicture();
    // The key is drawn from the Fremdtier counter; when none is free, no row is written and the
    // optional is empty, so a null QString is returned.
    const auto key = m_core.appendWithNewKey(store::IdCounter::Fremdtier, [&](rows::FieldWriter &w) {
        // A null name leaves the column untouched, but an empty, non-null one writes an empty
        // field; simplified() collapses inner whitespace, so "  Rex   Ru " is stored as "Rex Ru".
        if (!animal.name.isNull())
            w.text(col::NAME, animal.name.simplified());
        w.textIfSet(col::CODE, animal.code)
            .textIfSet(col::CLAN, animal.clan)
            .dateIfSet(col::GEB, animal.birthText, picture)
            .textIfSet(col::SEX, animal.sex)
            .text(col::MID, rows::parentOrUnknown(animal.mother))
            .text(col::PID, rows::parentOrUnknown(animal.father))
            .text(col::ART, QStringLiteral("3"))
            .textIfSet(col::COLOR, animal.color);
    });
    return key ? *key : QString();
}

void StoreForeign::modFremdtier(const QString &key, const FREMDTIER_ &animal)
{
    m_animals->mod(Id::Genealani, key, animal, col::COLOR, false, [&](rows::FieldWriter &w) {
        // Unlike addFremdtier, every field is written, and orEmpty turns null into empty so that a
        // cleared value overwrites the old one.
        w.text(col::NAME, orEmpty(animal.name.simplified()))
            .text(col::CLAN, orEmpty(animal.clan))
            .date(col::GEB, orEmpty(animal.birthText), StoreCore::datePicture())
            .text(col::CODE, orEmpty(animal.code))
            .text(col::SEX, orEmpty(animal.sex));
    });
}

void StoreForeign::delFremdtier(const QString &key)
{
    // The date and colour tables are passed along with the animal table.
    m_animals->del(Id::Genealani, Id::Oldiedates, Id::Frecolbas, key, false);
}

QString StoreForeign::getFremdtierName(const QString &key) { return m_animals->name(Id::Genealani, key); }

QString StoreForeign::getFremdtierIdByName(const QString &name)
{
    const xbase::Table *foreign = m_core.table(Id::Genealani);
    // A name that does not fit the NAME column returns null before any index search is made.
    if (!foreign || !rows::fits(*foreign, col::NAME, name))
        return QString();
    const xbase::Table *row = m_core.findKey(Id::Genealani, tag::NAME, col::NAME, name);
    return row ? rows::stored(*row, col::ID) : QString();
}

bool StoreForeign::isFremdtierIdUsed(const QString &key) { return hasFremdtierId(key); }

bool StoreForeign::hasFremdtierId(const QString &key) { return m_animals->has(Id::Genealani, key); }

void StoreForeign::addFremdtierDaten(const FREMDTIERDATEN_ &dates)
{
    const QString picture = StoreCore::datePicture();
    // Appends without looking for an existing row of dates.id; modFremdtierDaten is the path that
    // checks first.
    m_core.appendRow(Id::Oldiedates, [&](rows::FieldWriter &w) {
        w.text(col::OLDIE, dates.id)
            .dateIfSet(col::AB, dates.givenAwayText, picture)
            .dateIfSet(col::TOD, dates.deathText, picture)
            .textIfSet(col::T4, dates.t4)
            .textIfSet(col::T3, dates.t3)
            .textIfSet(col::T1, dates.file);
    });
}

FREMDTIERDATEN_ StoreForeign::getFremdtierDaten(const QString &key)
{
    FREMDTIERDATEN_ dates;
    const xbase::Table *found = m_core.findKey(Id::Oldiedates, tag::OLDIE, col::OLDIE, key);
    // When absent, id stays at its default rather than taking the key.
    if (!found)
        return dates;
    const xbase::Table &row = *found;
    const QString picture = StoreCore::datePicture();
    dates.id = key;
    const rows::Day givenAway = rows::day(row, col::AB, picture);
    dates.givenAwayText = givenAway.text;
    dates.givenAway = givenAway.date;
    const rows::Day death = rows::day(row, col::TOD, picture);
    dates.deathText = death.text;
    dates.death = death.date;
    dates.file = rows::text(row, col::T1);
    dates.t3 = rows::text(row, col::T3);
    dates.t4 = rows::text(row, col::T4);
    return dates;
}

void StoreForeign::modFremdtierDaten(const QString &key, const FREMDTIERDATEN_ &dates)
{
    // Without the table nothing happens. Without a row, one is added only for a foreign key, and
    // it is keyed by dates.id, not by the key passed in.
    if (!m_core.table(Id::Oldiedates))
        return;
    if (!m_core.hasKey(Id::Oldiedates, tag::OLDIE, col::OLDIE, key)) {
        if (AnimalKey::isForeign(key))
            addFremdtierDaten(dates);
        return;
    }
    const QString picture = StoreCore::datePicture();
    m_core.writeKeyRow(Id::Oldiedates, tag::OLDIE, col::OLDIE, key, [&](rows::FieldWriter &w) {
        // AB, TOD and T3 are always overwritten, cleared when null, while T4 and T1 keep their old
        // values unless the new ones are set.
        w.date(col::AB, orEmpty(dates.givenAwayText), picture)
            .date(col::TOD, orEmpty(dates.deathText), picture)
            .text(col::T3, orEmpty(dates.t3))
            .textIfSet(col::T4, dates.t4)
            .textIfSet(col::T1, dates.file);
    });
}

void StoreForeign::addFremdtierColor(const QString &key, const COLOR_ &colour) { m_colours->append(key, colour); }

COLOR_ StoreForeign::getFremdtierColor(const QString &key)
{
    const xbase::Table *row = m_colours->find(key);
    if (!row)
        return COLOR_();
    // The columns come from this group's colour row, but the skin comes from the stock group under
    // the same key.
    COLOR_ colour = ColourRows::columns(*row);
    colour.skin = m_stock.getStammSkin(key);
    ColourTexts::fill(colour, ColourTexts::reducedBySetting());
    return colour;
}

void StoreForeign::modFremdtierColor(const QString &key, const COLOR_ &colour)
{
    if (!m_core.table(Id::Frecolbas))
        return;
    // A missing colour row is added only when the animal itself exists here.
    if (!m_colours->has(key)) {
        if (hasFremdtierId(key))
            addFremdtierColor(key, colour);
        return;
    }
    m_colours->overwrite(key, colour);
}

bool StoreForeign::delFremdtierColor(const QString &key) { return m_colours->drop(key, false); }

bool StoreForeign::isTierTot(const QString &key)
{
    // A foreign-bred animal counts as dead when its date row has a non-empty TOD text; a missing
    // date row means alive.
    if (AnimalKey::isForeign(key)) {
        const xbase::Table *dates = m_core.findKey(Id::Oldiedates, tag::OLDIE, col::OLDIE, key);
        return dates && !rows::dateText(*dates, col::TOD, StoreCore::datePicture()).isEmpty();
    }
    bool dead = false;
    // Every Basis row of the key is visited, and one status of 3 or 4 is enough: rows with
    // statuses 1 and 4 give true.
    m_core.forEachKeyRow(Id::Basis, tag::ID, col::ID, key, [&dead](xbase::Table &row) {
        const unsigned long status = rows::number(rows::stored(row, col::STATUS));
        dead = dead || status == 3 || status == 4;
    });
    return dead;
}

// The stock animal's row is read through the stock group rather than the animal
// lookup, which itself reads the foreign-bred animals of this group.
FREMDTIER_ StoreForeign::getTierAsFremdtier(const QString &key)
{
    if (AnimalKey::isForeign(key)) {
        FREMDTIER_ animal = getFremdtier(key);
        // The "nf" marker becomes a null id, so callers test for null in both branches.
        if (animal.id == QLatin1String("nf"))
            animal.id = QString();
        return animal;
    }
    FREMDTIER_ animal;
    const xbase::Table *row = m_stock.findStamm(key);
    if (!row)
        return animal;
    animal.id = rows::text(*row, col::ID);
    animal.name = rows::text(*row, col::NAME);
    // The stock row maps differently: CLAN fills clanName, HERKUNFT fills clan, and CODE fills
    // color.
    animal.clanName = rows::text(*row, col::CLAN);
    animal.sex = rows::text(*row, col::SEX);
    const rows::Day birth = rows::day(*row, col::BIRTH, StoreCore::datePicture());
    animal.birthText = birth.text;
    animal.birth = birth.date;
    animal.clan = rows::text(*row, col::HERKUNFT);
    animal.color = rows::text(*row, col::CODE);
    return animal;
}
