// The index file follows the table page by page: after each writeIndex() it
// is intact, stamped with the table as it is and holds every tag's entries in
// order, without being written whole; a kill among its page writes is
// finished by the next open, not rebuilt.
#include "XbaseTestFiles.h"

#include "CdxJournal.h"
#include "CdxTagReader.h"
#include "DiskFile.h"
#include "Engine.h"
#include "Table.h"

#include "TestEnvironment.h"

#include <QFileInfo>
#include <QRandomGenerator>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <sys/stat.h>

using namespace xbasetest;
using xbase::Status;
using xbase::Table;

namespace {

quint64 inode(const QString &file)
{
    struct stat info{};
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 ? quint64(info.st_ino) : 0;
}

// Record numbers of every tag in the order its keys call for, from the rows.
std::vector<std::vector<quint32>> expectedOrders(Table &t)
{
    std::vector<std::pair<QByteArray, quint32>> name, born, first;
    for (int recno = 1; recno <= t.recordCount(); ++recno) {
        t.go(recno);
        name.emplace_back(t.raw(0) + t.raw(1), recno);
        born.emplace_back(t.raw(2), recno); // blank or a real date: sorts as stored
        first.emplace_back(t.raw(1), recno);
    }
    std::vector<std::vector<quint32>> orders;
    for (auto *entries : {&name, &born, &first}) {
        std::sort(entries->begin(), entries->end());
        std::vector<quint32> recnos;
        for (const auto &entry : *entries)
            recnos.push_back(entry.second);
        orders.push_back(std::move(recnos));
    }
    return orders;
}

// The index file as any reader finds it now: intact, stamped for count rows,
// each tag's record numbers in order.
void expectIndexMatches(Table &t, const QString &where)
{
    auto reader = xbase::CdxTagReader::open(path("people.cdx"));
    ASSERT_TRUE(reader) << qPrintable(where);
    EXPECT_TRUE(reader->isIntact()) << qPrintable(where);
    EXPECT_EQ(reader->stamp().count, quint32(t.recordCount())) << qPrintable(where);
    EXPECT_EQ(reader->stamp().size, QFileInfo(path("people.dbf")).size()) << qPrintable(where);
    const auto orders = expectedOrders(t);
    const char pads[] = {' ', '\0', ' '};
    for (int tag = 0; tag < 3; ++tag) {
        const auto keys = reader->keys(tag, pads[tag]);
        ASSERT_TRUE(keys) << qPrintable(where);
        EXPECT_EQ(std::vector<quint32>(keys->recnos.begin(), keys->recnos.end()), orders[size_t(tag)]) << qPrintable(where) << " tag " << tag;
    }
    EXPECT_FALSE(QFileInfo::exists(xbase::CdxJournal::pathFor(path("people.dbf")))) << qPrintable(where);
}

QString firstName(int n)
{
    QString name;
    for (int i = 0; i < 6; ++i, n /= 26)
        name.prepend(QChar('A' + n % 26));
    return name;
}

QByteArray randomDate(QRandomGenerator &random)
{
    if (random.bounded(8) == 0)
        return {};
    return QDate(1990, 1, 1).addDays(random.bounded(12000)).toString("yyyyMMdd").toLatin1();
}

void fill(Table &t, int rows, QRandomGenerator &random)
{
    const char *names[] = {"MEIER", "SCHULZ", "ABEL", "VAN DYKE", "", "ZANDER", "M\xDCLLER"};
    for (int i = 0; i < rows; ++i)
        ASSERT_EQ(addPerson(t, QString::fromLatin1(names[random.bounded(7)]) + QString::number(random.bounded(50)),
                            firstName(t.recordCount() * 7 + 3), randomDate(random)),
                  Status::Ok);
}

} // namespace

// Appends at the end and in the middle of the keys, changed keys, keys that
// empty a leaf: after each the file agrees, and it is never replaced.
TEST(IndexFollow, EachChangeLeavesTheFileInPlaceAndAgreeing)
{
    QRandomGenerator random(7101);
    {
        auto created = createPeople("people.dbf", peopleTags());
        fill(*created, 1500, random);
        ASSERT_TRUE(created->close());
    }
    auto opened = Table::open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(opened);
    Table &t = *opened.value();
    const quint64 before = inode(path("people.cdx"));
    for (int step = 0; step < 160; ++step) {
        const int kind = random.bounded(4);
        if (kind == 0) {
            fill(t, 1 + random.bounded(30), random);
        } else if (kind == 1) { // one key moves far: out of one leaf, into another
            ASSERT_EQ(t.go(1 + random.bounded(t.recordCount())), Status::Ok);
            ASSERT_EQ(t.assign(0, QStringLiteral("N%1").arg(random.bounded(1000))), Status::Ok);
            ASSERT_EQ(t.assign(2, QString::fromLatin1(randomDate(random))), Status::Ok);
        } else if (kind == 2) { // a run of keys moves together, so that leaves empty
            const QString name = QStringLiteral("Z%1").arg(step);
            for (int recno = 1; recno <= t.recordCount(); ++recno) {
                ASSERT_EQ(t.go(recno), Status::Ok);
                if (t.str(0).startsWith(QStringLiteral("ABEL1"))) {
                    ASSERT_EQ(t.assign(0, name), Status::Ok);
                }
            }
        } else { // a field outside every key: only the stamp follows
            ASSERT_EQ(t.go(1 + random.bounded(t.recordCount())), Status::Ok);
            ASSERT_EQ(t.setMemo(3, QStringLiteral("memo %1").arg(step)), Status::Ok);
        }
        ASSERT_TRUE(t.writeIndex());
        expectIndexMatches(t, QStringLiteral("step %1, kind %2").arg(step).arg(kind));
        if (HasFailure())
            return;
    }
    EXPECT_EQ(inode(path("people.cdx")), before);
    ASSERT_TRUE(t.close());
    EXPECT_EQ(inode(path("people.cdx")), before); // close writes no whole file either

    // The next open takes the tags as they are in the file.
    const QByteArray onDisk = readFile(path("people.cdx"));
    auto again = Table::open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(again);
    ASSERT_TRUE(again.value()->close());
    EXPECT_EQ(readFile(path("people.cdx")), onDisk);
}

// Every key taken out, then new ones: the tree shrinks to one leaf and grows again.
TEST(IndexFollow, EmptiedTagsAndTheirRegrowthAgree)
{
    QRandomGenerator random(42);
    auto created = createPeople("people.dbf", peopleTags());
    Table &t = *created;
    fill(t, 400, random);
    ASSERT_TRUE(t.writeIndex());
    for (int recno = 1; recno <= t.recordCount(); ++recno) {
        ASSERT_EQ(t.go(recno), Status::Ok);
        ASSERT_EQ(t.assign(0, QString()), Status::Ok);
        ASSERT_EQ(t.assign(2, QString()), Status::Ok);
    }
    ASSERT_TRUE(t.writeIndex());
    expectIndexMatches(t, QStringLiteral("all blank"));
    fill(t, 300, random);
    ASSERT_TRUE(t.writeIndex());
    expectIndexMatches(t, QStringLiteral("grown again"));
    ASSERT_TRUE(t.close());
}

// The work of a child: forty rows appended (leaves split) and the index brought up to them.
void appendForty()
{
    auto t = Table::open(path("people.dbf"), peopleTags());
    if (!t)
        ::_exit(2);
    QRandomGenerator random(5);
    fill(*t.value(), 40, random);
    if (!t.value()->writeIndex())
        ::_exit(3);
}

void makeBase(int rows)
{
    QRandomGenerator random(99);
    auto created = createPeople("base.dbf", peopleTags());
    fill(*created, rows, random);
    ASSERT_TRUE(created->close());
}

void copyBase()
{
    for (const char *suffix : {"dbf", "cdx", "fpt"})
        writeFile(path(QStringLiteral("people.") + suffix), readFile(path(QStringLiteral("base.") + suffix)));
}

// Killed at every write of one operation: the next open finds the index
// agreeing with the rows, and where the journal was whole it finishes the
// pages in place rather than writing the file anew.
TEST(IndexFollow, KillAmongThePagesIsFinishedAtTheNextOpen)
{
    makeBase(300);
    copyBase();
    int writes = 0;
    xbase::DiskFile::setStepHook([&writes](const char *step) { writes += std::strcmp(step, "write") == 0; });
    appendForty();
    xbase::DiskFile::setStepHook({});
    ASSERT_GT(writes, 40);

    int finishedInPlace = 0;
    for (int occurrence = 1; occurrence <= writes; ++occurrence) {
        copyBase();
        const quint64 before = inode(path("people.cdx"));
        ASSERT_TRUE(killedAt(appendForty, "write", occurrence));
        const bool journal = QFileInfo::exists(xbase::CdxJournal::pathFor(path("people.dbf")));
        auto opened = Table::open(path("people.dbf"), peopleTags());
        ASSERT_TRUE(opened) << occurrence;
        expectIndexMatches(*opened.value(), QStringLiteral("killed at write %1").arg(occurrence));
        if (journal && inode(path("people.cdx")) == before)
            ++finishedInPlace;
        ASSERT_TRUE(opened.value()->close());
        if (HasFailure())
            return;
    }
    EXPECT_GT(finishedInPlace, 0);
}

// The folder call that comes before backups finishes a journal too.
TEST(IndexFollow, FolderCallFinishesAJournal)
{
    makeBase(300);
    const QString journal = xbase::CdxJournal::pathFor(path("people.dbf"));
    // The first write after the journal is whole is the first of its pages.
    copyBase();
    int writes = 0, firstPage = 0;
    xbase::DiskFile::setStepHook([&](const char *step) {
        writes += std::strcmp(step, "write") == 0;
        if (firstPage == 0 && QFileInfo(journal).size() > 0)
            firstPage = writes;
    });
    appendForty();
    xbase::DiskFile::setStepHook({});
    ASSERT_GT(firstPage, 0);
    copyBase();
    ASSERT_TRUE(killedAt(appendForty, "write", firstPage));
    ASSERT_GT(QFileInfo(journal).size(), 0);
    auto before = xbase::CdxTagReader::open(path("people.cdx"));
    ASSERT_TRUE(before);
    EXPECT_EQ(before->stamp().count, 300u);

    ASSERT_TRUE(xbase::Engine::finishInterrupted(testenv::home()));
    EXPECT_FALSE(QFileInfo::exists(journal));
    auto after = xbase::CdxTagReader::open(path("people.cdx"));
    ASSERT_TRUE(after);
    EXPECT_TRUE(after->isIntact());
    EXPECT_EQ(after->stamp().count, 340u);
    auto opened = Table::open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(opened);
    expectIndexMatches(*opened.value(), QStringLiteral("after the folder call"));
}
