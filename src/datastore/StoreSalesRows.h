#pragma once

#include "AbgabeRow.h"
#include "AngebotRow.h"
#include "ObjectDataStore.h"
#include "StoreGroup.h"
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
namespace xbase {
class Table;
} // namespace xbase

// The sales lists' rows: the order book's animals on offer and the reserved
// ones, each with everything its line shows, the hand-overs and the buyers'
// counts. Reached as ObjectDataStore::instance().salesRows(). A whole list
// reads the sales tables once each and every litter, parent and buyer once, so
// that its cost grows with the animals listed and not with a lookup per cell.
class StoreSalesRows : public StoreGroup
{
public:
    StoreSalesRows(StoreCore &core, StoreLitters &litters, StoreStock &stock, StoreStockNames &stockNames,
                   StoreAnimals &animals, StoreAddresses &addresses, StoreSales &sales);

    // The order book's animals on offer: the young that are neither in the
    // stock, handed over nor dead, in the order of litanim.dbf's walk, then the
    // stock animals of status "5".
    QList<AngebotRow> getAngebotRows();
    // The same without the parents and studbook lookups, as the search for a
    // request's animals compares them: young animals in the same order, stock
    // animals in the order of the status tag.
    QList<AngebotRow> getAngebotSuchRows();
    // One animal's line of that list, on offer or not; an empty key when the animal does not exist.
    AngebotRow getAngebotRow(const QString &key);
    // The lines of the reserved animals (RES not 0), all of them or a buyer's,
    // in the order of StoreSales::getReservierteTiere and getReservierteTiereOfAbnehmer.
    QList<AngebotRow> getReservierungRows();
    QList<AngebotRow> getReservierungRowsOfAbnehmer(const QString &buyer);

    // Hand-overs dated in the year: the young in "WID TAG" order, then the own
    // animals in "ABAM TAG" order. Year 0 gives those without a date; of the
    // young only those whose buyer exists, for a young without one is no
    // hand-over but an animal not offered (dead, for example). A young counts
    // only while it is not in the stock, an own animal only with status 2 or 4.
    QList<AbgabeRow> getAbgabeRows(int year);
    // The hand-overs to the buyer: the young in the order of the buyer tag,
    // then the own animals in the order of the buyer tag, each once.
    QList<AbgabeRow> getAbgabeRowsOfAbnehmer(const QString &buyer);
    // Per buyer ID (simplified): hand-overs (young not in the stock, and
    // hand-over rows of own animals), reservations (RES not 0) and requests, as
    // countAbgabenOfAbnehmer, countReservierungen and countNachfragen count
    // them, each table walked once.
    QHash<QString, AbnehmerCounts> getAbnehmerCounts();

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

    // The rows of the animals given, in that order, the sales tables read once;
    // animals that do not exist are left out.
    QList<AngebotRow> ofKeys(const QStringList &keys);

    StoreCore &m_core;
    StoreLitters &m_litters; // the young and their litters
    StoreStock &m_stock;
    StoreStockNames &m_stockNames; // the stock animals on offer
    StoreAnimals &m_animals;
    StoreAddresses &m_addresses;
    StoreSales &m_sales; // requests, reservations and take-backs
};
