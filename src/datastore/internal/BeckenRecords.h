#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class StoreCore;
struct BECKEN_;
namespace xbase {
class Table;
} // namespace xbase

// Cages and stables with their cleaning cycle (container.dbf). Stock animals
// name their cage by its ID in basis.dbf.
class BeckenRecords
{
public:
    explicit BeckenRecords(StoreCore &core);

    QString add(const BECKEN_ &cage); // the new ID; null when it could not be stored
    BECKEN_ get(const QString &id);   // the ID member stays null
    QList<BECKEN_> list();            // in ID order, IDs as stored
    void mod(const BECKEN_ &cage);
    bool del(const QString &id);
    void setCleaned(const QString &id, const QString &dayText);
    bool isCleaningDue(); // a cage without a next cleaning date is never due
    bool hasTiere(const QString &id);
    QString name(const QString &id);  // null when absent
    QString idByName(const QString &designation); // null when absent
    QStringList names();
    QStringList ids();

private:
    static BECKEN_ read(const xbase::Table &row);

    StoreCore &m_core;
};
