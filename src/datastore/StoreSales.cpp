#include "StoreSales.h"

#include "ABGABE_.h"
#include "AbgabeRecords.h"
#include "AbgabeRow.h"
#include "AbnehmerRecords.h"
#include "AngebotRow.h"
#include "AngebotRows.h"
#include "JungtierRecords.h"
#include "NACHFRAGE_.h"
#include "NachfrageRecords.h"
#include "NachfrageRow.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "ReservierungRecords.h"
#include "RuecknahmeRecords.h"
#include "TOD_.h"
#include "TodRecords.h"

StoreSales::StoreSales(AbnehmerRecords &abnehmer, JungtierRecords &jungtiere, AbgabeRecords &abgaben, TodRecords &tode,
                       NachfrageRecords &nachfragen, ReservierungRecords &reservierungen,
                       RuecknahmeRecords &ruecknahmen, AngebotRows &angebot)
    : m_abnehmer(abnehmer), m_jungtiere(jungtiere), m_abgaben(abgaben), m_tode(tode), m_nachfragen(nachfragen),
      m_reservierungen(reservierungen), m_ruecknahmen(ruecknahmen), m_angebot(angebot)
{
}

// Hand-overs and deaths of stock animals
bool StoreSales::hasAbgabe(const QString &id) { return m_abgaben.has(id); }
void StoreSales::addAbgabe(const ABGABE_ &handOver) { m_abgaben.add(handOver); }
void StoreSales::modAbgabe(const QString &id, const ABGABE_ &handOver, bool markHandedOver)
{
    m_abgaben.mod(id, handOver, markHandedOver);
}
bool StoreSales::delAbgabe(const QString &id) { return m_abgaben.del(id); }
ABGABE_ StoreSales::getAbgabe(const QString &key, bool byAnimal) { return m_abgaben.get(key, byAnimal); }
QList<ABGABE_> StoreSales::getAllAbgaben() { return m_abgaben.all(); }
QList<ABGABE_> StoreSales::getAbgabenOfAbnehmer(const QString &buyer) { return m_abgaben.ofBuyer(buyer); }
QString StoreSales::getAbgabePreis(const QString &id) { return m_abgaben.preis(id); }
void StoreSales::setAbgabePreis(const QString &id, const QString &price) { m_abgaben.setPreis(id, price); }
QList<int> StoreSales::getAbgabeYears() { return m_abgaben.years(); }
void StoreSales::addTod(const TOD_ &death) { m_tode.add(death); }
TOD_ StoreSales::getTod(const QString &id) { return m_tode.get(id); }
void StoreSales::modTod(const QString &id, const TOD_ &death) { m_tode.mod(id, death); }
bool StoreSales::delTod(const QString &id) { return m_tode.del(id); }
QList<int> StoreSales::getTodYears(int filter) { return m_tode.years(filter); }

// Requests and reservations
QString StoreSales::addNachfrage(const NACHFRAGE_ &request) { return m_nachfragen.add(request); }
NACHFRAGE_ StoreSales::getNachfrage(const QString &id) { return m_nachfragen.get(id); }
QList<NachfrageRow> StoreSales::getNachfrageRows()
{
    QHash<QString, QString> names; // by buyer ID: most buyers ask more than once
    QList<NachfrageRow> rows;
    for (NACHFRAGE_ &request : m_nachfragen.all()) {
        auto name = names.constFind(request.buyer);
        if (name == names.constEnd())
            name = names.insert(request.buyer, m_abnehmer.name(request.buyer).simplified());
        rows.append({std::move(request), *name});
    }
    return rows;
}
void StoreSales::modNachfrage(const QString &id, const NACHFRAGE_ &request) { m_nachfragen.mod(id, request); }
void StoreSales::setNachfrageStatus(const QString &id, const QString &status)
{
    m_nachfragen.setStatus(id, status);
}
QString StoreSales::getNachfrageIdByStatus(const QString &status) { return m_nachfragen.idByStatus(status); }
int StoreSales::countNachfragen(const QString &buyer) { return m_nachfragen.count(buyer); }
void StoreSales::delNachfrage(const QString &id) { m_nachfragen.del(id); }
void StoreSales::delNachfrageByStatus(const QString &status) { m_nachfragen.delByStatus(status); }
void StoreSales::addReservierung(const RESERVIERUNG_ &reservation) { m_reservierungen.add(reservation); }
void StoreSales::delReservierung(const QString &id) { m_jungtiere.delReservierung(id); }
void StoreSales::modReservierung(const RESERVIERUNG_ &reservation) { m_reservierungen.mod(reservation); }
RESERVIERUNG_ StoreSales::getReservierung(const QString &id) { return m_reservierungen.get(id); }
void StoreSales::setReservierungArt(const QString &id, const QString &payment)
{
    m_reservierungen.setArt(id, payment);
}
int StoreSales::countReservierungen(const QString &buyer) { return m_reservierungen.count(buyer); }
QStringList StoreSales::getReservierteTiereOfAbnehmer(const QString &buyer)
{
    return m_reservierungen.reservedOfBuyer(buyer);
}
QStringList StoreSales::getReservierteTiere() { return m_reservierungen.reserved(); }
QList<AngebotRow> StoreSales::getAngebotRows() { return m_angebot.all(); }
QList<AngebotRow> StoreSales::getAngebotSuchRows() { return m_angebot.forSearch(); }
AngebotRow StoreSales::getAngebotRow(const QString &key) { return m_angebot.one(key); }
QList<AngebotRow> StoreSales::getReservierungRows() { return m_angebot.ofKeys(m_reservierungen.reserved()); }
QList<AngebotRow> StoreSales::getReservierungRowsOfAbnehmer(const QString &buyer)
{
    return m_angebot.ofKeys(m_reservierungen.reservedOfBuyer(buyer));
}
QList<AbgabeRow> StoreSales::getAbgabeRows(int year) { return m_angebot.handOversOfYear(year); }
QList<AbgabeRow> StoreSales::getAbgabeRowsOfAbnehmer(const QString &buyer)
{
    return m_angebot.handOversOfBuyer(buyer);
}
QHash<QString, AbnehmerCounts> StoreSales::getAbnehmerCounts() { return m_angebot.buyerCounts(); }
QList<NachfrageRow> StoreSales::getNachfrageRowsOfAbnehmer(const QString &buyer)
{
    const QString wanted = buyer.simplified();
    QList<NachfrageRow> rows = getNachfrageRows();
    rows.removeIf([&](const NachfrageRow &row) { return row.request.buyer.simplified() != wanted; });
    return rows;
}

// Take-backs
void StoreSales::addRuecknahme(const RUECKNAHME_ &takeBack) { m_ruecknahmen.add(takeBack); }
void StoreSales::modRuecknahme(const QString &id, const RUECKNAHME_ &takeBack) { m_ruecknahmen.mod(id, takeBack); }
bool StoreSales::delRuecknahme(const QString &id) { return m_ruecknahmen.del(id); }
RUECKNAHME_ StoreSales::getRuecknahme(const QString &id) { return m_ruecknahmen.get(id); }
QList<RUECKNAHME_> StoreSales::getRuecknahmenOfTier(const QString &animal)
{
    return m_ruecknahmen.ofTier(animal);
}
RUECKNAHME_ StoreSales::getRuecknahmeOfTierAndAbnehmer(const QString &animal, const QString &buyer)
{
    return m_ruecknahmen.ofTierAndAbnehmer(animal, buyer);
}
QStringList StoreSales::getRuecknahmeTiereOfAbnehmer(const QString &buyer)
{
    return m_ruecknahmen.tiereOfAbnehmer(buyer);
}
bool StoreSales::hasRuecknahme(const QString &id) { return m_ruecknahmen.has(id); }
bool StoreSales::hasRuecknahmeOfTier(const QString &animal) { return m_ruecknahmen.hasOfTier(animal); }
