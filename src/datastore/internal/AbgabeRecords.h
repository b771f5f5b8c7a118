#pragma once

#include <QList>
#include <QString>

namespace xbase {
class Table;
} // namespace xbase

class JungtierLists;
class JungtierRecords;
class StammRecords;
class StoreCore;
namespace xbase {
class Table;
} // namespace xbase
struct ABGABE_;

// Hand-overs of stock animals to buyers (staab.dbf), one row per animal. A
// young keeps its hand-over in its own row; only its price is read from there.
class AbgabeRecords
{
public:
    AbgabeRecords(StoreCore &core, StammRecords &stock, JungtierRecords &young, JungtierLists &youngLists);

    bool has(const QString &animal);
    void add(const ABGABE_ &handOver); // overwrites the animal's row when it has one
    void mod(const QString &animal, const ABGABE_ &handOver, bool markHandedOver);
    bool del(const QString &animal);
    // By buyer: the first in buyer-key order. The remark as stored, for an editor to keep.
    ABGABE_ get(const QString &key, bool byAnimal);
    QList<ABGABE_> all(); // every stock hand-over in the order of the ABAM tag
    QList<ABGABE_> ofBuyer(const QString &buyer); // every hand-over row of the buyer, in buyer-key order; remarks simplified
    QString preis(const QString &animal);
    void setPreis(const QString &animal, const QString &price);
    QList<int> years(); // of young and stock animals, 1971 to 2199

private:
    enum class Remark { Left, Simplified, AsStored };
    static ABGABE_ read(const xbase::Table &row, Remark remark);

    StoreCore &m_core;
    StammRecords &m_stock;
    JungtierRecords &m_young;
    JungtierLists &m_youngLists;
};
