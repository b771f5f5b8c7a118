// Forwarders of the husbandry, health, calendar and colour-term records.

#include "ObjectDataStore.h"

#include "COLOR_.h"
#include "DIARY_.h"
#include "DiaryRecords.h"
#include "FavoritRecords.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "JungWaageRecords.h"
#include "KRANKHEIT_.h"
#include "KrankheitRecords.h"
#include "MEDIKATION_.h"
#include "NAMEIDLISTEN_.h"
#include "NOTIZ_.h"
#include "NotizRecords.h"
#include "PHOTO_.h"
#include "PhotoRecords.h"
#include "TERMIN_.h"
#include "TRANSLATION_.h"
#include "TROPHY_.h"
#include "TerminRecords.h"
#include "TranslationRecords.h"
#include "TrophyRecords.h"
#include "WAAGE_.h"
#include "WaageRecords.h"

// Illnesses and treatments
void ObjectDataStore::addKrankheit(const KRANKHEIT_ &illness) { m_krankheiten->add(illness); }
KRANKHEIT_ ObjectDataStore::getKrankheit(const QString &id) { return m_krankheiten->get(id); }
QList<KRANKHEIT_> ObjectDataStore::getKrankheitenOfTier(const QString &animal) { return m_krankheiten->ofTier(animal); }
void ObjectDataStore::modKrankheit(const KRANKHEIT_ &illness) { m_krankheiten->mod(illness); }
void ObjectDataStore::delKrankheit(const QString &id) { m_krankheiten->del(id); }
void ObjectDataStore::delKrankheitenOfTier(const QString &animal) { m_krankheiten->delOfTier(animal); }
void ObjectDataStore::addMedikation(const MEDIKATION_ &treatment) { m_krankheiten->addMedikation(treatment); }
MEDIKATION_ ObjectDataStore::getMedikation(const QString &illness) { return m_krankheiten->getMedikation(illness); }
void ObjectDataStore::modMedikation(const MEDIKATION_ &treatment) { m_krankheiten->modMedikation(treatment); }
void ObjectDataStore::delMedikation(const QString &illness) { m_krankheiten->delMedikation(illness); }
QList<MEDIKATION_> ObjectDataStore::getLaufendeMedikationen(const QDate &day)
{
    return m_krankheiten->laufendeMedikationen(day);
}

// Weighings
QString ObjectDataStore::addWaage(const WAAGE_ &weighing) { return m_waagen->add(weighing); }
bool ObjectDataStore::hasWaage(const QString &id) { return m_waagen->has(id); }
WAAGE_ ObjectDataStore::getWaage(const QString &id) { return m_waagen->get(id); }
void ObjectDataStore::modWaage(const WAAGE_ &weighing) { m_waagen->mod(weighing); }
WAAGE_ ObjectDataStore::getWaageOfDate(const QString &animal, const QString &dayText)
{
    return m_waagen->ofDate(animal, dayText);
}
void ObjectDataStore::delWaage(const QString &id) { m_waagen->del(id); }
QList<WAAGE_> ObjectDataStore::getWaagenOfTier(const QString &animal) { return m_waagen->ofTier(animal); }
void ObjectDataStore::delWaagenOfTier(const QString &animal) { m_waagen->delOfTier(animal); }
void ObjectDataStore::addJungWaageDaten(const JUNGWAAGEDATEN_ &dates) { m_jungWaagen->addDaten(dates); }
JUNGWAAGEDATEN_ ObjectDataStore::getJungWaageDaten(const QString &litter) { return m_jungWaagen->getDaten(litter); }
void ObjectDataStore::modJungWaageDaten(const JUNGWAAGEDATEN_ &dates) { m_jungWaagen->modDaten(dates); }
void ObjectDataStore::addJungWaage(const JUNGWAAGE_ &weight) { m_jungWaagen->add(weight); }
JUNGWAAGE_ ObjectDataStore::getJungWaage(const QString &id) { return m_jungWaagen->get(id); }
void ObjectDataStore::modJungWaage(const JUNGWAAGE_ &weight) { m_jungWaagen->mod(weight); }
void ObjectDataStore::delJungWaage(const QString &id) { m_jungWaagen->del(id); }
QList<JUNGWAAGE_> ObjectDataStore::getJungWaagenOfTier(const QString &young) { return m_jungWaagen->ofTier(young); }
void ObjectDataStore::delJungWaagen(const QStringList &ids) { m_jungWaagen->delMany(ids); }

// Photos
void ObjectDataStore::addPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot)
{
    m_photos->add(id, path, caption, row, slot);
}
void ObjectDataStore::setPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot)
{
    m_photos->set(id, path, caption, row, slot);
}
void ObjectDataStore::setCurrentStammPhoto(const QString &path, const QString &caption, int row, int slot)
{
    m_photos->setCurrentStamm(path, caption, row, slot);
}
QList<PHOTO_> ObjectDataStore::getPhotoList(const QString &id) { return m_photos->list(id); }
QStringList ObjectDataStore::getPhotoPaths(const QString &id) { return m_photos->paths(id); }

// Show results
QString ObjectDataStore::addTrophy(const TROPHY_ &result) { return m_trophies->add(result); }
QString ObjectDataStore::findTrophyId(const QString &id) { return m_trophies->findId(id); }
TROPHY_ ObjectDataStore::getTrophy(const QString &id) { return m_trophies->get(id); }
void ObjectDataStore::modTrophy(const TROPHY_ &result) { m_trophies->mod(result); }
bool ObjectDataStore::delTrophy(const QString &id) { return m_trophies->del(id); }
QList<TROPHY_> ObjectDataStore::getTrophyList(const QString &animal) { return m_trophies->list(animal); }
QList<TROPHY_> ObjectDataStore::getTrophiesByDate() { return m_trophies->listByDate(); }
QString ObjectDataStore::awardTextKey(const QString &animal) { return TrophyRecords::awardTextKey(animal); }
QString ObjectDataStore::getTrophyKomment(const QString &animal) { return m_trophies->komment(animal); }
void ObjectDataStore::setTrophyKomment(const TROPHY_ &result) { m_trophies->setKomment(result); }

// Appointments and notes
QString ObjectDataStore::addTermin(const TERMIN_ &appointment) { return m_termine->add(appointment); }
TERMIN_ ObjectDataStore::getTermin(const QString &id) { return m_termine->get(id); }
void ObjectDataStore::modTermin(const QString &id, const TERMIN_ &appointment) { m_termine->mod(id, appointment); }
void ObjectDataStore::delTermin(const QString &id) { m_termine->del(id); }
QString ObjectDataStore::addNotiz(const NOTIZ_ &note) { return m_notizen->add(note); }
NOTIZ_ ObjectDataStore::getNotiz(const QString &chapter) { return m_notizen->get(chapter); }
void ObjectDataStore::modNotiz(const QString &chapter, const NOTIZ_ &note) { m_notizen->mod(chapter, note); }
void ObjectDataStore::delNotiz(const QString &chapter, const QString &book) { m_notizen->del(chapter, book); }
QString ObjectDataStore::getNotizId(const QString &chapter) { return m_notizen->id(chapter); }
QString ObjectDataStore::getNotizChapter(const QString &id) { return m_notizen->chapter(id); }
NAMEIDLISTEN_ ObjectDataStore::getNotizChaptersOfBook(const QString &book) { return m_notizen->chaptersOfBook(book); }
QStringList ObjectDataStore::getBook0NotizTexts() { return m_notizen->book0Texts(); }

// Colour terms
void ObjectDataStore::addTranslation(const TRANSLATION_ &term) { m_translations->add(term); }
void ObjectDataStore::setTranslationText(const QString &id, const QString &text, int code)
{
    m_translations->setText(id, text, code);
}
QStringList ObjectDataStore::getTranslationsOfKat(const QString &kat) { return m_translations->ofKat(kat); }
QStringList ObjectDataStore::getTranslationsOfGer(const QString &ger) { return m_translations->ofGer(ger); }
QStringList ObjectDataStore::getAgoutiTerms() { return m_translations->agoutiTerms(); }
QString ObjectDataStore::getTranslationGen(const QString &name) { return m_translations->gen(name); }
QString ObjectDataStore::getTranslationByO1(const QString &o1) { return m_translations->byO1(o1); }
QString ObjectDataStore::getTranslationByGer(const QString &ger) { return m_translations->byGer(ger); }
QString ObjectDataStore::getTranslationGer(const QString &name) { return m_translations->ger(name); }
int ObjectDataStore::countTranslations() { return m_translations->count(); }
QList<TRANSLATION_> ObjectDataStore::getTranslationRecords() { return m_translations->all(); }
TRANSLATION_ ObjectDataStore::getTranslationRecordByO1(const QString &o1) { return m_translations->recordByO1(o1); }

// Diary and favourites
QString ObjectDataStore::addDiary(const QString &id, const DIARY_ &entry) { return m_diary->add(id, entry); }
DIARY_ ObjectDataStore::getDiary(const QString &id) { return m_diary->get(id); }
void ObjectDataStore::delDiary(const QString &id) { m_diary->del(id); }
QString ObjectDataStore::findDiaryId(const QString &id) { return m_diary->findId(id); }
QStringList ObjectDataStore::getDiaryIdsOfAnimal(const QString &animal) { return m_diary->idsOfAnimal(animal); }
void ObjectDataStore::addFavorit(const COLOR_ &colour) { m_favoriten->add(colour); }
COLOR_ ObjectDataStore::getFavorit(const QString &name, bool byBreed) { return m_favoriten->get(name, byBreed); }
bool ObjectDataStore::hasFavorit(const QString &name, bool byBreed) { return m_favoriten->has(name, byBreed); }
bool ObjectDataStore::delFavorit(const QString &name, bool byBreed) { return m_favoriten->del(name, byBreed); }
QStringList ObjectDataStore::getFavoritRassen() { return m_favoriten->rassen(); }
QStringList ObjectDataStore::getFavoritFarben() { return m_favoriten->farben(); }
