#include "StoreColourTerms.h"

#include "COLOR_.h"
#include "FavoritRecords.h"
#include "TRANSLATION_.h"
#include "TranslationRecords.h"

StoreColourTerms::StoreColourTerms(TranslationRecords &translations, FavoritRecords &favoriten)
    : m_translations(translations), m_favoriten(favoriten)
{
}

// Colour terms
void StoreColourTerms::addTranslation(const TRANSLATION_ &term) { m_translations.add(term); }
void StoreColourTerms::setTranslationText(const QString &id, const QString &text, int code)
{
    m_translations.setText(id, text, code);
}
QStringList StoreColourTerms::getTranslationsOfKat(const QString &kat) { return m_translations.ofKat(kat); }
QStringList StoreColourTerms::getTranslationsOfGer(const QString &ger) { return m_translations.ofGer(ger); }
QStringList StoreColourTerms::getAgoutiTerms() { return m_translations.agoutiTerms(); }
QString StoreColourTerms::getTranslationGen(const QString &name) { return m_translations.gen(name); }
QString StoreColourTerms::getTranslationByO1(const QString &o1) { return m_translations.byO1(o1); }
QString StoreColourTerms::getTranslationByGer(const QString &ger) { return m_translations.byGer(ger); }
QString StoreColourTerms::getTranslationGer(const QString &name) { return m_translations.ger(name); }
int StoreColourTerms::countTranslations() { return m_translations.count(); }
QList<TRANSLATION_> StoreColourTerms::getTranslationRecords() { return m_translations.all(); }
TRANSLATION_ StoreColourTerms::getTranslationRecordByO1(const QString &o1) { return m_translations.recordByO1(o1); }

// Favourite colours
void StoreColourTerms::addFavorit(const COLOR_ &colour) { m_favoriten.add(colour); }
COLOR_ StoreColourTerms::getFavorit(const QString &name, bool byBreed) { return m_favoriten.get(name, byBreed); }
bool StoreColourTerms::hasFavorit(const QString &name, bool byBreed) { return m_favoriten.has(name, byBreed); }
bool StoreColourTerms::delFavorit(const QString &name, bool byBreed) { return m_favoriten.del(name, byBreed); }
QStringList StoreColourTerms::getFavoritRassen() { return m_favoriten.rassen(); }
QStringList StoreColourTerms::getFavoritFarben() { return m_favoriten.farben(); }
