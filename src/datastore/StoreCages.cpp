#include "StoreCages.h"

#include "BECKENTIER_.h"
#include "BECKEN_.h"
#include "BeckenRecords.h"
#include "BeckenTierRecords.h"

StoreCages::StoreCages(BeckenRecords &becken, BeckenTierRecords &beckenTiere)
    : m_becken(becken), m_beckenTiere(beckenTiere)
{
}

// Cages
QString StoreCages::addBecken(const BECKEN_ &cage) { return m_becken.add(cage); }
BECKEN_ StoreCages::getBecken(const QString &id) { return m_becken.get(id); }
QList<BECKEN_> StoreCages::getBeckenList() { return m_becken.list(); }
void StoreCages::modBecken(const BECKEN_ &cage) { m_becken.mod(cage); }
bool StoreCages::delBecken(const QString &id) { return m_becken.del(id); }
void StoreCages::setBeckenCleaned(const QString &id, const QString &dayText) { m_becken.setCleaned(id, dayText); }
bool StoreCages::isBeckenCleaningDue() { return m_becken.isCleaningDue(); }
bool StoreCages::hasBeckenTiere(const QString &id) { return m_becken.hasTiere(id); }
QString StoreCages::getBeckenName(const QString &id) { return m_becken.name(id); }
QString StoreCages::getBeckenIdByName(const QString &designation) { return m_becken.idByName(designation); }
QStringList StoreCages::getBeckenNames() { return m_becken.names(); }
QStringList StoreCages::getBeckenIds() { return m_becken.ids(); }
QList<BECKENTIER_> StoreCages::getBeckenStammtiere(const QString &id, bool withGone)
{
    return m_beckenTiere.stammtiere(id, withGone);
}
QList<BECKENTIER_> StoreCages::getBeckenJungtiere(const QString &id) { return m_beckenTiere.eigeneJungtiere(id); }
QList<BECKENTIER_> StoreCages::getMutterJungtiere(const QString &mother)
{
    return m_beckenTiere.mutterJungtiere(mother);
}
int StoreCages::clearBeckenInJungtiere(const QString &id) { return m_beckenTiere.clearJungtierBecken(id); }
