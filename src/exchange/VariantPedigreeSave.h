#pragma once

#include "BaumParser.h"
#include "Result.h"

#include <QCoreApplication>
#include <QMap>
#include <QString>
#include <QStringList>

class ObjectDataStore;

// Stores the rows of a pending pedigree text for a stock animal just created,
// as one store transaction: every ancestor becomes a foreign-bred animal, or
// is found among those stored, and the animals are linked as parents. A
// parent already known is never replaced: where the text names another one,
// the difference is kept for the caller to show. A failed write (told by the
// store) leaves the tables as they were.
class VariantPedigreeSave
{
    Q_DECLARE_TR_FUNCTIONS(VariantPedigreeSave)

public:
    explicit VariantPedigreeSave(ObjectDataStore &store);

    // Answers "Name: Vater ... statt ..." for every parent the text names against a known one.
    Result<QStringList> save(const QList<BaumParser::Row> &rows, const QString &animalId);

private:
    QString storeAncestor(const BaumParser::Row &row);
    void link(const QString &child, const QString &path);
    void fillParent(const QString &child, const QString &known, const QString &fromText, bool mother,
                    QString &toWrite);

    ObjectDataStore &m_store;
    QMap<QString, QString> m_keyOfPath;
    QStringList m_differences;
};
