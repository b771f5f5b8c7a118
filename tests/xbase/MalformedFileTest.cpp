/*
 * Damages a freshly written two-row table and its memo file in one way per case, then checks
 * whether the table opens, how many records and memos it yields, and that reading alone leaves
 * both files byte for byte as they were written. Each Damage case mutates the file images in
 * memory; the parameterised test writes them back, opens, walks every record and compares. The
 * other tests cover a memo file with block size zero, unreadable or self-referencing index files,
 * and the German wording of a header error with its file and byte offset.
 */
#include "XbaseTestFiles.h"

#include "CdxTagReader.h"
#include "Table.h"

#include <QFile>

#include <functional>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::Status;
using xbase::Table;

namespace {

// Writes the low `bytes` bytes of v least significant first; putLe(d, 8, 60000, 2) stores 0x60 at
// d[8] and 0xEA at d[9].
void putLe(QByteArray &b, int at, quint32 v, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

// Always writes four bytes, most significant first, the byte order the memo file's numbers are
// checked in below.
void putBe(QByteArray &b, int at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (24 - 8 * i)) & 0xFF);
}

// Two rows with memos; the memo file has block size 64, so the memos start at block 8.
void writeSample()
{
    auto table = createPeople("people.dbf");
    addPerson(*table, "A", "A", "20070305", "erstes Memo");
    addPerson(*table, "B", "B", "", QString(100, 'x'));
    ASSERT_TRUE(table->close());
}

// `name` also names the generated test case; `opens`, `records` and `readableMemos` are the
// expected results after `apply` has run on the two file images.
struct Damage
{
    const char *name;
    std::function<void(QByteArray &dbf, QByteArray &fpt)> apply;
    bool opens;
    int records;   // when it opens
    int readableMemos;
};

class MalformedFile : public ::testing::TestWithParam<Damage>
{
};

} // namespace

TEST_P(MalformedFile, FailsToOpenOrReadsSafelyAndWritesNothing)
{
    writeSample();
    QByteArray dbf = readFile(path("people.dbf"));
    QByteArray fpt = readFile(path("people.fpt"));
    // `apply` may leave `fpt` null, which stands for a memo file that must not exist at all.
    GetParam().apply(dbf, fpt);
    writeFile(path("people.dbf"), dbf);
    if (fpt.isNull())
        QFile::remove(path("people.fpt"));
    else
        writeFile(path("people.fpt"), fpt);

    {
        auto table = Table::open(path("people.dbf"));
        ASSERT_EQ(bool(table), GetParam().opens) << (table ? "" : qPrintable(table.error().detail));
        if (table) {
            Table &t = *table.value();
            EXPECT_EQ(t.recordCount(), GetParam().records);
            int memos = 0;
            for (Status s = t.top(); s == Status::Ok; s = t.skip()) {
                // Every field is read so that a damaged record surfaces as a failure here, even
                // where no count checks it.
                for (int f = 0; f < t.fieldCount(); ++f)
                    (void)t.str(f);
                // A memo that cannot be read counts like an empty one, so readableMemos counts
                // only memos whose text came back.
                memos += t.memo(3).isEmpty() ? 0 : 1;
            }
            EXPECT_EQ(memos, GetParam().readableMemos);
        }
    }
    // The table is closed at the end of the scope above, so these comparisons also cover anything
    // a close might write.
    EXPECT_EQ(readFile(path("people.dbf")), dbf); // reading alone never writes
    EXPECT_EQ(readFile(path("people.fpt")), fpt);
}

// Offsets used here: the header ends at 161 with the terminator at 160, the first field's width is
// at 32 + 16, record 1 starts at 161 with its memo reference at 29 for 10 characters, and in the
// memo file the next free block is at 0 and a memo's length 4 bytes into its block.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedFile,
    ::testing::Values(
        Damage{"Intact", [](QByteArray &, QByteArray &) {}, true, 2, 2},
        Damage{"EmptyFile", [](QByteArray &d, QByteArray &) { d.clear(); }, false, 0, 0},
        Damage{"TruncatedHeader", [](QByteArray &d, QByteArray &) { d.truncate(20); }, false, 0, 0},
        Damage{"HeaderCutInDescriptors", [](QByteArray &d, QByteArray &) { d.truncate(80); }, false, 0, 0},
        Damage{"HeaderLongerThanFile", [](QByteArray &d, QByteArray &) { putLe(d, 8, 60000, 2); }, false, 0, 0},
        Damage{"DescriptorsRunPastHeader", [](QByteArray &d, QByteArray &) { putLe(d, 8, 80, 2); }, false, 0, 0},
        Damage{"HeaderTooShortForAField", [](QByteArray &d, QByteArray &) { putLe(d, 8, 40, 2); }, false, 0, 0},
        Damage{"RecordLengthDisagrees", [](QByteArray &d, QByteArray &) { putLe(d, 10, 50, 2); }, false, 0, 0},
        Damage{"RecordLengthZero", [](QByteArray &d, QByteArray &) { putLe(d, 10, 0, 2); }, false, 0, 0},
        Damage{"FieldWidthZero", [](QByteArray &d, QByteArray &) { d[32 + 16] = 0; }, false, 0, 0},
        Damage{"NoTerminator", [](QByteArray &d, QByteArray &) { d[160] = 'X'; }, true, 2, 2},
        Damage{"RecordCountTwoToThe31", [](QByteArray &d, QByteArray &) { putLe(d, 4, 0x80000000u, 4); }, true, 2, 2},
        Damage{"RecordCountAllOnes", [](QByteArray &d, QByteArray &) { putLe(d, 4, 0xFFFFFFFFu, 4); }, true, 2, 2},
        Damage{"LastRecordCut", [](QByteArray &d, QByteArray &) { d.chop(10); }, true, 1, 1},
        Damage{"NoRecordsAtAll", [](QByteArray &d, QByteArray &) { d.truncate(161); }, true, 0, 0},
        Damage{"MemoBeyondMemoEnd", [](QByteArray &d, QByteArray &) { d.replace(161 + 29, 10, "     99999"); },
               true, 2, 1},
        Damage{"MemoInsideHeader", [](QByteArray &d, QByteArray &) { d.replace(161 + 29, 10, "         1"); },
               true, 2, 1},
        Damage{"MemoReferenceNotANumber", [](QByteArray &d, QByteArray &) { d.replace(161 + 29, 10, "      x8.."); },
               true, 2, 1},
        Damage{"MemoLengthHuge", [](QByteArray &, QByteArray &f) { putBe(f, 8 * 64 + 4, 0xFFFFFFF0u); }, true, 2, 1},
        Damage{"MemoBlockSizeZero", [](QByteArray &, QByteArray &f) { f[6] = 0; f[7] = 0; }, true, 2, 0},
        Damage{"MemoNextFreeZero", [](QByteArray &, QByteArray &f) { putBe(f, 0, 0); }, true, 2, 0},
        Damage{"MemoFileTruncated", [](QByteArray &, QByteArray &f) { f.truncate(3); }, true, 2, 0},
        Damage{"MemoFileCutInMemo", [](QByteArray &, QByteArray &f) { f.truncate(9 * 64 + 20); }, true, 2, 1},
        Damage{"MemoFileMissing", [](QByteArray &, QByteArray &f) { f = QByteArray(); }, false, 0, 0}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(MalformedMemo, DamagedMemoFileIsNeverWritten)
{
    writeSample();
    QByteArray fpt = readFile(path("people.fpt"));
    // Block size zero: the memos become unreadable, and every write to the memo file is expected
    // to fail rather than touch it.
    fpt[6] = 0;
    fpt[7] = 0;
    writeFile(path("people.fpt"), fpt);
    auto table = Table::open(path("people.dbf"));
    ASSERT_TRUE(table);
    Table &t = *table.value();
    t.top();
    EXPECT_EQ(t.setMemo(3, QStringLiteral("neu")), Status::Failed);
    EXPECT_EQ(t.memoCompress(), Status::Failed);
    EXPECT_TRUE(t.close());
    // close() still succeeds although both memo writes failed.
    EXPECT_EQ(readFile(path("people.fpt")), fpt);
}

TEST(MalformedIndex, UnreadableIndexOpensWithoutTagsAndStaysUntouched)
{
    writeSample();
    const QByteArray garbage(2048, '\x7F');
    writeFile(path("people.cdx"), garbage);
    auto table = Table::open(path("people.dbf"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table.value()->tagCount(), 0);
    table.value()->top();
    // Changing a record must not lead to a rewrite of an index file that could not be read.
    table.value()->assign(0, "C");
    EXPECT_TRUE(table.value()->close());
    EXPECT_EQ(readFile(path("people.cdx")), garbage);
}

TEST(MalformedIndex, DamageIsReportedWithFileAndOffset)
{
    createPeople("people.dbf", peopleTags())->close();
    QByteArray cdx = readFile(path("people.cdx"));
    // The detail names the node's offset 1024, not the byte 1047 that was changed.
    cdx[1024 + 23] = char(9); // the directory leaf's entry size
    writeFile(path("people.cdx"), cdx);
    const auto read = xbase::CdxTagReader::read(path("people.cdx"));
    ASSERT_FALSE(read);
    EXPECT_EQ(read.error().detail, path("people.cdx") + QStringLiteral(", Byte 1024"));
}

TEST(MalformedIndex, DirectoryThatPointsAtItselfIsRejected)
{
    writeSample();
    QByteArray cdx(2048, '\0');
    putLe(cdx, 0, 1024, 4);  // root at 1024
    putLe(cdx, 12, 10, 2);   // key length 10
    putLe(cdx, 1024, 1, 2);  // interior root
    putLe(cdx, 1026, 1, 2);  // one entry
    // The child pointer follows the 12-byte node header, the 10 key bytes and 4 further bytes;
    // pointing it at 1024 forms a cycle, which must end in an open with no tags instead of an
    // endless descent.
    putBe(cdx, 1024 + 12 + 10 + 4, 1024); // whose child is the root itself
    writeFile(path("people.cdx"), cdx);
    auto table = Table::open(path("people.dbf"));
    ASSERT_TRUE(table);
    EXPECT_EQ(table.value()->tagCount(), 0);
}

// The details reach the user's message box: German, with the umlauts intact.
TEST(MalformedHeader, DamageIsReportedInGerman)
{
    writeSample();
    QByteArray dbf = readFile(path("people.dbf"));
    // 60000 is far beyond the file's length; the message must keep "ä" and "ö" intact.
    putLe(dbf, 8, 60000, 2);
    writeFile(path("people.dbf"), dbf);
    const auto table = Table::open(path("people.dbf"));
    ASSERT_FALSE(table);
    EXPECT_EQ(table.error().text, QStringLiteral("Tabelle beschädigt"));
    EXPECT_EQ(table.error().detail, path("people.dbf") + QStringLiteral(", Byte 8: unmögliche Kopflänge"));
}
