#pragma once

#include "Result.h"

#include <QList>
#include <QString>

class ObjectDataStore;
struct GenotypeRow;

// Writes the built-in colour, breed and marking terms into the term table as
// one store transaction: a failed write (told by the store) leaves the table as
// it was.
class ColourTermSave
{
public:
    explicit ColourTermSave(ObjectDataStore &store);

    // Every built-in term: a stored term keeps its US, English and own wording
    // and its note; the rest returns to the built-in values. False when a write failed.
    Result<void> seed();
    // Seeds only a term table that holds no term yet, so that names and lists
    // work before the naming dialog was ever opened.
    Result<void> seedIfEmpty();

private:
    void seedRows(const QList<GenotypeRow> &rows, const QString &idSuffix, const QString &kat, const QString &over);

    ObjectDataStore &m_store;
};
