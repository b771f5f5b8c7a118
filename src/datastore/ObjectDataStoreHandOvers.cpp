/*
 * Forwards ObjectDataStore calls about hand-overs, deaths, requests, reservations, offer rows and
 * take-backs to the record objects it holds (m_abgaben, m_tode, m_nachfragen, m_reservierungen,
 * m_angebot, m_ruecknahmen, m_abnehmer). Most methods pass their arguments through and return the
 * answer unchanged. Three kinds of method combine collections. getNachfrageRows joins each request
 * with its buyer's name. The reservation row getters feed the keys reserved in m_reservierungen
 * into m_angebot->ofKeys. getNachfrageRowsOfAbnehmer filters the joined rows. This file keeps no
 * state beyond what those record objects hold.
 */
#include "ObjectDataStore.h"

#include "ABGABE_.h"
#include "AbgabeRecords.h"
#include "AbnehmerRecords.h"
#include "AngebotRow.h"
#include "AngebotRows.h"
#include "NACHFRAGE_.h"
#include "NachfrageRecords.h"
#include "NachfrageRow.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "ReservierungRecords.h"
#include "RuecknahmeRecords.h"
#include "TOD_.h"
#include "TodRecords.h"

#include <QHash>

// Hand-overs and deaths of stock animals
bool ObjectDataStore::hasAbgabe(const QString &id) { return m_abgaben->has(id); }
void ObjectDataStore::addAbgabe(const ABGABE_ &handOver) { m_abgaben->add(handOver); }
// markHandedOver is only handed on to m_abgaben->mod, which decides what it changes.
void ObjectDataStore::modAbgabe(const QString &id, const ABGABE_ &handOver, bool markHandedOver)
{
    m_abgaben->mod(id, handOver, markHandedOver);
}
bool ObjectDataStore::delAbgabe(const QString &id) { return m_abgaben->del(id); }
// byAnimal is handed on to m_abgaben->get, which decides how key is matched.
ABGABE_ ObjectDataStore::getAbgabe(const QString &key, bool byAnimal) { return m_abgaben->get(key, byAnimal); }
QList<ABGABE_> ObjectDataStore::getAllAbgaben() { return m_abgaben->all(); }
QList<ABGABE_> ObjectDataStore::getAbgabenOfAbnehmer(const QString &buyer) { return m_abgaben->ofBuyer(buyer); }
QString ObjectDataStore::getAbgabePreis(const QString &id) { return m_abgaben->preis(id); }
void ObjectDataStore::setAbgabePreis(const QString &id, const QString &price) { m_abgaben->setPreis(id, price); }
QList<int> ObjectDataStore::getAbgabeYears() { return m_abgaben->years(); }
void ObjectDataStore::addTod(const TOD_ &death) { m_tode->add(death); }
TOD_ ObjectDataStore::getTod(const QString &id) { return m_tode->get(id); }
void ObjectDataStore::modTod(const QString &id, const TOD_ &death) { m_tode->mod(id, death); }
bool ObjectDataStore::delTod(const QString &id) { return m_tode->del(id); }
QList<int> ObjectDataStore::getTodYears(int filter) { return m_tode->years(filter); }

// Requests and reservations
QString ObjectDataStore::addNachfrage(const NACHFRAGE_ &request) { return m_nachfragen->add(request); }
NACHFRAGE_ ObjectDataStore::getNachfrage(const QString &id) { return m_nachfragen->get(id); }
// Builds one row per request from m_nachfragen->all(), each paired with its buyer's name from
// m_abnehmer with runs of whitespace collapsed by simplified().
QList<NachfrageRow> ObjectDataStore::getNachfrageRows()
{
    QHash<QString, QString> names; // by buyer ID: most buyers ask more than once
    QList<NachfrageRow> rows;
    // all() returns a temporary list whose lifetime the range-for extends; the non-const reference
    // lets each request be moved into its row instead of copied.
    for (NACHFRAGE_ &request : m_nachfragen->all()) {
        // On a cache miss, insert returns an iterator to the new entry, so *name is valid on both
        // paths. Example: three requests by buyer "7" and one by buyer "9" call m_abnehmer->name
        // twice.
        auto name = names.constFind(request.buyer);
        if (name == names.constEnd())
            name = names.insert(request.buyer, m_abnehmer->name(request.buyer).simplified());
        // request is not read again after the move.
        rows.append({std::move(request), *name});
    }
    return rows;
}
void ObjectDataStore::modNachfrage(const QString &id, const NACHFRAGE_ &request) { m_nachfragen->mod(id, request); }
void ObjectDataStore::setNachfrageStatus(const QString &id, const QString &status)
{
    m_nachfragen->setStatus(id, status);
}
QString ObjectDataStore::getNachfrageIdByStatus(const QString &status) { return m_nachfragen->idByStatus(status); }
int ObjectDataStore::countNachfragen(const QString &buyer) { return m_nachfragen->count(buyer); }
void ObjectDataStore::delNachfrage(const QString &id) { m_nachfragen->del(id); }
void ObjectDataStore::delNachfrageByStatus(const QString &status) { m_nachfragen->delByStatus(status); }
void ObjectDataStore::addReservierung(const RESERVIERUNG_ &reservation) { m_reservierungen->add(reservation); }
void ObjectDataStore::modReservierung(const RESERVIERUNG_ &reservation) { m_reservierungen->mod(reservation); }
RESERVIERUNG_ ObjectDataStore::getReservierung(const QString &id) { return m_reservierungen->get(id); }
void ObjectDataStore::setReservierungArt(const QString &id, const QString &payment)
{
    m_reservierungen->setArt(id, payment);
}
int ObjectDataStore::countReservierungen(const QString &buyer) { return m_reservierungen->count(buyer); }
QStringList ObjectDataStore::getReservierteTiereOfAbnehmer(const QString &buyer)
{
    return m_reservierungen->reservedOfBuyer(buyer);
}
QStringList ObjectDataStore::getReservierteTiere() { return m_reservierungen->reserved(); }
QList<AngebotRow> ObjectDataStore::getAngebotRows() { return m_angebot->all(); }
QList<AngebotRow> ObjectDataStore::getAngebotSuchRows() { return m_angebot->forSearch(); }
AngebotRow ObjectDataStore::getAngebotRow(const QString &key) { return m_angebot->one(key); }
// Reserved keys come from m_reservierungen, but the rows themselves come from m_angebot->ofKeys.
QList<AngebotRow> ObjectDataStore::getReservierungRows() { return m_angebot->ofKeys(m_reservierungen->reserved()); }
QList<AngebotRow> ObjectDataStore::getReservierungRowsOfAbnehmer(const QString &buyer)
{
    return m_angebot->ofKeys(m_reservierungen->reservedOfBuyer(buyer));
}
// Hand-over rows are built by m_angebot, not by m_abgaben.
QList<AbgabeRow> ObjectDataStore::getAbgabeRows(int year) { return m_angebot->handOversOfYear(year); }
QList<AbgabeRow> ObjectDataStore::getAbgabeRowsOfAbnehmer(const QString &buyer)
{
    return m_angebot->handOversOfBuyer(buyer);
}
QHash<QString, AbnehmerCounts> ObjectDataStore::getAbnehmerCounts() { return m_angebot->buyerCounts(); }
// Both sides are compared after simplified(), so " 12 " matches "12" and "A  B" matches "A B". The
// full joined list is built first, so names are looked up even for buyers that get removed.
QList<NachfrageRow> ObjectDataStore::getNachfrageRowsOfAbnehmer(const QString &buyer)
{
    const QString wanted = buyer.simplified();
    QList<NachfrageRow> rows = getNachfrageRows();
    rows.removeIf([&](const NachfrageRow &row) { return row.request.buyer.simplified() != wanted; });
    return rows;
}

// Take-backs
void ObjectDataStore::addRuecknahme(const RUECKNAHME_ &takeBack) { m_ruecknahmen->add(takeBack); }
void ObjectDataStore::modRuecknahme(const QString &id, const RUECKNAHME_ &takeBack) { m_ruecknahmen->mod(id, takeBack); }
bool ObjectDataStore::delRuecknahme(const QString &id) { return m_ruecknahmen->del(id); }
RUECKNAHME_ ObjectDataStore::getRuecknahme(const QString &id) { return m_ruecknahmen->get(id); }
QList<RUECKNAHME_> ObjectDataStore::getRuecknahmenOfTier(const QString &animal)
{
    return m_ruecknahmen->ofTier(animal);
}
RUECKNAHME_ ObjectDataStore::getRuecknahmeOfTierAndAbnehmer(const QString &animal, const QString &buyer)
{
    return m_ruecknahmen->ofTierAndAbnehmer(animal, buyer);
}
QStringList ObjectDataStore::getRuecknahmeTiereOfAbnehmer(const QString &buyer)
{
    return m_ruecknahmen->tiereOfAbnehmer(buyer);
}
bool ObjectDataStore::hasRuecknahme(const QString &id) { return m_ruecknahmen->has(id); }
bool ObjectDataStore::hasRuecknahmeOfTier(const QString &animal) { return m_ruecknahmen->hasOfTier(animal); }
