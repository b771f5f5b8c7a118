#pragma once

#include "NAMEIDLISTEN_.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

class AddressRows;
class StoreCore;
struct ADRESSE_;
namespace xbase {
class Table;
} // namespace xbase

// Buyers: the people animals are handed over to (export.dbf). A designation
// names one buyer only.
class AbnehmerRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    AbnehmerRecords(StoreCore &core, AddressRows &addresses);

    bool hasName(const QString &designation);
    QString add(const ADRESSE_ &buyer, bool designationOnly); // the existing buyer's ID for a known designation
    void mod(const ADRESSE_ &buyer);
    bool del(const QString &id);
    ADRESSE_ get(const QString &id);
    ADRESSE_ getByName(const QString &designation);
    QString name(const QString &id);                // null when absent
    QString idByName(const QString &designation); // null when absent
    QStringList names();
    QList<ADRESSE_> list(); // every buyer in designation order, long addresses from their memos
    NAMEIDLISTEN_ nameIds();
    QStringList addressLines(const QString &designation); // eight lines; none when absent
    QString addressText(const QString &id, bool html);
    QStringList nameAddress(const QString &id, bool html); // name and short address

private:
    ADRESSE_ fromRow(const xbase::Table &row);

    StoreCore &m_core;
    AddressRows &m_addresses;
};
