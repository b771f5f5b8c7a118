#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

class JungtierRecords;
class StoreStock;
class StoreCore;
namespace xbase {
class Table;
} // namespace xbase

// Illnesses, treatments, weighings, young weighings, photos, show results and remark memos.
// Reached as ObjectDataStore::instance().husbandry().
class StoreHusbandry : public StoreGroup
{
public:
    StoreHusbandry(StoreCore &core, JungtierRecords &jungtiere, StoreStock &stock);

    // Through the young animals' records, which delete them with a young animal too.
    STORE_WRITE void delJungWaagenOfTier(const QString &id);

    // Husbandry, health, calendar and colour-term records: illnesses, weighings,
    // photos, show results, appointments, notes, colour terms, diary, favourites.
    //
    // Illnesses (ill.dbf) and the treatment period of each (idau.dbf). Both tables
    // open together; the caller chooses the illness IDs.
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

    // Weighings of animals (waa.dbf), dated "dd.MM.yyyy" whatever the user's date format.
    STORE_WRITE QString addWaage(const WAAGE_ &weighing); // the new ID; null when it could not be stored
    bool hasWaage(const QString &id);
    WAAGE_ getWaage(const QString &id); // the remarks as stored, line breaks kept
    STORE_WRITE void modWaage(const WAAGE_ &weighing); // the animal stays; appends when absent
    WAAGE_ getWaageOfDate(const QString &animal, const QString &dayText); // "dd.MM.yyyy"; ID as stored and grams only
    QList<WAAGE_> getWaagenOfTier(const QString &animal); // IDs as stored, remarks on one line
    STORE_WRITE void delWaage(const QString &id);
    STORE_WRITE void delWaagenOfTier(const QString &animal);
    // The weighing dates of litters (juwa.dbf) and the weights of their young on
    // those dates (juwati.dbf), dated "dd.MM.yyyy" whatever the user's date format.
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
    // Rows of three slots with a caption each, told apart by their row number;
    // slots are 0 to 2, another slot stores nothing. The main picture's path is
    // read by the stock animals' records.
    STORE_WRITE void addPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot);
    // The picture alone into every row with the row number; appends when there is none.
    STORE_WRITE void setPhoto(const QString &id, const QString &path, const QString &caption, int row, int slot);
    // Picture and caption of the current stock animal's row.
    STORE_WRITE void setCurrentStammPhoto(const QString &path, const QString &caption, int row, int slot);
    QList<PHOTO_> getPhotoList(const QString &id); // full paths, rows in tag order

    // Remark memos, keyed by the ID of a record elsewhere: bem.dbf for stock
    // animals, bem2.dbf as a second memo per ID (litters, young, breeding pairs,
    // stock animals). Remarks read back on one line.
    QString getBemerkung(const QString &id); // null when the ID has none
    QString getBemerkungRaw(const QString &id); // line breaks kept; null when the ID has none
    STORE_WRITE void setBemerkung(const QString &id, const QString &text);
    STORE_WRITE bool delBemerkung(const QString &id);
    QString getBemerkung2(const QString &id); // null when the ID has none
    QString getBemerkung2Raw(const QString &id); // line breaks kept; null when the ID has none
    STORE_WRITE void setBemerkung2(const QString &id, const QString &text);
    STORE_WRITE bool delBemerkung2(const QString &id); // else the first remark of the ID
    QStringList getPhotoPaths(const QString &id);  // stored names, empty slots skipped

    // Show results (shf.dbf). The comment of an animal's earliest result is also
    // the text printed beside it in pedigrees.
    //
    // The award text of a certificate lies in a row whose TID is "abs" followed by
    // the animal's key. TID holds 7 characters, so from five-character keys on
    // that TID would be cut and two animals (12345, 12346) would share one row.
    // Such a key is kept whole in the info table instead, naming the ID of its own
    // row, whose TID is a bare "abs" (no animal's key, so no list shows it). Rows
    // written under a cut TID by earlier versions are still read while an animal
    // has no row of its own.
    static QString awardTextKey(const QString &animal); // the TID of the animal's award text
    STORE_WRITE QString addTrophy(const TROPHY_ &result);
    QString findTrophyId(const QString &id);
    TROPHY_ getTrophy(const QString &id); // without the animal; the memos as stored, line breaks kept
    STORE_WRITE void modTrophy(const TROPHY_ &result);
    STORE_WRITE bool delTrophy(const QString &id);
    QList<TROPHY_> getTrophyList(const QString &animal); // the animal's results in TID order, award text not among them
    // Every row of shf.dbf in date order with its animal (TID as stored), award texts included.
    QList<TROPHY_> getTrophiesByDate();
    QString getTrophyKomment(const QString &animal);
    STORE_WRITE void setTrophyKomment(const TROPHY_ &result); // appends a row for an animal without results

private:
    QList<int> photoRowsNumbered(const QString &id, int row, bool firstOnly);

    enum class TrophyMemos { OnOneLine, AsStored };
    TROPHY_ readTrophyRow(const xbase::Table &row, TrophyMemos memos = TrophyMemos::OnOneLine) const;
    const xbase::Table *trophyKommentRow(const QString &animal);
    bool fitsTrophyTid(const QString &tid);
    QString awardRowId(const QString &tid); // the row an award text of a long key owns; null when none
    void setLongTrophyKomment(const QString &tid, const QString &text);

    StoreCore &m_core;
    JungtierRecords &m_jungtiere;
    StoreStock &m_stock;
};
