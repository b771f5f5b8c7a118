#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// Breeding pairs, foreign litters and breeding groups.
// Reached as ObjectDataStore::instance().breeding().
class StoreBreeding : public StoreGroup
{
public:
    StoreBreeding(ZuchtpaarRecords &zuchtpaare, VerpaarungRecords &verpaarungen, ZuchtgruppeRecords &zuchtgruppen);

    // Breeding pairs. Flags: male for clear/delete, female for the ID list.
    STORE_WRITE QString addZuchtpaar(const ZUCHTPAAR_ &pair); // null when it could not be stored
    ZUCHTPAAR_ getZuchtpaar(const QString &id);
    STORE_WRITE void modZuchtpaar(const ZUCHTPAAR_ &pair);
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

    // Foreign litters and breeding groups
    STORE_WRITE QString addVerpaarung(const VERPAARUNG_ &litter); // null when it could not be stored
    VERPAARUNG_ getVerpaarung(const QString &id);
    STORE_WRITE void delVerpaarung(const QString &id);
    STORE_WRITE QString addZuchtgruppe(const ZUCHTGRUPPE_ &group); // null when it could not be stored
    ZUCHTGRUPPE_ getZuchtgruppeByName(const QString &designation); // the description as stored
    STORE_WRITE void modZuchtgruppe(const ZUCHTGRUPPE_ &group);
    STORE_WRITE void delZuchtgruppe(const QString &designation);
    QString getZuchtgruppeIdByName(const QString &designation);
    QString getZuchtgruppeName(const QString &id);
    QStringList getZuchtgruppeNames();
    NAMEIDLISTEN_ getZuchtgruppeNameIds(); // the designations and their IDs

private:
    ZuchtpaarRecords &m_zuchtpaare;
    VerpaarungRecords &m_verpaarungen;
    ZuchtgruppeRecords &m_zuchtgruppen;
};
