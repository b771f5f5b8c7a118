#include "StoreInfo.h"

#include "ElternRecords.h"
#include "PropRecords.h"
#include "StoreCore.h"

StoreInfo::StoreInfo(StoreCore &core, PropRecords &props, ElternRecords &eltern)
    : m_core(core), m_props(props), m_eltern(eltern)
{
}

// Info table and properties
void StoreInfo::setInfo(const QString &key, const QString &value, bool) { m_core.setInfo(key, value); }
QString StoreInfo::getInfo(const QString &key) { return m_core.info(key); }
bool StoreInfo::hasTierId(const QString &key) { return m_eltern.hasTierId(key); }
QString StoreInfo::getProp(const QString &key) { return m_props.get(key); }
void StoreInfo::setProp(const QString &key, const QString &value) { m_props.set(key, value); }
