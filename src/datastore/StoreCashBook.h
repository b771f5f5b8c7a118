#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// The cash book: articles, bookings and stock. A single record (getPosten,
// getEinnahme, getAusgabe, getBestand ...) comes with its memo as stored, for
// its editor to write back.
// Reached as ObjectDataStore::instance().cashBook().
class StoreCashBook : public StoreGroup
{
public:
    StoreCashBook(BuchungRecords &einnahmen, BuchungRecords &ausgaben, BestandRecords &bestand, PostenRecords &posten);

    // Cash book: articles, stock and bookings
    STORE_WRITE QString addPosten(const POSTEN_ &article);
    POSTEN_ getPosten(const QString &id);
    bool hasPosten(const QString &id);
    STORE_WRITE void modPosten(const POSTEN_ &article);
    STORE_WRITE void delPosten(const QString &id);
    QStringList getPostenIds();
    QList<POSTEN_> getPostenRows(); // every article in ID order, without its description
    QStringList getPostenNamesOfKat(const QString &category);
    QString getPostenSuffix(const QString &designation);
    QString getPostenIdByName(const QString &designation, const QString &category);
    POSTEN_ getPostenByName(const QString &designation, const QString &category);
    STORE_WRITE QString addEinnahme(const EINNAHME_ &booking);
    EINNAHME_ getEinnahme(const QString &id);
    // Bookings in date order, without remark, whose stored date (CCYYMMDD) starts with the prefix; all for none.
    QList<EINNAHME_> getEinnahmeRows(const QString &datePrefix = QString());
    bool hasEinnahme(const QString &id);
    STORE_WRITE void modEinnahme(const EINNAHME_ &booking);
    STORE_WRITE void delEinnahme(const QString &id);
    STORE_WRITE void delEinnahmenOfPosten(const QString &article);
    STORE_WRITE QString addAusgabe(const AUSGABE_ &booking);
    AUSGABE_ getAusgabe(const QString &id);
    QList<AUSGABE_> getAusgabeRows(const QString &datePrefix = QString()); // as getEinnahmeRows
    bool hasAusgabe(const QString &id);
    STORE_WRITE void modAusgabe(const AUSGABE_ &booking);
    STORE_WRITE void delAusgabe(const QString &id);
    STORE_WRITE void delAusgabenOfPosten(const QString &article);
    STORE_WRITE void addBestand(const BESTAND_ &stock);
    BESTAND_ getBestand(const QString &article);
    QList<BESTAND_> getBestandRows(); // every stock row in article ID order, without comment
    STORE_WRITE void setBestandDesc(const BESTAND_ &stock);
    STORE_WRITE void setBestandNach(const BESTAND_ &stock); // NACH of the record's ID
    STORE_WRITE void setBestandAmounts(const BESTAND_ &stock); // MENGE and WERT of the record's ID
    STORE_WRITE void delBestand(const QString &article);
    STORE_WRITE void reduceBestand(const EINNAHME_ &booking);
    STORE_WRITE void reduceBestand(const AUSGABE_ &booking);
    STORE_WRITE void increaseBestand(const EINNAHME_ &booking);
    STORE_WRITE void increaseBestand(const AUSGABE_ &booking);

private:
    BuchungRecords &m_einnahmen;
    BuchungRecords &m_ausgaben;
    BestandRecords &m_bestand;
    PostenRecords &m_posten;
};
