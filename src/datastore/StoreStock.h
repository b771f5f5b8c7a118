#pragma once

#include "COLOR_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreGroup.h"

#include <QCoreApplication>

class ColourRows;
class StoreAddresses;
class StoreCore;
namespace xbase {
class Table;
} // namespace xbase

// Stock animals (basis.dbf), the current animal, stock colours (colbas.dbf) and
// extras (staaddbas.dbf); their names, lists and HTML are StoreStockNames.
// Reached as ObjectDataStore::instance().stock().
//
// The current animal and its colour are copies the windows read without a
// lookup. Deleting an animal takes its purchase rows, colour row and extras
// with it. Colour lookups leave tag::ID selected, as the stock's other readers
// expect. Extras (hairless loci and chip code) are kept for stock animals, but
// every colour reader takes the hairless loci from here whatever the kind of
// animal.
class StoreStock : public StoreGroup
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    StoreStock(StoreCore &core, StoreAddresses &addresses);

    // Stock animals
    STORE_WRITE QString addStammtier(const STAMMTIER_ &animal, const COLOR_ &colour, bool makeCurrent);
    STAMMTIER_ getStammtier(const QString &id); // id "nf" when absent
    STORE_WRITE void modStammtier(const STAMMTIER_ &animal, const COLOR_ &colour); // also the current-animal copy
    STORE_WRITE bool delStammtier(const QString &id);
    QString getStammField(const QString &id, int code); // null when absent or on a bad code
    STORE_WRITE void setStammField(const QString &id, const QString &value, int code);
    int getStammSubStatus(const QString &id); // -1 when absent
    QString getStammStatusText(const QString &id); // empty for code 5 and above and for an unknown sub-status
    QList<int> getStammPixList(const QString &id);
    QString getStammCode(const QString &id);
    STORE_WRITE void setStammLinie(const QString &id, const QString &linie);
    STORE_WRITE bool clearBeckenInStamm(const QString &becken);
    ABSTAMMUNG_ getStammAbstammungRecord(const QString &id);
    QString getStammPicturePath(const QString &id); // empty without a picture choice, null when none matches
    xbase::Table *findStamm(const QString &id); // basis.dbf on the animal's row, or nullptr

    // The current animal: copies the windows read without a table lookup.
    bool loadCurrentStammtier(const QString &id);
    void reloadCurrentStammtier(); // after writes that bypassed the copy
    void loadCurrentStammColor(const QString &id);
    const STAMMTIER_ &getCurrentStammtier() const;
    const COLOR_ &getCurrentStammColor() const;
    void clearCurrentStammtier();
    void clearCurrentStammColor();
    STORE_WRITE void setCurrentStammField(const QString &value, int code);
    STORE_WRITE bool delCurrentStammtier();
    STORE_WRITE void setCurrentStammPix(int photoRow, int slot);
    STORE_WRITE void setCurrentStammPixText(const QString &text);
    bool hasCurrentStammZuchtpaar(bool male);
    bool hasCurrentStammWurf(bool male);

    // Stock colour rows and extra data
    STORE_WRITE void addStammColor(const QString &id, const COLOR_ &colour, bool makeCurrent);
    COLOR_ getStammColor(const QString &id, bool reduced);
    COLOR_ getStammColorPlain(const QString &id);
    QString getStammColorNames(const QString &id);
    STORE_WRITE void modStammColor(const QString &id, const COLOR_ &colour); // also the current colour copy
    STORE_WRITE void modStammColorPlain(const QString &id, const COLOR_ &colour);
    STORE_WRITE bool delStammColor(const QString &id);
    STORE_WRITE void addStammExtra(const STAMMEXTRA_ &extra);
    STAMMEXTRA_ getStammExtra(const QString &id);
    STORE_WRITE void modStammExtra(const STAMMEXTRA_ &extra); // an empty skin and a null chip keep what is stored
    STORE_WRITE void delStammExtras(const QString &id); // every extras row of the key
    static QString hairedSkin(); // the hairless loci of an animal that has none stored
    QString getStammSkin(const QString &id); // the hairless loci, hairedSkin() when none are stored
    // The stored hairless loci of every animal that has a row, by ID fitted to
    // its width, in one walk (an animal without is hairedSkin()).
    QHash<QString, QString> getStoredSkins();

private:
    void advanceStudbookRule(const QString &code, const QDate &birth);
    void copyRowToCurrent(const xbase::Table &row, bool loading);
    ColourRows colourRows();
    QString colourField(const QString &id, bool codes); // the names text, or the codes text as the settings say
    // Slots 1 to 6 from the record, the hairless loci as given, the texts built anew.
    void setCurrentColour(const QString &id, const COLOR_ &colour, const QString &skin);

    StoreCore &m_core;
    StoreAddresses &m_addresses;
    STAMMTIER_ m_current;
    COLOR_ m_currentColour;
};
