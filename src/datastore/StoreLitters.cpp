/*
 * Presents litters, young animals and their lists as one group while holding no data of its own.
 * Litter calls go to WurfRecords, single-young calls to JungtierRecords, and list and count
 * queries to JungtierLists. Only delJungtierExtras works on tables directly: it removes rows in
 * Bem2, Inforp and Littername through StoreCore, then hands the rest to StoreStock. The
 * constructor keeps references, so each helper must outlive this object.
 */
#include "StoreLitters.h"

#include "ABGABE_.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "ColourTexts.h"
#include "JUNGTIER_.h"
#include "JungtierLists.h"
#include "JungtierRecords.h"
#include "StoreStock.h"
#include "StoreColumns.h"
#include "StoreCore.h"
#include "TOD_.h"
#include "VerfuegbarJungtierRow.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "WurfRecords.h"

StoreLitters::StoreLitters(StoreCore &core, StoreStock &stock, JungtierRecords &jungtiere,
                           JungtierLists &jungtierLists, WurfRecords &wuerfe)
    : m_core(core), m_stock(stock), m_jungtiere(jungtiere), m_jungtierLists(jungtierLists), m_wuerfe(wuerfe)
{
}

// Litters
bool StoreLitters::hasWurfId(const QString &id) { return m_wuerfe.hasId(id); }
// The key and its null-on-failure result are those of WurfRecords::add, passed back unchanged.
QString StoreLitters::addWurf(const WURF_ &litter) { return m_wuerfe.add(litter); }
void StoreLitters::modWurf(const WURF_ &litter) { m_wuerfe.mod(litter); }
WURF_ StoreLitters::getWurf(const QString &id) { return m_wuerfe.get(id); }
QStringList StoreLitters::getWurfIds(const QString &animal, bool asFather)
{
    return m_wuerfe.ids(animal, asFather);
}
QStringList StoreLitters::getWurfIdsOfStamm(const QString &animal) { return m_wuerfe.idsOfStamm(animal); }
QStringList StoreLitters::getWurfIdsOfPaar(const QString &mother, const QString &father)
{
    return m_wuerfe.idsOfPaar(mother, father);
}
// Order and contents are as WurfRecords::all builds them.
QList<WURF_> StoreLitters::getWurfRows() { return m_wuerfe.all(); }
QDate StoreLitters::getLastWurfDate(const QString &mother) { return m_wuerfe.lastDate(mother); }
QList<int> StoreLitters::getWurfJahre(const QString &mother) { return m_wuerfe.jahre(mother); }
void StoreLitters::delWurf(const QString &id) { m_wuerfe.del(id); }
// The returned count comes from WurfRecords::delOfStamm.
int StoreLitters::delWurfeOfStamm(const QString &animal) { return m_wuerfe.delOfStamm(animal); }
void StoreLitters::addWurfText(const WURFTEXT_ &text) { m_wuerfe.addText(text); }
void StoreLitters::modWurfText(const WURFTEXT_ &text) { m_wuerfe.modText(text); }
WURFTEXT_ StoreLitters::getWurfText(const QString &id) { return m_wuerfe.text(id); }
void StoreLitters::setWurfBemerkung(const QString &id, const QString &remark, const QString &picture)
{
    m_wuerfe.setBemerkung(id, remark, picture);
}

// Young animals
void StoreLitters::addJungtier(const JUNGTIER_ &young) { m_jungtiere.add(young); }
// Single-young reads and writes, from here to the colour calls, go to JungtierRecords by key.
JUNGTIER_ StoreLitters::getJungtier(const QString &id) { return m_jungtiere.get(id); }
void StoreLitters::modJungtier(const QString &id, const JUNGTIER_ &young) { m_jungtiere.mod(id, young); }
void StoreLitters::modJungtierFromStamm(const QString &id, const JUNGTIER_ &young)
{
    m_jungtiere.modFromStamm(id, young);
}
void StoreLitters::delJungtier(const QString &id) { m_jungtiere.del(id); }

// What hangs on a young's key outside its own rows: removed with the young,
// so that a later young given the same key starts clean.
void StoreLitters::delJungtierExtras(const QString &id)
{
    using Id = store::TableId;
    // The key is simplified first, so " 12 " and "12" reach the same rows. An empty or all-blank
    // key returns before any table is touched.
    const QString key = id.simplified();
    if (key.isEmpty())
        return;
    // The defects remark is keyed by the young's key plus "E": for key "12" the Bem2 row "12E" is
    // dropped.
    const QString defects = key + QStringLiteral("E");
    // Each drop is guarded by hasKey, so absent rows are skipped rather than passed to dropKeyRow.
    if (m_core.hasKey(Id::Bem2, tag::ID, col::ID, defects))
        m_core.dropKeyRow(Id::Bem2, tag::ID, col::ID, defects, true);
    // Inforp is searched through the VORN tag against the EINS column. It is dropped with the last
    // flag false, unlike the other two drops.
    if (m_core.hasKey(Id::Inforp, tag::VORN, col::EINS, key))
        m_core.dropKeyRow(Id::Inforp, tag::VORN, col::EINS, key, false);
    if (m_core.hasKey(Id::Littername, tag::ID, col::ID, key))
        m_core.dropKeyRow(Id::Littername, tag::ID, col::ID, key, true);
    // StoreStock removes the remaining extras under the same simplified key.
    m_stock.delStammExtras(key);
}

void StoreLitters::setJungtierStamm(const QString &id, const QString &stammId, const QString &name)
{
    m_jungtiere.setStamm(id, stammId, name);
}
void StoreLitters::setJungtierTod(const QString &id, const TOD_ &death) { m_jungtiere.setTod(id, death); }
void StoreLitters::setJungtierBecken(const QString &id, const QString &becken)
{
    m_jungtiere.setBecken(id, becken);
}
void StoreLitters::setJungtierAbgabe(const QString &id, const ABGABE_ &handOver)
{
    m_jungtiere.setAbgabe(id, handOver);
}
void StoreLitters::clearJungtierAbgabe(const QString &id) { m_jungtiere.clearAbgabe(id); }
void StoreLitters::setJungtierEx1(const QString &id, const QString &text) { m_jungtiere.setEx1(id, text); }
void StoreLitters::setJungtierEx2(const QString &id, const QString &text) { m_jungtiere.setEx2(id, text); }
void StoreLitters::setJungtierCode(const QString &id, const QString &text) { m_jungtiere.setCode(id, text); }
QStringList StoreLitters::getJungtierEltern(const QString &id) { return m_jungtiere.eltern(id); }
void StoreLitters::addJungtierColor(const QString &id, const COLOR_ &colour) { m_jungtiere.addColor(id, colour); }
void StoreLitters::modJungtierColor(const QString &id, const COLOR_ &colour) { m_jungtiere.modColor(id, colour); }
COLORDATA_ StoreLitters::getJungtierColor(const QString &id)
{
    // The reduction flag is read from ColourTexts on each call; getJungtierColorPlain passes false
    // instead.
    return m_jungtiere.color(id, ColourTexts::reducedBySetting());
}
COLORDATA_ StoreLitters::getJungtierColorPlain(const QString &id) { return m_jungtiere.color(id, false); }
bool StoreLitters::delJungtierColor(const QString &id) { return m_jungtiere.delColor(id); }
// List and count queries from here on go to JungtierLists, not to JungtierRecords.
QStringList StoreLitters::getJungtierIds(const QString &wurf) { return m_jungtierLists.ids(wurf); }
QStringList StoreLitters::getJungtierNummern(const QString &wurf) { return m_jungtierLists.nummern(wurf); }
int StoreLitters::countJungtiere(const QString &wurf) { return m_jungtierLists.count(wurf); }
QStringList StoreLitters::getJungtierIdsByAbnehmer(const QString &abnehmer)
{
    return m_jungtierLists.idsByAbnehmer(abnehmer);
}
int StoreLitters::countAbgabenOfAbnehmer(const QString &abnehmer)
{
    return m_jungtierLists.countAbgabenOfAbnehmer(abnehmer);
}
QStringList StoreLitters::getVerfuegbareJungtierIds() { return m_jungtierLists.verfuegbareIds(); }
QStringList StoreLitters::getVerfuegbareJungtierTexts() { return m_jungtierLists.verfuegbareTexts(); }
QList<VerfuegbarJungtierRow> StoreLitters::getVerfuegbareJungtierRows() { return m_jungtierLists.verfuegbareRows(); }
QStringList StoreLitters::getJungtierEx1List() { return m_jungtierLists.ex1List(); }
QList<int> StoreLitters::getJungtierAbgabeJahre() { return m_jungtierLists.abgabeJahre(); }
QList<int> StoreLitters::getJungtierTodJahre() { return m_jungtierLists.todJahre(); }
QList<JUNGTIER_> StoreLitters::getJungtierRows() { return m_jungtierLists.allRows(); }
QList<int> StoreLitters::getWurfCounts(const QString &wurf) { return m_jungtierLists.wurfCounts(wurf); }
// The result is returned as the double that JungtierLists computes.
double StoreLitters::countTotgeburten() { return m_jungtierLists.countTotgeburten(); }
QString StoreLitters::getWurfStaerkeText(const QString &wurf) { return m_jungtierLists.wurfStaerkeText(wurf); }
