#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

class StoreCore;
namespace xbase {
class Table;
} // namespace xbase

// Hand-overs, deaths, requests, reservations and take-backs; the rows of their lists are StoreSalesRows.
// Reached as ObjectDataStore::instance().sales().
class StoreSales : public StoreGroup
{
public:
    StoreSales(StoreCore &core, StoreAddresses &addresses, StoreStock &stock, StoreLitters &litters);

    STORE_WRITE void delReservierung(const QString &id);
    // Hand-overs and deaths of stock animals
    bool hasAbgabe(const QString &id);
    STORE_WRITE void addAbgabe(const ABGABE_ &handOver); // overwrites the animal's row when it has one
    STORE_WRITE void modAbgabe(const QString &id, const ABGABE_ &handOver, bool markHandedOver);
    STORE_WRITE bool delAbgabe(const QString &id);
    ABGABE_ getAbgabe(const QString &key, bool byAnimal); // by buyer: the first in buyer-key order
    // Every stock hand-over in the order of its day (undated first), without remarks.
    QList<ABGABE_> getAllAbgaben();
    QList<ABGABE_> getAbgabenOfAbnehmer(const QString &buyer); // every stock hand-over row of the buyer
    QString getAbgabePreis(const QString &id);            // of a young too
    STORE_WRITE void setAbgabePreis(const QString &id, const QString &price);
    QList<int> getAbgabeYears();
    STORE_WRITE void addTod(const TOD_ &death); // keeps a death the animal already has
    TOD_ getTod(const QString &id);
    STORE_WRITE void modTod(const QString &id, const TOD_ &death);
    STORE_WRITE bool delTod(const QString &id);
    QList<int> getTodYears(int filter); // 0 leaves out females, 1 males, -1 nothing

    // Requests and reservations. IDs "as stored" keep their blank padding.
    STORE_WRITE QString addNachfrage(const NACHFRAGE_ &request); // null when it could not be stored
    NACHFRAGE_ getNachfrage(const QString &id);
    // Every request with its buyer's designation, in the order of the request IDs.
    QList<NachfrageRow> getNachfrageRows();
    // The same for the requests of one buyer.
    QList<NachfrageRow> getNachfrageRowsOfAbnehmer(const QString &buyer);
    STORE_WRITE void modNachfrage(const QString &id, const NACHFRAGE_ &request);
    STORE_WRITE void setNachfrageStatus(const QString &id, const QString &status);
    QString getNachfrageIdByStatus(const QString &status); // as stored; null for a blank status
    int countNachfragen(const QString &buyer);
    STORE_WRITE void delNachfrage(const QString &id);
    STORE_WRITE void delNachfrageByStatus(const QString &status);
    STORE_WRITE void addReservierung(const RESERVIERUNG_ &reservation);
    STORE_WRITE void modReservierung(const RESERVIERUNG_ &reservation); // appends when the animal has no row
    RESERVIERUNG_ getReservierung(const QString &id);
    STORE_WRITE void setReservierungArt(const QString &id, const QString &payment);
    int countReservierungen(const QString &buyer);
    QStringList getReservierteTiereOfAbnehmer(const QString &buyer);
    QStringList getReservierteTiere();

    // Take-backs. Animal IDs "as stored" keep their blank padding.
    STORE_WRITE void addRuecknahme(const RUECKNAHME_ &takeBack);
    STORE_WRITE void modRuecknahme(const QString &id, const RUECKNAHME_ &takeBack);
    STORE_WRITE bool delRuecknahme(const QString &id);
    RUECKNAHME_ getRuecknahme(const QString &id);
    QList<RUECKNAHME_> getRuecknahmenOfTier(const QString &animal);
    RUECKNAHME_ getRuecknahmeOfTierAndAbnehmer(const QString &animal, const QString &buyer);
    QStringList getRuecknahmeTiereOfAbnehmer(const QString &buyer);
    bool hasRuecknahme(const QString &id);
    bool hasRuecknahmeOfTier(const QString &animal);

    // The three tables whole, as the rows on offer read them.
    // What getNachfrageIdByStatus finds for every animal a request names, both simplified.
    QHash<QString, QString> nachfrageIdsByStatus();
    // Every reservation by its simplified animal key, the first where a damaged table repeats one.
    QHash<QString, RESERVIERUNG_> reservierungenByAnimal();
    QSet<QString> ruecknahmeTiere(); // every animal taken back, simplified

private:

    // Hand-overs (staab.dbf), one row per stock animal; a young keeps its hand-over in its own row.
    // Deaths (stato.dbf), one row per stock animal; a young keeps its death in its own row.
    enum class AbgabeRemark { Left, Simplified, AsStored };
    static ABGABE_ readAbgabe(const xbase::Table &row, AbgabeRemark remark);

    // Requests (will.dbf). A request's status names the animal reserved for it and is blank while the
    // request is open.
    static NACHFRAGE_ readNachfrage(const xbase::Table &row);
    QList<NACHFRAGE_> allNachfragen(); // in the order of the ID tag
    bool findNachfrageByStatus(const QString &status);

    // Reservations (have.dbf), at most one row per animal. A row whose flag is cleared keeps the
    // appointment and payment.
    static RESERVIERUNG_ readReservierung(const xbase::Table &row);

    // Take-backs (backrev.dbf); an animal may come back more than once. Undoing the hand-over itself
    // is the caller's business.
    static RUECKNAHME_ readRuecknahme(const xbase::Table &row, bool remarkAsStored = false);

    StoreCore &m_core;
    StoreAddresses &m_addresses;
    StoreStock &m_stock;
    StoreLitters &m_litters;
};
