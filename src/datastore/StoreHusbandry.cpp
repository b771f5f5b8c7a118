#include "StoreHusbandry.h"

#include "BemerkungRecords.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "JungWaageRecords.h"
#include "JungtierRecords.h"
#include "KRANKHEIT_.h"
#include "KrankheitRecords.h"
#include "MEDIKATION_.h"
#include "PHOTO_.h"
#include "PhotoRecords.h"
#include "TROPHY_.h"
#include "TrophyRecords.h"
#include "WAAGE_.h"
#include "WaageRecords.h"

StoreHusbandry::StoreHusbandry(JungtierRecords &jungtiere, BemerkungRecords &bemerkungen, KrankheitRecords &krankheiten,
                               WaageRecords &waagen, JungWaageRecords &jungWaagen, PhotoRecords &photos,
                               TrophyRecords &trophies)
    : m_jungtiere(jungtiere), m_bemerkungen(bemerkungen), m_krankheiten(krankheiten), m_waagen(waagen),
      m_jungWaagen(jungWaagen), m_photos(photos), m_trophies(trophies)
{
}

// Remark memos
QString StoreHusbandry::getBemerkung(const QString &id) { return m_bemerkungen.get(id); }
void StoreHusbandry::setBemerkung(const QString &id, const QString &text) { m_bemerkungen.set(id, text); }
bool StoreHusbandry::delBemerkung(const QString &id) { return m_bemerkungen.del(id); }
QString StoreHusbandry::getBemerkung2(const QString &id) { return m_bemerkungen.get2(id); }
QString StoreHusbandry::getBemerkungRaw(const QString &id) { return m_bemerkungen.getRaw(id); }
QString StoreHusbandry::getBemerkung2Raw(const QString &id) { return m_bemerkungen.get2Raw(id); }
void StoreHusbandry::setBemerkung2(const QString &id, const QString &text) { m_bemerkungen.set2(id, text); }
bool StoreHusbandry::delBemerkung2(const QString &id) { return m_bemerkungen.del2(id); }

// Illnesses and treatments
void StoreHusbandry::addKrankheit(const KRANKHEIT_ &illness) { m_krankheiten.add(illness); }
KRANKHEIT_ StoreHusbandry::getKrankheit(const QString &id) { return m_krankheiten.get(id); }
QList<KRANKHEIT_> StoreHusbandry::getKrankheitenOfTier(const QString &animal) { return m_krankheiten.ofTier(animal); }
void StoreHusbandry::modKrankheit(const KRANKHEIT_ &illness) { m_krankheiten.mod(illness); }
void StoreHusbandry::delKrankheit(const QString &id) { m_krankheiten.del(id); }
void StoreHusbandry::delKrankheitenOfTier(const QString &animal) { m_krankheiten.delOfTier(animal); }
void StoreHusbandry::addMedikation(const MEDIKATION_ &treatment) { m_krankheiten.addMedikation(treatment); }
MEDIKATION_ StoreHusbandry::getMedikation(const QString &illness) { return m_krankheiten.getMedikation(illness); }
void StoreHusbandry::modMedikation(const MEDIKATION_ &treatment) { m_krankheiten.modMedikation(treatment); }
void StoreHusbandry::delMedikation(const QString &illness) { m_krankheiten.delMedikation(illness); }
QList<MEDIKATION_> StoreHusbandry::getLaufendeMedikationen(const QDate &day)
{
    return m_krankheiten.laufendeMedikationen(day);
}

// Weighings
QString StoreHusbandry::addWaage(const WAAGE_ &weighing) { return m_waagen.add(weighing); }
bool StoreHusbandry::hasWaage(const QString &id) { return m_waagen.has(id); }
WAAGE_ StoreHusbandry::getWaage(const QString &id) { return m_waagen.get(id); }
void StoreHusbandry::modWaage(const WAAGE_ &weighing) { m_waagen.mod(weighing); }
WAAGE_ StoreHusbandry::getWaageOfDate(const QString &animal, const QString &dayText)
{
    return m_waagen.ofDate(animal, dayText);
}
void StoreHusbandry::delWaage(const QString &id) { m_waagen.del(id); }
QList<WAAGE_> StoreHusbandry::getWaagenOfTier(const QString &animal) { return m_waagen.ofTier(animal); }
void StoreHusbandry::delWaagenOfTier(const QString &animal) { m_waagen.delOfTier(animal); }
void StoreHusbandry::addJungWaageDaten(const JUNGWAAGEDATEN_ &dates) { m_jungWaagen.addDaten(dates); }
JUNGWAAGEDATEN_ StoreHusbandry::getJungWaageDaten(const QString &litter) { return m_jungWaagen.getDaten(litter); }
void StoreHusbandry::modJungWaageDaten(const JUNGWAAGEDATEN_ &dates) { m_jungWaagen.modDaten(dates); }
void StoreHusbandry::addJungWaage(const JUNGWAAGE_ &weight) { m_jungWaagen.add(weight); }
JUNGWAAGE_ StoreHusbandry::getJungWaage(const QString &id) { return m_jungWaagen.get(id); }
void StoreHusbandry::modJungWaage(const JUNGWAAGE_ &weight) { m_jungWaagen.mod(weight); }
void StoreHusbandry::delJungWaage(const QString &id) { m_jungWaagen.del(id); }
QList<JUNGWAAGE_> StoreHusbandry::getJungWaagenOfTier(const QString &young) { return m_jungWaagen.ofTier(young); }
void StoreHusbandry::delJungWaagen(const QStringList &ids) { m_jungWaagen.delMany(ids); }
void StoreHusbandry::delJungWaagenOfTier(const QString &id) { m_jungtiere.delWaagen(id); }

// Photos
void StoreHusbandry::addPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot)
{
    m_photos.add(id, path, caption, row, slot);
}
void StoreHusbandry::setPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot)
{
    m_photos.set(id, path, caption, row, slot);
}
void StoreHusbandry::setCurrentStammPhoto(const QString &path, const QString &caption, int row, int slot)
{
    m_photos.setCurrentStamm(path, caption, row, slot);
}
QList<PHOTO_> StoreHusbandry::getPhotoList(const QString &id) { return m_photos.list(id); }
QStringList StoreHusbandry::getPhotoPaths(const QString &id) { return m_photos.paths(id); }

// Show results
QString StoreHusbandry::addTrophy(const TROPHY_ &result) { return m_trophies.add(result); }
QString StoreHusbandry::findTrophyId(const QString &id) { return m_trophies.findId(id); }
TROPHY_ StoreHusbandry::getTrophy(const QString &id) { return m_trophies.get(id); }
void StoreHusbandry::modTrophy(const TROPHY_ &result) { m_trophies.mod(result); }
bool StoreHusbandry::delTrophy(const QString &id) { return m_trophies.del(id); }
QList<TROPHY_> StoreHusbandry::getTrophyList(const QString &animal) { return m_trophies.list(animal); }
QList<TROPHY_> StoreHusbandry::getTrophiesByDate() { return m_trophies.listByDate(); }
QString StoreHusbandry::getTrophyKomment(const QString &animal) { return m_trophies.komment(animal); }
void StoreHusbandry::setTrophyKomment(const TROPHY_ &result) { m_trophies.setKomment(result); }
