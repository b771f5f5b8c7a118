#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// Illnesses, treatments, weighings, young weighings, photos, show results and remark memos.
// Reached as ObjectDataStore::instance().husbandry().
class StoreHusbandry : public StoreGroup
{
public:
    StoreHusbandry(JungtierRecords &jungtiere, BemerkungRecords &bemerkungen, KrankheitRecords &krankheiten,
                   WaageRecords &waagen, JungWaageRecords &jungWaagen, PhotoRecords &photos, TrophyRecords &trophies);

    STORE_WRITE void delJungWaagenOfTier(const QString &id);

    // Husbandry, health, calendar and colour-term records: illnesses, weighings,
    // photos, show results, appointments, notes, colour terms, diary, favourites.
    STORE_WRITE void addKrankheit(const KRANKHEIT_ &illness);
    KRANKHEIT_ getKrankheit(const QString &id); // the memos as stored, line breaks kept
    QList<KRANKHEIT_> getKrankheitenOfTier(const QString &animal); // each with its date, the memos on one line
    STORE_WRITE void modKrankheit(const KRANKHEIT_ &illness); // an unknown ID changes nothing
    STORE_WRITE void delKrankheit(const QString &id);         // with its treatment period
    STORE_WRITE void delKrankheitenOfTier(const QString &animal); // each table packed once
    STORE_WRITE void addMedikation(const MEDIKATION_ &treatment);
    MEDIKATION_ getMedikation(const QString &illness);
    STORE_WRITE void modMedikation(const MEDIKATION_ &treatment);  // appends when the illness has none
    STORE_WRITE void delMedikation(const QString &illness);
    // The treatments still running after the day, by animal, each with its last day.
    QList<MEDIKATION_> getLaufendeMedikationen(const QDate &day);

    STORE_WRITE QString addWaage(const WAAGE_ &weighing); // the new ID; null when it could not be stored
    bool hasWaage(const QString &id);
    WAAGE_ getWaage(const QString &id); // the remarks as stored, line breaks kept
    STORE_WRITE void modWaage(const WAAGE_ &weighing); // the animal stays; appends when absent
    WAAGE_ getWaageOfDate(const QString &animal, const QString &dayText); // "dd.MM.yyyy"
    QList<WAAGE_> getWaagenOfTier(const QString &animal); // IDs as stored, remarks on one line
    STORE_WRITE void delWaage(const QString &id);
    STORE_WRITE void delWaagenOfTier(const QString &animal);
    STORE_WRITE void addJungWaageDaten(const JUNGWAAGEDATEN_ &dates);
    JUNGWAAGEDATEN_ getJungWaageDaten(const QString &litter);
    STORE_WRITE void modJungWaageDaten(const JUNGWAAGEDATEN_ &dates);
    STORE_WRITE void addJungWaage(const JUNGWAAGE_ &weight);
    JUNGWAAGE_ getJungWaage(const QString &id);
    STORE_WRITE void modJungWaage(const JUNGWAAGE_ &weight);
    STORE_WRITE void delJungWaage(const QString &id);
    QList<JUNGWAAGE_> getJungWaagenOfTier(const QString &young);
    STORE_WRITE void delJungWaagen(const QStringList &ids); // one pack for all of them

    // Photo rows (npho.dbf): paths are stored relative to the picture folder.
    STORE_WRITE void addPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot);
    STORE_WRITE void setPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot);
    STORE_WRITE void setCurrentStammPhoto(const QString &path, const QString &caption, int row, int slot);
    QList<PHOTO_> getPhotoList(const QString &id); // full paths, rows in tag order

    // Remark memos
    QString getBemerkung(const QString &id); // null when the ID has none
    QString getBemerkungRaw(const QString &id); // line breaks kept; null when the ID has none
    STORE_WRITE void setBemerkung(const QString &id, const QString &text);
    STORE_WRITE bool delBemerkung(const QString &id);
    QString getBemerkung2(const QString &id); // null when the ID has none
    QString getBemerkung2Raw(const QString &id); // line breaks kept; null when the ID has none
    STORE_WRITE void setBemerkung2(const QString &id, const QString &text);
    STORE_WRITE bool delBemerkung2(const QString &id); // else the first remark of the ID
    QStringList getPhotoPaths(const QString &id);  // stored names

    STORE_WRITE QString addTrophy(const TROPHY_ &result);
    QString findTrophyId(const QString &id);
    TROPHY_ getTrophy(const QString &id); // the memos as stored, line breaks kept
    STORE_WRITE void modTrophy(const TROPHY_ &result);
    STORE_WRITE bool delTrophy(const QString &id);
    QList<TROPHY_> getTrophyList(const QString &animal); // the animal's results in TID order, award text not among them
    // Every row of shf.dbf in date order with its animal (TID as stored), award texts included.
    QList<TROPHY_> getTrophiesByDate();
    QString getTrophyKomment(const QString &animal);
    STORE_WRITE void setTrophyKomment(const TROPHY_ &result);

private:
    JungtierRecords &m_jungtiere;
    BemerkungRecords &m_bemerkungen;
    KrankheitRecords &m_krankheiten;
    WaageRecords &m_waagen;
    JungWaageRecords &m_jungWaagen;
    PhotoRecords &m_photos;
    TrophyRecords &m_trophies;
};
