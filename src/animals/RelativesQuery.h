#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>

// One sibling or offspring as the search window lists it.
struct RelativeRow
{
    QString key;
    QString name;
    QString born;
    QString sex;
    QString colour;
    QString stockId; // of a young animal taken into the stock
};

// The full siblings and the offspring of any animal key, read from the store.
class RelativesQuery
{
    Q_DECLARE_TR_FUNCTIONS(RelativesQuery)
public:
    // Young of the parents' litters first (a young taken into the stock stands
    // only there), then stock and foreign-bred animals of the same parents.
    static QList<RelativeRow> siblings(const QString &key);
    // A stock animal's young of its litters; a foreign-bred animal's stock and
    // foreign-bred children; a young animal's through its stock ID.
    static QList<RelativeRow> offspring(const QString &key);
};
