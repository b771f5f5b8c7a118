#include "StoreCashBook.h"

#include "AUSGABE_.h"
#include "BESTAND_.h"
#include "BestandRecords.h"
#include "BuchungRecords.h"
#include "EINNAHME_.h"
#include "POSTEN_.h"
#include "PostenRecords.h"

StoreCashBook::StoreCashBook(BuchungRecords &einnahmen, BuchungRecords &ausgaben, BestandRecords &bestand,
                             PostenRecords &posten)
    : m_einnahmen(einnahmen), m_ausgaben(ausgaben), m_bestand(bestand), m_posten(posten)
{
}

// Articles
QString StoreCashBook::addPosten(const POSTEN_ &article) { return m_posten.add(article); }
POSTEN_ StoreCashBook::getPosten(const QString &id) { return m_posten.get(id); }
bool StoreCashBook::hasPosten(const QString &id) { return m_posten.has(id); }
void StoreCashBook::modPosten(const POSTEN_ &article) { m_posten.mod(article); }
void StoreCashBook::delPosten(const QString &id) { m_posten.del(id); }
QStringList StoreCashBook::getPostenIds() { return m_posten.ids(); }
QList<POSTEN_> StoreCashBook::getPostenRows() { return m_posten.rows(); }
QStringList StoreCashBook::getPostenNamesOfKat(const QString &category) { return m_posten.namesOfKat(category); }
QString StoreCashBook::getPostenSuffix(const QString &designation) { return m_posten.suffix(designation); }
QString StoreCashBook::getPostenIdByName(const QString &designation, const QString &category) { return m_posten.idByName(designation, category); }
POSTEN_ StoreCashBook::getPostenByName(const QString &designation, const QString &category) { return m_posten.getByName(designation, category); }

// Income and consumption bookings
QString StoreCashBook::addEinnahme(const EINNAHME_ &booking) { return m_einnahmen.add(booking); }
EINNAHME_ StoreCashBook::getEinnahme(const QString &id) { return m_einnahmen.get<EINNAHME_>(id); }
QList<EINNAHME_> StoreCashBook::getEinnahmeRows(const QString &datePrefix) { return m_einnahmen.rows<EINNAHME_>(datePrefix); }
bool StoreCashBook::hasEinnahme(const QString &id) { return m_einnahmen.has(id); }
void StoreCashBook::modEinnahme(const EINNAHME_ &booking) { m_einnahmen.mod(booking); }
void StoreCashBook::delEinnahme(const QString &id) { m_einnahmen.del(id); }
void StoreCashBook::delEinnahmenOfPosten(const QString &article) { m_einnahmen.delOfPosten(article); }

// Expense and purchase bookings
QString StoreCashBook::addAusgabe(const AUSGABE_ &booking) { return m_ausgaben.add(booking); }
AUSGABE_ StoreCashBook::getAusgabe(const QString &id) { return m_ausgaben.get<AUSGABE_>(id); }
QList<AUSGABE_> StoreCashBook::getAusgabeRows(const QString &datePrefix) { return m_ausgaben.rows<AUSGABE_>(datePrefix); }
bool StoreCashBook::hasAusgabe(const QString &id) { return m_ausgaben.has(id); }
void StoreCashBook::modAusgabe(const AUSGABE_ &booking) { m_ausgaben.mod(booking); }
void StoreCashBook::delAusgabe(const QString &id) { m_ausgaben.del(id); }
void StoreCashBook::delAusgabenOfPosten(const QString &article) { m_ausgaben.delOfPosten(article); }

// Stock
void StoreCashBook::addBestand(const BESTAND_ &stock) { m_bestand.add(stock); }
BESTAND_ StoreCashBook::getBestand(const QString &article) { return m_bestand.get(article); }
QList<BESTAND_> StoreCashBook::getBestandRows() { return m_bestand.rows(); }
void StoreCashBook::setBestandDesc(const BESTAND_ &stock) { m_bestand.setDesc(stock); }
void StoreCashBook::setBestandNach(const BESTAND_ &stock) { m_bestand.setNach(stock); }
void StoreCashBook::setBestandAmounts(const BESTAND_ &stock) { m_bestand.setAmounts(stock); }
void StoreCashBook::delBestand(const QString &article) { m_bestand.del(article); }
void StoreCashBook::reduceBestand(const EINNAHME_ &booking) { m_bestand.reduce(booking.posid, booking.menge); }
void StoreCashBook::reduceBestand(const AUSGABE_ &booking) { m_bestand.reduce(booking.posid, booking.menge); }
void StoreCashBook::increaseBestand(const EINNAHME_ &booking) { m_bestand.increase(booking.posid, booking.menge, booking.preis); }
void StoreCashBook::increaseBestand(const AUSGABE_ &booking) { m_bestand.increase(booking.posid, booking.menge, booking.preis); }
