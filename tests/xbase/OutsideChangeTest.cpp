// Another program truncates or rewrites a table while it is open. The records
// used to be mapped from the file: the next read died of SIGBUS, and a
// rewrite of the same size was seen half-way (records new, tags old).
#include "XbaseTestFiles.h"

#include "Table.h"

#include <QFile>
#include <QThread>

#include <functional>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::Status;
using xbase::Table;

namespace {

void fill(const QString &file, const QString &prefix, int rows)
{
    auto table = createPeople(file, peopleTags());
    for (int i = 0; i < rows; ++i)
        ASSERT_EQ(addPerson(*table, prefix + QString::number(i).rightJustified(4, '0'),
                            prefix + QString::number(i), "20200101", QStringLiteral("Notiz %1").arg(i)),
                  Status::Ok);
    ASSERT_TRUE(table->close());
}

QStringList names(Table &t)
{
    QStringList rows;
    for (Status s = t.top(); s == Status::Ok; s = t.skip())
        rows << t.str(0).trimmed();
    return rows;
}

// The rows a fresh open reads now; empty when the file does not open.
QStringList namesNow()
{
    auto table = Table::open(path("people.dbf"), peopleTags());
    return table ? names(*table.value()) : QStringList();
}

struct Change
{
    const char *name;
    std::function<void()> apply;
};

class OutsideChange : public ::testing::TestWithParam<Change>
{
};

int changedNotices(Table &t)
{
    int count = 0;
    for (const Error &notice : t.takeNotices())
        count += notice.text == QStringLiteral("Die Tabelle wurde von einem anderen Programm geändert");
    return count;
}

} // namespace

namespace {

// After the change every answer comes from the file as it now is, the change
// is told once, and nothing of the old session reaches the file.
void expectOneWholeFileAfter(const Change &change, Table &t)
{
    change.apply();
    const QByteArray changed = readFile(path("people.dbf"));
    QThread::msleep(30);

    const QStringList now = namesNow();
    t.selectTag(-1);
    EXPECT_EQ(names(t), now);
    t.selectTag(0);
    for (const QString &key : {QStringLiteral("N0300"), QStringLiteral("O0300"), QStringLiteral("N0599")}) {
        const Status found = t.seek(key);
        EXPECT_EQ(found == Status::Ok, now.contains(key)) << qPrintable(key);
        if (found == Status::Ok) {
            EXPECT_EQ(t.str(0).trimmed(), key);
            EXPECT_EQ(t.str(1).trimmed(), key.left(1) + QString::number(key.mid(1).toInt()));
        }
    }
    EXPECT_EQ(changedNotices(t), 1);
    EXPECT_EQ(t.go(1), now.isEmpty() ? Status::Failed : Status::Ok);
    EXPECT_EQ(changedNotices(t), 0); // once
    (void)t.close();
    EXPECT_EQ(readFile(path("people.dbf")), changed); // nothing of the old session written into it
}

} // namespace

TEST_P(OutsideChange, NoCrashToldOnceAndAnswersOnlyFromOneWholeFile)
{
    fill("people.dbf", "N", 600);
    fill("other.dbf", "O", 600);
    auto opened = Table::open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(opened);
    Table &t = *opened.value();
    ASSERT_EQ(names(t).size(), 600);
    t.selectTag(0);
    ASSERT_EQ(t.seek("N0300"), Status::Ok);
    ASSERT_EQ(t.assign(1, "geaendert"), Status::Ok); // pending: must not reach the other file
    expectOneWholeFileAfter(GetParam(), t);
}

// The records of a large table come into memory as they are looked at: the
// change falls between the first use and the reading of most records.
TEST_P(OutsideChange, RecordsReadAfterTheChangeComeFromTheChangedFileWhole)
{
    const DeferRecordsFrom deferred(0);
    fill("people.dbf", "N", 600);
    fill("other.dbf", "O", 600);
    auto opened = Table::open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(opened);
    Table &t = *opened.value();
    t.selectTag(0);
    ASSERT_EQ(t.seek("N0300"), Status::Ok);
    ASSERT_EQ(t.assign(1, "geaendert"), Status::Ok);
    expectOneWholeFileAfter(GetParam(), t);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OutsideChange,
    ::testing::Values(
        Change{"TruncatedToZero", [] { EXPECT_EQ(run("truncate", {"-s", "0", path("people.dbf")}), QString()); }},
        Change{"TruncatedToHalf",
               [] {
                   const qint64 half = QFile(path("people.dbf")).size() / 2;
                   EXPECT_EQ(run("truncate", {"-s", QString::number(half), path("people.dbf")}), QString());
               }},
        Change{"OtherCopyOverIt", [] { EXPECT_EQ(run("cp", {path("other.dbf"), path("people.dbf")}), QString()); }},
        Change{"ReplacedByRename",
               [] {
                   ASSERT_TRUE(QFile::copy(path("other.dbf"), path("people.tmp")));
                   ASSERT_TRUE(QFile::rename(path("people.dbf"), path("people.old")));
                   ASSERT_TRUE(QFile::rename(path("people.tmp"), path("people.dbf")));
               }}),
    [](const auto &info) { return std::string(info.param.name); });

// A change found before a write refuses the write; flushAll and close write nothing.
TEST(OutsideChangeWrites, ChangedFileIsNeverWrittenByTheOldSession)
{
    fill("people.dbf", "N", 50);
    fill("other.dbf", "O", 50);
    auto opened = Table::open(path("people.dbf"));
    ASSERT_TRUE(opened);
    Table &t = *opened.value();
    t.go(3);
    ASSERT_EQ(t.assign(1, "geaendert"), Status::Ok);
    EXPECT_EQ(run("cp", {path("other.dbf"), path("people.dbf")}), QString());
    EXPECT_FALSE(t.close());
    EXPECT_EQ(readFile(path("people.dbf")), readFile(path("other.dbf")));
    EXPECT_EQ(changedNotices(t), 1);
}
