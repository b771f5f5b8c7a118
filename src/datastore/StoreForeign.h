#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// Foreign-bred, guest and emergency animals and the matching of imported animals.
// Reached as ObjectDataStore::instance().foreign().
class StoreForeign : public StoreGroup
{
public:
    StoreForeign(StoreAddresses &addresses, FremdtierRecords &fremdtiere, FremdtierLists &fremdtierLists,
                 NottierRecords &nottiere, TierLookup &lookup);

    // Foreign-bred animals
    FREMDTIER_ getFremdtier(const QString &key); // id "nf" when absent

    // Foreign-bred, guest and emergency animals; lookups
    // Foreign-bred animals ("u" keys). Keys "as stored" keep their blank padding.
    STORE_WRITE QString addFremdtier(const FREMDTIER_ &animal); // null when no key is free
    STORE_WRITE void modFremdtier(const QString &key, const FREMDTIER_ &animal);
    STORE_WRITE void delFremdtier(const QString &key);
    QString getFremdtierName(const QString &key);      // null when absent
    QString getFremdtierIdByName(const QString &name); // as stored, null when absent
    bool isFremdtierIdUsed(const QString &key);
    bool hasFremdtierId(const QString &key);
    STORE_WRITE void addFremdtierDaten(const FREMDTIERDATEN_ &dates);
    FREMDTIERDATEN_ getFremdtierDaten(const QString &key);
    STORE_WRITE void modFremdtierDaten(const QString &key, const FREMDTIERDATEN_ &dates);
    STORE_WRITE void addFremdtierColor(const QString &key, const COLOR_ &colour);
    COLOR_ getFremdtierColor(const QString &key);
    STORE_WRITE void modFremdtierColor(const QString &key, const COLOR_ &colour);
    STORE_WRITE bool delFremdtierColor(const QString &key);
    bool isTierTot(const QString &key); // any animal key
    FREMDTIER_ getTierAsFremdtier(const QString &key);
    ABSTAMMUNG_ getFremdtierAbstammungRecord(const QString &key);
    QStringList getFremdtierIdsSameName(const QString &key);
    QString findFremdtierByNameGeb(const FREMDTIER_ &animal);
    QStringList getFremdtierIdsByHerkunft(const QString &herkunft);
    // Pairs of animal key and origin key.
    QStringList findFremdtierDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder);
    QStringList findStammDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder);
    QString findHerkunftIdByClan(const QString &clan);
    // The same checks for many imported animals: the tables read once.
    ImportMatchIndex getImportMatchIndex();
    QString getFremdtierListText(const QString &key);      // "Name, *Kennel* - u12"; null when absent
    QString getFremdtierListTextShort(const QString &key); // "Name, *Kennel*"; null when absent
    // The list texts of the sex, in the reader's order of names (NameOrder).
    QStringList getFremdtierMaennchenTexts();
    QStringList getFremdtierWeibchenTexts();
    // The manager's rows: name, breeder's kennel name, colour names, key.
    QList<QStringList> getFremdtierManagerRows(bool females);
    QString getFremdtierHtml(const QString &key, const QString &caption); // empty when absent

    // Guest and emergency animals ("g" keys)
    STORE_WRITE QString addNottier(const FREMDTIER_ &animal); // null when no key is free
    FREMDTIER_ getNottier(const QString &key);    // id "nf" when absent
    QString getNottierName(const QString &key);   // null when absent
    QStringList getNottierIds();                  // every guest and emergency animal, in ID order
    bool hasNottierId(const QString &key);
    STORE_WRITE void modNottier(const QString &key, const FREMDTIER_ &animal);
    STORE_WRITE void delNottier(const QString &key);
    // "Name, *Kennel* - g12" of the sex, in the reader's order of names (NameOrder).
    QStringList getNottierMaennchenTexts();
    QStringList getNottierWeibchenTexts();
    STORE_WRITE void addNottierDaten(const NOTTIERDATEN_ &stay);
    NOTTIERDATEN_ getNottierDaten(const QString &key);
    STORE_WRITE void modNottierDaten(const QString &key, const NOTTIERDATEN_ &stay);
    STORE_WRITE void addNottierColor(const QString &key, const COLORDATA_ &colour);
    COLORDATA_ getNottierColor(const QString &key);
    STORE_WRITE void modNottierColor(const QString &key, const COLORDATA_ &colour);
    STORE_WRITE void delNottierColor(const QString &key);

private:
    StoreAddresses &m_addresses;
    FremdtierRecords &m_fremdtiere;
    FremdtierLists &m_fremdtierLists;
    NottierRecords &m_nottiere;
    TierLookup &m_lookup;
};
