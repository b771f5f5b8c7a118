#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// Colour-term translations and favourite colours.
// Reached as ObjectDataStore::instance().colourTerms().
//
// The terms (trans.dbf) are breed, colour and marking terms in German, US
// English, English and the user's own wording. Lists and lookups answer in the
// list language of the settings; a term whose flag begins with "1" is hidden
// from every list. Term IDs that differ only in letter case are different terms.
// The favourites (favbas.dbf) are breed and colour combinations, found by breed
// name (byBreed true) or colour name.
class StoreColourTerms : public StoreGroup
{
public:
    explicit StoreColourTerms(StoreCore &core);

    STORE_WRITE void addTranslation(const TRANSLATION_ &term); // empty members keep what is stored
    // Code 9 German, 1 US English, 2 English, 3 own; another code writes nothing.
    STORE_WRITE void setTranslationText(const QString &id, const QString &text, int code);
    QStringList getTranslationsOfKat(const QString &kat);
    QStringList getTranslationsOfGer(const QString &ger);
    QStringList getAgoutiTerms();
    QString getTranslationGen(const QString &name);   // null when no term has the name
    QString getTranslationByO1(const QString &o1);    // "unknown" when absent
    QString getTranslationByGer(const QString &ger);  // "unknown" when absent
    QString getTranslationGer(const QString &name);   // "unknown" when absent
    // Whole terms, for the colour naming that picks the wording itself.
    int countTranslations();
    QList<TRANSLATION_> getTranslationRecords(); // hidden ones included, in stored order
    TRANSLATION_ getTranslationRecordByO1(const QString &o1); // the first stored; a null ID when none
    STORE_WRITE void addFavorit(const COLOR_ &colour); // no check for one that exists
    COLOR_ getFavorit(const QString &name, bool byBreed);
    bool hasFavorit(const QString &name, bool byBreed);
    STORE_WRITE bool delFavorit(const QString &name, bool byBreed); // the first such favourite
    QStringList getFavoritRassen();
    QStringList getFavoritFarben();

private:
    QStringList offeredTranslations(const QString &tag, const QString &field, const QString &key);
    QString lastTranslationMatch(const QString &name, const QString &field);
    QStringList favoritNames(const QString &tag, const QString &field);

    StoreCore &m_core;
};
