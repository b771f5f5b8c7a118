#pragma once

#include "ExchangeAddressText.h"

#include <QList>
#include <QObject>
#include <QString>

struct ExportSubject;
struct STAMMTIER_;

// The exchange text of one stock animal: the header, its base data and the
// litters, pedigree, illnesses, weights and show results chosen. Built at
// construction; the export manager takes it with htmlText().
class ExportParser : public QObject
{
    Q_OBJECT
public:
    // fields: 10 flags in field order (ExchangeBlocks::Field); sections: litters,
    // pedigree, illnesses, weights, show results (ExchangeSectionTable::writtenSteps);
    // levels: designation, salutation, name, address.
    ExportParser(const QString &animalId, QList<int> fields, QList<int> sections, QList<int> levels);

    const QString &htmlText() const { return m_text; }

    // The values of the base-data fields in field order, as the export writes them.
    static QStringList fieldValues(const STAMMTIER_ &animal, ExchangeAddressText &addresses);

    // The blocks of a stock animal's sections (ExchangeSectionTable).
    static QString litterBlock(const ExportSubject &subject);
    static QString pedigreeBlock(const ExportSubject &subject);
    static QString illnessBlock(const ExportSubject &subject);
    static QString weightBlock(const ExportSubject &subject);
    static QString prizeBlock(const ExportSubject &subject);

private:
    // The birth weight and litter size shown for a stock animal: of the young
    // it was taken from, else of its own weighing on its birth day and its
    // stored litter size.
    static QStringList birthWeightAndLitterSize(const STAMMTIER_ &animal);

    static QString writeChild(const QString &litterId, const ExchangeAddressText &addresses);

    QString m_text;
    ExchangeAddressText m_addresses;
};
