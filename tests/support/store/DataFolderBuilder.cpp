/*
 * Fills the opened data store with test animals, litters and young through the store's own stock,
 * foreign and litter operations, as the program would. The constructor must run first: it sets the
 * base path when none is set, makes the folder and opens the database. Each add method fills one
 * record struct and hands it to the store, returning the key the store reports or, for young
 * animals, the key built here. close() comes last and reports whether writing back succeeded.
 */
#include "DataFolderBuilder.h"

#include "AppPaths.h"
#include "COLOR_.h"
#include "FREMDTIER_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "StoredParents.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURF_.h"

#include <QDir>

namespace {
// Every method reaches the one shared store instance through this helper.
ObjectDataStore &theStore()
{
    return ObjectDataStore::instance();
}
} // namespace

DataFolderBuilder::DataFolderBuilder()
{
    AppPaths &paths = AppPaths::instance();
    // Only an empty base path is set from the install path, so a path the test set beforehand
    // stays; mkpath then creates the folder before the database is opened in it.
    if (paths.basePath().isEmpty())
        paths.init(ProgramSettings::instance().installPath() + QLatin1Char('/'));
    QDir().mkpath(paths.basePath());
    theStore().openDatabase();
}

QString DataFolderBuilder::addStammtier(const QString &name, const QString &sex, const QString &breed,
                                       const QString &colour)
{
    STAMMTIER_ animal;
    animal.name = name;
    animal.sex = sex;
    animal.status = QStringLiteral("1");
    COLOR_ c;
    c.rasse = breed;
    c.farbe = colour;
    // The ID comes back as the store returns it, untrimmed; addCurrentStammtier trims it.
    return theStore().stock().addStammtier(animal, c, false);
}

QString DataFolderBuilder::addCurrentStammtier(const QString &name, const QString &sex)
{
    // The trimmed key is the one loaded as current and the one returned, so both agree.
    const QString id = addStammtier(name, sex).trimmed();
    theStore().stock().loadCurrentStammtier(id);
    return id;
}

QString DataFolderBuilder::addFremdtier(const QString &name, const QString &sex)
{
    FREMDTIER_ animal;
    animal.name = name;
    animal.sex = sex;
    return theStore().foreign().addFremdtier(animal);
}

QString DataFolderBuilder::addWurf(const QString &mother, const QString &father, const QString &day)
{
    WURF_ litter;
    litter.mother = mother;
    litter.father = father;
    litter.dateText = day;
    return theStore().litters().addWurf(litter);
}

QString DataFolderBuilder::addJungtier(const QString &litter, const QString &number, const QString &name,
                                      const QString &sex, const QString &birth)
{
    JUNGTIER_ young;
    young.wid = litter;
    // The young animal's key is the litter key, "j" and the number: litter "W7" with number "2"
    // gives "W7j2".
    young.tid = litter + QStringLiteral("j") + number;
    young.name = name;
    young.sex = sex;
    young.birthText = birth;
    // The store's answer is not used; the caller gets the key built above.
    theStore().litters().addJungtier(young);
    return young.tid;
}

// Each level adds a mother and father named with "m" and "v", links them as parents of the key,
// then recurses into both; two generations add 2 + 4 = 6 stock animals.
void DataFolderBuilder::addAncestors(const QString &key, const QString &name, int generations)
{
    if (generations == 0)
        return;
    const QString mother = addStammtier(name + "m", "weiblich");
    const QString father = addStammtier(name + "v", "männlich");
    storeParents(mother, father, key);
    addAncestors(mother, name + "m", generations - 1);
    addAncestors(father, name + "v", generations - 1);
}

QStringList DataFolderBuilder::addSampleHerd()
{
    const QString bella = addStammtier(QStringLiteral("Bella"), QStringLiteral("weiblich"), QStringLiteral("Glatthaar"),
                                       QStringLiteral("schwarz"));
    const QString bruno = addStammtier(QStringLiteral("Bruno"), QStringLiteral("männlich"), QStringLiteral("Rosette"),
                                       QStringLiteral("rot"));
    const QString cleo = addStammtier(QStringLiteral("Cleo"), QStringLiteral("weiblich"), QStringLiteral("Sheltie"),
                                      QStringLiteral("creme"));
    // Only Bella and Bruno get a litter; Cleo stays without one. Both young are entered without a
    // birth day.
    const QString litter = addWurf(bella, bruno, QStringLiteral("01.03.2026"));
    addJungtier(litter, QStringLiteral("1"), QStringLiteral("Krümel"), QStringLiteral("weiblich"));
    addJungtier(litter, QStringLiteral("2"), QStringLiteral("Keks"), QStringLiteral("männlich"));
    return {bella, bruno, cleo};
}

bool DataFolderBuilder::close()
{
    return theStore().closeDatabase();
}
