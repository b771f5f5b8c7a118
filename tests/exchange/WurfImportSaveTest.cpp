#include "BaseImportSave.h"
#include "DataFolderBuilder.h"
#include "EachWriteFailing.h"
#include "IMPORTZUECHTER_.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "TableFiles.h"
#include "WurfImportSave.h"

#include <gtest/gtest.h>

namespace wurf_import_save {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

LitterBlockImport litterWith(const QString &partner, const QStringList &young)
{
    LitterBlockImport litter;
    litter.date = QDate(2025, 3, 1);
    litter.partner.name = partner;
    litter.partner.sex = QStringLiteral("weiblich");
    for (const QString &name : young) {
        LitterYoungImport one;
        one.name = name;
        one.sex = QStringLiteral("männlich");
        litter.young.append(one);
    }
    return litter;
}

// The chooser adds the first partner's breeder and lets the first litter be
// written, the second not; each failed write, the chooser's own included,
// leaves every file as it was, and the run after writes the one litter once.
TEST(WurfImportSaveTest, EachFailedWriteKeepsTheFilesAndTheRunAfterWritesTheChosenLittersOnce)
{
    DataFolderBuilder folder;
    const QString father = folder.addStammtier(QStringLiteral("Papa"), QStringLiteral("männlich")).trimmed();
    const QList<LitterBlockImport> litters{litterWith(QStringLiteral("Berta"), {QStringLiteral("Eins"),
                                                                                QStringLiteral("Zwei")}),
                                           litterWith(QStringLiteral("Clara"), {QStringLiteral("Drei")})};
    const auto choose = [](int index, WurfImportSave::Progress &progress) {
        if (index == 1)
            return WurfImportSave::Choice::Skip;
        BaseImportSave::Failure failure = BaseImportSave::Failure::None;
        progress.origin = BaseImportSave(store()).addOrigin(IMPORTZUECHTER_{QStringLiteral("Hof Otto")}, failure);
        return failure == BaseImportSave::Failure::None ? WurfImportSave::Choice::Write : WurfImportSave::Choice::Stop;
    };
    QList<WurfImportSave::Progress> progress;
    const int failed = checkEachWriteFailing([&] {
        progress = QList<WurfImportSave::Progress>(litters.size());
        return WurfImportSave(store()).takeOver(litters, father, false, progress, choose);
    });
    EXPECT_GT(failed, 6);
    const QStringList stored = store().litters().getWurfIdsOfStamm(father);
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().trimmed(), progress[0].litterId);
    EXPECT_EQ(store().litters().getJungtier(progress[0].litterId + "j2").name, "Zwei");
    EXPECT_TRUE(progress[1].litterId.isEmpty());
    EXPECT_EQ(store().addresses().getHerkunftIdByName(QStringLiteral("Hof Otto")).trimmed(), progress[0].origin);
}

// A chooser that stops takes back what was written before, its own breeder too.
TEST(WurfImportSaveTest, AStopTakesBackEveryLitterAndBreederBefore)
{
    DataFolderBuilder folder;
    const QString father = folder.addStammtier(QStringLiteral("Papa"), QStringLiteral("männlich")).trimmed();
    const QList<LitterBlockImport> litters{litterWith(QStringLiteral("Berta"), {QStringLiteral("Eins")}),
                                           litterWith(QStringLiteral("Clara"), {})};
    const TableFiles before = tableFiles();
    QList<WurfImportSave::Progress> progress(litters.size());
    const bool taken = WurfImportSave(store()).takeOver(
        litters, father, false, progress, [](int index, WurfImportSave::Progress &chosen) {
            BaseImportSave::Failure failure = BaseImportSave::Failure::None;
            chosen.origin = BaseImportSave(store()).addOrigin(IMPORTZUECHTER_{QStringLiteral("Hof Otto")}, failure);
            return index == 0 ? WurfImportSave::Choice::Write : WurfImportSave::Choice::Stop;
        });
    EXPECT_FALSE(taken);
    EXPECT_EQ(tableFileDifferences(before, tableFiles()), QStringList());
    EXPECT_TRUE(store().litters().getWurfIdsOfStamm(father).isEmpty());
}

} // namespace wurf_import_save
