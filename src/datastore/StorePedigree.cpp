#include "StorePedigree.h"

#include "AHNENBOX_.h"
#include "AhnenRecords.h"
#include "ELTERN_.h"
#include "ElternRecords.h"
#include "FREMDTIER_.h"
#include "FremdtierRecords.h"
#include "KeyRedirection.h"
#include "PAARE_.h"
#include "StoreCore.h"

StorePedigree::StorePedigree(StoreCore &core, ElternRecords &eltern, FremdtierRecords &fremdtiere, AhnenRecords &ahnen)
    : m_core(core), m_eltern(eltern), m_fremdtiere(fremdtiere), m_ahnen(ahnen)
{
}

// Pedigree links
ELTERN_ StorePedigree::getEltern(const QString &key) { return m_eltern.get(key); }
bool StorePedigree::addEltern(const ELTERN_ &parents) { return m_eltern.add(parents); }
bool StorePedigree::modEltern(const ELTERN_ &parents) { return m_eltern.mod(parents); }
bool StorePedigree::setFremdtierEltern(const QString &key, const FREMDTIER_ &animal)
{
    return m_fremdtiere.setEltern(key, animal);
}
QStringList StorePedigree::getMutterKinderIds(const QString &mother, const QString &father, const QString &own)
{
    return m_eltern.motherChildren(mother, father, own);
}
QStringList StorePedigree::getVaterKinderIds(const QString &parent, bool isMother, const QString &partner)
{
    return m_eltern.fatherChildren(parent, isMother, partner);
}
QStringList StorePedigree::getKinderIds(const QString &parent, bool isMother)
{
    return m_eltern.children(parent, isMother);
}
QStringList StorePedigree::getFremdtierMutterKinderIds(const QString &mother, const QString &father)
{
    return m_eltern.foreignMotherChildren(mother, father);
}
QStringList StorePedigree::getFremdtierVaterKinderIds(const QString &parent, bool isMother)
{
    return m_eltern.foreignFatherChildren(parent, isMother);
}
void StorePedigree::replaceElternId(const QString &newId, const QString &oldId) { m_eltern.replaceId(newId, oldId); }
QStringList StorePedigree::redirectTierKey(const QString &oldKey, const QString &newKey)
{
    return KeyRedirection(m_core).redirect(oldKey, newKey);
}
void StorePedigree::replaceElternIdTrimmed(const QString &oldId, const QString &newId)
{
    m_eltern.replaceIdTrimmed(oldId, newId);
}

// Pedigree boxes, foreign ancestors and successful pairs
AHNENBOX_ StorePedigree::getAhnenBox(const QString &key) { return m_ahnen.box(key); }
AHNENBOX_ StorePedigree::getAhnenElternPair(const QString &key) { return m_ahnen.elternPair(key); }
const QStringList &StorePedigree::getFremdeVorfahren(const QString &key) { return m_ahnen.fremdeVorfahren(key); }
void StorePedigree::collectFremdeVorfahren(const QString &foreignKey, const QString &deletedKey)
{
    m_ahnen.collectFremdeVorfahren(foreignKey, deletedKey);
}
bool StorePedigree::isFremdtierReferenced(const QString &key, ParentRole role, const QString &deletedKey)
{
    return m_ahnen.isFremdtierReferenced(key, role, deletedKey);
}
PAARE_ StorePedigree::getErfolgreichePaare() { return m_ahnen.erfolgreichePaare(); }
