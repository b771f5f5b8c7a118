// Tags are taken from the index file at open only when it was written from the
// table as it is; a stale or damaged index file is detected and rebuilt.
#include "XbaseTestFiles.h"

#include "CdxStamp.h"
#include "CdxWriter.h"
#include "Table.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

#include <fcntl.h>
#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::Status;
using xbase::Table;

namespace {

const QStringList Names{"Emil", "Anna", "Dora", "Carl", "Bert"};

void writePeople()
{
    auto table = createPeople("people.dbf", peopleTags());
    for (const QString &name : Names)
        ASSERT_EQ(addPerson(*table, name, name, "20200101"), Status::Ok);
    ASSERT_TRUE(table->close());
}

QString walkNames(Table &t)
{
    QStringList out;
    for (Status s = t.top(); s == Status::Ok; s = t.skip())
        out << t.str(0).trimmed();
    return out.join(QLatin1Char(','));
}

// Opens with the declared tags and checks that every tag agrees with the records.
void expectTagsMatchTheTable(const QString &expectedOrder)
{
    auto table = Table::open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(table);
    Table &t = *table.value();
    t.selectTag(t.tagIndex("NAME TAG"));
    EXPECT_EQ(walkNames(t), expectedOrder);
    t.selectTag(t.tagIndex("VOR TAG"));
    for (int recno = 1; recno <= t.recordCount(); ++recno) {
        t.go(recno);
        const QString first = t.str(1);
        EXPECT_EQ(t.seek(first), Status::Ok) << qPrintable(first);
        EXPECT_EQ(t.recno(), recno);
    }
}

qint64 mtimeNs(const QString &file)
{
    struct stat info {};
    ::stat(qPrintable(file), &info);
    return qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
}

void setMtimeNs(const QString &file, qint64 ns)
{
    const timespec times[2] = {{ns / 1000000000, ns % 1000000000}, {ns / 1000000000, ns % 1000000000}};
    ::utimensat(AT_FDCWD, qPrintable(file), times, 0);
}

} // namespace

TEST(IndexReuse, IndexOfAnUnchangedTableIsUsedAndNotWritten)
{
    writePeople();
    const QByteArray index = readFile(path("people.cdx"));
    const qint64 indexTime = mtimeNs(path("people.cdx"));
    expectTagsMatchTheTable("Anna,Bert,Carl,Dora,Emil");
    EXPECT_EQ(readFile(path("people.cdx")), index);
    EXPECT_EQ(mtimeNs(path("people.cdx")), indexTime);
}

// Another program appended a row and left the index as it was.
TEST(IndexReuse, RowAppendedByAnotherWriterIsDetectedAndTheIndexRebuilt)
{
    writePeople();
    QByteArray dbf = readFile(path("people.dbf"));
    QByteArray row = dbf.mid(dbf.size() - 1 - 39, 39);
    row.replace(1, 4, "Aaro");
    row.replace(13, 4, "Aaro");
    dbf.insert(dbf.size() - 1, row);
    dbf[4] = char(dbf[4] + 1);
    const QByteArray staleIndex = readFile(path("people.cdx"));
    writeFile(path("people.dbf"), dbf);
    expectTagsMatchTheTable("Aaro,Anna,Bert,Carl,Dora,Emil");
    EXPECT_NE(readFile(path("people.cdx")), staleIndex);
    const QByteArray rebuilt = readFile(path("people.cdx"));
    expectTagsMatchTheTable("Aaro,Anna,Bert,Carl,Dora,Emil");
    EXPECT_EQ(readFile(path("people.cdx")), rebuilt); // used from now on
}

// A key changed in place within the same clock tick keeps size, count and
// time: only the hash of the records tells.
TEST(IndexReuse, KeyChangedInPlaceWithTheStampKeptIsDetected)
{
    writePeople();
    const qint64 tableTime = mtimeNs(path("people.dbf"));
    QByteArray dbf = readFile(path("people.dbf"));
    dbf.replace(dbf.indexOf("Emil"), 4, "Abel");
    writeFile(path("people.dbf"), dbf);
    setMtimeNs(path("people.dbf"), tableTime);
    expectTagsMatchTheTable("Abel,Anna,Bert,Carl,Dora");
}

TEST(IndexReuse, DamagedNodeIsDetectedAndTheIndexRebuilt)
{
    writePeople();
    QByteArray index = readFile(path("people.cdx"));
    // The first tag's leaf: its keys are stored back to front from the end of the page.
    const int leaf = index.indexOf("Anna", 1024);
    ASSERT_GT(leaf, 0);
    for (const auto &damage : {std::pair<int, char>{leaf, 'Z'}, std::pair<int, char>{(leaf / 512) * 512 + 24, '\x7F'}}) {
        QByteArray damaged = index;
        damaged[damage.first] = damage.second;
        writeFile(path("people.cdx"), damaged);
        expectTagsMatchTheTable("Anna,Bert,Carl,Dora,Emil");
        EXPECT_NE(readFile(path("people.cdx")), damaged);
    }
}

// The index file an open rewrites (here one another installation wrote,
// without our stamp) is not synced: a power cut may leave it short, with pages
// never written, or empty. Each such file is rebuilt at the next open.
TEST(IndexReuse, IndexRewrittenAtOpenAndTornByAPowerCutIsRebuilt)
{
    writePeople();
    QByteArray foreign = readFile(path("people.cdx"));
    foreign.replace(xbase::CdxStamp::Offset, xbase::CdxStamp::Size, QByteArray(xbase::CdxStamp::Size, '\0'));
    const auto tears = {std::pair<const char *, std::function<QByteArray(QByteArray)>>{
                            "cut short", [](QByteArray file) { return file.left(file.size() / 2); }},
                        {"a page never written",
                         [](QByteArray file) { return file.replace(1024, 512, QByteArray(512, '\0')); }},
                        {"empty", [](const QByteArray &) { return QByteArray(); }},
                        {"the former file", [&](const QByteArray &) { return foreign; }}};
    for (const auto &[tear, torn] : tears) {
        writeFile(path("people.cdx"), foreign);
        expectTagsMatchTheTable("Anna,Bert,Carl,Dora,Emil"); // rewrites it
        const QByteArray rewritten = readFile(path("people.cdx"));
        ASSERT_NE(rewritten, foreign) << tear;
        writeFile(path("people.cdx"), torn(rewritten));
        expectTagsMatchTheTable("Anna,Bert,Carl,Dora,Emil");
        EXPECT_EQ(readFile(path("people.cdx")), rewritten) << tear;
    }
}

TEST(IndexReuse, IndexOfADifferentTagSetIsRebuilt)
{
    writePeople();
    auto table = Table::open(path("people.dbf"), {{"VOR TAG", "VORNAME", false}});
    ASSERT_TRUE(table);
    Table &t = *table.value();
    t.selectTag(0);
    EXPECT_EQ(walkNames(t), QStringLiteral("Anna,Bert,Carl,Dora,Emil"));
    ASSERT_TRUE(t.close());
    auto reread = Table::open(path("people.dbf"));
    EXPECT_EQ(reread.value()->tagCount(), 1);
}

// A unique tag holds the first row of each key; an intact index file whose
// stamp names the table but which holds a later row of a key is not used.
TEST(IndexReuse, UniqueTagHoldingALaterRowOfAKeyIsRebuilt)
{
    {
        // The tags without the unique one, so that both rows go in and the index gets the table's stamp.
        auto table = createPeople("people.dbf", {{"NAME TAG", "NAME + VORNAME", false}, {"VOR TAG", "VORNAME", false}});
        addPerson(*table, "Anna", "x");
        addPerson(*table, "Bert", "x");
        ASSERT_TRUE(table->close());
    }
    const xbase::CdxStamp stamp = xbase::CdxStamp::parse(readFile(path("people.cdx")).left(1024));
    ASSERT_EQ(stamp.count, 2u);
    auto key = [](const char *name, const char *first) {
        return QByteArray(name).leftJustified(12, ' ') + QByteArray(first).leftJustified(8, ' ');
    };
    const QByteArray blankDate = xbase::CdxWriter::dateKey("        ");
    const QList<xbase::CdxTag> tags{
        {"NAME TAG", "NAME+VORNAME", 20, false, false, {{key("Anna", "x"), 1}, {key("Bert", "x"), 2}}},
        {"GEB TAG", "GEB", 8, true, false, {{blankDate, 1}, {blankDate, 2}}},
        {"VOR TAG", "VORNAME", 8, false, true, {{QByteArray("x").leftJustified(8, ' '), 2}}}};
    ASSERT_TRUE(xbase::CdxWriter::write(path("people.cdx"), tags, stamp));
    auto table = Table::open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(table);
    table.value()->selectTag(table.value()->tagIndex("VOR TAG"));
    ASSERT_EQ(table.value()->seek("x"), Status::Ok);
    EXPECT_EQ(table.value()->recno(), 1);
}

// Keys alike in their first 8 or 16 bytes are ordered by the bytes after them;
// an index file whose order is wrong only there is not trusted either.
TEST(IndexReuse, OrderBeyondTheFirstEightAndSixteenBytesIsChecked)
{
    const QStringList names{"PREFIX00B", "PREFIX00A", "PREFIX00APREFIX0Z", "PREFIX00APREFIX0Y"};
    {
        auto created = Table::create(path("long.dbf"), {{"NAME", xbase::FieldType::Character, 30, 0}},
                                     {{"NAME TAG", "NAME", false}});
        ASSERT_TRUE(created);
        for (const QString &name : names) {
            created.value()->appendStart();
            created.value()->assign(0, name);
            ASSERT_EQ(created.value()->append(), Status::Ok);
        }
        ASSERT_TRUE(created.value()->close());
    }
    auto walkLong = [] {
        auto table = Table::open(path("long.dbf"), {{"NAME TAG", "NAME", false}});
        table.value()->selectTag(0);
        return walkNames(*table.value());
    };
    EXPECT_EQ(walkLong(), QStringLiteral("PREFIX00A,PREFIX00APREFIX0Y,PREFIX00APREFIX0Z,PREFIX00B"));
    const std::tuple<const char *, const char *, const char *> changes[] = {
        {"PREFIX00B", "PREFIX00C", "PREFIX00A,PREFIX00APREFIX0Y,PREFIX00APREFIX0Z,PREFIX00C"},
        {"PREFIX00APREFIX0Z", "PREFIX00APREFIX0X", "PREFIX00A,PREFIX00APREFIX0X,PREFIX00APREFIX0Y,PREFIX00C"}};
    for (const auto &[from, to, order] : changes) {
        const qint64 tableTime = mtimeNs(path("long.dbf"));
        QByteArray dbf = readFile(path("long.dbf"));
        dbf.replace(dbf.indexOf(from), qsizetype(strlen(from)), to);
        writeFile(path("long.dbf"), dbf);
        setMtimeNs(path("long.dbf"), tableTime);
        EXPECT_EQ(walkLong(), QString::fromLatin1(order));
    }
    EXPECT_EQ(walkLong(), QStringLiteral("PREFIX00A,PREFIX00APREFIX0X,PREFIX00APREFIX0Y,PREFIX00C"));
}

// Files copied back from a backup get a new time but keep their bytes: the
// index is used and left as it was; a table that differs from it is not.
TEST(IndexReuse, TableCopiedBackIsComparedKeyByKeyAndItsIndexLeftAlone)
{
    writePeople();
    const QByteArray index = readFile(path("people.cdx"));
    setMtimeNs(path("people.dbf"), mtimeNs(path("people.dbf")) + 5000000000);
    const qint64 indexTime = mtimeNs(path("people.cdx"));
    expectTagsMatchTheTable("Anna,Bert,Carl,Dora,Emil");
    EXPECT_EQ(readFile(path("people.cdx")), index);
    EXPECT_EQ(mtimeNs(path("people.cdx")), indexTime);

    // A name changed beyond its first 8 bytes, in the same order: caught only by the whole key.
    QByteArray dbf = readFile(path("people.dbf"));
    dbf.replace(dbf.indexOf("Emil        Emil"), 16, "Emil        Emma");
    writeFile(path("people.dbf"), dbf);
    auto table = Table::open(path("people.dbf"), peopleTags());
    table.value()->selectTag(table.value()->tagIndex("NAME TAG"));
    ASSERT_EQ(table.value()->seek("Emil        Emma"), Status::Ok);
    table.value().reset();
    EXPECT_NE(readFile(path("people.cdx")), index);
}

namespace {

// A table of many blocks of the records' hash (CdxStamp::RecordBlockBytes).
constexpr int ManyRows = 1000;

QString reuseFirstName(int row)
{
    return QStringLiteral("V%1").arg(row, 5, 10, QLatin1Char('0'));
}

void writeManyPeople()
{
    auto table = createPeople("people.dbf", peopleTags());
    for (int row = 0; row < ManyRows; ++row)
        ASSERT_EQ(addPerson(*table, QStringLiteral("N%1").arg((row * 7919) % ManyRows), reuseFirstName(row), "20200101"),
                  Status::Ok);
    ASSERT_TRUE(table->close());
}

} // namespace

// Changes made by this engine over several sessions (a record in a middle
// block, rows appended into a new block, each index write stamping the
// records' hash as followed block by block) leave a stamp that the next open
// accepts as is: the index is used and not written again.
TEST(IndexReuse, StampFollowedAcrossBlocksIsAcceptedAsWritten)
{
    writeManyPeople();
    ASSERT_GT(ManyRows * 39, 2 * xbase::CdxStamp::RecordBlockBytes);
    {
        auto table = Table::open(path("people.dbf"), peopleTags());
        Table &t = *table.value();
        ASSERT_EQ(t.go(ManyRows / 2), Status::Ok);
        ASSERT_EQ(t.assign(0, QStringLiteral("Aaron")), Status::Ok);
        ASSERT_TRUE(t.writeIndex());
        for (int row = ManyRows; row < ManyRows + 300; ++row) {
            ASSERT_EQ(addPerson(t, QStringLiteral("M%1").arg(row), reuseFirstName(row), "20210101"), Status::Ok);
            ASSERT_TRUE(t.writeIndex());
        }
        ASSERT_EQ(t.go(3), Status::Ok);
        ASSERT_EQ(t.assign(0, QStringLiteral("Zora")), Status::Ok);
        ASSERT_TRUE(t.close());
    }
    const QByteArray index = readFile(path("people.cdx"));
    const qint64 indexTime = mtimeNs(path("people.cdx"));
    {
        auto table = Table::open(path("people.dbf"), peopleTags());
        Table &t = *table.value();
        EXPECT_EQ(t.recordCount(), ManyRows + 300);
        t.selectTag(t.tagIndex("NAME TAG"));
        ASSERT_EQ(t.top(), Status::Ok);
        EXPECT_EQ(t.str(0).trimmed(), QStringLiteral("Aaron"));
        ASSERT_EQ(t.bottom(), Status::Ok);
        EXPECT_EQ(t.str(0).trimmed(), QStringLiteral("Zora"));
        ASSERT_TRUE(t.close());
    }
    EXPECT_EQ(readFile(path("people.cdx")), index);
    EXPECT_EQ(mtimeNs(path("people.cdx")), indexTime);
}

// One record of a large table changed in place by another program, the time
// kept: whichever block it lies in, the whole records' hash tells.
TEST(IndexReuse, RecordChangedInPlaceInAnyBlockIsDetected)
{
    for (const int row : {0, ManyRows / 2, ManyRows - 1}) {
        writeManyPeople();
        const qint64 tableTime = mtimeNs(path("people.dbf"));
        QByteArray dbf = readFile(path("people.dbf"));
        const qsizetype at = dbf.indexOf(reuseFirstName(row).toLatin1());
        ASSERT_GT(at, 0);
        dbf.replace(at - 12, 5, "Aaaaa");
        writeFile(path("people.dbf"), dbf);
        setMtimeNs(path("people.dbf"), tableTime);
        auto table = Table::open(path("people.dbf"), peopleTags());
        Table &t = *table.value();
        t.selectTag(t.tagIndex("NAME TAG"));
        ASSERT_EQ(t.top(), Status::Ok);
        EXPECT_EQ(t.str(0).trimmed(), QStringLiteral("Aaaaa")) << row;
        EXPECT_EQ(t.str(1).trimmed(), reuseFirstName(row)) << row;
    }
}

// An index stamped by a former layout (records hashed one by one; blocks
// hashed with the former hash) is not trusted: it is rebuilt from the records
// once, every row kept, and stamped anew.
TEST(IndexReuse, StampOfAFormerLayoutMeansOneRebuild)
{
    for (const char *former : {"QKI3", "QKI4"}) {
        for (const char *file : {"people.dbf", "people.cdx", "people.fpt"})
            QFile::remove(path(file));
        writeManyPeople();
        QByteArray index = readFile(path("people.cdx"));
        index.replace(xbase::CdxStamp::Offset, 4, former);
        writeFile(path("people.cdx"), index);
        {
            auto table = Table::open(path("people.dbf"), peopleTags());
            Table &t = *table.value();
            t.selectTag(t.tagIndex("VOR TAG"));
            for (const int row : {0, ManyRows / 2, ManyRows - 1})
                EXPECT_EQ(t.seek(reuseFirstName(row)), Status::Ok) << former << row;
            EXPECT_EQ(t.recordCount(), ManyRows);
        }
        const QByteArray rebuilt = readFile(path("people.cdx"));
        EXPECT_EQ(rebuilt.mid(xbase::CdxStamp::Offset, 4), QByteArray("QKI5")) << former;
        const qint64 indexTime = mtimeNs(path("people.cdx"));
        ASSERT_TRUE(Table::open(path("people.dbf"), peopleTags()).value()->close());
        EXPECT_EQ(readFile(path("people.cdx")), rebuilt) << former; // trusted from now on
        EXPECT_EQ(mtimeNs(path("people.cdx")), indexTime) << former;
    }
}

namespace {

// Over a megabyte of records: such a table is loaded beside its index and its
// records are hashed block by block as they are read.
constexpr int LargeRows = 30000;

QString largeFirstName(int row)
{
    return QStringLiteral("V%1").arg(row, 5, 10, QLatin1Char('0'));
}

// One row through the engine, the others written at once after it as another
// program would; no index stamp fits them yet.
void writeLargePeople()
{
    for (const char *file : {"people.dbf", "people.cdx", "people.fpt"})
        QFile::remove(path(file));
    {
        auto table = createPeople("people.dbf", peopleTags());
        ASSERT_EQ(addPerson(*table, QStringLiteral("N0"), largeFirstName(0), "20200101"), Status::Ok);
        ASSERT_TRUE(table->close());
    }
    QByteArray dbf = readFile(path("people.dbf"));
    const int headerLength = quint8(dbf[8]) | quint8(dbf[9]) << 8;
    const int recordLength = quint8(dbf[10]) | quint8(dbf[11]) << 8;
    const QByteArray first = dbf.mid(headerLength, recordLength);
    dbf.truncate(headerLength + recordLength);
    for (int row = 1; row < LargeRows; ++row) {
        QByteArray record = first;
        record.replace(1, 12, QStringLiteral("N%1").arg(row).toLatin1().leftJustified(12, ' '));
        record.replace(13, 8, largeFirstName(row).toLatin1().leftJustified(8, ' '));
        dbf.append(record);
    }
    dbf.append('\x1A');
    for (int i = 0; i < 4; ++i)
        dbf[4 + i] = char((quint32(LargeRows) >> (8 * i)) & 0xFF);
    ASSERT_GT(dbf.size(), 1 << 20);
    writeFile(path("people.dbf"), dbf);
}

} // namespace

// A large table's records hashed as they are read must give the stamp the
// engine writes after its own changes (blocks rehashed one by one): the index
// is then used as it is. Another program's change of one record in place, the
// time kept, in the first, a middle or the last block, is still caught.
TEST(IndexReuse, LargeTableHashedAsItIsReadKeepsItsIndexAndCatchesAnInPlaceChange)
{
    writeLargePeople();
    {
        auto table = Table::open(path("people.dbf"), peopleTags()); // no stamp fits: rebuilt
        Table &t = *table.value();
        ASSERT_EQ(t.recordCount(), LargeRows);
        for (const int recno : {LargeRows / 2, LargeRows}) {
            ASSERT_EQ(t.go(recno), Status::Ok);
            ASSERT_EQ(t.assign("NAME", QStringLiteral("Engine%1").arg(recno)), Status::Ok);
        }
        ASSERT_TRUE(t.close());
    }
    const QByteArray index = readFile(path("people.cdx"));
    const qint64 indexTime = mtimeNs(path("people.cdx"));
    ASSERT_TRUE(Table::open(path("people.dbf"), peopleTags()).value()->close());
    EXPECT_EQ(readFile(path("people.cdx")), index) << "the stamp of the engine's own changes is trusted";
    EXPECT_EQ(mtimeNs(path("people.cdx")), indexTime);

    const QByteArray original = readFile(path("people.dbf"));
    const qint64 tableTime = mtimeNs(path("people.dbf"));
    for (const int row : {0, LargeRows / 3, LargeRows - 1}) {
        QByteArray dbf = original;
        const qsizetype at = dbf.indexOf(largeFirstName(row).toLatin1());
        ASSERT_GT(at, 0) << row;
        const QString changed = QStringLiteral("X%1").arg(row, 5, 10, QLatin1Char('0'));
        dbf.replace(at, 6, changed.toLatin1());
        writeFile(path("people.dbf"), dbf);
        setMtimeNs(path("people.dbf"), tableTime);
        auto table = Table::open(path("people.dbf"), peopleTags());
        Table &t = *table.value();
        t.selectTag(t.tagIndex("VOR TAG"));
        EXPECT_EQ(t.seek(changed), Status::Ok) << row;
        EXPECT_NE(t.seek(largeFirstName(row)), Status::Ok) << row;
        ASSERT_TRUE(t.close());
        writeFile(path("people.dbf"), original);
    }
}

namespace {

// Rows with real, blank and unreadable dates (day 0 in the index file, as
// blank ones) in no order, written through the engine and then patched in the
// file as another program would; the index is rebuilt from them at the next open.
const QList<QByteArray> ReuseDates{"20200101", "        ", "19991231", "abcdefgh", "20230230", "00010101",
                                   "99991231", "2023 105", "20200101", "        ", "18000229", "20000229",
                                   "0000abcd", "19700101", "        ", "20200102"};

void writeDatedPeople()
{
    const QList<xbase::FieldSpec> fields{{"NAME", xbase::FieldType::Character, 12, 0},
                                         {"GEB", xbase::FieldType::Date, 8, 0}};
    const QList<xbase::TagSpec> tags{{"GEB TAG", "GEB", false}};
    {
        auto created = Table::create(path("dated.dbf"), fields, tags);
        ASSERT_TRUE(created);
        for (int row = 0; row < 40 * ReuseDates.size(); ++row) {
            created.value()->appendStart();
            created.value()->blank();
            created.value()->assign("NAME", QStringLiteral("R%1").arg(row));
            ASSERT_EQ(created.value()->append(), Status::Ok);
        }
        ASSERT_TRUE(created.value()->close());
    }
    QByteArray dbf = readFile(path("dated.dbf"));
    const int headerLength = quint8(dbf[8]) | quint8(dbf[9]) << 8;
    const int recordLength = quint8(dbf[10]) | quint8(dbf[11]) << 8;
    for (int row = 0; row < 40 * ReuseDates.size(); ++row)
        dbf.replace(headerLength + row * recordLength + 13, 8, ReuseDates[(row * 7) % ReuseDates.size()]);
    writeFile(path("dated.dbf"), dbf);
    QFile::remove(path("dated.cdx"));
}

// The rows in the date tag's order, then the row each date seeks.
QList<int> datedOrder()
{
    auto opened = Table::open(path("dated.dbf"), {{"GEB TAG", "GEB", false}});
    EXPECT_TRUE(opened);
    if (!opened)
        return {};
    Table &t = *opened.value();
    t.selectTag(0);
    QList<int> order;
    for (Status s = t.top(); s == Status::Ok; s = t.skip())
        order << t.recno();
    for (const QByteArray &date : ReuseDates)
        order << (t.seek(QString::fromLatin1(date)) == Status::Ok ? t.recno() : 0);
    EXPECT_TRUE(t.close());
    return order;
}

} // namespace

// A date tag taken from the index file: a real date's stored day gives its
// digits back, and blank and unreadable dates, which share one stored key,
// come from their records. Order and seeks are those of the tag rebuilt from
// the records, in a table read at once and in one read as it is looked at.
TEST(IndexReuse, DateTagTakenFromTheIndexFileIsTheOneTheRecordsGive)
{
    for (const qint64 deferFrom : {qint64(1) << 40, qint64(0)}) {
        const DeferRecordsFrom deferred(deferFrom);
        writeDatedPeople();
        const QList<int> rebuilt = datedOrder();
        const QByteArray index = readFile(path("dated.cdx"));
        ASSERT_FALSE(index.isEmpty());
        EXPECT_EQ(datedOrder(), rebuilt) << "deferred from " << deferFrom;
        EXPECT_EQ(readFile(path("dated.cdx")), index) << "taken, not written again";
    }
}
