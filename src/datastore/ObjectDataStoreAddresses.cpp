/*
 * Gives ObjectDataStore its methods for origins, bought animals, buyers, other addresses, vets and
 * the cash book's partner keys. Every method here is a one-line forwarder to one record helper
 * member: m_herkunft, m_herkunftTiere, m_addresses, m_abnehmer, m_extraAdressen, m_aerzte or
 * m_partner. Arguments are passed on as they come and the helper's result is returned unchanged.
 * Checks, key formats and table access are left to those helpers. Nothing here holds state or
 * needs calls in a set order beyond what the helpers require.
 */
#include "ObjectDataStore.h"

#include "ADRESSE_.h"
#include "AbnehmerRecords.h"
#include "AddressRows.h"
#include "ArztRecords.h"
#include "ExtraAdresseRecords.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "HerkunftRecords.h"
#include "HerkunftTierRecords.h"
#include "PartnerKeys.h"

// Origins and bought animals
void ObjectDataStore::modHerkunft(const HERKUNFT_ &origin) { m_herkunft->mod(origin); }
// Kept apart from modHerkunft. Which fields each one writes is decided inside m_herkunft, so
// callers pick the one matching what they changed.
void ObjectDataStore::modHerkunftContacts(const HERKUNFT_ &origin) { m_herkunft->modContacts(origin); }
bool ObjectDataStore::delHerkunft(const QString &key) { return m_herkunft->del(key); }
HERKUNFT_ ObjectDataStore::getHerkunftByName(const QString &designation) { return m_herkunft->getByName(designation); }
QList<HERKUNFT_> ObjectDataStore::getHerkunftList() { return m_herkunft->list(); }
QStringList ObjectDataStore::getHerkunftAddressLines(const QString &designation) { return m_herkunft->addressLines(designation); }
QString ObjectDataStore::getHerkunftAddressText(const QString &key, bool html) { return m_herkunft->addressText(key, html); }
QString ObjectDataStore::getHerkunftName(const QString &key) { return m_herkunft->name(key); }
QString ObjectDataStore::getHerkunftFullName(const QString &key) { return m_herkunft->fullName(key); }
QString ObjectDataStore::getHerkunftClanByName(const QString &designation) { return m_herkunft->clanByName(designation); }
void ObjectDataStore::setHerkunftClan(const HERKUNFT_ &origin) { m_herkunft->setClan(origin); }
// Bought animals go to their own helper, m_herkunftTiere, not to m_herkunft. That includes
// setHerkunftTierHerkunft, which links a bought animal to an origin.
void ObjectDataStore::addHerkunftTier(const HERKUNFTTIER_ &bought) { m_herkunftTiere->add(bought); }
void ObjectDataStore::modHerkunftTier(const HERKUNFTTIER_ &bought) { m_herkunftTiere->mod(bought); }
void ObjectDataStore::setHerkunftTierHerkunft(const HERKUNFTTIER_ &bought) { m_herkunftTiere->setHerkunft(bought); }
HERKUNFTTIER_ ObjectDataStore::getHerkunftTier(const QString &animal) { return m_herkunftTiere->get(animal); }
QList<HERKUNFTTIER_> ObjectDataStore::getHerkunftTierRows() { return m_herkunftTiere->all(); }
bool ObjectDataStore::hasHerkunftTier(const QString &animal) { return m_herkunftTiere->has(animal); }
QList<int> ObjectDataStore::getHerkunftTierYears() { return m_herkunftTiere->years(); }
// In this file only the memo check goes to m_addresses, not to one of the per-kind helpers.
bool ObjectDataStore::hasAdressMemo(const QString &key) { return m_addresses->hasMemo(key); }

// Buyers
bool ObjectDataStore::hasAbnehmerName(const QString &designation) { return m_abnehmer->hasName(designation); }
// designationOnly is forwarded untouched, and the returned string is whatever m_abnehmer->add
// yields. Nothing here checks for duplicate designations first; hasAbnehmerName is the separate
// call for that.
QString ObjectDataStore::addAbnehmer(const ADRESSE_ &buyer, bool designationOnly) { return m_abnehmer->add(buyer, designationOnly); }
void ObjectDataStore::modAbnehmer(const ADRESSE_ &buyer) { m_abnehmer->mod(buyer); }
bool ObjectDataStore::delAbnehmer(const QString &id) { return m_abnehmer->del(id); }
ADRESSE_ ObjectDataStore::getAbnehmer(const QString &id) { return m_abnehmer->get(id); }
ADRESSE_ ObjectDataStore::getAbnehmerByName(const QString &designation) { return m_abnehmer->getByName(designation); }
QList<ADRESSE_> ObjectDataStore::getAbnehmerList() { return m_abnehmer->list(); }
QString ObjectDataStore::getAbnehmerIdByName(const QString &designation) { return m_abnehmer->idByName(designation); }
QStringList ObjectDataStore::getAbnehmerNames() { return m_abnehmer->names(); }
// NAMEIDLISTEN_ comes back by value from the helper, so callers hold their own list.
NAMEIDLISTEN_ ObjectDataStore::getAbnehmerNameIds() { return m_abnehmer->nameIds(); }
QStringList ObjectDataStore::getAbnehmerAddressLines(const QString &designation) { return m_abnehmer->addressLines(designation); }
QString ObjectDataStore::getAbnehmerAddressText(const QString &id, bool html) { return m_abnehmer->addressText(id, html); }
QStringList ObjectDataStore::getAbnehmerNameAddress(const QString &id, bool html) { return m_abnehmer->nameAddress(id, html); }

// Other addresses
QString ObjectDataStore::addExtraAdresse(const ADRESSE_ &address, bool designationOnly) { return m_extraAdressen->add(address, designationOnly); }
void ObjectDataStore::modExtraAdresse(const ADRESSE_ &address) { m_extraAdressen->mod(address); }
bool ObjectDataStore::delExtraAdresse(const QString &id) { return m_extraAdressen->del(id); }
ADRESSE_ ObjectDataStore::getExtraAdresseByName(const QString &designation) { return m_extraAdressen->getByName(designation); }
QList<ADRESSE_> ObjectDataStore::getExtraAdresseList() { return m_extraAdressen->list(); }
QString ObjectDataStore::getExtraAdresseName(const QString &id) { return m_extraAdressen->name(id); }
QString ObjectDataStore::getExtraAdresseIdByName(const QString &designation) { return m_extraAdressen->idByName(designation); }
QStringList ObjectDataStore::getExtraAdresseNames() { return m_extraAdressen->names(); }
// Both name lists come from the same helper; how rawNames differs from names is set there.
QStringList ObjectDataStore::getExtraAdresseRawNames() { return m_extraAdressen->rawNames(); }

// Vets and the cash book's partner keys
QString ObjectDataStore::addArzt(const ADRESSE_ &vet) { return m_aerzte->add(vet); }
void ObjectDataStore::modArzt(const ADRESSE_ &vet) { m_aerzte->mod(vet); }
bool ObjectDataStore::delArzt(const QString &id) { return m_aerzte->del(id); }
ADRESSE_ ObjectDataStore::getArzt(const QString &id) { return m_aerzte->get(id); }
ADRESSE_ ObjectDataStore::getArztByName(const QString &designation) { return m_aerzte->getByName(designation); }
QString ObjectDataStore::getArztName(const QString &id) { return m_aerzte->name(id); }
QString ObjectDataStore::getArztIdByName(const QString &designation) { return m_aerzte->idByName(designation); }
QStringList ObjectDataStore::getArztNames() { return m_aerzte->names(); }
QString ObjectDataStore::getPartnerName(const QString &key) { return m_partner->name(key); }
// kind is forwarded as a plain int with no range check here; its meaning lies with m_partner.
QString ObjectDataStore::getPartnerId(const QString &designation, int kind) { return m_partner->id(designation, kind); }
