#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

#include <QCoreApplication>

class AddressRows;
class StoreCore;
namespace xbase {
class Table;
} // namespace xbase

// Origins, bought animals, buyers, other addresses, vets, partner keys and address memos.
// Reached as ObjectDataStore::instance().addresses().
class StoreAddresses : public StoreGroup
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    StoreAddresses(StoreCore &core, AddressRows &addresses);

    // Origins: the breeders and sellers animals come from (origin.dbf). The user's
    // own breeding is an origin too, whose address is the owner's; opening the
    // group's tables adds its row when missing, as every origin reader relies on it.
    QString getHerkunftIdByName(const QString &designation); // the ID as stored
    // The designation as stored that the given one names apart from letter case
    // and outer blanks (an exact match first); null when none does.
    QString getHerkunftNameLike(const QString &designation);
    STORE_WRITE QString addHerkunft(const HERKUNFT_ &origin, bool designationOnly);
    HERKUNFT_ getHerkunft(const QString &key);
    QString getHerkunftClan(const QString &key);

    // Origins, bought animals, buyers, other addresses, vets and partner keys
    STORE_WRITE void modHerkunft(const HERKUNFT_ &origin);
    // Only the town and contact columns (ORT, TELP, TELD, FAX, MAIL, HTTP) of the
    // origin of member 1, null members left out; the others and the remark stay.
    STORE_WRITE void modHerkunftContacts(const HERKUNFT_ &origin);
    STORE_WRITE bool delHerkunft(const QString &key); // with its bought animals and memos
    HERKUNFT_ getHerkunftByName(const QString &designation);
    // Every origin in designation order, long e-mail and web addresses from their memos.
    QList<HERKUNFT_> getHerkunftList();
    QStringList getHerkunftAddressLines(const QString &designation); // nine lines; none when absent
    QString getHerkunftAddressText(const QString &key, bool html);
    QString getHerkunftName(const QString &key);
    QString getHerkunftFullName(const QString &key);
    QString getHerkunftClanByName(const QString &designation);
    STORE_WRITE void setHerkunftClan(const HERKUNFT_ &origin); // member 9 into the origin named by member 2
    // The ID as stored of the origin whose kennel is the simplified clan; null when none.
    QString findHerkunftIdByClan(const QString &clan);
    // Bought animals (originanim.dbf): which origin an animal came from, when and for what.
    STORE_WRITE void addHerkunftTier(const HERKUNFTTIER_ &bought);
    STORE_WRITE void modHerkunftTier(const HERKUNFTTIER_ &bought); // adds when the animal has no row
    STORE_WRITE void setHerkunftTierHerkunft(const HERKUNFTTIER_ &bought);
    HERKUNFTTIER_ getHerkunftTier(const QString &animal);
    // Every purchase in the order of the day it was obtained (undated first), without remarks.
    QList<HERKUNFTTIER_> getHerkunftTierRows();
    bool hasHerkunftTier(const QString &animal);
    QList<int> getHerkunftTierYears(); // distinct purchase years, ascending
    // Buyers: the people animals are handed over to (export.dbf). A designation
    // names one buyer only.
    bool hasAbnehmerName(const QString &designation);
    // The existing buyer's ID for a known designation.
    STORE_WRITE QString addAbnehmer(const ADRESSE_ &buyer, bool designationOnly);
    STORE_WRITE void modAbnehmer(const ADRESSE_ &buyer);
    STORE_WRITE bool delAbnehmer(const QString &id);
    ADRESSE_ getAbnehmer(const QString &id);
    ADRESSE_ getAbnehmerByName(const QString &designation);
    QList<ADRESSE_> getAbnehmerList(); // every buyer in designation order, long addresses from their memos
    QString getAbnehmerIdByName(const QString &designation); // null when absent
    QStringList getAbnehmerNames();
    NAMEIDLISTEN_ getAbnehmerNameIds(); // the non-empty designations and their IDs
    QStringList getAbnehmerAddressLines(const QString &designation); // eight lines; none when absent
    QString getAbnehmerAddressText(const QString &id, bool html);
    QStringList getAbnehmerNameAddress(const QString &id, bool html); // name and short address
    // Other addresses: the general address book (addadd.dbf). Designations may repeat.
    STORE_WRITE QString addExtraAdresse(const ADRESSE_ &address, bool designationOnly);
    STORE_WRITE void modExtraAdresse(const ADRESSE_ &address);
    STORE_WRITE bool delExtraAdresse(const QString &id);
    ADRESSE_ getExtraAdresseByName(const QString &designation);
    QList<ADRESSE_> getExtraAdresseList(); // every other address in designation order, empty ones too
    QString getExtraAdresseName(const QString &id);              // null when absent
    QString getExtraAdresseIdByName(const QString &designation); // null when absent
    QStringList getExtraAdresseNames();
    QStringList getExtraAdresseRawNames(); // as stored, empty ones included
    // Vets (azt.dbf), named by the illness records.
    STORE_WRITE QString addArzt(const ADRESSE_ &vet);
    STORE_WRITE void modArzt(const ADRESSE_ &vet);
    STORE_WRITE bool delArzt(const QString &id); // its illness records stay, naming no vet
    ADRESSE_ getArzt(const QString &id);
    ADRESSE_ getArztByName(const QString &designation);
    QString getArztName(const QString &id);              // null when absent
    QString getArztIdByName(const QString &designation); // as stored; null when absent
    QStringList getArztNames();                          // in the order of the ID texts
    // The cash book names a business partner by one key: "a" and a vet's ID, "x"
    // and another address's ID, or an origin's ID.
    QString getPartnerName(const QString &key);
    QString getPartnerId(const QString &designation, int kind); // kind 1 vet, 2 other address, else origin

    // Buyer, reservation and young-weighing records that the litters need
    QString getAbnehmerName(const QString &id); // null when no buyer has the key
    QStringList getHerkunftNames(); // every designation, in the reader's order of names (NameOrder)

private:
    void ensureMyBreeding();
    HERKUNFT_ herkunftFromRow(const xbase::Table &row, const QString &id, const QString &designation);
    ADRESSE_ abnehmerFromRow(const xbase::Table &row);

    StoreCore &m_core;
    AddressRows &m_addresses;
};
