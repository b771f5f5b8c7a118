/*
 * Exercises creating, opening and changing xbase tables through Table. It checks field layout and
 * header bytes on disk, Latin-1 storage, numeric reading, navigation, when pending changes reach
 * the file, memo storage and compaction, and delete, recall and pack. It also covers failures
 * injected through DiskFile and finding files whatever their case through FolderSnapshot. Most
 * tests build the people table with createPeople and addPerson, then compare what Table reports
 * with bytes read back from the files. Each injection hook is reset inside its test so later tests
 * write normally.
 */
#include "XbaseTestFiles.h"

#include "Clock.h"
#include "TestEnvironment.h"
#include "DiskFile.h"
#include "FolderSnapshot.h"
#include "Table.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::FieldType;
using xbase::Status;
using xbase::Table;

namespace {

// Reads the record count kept in the header as a little-endian 32-bit number at bytes 4 to 7. The
// top byte is widened to quint32 before its 24-bit shift.
quint32 tableStoredCount(const QString &file)
{
    const QByteArray b = readFile(path(file));
    return quint8(b[4]) | (quint8(b[5]) << 8) | (quint8(b[6]) << 16) | (quint32(quint8(b[7])) << 24);
}

// Joins the trimmed first field of every row from top to the end, in record order unless a tag is
// selected. An empty table gives an empty string.
QString tableNames(Table &table)
{
    QStringList out;
    for (Status s = table.top(); s == Status::Ok; s = table.skip())
        out << table.str(0).trimmed();
    return out.join(QLatin1Char(','));
}

} // namespace

TEST(Table, OpenOfMissingTableFailsAndCreatesNothing)
{
    // Opening a missing table must not create the table, memo or index file in the test folder.
    const auto table = Table::open(path("basis.dbf"));
    EXPECT_FALSE(table);
    EXPECT_TRUE(QDir(testenv::home()).entryList({"*.dbf", "*.fpt", "*.cdx"}, QDir::Files).isEmpty());
}

TEST(Table, CreateStoresDatesEightAndMemosTenWide)
{
    // The people fields are NAME twelve wide, VORNAME eight wide, a date and a memo. Dates take
    // eight characters and memos ten, field names match without case, and top on an empty table
    // gives Eof.
    auto table = createPeople("people.dbf");
    ASSERT_TRUE(table);
    ASSERT_EQ(table->fieldCount(), 4);
    EXPECT_EQ(table->width(2), 8);
    EXPECT_EQ(table->field(2).type, FieldType::Date);
    EXPECT_EQ(table->width(3), 10);
    EXPECT_EQ(table->field(3).type, FieldType::Memo);
    EXPECT_EQ(table->fieldIndex("vorname"), 1);
    EXPECT_EQ(table->fieldIndex("NOPE"), -1);
    EXPECT_EQ(table->recordCount(), 0);
    EXPECT_EQ(table->top(), Status::Eof);
    EXPECT_TRUE(table->eof());
    EXPECT_TRUE(QFileInfo::exists(path("people.fpt")));
    // header 32 + 4*32 + 1, record 1 + 12 + 8 + 8 + 10, then the end marker
    const QByteArray bytes = readFile(path("people.dbf"));
    // With no records the file is the 161-byte header plus the end marker, 162 bytes.
    EXPECT_EQ(bytes.size(), 161 + 1);
    EXPECT_EQ(quint8(bytes[0]), 0xF5);
    EXPECT_EQ(bytes.back(), '\x1A');
}

TEST(Table, CreateRefusesUnknownTypesAndBadKeys)
{
    // A Numeric field, a character field 300 wide, and a tag over an unknown field are each
    // refused, and a refused create leaves no table file behind.
    EXPECT_FALSE(Table::create(path("a.dbf"), {{"N", FieldType::Numeric, 5, 0}}, {}));
    EXPECT_FALSE(Table::create(path("b.dbf"), {{"NAME", FieldType::Character, 300, 0}}, {}));
    EXPECT_FALSE(Table::create(path("c.dbf"), {{"NAME", FieldType::Character, 5, 0}}, {{"X TAG", "NOFIELD", false}}));
    EXPECT_FALSE(QFileInfo::exists(path("c.dbf")));
}

TEST(Table, AssignPadsCutsAndStoresLatin1)
{
    auto table = createPeople("people.dbf");
    // Müller is padded with six blanks to NAME's twelve, and Weißbärchen is cut to VORNAME's eight
    // as Weißbärc. Each of ü, ß and ä is one Latin-1 byte, so raw shows 0xFC for ü.
    ASSERT_EQ(addPerson(*table, QStringLiteral("Müller"), QStringLiteral("Weißbärchen")), Status::Ok);
    EXPECT_EQ(table->str(0), QStringLiteral("Müller      "));
    EXPECT_EQ(table->str(1), QStringLiteral("Weißbärc"));
    EXPECT_EQ(table->raw(0), QByteArray("M\xFCller      "));
    ASSERT_TRUE(table->close());
    EXPECT_TRUE(readFile(path("people.dbf")).contains("M\xFCller      Wei\xDF" "b\xE4rc"));
}

TEST(Table, NumericValuesReadTheLeadingNumber)
{
    auto table = createPeople("people.dbf");
    addPerson(*table, QStringLiteral("  42"), QStringLiteral("-7.5kg"));
    EXPECT_EQ(table->toLong(0), 42);
    EXPECT_DOUBLE_EQ(table->toDouble(1), -7.5);
    EXPECT_EQ(table->toLong(1), -7);
    table->assign(0, QStringLiteral("abc"));
    EXPECT_EQ(table->toLong(0), 0);
}

TEST(Table, UpperCaseFileNamesAreFound)
{
    // The files are made under upper-case names. Opening by the lower-case name finds them, and
    // path() reports the name as it is on disk.
    createPeople("PEOPLE.DBF");
    ASSERT_TRUE(QFileInfo::exists(path("PEOPLE.FPT")));
    auto table = Table::open(path("people.dbf"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table.value()->path(), path("PEOPLE.DBF"));
    EXPECT_EQ(table.value()->setMemo(3, QStringLiteral("x")), Status::Failed); // no record yet
    addPerson(*table.value(), "A", "B", "", "Notiz");
    EXPECT_EQ(table.value()->memo(3), QStringLiteral("Notiz"));
}

TEST(Table, OneFolderListingFindsUpperCaseNamesAndFilesMadeSince)
{
    createPeople("PEOPLE.DBF");
    // The snapshot lists the folder once. PEOPLE.DBF is in it and is found by its lower-case name,
    // while absent.dbf is in neither the listing nor the folder and fails.
    const xbase::FolderSnapshot listing(QFileInfo(path("PEOPLE.DBF")).absolutePath());
    auto table = Table::open(path("people.dbf"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table.value()->path(), path("PEOPLE.DBF"));
    addPerson(*table.value(), "A", "B", "", "Notiz");
    EXPECT_EQ(table.value()->memo(3), QStringLiteral("Notiz"));
    EXPECT_FALSE(Table::open(path("absent.dbf")));
    createPeople("later.dbf"); // not in the listing, yet found by its own name
    auto later = Table::open(path("later.dbf"));
    ASSERT_TRUE(later);
    addPerson(*later.value(), "C", "D", "", "Memo");
    EXPECT_EQ(later.value()->memo(3), QStringLiteral("Memo"));
}

// Of tableNames alike but for case, the listing keeps the one first by code
// points, whatever order the folder lists them in.
TEST(Table, FolderListingChoosesAmongNamesAlikeButForCaseAlwaysAlike)
{
    // Each file holds its own name, and the three names differ only in case.
    for (const char *name : {"Basis.dbf", "basis.DBF", "BASIS.DBF"})
        writeFile(path(name), name);
    const QString folder = QFileInfo(path("x")).absolutePath();
    const xbase::FolderSnapshot listing(folder);
    // 'B' is a smaller code point than 'b', so the all-upper-case name is chosen.
    EXPECT_EQ(listing.find("basis.dbf"), QStringLiteral("BASIS.DBF"));
    EXPECT_FALSE(listing.holdsHiddenFiles());
    writeFile(path(".basis.dbf.new"), "left by a kill");
    // A fresh snapshot is taken to see the hidden file written after the first listing.
    EXPECT_TRUE(xbase::FolderSnapshot(folder).holdsHiddenFiles());
}

TEST(Table, NavigationInRecordOrder)
{
    auto table = createPeople("people.dbf");
    for (const char *n : {"C", "A", "B"})
        addPerson(*table, n, n);
    // After the walk runs past the last row, recno is 0. From there skip(-1) lands on row 3, go(4)
    // past the count gives Eof, and skip(-5) from row 3 runs off the front.
    EXPECT_EQ(tableNames(*table), QStringLiteral("C,A,B"));
    EXPECT_EQ(table->recno(), 0);
    EXPECT_EQ(table->skip(-1), Status::Ok); // from past the end back onto the last row
    EXPECT_EQ(table->recno(), 3);
    EXPECT_EQ(table->go(2), Status::Ok);
    EXPECT_EQ(table->str(0).trimmed(), QStringLiteral("A"));
    EXPECT_EQ(table->go(4), Status::Eof);
    EXPECT_EQ(table->bottom(), Status::Ok);
    EXPECT_EQ(table->recno(), 3);
    EXPECT_EQ(table->skip(-5), Status::Eof);
}

TEST(Table, AppendRaisesTheStoredCountAtOnce)
{
    auto table = createPeople("people.dbf");
    // Each append updates the header count at once, with no flush. Two 39-byte records make the
    // file 161 + 78 + 1 = 240 bytes.
    addPerson(*table, "A", "A");
    EXPECT_EQ(tableStoredCount("people.dbf"), 1u);
    addPerson(*table, "B", "B");
    EXPECT_EQ(tableStoredCount("people.dbf"), 2u);
    const QByteArray bytes = readFile(path("people.dbf"));
    EXPECT_EQ(bytes.size(), 161 + 2 * 39 + 1);
    EXPECT_EQ(bytes.back(), '\x1A');
}

TEST(Table, ChangeIsWrittenWhenThePointerMoves)
{
    auto table = createPeople("people.dbf");
    addPerson(*table, "A", "A");
    addPerson(*table, "B", "B");
    table->go(1);
    // The assigned value stays in memory until the pointer moves to another row or a flush or
    // close writes it.
    table->assign(0, "CHANGED");
    EXPECT_FALSE(readFile(path("people.dbf")).contains("CHANGED"));
    table->go(2);
    EXPECT_TRUE(readFile(path("people.dbf")).contains("CHANGED"));
    table->assign(0, "FLUSHED");
    ASSERT_TRUE(table->flush());
    EXPECT_TRUE(readFile(path("people.dbf")).contains("FLUSHED"));
    table->assign(0, "CLOSED");
    ASSERT_TRUE(table->close());
    EXPECT_FALSE(table->isOpen());
    EXPECT_TRUE(readFile(path("people.dbf")).contains("CLOSED"));
}

TEST(Table, ChangeOfALastRowIsWrittenWhenTheTableIsDestroyed)
{
    {
        // The scope ends without a close, so the destructor must write the pending change to the
        // last row.
        auto table = createPeople("people.dbf");
        addPerson(*table, "A", "A");
        table->assign(0, "LAST");
    }
    auto table = Table::open(path("people.dbf"));
    ASSERT_TRUE(table);
    table.value()->top();
    EXPECT_EQ(table.value()->str(0).trimmed(), QStringLiteral("LAST"));
}

TEST(Table, HeaderDateFollowsTheClock)
{
    // Clock::setToday fixes the date the header takes on write, and bytes 1 to 3 hold 26, 3 and 7.
    Clock::setToday(QDate(2026, 3, 7));
    auto table = createPeople("people.dbf");
    addPerson(*table, "A", "A");
    const QByteArray bytes = readFile(path("people.dbf"));
    EXPECT_EQ(quint8(bytes[1]), 26);
    EXPECT_EQ(quint8(bytes[2]), 3);
    EXPECT_EQ(quint8(bytes[3]), 7);
}

TEST(Table, MemosOfEverySizeReadBack)
{
    auto table = createPeople("people.dbf");
    // The sizes include the neighbouring pairs 56/57 and 64/65 and one long memo, each read back
    // after close and reopen.
    const QList<int> sizes{1, 56, 57, 64, 65, 5000};
    for (int size : sizes)
        addPerson(*table, QString::number(size), "x", "", QString(size, QChar(0xE4)));
    ASSERT_TRUE(table->close());
    auto reopened = Table::open(path("people.dbf"));
    ASSERT_TRUE(reopened);
    Table &t = *reopened.value();
    int i = 0;
    // i advances together with skip, so each row's memo is checked against its own size and the
    // row count must match.
    for (Status s = t.top(); s == Status::Ok; s = t.skip(), ++i)
        EXPECT_EQ(t.memo(3), QString(sizes[i], QChar(0xE4))) << sizes[i];
    EXPECT_EQ(i, sizes.size());
}

// A changed memo never overwrites the old one: a kill in the middle of the
// write leaves the memo the stored record points to intact.
TEST(Table, ChangedMemoGoesToNewBlocksAndLeavesTheOldOne)
{
    auto table = createPeople("people.dbf");
    addPerson(*table, "A", "A", "", QString(100, 'a'));
    ASSERT_TRUE(table->flush());
    // The first 512 bytes are left out of the comparison below, and the rest of the memo file must
    // be unchanged after the new memo is written.
    const QByteArray memoFile = readFile(path("people.fpt"));
    const QByteArray first = table->raw(3);
    table->setMemo(3, QString(50, 'b'));
    // raw gives the ten-character reference, and a changed memo gets a different one.
    EXPECT_NE(table->raw(3), first);
    EXPECT_EQ(table->memo(3), QString(50, 'b'));
    EXPECT_EQ(readFile(path("people.fpt")).mid(512, memoFile.size() - 512), memoFile.mid(512));
    table->setMemo(3, QString(500, 'c'));
    EXPECT_EQ(table->memo(3), QString(500, 'c'));
    // An empty memo stores a blank reference and reads back as an empty string.
    table->setMemo(3, QString());
    EXPECT_EQ(table->raw(3), QByteArray(10, ' '));
    EXPECT_EQ(table->memo(3), QString());
}

TEST(Table, DeleteMarksAndPackRemoves)
{
    auto table = createPeople("people.dbf");
    for (const char *n : {"A", "B", "C"})
        addPerson(*table, n, n);
    // Deleting only marks row 2. top and skip still visit it and the count stays 3 until pack
    // removes it, leaving a stored count of 2 and a file of 161 + 2 × 39 + 1 = 240 bytes.
    table->go(2);
    ASSERT_EQ(table->deleteRecord(), Status::Ok);
    EXPECT_TRUE(table->isDeleted());
    EXPECT_EQ(tableNames(*table), QStringLiteral("A,B,C")); // still visible until packed
    EXPECT_EQ(table->recordCount(), 3);
    ASSERT_EQ(table->pack(), Status::Ok);
    EXPECT_EQ(table->recordCount(), 2);
    EXPECT_EQ(tableNames(*table), QStringLiteral("A,C"));
    EXPECT_EQ(tableStoredCount("people.dbf"), 2u);
    EXPECT_EQ(readFile(path("people.dbf")).size(), 161 + 2 * 39 + 1);
}

TEST(Table, RecallTakesTheMarkBack)
{
    auto table = createPeople("people.dbf");
    addPerson(*table, "A", "A");
    table->deleteRecord();
    // recall clears the mark, so pack keeps the row.
    table->recall();
    EXPECT_FALSE(table->isDeleted());
    table->pack();
    EXPECT_EQ(table->recordCount(), 1);
}

TEST(Table, PackInterruptedBeforeTheRenameLeavesTheOldTable)
{
    auto table = createPeople("people.dbf");
    for (const char *n : {"A", "B", "C"})
        addPerson(*table, n, n);
    table->go(2);
    table->deleteRecord();
    ASSERT_TRUE(table->flush());
    const QByteArray before = readFile(path("people.dbf"));

    // The hook runs before the packed file replaces the old one, and returning false stops the
    // replace. Resetting it with an empty function lets later tests replace files again.
    xbase::DiskFile::setBeforeReplace([] { return false; });
    EXPECT_EQ(table->pack(), Status::Failed);
    xbase::DiskFile::setBeforeReplace({});

    // The old table stays as it was and no .new temporary is left. Both the open table and a fresh
    // open still count three rows.
    EXPECT_EQ(readFile(path("people.dbf")), before);
    EXPECT_EQ(QDir(testenv::home()).entryList(QDir::Files | QDir::Hidden).filter(".new").size(), 0);
    EXPECT_EQ(table->recordCount(), 3);
    auto reopened = Table::open(path("people.dbf"));
    ASSERT_TRUE(reopened);
    EXPECT_EQ(reopened.value()->recordCount(), 3);
}

TEST(Table, MemoCompactionShrinksTheFileAndKeepsTheRest)
{
    auto table = createPeople("people.dbf");
    for (int i = 0; i < 6; ++i)
        addPerson(*table, QString::number(i), "x", "", QString(300 + i, QChar('a' + i)));
    table->go(2);
    table->setMemo(3, QString(2000, 'z')); // leaves the old blocks behind
    // Records 1 and 4, holding the a and d memos, are deleted. After pack the rows read z2000,
    // c302, e304 and f305.
    for (int recno : {1, 4}) {
        table->go(recno);
        table->deleteRecord();
    }
    ASSERT_EQ(table->pack(), Status::Ok);
    ASSERT_TRUE(table->flush());
    const qint64 before = QFileInfo(path("people.fpt")).size();
    // The memo file must shrink, and every kept row must read back its memo after a reopen.
    ASSERT_EQ(table->memoCompress(), Status::Ok);
    EXPECT_LT(QFileInfo(path("people.fpt")).size(), before);

    auto reopened = Table::open(path("people.dbf"));
    ASSERT_TRUE(reopened);
    Table &t = *reopened.value();
    QStringList memos;
    for (Status s = t.top(); s == Status::Ok; s = t.skip())
        memos << t.memo(3).left(1) + QString::number(t.memo(3).size());
    EXPECT_EQ(memos.join(' '), QStringLiteral("z2000 c302 e304 f305"));
}

TEST(Table, MemoCompactionInterruptedLeavesBothFiles)
{
    auto table = createPeople("people.dbf");
    addPerson(*table, "A", "A", "", "eins");
    addPerson(*table, "B", "B", "", "zwei");
    table->go(1);
    table->deleteRecord();
    table->pack();
    table->flush();
    const QByteArray dbf = readFile(path("people.dbf"));
    const QByteArray fpt = readFile(path("people.fpt"));
    // With the replace refused, memoCompress fails and leaves the table and memo files byte for
    // byte as before. The remaining row, formerly record 2, still reads zwei.
    xbase::DiskFile::setBeforeReplace([] { return false; });
    EXPECT_EQ(table->memoCompress(), Status::Failed);
    xbase::DiskFile::setBeforeReplace({});
    EXPECT_EQ(readFile(path("people.dbf")), dbf);
    EXPECT_EQ(readFile(path("people.fpt")), fpt);
    table->top();
    EXPECT_EQ(table->memo(3), QStringLiteral("zwei"));
}

TEST(Table, FlushReportsAWriteError)
{
    auto table = createPeople("people.dbf");
    addPerson(*table, "A", "A");
    table->assign(0, "B");
    // failWriteAfter makes disk writes fail and 0 turns that off again, so the flush in between
    // returns false.
    xbase::DiskFile::failWriteAfter(1);
    const auto flushed = table->flush();
    xbase::DiskFile::failWriteAfter(0);
    EXPECT_FALSE(flushed);
    // The change is still pending and reaches the file on the next flush.
    ASSERT_TRUE(table->flush());
    auto reopened = Table::open(path("people.dbf"));
    reopened.value()->top();
    EXPECT_EQ(reopened.value()->str(0).trimmed(), QStringLiteral("B"));
}

TEST(Table, CloseThatCannotWriteKeepsTheTableOpen)
{
    auto table = createPeople("people.dbf");
    addPerson(*table, "A", "A");
    table->assign(0, "B");
    xbase::DiskFile::failWriteAfter(1);
    // A close that cannot write returns false and keeps the table open with lastError set. A later
    // close, with writes working, succeeds.
    EXPECT_FALSE(table->close());
    xbase::DiskFile::failWriteAfter(0);
    EXPECT_TRUE(table->isOpen());
    EXPECT_FALSE(table->lastError().isEmpty());
    EXPECT_TRUE(table->close());
}

TEST(Table, AppendThatCannotWriteAddsNothing)
{
    auto table = createPeople("people.dbf");
    addPerson(*table, "A", "A");
    // The failed append leaves the count at 1, both in memory and in the header, so the next
    // append takes record 2.
    xbase::DiskFile::failWriteAfter(1);
    EXPECT_EQ(addPerson(*table, "B", "B"), Status::Failed);
    xbase::DiskFile::failWriteAfter(0);
    EXPECT_EQ(table->recordCount(), 1);
    EXPECT_EQ(tableStoredCount("people.dbf"), 1u);
    EXPECT_EQ(addPerson(*table, "C", "C"), Status::Ok);
    EXPECT_EQ(tableNames(*table), QStringLiteral("A,C"));
}

TEST(Table, ClosedTableRefusesWork)
{
    auto table = createPeople("people.dbf");
    // After close, top, assign and flush all report failure.
    ASSERT_TRUE(table->close());
    EXPECT_EQ(table->top(), Status::Failed);
    EXPECT_EQ(table->assign(0, "x"), Status::Failed);
    EXPECT_FALSE(table->flush());
}

// The records of an opened table are the file mapped into memory: rows
// appended go past the file's last page and past the room kept for them, rows
// changed in memory reach the file when written, and another program's
// reading of the file sees exactly what was written.
TEST(Table, RowsAppendedAndChangedAfterOpenReachTheFile)
{
    // Each record is 1 + 7 + 200 = 208 bytes, so 6000 appends add 1,248,000 bytes.
    const QList<xbase::FieldSpec> fields{{"ID", FieldType::Character, 7, 0}, {"TEXT", FieldType::Character, 200, 0}};
    const QList<xbase::TagSpec> tags{{"ID TAG", "ID", false}};
    auto add = [](Table &table, int id) {
        table.appendStart();
        table.assign(0, QString::number(id));
        table.assign(1, QStringLiteral("row %1").arg(id));
        ASSERT_EQ(table.append(), Status::Ok);
    };
    {
        auto created = Table::create(path("rows.dbf"), fields, tags);
        for (int id = 1; id <= 30; ++id)
            add(*created.value(), id);
        ASSERT_TRUE(created.value()->close());
    }
    const int total = 30 + 6000; // over a megabyte of appends: beyond the room kept after the file
    {
        // The table is opened with the tags, so the seeks at the end can use ID TAG.
        auto table = Table::open(path("rows.dbf"), tags);
        ASSERT_TRUE(table);
        for (int id = 31; id <= total; ++id)
            add(*table.value(), id);
        table.value()->go(2);
        table.value()->assign(1, "changed in the middle");
        table.value()->go(total);
        table.value()->assign(1, "changed at the end");
        ASSERT_TRUE(table.value()->close());
    }
    // The dbfread Python package reads the file on its own and prints one ID|TEXT line per record.
    // rows[1] is record 2 and rows[4000] is record 4001.
    const QStringList rows = python(QStringLiteral(R"(
import sys
from dbfread import DBF
for r in DBF(sys.argv[1], encoding='latin-1'):
    print('%s|%s' % (r['ID'], r['TEXT']))
)"), {path("rows.dbf")}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(rows.size(), total);
    EXPECT_TRUE(rows[1].contains("changed in the middle")) << qPrintable(rows[1]);
    EXPECT_TRUE(rows[total - 1].contains("changed at the end")) << qPrintable(rows[total - 1]);
    EXPECT_TRUE(rows[4000].contains("row 4001")) << qPrintable(rows[4000]);
    auto table = Table::open(path("rows.dbf"), tags);
    table.value()->selectTag(0);
    // The seeks reach rows from the first create, the first append after reopening, the middle of
    // the appends and the last row.
    for (const int id : {1, 31, 4001, total}) {
        ASSERT_EQ(table.value()->seek(QString::number(id)), Status::Ok) << id;
        EXPECT_EQ(table.value()->str(0).trimmed(), QString::number(id));
    }
}

// A table copied in under an upper-case name after the listing used to be
// reported missing, and an empty table was then made beside it.
TEST(Table, FolderListingIsAskedAgainForANameItDoesNotHold)
{
    // The snapshot is taken before LATER.DBF exists, yet the open finds it and reports the
    // upper-case name.
    const xbase::FolderSnapshot listing(QFileInfo(path("x")).absolutePath());
    createPeople("LATER.DBF");
    auto later = Table::open(path("later.dbf"));
    ASSERT_TRUE(later);
    EXPECT_EQ(later.value()->path(), path("LATER.DBF"));
}

// The former index writer left "name.cdx.XXXXXX" temporaries behind a kill.
TEST(Table, TemporariesOfTheFormerIndexWriterGoAtOpen)
{
    createPeople("people.dbf", peopleTags())->close();
    writeFile(path("people.cdx.aB3xYz"), "half an index");
    writeFile(path("other.cdx.aB3xYz"), "not ours");
    writeFile(path("people.cdx.backup"), "the user's own file");
    // Both rounds run, first without and then with a folder listing, and people.cdx.Qw12er is
    // written again before each open. Each open must remove both temporaries named after this
    // table's index and keep other.cdx.aB3xYz and people.cdx.backup.
    for (const bool listed : {false, true}) {
        writeFile(path("people.cdx.Qw12er"), "half an index");
        std::optional<xbase::FolderSnapshot> listing;
        if (listed)
            listing.emplace(QFileInfo(path("x")).absolutePath());
        ASSERT_TRUE(Table::open(path("people.dbf")));
        EXPECT_FALSE(QFileInfo::exists(path("people.cdx.aB3xYz")));
        EXPECT_FALSE(QFileInfo::exists(path("people.cdx.Qw12er")));
        EXPECT_TRUE(QFileInfo::exists(path("other.cdx.aB3xYz")));
        EXPECT_TRUE(QFileInfo::exists(path("people.cdx.backup")));
    }
}
