#include "ObjectDataStore.h"

#include "BECKEN_.h"
#include "BECKENTIER_.h"
#include "BeckenRecords.h"
#include "BeckenTierRecords.h"
#include "BemerkungRecords.h"
#include "VERPAARUNG_.h"
#include "VerpaarungRecords.h"
#include "WURF_.h"
#include "ZUCHTGRUPPE_.h"
#include "ZUCHTPAAR_.h"
#include "ZuchtgruppeRecords.h"
#include "ZuchtpaarRecords.h"

// Cages
QString ObjectDataStore::addBecken(const BECKEN_ &cage) { return m_becken->add(cage); }
BECKEN_ ObjectDataStore::getBecken(const QString &id) { return m_becken->get(id); }
QList<BECKEN_> ObjectDataStore::getBeckenList() { return m_becken->list(); }
void ObjectDataStore::modBecken(const BECKEN_ &cage) { m_becken->mod(cage); }
bool ObjectDataStore::delBecken(const QString &id) { return m_becken->del(id); }
void ObjectDataStore::setBeckenCleaned(const QString &id, const QString &dayText) { m_becken->setCleaned(id, dayText); }
bool ObjectDataStore::isBeckenCleaningDue() { return m_becken->isCleaningDue(); }
bool ObjectDataStore::hasBeckenTiere(const QString &id) { return m_becken->hasTiere(id); }
QString ObjectDataStore::getBeckenName(const QString &id) { return m_becken->name(id); }
QString ObjectDataStore::getBeckenIdByName(const QString &designation) { return m_becken->idByName(designation); }
QStringList ObjectDataStore::getBeckenNames() { return m_becken->names(); }
QStringList ObjectDataStore::getBeckenIds() { return m_becken->ids(); }
QList<BECKENTIER_> ObjectDataStore::getBeckenStammtiere(const QString &id, bool withGone)
{
    return m_beckenTiere->stammtiere(id, withGone);
}
QList<BECKENTIER_> ObjectDataStore::getBeckenJungtiere(const QString &id) { return m_beckenTiere->eigeneJungtiere(id); }
QList<BECKENTIER_> ObjectDataStore::getMutterJungtiere(const QString &mother)
{
    return m_beckenTiere->mutterJungtiere(mother);
}
int ObjectDataStore::clearBeckenInJungtiere(const QString &id) { return m_beckenTiere->clearJungtierBecken(id); }

// Breeding pairs
QString ObjectDataStore::addZuchtpaar(const ZUCHTPAAR_ &pair) { return m_zuchtpaare->add(pair); }
ZUCHTPAAR_ ObjectDataStore::getZuchtpaar(const QString &id) { return m_zuchtpaare->get(id); }
void ObjectDataStore::modZuchtpaar(const ZUCHTPAAR_ &pair) { m_zuchtpaare->mod(pair); }
void ObjectDataStore::delZuchtpaar(const QString &id) { m_zuchtpaare->del(id); }
void ObjectDataStore::setZuchtpaarWurf(const QString &id, const QString &wurf) { m_zuchtpaare->setWurf(id, wurf); }
bool ObjectDataStore::clearZuchtpaarWurf(const QString &animal, bool male, const QString &wurf)
{
    return m_zuchtpaare->clearWurf(animal, male, wurf);
}
void ObjectDataStore::delZuchtpaareOfTier(const QString &animal, bool male) { m_zuchtpaare->delOfTier(animal, male); }
void ObjectDataStore::delZuchtpaareOfWurf(const QString &wurf) { m_zuchtpaare->delOfWurf(wurf); }
bool ObjectDataStore::hasZuchtpaarForWurf(const QString &wurf) { return m_zuchtpaare->hasForWurf(wurf); }
bool ObjectDataStore::hasOpenZuchtpaar(const QString &female, const QDate &from)
{
    return m_zuchtpaare->hasOpen(female, from);
}
QStringList ObjectDataStore::getZuchtpaarIds(const QString &animal, bool female)
{
    return m_zuchtpaare->ids(animal, female);
}
QStringList ObjectDataStore::getZuchtpaarDates(const QString &animal) { return m_zuchtpaare->dates(animal); }
ZUCHTPAAR_ ObjectDataStore::getLatestZuchtpaar(const QString &female) { return m_zuchtpaare->latest(female); }
QList<ZUCHTPAAR_> ObjectDataStore::getZuchtpaareForWurf(const WURF_ &litter) { return m_zuchtpaare->forWurf(litter); }

// Foreign litters and breeding groups
QString ObjectDataStore::addVerpaarung(const VERPAARUNG_ &litter) { return m_verpaarungen->add(litter); }
VERPAARUNG_ ObjectDataStore::getVerpaarung(const QString &id) { return m_verpaarungen->get(id); }
void ObjectDataStore::delVerpaarung(const QString &id) { m_verpaarungen->del(id); }
QString ObjectDataStore::addZuchtgruppe(const ZUCHTGRUPPE_ &group) { return m_zuchtgruppen->add(group); }
ZUCHTGRUPPE_ ObjectDataStore::getZuchtgruppeByName(const QString &designation)
{
    return m_zuchtgruppen->byName(designation);
}
void ObjectDataStore::modZuchtgruppe(const ZUCHTGRUPPE_ &group) { m_zuchtgruppen->mod(group); }
void ObjectDataStore::delZuchtgruppe(const QString &designation) { m_zuchtgruppen->del(designation); }
QString ObjectDataStore::getZuchtgruppeIdByName(const QString &designation)
{
    return m_zuchtgruppen->idByName(designation);
}
QString ObjectDataStore::getZuchtgruppeName(const QString &id) { return m_zuchtgruppen->name(id); }
QStringList ObjectDataStore::getZuchtgruppeNames() { return m_zuchtgruppen->names(); }
NAMEIDLISTEN_ ObjectDataStore::getZuchtgruppeNameIds() { return m_zuchtgruppen->nameIds(); }

// Remark memos
QString ObjectDataStore::getBemerkung(const QString &id) { return m_bemerkungen->get(id); }
void ObjectDataStore::setBemerkung(const QString &id, const QString &text) { m_bemerkungen->set(id, text); }
bool ObjectDataStore::delBemerkung(const QString &id) { return m_bemerkungen->del(id); }
QString ObjectDataStore::getBemerkung2(const QString &id) { return m_bemerkungen->get2(id); }
QString ObjectDataStore::getBemerkungRaw(const QString &id) { return m_bemerkungen->getRaw(id); }
QString ObjectDataStore::getBemerkung2Raw(const QString &id) { return m_bemerkungen->get2Raw(id); }
void ObjectDataStore::setBemerkung2(const QString &id, const QString &text) { m_bemerkungen->set2(id, text); }
bool ObjectDataStore::delBemerkung2(const QString &id) { return m_bemerkungen->del2(id); }
