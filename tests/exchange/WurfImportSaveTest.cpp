#include "DataFolderBuilder.h"
#include "EachWriteFailing.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "WurfImportSave.h"
#include "JUNGTIER_.h"

#include <gtest/gtest.h>

namespace wurf_import_save {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

LitterBlockImport litterWith(const QString &partner, const QString &breeder, const QStringList &young)
{
    LitterBlockImport litter;
    litter.date = QDate(2025, 3, 1);
    litter.partner.name = partner;
    litter.partner.designation = breeder;
    litter.partner.sex = QStringLiteral("weiblich");
    for (const QString &name : young) {
        LitterYoungImport one;
        one.name = name;
        one.sex = QStringLiteral("männlich");
        litter.young.append(one);
    }
    return litter;
}

// The first litter is written with a new partner of a new breeder; the second
// is skipped, its new breeder added all the same. Each failed write, the
// second breeder's after the first litter included, leaves every file as it
// was, and the run after writes the one litter and both breeders once.
TEST(WurfImportSaveTest, EachFailedWriteKeepsTheFilesAndTheRunAfterWritesTheChosenLittersOnce)
{
    DataFolderBuilder folder;
    const QString father = folder.addStammtier(QStringLiteral("Papa"), QStringLiteral("männlich")).trimmed();
    const QList<LitterBlockImport> litters{litterWith(QStringLiteral("Berta"), QStringLiteral("Hof Otto"),
                                                      {QStringLiteral("Eins"), QStringLiteral("Zwei")}),
                                           litterWith(QStringLiteral("Clara"), QStringLiteral("Hof Clara"),
                                                      {QStringLiteral("Drei")})};
    QList<WurfImportSave::Progress> progress;
    const int failed = checkEachWriteFailing([&] {
        progress = QList<WurfImportSave::Progress>(litters.size());
        progress[0].newOrigin = progress[0].write = true;
        progress[1].newOrigin = true;
        return WurfImportSave(store()).takeOver(litters, father, false, progress);
    });
    EXPECT_GT(failed, 7);
    const QStringList stored = store().litters().getWurfIdsOfStamm(father);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().trimmed(), progress[0].litterId);
    EXPECT_EQ(store().litters().getJungtier(progress[0].litterId + "j2").name, "Zwei");
    EXPECT_TRUE(progress[1].litterId.isEmpty());
    EXPECT_TRUE(progress[1].partner.isEmpty());
    EXPECT_EQ(store().addresses().getHerkunftIdByName(QStringLiteral("Hof Otto")).trimmed(), progress[0].origin);
    EXPECT_EQ(store().foreign().getFremdtier(progress[0].partner).clan.trimmed(), progress[0].origin);
    EXPECT_EQ(store().addresses().getHerkunftIdByName(QStringLiteral("Hof Clara")).trimmed(), progress[1].origin);
    EXPECT_FALSE(progress[1].origin.isEmpty());
}

// Two litters with new origins of one breeder: the second, written after the
// first in the same run, gets the next free designation.
TEST(WurfImportSaveTest, TheSameNewBreederTwiceGetsTheNextFreeDesignation)
{
    DataFolderBuilder folder;
    const QString father = folder.addStammtier(QStringLiteral("Papa"), QStringLiteral("männlich")).trimmed();
    const QList<LitterBlockImport> litters{litterWith(QStringLiteral("Berta"), QStringLiteral("Hof Otto"), {}),
                                           litterWith(QStringLiteral("Clara"), QStringLiteral("Hof Otto"), {})};
    QList<WurfImportSave::Progress> progress(litters.size());
    for (WurfImportSave::Progress &litter : progress)
        litter.newOrigin = litter.write = true;
    ASSERT_TRUE(WurfImportSave(store()).takeOver(litters, father, false, progress));
    EXPECT_EQ(store().addresses().getHerkunftIdByName(QStringLiteral("Hof Otto")).trimmed(), progress[0].origin);
    EXPECT_EQ(store().addresses().getHerkunftIdByName(QStringLiteral("Hof Otto1")).trimmed(), progress[1].origin);
    EXPECT_EQ(store().litters().getWurfIdsOfStamm(father).size(), 2);
}

} // namespace wurf_import_save
