// Reading memos: header and text come in one read, and the memo file's size is
// kept between reads, which must never make a memo that another program
// changed come out wrong.
#include "XbaseTestFiles.h"

#include "Table.h"

#include <QFile>
#include <QStringList>
#include <QtEndian>

#include <memory>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::Status;
using xbase::Table;

namespace {

// Rows A, B, C ... with memos of the given lengths made of 'a', 'b', 'c' ...,
// written and closed, then opened again.
std::unique_ptr<Table> memoReadPeople(const QList<int> &lengths)
{
    auto table = createPeople("people.dbf");
    for (int i = 0; i < lengths.size(); ++i) {
        const QChar letter(char16_t(u'a' + i));
        EXPECT_EQ(addPerson(*table, letter.toUpper(), "X", "", QString(lengths[i], letter)), Status::Ok);
    }
    EXPECT_TRUE(table->close());
    auto opened = Table::open(path("people.dbf"));
    return opened ? std::move(opened.value()) : nullptr;
}

// Every row's memo, in record order.
QStringList memoReadAll(Table &table)
{
    QStringList memos;
    for (int recno = 1; recno <= table.recordCount(); ++recno) {
        EXPECT_EQ(table.go(recno), Status::Ok);
        memos << table.memo(3);
    }
    return memos;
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
    const auto opened = memoReadPeople({100, 70, 130});
    ASSERT_TRUE(opened);
    ASSERT_EQ(memoReadAll(*opened), (QStringList{QString(100, 'a'), QString(70, 'b'), QString(130, 'c')}));
    memoReadWriteInPlace(memoReadBlockOf(*opened, 3), QByteArray(300, 'd'));
    EXPECT_EQ(memoReadAll(*opened), (QStringList{QString(100, 'a'), QString(70, 'b'), QString(300, 'd')}));
}

TEST(MemoRead, AMemoFileCutAndGrownAgainByAnotherProgramIsReadAsItStandsEachTime)
{
    const auto opened = memoReadPeople({100, 70, 130});
    ASSERT_TRUE(opened);
    ASSERT_EQ(memoReadAll(*opened).value(2), QString(130, 'c'));
    const quint32 last = memoReadBlockOf(*opened, 3);
    ASSERT_TRUE(QFile::resize(path("people.fpt"), qint64(last) * 64 + 8 + 50));
    EXPECT_EQ(memoReadAll(*opened), (QStringList{QString(100, 'a'), QString(70, 'b'), QString()}))
        << "a memo cut short is no memo";
    memoReadWriteInPlace(last, QByteArray(90, 'e'));
    EXPECT_EQ(memoReadAll(*opened), (QStringList{QString(100, 'a'), QString(70, 'b'), QString(90, 'e')}));
}

// Memos longer than the first read, between others and at the end, and one
// appended by the table itself.
TEST(MemoRead, LongMemosComeBackWhole)
{
    const auto opened = memoReadPeople({5000, 70, 9000});
    ASSERT_TRUE(opened);
    EXPECT_EQ(memoReadAll(*opened), (QStringList{QString(5000, 'a'), QString(70, 'b'), QString(9000, 'c')}));
    ASSERT_EQ(opened->go(2), Status::Ok);
    ASSERT_EQ(opened->setMemo(3, QString(6000, 'f')), Status::Ok);
    const QStringList changed{QString(5000, 'a'), QString(6000, 'f'), QString(9000, 'c')};
    EXPECT_EQ(memoReadAll(*opened), changed);
    ASSERT_TRUE(opened->close());
    const auto again = Table::open(path("people.dbf"));
    ASSERT_TRUE(again);
    EXPECT_EQ(memoReadAll(*again.value()), changed);
}

namespace {

// Row i's memo: its number, filled up to the length with x.
QString memoWalkText(int i, int length) { return QStringLiteral("%1:").arg(i).leftJustified(length, u'x', true); }

// Many short memos over several read-aheads, one longer than a read-ahead, a
// short one and one at the very end that is longer than a first read.
std::unique_ptr<Table> memoWalkPeople(QStringList &memos)
{
    QList<int> lengths;
    for (int i = 0; i < 600; ++i)
        lengths << (i * 37) % 400;
    lengths << 70000 << 5 << 4100;
    auto table = createPeople("people.dbf");
    for (int i = 0; i < lengths.size(); ++i) {
        memos << memoWalkText(i, lengths[i]);
        EXPECT_EQ(addPerson(*table, QStringLiteral("N%1").arg(i), "X", "", memos.last()), Status::Ok);
    }
    EXPECT_TRUE(table->close());
    auto opened = Table::open(path("people.dbf"));
    return opened ? std::move(opened.value()) : nullptr;
}

} // namespace

TEST(MemoRead, AWalkReadsEveryMemoAsSingleReadsDoForwardAndBack)
{
    QStringList memos;
    const auto opened = memoWalkPeople(memos);
    ASSERT_TRUE(opened);
    opened->beginMemoWalk();
    EXPECT_EQ(memoReadAll(*opened), memos);
    QStringList back;
    for (int recno = opened->recordCount(); recno >= 1; --recno) {
        ASSERT_EQ(opened->go(recno), Status::Ok);
        back.prepend(opened->memo(3));
    }
    EXPECT_EQ(back, memos);
    opened->endMemoWalk();
    EXPECT_EQ(memoReadAll(*opened), memos);
}

// A length rewritten to reach into the next memo is no memo in a walk too;
// the table's own new memo is read in the walk; once the walk ended, another
// program's change is read again.
TEST(MemoRead, AWalkRefusesADamagedLengthReadsItsOwnWritesAndEndsKeepingNothing)
{
    QStringList memos;
    const auto opened = memoWalkPeople(memos);
    ASSERT_TRUE(opened);
    {
        QFile file(path("people.fpt")); // row 10's length only, now reaching into row 11's memo
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        QByteArray length(4, '\0');
        qToBigEndian<quint32>(1000, length.data());
        ASSERT_TRUE(file.seek(qint64(memoReadBlockOf(*opened, 10)) * 64 + 4));
        ASSERT_EQ(file.write(length), 4);
    }
    memos[9].clear();
    opened->beginMemoWalk();
    opened->beginMemoWalk(); // walks nest
    EXPECT_EQ(memoReadAll(*opened), memos);
    ASSERT_EQ(opened->go(20), Status::Ok);
    ASSERT_EQ(opened->setMemo(3, QStringLiteral("neu")), Status::Ok);
    memos[19] = QStringLiteral("neu");
    EXPECT_EQ(memoReadAll(*opened), memos);
    opened->endMemoWalk();
    opened->endMemoWalk();
    opened->endMemoWalk(); // one end too many changes nothing
    memoReadWriteInPlace(memoReadBlockOf(*opened, 3), QByteArray(memos[2].size(), 'e'));
    memos[2] = QString(memos[2].size(), u'e');
    EXPECT_EQ(memoReadAll(*opened), memos);
}
