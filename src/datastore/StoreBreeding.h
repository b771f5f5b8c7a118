#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

class StoreStock;
class StoreCore;
class StoreHusbandry;
namespace xbase {
class Table;
} // namespace xbase

// Breeding pairs, foreign litters and breeding groups.
// Reached as ObjectDataStore::instance().breeding().
class StoreBreeding : public StoreGroup
{
public:
    StoreBreeding(StoreCore &core, StoreHusbandry &husbandry, StoreStock &stock);

    // Breeding pairs. Flags: male for clear/delete, female for the ID list.
    // Entries of stazu.dbf: a male and a female put together, their dates, and
    // the litter that came of it. An entry's remark is its second remark memo
    // (bem2.dbf, through the husbandry group). Entry IDs "as stored" keep their
    // blank padding.
    STORE_WRITE QString addZuchtpaar(const ZUCHTPAAR_ &pair); // null when it could not be stored
    ZUCHTPAAR_ getZuchtpaar(const QString &id); // the remark member stays null
    STORE_WRITE void modZuchtpaar(const ZUCHTPAAR_ &pair); // null members keep what is stored
    STORE_WRITE void delZuchtpaar(const QString &id);
    STORE_WRITE void setZuchtpaarWurf(const QString &id, const QString &wurf);
    // Only the animal's entries that link to the litter lose the link; false when a write failed.
    STORE_WRITE bool clearZuchtpaarWurf(const QString &animal, bool male, const QString &wurf);
    STORE_WRITE void delZuchtpaareOfTier(const QString &animal, bool male);
    STORE_WRITE void delZuchtpaareOfWurf(const QString &wurf);
    bool hasZuchtpaarForWurf(const QString &wurf);
    bool hasOpenZuchtpaar(const QString &female, const QDate &from);
    QStringList getZuchtpaarIds(const QString &animal, bool female); // as stored
    QStringList getZuchtpaarDates(const QString &animal);
    ZUCHTPAAR_ getLatestZuchtpaar(const QString &female);
    QList<ZUCHTPAAR_> getZuchtpaareForWurf(const WURF_ &litter);

    // Foreign litters and breeding groups. Litters of breeding pairs born in
    // foreign breeding (fwf.dbf); a pair entry links to one by its ID, "F" and a
    // number. Breeding groups (zgf.dbf): a unique designation, the coat, the
    // colours and a description. Stock animals name their group by its ID. A
    // designation finds its group also as the lists show it, simplified.
    STORE_WRITE QString addVerpaarung(const VERPAARUNG_ &litter); // null when it could not be stored
    VERPAARUNG_ getVerpaarung(const QString &id);
    STORE_WRITE void delVerpaarung(const QString &id);
    STORE_WRITE QString addZuchtgruppe(const ZUCHTGRUPPE_ &group); // null when it could not be stored
    ZUCHTGRUPPE_ getZuchtgruppeByName(const QString &designation); // the description as stored
    STORE_WRITE void modZuchtgruppe(const ZUCHTGRUPPE_ &group);
    STORE_WRITE void delZuchtgruppe(const QString &designation);
    QString getZuchtgruppeIdByName(const QString &designation); // null when absent
    QString getZuchtgruppeName(const QString &id);              // null when absent
    QStringList getZuchtgruppeNames();                          // in the order of the designation index
    NAMEIDLISTEN_ getZuchtgruppeNameIds(); // the designations and their IDs

private:
    void dropZuchtpaarRows(const QString &tag, const QString &field, const QString &key);
    const xbase::Table *findZuchtgruppeByName(const QString &designation);

    StoreCore &m_core;
    StoreHusbandry &m_husbandry;
    StoreStock &m_stock;
};
