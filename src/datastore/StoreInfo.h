#pragma once

#include "ObjectDataStore.h"
#include "StoreGroup.h"

// The info table, the properties (props.dbf: one value per key) and the check
// for a known animal key.
// Reached as ObjectDataStore::instance().info().
class StoreInfo : public StoreGroup
{
public:
    explicit StoreInfo(StoreCore &core);

    // Info table and properties
    STORE_WRITE void setInfo(const QString &key, const QString &value);
    QString getInfo(const QString &key); // null when the key is absent
    bool hasTierId(const QString &key);
    QString getProp(const QString &key); // null when absent
    STORE_WRITE void setProp(const QString &key, const QString &value);

private:
    StoreCore &m_core;
};
