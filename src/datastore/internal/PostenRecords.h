#pragma once

#include <QString>
#include <QList>
#include <QStringList>

class BestandRecords;
class BuchungRecords;
class StoreCore;
struct POSTEN_;

// The articles of the cash book (artman.dbf): feed, bedding, medicines ...
// An article goes with its stock row and all its bookings.
class PostenRecords
{
public:
    PostenRecords(StoreCore &core, BestandRecords &stock, BuchungRecords &income, BuchungRecords &expenses);

    QString add(const POSTEN_ &article); // the new ID; null when nothing was written
    POSTEN_ get(const QString &id);      // the description as stored; all null when absent
    bool has(const QString &id);
    void mod(const POSTEN_ &article); // adds it under a new ID when absent
    void del(const QString &id);
    QStringList ids(); // in designation order
    QList<POSTEN_> rows(); // every article in ID order, without its description
    QStringList namesOfKat(const QString &category);
    QString suffix(const QString &designation); // the unit and ", "; empty when no article has the designation
    QString idByName(const QString &designation, const QString &category);
    POSTEN_ getByName(const QString &designation, const QString &category);

private:
    StoreCore &m_core;
    BestandRecords &m_stock;
    BuchungRecords &m_income;
    BuchungRecords &m_expenses;
};
