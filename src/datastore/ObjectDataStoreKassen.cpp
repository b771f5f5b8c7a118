/*
 * Forwards ObjectDataStore's article, booking and stock calls to the record helpers m_posten,
 * m_einnahmen, m_ausgaben and m_bestand, only unpacking booking fields where the stock helper
 * needs them. EINNAHME_ and AUSGABE_ bookings share reduceBestand and increaseBestand overloads
 * that pass the booking's posid and menge, plus preis for increase. None of the booking methods
 * here touches the stock, so the stock changes only when a caller also invokes those overloads.
 */
#include "ObjectDataStore.h"

#include "AUSGABE_.h"
#include "BESTAND_.h"
#include "BestandRecords.h"
#include "BuchungRecords.h"
#include "EINNAHME_.h"
#include "POSTEN_.h"
#include "PostenRecords.h"

// Articles
QString ObjectDataStore::addPosten(const POSTEN_ &article) { return m_posten->add(article); }
// The returned POSTEN_ carries no found flag, so a caller that may hold an unknown id tests
// hasPosten first.
POSTEN_ ObjectDataStore::getPosten(const QString &id) { return m_posten->get(id); }
bool ObjectDataStore::hasPosten(const QString &id) { return m_posten->has(id); }
void ObjectDataStore::modPosten(const POSTEN_ &article) { m_posten->mod(article); }
void ObjectDataStore::delPosten(const QString &id) { m_posten->del(id); }
QStringList ObjectDataStore::getPostenIds() { return m_posten->ids(); }
QList<POSTEN_> ObjectDataStore::getPostenRows() { return m_posten->rows(); }
QStringList ObjectDataStore::getPostenNamesOfKat(const QString &category) { return m_posten->namesOfKat(category); }
QString ObjectDataStore::getPostenSuffix(const QString &designation) { return m_posten->suffix(designation); }
// Both designation and category are passed to the helper, so the lookup is tied to one category
// rather than to the designation alone.
QString ObjectDataStore::getPostenIdByName(const QString &designation, const QString &category) { return m_posten->idByName(designation, category); }
POSTEN_ ObjectDataStore::getPostenByName(const QString &designation, const QString &category) { return m_posten->getByName(designation, category); }

// Income and consumption bookings
QString ObjectDataStore::addEinnahme(const EINNAHME_ &booking) { return m_einnahmen->add(booking); }
// get and rows are templates on the booking helper, instantiated here with the income type; the
// expense calls below use AUSGABE_ the same way.
EINNAHME_ ObjectDataStore::getEinnahme(const QString &id) { return m_einnahmen->get<EINNAHME_>(id); }
QList<EINNAHME_> ObjectDataStore::getEinnahmeRows(const QString &datePrefix) { return m_einnahmen->rows<EINNAHME_>(datePrefix); }
bool ObjectDataStore::hasEinnahme(const QString &id) { return m_einnahmen->has(id); }
void ObjectDataStore::modEinnahme(const EINNAHME_ &booking) { m_einnahmen->mod(booking); }
void ObjectDataStore::delEinnahme(const QString &id) { m_einnahmen->del(id); }
// Deletes the income bookings of one article through the helper; delPosten does not call this
// itself, so the caller orders the two.
void ObjectDataStore::delEinnahmenOfPosten(const QString &article) { m_einnahmen->delOfPosten(article); }

// Expense and purchase bookings
QString ObjectDataStore::addAusgabe(const AUSGABE_ &booking) { return m_ausgaben->add(booking); }
// The expense side mirrors the income calls above, with its own helper and record type.
AUSGABE_ ObjectDataStore::getAusgabe(const QString &id) { return m_ausgaben->get<AUSGABE_>(id); }
QList<AUSGABE_> ObjectDataStore::getAusgabeRows(const QString &datePrefix) { return m_ausgaben->rows<AUSGABE_>(datePrefix); }
bool ObjectDataStore::hasAusgabe(const QString &id) { return m_ausgaben->has(id); }
void ObjectDataStore::modAusgabe(const AUSGABE_ &booking) { m_ausgaben->mod(booking); }
void ObjectDataStore::delAusgabe(const QString &id) { m_ausgaben->del(id); }
// As with income, deleting an article does not remove its expense bookings; only this call does.
void ObjectDataStore::delAusgabenOfPosten(const QString &article) { m_ausgaben->delOfPosten(article); }

// Stock
void ObjectDataStore::addBestand(const BESTAND_ &stock) { m_bestand->add(stock); }
// The stock is looked up by the article, not by a stock id of its own.
BESTAND_ ObjectDataStore::getBestand(const QString &article) { return m_bestand->get(article); }
QList<BESTAND_> ObjectDataStore::getBestandRows() { return m_bestand->rows(); }
// These three setters each hand the whole BESTAND_ to a separate helper method that writes its own
// part of the stock row.
void ObjectDataStore::setBestandDesc(const BESTAND_ &stock) { m_bestand->setDesc(stock); }
void ObjectDataStore::setBestandNach(const BESTAND_ &stock) { m_bestand->setNach(stock); }
void ObjectDataStore::setBestandAmounts(const BESTAND_ &stock) { m_bestand->setAmounts(stock); }
void ObjectDataStore::delBestand(const QString &article) { m_bestand->del(article); }
// The stock of the booking's posid drops by its menge; reduce never receives the price.
void ObjectDataStore::reduceBestand(const EINNAHME_ &booking) { m_bestand->reduce(booking.posid, booking.menge); }
void ObjectDataStore::reduceBestand(const AUSGABE_ &booking) { m_bestand->reduce(booking.posid, booking.menge); }
// Increase also passes the booking's preis, so the stock helper gets the price along with the
// amount.
void ObjectDataStore::increaseBestand(const EINNAHME_ &booking) { m_bestand->increase(booking.posid, booking.menge, booking.preis); }
void ObjectDataStore::increaseBestand(const AUSGABE_ &booking) { m_bestand->increase(booking.posid, booking.menge, booking.preis); }
