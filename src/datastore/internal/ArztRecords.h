#pragma once

#include <QString>
#include <QStringList>

class AddressRows;
class StoreCore;
struct ADRESSE_;

// Vets (azt.dbf), named by the illness records.
class ArztRecords
{
public:
    ArztRecords(StoreCore &core, AddressRows &addresses);

    QString add(const ADRESSE_ &vet);
    void mod(const ADRESSE_ &vet);
    bool del(const QString &id); // with the vet's illness records
    ADRESSE_ get(const QString &id);
    ADRESSE_ getByName(const QString &designation);
    QString name(const QString &id);              // null when absent
    QString idByName(const QString &designation); // as stored; null when absent
    QStringList names();                          // in the order of the ID texts

private:
    StoreCore &m_core;
    AddressRows &m_addresses;
};
