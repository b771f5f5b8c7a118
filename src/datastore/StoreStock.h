#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// Stock animals, the current animal, stock names, queries, list rows and HTML, stock colours and extras.
// Reached as ObjectDataStore::instance().stock().
class StoreStock : public StoreGroup
{
public:
    StoreStock(StoreCore &core, StammColorRecords &stammColors, StammExtraRecords &stammExtras, StammRecords &stamm,
               StammLists &stammLists);

    NAMEIDLISTEN_ getStammNameIds(bool females); // every female (else every other) stock animal, by name

    // Stock animals
    STORE_WRITE QString addStammtier(const STAMMTIER_ &animal, const COLOR_ &colour, bool makeCurrent);
    STAMMTIER_ getStammtier(const QString &id); // id "nf" when absent
    STORE_WRITE void modStammtier(const STAMMTIER_ &animal, const COLOR_ &colour); // also the current-animal copy
    STORE_WRITE bool delStammtier(const QString &id);
    QString getStammField(const QString &id, int code); // null when absent or on a bad code
    STORE_WRITE void setStammField(const QString &id, const QString &value, int code);
    int getStammSubStatus(const QString &id); // -1 when absent
    QList<int> getStammPixList(const QString &id);
    QString getStammCode(const QString &id);
    STORE_WRITE void setStammLinie(const QString &id, const QString &linie);
    STORE_WRITE bool clearBeckenInStamm(const QString &becken);
    ABSTAMMUNG_ getStammAbstammungRecord(const QString &id);
    QString getStammPicturePath(const QString &id); // empty without a picture choice, null when none matches

    // The current animal: copies the windows read without a table lookup.
    bool loadCurrentStammtier(const QString &id);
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

    // Stock names and queries, names in the reader's order (NameOrder). IDs "as stored" keep their blank padding.
    void reloadWeibchenLists();
    void reloadMaennchenLists();
    QStringList getStammNamesInStock();
    QStringList getStammNamesStatusBelow3();
    // Status standard, breeding, handed over, and on offer (a contract is made before the hand-over).
    QStringList getStammNamesForContract();
    QStringList getFormerMaennchenNames();
    QStringList getFormerWeibchenNames();
    QStringList getZuchtWeibchenIds();
    QStringList getAngebotStammIds();
    QStringList getStammIdsByHerkunft(const QString &herkunft);
    QStringList getStammIdsByAbnehmer(const QString &abnehmer);
    QString getStammIdByName(const QString &name); // null when none
    bool hasStammName(const QString &name);
    int countStammtiere();
    // The animal list's rows: every stock animal in name order, or one animal (empty ID when absent).
    // Without colours the colour texts stay empty: a list that shows neither
    // colour column need not read the colour table.
    QList<StammListRow> getStammListRows(bool withColours = true);
    StammListRow getStammListRow(const QString &id);

    // Stock HTML blocks
    QString getStammHtml(const QString &id, const QString &caption); // null when absent
    QString getZuchtStammHtml(const QString &gruppe);
    QString getZuchttierStatistikHtml();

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
    STORE_WRITE void modStammExtra(const STAMMEXTRA_ &extra); // empty slots keep what is stored

private:
    StoreCore &m_core;
    StammColorRecords &m_stammColors;
    StammExtraRecords &m_stammExtras;
    StammRecords &m_stamm;
    StammLists &m_stammLists;
};
