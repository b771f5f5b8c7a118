/*
 * Forwards StoreStock's list, name and HTML queries to m_lists, one call each, keeping no state of
 * its own. The two reload methods choose the sex by a flag, true for females.
 */
#include "StoreStock.h"

#include "NAMEIDLISTEN_.h"
#include "StammListRow.h"
#include "StammLists.h"

// The whole list is asked for with a null ID, where getStammListRow passes the one ID it wants.
QList<StammListRow> StoreStock::getStammListRows(bool withColours) { return m_lists->listRows(QString(), withColours); }

StammListRow StoreStock::getStammListRow(const QString &id)
{
    // Colours are always asked for here; an ID that yields no row gives a default StammListRow.
    const QList<StammListRow> rows = m_lists->listRows(id, true);
    return rows.isEmpty() ? StammListRow() : rows.first();
}

// The name lists and queries
void StoreStock::reloadWeibchenLists() { m_lists->reload(true); }
void StoreStock::reloadMaennchenLists() { m_lists->reload(false); }
NAMEIDLISTEN_ StoreStock::getStammNameIds(bool females) { return m_lists->nameIds(females); }
QStringList StoreStock::getStammNamesInStock() { return m_lists->namesInStock(); }
QStringList StoreStock::getStammNamesStatusBelow3() { return m_lists->namesStatusBelow3(); }
QStringList StoreStock::getStammNamesForContract() { return m_lists->namesForContract(); }
QStringList StoreStock::getFormerMaennchenNames() { return m_lists->formerMaennchenNames(); }
QStringList StoreStock::getFormerWeibchenNames() { return m_lists->formerWeibchenNames(); }
QStringList StoreStock::getZuchtWeibchenIds() { return m_lists->zuchtWeibchenIds(); }
QStringList StoreStock::getAngebotStammIds() { return m_lists->angebotIds(); }
QStringList StoreStock::getStammIdsByHerkunft(const QString &herkunft) { return m_lists->idsByHerkunft(herkunft); }
QStringList StoreStock::getStammIdsByAbnehmer(const QString &abnehmer) { return m_lists->idsByAbnehmer(abnehmer); }
QString StoreStock::getStammIdByName(const QString &name) { return m_lists->idByName(name); }
bool StoreStock::hasStammName(const QString &name) { return m_lists->hasName(name); }
int StoreStock::countStammtiere() { return m_lists->count(); }
QString StoreStock::getStammHtml(const QString &id, const QString &caption) { return m_lists->html(id, caption); }
QString StoreStock::getZuchtStammHtml(const QString &gruppe) { return m_lists->zuchtStammHtml(gruppe); }
QString StoreStock::getZuchttierStatistikHtml() { return m_lists->zuchttierStatistikHtml(); }
