#include "XbaseTestFiles.h"

#include "DiskFile.h"
#include "Engine.h"

#include <QFile>
#include <QtEndian>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::Engine;
using xbase::FieldType;
using xbase::Status;
using xbase::Table;

namespace {

const QList<xbase::FieldSpec> Fields{{"ID", FieldType::Character, 7, 0}};

void addRow(xbase::Table &table, const char *id)
{
    table.appendStart();
    table.blank();
    table.assign(0, id);
    ASSERT_EQ(table.append(), Status::Ok);
}

ino_t inodeOf(const QString &file)
{
    struct stat info {};
    ::stat(qPrintable(file), &info);
    return info.st_ino;
}

} // namespace

TEST(Engine, FlushAllWritesPendingChangesOfEveryTable)
{
    Engine engine;
    auto a = engine.create(path("a.dbf"), Fields, {});
    auto b = engine.create(path("b.dbf"), Fields, {});
    ASSERT_TRUE(a && b);
    addRow(*a.value(), "1");
    addRow(*b.value(), "2");
    a.value()->assign(0, "AAA");
    b.value()->assign(0, "BBB");
    ASSERT_TRUE(engine.flushAll());
    EXPECT_TRUE(readFile(path("a.dbf")).contains("AAA"));
    EXPECT_TRUE(readFile(path("b.dbf")).contains("BBB"));
}

TEST(Engine, CloseAllClosesEveryTableAndReportsFailure)
{
    Engine engine;
    auto a = engine.create(path("a.dbf"), Fields, {});
    auto b = engine.open(path("a.dbf"), {});
    ASSERT_TRUE(a && b);
    addRow(*a.value(), "1");
    a.value()->assign(0, "X");
    xbase::DiskFile::failWriteAfter(1);
    EXPECT_FALSE(engine.closeAll());
    xbase::DiskFile::failWriteAfter(0);
    EXPECT_TRUE(a.value()->isOpen()); // could not write back: stays open
    EXPECT_FALSE(b.value()->isOpen());
    EXPECT_TRUE(engine.closeAll());
    EXPECT_FALSE(a.value()->isOpen());
    EXPECT_TRUE(readFile(path("a.dbf")).contains("X      "));
}

TEST(Engine, TablesMayOutliveTheEngineAndLeaveItEarly)
{
    std::unique_ptr<xbase::Table> kept;
    {
        Engine engine;
        auto early = engine.create(path("a.dbf"), Fields, {});
        early.value().reset();
        kept = std::move(engine.create(path("b.dbf"), Fields, {}).value());
        ASSERT_TRUE(engine.closeAll());
    }
    EXPECT_FALSE(kept->isOpen());
}

TEST(Engine, OptionsAreHarmless)
{
    Engine engine;
    engine.setExclusive(true);
    engine.optimizeAll();
    engine.optimizeStart();
    engine.unlockAll();
    engine.optimizeSuspend();
    EXPECT_TRUE(engine.create(path("a.dbf"), Fields, {}));
}

// Several tables opened at once come back in the order asked, each with its
// own rows and tags; one that cannot be read gives its error and keeps its
// bytes, and a stale index is rebuilt as a single open would. The first table
// is large enough for its neighbours to load on threads of their own and for
// its index to be read beside its records.
TEST(Engine, OpenAllOpensEachTableAsOpenWould)
{
    const QList<xbase::TagSpec> tags{{"ID TAG", "ID", false}};
    const int rows[] = {4500, 10, 500};
    for (int t = 0; t < 3; ++t) {
        QList<xbase::FieldSpec> fields = Fields;
        if (t == 0)
            fields.append({"TEXT", FieldType::Character, 250, 0});
        auto table = Table::create(path(QStringLiteral("t%1.dbf").arg(t)), fields, tags);
        ASSERT_TRUE(table);
        for (int i = rows[t]; i > 0; --i)
            addRow(*table.value(), QByteArray::number(t * 100000 + i).constData());
        ASSERT_TRUE(table.value()->close());
    }
    // Eight times the rows of the first table, its index left as it was: over 9 MB.
    QByteArray big = readFile(path("t0.dbf"));
    const int headerLength = quint8(big[8]) | (quint8(big[9]) << 8);
    const QByteArray records = big.mid(headerLength, big.size() - headerLength - 1);
    big = big.left(headerLength) + records.repeated(8) + '\x1A';
    qToLittleEndian<quint32>(quint32(rows[0] * 8), big.data() + 4);
    writeFile(path("t0.dbf"), big);
    writeFile(path("broken.dbf"), "not a table at all");
    QByteArray stale = readFile(path("t2.dbf"));
    stale.replace(stale.indexOf("200001"), 6, "299999");
    writeFile(path("t2.dbf"), stale);

    const QList<Engine::OpenRequest> requests{{path("t0.dbf"), tags},
                                              {path("broken.dbf"), tags},
                                              {path("t1.dbf"), tags},
                                              {path("t2.dbf"), tags},
                                              {path("missing.dbf"), tags}};
    const int expectedRows[] = {rows[0] * 8, rows[1], rows[2]};
    const char *lastKeys[] = {"4500", "100010", "299999"};
    for (int round = 0; round < 2; ++round) {
        const ino_t t0Index = inodeOf(path("t0.cdx"));
        Engine engine;
        auto opened = engine.openAll(requests);
        ASSERT_EQ(opened.size(), 5u);
        EXPECT_FALSE(opened[1]);
        EXPECT_FALSE(opened[4]);
        EXPECT_EQ(readFile(path("broken.dbf")), QByteArray("not a table at all"));
        const int tableOf[] = {0, 2, 3};
        for (int n = 0; n < 3; ++n) {
            ASSERT_TRUE(opened[size_t(tableOf[n])]);
            Table &table = *opened[size_t(tableOf[n])].value();
            EXPECT_EQ(table.recordCount(), expectedRows[n]);
            table.selectTag(0);
            EXPECT_EQ(table.seek(lastKeys[n]), Status::Ok) << lastKeys[n];
            EXPECT_EQ(table.str(0).trimmed(), QString::fromLatin1(lastKeys[n]));
        }
        EXPECT_EQ(opened[3].value()->seek("200001"), Status::NotFound); // the changed row moved in the rebuilt tag
        ASSERT_TRUE(engine.closeAll());
        if (round == 0) {
            EXPECT_NE(inodeOf(path("t0.cdx")), t0Index); // stale: rebuilt and written
        } else {
            EXPECT_EQ(inodeOf(path("t0.cdx")), t0Index); // taken as it was, not written anew
        }
    }
}

// A table of openAll reads nothing until its first use: what another program
// wrote before then is simply what it reads, with nothing to tell; a table
// that cannot be read is told then, and its file stays as it was.
TEST(Engine, OpenAllReadsEachTableOnItsFirstUse)
{
    const QList<xbase::TagSpec> tags{{"ID TAG", "ID", false}};
    for (const char *name : {"t.dbf", "other.dbf"}) {
        auto table = Table::create(path(name), Fields, tags);
        ASSERT_TRUE(table);
        addRow(*table.value(), name);
        if (QByteArray(name) == "other.dbf")
            addRow(*table.value(), "second");
        ASSERT_TRUE(table.value()->close());
    }
    const QByteArray other = readFile(path("other.dbf"));
    Engine engine;
    auto opened = engine.openAll({{path("t.dbf"), tags}, {path("other.dbf"), {{"NAME TAG", "NAME", false}}}});
    ASSERT_TRUE(opened[0] && opened[1]);
    writeFile(path("t.dbf"), other); // another program, before the first use
    Table &changed = *opened[0].value();
    EXPECT_EQ(changed.recordCount(), 2);
    changed.selectTag(0);
    EXPECT_EQ(changed.seek("second"), Status::Ok);
    EXPECT_TRUE(changed.takeNotices().isEmpty());

    Table &unreadable = *opened[1].value(); // its declared tag names a field it lacks
    EXPECT_TRUE(unreadable.isOpen());
    const auto loaded = unreadable.load();
    ASSERT_FALSE(loaded);
    EXPECT_FALSE(unreadable.isOpen());
    EXPECT_NE(unreadable.top(), Status::Ok);
    EXPECT_EQ(readFile(path("other.dbf")), other);
    EXPECT_TRUE(engine.closeAll());
}

namespace {

// Another program appends a row and moves a key in place, leaving the index
// file as it was: the table's first use finds the index stale.
QByteArray engineChangedOutside(QByteArray dbf)
{
    const int headerLength = qFromLittleEndian<quint16>(dbf.constData() + 8);
    const int recordLength = qFromLittleEndian<quint16>(dbf.constData() + 10);
    const quint32 count = qFromLittleEndian<quint32>(dbf.constData() + 4);
    QByteArray row = dbf.mid(headerLength + qsizetype(count - 1) * recordLength, recordLength);
    row.replace(1, 4, "Aaro");  // NAME
    row.replace(13, 4, "Aaro"); // VORNAME, held once by its unique tag
    dbf.insert(headerLength + qsizetype(count) * recordLength, row);
    qToLittleEndian<quint32>(count + 1, dbf.data() + 4);
    dbf.replace(dbf.indexOf("Emil"), 4, "Abel");
    return dbf;
}

// The records of a table file (the header's date and flags left out).
QByteArray engineRecordsOf(const QByteArray &dbf)
{
    return dbf.mid(4, 4) + dbf.mid(qFromLittleEndian<quint16>(dbf.constData() + 8));
}

// The table's names in the order of its NAME TAG, each row found again at its
// own record through the unique VOR TAG: the tags agree with the records.
QStringList engineRowsThroughTags(Table &t, const QString &where)
{
    QStringList rows;
    t.selectTag(t.tagIndex("NAME TAG"));
    for (Status s = t.top(); s == Status::Ok; s = t.skip())
        rows << t.str(0).trimmed();
    t.selectTag(t.tagIndex("VOR TAG"));
    for (int recno = 1; recno <= t.recordCount(); ++recno) {
        t.go(recno);
        const QString first = t.str(1);
        EXPECT_EQ(t.seek(first), Status::Ok) << qPrintable(where + QLatin1Char(' ') + first);
        EXPECT_EQ(t.recno(), recno) << qPrintable(where);
    }
    return rows;
}

} // namespace

// The first use of a table opened for later, after another program changed
// it, rebuilds the stale index and writes it: a kill at any step of that first
// read leaves the records as the other program wrote them, and the next open
// reads that state whole, every row found through every tag. So for records
// read whole at the first use and for those read as they are looked at.
class EngineFirstRead : public ::testing::TestWithParam<qint64>
{
};

TEST_P(EngineFirstRead, AKillDuringItOfATableChangedOutsideLosesNothing)
{
    const DeferRecordsFrom deferred(GetParam());
    const QStringList expected{"Aaro", "Abel", "Anna", "Bert", "Carl", "Dora"};
    int killedWriting = 0;
    for (const char *step : {"write", "rename", "replace", "intent"}) {
        for (int occurrence = 1;; ++occurrence) {
            {
                auto table = createPeople("people.dbf", peopleTags());
                for (const char *name : {"Emil", "Anna", "Dora", "Carl", "Bert"})
                    ASSERT_EQ(addPerson(*table, name, name, "20200101"), Status::Ok);
                ASSERT_TRUE(table->close());
            }
            const QByteArray outside = engineChangedOutside(readFile(path("people.dbf")));
            const bool killed = killedAt([&outside] {
                Engine engine;
                auto opened = engine.openAll({{path("people.dbf"), peopleTags()}});
                writeFile(path("people.dbf"), outside); // after the open, before the first use
                (void)opened[0].value()->recordCount();
            }, step, occurrence);
            const QString where = QStringLiteral("%1 %2").arg(QLatin1String(step)).arg(occurrence);
            EXPECT_EQ(engineRecordsOf(readFile(path("people.dbf"))), engineRecordsOf(outside)) << qPrintable(where);
            auto table = Table::open(path("people.dbf"), peopleTags());
            ASSERT_TRUE(table) << qPrintable(where);
            Table &t = *table.value();
            EXPECT_TRUE(t.takeNotices().isEmpty()) << qPrintable(where);
            EXPECT_EQ(engineRowsThroughTags(t, where), expected) << qPrintable(where);
            ASSERT_TRUE(t.close());
            QStringList read = dbfreadRows(path("people.dbf"));
            read.sort();
            EXPECT_EQ(read, (QStringList{"Aaro|", "Abel|", "Anna|", "Bert|", "Carl|", "Dora|"})) << qPrintable(where);
            if (!killed)
                break;
            killedWriting += QByteArray(step) == "write";
        }
    }
    EXPECT_GT(killedWriting, 0); // the first read did write: the stale index
}

INSTANTIATE_TEST_SUITE_P(Records, EngineFirstRead, ::testing::Values(qint64(1) << 40, qint64(0)),
                         [](const auto &info) { return info.param == 0 ? "AsLookedAt" : "Whole"; });

// While index writes are held (a start showing its window first), the index
// file a first use finds stale stays as it was, through a change of the table
// and a checkpoint, until the holding ends; a kill at any step meanwhile
// leaves records that every reader reads whole, and the next open rebuilds
// the index from them.
TEST(Engine, HeldIndexWriteWaitsForTheHoldingsEndAndAKillMeanwhileLosesNothing)
{
    const auto heldPeople = [] {
        auto table = createPeople("people.dbf", peopleTags());
        for (const char *name : {"Emil", "Anna", "Dora", "Carl", "Bert"})
            ASSERT_EQ(addPerson(*table, name, name, "20200101"), Status::Ok);
        ASSERT_TRUE(table->close());
        QFile index(path("people.cdx")); // as another installation leaves it: without our stamp
        ASSERT_TRUE(index.open(QIODevice::ReadWrite) && index.seek(16));
        ASSERT_EQ(index.write(QByteArray(32, '\0')), 32);
    };
    heldPeople();
    const QByteArray foreign = readFile(path("people.cdx"));
    {
        Engine engine;
        engine.holdIndexWrites();
        auto opened = engine.openAll({{path("people.dbf"), peopleTags()}});
        Table &t = *opened[0].value();
        t.selectTag(t.tagIndex("NAME TAG"));
        ASSERT_EQ(t.seek("Anna"), Status::Ok);
        ASSERT_TRUE(engine.flushAll());
        EXPECT_EQ(readFile(path("people.cdx")), foreign);
        engine.writeHeldIndexes();
        EXPECT_NE(readFile(path("people.cdx")), foreign);
        ASSERT_TRUE(engine.closeAll());
    }
    const QByteArray written = readFile(path("people.cdx"));
    ASSERT_TRUE(Table::open(path("people.dbf"), peopleTags()).value()->close());
    EXPECT_EQ(readFile(path("people.cdx")), written) << "taken as it is";

    int kills = 0;
    for (int occurrence = 1;; ++occurrence) {
        heldPeople();
        const bool killed = killedAt([] {
            Engine engine;
            engine.holdIndexWrites();
            auto opened = engine.openAll({{path("people.dbf"), peopleTags()}});
            (void)addPerson(*opened[0].value(), "Aaro", "Aaro", "20210101");
            (void)engine.flushAll();
            ::_exit(0); // no close: the held index was never written
        }, "write", occurrence);
        const QString where = QStringLiteral("write %1").arg(occurrence);
        auto table = Table::open(path("people.dbf"), peopleTags());
        ASSERT_TRUE(table) << qPrintable(where);
        Table &t = *table.value();
        QStringList rows = engineRowsThroughTags(t, where);
        EXPECT_TRUE(rows.size() == 5 || rows.size() == 6) << qPrintable(where);
        EXPECT_EQ(rows.size() == 6, rows.contains(QStringLiteral("Aaro"))) << qPrintable(where);
        ASSERT_TRUE(t.close());
        QStringList read = dbfreadRows(path("people.dbf"));
        read.sort();
        for (QString &row : rows)
            row += QLatin1Char('|');
        EXPECT_EQ(read, rows) << qPrintable(where);
        if (!killed)
            break;
        ++kills;
    }
    EXPECT_GT(kills, 0);
}
