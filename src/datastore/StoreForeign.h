#pragma once

#include "ImportMatchIndex.h"
#include "ObjectDataStore.h"
#include "StoreGroup.h"

#include <QCoreApplication>

#include <memory>

class AnimalRows;
class ColourRows;
namespace xbase {
class Table;
} // namespace xbase

// Foreign-bred, guest and emergency animals and the matching of imported animals.
// Reached as ObjectDataStore::instance().foreign().
//
// Foreign-bred animals ("u" keys): their rows (genealani.dbf), dates
// (oldiedates.dbf) and colour rows (frecolbas.dbf) in StoreForeign.cpp; the
// texts, HTML and searches over them and the duplicate checks of imported
// animals against the foreign-bred and the stock animals in StoreForeignLists.cpp.
// Guest and emergency animals ("g" keys): their rows (notani.dbf), stays
// (notdates.dbf) and colour rows (notcolbas.dbf) in StoreForeignGuests.cpp; the
// colour of the animal row and the remarks are memos.
class StoreForeign : public StoreGroup
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    StoreForeign(StoreCore &core, StoreAddresses &addresses, StoreStock &stock);
    ~StoreForeign();

    // Foreign-bred animals
    FREMDTIER_ getFremdtier(const QString &key); // id "nf" when absent

    // Foreign-bred, guest and emergency animals; lookups
    // Foreign-bred animals ("u" keys). Keys "as stored" keep their blank padding.
    STORE_WRITE QString addFremdtier(const FREMDTIER_ &animal); // null when no key is free
    STORE_WRITE void modFremdtier(const QString &key, const FREMDTIER_ &animal);
    STORE_WRITE void delFremdtier(const QString &key); // links naming the key in other rows stay
    QString getFremdtierName(const QString &key);      // null when absent
    QString getFremdtierIdByName(const QString &name); // as stored, null when absent
    bool isFremdtierIdUsed(const QString &key);
    bool hasFremdtierId(const QString &key);
    STORE_WRITE void addFremdtierDaten(const FREMDTIERDATEN_ &dates);
    FREMDTIERDATEN_ getFremdtierDaten(const QString &key);
    STORE_WRITE void modFremdtierDaten(const QString &key, const FREMDTIERDATEN_ &dates);
    STORE_WRITE void addFremdtierColor(const QString &key, const COLOR_ &colour);
    COLOR_ getFremdtierColor(const QString &key);
    STORE_WRITE void modFremdtierColor(const QString &key, const COLOR_ &colour); // no colour row without its animal
    STORE_WRITE bool delFremdtierColor(const QString &key);
    bool isTierTot(const QString &key); // any animal key
    // A foreign-bred animal, else the stock animal of the key; id null when neither exists.
    FREMDTIER_ getTierAsFremdtier(const QString &key);
    ABSTAMMUNG_ getFremdtierAbstammungRecord(const QString &key);
    QStringList getFremdtierIdsSameName(const QString &key);
    QString findFremdtierByNameGeb(const FREMDTIER_ &animal);
    QStringList getFremdtierIdsByHerkunft(const QString &herkunft);
    // Pairs of animal key and origin key.
    QStringList findFremdtierDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder);
    QStringList findStammDuplicates(const IMPORTZEILE_ &row, const AddDataRecord &breeder);
    // The same checks for many imported animals: both kinds and the origins, each table walked once.
    ImportMatchIndex getImportMatchIndex();
    QString getFremdtierListText(const QString &key);      // "Name, *Kennel* - u12"; null when absent
    QString getFremdtierListTextShort(const QString &key); // "Name, *Kennel*"; null when absent
    // The list texts of the sex, in the reader's order of names (NameOrder).
    QStringList getFremdtierMaennchenTexts();
    QStringList getFremdtierWeibchenTexts();
    // The manager's rows (name, breeder's kennel name, colour names, key) of
    // the female animals, else of every other one, in ID order.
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
    QString listText(const QString &key, bool withKey);       // null when absent
    QString listText(const xbase::Table &row, bool withKey); // the row must be the animal's
    QStringList fremdtierTexts(bool males);
    QStringList guestTexts(bool males);
    void fillMatchIndex(ImportMatchIndex &index, ImportMatchIndex::Kind kind, bool withOrigins);

    StoreCore &m_core;
    StoreAddresses &m_addresses;
    StoreStock &m_stock;
    std::unique_ptr<AnimalRows> m_animals;
    std::unique_ptr<ColourRows> m_colours;      // frecolbas.dbf
    std::unique_ptr<ColourRows> m_guestColours; // notcolbas.dbf
};
