#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

class JungtierRecords;
class StoreStock;
class StoreCore;
namespace xbase {
class Table;
} // namespace xbase
struct WURFTEXT_;
struct WURF_;

// Litters (litter.dbf) and their texts (littername.dbf). Deleting a litter
// takes its young with their reservations and colour rows. Keys "as stored"
// keep their blank padding.
class WurfRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    WurfRecords(StoreCore &core, StoreStock &stock, JungtierRecords &young);

    bool hasId(const QString &id);
    QString add(const WURF_ &litter); // the new key; null when the litter could not be stored
    void mod(const WURF_ &litter);
    WURF_ get(const QString &id);
    QList<WURF_> all(); // every litter in the order of its ID tag
    QStringList ids(const QString &animal, bool asFather); // as stored
    QStringList idsOfStamm(const QString &animal);
    QStringList idsOfPaar(const QString &mother, const QString &father);
    QDate lastDate(const QString &mother);   // 1 January 1900 when she has no dated litter
    QList<int> jahre(const QString &mother); // of all litters for an empty key; 0 for no date
    void del(const QString &id);
    int delOfStamm(const QString &animal);

    void addText(const WURFTEXT_ &text);
    void modText(const WURFTEXT_ &text);
    WURFTEXT_ text(const QString &id); // the picture as a full path
    void setBemerkung(const QString &id, const QString &remark, const QString &picture);

    QList<int> years();                  // distinct litter years from 1971 to 2199, ascending
    WURFTEXT_ textRaw(const QString &id); // the picture and the remark as stored; all null when absent

private:
    static WURF_ read(const xbase::Table &row, const QString &picture);

    StoreCore &m_core;
    StoreStock &m_stock;
    JungtierRecords &m_young;
};
