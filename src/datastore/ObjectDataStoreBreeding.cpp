/*
 * Fills in the StoreCages, StoreBreeding and StoreHusbandry methods for cages and the animals in
 * them, breeding pairs, foreign litters, breeding groups and remark memos. Every method forwards
 * to a record helper reached through m_store: m_becken, m_beckenTiere, m_zuchtpaare,
 * m_verpaarungen, m_zuchtgruppen or m_bemerkungen. Arguments pass through as they are and results
 * come back unchanged. All rules, key formats and table access are left to those helpers, so the
 * three classes share that one store's state.
 */
#include "ObjectDataStore.h"
#include "StoreBreeding.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"

#include "BECKEN_.h"
#include "BECKENTIER_.h"
#include "BeckenRecords.h"
#include "BeckenTierRecords.h"
#include "BemerkungRecords.h"
#include "VERPAARUNG_.h"
#include "VerpaarungRecords.h"
#include "WURF_.h"
#include "ZUCHTGRUPPE_.h"
#include "ZUCHTPAAR_.h"
#include "ZuchtgruppeRecords.h"
#include "ZuchtpaarRecords.h"

// Cages
QString StoreCages::addBecken(const BECKEN_ &cage) { return m_store.m_becken->add(cage); }
BECKEN_ StoreCages::getBecken(const QString &id) { return m_store.m_becken->get(id); }
QList<BECKEN_> StoreCages::getBeckenList() { return m_store.m_becken->list(); }
void StoreCages::modBecken(const BECKEN_ &cage) { m_store.m_becken->mod(cage); }
bool StoreCages::delBecken(const QString &id) { return m_store.m_becken->del(id); }
// dayText is handed on as text; any parsing of the date is done by m_becken.
void StoreCages::setBeckenCleaned(const QString &id, const QString &dayText) { m_store.m_becken->setCleaned(id, dayText); }
bool StoreCages::isBeckenCleaningDue() { return m_store.m_becken->isCleaningDue(); }
bool StoreCages::hasBeckenTiere(const QString &id) { return m_store.m_becken->hasTiere(id); }
QString StoreCages::getBeckenName(const QString &id) { return m_store.m_becken->name(id); }
QString StoreCages::getBeckenIdByName(const QString &designation) { return m_store.m_becken->idByName(designation); }
QStringList StoreCages::getBeckenNames() { return m_store.m_becken->names(); }
QStringList StoreCages::getBeckenIds() { return m_store.m_becken->ids(); }
// withGone is passed through to choose whether animals that are gone are listed; the filtering
// happens in the helper.
QList<BECKENTIER_> StoreCages::getBeckenStammtiere(const QString &id, bool withGone)
{
    return m_store.m_beckenTiere->stammtiere(id, withGone);
}
// Reads the young of this cage via eigeneJungtiere, from the m_beckenTiere helper, not from
// m_becken.
QList<BECKENTIER_> StoreCages::getBeckenJungtiere(const QString &id) { return m_store.m_beckenTiere->eigeneJungtiere(id); }
QList<BECKENTIER_> StoreCages::getMutterJungtiere(const QString &mother)
{
    return m_store.m_beckenTiere->mutterJungtiere(mother);
}
// The int comes back unchanged from clearJungtierBecken; this wrapper adds no check of its own.
int StoreCages::clearBeckenInJungtiere(const QString &id) { return m_store.m_beckenTiere->clearJungtierBecken(id); }

// Breeding pairs
QString StoreBreeding::addZuchtpaar(const ZUCHTPAAR_ &pair) { return m_store.m_zuchtpaare->add(pair); }
ZUCHTPAAR_ StoreBreeding::getZuchtpaar(const QString &id) { return m_store.m_zuchtpaare->get(id); }
void StoreBreeding::modZuchtpaar(const ZUCHTPAAR_ &pair) { m_store.m_zuchtpaare->mod(pair); }
// Returns nothing, unlike delBecken, so a caller cannot tell here whether a pair was removed.
void StoreBreeding::delZuchtpaar(const QString &id) { m_store.m_zuchtpaare->del(id); }
void StoreBreeding::setZuchtpaarWurf(const QString &id, const QString &wurf) { m_store.m_zuchtpaare->setWurf(id, wurf); }
// The bool male says which parent role the animal has, and the result is the helper's.
bool StoreBreeding::clearZuchtpaarWurf(const QString &animal, bool male, const QString &wurf)
{
    return m_store.m_zuchtpaare->clearWurf(animal, male, wurf);
}
// Takes a male flag, while getZuchtpaarIds takes a female flag for the same purpose, so true means
// opposite sexes in the two calls.
void StoreBreeding::delZuchtpaareOfTier(const QString &animal, bool male) { m_store.m_zuchtpaare->delOfTier(animal, male); }
void StoreBreeding::delZuchtpaareOfWurf(const QString &wurf) { m_store.m_zuchtpaare->delOfWurf(wurf); }
bool StoreBreeding::hasZuchtpaarForWurf(const QString &wurf) { return m_store.m_zuchtpaare->hasForWurf(wurf); }
// Only the female and a start date are passed on; what makes a pair open is decided in
// m_zuchtpaare.
bool StoreBreeding::hasOpenZuchtpaar(const QString &female, const QDate &from)
{
    return m_store.m_zuchtpaare->hasOpen(female, from);
}
QStringList StoreBreeding::getZuchtpaarIds(const QString &animal, bool female)
{
    return m_store.m_zuchtpaare->ids(animal, female);
}
QStringList StoreBreeding::getZuchtpaarDates(const QString &animal) { return m_store.m_zuchtpaare->dates(animal); }
ZUCHTPAAR_ StoreBreeding::getLatestZuchtpaar(const QString &female) { return m_store.m_zuchtpaare->latest(female); }
// Takes the whole WURF_ record rather than a key, and the helper picks the fields it matches on.
QList<ZUCHTPAAR_> StoreBreeding::getZuchtpaareForWurf(const WURF_ &litter) { return m_store.m_zuchtpaare->forWurf(litter); }

// Foreign litters and breeding groups
QString StoreBreeding::addVerpaarung(const VERPAARUNG_ &litter) { return m_store.m_verpaarungen->add(litter); }
VERPAARUNG_ StoreBreeding::getVerpaarung(const QString &id) { return m_store.m_verpaarungen->get(id); }
void StoreBreeding::delVerpaarung(const QString &id) { m_store.m_verpaarungen->del(id); }
QString StoreBreeding::addZuchtgruppe(const ZUCHTGRUPPE_ &group) { return m_store.m_zuchtgruppen->add(group); }
ZUCHTGRUPPE_ StoreBreeding::getZuchtgruppeByName(const QString &designation)
{
    return m_store.m_zuchtgruppen->byName(designation);
}
void StoreBreeding::modZuchtgruppe(const ZUCHTGRUPPE_ &group) { m_store.m_zuchtgruppen->mod(group); }
// Groups are deleted by designation, not by id; getZuchtgruppeIdByName and getZuchtgruppeName
// convert between the two.
void StoreBreeding::delZuchtgruppe(const QString &designation) { m_store.m_zuchtgruppen->del(designation); }
QString StoreBreeding::getZuchtgruppeIdByName(const QString &designation)
{
    return m_store.m_zuchtgruppen->idByName(designation);
}
QString StoreBreeding::getZuchtgruppeName(const QString &id) { return m_store.m_zuchtgruppen->name(id); }
QStringList StoreBreeding::getZuchtgruppeNames() { return m_store.m_zuchtgruppen->names(); }
NAMEIDLISTEN_ StoreBreeding::getZuchtgruppeNameIds() { return m_store.m_zuchtgruppen->nameIds(); }

// Remark memos
QString StoreHusbandry::getBemerkung(const QString &id) { return m_store.m_bemerkungen->get(id); }
void StoreHusbandry::setBemerkung(const QString &id, const QString &text) { m_store.m_bemerkungen->set(id, text); }
bool StoreHusbandry::delBemerkung(const QString &id) { return m_store.m_bemerkungen->del(id); }
QString StoreHusbandry::getBemerkung2(const QString &id) { return m_store.m_bemerkungen->get2(id); }
QString StoreHusbandry::getBemerkungRaw(const QString &id) { return m_store.m_bemerkungen->getRaw(id); }
QString StoreHusbandry::getBemerkung2Raw(const QString &id) { return m_store.m_bemerkungen->get2Raw(id); }
void StoreHusbandry::setBemerkung2(const QString &id, const QString &text) { m_store.m_bemerkungen->set2(id, text); }
// Deleting the second memo reports its own bool, independent of delBemerkung for the first slot.
bool StoreHusbandry::delBemerkung2(const QString &id) { return m_store.m_bemerkungen->del2(id); }
