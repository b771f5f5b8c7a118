#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class StammRecords;
class StoreCore;
class StoreHusbandry;
struct WURF_;
struct ZUCHTPAAR_;
namespace xbase {
class Table;
} // namespace xbase

// Breeding-pair entries (stazu.dbf): a male and a female put together, their
// dates, and the litter that came of it. An entry's remark is its bem2.dbf memo.
// Entry IDs "as stored" keep their blank padding.
class ZuchtpaarRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    ZuchtpaarRecords(StoreCore &core, StoreHusbandry &remarks, StammRecords &stock);

    QString add(const ZUCHTPAAR_ &pair); // the new ID; null when it could not be stored
    ZUCHTPAAR_ get(const QString &id);   // the remark member stays null
    void mod(const ZUCHTPAAR_ &pair);    // null members keep what is stored
    void del(const QString &id);
    void setWurf(const QString &id, const QString &wurf);
    // Empties the link of every entry of the animal that links to the litter; false when a write failed.
    bool clearWurf(const QString &animal, bool male, const QString &wurf);
    void delOfTier(const QString &animal, bool male);
    void delOfWurf(const QString &wurf);
    bool hasForWurf(const QString &wurf);
    bool hasOpen(const QString &female, const QDate &from);
    QStringList ids(const QString &animal, bool female); // as stored
    QStringList dates(const QString &animal);
    ZUCHTPAAR_ latest(const QString &female);
    QList<ZUCHTPAAR_> forWurf(const WURF_ &litter);

private:
    void dropKeyRows(const QString &tag, const QString &field, const QString &key);

    StoreCore &m_core;
    StoreHusbandry &m_remarks;
    StammRecords &m_stock;
};
