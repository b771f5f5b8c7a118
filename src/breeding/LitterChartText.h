#pragma once

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <QStringList>

// The chart texts of the litter tree's statistics over one animal's litters.
class LitterChartText
{
    Q_DECLARE_TR_FUNCTIONS(LitterChartText)

public:
    // Females, males and (when there are any) young of no known sex, stillborn
    // young included.
    static QString sexRatio(const QString &animalName, const QStringList &litterIds, const QDate &today);
    // How many litters had each size, from 0 up to the largest litter.
    static QString litterSizes(const QString &animalName, const QStringList &litterIds, const QDate &today);
};
