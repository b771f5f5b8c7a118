#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

class AddressRows;
class StoreCore;
struct HERKUNFT_;

// Origins: the breeders and sellers animals come from (origin.dbf). The user's
// own breeding is an origin too, whose address is the owner's.
class HerkunftRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    HerkunftRecords(StoreCore &core, AddressRows &addresses);

    QString idByName(const QString &designation); // the ID as stored
    QString add(const HERKUNFT_ &origin, bool designationOnly);
    HERKUNFT_ get(const QString &key);
    QString clan(const QString &key);
    QStringList names();
    QString idByClan(const QString &clan);

private:
    void ensureMyBreeding();

    StoreCore &m_core;
    AddressRows &m_addresses;
};
