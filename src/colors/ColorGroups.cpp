#include "ColorGroups.h"

#include "GenotypeTables.h"
#include "ObjectDataStore.h"
#include "SingletonRegistry.h"
#include "StoreColourTerms.h"
#include "TRANSLATION_.h"
#include "WriteCheck.h"

namespace {
const QString Colour = QStringLiteral("COLOR");
const QString Breed = QStringLiteral("BREED");

// False after the first write that failed: the store has told the user once, and no more are tried.
bool seedRows(const QList<GenotypeRow> &rows, const QString &idSuffix, const QString &kat, const QString &over)
{
    const WriteCheck check;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        TRANSLATION_ term;
        term.id = QString::number(i) + idSuffix;
        term.ger = rows[i].name;
        term.kat = kat;
        term.over = over;
        term.gen = rows[i].genotype;
        term.o1 = rows[i].code;
        term.bit = QStringLiteral("0");
        ObjectDataStore::instance().colourTerms().addTranslation(term);
        if (!check.ok())
            return false;
    }
    return true;
}
} // namespace

ColorGroups &ColorGroups::instance()
{
    return registeredInstance<ColorGroups>([] { return new ColorGroups; });
}

bool ColorGroups::seedTranslations()
{
    const GenotypeTables &tables = GenotypeTables::instance();
    for (const QString &key : tables.colourGroupKeys()) {
        if (!seedRows(tables.colourGroup(key), key, key, Colour))
            return false;
    }
    for (const QString &key : tables.breedTableKeys()) {
        if (!seedRows(tables.breedTable(key), key, key, Breed))
            return false;
    }
    return seedRows(tables.markings(), QStringLiteral("ze"), QStringLiteral("ZEICH"), Colour);
}

void ColorGroups::seedIfEmpty()
{
    if (ObjectDataStore::instance().colourTerms().countTranslations() == 0)
        seedTranslations();
}
