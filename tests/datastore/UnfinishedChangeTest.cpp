// A change a kill cut short leaves its journal; when the next open cannot put
// it back, that is told once, naming the file, and nothing reads or writes
// the tables over it in that run. The start after that puts it back.
#include "AppPaths.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "DiskFile.h"
#include "FileTransaction.h"
#include "KilledSave.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StartAgain.h"
#include "StoreStock.h"
#include "TableFiles.h"
#include "ToldUser.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

QString dataFolder()
{
    return AppPaths::instance().basePath();
}

// A stock animal through the store; its ID, empty when refused.
QString addAnimal(const QString &name)
{
    STAMMTIER_ animal;
    animal.name = name;
    animal.sex = QStringLiteral("weiblich");
    animal.status = QStringLiteral("1");
    return ObjectDataStore::instance().stock().addStammtier(animal, COLOR_(), false);
}

} // namespace

TEST(UnfinishedChangeTest, AJournalThatCannotBePutBackAtOpenIsToldOnceAndNoTableIsWritten)
{
    DataFolderBuilder folder;
    folder.addStammtier(QStringLiteral("Erste"), QStringLiteral("weiblich"));
    ASSERT_TRUE(folder.close());
    const TableFiles before = folderFiles(dataFolder());

    TableFiles killed;
    ASSERT_TRUE(killedSave(killed));
    ASSERT_NE(tableFileDifferences(before, killed), QStringList{xbase::FileTransaction::journalName() + " (new)"})
        << "tables were written before the kill";
    ObjectDataStore &store = ObjectDataStore::instance();

    ToldUser told;
    putFolderFiles(dataFolder(), killed);
    xbase::DiskFile::failEveryWriteFrom(1); // the files the journal puts back cannot be written (read-only)
    startAgain();
    xbase::DiskFile::failEveryWriteFrom(0);
    ASSERT_EQ(told.messages.size(), 1) << qPrintable(told.messages.join('\n'));
    const QString failed = QFileInfo(xbase::DiskFile::failedPath()).fileName();
    EXPECT_TRUE(told.messages[0].startsWith(QStringLiteral("Datenbankfehler | "))) << qPrintable(told.messages[0]);
    EXPECT_TRUE(told.messages[0].contains(QStringLiteral("(Datei %1)").arg(failed))) << qPrintable(told.messages[0]);
    EXPECT_TRUE(store.isStranded());
    EXPECT_FALSE(store.isOpen(ObjectDataStore::TableId::Basis));

    // Nothing reads or writes the tables in this run: a save is refused and
    // told, the folder stays as the kill left it.
    told.messages.clear();
    EXPECT_TRUE(addAnimal(QStringLiteral("Abgelehnt")).isEmpty());
    ASSERT_EQ(told.messages.size(), 1) << qPrintable(told.messages.join('\n'));
    EXPECT_TRUE(told.messages[0].contains(QStringLiteral("starten Sie es neu"))) << qPrintable(told.messages[0]);
    EXPECT_TRUE(store.closeDatabase());
    EXPECT_EQ(folderFiles(dataFolder()), killed)
        << qPrintable(tableFileDifferences(killed, folderFiles(dataFolder())).join(' '));

    // The next start, the disk writable again, puts the change back.
    told.messages.clear();
    startAgain();
    EXPECT_TRUE(told.messages.isEmpty()) << qPrintable(told.messages.join('\n'));
    EXPECT_FALSE(store.isStranded());
    EXPECT_TRUE(store.isOpen(ObjectDataStore::TableId::Basis));
    ASSERT_TRUE(store.closeDatabase());
    EXPECT_EQ(folderFiles(dataFolder()), before)
        << qPrintable(tableFileDifferences(before, folderFiles(dataFolder())).join(' '));
}
