#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// Litters, young animals, litter texts, young colours, young lists and counts.
// Reached as ObjectDataStore::instance().litters().
class StoreLitters : public StoreGroup
{
public:
    StoreLitters(StoreCore &core, StoreStock &stock, JungtierRecords &jungtiere,
                 JungtierLists &jungtierLists, WurfRecords &wuerfe);

    // Litters and young animals. Keys "as stored" keep their blank padding.
    bool hasWurfId(const QString &id);
    STORE_WRITE QString addWurf(const WURF_ &litter); // the new key; null when the litter could not be stored
    STORE_WRITE void modWurf(const WURF_ &litter);
    WURF_ getWurf(const QString &id);
    // Every litter in the order of its ID tag, for the lists that group litters.
    QList<WURF_> getWurfRows();
    QStringList getWurfIds(const QString &animal, bool asFather); // as stored
    QStringList getWurfIdsOfStamm(const QString &animal);
    QStringList getWurfIdsOfPaar(const QString &mother, const QString &father);
    QDate getLastWurfDate(const QString &mother);   // 1 January 1900 when she has no dated litter
    QList<int> getWurfJahre(const QString &mother); // of all litters for an empty key; 0 for no date
    STORE_WRITE void delWurf(const QString &id);                // with its young, their reservations and colour rows
    STORE_WRITE int delWurfeOfStamm(const QString &animal);

    STORE_WRITE void addJungtier(const JUNGTIER_ &young);
    JUNGTIER_ getJungtier(const QString &id); // the buyer's designation in place of the key, the remark as stored
    // A buyer slot that still holds the designation read keeps the stored buyer key.
    STORE_WRITE void modJungtier(const QString &id, const JUNGTIER_ &young);
    STORE_WRITE void modJungtierFromStamm(const QString &id, const JUNGTIER_ &young);
    STORE_WRITE void delJungtier(const QString &id); // with its reservation, colour row and weighings
    // The young's defects remark, castration value, extras row and remark row.
    STORE_WRITE void delJungtierExtras(const QString &id);
    STORE_WRITE void setJungtierStamm(const QString &id, const QString &stammId, const QString &name);
    STORE_WRITE void setJungtierTod(const QString &id, const TOD_ &death);
    STORE_WRITE void setJungtierBecken(const QString &id, const QString &becken);
    STORE_WRITE void setJungtierAbgabe(const QString &id, const ABGABE_ &handOver);
    STORE_WRITE void clearJungtierAbgabe(const QString &id);
    STORE_WRITE void setJungtierEx1(const QString &id, const QString &text);
    STORE_WRITE void setJungtierEx2(const QString &id, const QString &text);
    STORE_WRITE void setJungtierCode(const QString &id, const QString &text);
    QStringList getJungtierEltern(const QString &id); // mother, father, litter date; empty when missing

    STORE_WRITE void addWurfText(const WURFTEXT_ &text);
    STORE_WRITE void modWurfText(const WURFTEXT_ &text);
    WURFTEXT_ getWurfText(const QString &id); // the picture as a full path
    STORE_WRITE void setWurfBemerkung(const QString &id, const QString &remark, const QString &picture);
    STORE_WRITE void addJungtierColor(const QString &id, const COLOR_ &colour);
    STORE_WRITE void modJungtierColor(const QString &id, const COLOR_ &colour);
    COLORDATA_ getJungtierColor(const QString &id);      // gene codes reduced as key 150 says
    COLORDATA_ getJungtierColorPlain(const QString &id); // gene codes in full
    STORE_WRITE bool delJungtierColor(const QString &id);

    QStringList getJungtierIds(const QString &wurf); // as stored
    QStringList getJungtierNummern(const QString &wurf);
    int countJungtiere(const QString &wurf);
    QStringList getJungtierIdsByAbnehmer(const QString &abnehmer);
    int countAbgabenOfAbnehmer(const QString &abnehmer);
    QStringList getVerfuegbareJungtierIds();
    QStringList getVerfuegbareJungtierTexts();
    // The same young in the order of their litters, with their colour texts.
    QList<VerfuegbarJungtierRow> getVerfuegbareJungtierRows();
    // Every young in the order of its litter key, with its columns only: the
    // buyer key as stored, no remark, no colour texts.
    QList<JUNGTIER_> getJungtierRows();
    QStringList getJungtierEx1List(); // "EX1$$$TID"
    QList<int> getJungtierAbgabeJahre();
    QList<int> getJungtierTodJahre();
    QList<int> getWurfCounts(const QString &wurf);
    double countTotgeburten();
    QString getWurfStaerkeText(const QString &wurf);

private:
    StoreCore &m_core;
    StoreStock &m_stock;
    JungtierRecords &m_jungtiere;
    JungtierLists &m_jungtierLists;
    WurfRecords &m_wuerfe;
};
