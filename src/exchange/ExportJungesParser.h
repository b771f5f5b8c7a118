#pragma once

#include "ExchangeAddressText.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

struct ExportSubject;

// The exchange text of one young animal of an own litter: the header, its base
// data and, as chosen, its pedigree and its weights. Built at construction.
class ExportJungesParser : public QObject
{
    Q_OBJECT
public:
    // fields: 10 flags in field order; sections: pedigree, weights
    // (ExchangeSectionTable::writtenSteps); levels as for ExportParser.
    ExportJungesParser(const QString &youngId, QList<int> fields, QList<int> sections, QList<int> levels);

    const QString &htmlText() const { return m_text; }

    // The values of the base-data fields in field order, as the young's export writes them.
    static QStringList fieldValues(const QString &youngId, ExchangeAddressText &addresses);

    // The blocks of a young's sections (ExchangeSectionTable).
    static QString pedigreeBlock(const ExportSubject &subject);
    static QString weightBlock(const ExportSubject &subject);

private:
    QString m_text;
    ExchangeAddressText m_addresses;
};
