// Kills at the worst moments and damaged memo headers: what every reader
// finds afterwards.
#include "XbaseTestFiles.h"

#include "FolderSnapshot.h"

#include "DiskFile.h"
#include "Engine.h"
#include "Table.h"
#include "TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtEndian>

#include <csignal>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::Status;
using xbase::Table;

namespace {

quint32 be32(const QByteArray &b, int at)
{
    return qFromBigEndian<quint32>(b.constData() + at);
}

void putBe32(QByteArray &b, int at, quint32 v)
{
    qToBigEndian<quint32>(v, b.data() + at);
}

quint32 storedCount(const QByteArray &dbf)
{
    return quint8(dbf[4]) | (quint8(dbf[5]) << 8) | (quint8(dbf[6]) << 16) | (quint32(quint8(dbf[7])) << 24);
}

// Every active row as the engine reads it: "NAME|memo", memo cut to 20 characters.
QStringList engineRows(const QString &file)
{
    auto table = Table::open(path(file));
    if (!table)
        return {QStringLiteral("ERROR: ") + table.error().text + table.error().detail};
    QStringList rows;
    Table &t = *table.value();
    for (Status s = t.top(); s == Status::Ok; s = t.skip()) {
        if (!t.isDeleted())
            rows << t.str(0).trimmed() + QLatin1Char('|') + t.memo(3).left(20);
    }
    return rows;
}

void threeWithMemos()
{
    auto table = createPeople("people.dbf", peopleTags());
    addPerson(*table, "A", "A", "", QString(100, 'a'));
    addPerson(*table, "B", "B", "", QString(70, 'b'));
    addPerson(*table, "C", "C", "", QString(130, 'c'));
    ASSERT_TRUE(table->close());
}

QFileInfoList hiddenLeftovers()
{
    return QDir(testenv::home()).entryInfoList({".*.new", ".*.replace"}, QDir::Files | QDir::Hidden);
}

} // namespace

// A kill between the two renames of a memo compaction used to leave the new
// memo file beside the old table: memos then showed another row's text.
TEST(CrashSafety, MemoCompactionKilledAtAnyRenameLeavesOldOrNewFilesWhole)
{
    const QStringList expected{"B|" + QString(20, 'b'), "C|" + QString(20, 'c')};
    for (const char *step : {"intent", "rename", "replace"}) {
        for (int occurrence : {1, 2}) {
            threeWithMemos();
            {
                auto table = Table::open(path("people.dbf"));
                table.value()->top();
                table.value()->deleteRecord();
                ASSERT_EQ(table.value()->pack(), Status::Ok);
                ASSERT_TRUE(table.value()->close());
            }
            const bool killed = killedAt([] {
                auto table = Table::open(path("people.dbf"));
                (void)table.value()->memoCompress();
            }, step, occurrence);
            if (!killed && occurrence > 1)
                continue;
            EXPECT_TRUE(killed) << step;
            {
                // As the store opens tables: the listing of the folder tells what kills left.
                const xbase::FolderSnapshot listing(testenv::home());
                EXPECT_EQ(engineRows("people.dbf"), expected) << step << occurrence;
            }
            EXPECT_EQ(dbfreadRows(path("people.dbf")), expected) << step << occurrence;
            EXPECT_TRUE(hiddenLeftovers().isEmpty()) << step << occurrence;
            QFile::remove(path("people.dbf"));
        }
    }
}

// Backups copy the files of a folder before any table is opened: the folder
// call finishes what a kill left, so every copy holds matching files.
TEST(CrashSafety, FolderCallFinishesAnInterruptedCompactionBeforeAnyOpen)
{
    const QStringList expected{"B|" + QString(20, 'b'), "C|" + QString(20, 'c')};
    threeWithMemos();
    {
        auto table = Table::open(path("people.dbf"));
        table.value()->top();
        table.value()->deleteRecord();
        ASSERT_EQ(table.value()->pack(), Status::Ok);
    }
    ASSERT_TRUE(killedAt([] { (void)Table::open(path("people.dbf")).value()->memoCompress(); }, "rename", 1));
    ASSERT_FALSE(hiddenLeftovers().isEmpty());
    writeFile(path("people.cdx.k3Xz9Q"), "former writer's index");
    writeFile(path("people.cdx.backup"), "the user's own file");
    ASSERT_TRUE(xbase::Engine::finishInterrupted(testenv::home()));
    EXPECT_TRUE(hiddenLeftovers().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(path("people.cdx.k3Xz9Q")));
    EXPECT_TRUE(QFileInfo::exists(path("people.cdx.backup")));
    EXPECT_EQ(dbfreadRows(path("people.dbf")), expected);
    EXPECT_EQ(engineRows("people.dbf"), expected);
}

TEST(CrashSafety, LeftoverTemporaryWithoutIntentIsRemovedAndNeverUsed)
{
    threeWithMemos();
    const QByteArray dbf = readFile(path("people.dbf"));
    for (const char *name : {".people.dbf.new", ".people.fpt.new", ".people.cdx.new", "..people.dbf.replace.new"})
        writeFile(path(name), "garbage");
    {
        const xbase::FolderSnapshot listing(testenv::home());
        EXPECT_EQ(engineRows("people.dbf").size(), 3);
    }
    EXPECT_EQ(readFile(path("people.dbf")), dbf);
    EXPECT_TRUE(hiddenLeftovers().isEmpty());
}

// The table file used to be written before its memo file: a kill between them
// left a table refused for ever. Whatever point a create is killed at, the
// table either does not exist or opens.
TEST(CrashSafety, CreateKilledAtAnyStepLeavesNoTableOrAUsableOne)
{
    for (const char *step : {"write", "rename"}) {
        for (int occurrence = 1;; ++occurrence) {
            for (const QString &name : QDir(testenv::home()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(path(name));
            const bool killed = killedAt(
                [] { (void)Table::create(path("people.dbf"), peopleFields(), peopleTags()); }, step, occurrence);
            if (QFileInfo::exists(path("people.dbf"))) {
                auto table = Table::open(path("people.dbf"), peopleTags());
                ASSERT_TRUE(table) << step << occurrence << qPrintable(table.error().detail);
                EXPECT_EQ(addPerson(*table.value(), "A", "A", "", "memo"), Status::Ok);
            }
            if (!killed)
                break;
            ASSERT_LT(occurrence, 50);
        }
    }
}

// writeIndex() used to answer success without writing a pending change that
// moved no key: a kill right after it lost the change. Each kind is on disk.
TEST(CrashSafety, ChangeOutsideEveryKeyIsOnDiskWhenWriteIndexReturns)
{
    struct Case
    {
        const char *what;
        std::function<Status(Table &)> change;
        std::function<bool(Table &)> found;
    };
    const QList<xbase::TagSpec> nameOnly{{"NAME TAG", "NAME+VORNAME", false}};
    const Case cases[] = {
        {"mark", [](Table &t) { return t.deleteRecord(); }, [](Table &t) { return t.isDeleted(); }},
        {"field", [](Table &t) { return t.assign(2, "20240315"); },
         [](Table &t) { return t.str(2).trimmed() == QLatin1String("20240315"); }},
        {"memo", [](Table &t) { return t.setMemo(3, "neu"); }, [](Table &t) { return t.memo(3) == "neu"; }},
    };
    for (const Case &c : cases) {
        {
            auto table = createPeople("people.dbf", nameOnly);
            ASSERT_EQ(addPerson(*table, "A", "A", "", "alt"), Status::Ok);
            ASSERT_EQ(addPerson(*table, "B", "B", "", "alt"), Status::Ok);
            ASSERT_TRUE(table->close());
        }
        const bool killed = killedAt(
            [&c, &nameOnly] {
                auto table = Table::open(path("people.dbf"), nameOnly);
                if (!table || table.value()->go(2) != Status::Ok || c.change(*table.value()) != Status::Ok
                    || !table.value()->writeIndex())
                    ::_exit(2);
                ::raise(SIGKILL);
            },
            "no step", 1);
        ASSERT_TRUE(killed) << c.what;
        auto table = Table::open(path("people.dbf"), nameOnly);
        ASSERT_TRUE(table) << c.what;
        ASSERT_EQ(table.value()->go(2), Status::Ok);
        EXPECT_TRUE(c.found(*table.value())) << c.what;
        ASSERT_TRUE(table.value()->close());
    }
}

TEST(CrashSafety, EmptyTableWithoutMemoFileGetsANewOne)
{
    createPeople("people.dbf")->close();
    ASSERT_TRUE(QFile::remove(path("people.fpt")));
    auto table = Table::open(path("people.dbf"));
    ASSERT_TRUE(table);
    EXPECT_EQ(addPerson(*table.value(), "A", "A", "", "memo"), Status::Ok);
    EXPECT_EQ(table.value()->memo(3), QStringLiteral("memo"));
}

// A next free block far beyond the end of the file once made one edit write a
// sparse file of over 100 GB.
TEST(DamagedMemoHeader, NextFreeBeyondTheEndIsIgnoredAndCorrected)
{
    threeWithMemos();
    QByteArray fpt = readFile(path("people.fpt"));
    const qint64 size = fpt.size();
    putBe32(fpt, 0, 0x7FFFFFF0u);
    writeFile(path("people.fpt"), fpt);
    {
        auto table = Table::open(path("people.dbf"));
        ASSERT_TRUE(table);
        table.value()->go(2);
        ASSERT_EQ(table.value()->setMemo(3, "neu"), Status::Ok);
        ASSERT_TRUE(table.value()->close());
    }
    const QByteArray after = readFile(path("people.fpt"));
    EXPECT_EQ(after.size(), size + 64);
    EXPECT_EQ(be32(after, 0), quint32(after.size() / 64));
    EXPECT_EQ(engineRows("people.dbf"), (QStringList{"A|" + QString(20, 'a'), "B|neu", "C|" + QString(20, 'c')}));
}

// Set one block too low, the next free block used to send a new memo over the
// last row's memo.
TEST(DamagedMemoHeader, NextFreeTooLowNeverLeadsOverOtherMemos)
{
    threeWithMemos();
    QByteArray fpt = readFile(path("people.fpt"));
    putBe32(fpt, 0, be32(fpt, 0) - 1);
    writeFile(path("people.fpt"), fpt);
    {
        auto table = Table::open(path("people.dbf"));
        table.value()->go(1);
        ASSERT_EQ(table.value()->setMemo(3, QString(100, 'x')), Status::Ok);
        ASSERT_TRUE(table.value()->close());
    }
    const QByteArray after = readFile(path("people.fpt"));
    EXPECT_EQ(be32(after, 0), quint32(after.size() / 64));
    EXPECT_EQ(engineRows("people.dbf"), (QStringList{"A|" + QString(20, 'x'), "B|" + QString(20, 'b'),
                                                     "C|" + QString(20, 'c')}));
}

// A damaged length of a memo used to let its rewrite in place run over the
// next row's memo.
TEST(DamagedMemoHeader, LongerStoredLengthNeverLetsARewriteRunOverTheNextMemo)
{
    threeWithMemos();
    QByteArray fpt = readFile(path("people.fpt"));
    putBe32(fpt, 8 * 64 + 4, 300); // A's 100 bytes take 2 blocks; B follows at block 10
    writeFile(path("people.fpt"), fpt);
    {
        auto table = Table::open(path("people.dbf"));
        table.value()->go(1);
        ASSERT_EQ(table.value()->setMemo(3, QString(250, 'x')), Status::Ok);
        ASSERT_TRUE(table.value()->close());
    }
    EXPECT_EQ(engineRows("people.dbf"), (QStringList{"A|" + QString(20, 'x'), "B|" + QString(20, 'b'),
                                                     "C|" + QString(20, 'c')}));
}

TEST(DamagedMemoHeader, HugeLengthInAHugeSparseFileGivesNoMemoAndNoAbort)
{
    threeWithMemos();
    QByteArray fpt = readFile(path("people.fpt"));
    putBe32(fpt, 8 * 64 + 4, 0xFFFFFF00u);
    writeFile(path("people.fpt"), fpt);
    ASSERT_TRUE(QFile::resize(path("people.fpt"), qint64(5) << 30)); // sparse: the length passes the size check
    auto table = Table::open(path("people.dbf"));
    ASSERT_TRUE(table);
    table.value()->go(1);
    EXPECT_TRUE(table.value()->memo(3).isEmpty());
    table.value()->go(2);
    EXPECT_EQ(table.value()->memo(3), QString(70, 'b'));
}

// Opening used to rewrite the index file and the header every time.
TEST(OpenWritesNothing, OpenAndCloseOfAnUnchangedTableLeavesEveryFileAsItWas)
{
    threeWithMemos();
    QMap<QString, std::pair<QByteArray, QDateTime>> before;
    for (const char *name : {"people.dbf", "people.fpt", "people.cdx"})
        before[name] = {readFile(path(name)), QFileInfo(path(name)).lastModified()};
    for (const auto &tags : {std::optional<QList<xbase::TagSpec>>{}, std::optional(peopleTags())}) {
        auto table = tags ? Table::open(path("people.dbf"), *tags) : Table::open(path("people.dbf"));
        ASSERT_TRUE(table);
        table.value()->selectTag(0);
        EXPECT_EQ(table.value()->seek("B"), Status::Ok);
        ASSERT_TRUE(table.value()->close());
    }
    for (const char *name : {"people.dbf", "people.fpt", "people.cdx"}) {
        EXPECT_EQ(readFile(path(name)), before[name].first) << name;
        EXPECT_EQ(QFileInfo(path(name)).lastModified(), before[name].second) << name;
    }
}

// A table whose last record is cut: reading it with its tags used to write
// the smaller count into the header, destroying the evidence.
TEST(OpenWritesNothing, ReadingATruncatedTableKeepsItsCount)
{
    threeWithMemos();
    QByteArray dbf = readFile(path("people.dbf"));
    dbf.chop(12);
    dbf[28] = 0; // no index flag yet: setting it must not bring the count down
    writeFile(path("people.dbf"), dbf);
    {
        auto table = Table::open(path("people.dbf"), peopleTags());
        ASSERT_TRUE(table);
        EXPECT_EQ(table.value()->recordCount(), 2);
        table.value()->top();
        (void)table.value()->memo(3);
    }
    EXPECT_EQ(readFile(path("people.dbf")), dbf);
}

TEST(OpenWritesNothing, ReadOnlyTableOpensAndRefusesWritesWithAClearError)
{
    threeWithMemos();
    for (const char *name : {"people.dbf", "people.fpt", "people.cdx"})
        QFile::setPermissions(path(name), QFile::ReadOwner | QFile::ReadGroup);
    const bool root = ::access(qPrintable(path("people.dbf")), W_OK) == 0;
    if (root && QProcess::execute("chattr", {"+i", path("people.dbf")}) != 0)
        GTEST_SKIP() << "cannot make a file read-only for root here";
    {
        auto table = Table::open(path("people.dbf"));
        ASSERT_TRUE(table) << qPrintable(table.error().detail);
        Table &t = *table.value();
        EXPECT_EQ(t.recordCount(), 3);
        t.top();
        EXPECT_EQ(t.memo(3), QString(100, 'a'));
        EXPECT_EQ(addPerson(t, "D", "D"), Status::Failed);
        EXPECT_TRUE(t.lastError().contains(QStringLiteral("schreibgeschützt"))) << qPrintable(t.lastError());
        EXPECT_EQ(t.pack(), Status::Failed);
        EXPECT_EQ(t.recordCount(), 3);
    }
    if (root)
        QProcess::execute("chattr", {"-i", path("people.dbf")});
    EXPECT_EQ(engineRows("people.dbf").size(), 3);
}

// A kill between an append's record and its count left a row that dbfread saw
// and the engine did not, and the next append overwrote it.
TEST(CrashSafety, AppendKilledBeforeItsCountIsDroppedForEveryReader)
{
    threeWithMemos();
    const bool killed = killedAt([] {
        auto table = Table::open(path("people.dbf"));
        addPerson(*table.value(), "D", "D");
    }, "write", 2); // the record with its end marker is the first write, the count the second
    ASSERT_TRUE(killed);
    ASSERT_EQ(storedCount(readFile(path("people.dbf"))), 3u);
    {
        auto table = Table::open(path("people.dbf"));
        ASSERT_TRUE(table);
        EXPECT_TRUE(table.value()->takeNotices().isEmpty()); // its own, not damage
    }
    const QStringList three = engineRows("people.dbf");
    EXPECT_EQ(three.size(), 3);
    EXPECT_EQ(dbfreadRows(path("people.dbf")), three);
    {
        auto table = Table::open(path("people.dbf"));
        ASSERT_EQ(addPerson(*table.value(), "E", "E"), Status::Ok);
    }
    EXPECT_EQ(engineRows("people.dbf"), three + QStringList{"E|"});
    EXPECT_EQ(dbfreadRows(path("people.dbf")), three + QStringList{"E|"});
}

namespace {

void putCount(QByteArray &dbf, quint32 count)
{
    for (int i = 0; i < 4; ++i)
        dbf[4 + i] = char((count >> (8 * i)) & 0xFF);
}

class LoweredCount : public ::testing::TestWithParam<int>
{
};

} // namespace

// A count lowered by damage used to make the open cut the table to it: 199
// sound rows of 200 were gone after one open, read and close.
TEST_P(LoweredCount, KeepsEveryByteReadsTheCountedRowsAndTellsOnce)
{
    {
        auto table = createPeople("people.dbf", peopleTags());
        for (int i = 0; i < 200; ++i)
            ASSERT_EQ(addPerson(*table, QStringLiteral("N%1").arg(i), QStringLiteral("V%1").arg(i), "20200101",
                                QStringLiteral("memo %1").arg(i)),
                      Status::Ok);
        ASSERT_TRUE(table->close());
    }
    QByteArray dbf = readFile(path("people.dbf"));
    putCount(dbf, quint32(GetParam()));
    writeFile(path("people.dbf"), dbf);
    const QByteArray fpt = readFile(path("people.fpt"));
    for (const bool withTags : {false, true}) {
        auto table = withTags ? Table::open(path("people.dbf"), peopleTags()) : Table::open(path("people.dbf"));
        ASSERT_TRUE(table);
        Table &t = *table.value();
        EXPECT_EQ(t.recordCount(), GetParam());
        const QList<Error> notices = t.takeNotices();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].text, QStringLiteral("Tabelle beschädigt"));
        EXPECT_TRUE(t.takeNotices().isEmpty()); // once
        int rows = 0;
        for (Status s = t.top(); s == Status::Ok; s = t.skip()) {
            EXPECT_EQ(t.memo(3), QStringLiteral("memo %1").arg(t.str(0).trimmed().mid(1)));
            ++rows;
        }
        EXPECT_EQ(rows, GetParam());
        if (withTags) {
            t.selectTag(0);
            EXPECT_EQ(t.seek("N0"), Status::Ok);
        }
        // Changes would cut or overwrite what lies beyond the count: refused.
        EXPECT_EQ(addPerson(t, "X", "X"), Status::Failed);
        EXPECT_TRUE(t.lastError().contains(QStringLiteral("beschädigt"))) << qPrintable(t.lastError());
        EXPECT_EQ(t.pack(), Status::Failed);
        EXPECT_EQ(t.memoCompress(), Status::Failed);
        (void)t.close();
    }
    EXPECT_EQ(readFile(path("people.dbf")), dbf);
    EXPECT_EQ(readFile(path("people.fpt")), fpt);
    // dbfread goes by the end marker, not the count: all 200 rows are still there.
    EXPECT_EQ(python(QStringLiteral("import sys\nfrom dbfread import DBF\n"
                                    "print(len(list(DBF(sys.argv[1], encoding='latin-1'))))"),
                     {path("people.dbf")})
                  .trimmed(),
              QStringLiteral("200"));
}

INSTANTIATE_TEST_SUITE_P(Counts, LoweredCount, ::testing::Values(1, 150, 199));

// The append's last step gives the record its first byte over the old end
// marker; a kill just before it leaves a counted record that open completes.
TEST(CrashSafety, AppendKilledAfterItsCountIsCompletedForEveryReader)
{
    threeWithMemos();
    const bool killed = killedAt([] {
        auto table = Table::open(path("people.dbf"));
        addPerson(*table.value(), "D", "D");
    }, "write", 3);
    ASSERT_TRUE(killed);
    ASSERT_EQ(storedCount(readFile(path("people.dbf"))), 4u);
    {
        auto table = Table::open(path("people.dbf"));
        ASSERT_TRUE(table);
        EXPECT_TRUE(table.value()->takeNotices().isEmpty());
    }
    const QStringList four = engineRows("people.dbf");
    EXPECT_EQ(four.size(), 4);
    EXPECT_EQ(four.value(3), QStringLiteral("D|"));
    EXPECT_EQ(dbfreadRows(path("people.dbf")), four);
}

// A next free block set too low used to hide every memo at or behind it.
TEST(DamagedMemoHeader, NextFreeAtTheFirstBlockStillReadsEveryMemoAndIsTold)
{
    threeWithMemos();
    const QStringList before = engineRows("people.dbf");
    QByteArray fpt = readFile(path("people.fpt"));
    putBe32(fpt, 0, 8);
    writeFile(path("people.fpt"), fpt);
    {
        auto table = Table::open(path("people.dbf"), peopleTags());
        ASSERT_TRUE(table);
        const QList<Error> notices = table.value()->takeNotices();
        ASSERT_EQ(notices.size(), 1);
        EXPECT_EQ(notices[0].text, QStringLiteral("Memodatei beschädigt"));
    }
    EXPECT_EQ(engineRows("people.dbf"), before);
    EXPECT_EQ(dbfreadRows(path("people.dbf")), before);
    {
        auto table = Table::open(path("people.dbf"));
        table.value()->go(2);
        ASSERT_EQ(table.value()->setMemo(3, QStringLiteral("neu")), Status::Ok);
        ASSERT_TRUE(table.value()->close());
    }
    EXPECT_EQ(engineRows("people.dbf"),
              (QStringList{before[0], QStringLiteral("B|neu"), before[2]})); // nothing overwritten
}
