// A transaction over a folder's files: what it writes waits in memory (durable)
// or is kept to be put back (light); commit keeps everything, rollback and a
// failure at any write leave every file byte for byte as it was.
#include "XbaseTestFiles.h"

#include "DiskFile.h"
#include "Engine.h"
#include "FileNames.h"
#include "FileTransaction.h"
#include "Table.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::DiskFile;
using xbase::Engine;
using xbase::FileTransaction;
using xbase::Status;
using Mode = xbase::FileTransaction::Mode;

namespace {

QString txFolder() { return QFileInfo(path("x")).absolutePath(); }

// Every file of the folder, by name, with its bytes.
QMap<QString, QByteArray> txFolderFiles()
{
    QMap<QString, QByteArray> files;
    const QDir dir(txFolder());
    for (const QString &name : dir.entryList(QDir::Files | QDir::Hidden | QDir::System))
        files[name] = readFile(dir.filePath(name));
    return files;
}

void txMakePeople()
{
    auto table = createPeople(QStringLiteral("people.dbf"), peopleTags());
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(addPerson(*table, QStringLiteral("Name%1").arg(i), QStringLiteral("V%1").arg(i), "20200101",
                            QStringLiteral("Bemerkung %1").arg(i).repeated(i * 20)),
                  Status::Ok);
    ASSERT_TRUE(table->close());
}

// Appends, changes a memo, deletes and packs, compacts the memo file: every
// kind of change the engine makes to a table, its memo and its index.
Status txChangePeople(xbase::Table &t)
{
    t.selectTag(t.tagIndex(QStringLiteral("NAME TAG")));
    Status s = addPerson(t, QStringLiteral("Neu"), QStringLiteral("N"), "20240202", QStringLiteral("neu ").repeated(50));
    if (s == Status::Ok && (s = t.seek(QStringLiteral("Name2"))) == Status::Ok)
        s = t.setMemo(3, QStringLiteral("anders"));
    if (s == Status::Ok && (s = t.seek(QStringLiteral("Name4"))) == Status::Ok)
        s = t.deleteRecord();
    if (s == Status::Ok)
        s = t.pack();
    if (s == Status::Ok)
        s = t.memoCompress();
    if (s == Status::Ok)
        s = addPerson(t, QStringLiteral("Letzter"), QStringLiteral("L"), "20240303");
    return s;
}

QStringList txNames(xbase::Table &t)
{
    QStringList out;
    t.selectTag(t.tagIndex(QStringLiteral("NAME TAG")));
    for (Status s = t.top(); s == Status::Ok; s = t.skip())
        out << t.str(0).trimmed() + QLatin1Char('|') + t.memo(3).left(8);
    return out;
}

// The change as one committed transaction; false when it failed (and was taken back).
bool txChangeInTransaction(Engine &engine, Mode mode)
{
    auto opened = engine.open(path("people.dbf"), peopleTags());
    if (!opened)
        return false;
    xbase::Table &t = *opened.value();
    if (!engine.beginTransaction(txFolder(), mode))
        return false;
    if (txChangePeople(t) != Status::Ok || !t.writeIndex()) {
        (void)engine.rollbackTransaction();
        t.reload(); // what memory holds was taken back: closing must not write it
        return false;
    }
    if (!engine.commitTransaction()) {
        t.reload();
        return false;
    }
    return true;
}

} // namespace

TEST(FileTransaction, DurableWritesWaitInMemoryAndReadBackUntilCommit)
{
    writeFile(path("a.bin"), "hello world");
    auto opened = DiskFile::openExisting(path("a.bin"));
    ASSERT_TRUE(opened);
    DiskFile &file = opened.value();
    for (const bool keep : {false, true}) {
        ASSERT_TRUE(FileTransaction::begin(txFolder(), Mode::Durable));
        ASSERT_TRUE(file.write(6, QByteArray("there!")));
        ASSERT_TRUE(file.write(8190, QByteArray("tail")));
        ASSERT_TRUE(file.truncate(8192));
        EXPECT_EQ(readFile(path("a.bin")), "hello world") << "nothing reaches the disk before the commit";
        EXPECT_EQ(file.size(), 8192);
        const QByteArray seen = file.read(0, 9000).value();
        EXPECT_EQ(seen.left(12), "hello there!");
        EXPECT_EQ(seen.mid(12, 8178), QByteArray(8178, '\0'));
        EXPECT_EQ(seen.mid(8190), "ta");
        ASSERT_TRUE(keep ? FileTransaction::commit() : FileTransaction::rollback());
        EXPECT_EQ(readFile(path("a.bin")), keep ? seen : QByteArray("hello world"));
        EXPECT_EQ(file.read(0, 9000).value(), keep ? seen : QByteArray("hello world"));
        // A commit leaves the journal empty for the next one; a rollback removes it.
        const QFileInfo journal(path(FileTransaction::journalName()));
        EXPECT_EQ(journal.exists(), keep);
        EXPECT_EQ(journal.size(), 0);
    }
    FileTransaction::releaseJournal({xbase::FileNames::folderOf(path("a.bin")) + QStringLiteral("/andere")});
    EXPECT_TRUE(QFileInfo::exists(path(FileTransaction::journalName()))) << "another folder's closing keeps it";
    FileTransaction::releaseJournal({xbase::FileNames::folderOf(path("a.bin"))});
    EXPECT_FALSE(QFileInfo::exists(path(FileTransaction::journalName())));
}

TEST(FileTransaction, ATruncatedFileReadsZerosWhereItGrowsAgain)
{
    writeFile(path("a.bin"), QByteArray(5000, 'x'));
    auto opened = DiskFile::openExisting(path("a.bin"));
    ASSERT_TRUE(opened);
    ASSERT_TRUE(FileTransaction::begin(txFolder(), Mode::Durable));
    ASSERT_TRUE(opened.value().truncate(10));
    ASSERT_TRUE(opened.value().write(4990, QByteArray("yy")));
    const QByteArray expected = QByteArray(10, 'x') + QByteArray(4980, '\0') + "yy";
    EXPECT_EQ(opened.value().read(0, 6000).value(), expected);
    ASSERT_TRUE(FileTransaction::commit());
    EXPECT_EQ(readFile(path("a.bin")), expected);
}

// Each mode, taken back or kept, over every kind of change a table knows.
// Memos read in a walk during the transaction are its own; after the rollback
// the walk reads what the files hold again.
TEST(FileTransaction, AMemoWalkReadsTheTransactionsMemosAndAfterItsRollbackTheFiles)
{
    txMakePeople();
    Engine engine;
    auto opened = engine.open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(opened);
    xbase::Table &t = *opened.value();
    t.beginMemoWalk();
    const QStringList rows = txNames(t);
    ASSERT_TRUE(engine.beginTransaction(txFolder(), Mode::Durable));
    ASSERT_EQ(txChangePeople(t), Status::Ok) << qPrintable(t.lastError());
    EXPECT_TRUE(txNames(t).contains(QStringLiteral("Neu|neu neu ")));
    EXPECT_TRUE(txNames(t).contains(QStringLiteral("Name2|anders")));
    ASSERT_TRUE(engine.rollbackTransaction());
    t.reload();
    EXPECT_EQ(txNames(t), rows);
    t.endMemoWalk();
}

TEST(FileTransaction, RollbackLeavesEveryFileAsItWasAndCommitKeepsTheChange)
{
    txMakePeople();
    const auto before = txFolderFiles();
    for (const Mode mode : {Mode::Durable, Mode::Light}) {
        SCOPED_TRACE(mode == Mode::Durable ? "durable" : "light");
        Engine engine;
        auto opened = engine.open(path("people.dbf"), peopleTags());
        ASSERT_TRUE(opened);
        xbase::Table &t = *opened.value();
        const QStringList rows = txNames(t);
        ASSERT_TRUE(engine.beginTransaction(txFolder(), mode));
        ASSERT_EQ(txChangePeople(t), Status::Ok) << qPrintable(t.lastError());
        ASSERT_TRUE(t.writeIndex());
        EXPECT_TRUE(txNames(t).contains(QStringLiteral("Letzter|")));
        QStringList touched;
        ASSERT_TRUE(engine.rollbackTransaction(&touched));
        EXPECT_TRUE(touched.contains(QStringLiteral("people.dbf")));
        EXPECT_EQ(txFolderFiles(), before);
        t.reload();
        EXPECT_EQ(txNames(t), rows);
    }
    Engine engine;
    ASSERT_TRUE(txChangeInTransaction(engine, Mode::Durable));
    auto again = xbase::Table::open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(again);
    EXPECT_TRUE(txNames(*again.value()).contains(QStringLiteral("Letzter|")));
    EXPECT_FALSE(txNames(*again.value()).contains(QStringLiteral("Name4|Bemerkun")));
    EXPECT_EQ(again.value()->takeNotices().size(), 0);
    EXPECT_EQ(dbfreadRows(path("people.dbf")).size(), 7);
}

// Every write of the change and of its commit failing in turn (the overlay's,
// the journal's, the files'): each time all files stay as they were.
TEST(FileTransaction, AFailureAtAnyWriteLeavesEveryFileAsItWas)
{
    txMakePeople();
    const auto before = txFolderFiles();
    int writes = 0;
    {
        const QByteArray saved = readFile(path("people.dbf"));
        DiskFile::setStepHook([&](const char *step) { writes += std::strcmp(step, "write") == 0 || std::strcmp(step, "pending") == 0; });
        Engine engine;
        ASSERT_TRUE(txChangeInTransaction(engine, Mode::Durable));
        DiskFile::setStepHook({});
    }
    const auto after = txFolderFiles();
    ASSERT_GT(writes, 10);
    for (const Mode mode : {Mode::Durable, Mode::Light}) {
        for (int n = 1; n <= writes; ++n) {
            SCOPED_TRACE(QStringLiteral("%1 write %2 of %3").arg(mode == Mode::Durable ? "durable" : "light").arg(n).arg(writes).toStdString());
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                writeFile(path(it.key()), it.value());
            for (const QString &name : txFolderFiles().keys())
                if (!before.contains(name))
                    QFile::remove(path(name));
            bool done = false;
            {
                Engine engine;
                DiskFile::failWriteAfter(n);
                done = txChangeInTransaction(engine, mode);
                DiskFile::failWriteAfter(0);
            }
            if (done) {
                EXPECT_EQ(txFolderFiles().keys(), after.keys());
            } else {
                EXPECT_EQ(txFolderFiles(), before);
            }
        }
    }
}

// A disk that goes away at the k-th write of a durable change and stays away,
// its take-back included: the journal stays, no later transaction begins, no
// file of the folder changes, and once the folder's tables are closed the next
// open puts every file back as it was before the change.
TEST(FileTransaction, ATakeBackThatFailsLeavesItsJournalForTheNextOpen)
{
    txMakePeople();
    const auto before = txFolderFiles();
    const QString journal = QDir(txFolder()).filePath(FileTransaction::journalName());
    int stranded = 0;
    for (int first = 1; first < 200; ++first) {
        SCOPED_TRACE(first);
        for (const QString &name : txFolderFiles().keys())
            if (!before.contains(name))
                QFile::remove(path(name));
        for (auto it = before.cbegin(); it != before.cend(); ++it)
            writeFile(path(it.key()), it.value());
        bool done = false;
        {
            Engine engine;
            DiskFile::failEveryWriteFrom(first);
            done = txChangeInTransaction(engine, Mode::Durable);
            DiskFile::failEveryWriteFrom(0);
            if (done)
                break;
            if (!FileTransaction::stranded(txFolder())) {
                EXPECT_EQ(txFolderFiles(), before) << "taken back in the running process";
                continue;
            }
            ++stranded;
            ASSERT_TRUE(QFileInfo::exists(journal));
            const auto left = txFolderFiles();
            EXPECT_FALSE(engine.beginTransaction(txFolder(), Mode::Durable));
            EXPECT_FALSE(engine.beginTransaction(txFolder(), Mode::Light));
            auto created = DiskFile::create(path("other.dbf"));
            EXPECT_FALSE(created);
            EXPECT_TRUE(FileTransaction::recover(txFolder())) << "left for the next start";
            EXPECT_EQ(txFolderFiles(), left) << "nothing changed while the journal lies there";
        }
        FileTransaction::releaseStranded(txFolder());
        ASSERT_TRUE(Engine::finishInterrupted(txFolder()));
        EXPECT_EQ(txFolderFiles(), before);
    }
    EXPECT_GT(stranded, 0);
}

// A file the transaction makes goes with its rollback, also when the journal's
// record of the first try to make it failed and the file was made at a second.
TEST(FileTransaction, AFileMadeAgainAfterItsRecordFailedGoesWithTheRollback)
{
    txMakePeople();
    const auto before = txFolderFiles();
    Engine engine;
    ASSERT_TRUE(engine.beginTransaction(txFolder(), Mode::Durable));
    DiskFile::failWriteAfter(2); // the first write is the file's own, the second the journal's record of it
    EXPECT_FALSE(engine.create(path("pets.dbf"), peopleFields(), peopleTags()));
    DiskFile::failWriteAfter(0);
    auto made = engine.create(path("pets.dbf"), peopleFields(), peopleTags());
    ASSERT_TRUE(made);
    ASSERT_EQ(addPerson(*made.value(), QStringLiteral("Bello"), QStringLiteral("B")), Status::Ok);
    ASSERT_TRUE(engine.rollbackTransaction());
    made.value()->discard();
    EXPECT_EQ(txFolderFiles().keys().join(QLatin1Char(' ')).toStdString(),
              before.keys().join(QLatin1Char(' ')).toStdString());
}

// A kill at any step of a durable change, its commit included: the next open
// finds the folder as it was before or as the commit leaves it.
TEST(FileTransaction, AKillAtAnyStepLeavesTheFolderBeforeOrAfterOnceOpened)
{
    txMakePeople();
    const auto before = txFolderFiles();
    {
        Engine engine;
        ASSERT_TRUE(txChangeInTransaction(engine, Mode::Durable));
    }
    const auto after = txFolderFiles();
    int beforeSeen = 0, afterSeen = 0;
    for (const char *step : {"write", "rename", "intent", "replace"}) {
        for (int occurrence = 1;; ++occurrence) {
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QLatin1String(step)).arg(occurrence).toStdString());
            for (const QString &name : txFolderFiles().keys())
                QFile::remove(path(name));
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                writeFile(path(it.key()), it.value());
            const bool killed = killedAt(
                [] {
                    Engine engine;
                    txChangeInTransaction(engine, Mode::Durable);
                },
                step, occurrence);
            ASSERT_TRUE(Engine::finishInterrupted(txFolder()));
            auto opened = xbase::Table::open(path("people.dbf"), peopleTags());
            ASSERT_TRUE(opened);
            EXPECT_EQ(opened.value()->takeNotices().size(), 0);
            ASSERT_TRUE(opened.value()->close());
            const auto now = txFolderFiles();
            EXPECT_TRUE(now == before || now == after) << qPrintable(now.keys().join(QLatin1Char(' ')));
            beforeSeen += now == before;
            afterSeen += now == after;
            if (!killed)
                break;
        }
    }
    EXPECT_GT(beforeSeen, 3);
    EXPECT_GT(afterSeen, 0);
}
