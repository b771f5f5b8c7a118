#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// Colour-term translations and favourite colours.
// Reached as ObjectDataStore::instance().colourTerms().
class StoreColourTerms : public StoreGroup
{
public:
    StoreColourTerms(TranslationRecords &translations, FavoritRecords &favoriten);

    STORE_WRITE void addTranslation(const TRANSLATION_ &term);
    STORE_WRITE void setTranslationText(const QString &id, const QString &text, int code);
    QStringList getTranslationsOfKat(const QString &kat);
    QStringList getTranslationsOfGer(const QString &ger);
    QStringList getAgoutiTerms();
    QString getTranslationGen(const QString &name);
    QString getTranslationByO1(const QString &o1);
    QString getTranslationByGer(const QString &ger);
    QString getTranslationGer(const QString &name);
    int countTranslations();
    QList<TRANSLATION_> getTranslationRecords(); // hidden ones included, in stored order
    TRANSLATION_ getTranslationRecordByO1(const QString &o1); // a null ID when none
    STORE_WRITE void addFavorit(const COLOR_ &colour);
    COLOR_ getFavorit(const QString &name, bool byBreed);
    bool hasFavorit(const QString &name, bool byBreed);
    STORE_WRITE bool delFavorit(const QString &name, bool byBreed);
    QStringList getFavoritRassen();
    QStringList getFavoritFarben();

private:
    TranslationRecords &m_translations;
    FavoritRecords &m_favoriten;
};
