// Forwarders of the husbandry, health, calendar and colour-term records.

#include "ObjectDataStore.h"
#include "StoreCalendar.h"
#include "StoreColourTerms.h"
#include "StoreHusbandry.h"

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
void StoreHusbandry::addKrankheit(const KRANKHEIT_ &illness) { m_store.m_krankheiten->add(illness); }
// The StoreHusbandry, StoreCalendar and StoreColourTerms methods in this file forward to the
// record objects held by m_store and return their answers unchanged. Illnesses and their
// treatments share m_krankheiten.
KRANKHEIT_ StoreHusbandry::getKrankheit(const QString &id) { return m_store.m_krankheiten->get(id); }
QList<KRANKHEIT_> StoreHusbandry::getKrankheitenOfTier(const QString &animal) { return m_store.m_krankheiten->ofTier(animal); }
void StoreHusbandry::modKrankheit(const KRANKHEIT_ &illness) { m_store.m_krankheiten->mod(illness); }
void StoreHusbandry::delKrankheit(const QString &id) { m_store.m_krankheiten->del(id); }
void StoreHusbandry::delKrankheitenOfTier(const QString &animal) { m_store.m_krankheiten->delOfTier(animal); }
// Treatments are fetched and deleted by the parameter named illness, not by a treatment key of
// their own.
void StoreHusbandry::addMedikation(const MEDIKATION_ &treatment) { m_store.m_krankheiten->addMedikation(treatment); }
MEDIKATION_ StoreHusbandry::getMedikation(const QString &illness) { return m_store.m_krankheiten->getMedikation(illness); }
void StoreHusbandry::modMedikation(const MEDIKATION_ &treatment) { m_store.m_krankheiten->modMedikation(treatment); }
void StoreHusbandry::delMedikation(const QString &illness) { m_store.m_krankheiten->delMedikation(illness); }
// Only the day is passed on; laufendeMedikationen decides which treatments count as running on it.
QList<MEDIKATION_> StoreHusbandry::getLaufendeMedikationen(const QDate &day)
{
    return m_store.m_krankheiten->laufendeMedikationen(day);
}

// Weighings
QString StoreHusbandry::addWaage(const WAAGE_ &weighing) { return m_store.m_waagen->add(weighing); }
bool StoreHusbandry::hasWaage(const QString &id) { return m_store.m_waagen->has(id); }
WAAGE_ StoreHusbandry::getWaage(const QString &id) { return m_store.m_waagen->get(id); }
void StoreHusbandry::modWaage(const WAAGE_ &weighing) { m_store.m_waagen->mod(weighing); }
// The date goes on as text, not as a QDate, so its format must match what m_waagen->ofDate
// expects.
WAAGE_ StoreHusbandry::getWaageOfDate(const QString &animal, const QString &dayText)
{
    return m_store.m_waagen->ofDate(animal, dayText);
}
void StoreHusbandry::delWaage(const QString &id) { m_store.m_waagen->del(id); }
QList<WAAGE_> StoreHusbandry::getWaagenOfTier(const QString &animal) { return m_store.m_waagen->ofTier(animal); }
void StoreHusbandry::delWaagenOfTier(const QString &animal) { m_store.m_waagen->delOfTier(animal); }
// Young weighings have two kinds of record in m_jungWaagen: date records fetched per litter, and
// single weights fetched by key or by young animal.
void StoreHusbandry::addJungWaageDaten(const JUNGWAAGEDATEN_ &dates) { m_store.m_jungWaagen->addDaten(dates); }
JUNGWAAGEDATEN_ StoreHusbandry::getJungWaageDaten(const QString &litter) { return m_store.m_jungWaagen->getDaten(litter); }
void StoreHusbandry::modJungWaageDaten(const JUNGWAAGEDATEN_ &dates) { m_store.m_jungWaagen->modDaten(dates); }
void StoreHusbandry::addJungWaage(const JUNGWAAGE_ &weight) { m_store.m_jungWaagen->add(weight); }
JUNGWAAGE_ StoreHusbandry::getJungWaage(const QString &id) { return m_store.m_jungWaagen->get(id); }
void StoreHusbandry::modJungWaage(const JUNGWAAGE_ &weight) { m_store.m_jungWaagen->mod(weight); }
void StoreHusbandry::delJungWaage(const QString &id) { m_store.m_jungWaagen->del(id); }
QList<JUNGWAAGE_> StoreHusbandry::getJungWaagenOfTier(const QString &young) { return m_store.m_jungWaagen->ofTier(young); }
// Every listed key is handed to m_jungWaagen->delMany in one call.
void StoreHusbandry::delJungWaagen(const QStringList &ids) { m_store.m_jungWaagen->delMany(ids); }

// Photos
void StoreHusbandry::addPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot)
{
    // add and set take the same arguments; how they differ is decided inside m_photos.
    m_store.m_photos->add(id, path, caption, row, slot);
}
void StoreHusbandry::setPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot)
{
    m_store.m_photos->set(id, path, caption, row, slot);
}
void StoreHusbandry::setCurrentStammPhoto(const QString &path, const QString &caption, int row, int slot)
{
    // No key is passed; m_photos chooses which record counts as the current one.
    m_store.m_photos->setCurrentStamm(path, caption, row, slot);
}
QList<PHOTO_> StoreHusbandry::getPhotoList(const QString &id) { return m_store.m_photos->list(id); }
QStringList StoreHusbandry::getPhotoPaths(const QString &id) { return m_store.m_photos->paths(id); }

// Show results
QString StoreHusbandry::addTrophy(const TROPHY_ &result) { return m_store.m_trophies->add(result); }
QString StoreHusbandry::findTrophyId(const QString &id) { return m_store.m_trophies->findId(id); }
TROPHY_ StoreHusbandry::getTrophy(const QString &id) { return m_store.m_trophies->get(id); }
void StoreHusbandry::modTrophy(const TROPHY_ &result) { m_store.m_trophies->mod(result); }
bool StoreHusbandry::delTrophy(const QString &id) { return m_store.m_trophies->del(id); }
QList<TROPHY_> StoreHusbandry::getTrophyList(const QString &animal) { return m_store.m_trophies->list(animal); }
QList<TROPHY_> StoreHusbandry::getTrophiesByDate() { return m_store.m_trophies->listByDate(); }
// TrophyRecords::awardTextKey is called as a static member, so this needs no trophies record
// object and no store state.
QString ObjectDataStore::awardTextKey(const QString &animal) { return TrophyRecords::awardTextKey(animal); }
// The comment is read per animal but written from a whole TROPHY_, so the caller must fill in
// whatever setKomment uses to find the animal.
QString StoreHusbandry::getTrophyKomment(const QString &animal) { return m_store.m_trophies->komment(animal); }
void StoreHusbandry::setTrophyKomment(const TROPHY_ &result) { m_store.m_trophies->setKomment(result); }

// Appointments and notes
QString StoreCalendar::addTermin(const TERMIN_ &appointment) { return m_store.m_termine->add(appointment); }
TERMIN_ StoreCalendar::getTermin(const QString &id) { return m_store.m_termine->get(id); }
void StoreCalendar::modTermin(const QString &id, const TERMIN_ &appointment) { m_store.m_termine->mod(id, appointment); }
void StoreCalendar::delTermin(const QString &id) { m_store.m_termine->del(id); }
QString StoreCalendar::addNotiz(const NOTIZ_ &note) { return m_store.m_notizen->add(note); }
// Notes are fetched and changed by chapter. getNotizId and getNotizChapter convert between chapter
// and key.
NOTIZ_ StoreCalendar::getNotiz(const QString &chapter) { return m_store.m_notizen->get(chapter); }
void StoreCalendar::modNotiz(const QString &chapter, const NOTIZ_ &note) { m_store.m_notizen->mod(chapter, note); }
// Deleting a note needs the book as well as the chapter.
void StoreCalendar::delNotiz(const QString &chapter, const QString &book) { m_store.m_notizen->del(chapter, book); }
QString StoreCalendar::getNotizId(const QString &chapter) { return m_store.m_notizen->id(chapter); }
QString StoreCalendar::getNotizChapter(const QString &id) { return m_store.m_notizen->chapter(id); }
NAMEIDLISTEN_ StoreCalendar::getNotizChaptersOfBook(const QString &book) { return m_store.m_notizen->chaptersOfBook(book); }
QStringList StoreCalendar::getBook0NotizTexts() { return m_store.m_notizen->book0Texts(); }

// Colour terms
void StoreColourTerms::addTranslation(const TRANSLATION_ &term) { m_store.m_translations->add(term); }
// code is handed on to m_translations->setText unchanged.
void StoreColourTerms::setTranslationText(const QString &id, const QString &text, int code)
{
    m_store.m_translations->setText(id, text, code);
}
QStringList StoreColourTerms::getTranslationsOfKat(const QString &kat) { return m_store.m_translations->ofKat(kat); }
QStringList StoreColourTerms::getTranslationsOfGer(const QString &ger) { return m_store.m_translations->ofGer(ger); }
QStringList StoreColourTerms::getAgoutiTerms() { return m_store.m_translations->agoutiTerms(); }
QString StoreColourTerms::getTranslationGen(const QString &name) { return m_store.m_translations->gen(name); }
// Lookups by O1 and by Ger are separate calls with separate record lookups.
QString StoreColourTerms::getTranslationByO1(const QString &o1) { return m_store.m_translations->byO1(o1); }
QString StoreColourTerms::getTranslationByGer(const QString &ger) { return m_store.m_translations->byGer(ger); }
QString StoreColourTerms::getTranslationGer(const QString &name) { return m_store.m_translations->ger(name); }
int StoreColourTerms::countTranslations() { return m_store.m_translations->count(); }
QList<TRANSLATION_> StoreColourTerms::getTranslationRecords() { return m_store.m_translations->all(); }
// Returns the whole translation record for an O1 value, where getTranslationByO1 gives only a
// string.
TRANSLATION_ StoreColourTerms::getTranslationRecordByO1(const QString &o1) { return m_store.m_translations->recordByO1(o1); }

// Diary and favourites
QString StoreCalendar::addDiary(const QString &id, const DIARY_ &entry) { return m_store.m_diary->add(id, entry); }
DIARY_ StoreCalendar::getDiary(const QString &id) { return m_store.m_diary->get(id); }
void StoreCalendar::delDiary(const QString &id) { m_store.m_diary->del(id); }
QString StoreCalendar::findDiaryId(const QString &id) { return m_store.m_diary->findId(id); }
QStringList StoreCalendar::getDiaryIdsOfAnimal(const QString &animal) { return m_store.m_diary->idsOfAnimal(animal); }
void StoreColourTerms::addFavorit(const COLOR_ &colour) { m_store.m_favoriten->add(colour); }
// byBreed is handed on to get, has and del alike, so the same name can be looked up in either way.
COLOR_ StoreColourTerms::getFavorit(const QString &name, bool byBreed) { return m_store.m_favoriten->get(name, byBreed); }
bool StoreColourTerms::hasFavorit(const QString &name, bool byBreed) { return m_store.m_favoriten->has(name, byBreed); }
bool StoreColourTerms::delFavorit(const QString &name, bool byBreed) { return m_store.m_favoriten->del(name, byBreed); }
QStringList StoreColourTerms::getFavoritRassen() { return m_store.m_favoriten->rassen(); }
QStringList StoreColourTerms::getFavoritFarben() { return m_store.m_favoriten->farben(); }
