#pragma once

#include "AbgabeRow.h"
#include "AngebotRow.h"
#include "StoreIds.h"
#include "RESERVIERUNG_.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

struct COLOR_;
struct STAMMTIER_;
class StoreAddresses;
class StoreCore;
class StoreLitters;
class StoreSales;
class StoreStock;
class StoreAnimals;
class StoreStockNames;
namespace xbase {
class Table;
} // namespace xbase

// The order book's rows of the animals on offer, each with everything its line
// shows: the young that are neither in the stock, handed over nor dead, and the
// stock animals of status "5". The whole list reads the sales tables once each
// and every litter, parent and buyer once, so that its cost grows with the
// animals on offer and not with a lookup per cell.
class AngebotRows
{
public:
    struct Sources
    {
        StoreCore &core;
        StoreLitters &litters; // the young and their litters
        StoreStock &stock;
        StoreStockNames &stockNames; // the stock animals on offer
        StoreAnimals &animals;
        StoreAddresses &addresses;
        StoreSales &sales; // the group it belongs to: requests, reservations and take-backs
    };

    explicit AngebotRows(const Sources &sources);

    // The young in the order of litanim.dbf's walk, then the stock animals.
    QList<AngebotRow> all();
    // The same rows for a search, without parents and studbook lookups: the
    // young in the same order, the stock animals in the order of the status tag.
    QList<AngebotRow> forSearch();
    // One animal's row, whether it is on offer or not; an empty key when it does not exist.
    AngebotRow one(const QString &key);
    // The rows of the animals given, in that order, the sales tables read once;
    // animals that do not exist are left out.
    QList<AngebotRow> ofKeys(const QStringList &keys);

    // Hand-overs dated in the year: the young in "WID TAG" order, then the own
    // animals in "ABAM TAG" order. Year 0 gives those without a date; of the
    // young only those whose buyer exists, for a young without one is no
    // hand-over but an animal not offered (dead, for example). A young counts
    // only while it is not in the stock, an own animal only with status 2 or 4.
    QList<AbgabeRow> handOversOfYear(int year);
    // The hand-overs to the buyer: the young in the order of the buyer tag,
    // then the own animals in the order of the buyer tag, each once.
    QList<AbgabeRow> handOversOfBuyer(const QString &buyer);
    // Every buyer's hand-overs (young not in the stock, and hand-over rows of
    // own animals), reservations (RES not 0) and requests, each table walked
    // once; by the buyer ID, simplified.
    QHash<QString, AbnehmerCounts> buyerCounts();

private:
    struct LitterCells
    {
        QString mother;
        QString father;
        QString dateText;
        QDate date;
    };
    // What the rows of one list share, read once.
    struct Lookups
    {
        bool whole = false; // the sales maps below hold every row
        bool sale = true;   // false: the rows leave their reservation cells empty
        QHash<QString, RESERVIERUNG_> reservations;
        QHash<QString, QString> requests; // request ID by the animal key in its STATUS
        QSet<QString> takenBack;
        QHash<QString, QString> names;     // by animal or buyer key
        QHash<QString, LitterCells> litters; // by litter ID
    };

    // What a young's own row tells, read before any other lookup may move the table.
    struct YoungColumns
    {
        AngebotRow row;
        QString litter;
    };

    // A hand-over read from its row before any lookup may move the table.
    struct HandOverColumns
    {
        YoungColumns young; // the young's own cells; for an own animal only its key
        QString buyer;      // as stored
        QString price;
        QString dateText;
        QDate date;
    };

    static YoungColumns readYoung(const xbase::Table &table);
    static HandOverColumns readHandOver(const xbase::Table &table, bool young);
    const LitterCells &litterOf(const QString &litter, Lookups &lookups);
    AbgabeRow youngHandOver(HandOverColumns &columns, Lookups &lookups);
    AbgabeRow stockHandOver(HandOverColumns &columns, const STAMMTIER_ &animal, Lookups &lookups);
    AbgabeRow handOverOf(AngebotRow animal, const HandOverColumns &columns, Lookups &lookups);
    void readStockHandOvers(int year, QList<HandOverColumns> &found);
    void readSalesTables(Lookups &lookups);
    // The texts of an animal's colour.
    struct ColourCells
    {
        QString names;
        QString codes; // as the settings show them
        QString plain;
    };

    static ColourCells colourCellsOf(const COLOR_ &colour, const QString &skin);
    QHash<QString, ColourCells> colourCells(store::TableId table, const QHash<QString, QString> &skins);
    AngebotRow youngRow(YoungColumns &columns, Lookups &lookups);
    AngebotRow stockRow(const QString &id, Lookups &lookups);
    AngebotRow stockRowOf(const STAMMTIER_ &animal, Lookups &lookups);
    void addSale(AngebotRow &row, Lookups &lookups);
    void setParents(AngebotRow &row, const QString &mother, const QString &father, Lookups &lookups);
    QString animalName(const QString &key, Lookups &lookups);
    QString buyerName(const QString &id, Lookups &lookups);

    Sources m_sources;
};
