#pragma once

#include <QObject>
#include <QString>

struct JUNGTIER_;

// The entries of the weight block: a young's weighings of its litter, and an
// animal's own weighings.
class ExchangeWeights : public QObject
{
    Q_OBJECT
public:
    // Weighings dated between 1900 and 2100 (both excluded) of at least 10 g;
    // the birth and weaning weighings are named as such.
    static QString youngEntries(const QString &youngKey, const JUNGTIER_ &young);
    // Every weighing with grams; a weighing without a date keeps an empty date.
    static QString ownEntries(const QString &animal);
};
