#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class StammRecords;
class StoreCore;
struct TOD_;

// Deaths of stock animals (stato.dbf), one row per animal. A young keeps its
// death in its own row.
class TodRecords
{
    Q_DECLARE_TR_FUNCTIONS(ObjectDataStore)
public:
    TodRecords(StoreCore &core, StammRecords &stock);

    void add(const TOD_ &death); // keeps a death the animal already has
    TOD_ get(const QString &animal);
    void mod(const QString &animal, const TOD_ &death);
    bool del(const QString &animal);
    // Filter 0 leaves out females, 1 males, -1 nothing; a blank date counts as year 0.
    QList<int> years(int filter);

private:
    StoreCore &m_core;
    StammRecords &m_stock;
};
