#pragma once

#include "ExchangeAddressText.h"

#include <QList>
#include <QObject>
#include <QString>

struct STAMMTIER_;

// The exchange text of one stock animal: the header, its base data and the
// litters, pedigree, illnesses, weights and show results chosen. Built at
// construction; the export manager takes it with htmlText().
class ExportParser : public QObject
{
    Q_OBJECT
public:
    // fields: 10 flags in field order (ExchangeBlocks::Field); sections: litters,
    // pedigree, illnesses, weights, show results; levels: designation,
    // salutation, name, address.
    ExportParser(const QString &animalId, QList<int> fields, QList<int> sections, QList<int> levels);

    const QString &htmlText() const { return m_text; }

    // The values of the base-data fields in field order, as the export writes them.
    static QStringList fieldValues(const STAMMTIER_ &animal, ExchangeAddressText &addresses);

private:
    // The birth weight and litter size shown for a stock animal: of the young
    // it was taken from, else of its own weighing on its birth day and its
    // stored litter size.
    static QStringList birthWeightAndLitterSize(const STAMMTIER_ &animal);

    QString litterBlock(const STAMMTIER_ &animal);
    QString writeChild(const QString &litterId);
    QString illnessBlock(const QString &animal);
    QString weightBlock(const STAMMTIER_ &animal);
    QString prizeBlock(const QString &animal);

    QString m_text;
    ExchangeAddressText m_addresses;
};
