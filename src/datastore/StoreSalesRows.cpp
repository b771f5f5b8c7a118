/*
 * Builds AngebotRow records, the lines of the offer, reservation and search lists, from young
 * animals in Litanim and stock animals in Basis, each with colour, parents and sale state. A
 * Lookups value caches things for one build: names of animals and buyers, litters, and once
 * readSalesTables has run, whole reservation, request and take-back hashes that addSale consults
 * instead of searching the sales tables per animal. getAngebotSuchRows also reads each colour
 * table in one walk into colour cells keyed by animal. Where readSalesTables is not called, as in
 * getAngebotRow, addSale asks StoreSales for each animal.
 */
#include "StoreSalesRows.h"

#include "AnimalKey.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ColourRows.h"
#include "ColourTexts.h"
#include "ELTERN_.h"
#include "ParentRows.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreColumns.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StoreCore.h"
#include "StoreLitters.h"
#include "TableRows.h"
#include "StoreAnimals.h"
#include "StoreStockNames.h"
#include "WURF_.h"

#include <deque>

using Id = store::TableId;

StoreSalesRows::YoungColumns StoreSalesRows::readYoung(const xbase::Table &table)
{
    // Copies a young animal's columns into its row and keeps the litter ID apart, for youngRow to
    // resolve the parents.
    YoungColumns young;
    AngebotRow &row = young.row;
    row.key = rows::text(table, col::TID);
    row.young = true;
    row.name = rows::text(table, col::NAME);
    row.sex = rows::text(table, col::SEX);
    const rows::Day birth = rows::day(table, col::GEB, StoreCore::datePicture());
    row.birthText = birth.text;
    row.birth = birth.date;
    row.studbook = rows::text(table, col::COLOR_ADD);
    young.litter = rows::text(table, col::WID);
    return young;
}

StoreSalesRows::StoreSalesRows(StoreCore &core, StoreLitters &litters, StoreStock &stock, StoreStockNames &stockNames,
                               StoreAnimals &animals, StoreAddresses &addresses, StoreSales &sales)
    : m_core(core), m_litters(litters), m_stock(stock), m_stockNames(stockNames), m_animals(animals),
      m_addresses(addresses), m_sales(sales)
{
}

QList<AngebotRow> StoreSalesRows::getAngebotRows()
{
    Lookups lookups;
    // The sales tables are read into the lookups once, before any row is built.
    readSalesTables(lookups);
    // Read first, as the lookups below may move the young's table; a deque
    // grows without moving the rows already read.
    std::deque<YoungColumns> young;
    m_litters.forEachVerfuegbarJungtier([&](xbase::Table &table) { young.push_back(readYoung(table)); });
    // Stock IDs come from StoreStockNames; young rows are listed first, then stock rows built
    // through stockRow.
    const QStringList stock = m_stockNames.getAngebotStammIds();
    QList<AngebotRow> list;
    list.reserve(qsizetype(young.size()) + stock.size());
    for (YoungColumns &columns : young)
        list.append(youngRow(columns, lookups));
    for (const QString &id : stock)
        list.append(stockRow(id.simplified(), lookups));
    return list;
}

QList<AngebotRow> StoreSalesRows::getReservierungRows() { return ofKeys(m_sales.getReservierteTiere()); }

QList<AngebotRow> StoreSalesRows::getReservierungRowsOfAbnehmer(const QString &buyer)
{
    return ofKeys(m_sales.getReservierteTiereOfAbnehmer(buyer));
}

QList<AngebotRow> StoreSalesRows::ofKeys(const QStringList &keys)
{
    Lookups lookups;
    readSalesTables(lookups);
    QList<AngebotRow> list;
    list.reserve(keys.size());
    for (const QString &key : keys) {
        AngebotRow row;
        // Keys that are not young go through stockRow; young keys are looked up in Litanim, and
        // one without a row there leaves row empty.
        if (!AnimalKey::isYoung(key)) {
            row = stockRow(key, lookups);
        } else if (const xbase::Table *table = m_core.findKey(Id::Litanim, tag::TID, col::TID, key)) {
            YoungColumns columns = readYoung(*table);
            row = youngRow(columns, lookups);
        }
        // Rows left empty, for an unknown stock or young key, are dropped from the list.
        if (!row.key.isEmpty())
            list.append(std::move(row));
    }
    return list;
}

AngebotRow StoreSalesRows::getAngebotRow(const QString &key)
{
    // These lookups are not filled by readSalesTables, so addSale, where it runs, queries the
    // sales store for this one animal.
    Lookups lookups;
    if (!AnimalKey::isYoung(key))
        return stockRow(key, lookups);
    const xbase::Table *table = m_core.findKey(Id::Litanim, tag::TID, col::TID, key);
    if (!table)
        return AngebotRow();
    YoungColumns columns = readYoung(*table);
    return youngRow(columns, lookups);
}

// Each table read in one walk: the colours and the hairless loci of every
// animal into maps, the stock animals from the status tag's rows.
QList<AngebotRow> StoreSalesRows::getAngebotSuchRows()
{
    Lookups lookups;
    readSalesTables(lookups);
    QHash<QString, QString> skins;
    // Stored skins arrive keyed as stored and are simplified here to match the simplified keys
    // colourCells builds.
    const QHash<QString, QString> stored = m_stock.getStoredSkins();
    for (auto skin = stored.constBegin(); skin != stored.constEnd(); ++skin)
        skins.insert(skin.key().simplified(), skin.value());
    const QHash<QString, ColourCells> youngColours = colourCells(Id::Litcolbas, skins);
    const QHash<QString, ColourCells> stockColours = colourCells(Id::Colbas, skins);
    const ColourCells none; // an animal without a colour row, as a lookup finds it
    QList<AngebotRow> list;
    // Room for every young and stock animal at most: the rows are large, and
    // moving them to each larger list took much of the search.
    qsizetype most = 0;
    // The sum of both tables' record counts bounds the rows appended, so the list need not grow
    // during the walks.
    for (const Id table : {Id::Litanim, Id::Basis}) {
        if (const xbase::Table *animals = m_core.table(table))
            most += animals->recordCount();
    }
    list.reserve(most);
    // Copies the colour cells found under the row's key, or empty ones, adds the sale state and
    // moves the row into the list.
    const auto finish = [&](AngebotRow &row, const QHash<QString, ColourCells> &colours) {
        const auto colour = colours.constFind(row.key);
        const ColourCells &cells = colour == colours.constEnd() ? none : *colour;
        row.colourNames = cells.names;
        row.colourCodes = cells.codes;
        row.colourCodesPlain = cells.plain;
        addSale(row, lookups);
        list.append(std::move(row));
    };
    // Each walk reads its columns by the index looked up at its first row and
    // shows each stored birth date once, as readYoung and rows::day read them.
    const QString picture = StoreCore::datePicture();
    const auto read = [&](const xbase::Table &table, const QString &keyColumn, const QString &studbookColumn,
                          const QString &birthColumn) {
        rows::DayTexts days(picture);
        // Column indices are found once per table and the returned lambda reads each row by index;
        // it is mutable because days keeps its cache of birth texts.
        const int key = rows::column(table, keyColumn), name = rows::column(table, col::NAME);
        const int sex = rows::column(table, col::SEX), studbook = rows::column(table, studbookColumn);
        const int birth = rows::column(table, birthColumn);
        return [=](const xbase::Table &table, AngebotRow &row) mutable {
            row.key = rows::textAt(table, key);
            row.name = rows::textAt(table, name);
            row.sex = rows::textAt(table, sex);
            const rows::Day &day = days.day(table, birth);
            row.birthText = day.text;
            row.birth = day.date;
            row.studbook = rows::textAt(table, studbook);
        };
    };
    if (xbase::Table *young = m_core.table(Id::Litanim)) {
        auto readRow = read(*young, col::TID, col::COLOR_ADD, col::GEB);
        m_litters.forEachVerfuegbarJungtier([&](xbase::Table &table) {
            AngebotRow row;
            row.young = true;
            readRow(table, row);
            finish(row, youngColours);
        });
    }
    if (xbase::Table *stock = m_core.table(Id::Basis)) {
        auto readRow = read(*stock, col::ID, col::CODE, col::BIRTH);
        const QString onOffer = QStringLiteral("5");
        // Only Basis rows whose status equals onOffer are read, through the status tag.
        m_core.forEachKeyRow(Id::Basis, tag::STATUS, col::STATUS, onOffer, [&](xbase::Table &table) {
            AngebotRow row;
            readRow(table, row);
            // Stock birth texts are simplified, as stockRowOf does, while young birth texts stay
            // as read.
            row.birthText = row.birthText.simplified();
            finish(row, stockColours);
        });
    }
    return list;
}

StoreSalesRows::ColourCells StoreSalesRows::colourCellsOf(const COLOR_ &colour, const QString &skin)
{
    // The shown codes are reduced when the setting asks for it; the plain codes are returned as
    // the third cell either way.
    const bool reduced = ColourTexts::reducedBySetting();
    const QString plain = ColourTexts::codes(colour.rcode, colour.fcode, skin);
    return {ColourTexts::names(colour.rasse, colour.farbe, colour.zeichnung),
            reduced ? ColourTexts::codesReduced(colour.rcode, colour.fcode, skin) : plain, plain};
}

// The first row of each key, as a lookup finds it; each colour described once.
// A colour is told by its stored bytes, so that a row whose colour was seen
// before decodes no more than its key.
QHash<QString, StoreSalesRows::ColourCells> StoreSalesRows::colourCells(Id table, const QHash<QString, QString> &skins)
{
    QHash<QString, ColourCells> cells;
    xbase::Table *colours = m_core.table(table);
    if (!colours)
        return cells;
    const rows::PositionGuard keep(*colours);
    colours->selectTag(colours->tagIndex(tag::ID));
    cells.reserve(colours->recordCount());
    const xbase::CodePage &page = colours->codePage();
    const int id = rows::column(*colours, col::ID);
    const int shapeColumns[] = {rows::column(*colours, col::RASSE), rows::column(*colours, col::FARBE),
                                rows::column(*colours, col::ZEICHNUNG), rows::column(*colours, col::RCODE),
                                rows::column(*colours, col::FCODE)};
    const QString haired = StoreStock::hairedSkin();
    QHash<QString, QHash<QByteArray, ColourCells>> described; // by skin, then by the stored colour
    QByteArray shape;
    m_core.forEachRow(table, [&](xbase::Table &row) {
        // Keys are simplified from the raw bytes with the table's code page; without an ID column
        // every row gets the empty key, so only the first row is described.
        const QString key = id < 0 ? QStringLiteral("") : rows::simplified(row.view(id), page);
        // With the ID tag selected, the first row of a repeated key is kept, the one a lookup
        // would find.
        if (cells.contains(key))
            return;
        // shape joins the raw bytes of breed, colour, markings and both codes, each followed by
        // 0x1F, so "AB" then "C" differs from "A" then "BC"; a missing column adds only its
        // separator.
        shape.clear();
        for (const int column : shapeColumns) {
            if (column >= 0)
                shape.append(row.view(column));
            shape.append('\x1F');
        }
        const auto stored = skins.constFind(key);
        // An animal with no stored skin is described as haired.
        const QString &skin = stored == skins.constEnd() ? haired : *stored;
        QHash<QByteArray, ColourCells> &ofSkin = described[skin];
        // Rows with the same stored colour bytes and skin share one ColourCells, so 500 rows in 20
        // such combinations are described 20 times.
        auto found = ofSkin.constFind(shape);
        if (found == ofSkin.constEnd())
            found = ofSkin.insert(shape, colourCellsOf(ColourRows::columns(row), skin));
        cells.insert(key, *found);
    });
    return cells;
}

void StoreSalesRows::readSalesTables(Lookups &lookups)
{
    // Makes addSale use the hashes below instead of one query per animal.
    lookups.whole = true;
    lookups.reservations = m_sales.reservierungenByAnimal();
    lookups.requests = m_sales.nachfrageIdsByStatus();
    lookups.takenBack = m_sales.ruecknahmeTiere();
}

AngebotRow StoreSalesRows::youngRow(YoungColumns &columns, Lookups &lookups)
{
    AngebotRow row = std::move(columns.row);
    // A young animal's colour comes from StoreLitters; its plain codes are rebuilt from the
    // colour's codes and skin.
    const COLORDATA_ colour = m_litters.getJungtierColor(row.key);
    row.colourNames = colour.namesText;
    row.colourCodes = colour.codesText;
    row.colourCodesPlain = ColourTexts::codes(colour.rcode, colour.fcode, colour.skin);
    const LitterCells &litter = litterOf(columns.litter, lookups);
    setParents(row, litter.mother, litter.father, lookups);
    addSale(row, lookups);
    return row;
}

const StoreSalesRows::LitterCells &StoreSalesRows::litterOf(const QString &litter, Lookups &lookups)
{
    auto found = lookups.litters.constFind(litter);
    if (found == lookups.litters.constEnd()) {
        const WURF_ read = m_litters.getWurf(litter);
        // A julianDay of zero or less gives an invalid date.
        const QDate date = read.julianDay > 0 ? QDate::fromJulianDay(read.julianDay) : QDate();
        // Each litter is read once per Lookups, so the young of one litter share the read.
        found = lookups.litters.insert(litter, {read.mother, read.father, read.dateText, date});
    }
    return *found;
}

AngebotRow StoreSalesRows::stockRow(const QString &id, Lookups &lookups)
{
    const STAMMTIER_ animal = m_stock.getStammtier(id);
    // A stock animal whose ID reads "nf" yields an empty row, which ofKeys drops.
    if (animal.id == QLatin1String("nf"))
        return AngebotRow();
    return stockRowOf(animal, lookups);
}

AngebotRow StoreSalesRows::stockRowOf(const STAMMTIER_ &animal, Lookups &lookups)
{
    AngebotRow row;
    const QString id = animal.id.simplified();
    // The key is simplified so that it matches the simplified keys of the lookup hashes.
    row.key = animal.id.simplified();
    row.name = animal.name;
    row.sex = animal.sex;
    row.birthText = animal.birthText.simplified();
    row.birth = animal.birth;
    row.studbook = animal.code;
    const COLOR_ colour = m_stock.getStammColor(id, false);
    row.colourNames = colour.namesText;
    row.colourCodes = colour.codesText;
    row.colourCodesPlain = ColourTexts::codes(colour.rcode, colour.fcode, colour.skin);
    const ELTERN_ parents = parentrows::get(m_core, id);
    setParents(row, parents.mother, parents.father, lookups);
    addSale(row, lookups);
    return row;
}

void StoreSalesRows::addSale(AngebotRow &row, Lookups &lookups)
{
    // Without the sale flag the row carries no reservation, request or take-back state.
    if (!lookups.sale)
        return;
    RESERVIERUNG_ reservation;
    if (lookups.whole) {
        // A key missing from the hashes gives a default reservation, an empty request ID and no
        // take-back.
        reservation = lookups.reservations.value(row.key);
        row.requestId = lookups.requests.value(row.key);
        row.boughtBack = lookups.takenBack.contains(row.key);
    } else {
        reservation = m_sales.getReservierung(row.key);
        // This path simplifies the request ID itself; the hash path takes the text
        // nachfrageIdsByStatus stored.
        row.requestId = m_sales.getNachfrageIdByStatus(row.key).simplified();
        row.boughtBack = m_sales.hasRuecknahmeOfTier(row.key);
    }
    row.reserved = reservation.reserved;
    row.payment = reservation.payment;
    row.buyerId = reservation.buyer.simplified();
    row.buyerName = buyerName(row.buyerId, lookups);
    row.appointmentText = reservation.appointmentText;
    row.appointment = reservation.appointment;
}

void StoreSalesRows::setParents(AngebotRow &row, const QString &mother, const QString &father, Lookups &lookups)
{
    // A parent that AnimalKey::isKnown rejects leaves that parent's key and name empty.
    if (AnimalKey::isKnown(mother)) {
        row.motherKey = mother;
        row.motherName = animalName(mother, lookups);
    }
    if (AnimalKey::isKnown(father)) {
        row.fatherKey = father;
        row.fatherName = animalName(father, lookups);
    }
}

QString StoreSalesRows::animalName(const QString &key, Lookups &lookups)
{
    auto found = lookups.names.constFind(key);
    // Each animal's name is read once per Lookups, empty when getTierNameMitJung gives none.
    if (found == lookups.names.constEnd())
        found = lookups.names.insert(key, rows::orEmpty(m_animals.getTierNameMitJung(key)));
    return *found;
}

QString StoreSalesRows::buyerName(const QString &id, Lookups &lookups)
{
    // An empty buyer ID gives an empty name and adds nothing to the cache.
    if (id.isEmpty())
        return QString();
    const QString key = QLatin1Char('#') + id; // apart from the animal keys of the same cache
    auto found = lookups.names.constFind(key);
    if (found == lookups.names.constEnd())
        found = lookups.names.insert(key, m_addresses.getAbnehmerName(id).simplified());
    return *found;
}
