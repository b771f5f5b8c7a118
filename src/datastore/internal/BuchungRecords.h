#pragma once

#include "StoreIds.h"
#include "AUSGABE_.h"
#include "EINNAHME_.h"

#include <QList>
#include <QString>

class StoreCore;

// The bookings of the cash book: income and consumption (einbu.dbf, EINNAHME_)
// or expenses and purchases (ausbu.dbf, AUSGABE_). Both tables share their
// columns but for the partner (KUNDE or HANDLER) and the own-consumption flag
// of income bookings. The operations take the table's record type.
class BuchungRecords
{
public:
    BuchungRecords(StoreCore &core, store::TableId table, store::IdCounter counter);

    template<class Booking>
    QString add(const Booking &booking); // the new ID; null when nothing was written
    template<class Booking>
    Booking get(const QString &id); // the remark as stored
    template<class Booking>
    void mod(const Booking &booking);
    // The bookings whose stored date (CCYYMMDD, blanks when none) starts with
    // the prefix, in date order and without their remark; all for an empty prefix.
    template<class Booking>
    QList<Booking> rows(const QString &datePrefix); // keeps the correction flag; adds when absent
    bool has(const QString &id);
    void del(const QString &id);
    void delOfPosten(const QString &article); // every booking of the article

private:
    StoreCore &m_core;
    store::TableId m_table;
    store::IdCounter m_counter;
};
