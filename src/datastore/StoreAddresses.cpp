#include "StoreAddresses.h"

#include "ADRESSE_.h"
#include "AbnehmerRecords.h"
#include "AddressRows.h"
#include "ArztRecords.h"
#include "ExtraAdresseRecords.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "HerkunftRecords.h"
#include "NAMEIDLISTEN_.h"
#include "PartnerKeys.h"

StoreAddresses::StoreAddresses(StoreCore &core, AddressRows &addresses, HerkunftRecords &herkunft,
                               AbnehmerRecords &abnehmer, ExtraAdresseRecords &extraAdressen, ArztRecords &aerzte,
                               PartnerKeys &partner)
    : m_core(core), m_addresses(addresses), m_herkunft(herkunft), m_abnehmer(abnehmer),
      m_extraAdressen(extraAdressen), m_aerzte(aerzte), m_partner(partner)
{
}

// Origins and address memos
QString StoreAddresses::getHerkunftIdByName(const QString &designation) { return m_herkunft.idByName(designation); }
QString StoreAddresses::getHerkunftNameLike(const QString &designation)
{
    return m_herkunft.designationLike(designation);
}
QString StoreAddresses::addHerkunft(const HERKUNFT_ &origin, bool designationOnly)
{
    return m_herkunft.add(origin, designationOnly);
}
void StoreAddresses::addAdressMemo(const QString &key, const QString &text) { m_addresses.addMemo(key, text); }
void StoreAddresses::modAdressMemo(const QString &key, const QString &text) { m_addresses.modMemo(key, text); }
QString StoreAddresses::getAdressMemo(const QString &key) { return m_addresses.memo(key); }
HERKUNFT_ StoreAddresses::getHerkunft(const QString &key) { return m_herkunft.get(key); }
QString StoreAddresses::getHerkunftClan(const QString &key) { return m_herkunft.clan(key); }
QStringList StoreAddresses::getHerkunftNames() { return m_herkunft.names(); }
void StoreAddresses::modHerkunft(const HERKUNFT_ &origin) { m_herkunft.mod(origin); }
void StoreAddresses::modHerkunftContacts(const HERKUNFT_ &origin) { m_herkunft.modContacts(origin); }
bool StoreAddresses::delHerkunft(const QString &key) { return m_herkunft.del(key); }
HERKUNFT_ StoreAddresses::getHerkunftByName(const QString &designation) { return m_herkunft.getByName(designation); }
QList<HERKUNFT_> StoreAddresses::getHerkunftList() { return m_herkunft.list(); }
QStringList StoreAddresses::getHerkunftAddressLines(const QString &designation) { return m_herkunft.addressLines(designation); }
QString StoreAddresses::getHerkunftAddressText(const QString &key, bool html) { return m_herkunft.addressText(key, html); }
QString StoreAddresses::getHerkunftName(const QString &key) { return m_herkunft.name(key); }
QString StoreAddresses::getHerkunftFullName(const QString &key) { return m_herkunft.fullName(key); }
QString StoreAddresses::getHerkunftClanByName(const QString &designation) { return m_herkunft.clanByName(designation); }
void StoreAddresses::setHerkunftClan(const HERKUNFT_ &origin) { m_herkunft.setClan(origin); }
bool StoreAddresses::hasAdressMemo(const QString &key) { return m_addresses.hasMemo(key); }

// Buyers
bool StoreAddresses::hasAbnehmerName(const QString &designation) { return m_abnehmer.hasName(designation); }
QString StoreAddresses::addAbnehmer(const ADRESSE_ &buyer, bool designationOnly) { return m_abnehmer.add(buyer, designationOnly); }
void StoreAddresses::modAbnehmer(const ADRESSE_ &buyer) { m_abnehmer.mod(buyer); }
bool StoreAddresses::delAbnehmer(const QString &id) { return m_abnehmer.del(id); }
ADRESSE_ StoreAddresses::getAbnehmer(const QString &id) { return m_abnehmer.get(id); }
ADRESSE_ StoreAddresses::getAbnehmerByName(const QString &designation) { return m_abnehmer.getByName(designation); }
QList<ADRESSE_> StoreAddresses::getAbnehmerList() { return m_abnehmer.list(); }
QString StoreAddresses::getAbnehmerIdByName(const QString &designation) { return m_abnehmer.idByName(designation); }
QStringList StoreAddresses::getAbnehmerNames() { return m_abnehmer.names(); }
QString StoreAddresses::getAbnehmerName(const QString &id) { return m_abnehmer.name(id); }
NAMEIDLISTEN_ StoreAddresses::getAbnehmerNameIds() { return m_abnehmer.nameIds(); }
QStringList StoreAddresses::getAbnehmerAddressLines(const QString &designation) { return m_abnehmer.addressLines(designation); }
QString StoreAddresses::getAbnehmerAddressText(const QString &id, bool html) { return m_abnehmer.addressText(id, html); }
QStringList StoreAddresses::getAbnehmerNameAddress(const QString &id, bool html) { return m_abnehmer.nameAddress(id, html); }

// Other addresses
QString StoreAddresses::addExtraAdresse(const ADRESSE_ &address, bool designationOnly) { return m_extraAdressen.add(address, designationOnly); }
void StoreAddresses::modExtraAdresse(const ADRESSE_ &address) { m_extraAdressen.mod(address); }
bool StoreAddresses::delExtraAdresse(const QString &id) { return m_extraAdressen.del(id); }
ADRESSE_ StoreAddresses::getExtraAdresseByName(const QString &designation) { return m_extraAdressen.getByName(designation); }
QList<ADRESSE_> StoreAddresses::getExtraAdresseList() { return m_extraAdressen.list(); }
QString StoreAddresses::getExtraAdresseName(const QString &id) { return m_extraAdressen.name(id); }
QString StoreAddresses::getExtraAdresseIdByName(const QString &designation) { return m_extraAdressen.idByName(designation); }
QStringList StoreAddresses::getExtraAdresseNames() { return m_extraAdressen.names(); }
QStringList StoreAddresses::getExtraAdresseRawNames() { return m_extraAdressen.rawNames(); }

// Vets and the cash book's partner keys
QString StoreAddresses::addArzt(const ADRESSE_ &vet) { return m_aerzte.add(vet); }
void StoreAddresses::modArzt(const ADRESSE_ &vet) { m_aerzte.mod(vet); }
bool StoreAddresses::delArzt(const QString &id) { return m_aerzte.del(id); }
ADRESSE_ StoreAddresses::getArzt(const QString &id) { return m_aerzte.get(id); }
ADRESSE_ StoreAddresses::getArztByName(const QString &designation) { return m_aerzte.getByName(designation); }
QString StoreAddresses::getArztName(const QString &id) { return m_aerzte.name(id); }
QString StoreAddresses::getArztIdByName(const QString &designation) { return m_aerzte.idByName(designation); }
QStringList StoreAddresses::getArztNames() { return m_aerzte.names(); }
QString StoreAddresses::getPartnerName(const QString &key) { return m_partner.name(key); }
QString StoreAddresses::getPartnerId(const QString &designation, int kind) { return m_partner.id(designation, kind); }
