#include "StoreBreeding.h"

#include "NAMEIDLISTEN_.h"
#include "VERPAARUNG_.h"
#include "VerpaarungRecords.h"
#include "WURF_.h"
#include "ZUCHTGRUPPE_.h"
#include "ZUCHTPAAR_.h"
#include "ZuchtgruppeRecords.h"
#include "ZuchtpaarRecords.h"

StoreBreeding::StoreBreeding(ZuchtpaarRecords &zuchtpaare, VerpaarungRecords &verpaarungen,
                             ZuchtgruppeRecords &zuchtgruppen)
    : m_zuchtpaare(zuchtpaare), m_verpaarungen(verpaarungen), m_zuchtgruppen(zuchtgruppen)
{
}

// Breeding pairs
QString StoreBreeding::addZuchtpaar(const ZUCHTPAAR_ &pair) { return m_zuchtpaare.add(pair); }
ZUCHTPAAR_ StoreBreeding::getZuchtpaar(const QString &id) { return m_zuchtpaare.get(id); }
void StoreBreeding::modZuchtpaar(const ZUCHTPAAR_ &pair) { m_zuchtpaare.mod(pair); }
void StoreBreeding::delZuchtpaar(const QString &id) { m_zuchtpaare.del(id); }
void StoreBreeding::setZuchtpaarWurf(const QString &id, const QString &wurf) { m_zuchtpaare.setWurf(id, wurf); }
bool StoreBreeding::clearZuchtpaarWurf(const QString &animal, bool male, const QString &wurf)
{
    return m_zuchtpaare.clearWurf(animal, male, wurf);
}
void StoreBreeding::delZuchtpaareOfTier(const QString &animal, bool male) { m_zuchtpaare.delOfTier(animal, male); }
void StoreBreeding::delZuchtpaareOfWurf(const QString &wurf) { m_zuchtpaare.delOfWurf(wurf); }
bool StoreBreeding::hasZuchtpaarForWurf(const QString &wurf) { return m_zuchtpaare.hasForWurf(wurf); }
bool StoreBreeding::hasOpenZuchtpaar(const QString &female, const QDate &from)
{
    return m_zuchtpaare.hasOpen(female, from);
}
QStringList StoreBreeding::getZuchtpaarIds(const QString &animal, bool female)
{
    return m_zuchtpaare.ids(animal, female);
}
QStringList StoreBreeding::getZuchtpaarDates(const QString &animal) { return m_zuchtpaare.dates(animal); }
ZUCHTPAAR_ StoreBreeding::getLatestZuchtpaar(const QString &female) { return m_zuchtpaare.latest(female); }
QList<ZUCHTPAAR_> StoreBreeding::getZuchtpaareForWurf(const WURF_ &litter) { return m_zuchtpaare.forWurf(litter); }

// Foreign litters and breeding groups
QString StoreBreeding::addVerpaarung(const VERPAARUNG_ &litter) { return m_verpaarungen.add(litter); }
VERPAARUNG_ StoreBreeding::getVerpaarung(const QString &id) { return m_verpaarungen.get(id); }
void StoreBreeding::delVerpaarung(const QString &id) { m_verpaarungen.del(id); }
QString StoreBreeding::addZuchtgruppe(const ZUCHTGRUPPE_ &group) { return m_zuchtgruppen.add(group); }
ZUCHTGRUPPE_ StoreBreeding::getZuchtgruppeByName(const QString &designation)
{
    return m_zuchtgruppen.byName(designation);
}
void StoreBreeding::modZuchtgruppe(const ZUCHTGRUPPE_ &group) { m_zuchtgruppen.mod(group); }
void StoreBreeding::delZuchtgruppe(const QString &designation) { m_zuchtgruppen.del(designation); }
QString StoreBreeding::getZuchtgruppeIdByName(const QString &designation)
{
    return m_zuchtgruppen.idByName(designation);
}
QString StoreBreeding::getZuchtgruppeName(const QString &id) { return m_zuchtgruppen.name(id); }
QStringList StoreBreeding::getZuchtgruppeNames() { return m_zuchtgruppen.names(); }
NAMEIDLISTEN_ StoreBreeding::getZuchtgruppeNameIds() { return m_zuchtgruppen.nameIds(); }
