#pragma once

#include <QString>

class StoreCore;

// Properties (props.dbf): one value per key.
class PropRecords
{
public:
    explicit PropRecords(StoreCore &core);

    QString get(const QString &key); // null when absent
    void set(const QString &key, const QString &value);

private:
    StoreCore &m_core;
};
