#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class AddressRows;
class StoreCore;
struct ADRESSE_;

// Other addresses: the general address book (addadd.dbf). Designations may repeat.
class ExtraAdresseRecords
{
public:
    ExtraAdresseRecords(StoreCore &core, AddressRows &addresses);

    QString add(const ADRESSE_ &address, bool designationOnly);
    void mod(const ADRESSE_ &address);
    bool del(const QString &id);
    ADRESSE_ getByName(const QString &designation);
    QString name(const QString &id);              // null when absent
    QString idByName(const QString &designation); // null when absent
    QStringList names();
    QList<ADRESSE_> list(); // every address in designation order, empty designations too
    QStringList rawNames(); // as stored, empty ones included

private:
    StoreCore &m_core;
    AddressRows &m_addresses;
};
