#pragma once

#include <QString>

class StoreCore;

// Buyers (export.dbf): the people animals are handed over to.
class AbnehmerRecords
{
public:
    explicit AbnehmerRecords(StoreCore &core);

    // A young's ABNEHMER column is wider than a buyer key; its first seven
    // characters are the key.
    QString name(const QString &id); // null when no buyer has the key

private:
    StoreCore &m_core;
};
