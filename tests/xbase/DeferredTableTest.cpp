// A large table's first use reads the file once for the index stamp's hash,
// the memo references and the deleted marks, and keeps in memory only the
// records that are looked at: what it knows of the others comes from that pass.
#include "XbaseTestFiles.h"

#include "Engine.h"
#include "Table.h"

#include <QFile>
#include <QtEndian>

#include <vector>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::Status;
using xbase::Table;

namespace {

constexpr int DeferredRows = 4000; // about 40 blocks of records

// Without the date tag: the keys of its blank and unreadable dates come from the records at the first use.
QList<xbase::TagSpec> deferredTags()
{
    return {{"NAME TAG", "NAME + VORNAME", false}, {"VOR TAG", "VORNAME", true}};
}

// People "N0000" … "N3999" with the memo "Notiz i"; the row given (1-based) deleted.
void deferredPeople(int deletedRow)
{
    auto table = createPeople("people.dbf", deferredTags());
    for (int i = 0; i < DeferredRows; ++i)
        ASSERT_EQ(addPerson(*table, QStringLiteral("N%1").arg(i, 4, 10, QLatin1Char('0')), QStringLiteral("V%1").arg(i),
                            "20200101", QStringLiteral("Notiz %1").arg(i)),
                  Status::Ok);
    if (deletedRow > 0) {
        ASSERT_EQ(table->go(deletedRow), Status::Ok);
        ASSERT_EQ(table->deleteRecord(), Status::Ok);
    }
    ASSERT_TRUE(table->close());
}

} // namespace

TEST(DeferredTable, DeletedMarksOfRecordsNotReadYetAreKnown)
{
    const DeferRecordsFrom deferred(0);
    struct Case
    {
        const char *name;
        int deletedRow;
        bool recallIt;
        bool holds;
    };
    for (const Case &c : {Case{"none", 0, false, false}, Case{"one not read", 3000, false, true},
                          Case{"one recalled", 3000, true, false}}) {
        deferredPeople(c.deletedRow);
        auto opened = Table::open(path("people.dbf"), deferredTags());
        ASSERT_TRUE(opened) << c.name;
        Table &t = *opened.value();
        t.selectTag(0);
        ASSERT_EQ(t.seek("N0010"), Status::Ok) << c.name;
        if (c.recallIt) {
            ASSERT_EQ(t.go(c.deletedRow), Status::Ok);
            ASSERT_EQ(t.recall(), Status::Ok);
            ASSERT_EQ(t.go(10), Status::Ok);
        }
        EXPECT_EQ(t.holdsDeletedRecords(), c.holds) << c.name;
        ASSERT_TRUE(t.close()) << c.name;
    }
}

// The memo file must know every memo in use before the records are read: a
// memo whose length was damaged to run into the next one ends there, though
// the record of the next one was not looked at yet.
TEST(DeferredTable, AMemoDamagedToRunIntoTheNextStopsThereThoughThatOneWasNotReadYet)
{
    const DeferRecordsFrom deferred(0);
    deferredPeople(0);
    quint32 block = 0;
    {
        auto opened = Table::open(path("people.dbf"), deferredTags());
        ASSERT_TRUE(opened);
        ASSERT_EQ(opened.value()->go(2000), Status::Ok);
        block = opened.value()->raw(3).trimmed().toUInt();
        ASSERT_TRUE(opened.value()->close());
    }
    QFile memos(path("people.fpt"));
    ASSERT_TRUE(memos.open(QIODevice::ReadWrite));
    QByteArray length(4, '\0');
    qToBigEndian<quint32>(4000, length.data());
    ASSERT_TRUE(memos.seek(qint64(block) * 64 + 4));
    ASSERT_EQ(memos.write(length), 4);
    memos.close();

    auto opened = Table::open(path("people.dbf"), deferredTags());
    ASSERT_TRUE(opened);
    Table &t = *opened.value();
    ASSERT_EQ(t.go(2000), Status::Ok);
    EXPECT_FALSE(t.memo(3).contains(QStringLiteral("Notiz 2000"))) << qPrintable(t.memo(3).left(40));
    ASSERT_EQ(t.go(2001), Status::Ok);
    EXPECT_EQ(t.memo(3), QStringLiteral("Notiz 2000"));
}

// The memo file must know every block in use before the records are read:
// a new memo may not take the place of one whose record was not looked at.
TEST(DeferredTable, ANewMemoLeavesTheMemosOfRecordsNotReadYetAlone)
{
    const DeferRecordsFrom deferred(0);
    deferredPeople(0);
    {
        auto opened = Table::open(path("people.dbf"), deferredTags());
        ASSERT_TRUE(opened);
        Table &t = *opened.value();
        ASSERT_EQ(t.go(5), Status::Ok);
        ASSERT_EQ(t.setMemo(3, QString(3000, QLatin1Char('x'))), Status::Ok); // longer: moves to new blocks
        ASSERT_EQ(addPerson(t, "NEU", "NEU", "20210101", QString(5000, QLatin1Char('y'))), Status::Ok);
        ASSERT_TRUE(t.close());
    }
    auto reopened = Table::open(path("people.dbf"), deferredTags());
    ASSERT_TRUE(reopened);
    Table &t = *reopened.value();
    for (int recno = 1; recno <= DeferredRows; ++recno) {
        ASSERT_EQ(t.go(recno), Status::Ok);
        const QString expected = recno == 5 ? QString(3000, QLatin1Char('x')) : QStringLiteral("Notiz %1").arg(recno - 1);
        ASSERT_EQ(t.memo(3), expected) << recno;
    }
    ASSERT_EQ(t.go(DeferredRows + 1), Status::Ok);
    EXPECT_EQ(t.memo(3), QString(5000, QLatin1Char('y')));
}

// A walk announced before it starts reads the records whole, before the first
// use or after some were read as looked at: the table knows the same deleted
// marks and memos in use, and a new memo leaves the others alone.
TEST(DeferredTable, ReadWholeBeforeOrAfterTheFirstUseKnowsWhatTheDeferredReadKnows)
{
    const DeferRecordsFrom deferred(0);
    for (const bool beforeFirstUse : {true, false}) {
        deferredPeople(3000);
        {
            xbase::Engine engine;
            auto opened = engine.openAll({{path("people.dbf"), deferredTags()}});
            ASSERT_TRUE(opened[0]);
            Table &t = *opened[0].value();
            t.selectTag(0);
            if (!beforeFirstUse) {
                ASSERT_EQ(t.seek("N0010"), Status::Ok);
            }
            t.readWhole();
            EXPECT_TRUE(t.holdsDeletedRecords()) << beforeFirstUse;
            ASSERT_EQ(t.seek("N3999"), Status::Ok) << beforeFirstUse;
            EXPECT_EQ(t.memo(3), QStringLiteral("Notiz 3999")) << beforeFirstUse;
            ASSERT_EQ(addPerson(t, "NEU", "NEU", "20210101", QString(5000, QLatin1Char('y'))), Status::Ok);
            ASSERT_TRUE(engine.closeAll());
        }
        auto reopened = Table::open(path("people.dbf"), deferredTags());
        ASSERT_TRUE(reopened);
        Table &t = *reopened.value();
        for (int recno = 1; recno <= DeferredRows; recno += 37) {
            ASSERT_EQ(t.go(recno), Status::Ok);
            ASSERT_EQ(t.memo(3), QStringLiteral("Notiz %1").arg(recno - 1)) << beforeFirstUse << recno;
        }
        ASSERT_EQ(t.go(DeferredRows + 1), Status::Ok);
        EXPECT_EQ(t.memo(3), QString(5000, QLatin1Char('y'))) << beforeFirstUse;
    }
}

// A file cut short (here within the last block of records) keeps what it
// holds: the records still there read as stored, none of them blank.
TEST(DeferredTable, AFileCutShortReadsTheRecordsItStillHolds)
{
    const DeferRecordsFrom deferred(0);
    deferredPeople(0);
    const QString file = path("people.dbf");
    qint64 recordLength = 0;
    {
        auto opened = Table::open(file, deferredTags());
        ASSERT_TRUE(opened);
        ASSERT_EQ(opened.value()->go(1), Status::Ok);
        recordLength = opened.value()->recordBytes().size();
        ASSERT_TRUE(opened.value()->close());
    }
    QFile cut(file);
    ASSERT_TRUE(cut.resize(cut.size() - 1 - recordLength - recordLength / 2)); // the end mark, one and a half records
    auto opened = Table::open(file, deferredTags());
    ASSERT_TRUE(opened);
    Table &t = *opened.value();
    ASSERT_EQ(t.recordCount(), DeferredRows - 2);
    ASSERT_EQ(t.go(DeferredRows - 2), Status::Ok);
    EXPECT_EQ(t.str(0).trimmed(), QStringLiteral("N%1").arg(DeferredRows - 3, 4, 10, QLatin1Char('0')));
    ASSERT_EQ(t.go(DeferredRows - 40), Status::Ok);
    EXPECT_EQ(t.str(0).trimmed(), QStringLiteral("N%1").arg(DeferredRows - 41, 4, 10, QLatin1Char('0')));
}

// A visit of every record puts the table on each in record order, deleted ones
// included, with what a walk reads there: the pending change written first,
// records read before, an appended one, memos; it ends past the end.
TEST(DeferredTable, AVisitSeesEveryRecordInRecordOrderAsAWalkDoes)
{
    const DeferRecordsFrom deferred(0);
    deferredPeople(3000);
    auto opened = Table::open(path("people.dbf"), deferredTags());
    ASSERT_TRUE(opened);
    Table &t = *opened.value();
    t.selectTag(0);
    ASSERT_EQ(t.seek("N2500"), Status::Ok);
    ASSERT_EQ(addPerson(t, "NEU", "NEU", "20210101", "Notiz neu"), Status::Ok);
    ASSERT_EQ(t.go(20), Status::Ok);
    ASSERT_EQ(t.assign(0, "GEÄNDERT"), Status::Ok); // pending while the visit begins

    struct Seen
    {
        int recno;
        QString name;
        bool deleted;
        QString memo;
    };
    std::vector<Seen> visited;
    EXPECT_EQ(t.visitRecords([&] {
        const bool withMemo = t.recno() % 97 == 1 || t.recno() > DeferredRows;
        visited.push_back({t.recno(), t.str(0).trimmed(), t.isDeleted(), withMemo ? t.memo(3) : QString()});
    }),
              Status::Eof);
    EXPECT_TRUE(t.eof());
    EXPECT_EQ(t.selectedTag(), 0);

    ASSERT_EQ(int(visited.size()), DeferredRows + 1);
    for (int recno = 1; recno <= DeferredRows + 1; ++recno) {
        const Seen &seen = visited[size_t(recno - 1)];
        ASSERT_EQ(seen.recno, recno);
        ASSERT_EQ(t.go(recno), Status::Ok);
        EXPECT_EQ(seen.name, t.str(0).trimmed()) << recno;
        EXPECT_EQ(seen.deleted, recno == 3000) << recno;
        if (!seen.memo.isNull()) {
            EXPECT_EQ(seen.memo, t.memo(3)) << recno;
        }
    }
    EXPECT_EQ(visited[19].name, QStringLiteral("GEÄNDERT"));
    EXPECT_EQ(visited[DeferredRows].memo, QStringLiteral("Notiz neu"));
    EXPECT_EQ(visited[1].name, QStringLiteral("N0001"));
    ASSERT_TRUE(t.close());
    auto reopened = Table::open(path("people.dbf"), deferredTags());
    ASSERT_TRUE(reopened);
    ASSERT_EQ(reopened.value()->go(20), Status::Ok);
    EXPECT_EQ(reopened.value()->str(0).trimmed(), QStringLiteral("GEÄNDERT")); // the change reached the file
}
