/*
 * Fills the colour-term table with the built-in terms of GenotypeTables inside one
 * StoreTransaction. Each colour group and breed table is written under its own key, and the
 * markings under "ze"/"ZEICH". Every row becomes one TRANSLATION_, and the Result of the commit is
 * returned.
 */
#include "ColourTermSave.h"

#include "GenotypeTables.h"
#include "ObjectDataStore.h"
#include "StoreColourTerms.h"
#include "StoreTransaction.h"
#include "TRANSLATION_.h"

namespace {
// Values of the over field: colour terms (markings included) and breed terms.
const QString Colour = QStringLiteral("COLOR");
const QString Breed = QStringLiteral("BREED");
} // namespace

ColourTermSave::ColourTermSave(ObjectDataStore &store)
    : m_store(store)
{
}

Result<void> ColourTermSave::seed()
{
    StoreTransaction transaction(m_store);
    const GenotypeTables &tables = GenotypeTables::instance();
    for (const QString &key : tables.colourGroupKeys())
        seedRows(tables.colourGroup(key), key, key, Colour);
    for (const QString &key : tables.breedTableKeys())
        seedRows(tables.breedTable(key), key, key, Breed);
    seedRows(tables.markings(), QStringLiteral("ze"), QStringLiteral("ZEICH"), Colour);
    return transaction.commit();
}

Result<void> ColourTermSave::seedIfEmpty()
{
    // A table that already holds any term counts as success, and nothing is written.
    if (m_store.colourTerms().countTranslations() != 0)
        return {};
    return seed();
}

// After a failed write the transaction refuses the rest without a word.
void ColourTermSave::seedRows(const QList<GenotypeRow> &rows, const QString &idSuffix, const QString &kat,
                              const QString &over)
{
    for (qsizetype i = 0; i < rows.size(); ++i) {
        TRANSLATION_ term;
        // The id is the row index followed by the suffix; row 0 of the markings gets "0ze".
        term.id = QString::number(i) + idSuffix;
        term.ger = rows[i].name;
        term.kat = kat;
        term.over = over;
        term.gen = rows[i].genotype;
        term.o1 = rows[i].code;
        // Every seeded term gets "0" in its bit field.
        term.bit = QStringLiteral("0");
        m_store.colourTerms().addTranslation(term);
    }
}
