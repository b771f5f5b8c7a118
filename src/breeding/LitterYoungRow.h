#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

class QStandardItem;

// The row of one young animal as the litter trees show it (the tree of a stock
// animal and that of a pair): the columns of Litter::Column, the status icon
// and the status code; a stillborn young gets its icon and no code.
class LitterYoungRow
{
    Q_DECLARE_TR_FUNCTIONS(LitterYoungRow)

public:
    // The young of one litter by sex, for the litter row's size text.
    struct Counts
    {
        int young = 0;
        int males = 0;
        int females = 0;
        int stillbornMales = 0;
        int stillbornFemales = 0;
        int stillbornOther = 0;

        QString text() const; // without the total
    };

    // Reads the young (record, reservation, colour row) and counts it.
    static QList<QStandardItem *> build(const QString &litterId, const QString &key, Counts &counts);
};
