// The index files we write, read back by an independent reader (index_dump
// from libdbd-xbase-perl), both written directly and through the engine.

#include "CdxWriter.h"
#include "Table.h"

#include "TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using namespace xbase;
using Entries = std::vector<std::pair<QByteArray, quint32>>;

namespace {

// Fixed location of the independent reader; the fixture skips every test when no executable is
// found here.
const QString IndexDump = QStringLiteral("/usr/bin/index_dump");

// Puts a file in the test's own home folder from testenv, so no table file lands in the folder the
// run started from.
QString homePath(const QString &name)
{
    return testenv::home() + QLatin1Char('/') + name;
}

// The listing lines (Latin-1, one "key recno" per entry, then the total); the
// reader's harmless warnings on stderr are dropped.
QStringList indexDump(const QStringList &arguments)
{
    // A run that times out after two minutes, crashes or exits non-zero comes back as one "ERROR:
    // " line with the reader's stderr, so any comparison with an expected listing fails and shows
    // the reason.
    QProcess process;
    process.start(IndexDump, arguments);
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {QStringLiteral("ERROR: ") + QString::fromLatin1(process.readAllStandardError())};
    // SkipEmptyParts drops the empty piece after the final newline, so the list ends with the
    // total line.
    return QString::fromLatin1(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QStringList dumpTag(const QString &cdx, const QString &type, const QString &tag)
{
    // The type decides how the reader shows the keys; the tag name follows the file, so only that
    // tag is listed.
    return indexDump({QStringLiteral("--type=") + type, QStringLiteral("-n"), cdx, tag});
}

// What index_dump prints for a character tag: keys without their trailing blanks.
QStringList charListing(const Entries &entries)
{
    // Entries are listed in the order given, so pass them sorted; e.g. key "VAN" plus 17 blanks
    // with record 4 gives "VAN 4", and an all-blank key gives " 7".
    QStringList lines;
    for (const auto &[key, recno] : entries) {
        QByteArray shown = key;
        while (shown.endsWith(' '))
            shown.chop(1);
        lines << QString::fromLatin1(shown) + QStringLiteral(" %1").arg(recno);
    }
    // The total counts entries, not distinct keys.
    return lines << QStringLiteral("Total records: %1").arg(entries.size());
}

QStringList withTotal(QStringList lines)
{
    // The total is taken before it is appended, so nine listing lines give "Total records: 9".
    return lines << QStringLiteral("Total records: %1").arg(lines.size());
}

CdxTag makeTag(const QString &name, int keyLength, Entries entries, bool dateKey = false)
{
    // Sorting by key, then record number, puts the entries in index order; the writer refuses keys
    // out of order.
    std::sort(entries.begin(), entries.end());
    CdxTag tag;
    tag.name = name;
    tag.expression = name;
    tag.keyLength = keyLength;
    tag.dateKey = dateKey;
    tag.entries = std::move(entries);
    return tag;
}

QByteArray nameKey(const char *last, const char *first)
{
    // leftJustified pads but does not cut, so a name within 12 and 8 bytes gives the 20-byte key
    // of the NAME tag; "VAN" and "" give "VAN" and 17 blanks.
    return QByteArray(last).leftJustified(12, ' ') + QByteArray(first).leftJustified(8, ' ');
}

// Records in insertion order: repeats, a blank row, "VAN" beside "VAN DYKE", a Latin-1 letter.
struct Person { const char *last; const char *first; const char *born; };
// Record numbers are the array position plus one, as the loops below assign them.
const Person People[] = {
    {"MEIER", "ANNA", "19980504"}, {"M\xDCLLER", "HANS", "20011130"}, {"MEIER", "ANNA", "19980504"},
    {"VAN", "", ""},               {"VAN DYKE", "BERT", "20240315"},  {"SCHULZ", "OTTO", "19870101"},
    {"", "", ""},                  {"MEIER", "AXEL", "20011130"},     {"ABEL", "ZOE", "18991231"}};

// The blank key of record 7 sorts first and shows as " 7"; "VAN" comes before "VAN DYKE" because a
// blank sorts below any letter, and the Latin-1 byte of MÜLLER sorts above the E of MEIER.
const QStringList NameListing = withTotal({QStringLiteral(" 7"), QStringLiteral("ABEL        ZOE 9"),
                                           QStringLiteral("MEIER       ANNA 1"), QStringLiteral("MEIER       ANNA 3"),
                                           QStringLiteral("MEIER       AXEL 8"), QStringLiteral("M\u00DCLLER      HANS 2"),
                                           QStringLiteral("SCHULZ      OTTO 6"), QStringLiteral("VAN 4"),
                                           QStringLiteral("VAN DYKE    BERT 5")});
// Records 4 and 7 have blank dates; they show as 0 and come before every real date.
const QStringList DateListing = withTotal({"0 4", "0 7", "18991231 9", "19870101 6", "19980504 1", "19980504 3",
                                           "20011130 2", "20011130 8", "20240315 5"});

class CdxDump : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QFileInfo(IndexDump).isExecutable())
            GTEST_SKIP() << "index_dump (libdbd-xbase-perl) is not installed";
    }
};

} // namespace

TEST_F(CdxDump, SmallTagsListInKeyOrderWithTheirRecords)
{
    Entries names, dates;
    for (quint32 i = 0; i < std::size(People); ++i) {
        names.emplace_back(nameKey(People[i].last, People[i].first), i + 1);
        // A blank birth date is padded to eight blanks before it becomes a date key.
        dates.emplace_back(CdxWriter::dateKey(QByteArray(People[i].born).leftJustified(8, ' ')), i + 1);
    }
    const QString cdx = homePath("person.cdx");
    // The empty LEER tag checks that a tag without entries is still written and listed.
    ASSERT_TRUE(CdxWriter::write(cdx, {makeTag("NAME", 20, names), makeTag("GEBDATUM", 8, dates, true),
                                       makeTag("LEER", 10, {})}));

    // Without a tag name the reader lists only the tag names, here in alphabetical order rather
    // than the order written.
    EXPECT_EQ(indexDump({"--type=char", cdx}), QStringList({"GEBDATUM", "LEER", "NAME"}));
    EXPECT_EQ(dumpTag(cdx, "char", "NAME"), NameListing);
    EXPECT_EQ(dumpTag(cdx, "date", "GEBDATUM"), DateListing);
    EXPECT_EQ(dumpTag(cdx, "char", "LEER"), QStringList{"Total records: 0"});
}

TEST_F(CdxDump, LargeTagsListCompletelyAndSeekThroughInteriorNodes)
{
    // A fixed seed gives the same 50,000 records, and so the same expected listing, on every run.
    std::mt19937 random(815);
    const char letters[] = "AEIMNRST";
    Entries names, dates;
    for (quint32 recno = 1; recno <= 50000; ++recno) {
        QByteArray last, first;
        // One to three last-name letters and up to two first-name letters from eight letters make
        // the same key recur many times.
        for (int i = 1 + int(random() % 3); i > 0; --i)
            last += letters[random() % 8];
        for (int i = int(random() % 3); i > 0; --i)
            first += letters[random() % 8];
        names.emplace_back(nameKey(last, first), recno);
        const QDate born = QDate(1995, 1, 1).addDays(random() % 9000);
        // Every 40th record gets a blank date, 1,250 in all, so blanks are mixed with real dates
        // throughout.
        dates.emplace_back(CdxWriter::dateKey(recno % 40 ? born.toString("yyyyMMdd").toLatin1() : "        "), recno);
    }
    const CdxTag nameTag = makeTag("NAME", 20, names);
    const CdxTag dateTag = makeTag("GEBDATUM", 8, dates, true);
    const QString cdx = homePath("big.cdx");
    ASSERT_TRUE(CdxWriter::write(cdx, {nameTag, dateTag}));

    EXPECT_EQ(dumpTag(cdx, "char", "NAME"), charListing(nameTag.entries));
    const QStringList dateLines = dumpTag(cdx, "date", "GEBDATUM");
    // 50,000 entry lines plus the total line.
    ASSERT_EQ(dateLines.size(), 50001);
    // Each line must be above the one before: a greater date, or the same date with a greater
    // record number; the total line at index 50,000 is not compared.
    for (int i = 1; i < 50000; ++i) {
        const QStringList previous = dateLines[i - 1].split(' '), current = dateLines[i].split(' ');
        ASSERT_EQ(current.size(), 2) << dateLines[i].toStdString();
        ASSERT_TRUE(previous[0].toInt() < current[0].toInt()
                    || (previous[0] == current[0] && previous[1].toInt() < current[1].toInt()))
            << "line " << i << ": " << dateLines[i].toStdString();
    }
    // The blank dates must come first, shown as 0.
    EXPECT_EQ(dateLines.first().left(2), "0 ");

    // A key repeated many times: the seek lands on its lowest record number.
    const auto &middle = nameTag.entries[25000].first;
    // Searching with record number 0 finds the first entry of that key, which in sorted order has
    // its lowest record number.
    const auto first = std::lower_bound(nameTag.entries.begin(), nameTag.entries.end(), std::make_pair(middle, 0u));
    // The start key is given without trailing blanks; blanks between last and first name stay.
    const QString start = QString::fromLatin1(middle).trimmed();
    const QStringList seek = indexDump({"--type=char", "--start=" + start, cdx, "NAME"});
    ASSERT_FALSE(seek.isEmpty());
    // Only the first line is compared: the listing after the seek must begin at that entry.
    EXPECT_EQ(seek.first(), charListing({*first}).first());
}

TEST_F(CdxDump, NarrowestAndWidestKeysListCompletely)
{
    std::mt19937 random(4711);
    QList<CdxTag> tags;
    // Width 1 is the narrowest key and 240 the widest the writer accepts; 241 is refused.
    for (int width : {1, 240}) {
        Entries entries;
        for (quint32 recno = 1; recno <= 2000; ++recno) {
            QByteArray key;
            // Random lengths from 0 to the full width over three letters give empty keys, full
            // keys and long shared leading runs.
            for (int i = int(random() % (width + 1)); i > 0; --i)
                key += "AEN"[random() % 3];
            entries.emplace_back(key.leftJustified(width, ' '), recno);
        }
        tags << makeTag(QStringLiteral("W%1").arg(width), width, entries);
    }
    const QString cdx = homePath("wide.cdx");
    ASSERT_TRUE(CdxWriter::write(cdx, tags));
    for (const CdxTag &tag : tags)
        EXPECT_EQ(dumpTag(cdx, "char", tag.name), charListing(tag.entries)) << tag.name.toStdString();
}

TEST_F(CdxDump, EngineIndexListsRightAndIsRebuiltTheSame)
{
    const QString dbf = homePath("people.dbf");
    const QString cdx = homePath("people.cdx");
    // NAME 12 plus VORNAME 8 gives the same 20-byte key as nameKey, so the engine's index must
    // list exactly like NameListing.
    const QList<FieldSpec> fields{{"NAME", FieldType::Character, 12, 0},
                                  {"VORNAME", FieldType::Character, 8, 0},
                                  {"GEB", FieldType::Date, 8, 0}};
    const QList<TagSpec> tags{{"NAME TAG", "NAME+VORNAME", false}, {"GEB TAG", "GEB", false}};
    {
        auto created = Table::create(dbf, fields, tags);
        ASSERT_TRUE(created) << created.error().detail.toStdString();
        Table &table = *created.value();
        for (const Person &person : People) {
            table.appendStart();
            // Each record is blanked before assigning, so empty names and dates stay blank.
            table.blank();
            table.assign("NAME", QString::fromLatin1(person.last));
            table.assign("VORNAME", QString::fromLatin1(person.first));
            table.assign("GEB", QString::fromLatin1(person.born));
            ASSERT_EQ(table.append(), Status::Ok);
        }
        // Deleting record 6 must not change either listing: SCHULZ OTTO 6 and 19870101 6 stay in
        // the expected lists.
        ASSERT_EQ(table.go(6), Status::Ok);
        ASSERT_EQ(table.deleteRecord(), Status::Ok); // deleted rows stay in every tag
        // Closing inside the block ends the table before the reader looks at the file.
        ASSERT_TRUE(table.close());
    }
    // These listings become the reference for both rebuilds below.
    const QStringList names = dumpTag(cdx, "char", "NAME TAG");
    const QStringList dates = dumpTag(cdx, "date", "GEB TAG");
    EXPECT_EQ(names, NameListing);
    EXPECT_EQ(dates, DateListing);

    // With the index file gone, opening with the tag definitions and closing must bring it back
    // identical.
    ASSERT_TRUE(QFile::remove(cdx));
    {
        auto reopened = Table::open(dbf, tags);
        ASSERT_TRUE(reopened) << reopened.error().detail.toStdString();
        ASSERT_TRUE(reopened.value()->close());
    }
    EXPECT_EQ(dumpTag(cdx, "char", "NAME TAG"), names);
    EXPECT_EQ(dumpTag(cdx, "date", "GEB TAG"), dates);

    {
        auto reopened = Table::open(dbf); // tag definitions read back from our file
        ASSERT_TRUE(reopened) << reopened.error().detail.toStdString();
        ASSERT_EQ(reopened.value()->tagCount(), 2);
        // Removing the file while the table is open leaves only reindex to write it again.
        ASSERT_TRUE(QFile::remove(cdx)); // so that only the re-index can bring it back
        ASSERT_EQ(reopened.value()->reindex(), Status::Ok);
        ASSERT_TRUE(reopened.value()->close());
    }
    EXPECT_EQ(dumpTag(cdx, "char", "NAME TAG"), names);
    EXPECT_EQ(dumpTag(cdx, "date", "GEB TAG"), dates);
}
