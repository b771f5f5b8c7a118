// Reading memos: header and text come in one read, and the memo file's size is
// kept between reads, which must never make a memo that another program
// changed come out wrong.
#include "XbaseTestFiles.h"

#include "Table.h"

#include <QFile>
#include <QtEndian>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::Status;
using xbase::Table;

namespace {

// Rows A, B, C ... with memos of the given lengths made of 'a', 'b', 'c' ...
void memoReadPeople(const QList<int> &lengths)
{
    auto table = createPeople("people.dbf");
    for (int i = 0; i < lengths.size(); ++i) {
        const QChar letter(char16_t(u'a' + i));
        ASSERT_EQ(addPerson(*table, letter.toUpper(), "X", "", QString(lengths[i], letter)), Status::Ok);
    }
    ASSERT_TRUE(table->close());
}

QString memoReadAt(Table &table, int recno)
{
    EXPECT_EQ(table.go(recno), Status::Ok);
    return table.memo(3);
}

quint32 memoReadBlockOf(Table &table, int recno)
{
    EXPECT_EQ(table.go(recno), Status::Ok);
    return table.raw(3).trimmed().toUInt();
}

// Writes a memo's header and text at a block, as a program that rewrites memos in place does.
void memoReadWriteInPlace(quint32 block, const QByteArray &text)
{
    QFile file(path("people.fpt"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    QByteArray header(8, '\0');
    qToBigEndian<quint32>(1, header.data());
    qToBigEndian<quint32>(quint32(text.size()), header.data() + 4);
    ASSERT_TRUE(file.seek(qint64(block) * 64));
    ASSERT_EQ(file.write(header + text), 8 + text.size());
}

} // namespace

// The last memo rewritten in place and longer reaches past the end of the file
// as it was at the last read.
TEST(MemoRead, ALastMemoLengthenedByAnotherProgramIsReadWhole)
{
    memoReadPeople({100, 70, 130});
    auto opened = Table::open(path("people.dbf"));
    ASSERT_TRUE(opened);
    Table &t = *opened.value();
    ASSERT_EQ(memoReadAt(t, 3), QString(130, 'c'));
    memoReadWriteInPlace(memoReadBlockOf(t, 3), QByteArray(300, 'd'));
    EXPECT_EQ(memoReadAt(t, 3), QString(300, 'd'));
    EXPECT_EQ(memoReadAt(t, 1), QString(100, 'a'));
}

TEST(MemoRead, AMemoFileCutAndGrownAgainByAnotherProgramIsReadAsItStandsEachTime)
{
    memoReadPeople({100, 70, 130});
    auto opened = Table::open(path("people.dbf"));
    ASSERT_TRUE(opened);
    Table &t = *opened.value();
    ASSERT_EQ(memoReadAt(t, 3), QString(130, 'c'));
    const quint32 last = memoReadBlockOf(t, 3);
    ASSERT_TRUE(QFile::resize(path("people.fpt"), qint64(last) * 64 + 8 + 50));
    EXPECT_EQ(memoReadAt(t, 3), QString()) << "a memo cut short is no memo";
    EXPECT_EQ(memoReadAt(t, 2), QString(70, 'b'));
    memoReadWriteInPlace(last, QByteArray(90, 'e'));
    EXPECT_EQ(memoReadAt(t, 3), QString(90, 'e'));
    EXPECT_EQ(memoReadAt(t, 1), QString(100, 'a'));
}

// Memos longer than the first read, between others and at the end, and one
// appended by the table itself.
TEST(MemoRead, LongMemosComeBackWhole)
{
    memoReadPeople({5000, 70, 9000});
    auto opened = Table::open(path("people.dbf"));
    ASSERT_TRUE(opened);
    Table &t = *opened.value();
    EXPECT_EQ(memoReadAt(t, 1), QString(5000, 'a'));
    EXPECT_EQ(memoReadAt(t, 2), QString(70, 'b'));
    EXPECT_EQ(memoReadAt(t, 3), QString(9000, 'c'));
    ASSERT_EQ(t.go(2), Status::Ok);
    ASSERT_EQ(t.setMemo(3, QString(6000, 'f')), Status::Ok);
    EXPECT_EQ(memoReadAt(t, 2), QString(6000, 'f'));
    EXPECT_EQ(memoReadAt(t, 3), QString(9000, 'c'));
    ASSERT_TRUE(t.close());
    auto again = Table::open(path("people.dbf"));
    ASSERT_TRUE(again);
    EXPECT_EQ(memoReadAt(*again.value(), 2), QString(6000, 'f'));
}
