#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <utility>

class StoreCore;
struct BESTAND_;

// The stock of each article and its value (bestman.dbf). Quantities and values
// are decimal texts with a point.
class BestandRecords
{
public:
    explicit BestandRecords(StoreCore &core);

    void add(const BESTAND_ &stock);
    BESTAND_ get(const QString &article); // the comment as stored, with the unit value
    // Every stock row in article ID order, without comment and unit value.
    QList<BESTAND_> rows();
    void setDesc(const BESTAND_ &stock);
    // The order dialog's "Mindestmenge unterschritten" mark (NACH).
    void setNach(const BESTAND_ &stock);
    void del(const QString &article);
    // A sale or consumption: the quantity leaves at the stock's unit value.
    void reduce(const QString &article, const QString &quantity);
    // Quantity and value as the record holds them, written as they stand.
    void setAmounts(const BESTAND_ &stock);
    // A purchase: quantity and total price join the stock.
    void increase(const QString &article, const QString &quantity, const QString &price);

private:
    using Change = std::function<std::pair<double, double>(double menge, double wert)>;
    void revalue(const QString &article, const Change &change);

    StoreCore &m_core;
};
