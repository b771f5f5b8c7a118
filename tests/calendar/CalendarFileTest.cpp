/*
 * Checks the base64 calendar file encoder and decoder from both sides. Data built in code is
 * written and read back, and byte streams assembled by hand in QDataStream's big-endian layout are
 * decoded, compared field by field and written again. A stream is a header (magic, version,
 * number, two strings, build time) followed by fixed-form records, one per noted day. The helpers
 * below build exactly these pieces, so a test can cut, corrupt or repeat them. A bad input must
 * give an error text and keep the notes read before the fault.
 */
#include "CalendarFile.h"

#include <QDataStream>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

// Big-endian pieces of the older program's stream, written out by hand.
QByteArray be32(quint32 value)
{
    // Most significant byte first, so 0x42211928 becomes the bytes 42 21 19 28.
    QByteArray bytes;
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.append(char((value >> shift) & 0xFF));
    return bytes;
}

// QString as QDataStream stores it: a 32-bit length in bytes, then each UTF-16 unit with its high
// byte first. For example, "Zü" gives 00 00 00 04 00 5A 00 FC.
QByteArray utf16(const QString &text)
{
    QByteArray bytes = be32(quint32(text.size() * 2));
    for (const QChar c : text)
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    return bytes;
}

// The length 0xFFFFFFFF marks a null string. The decoder must keep it apart from a zero-length
// empty string.
const QByteArray NullString = be32(0xFFFFFFFFu);

// The header is 33 bytes: 4 each for magic, version, number and the null string, 8 for the
// two-character string, then 4 for the date, 4 for the time and 1 zone byte. The time field is
// milliseconds since midnight: 12·3600000 + 34·60000 + 56·1000 + 789 = 45296789. The zone byte 2
// is read back as UTC.
QByteArray header(qint32 number = 3)
{
    return be32(0x42211928) + be32(1) + be32(quint32(number)) + NullString + utf16(QStringLiteral("Zü"))
           // 6 May 2009 (Julian day 2454958), 12:34:56.789, UTC
           + be32(2454958) + be32(45296789) + QByteArray(1, '\x02');
}

// Six 32-bit fields come first, in the order column, row, zero, year, Julian day, zero, then the
// note. With a ten-character note a record is 24 + 4 + 20 = 48 bytes.
QByteArray record(int column, int row, int year, quint32 julianDay, const QString &note)
{
    return be32(quint32(column)) + be32(quint32(row)) + be32(0) + be32(quint32(year)) + be32(julianDay)
           + be32(0) + utf16(note);
}

QString base64(const QByteArray &bytes) { return QString::fromLatin1(bytes.toBase64()); }

// Builds a plain cell for the date and sets its note. sample() keys each cell by its own dayKey().
DayCell noteOn(const QDate &date, const QString &note)
{
    DayCell cell;
    cell.set(date.month() - 1, 3, date, date.year(), DayCell::Plain);
    cell.setNote(note);
    return cell;
}

// Covers an empty but non-null string beside a null one, a local build time with milliseconds, a
// leap day, a null note and a day before 1970.
CalendarData sample()
{
    CalendarData data;
    data.number = 7;
    data.string1 = QStringLiteral("");
    data.string2 = QString();
    data.buildTime = QDateTime(QDate(2021, 3, 10), QTime(9, 15, 30, 250));
    for (const DayCell &cell : {noteOn(QDate(2020, 2, 29), QStringLiteral("Schalttag: Wiegen")),
                                noteOn(QDate(2021, 3, 14), QString()),
                                noteOn(QDate(1969, 12, 31), QStringLiteral("vor 1970"))})
        data.notes.insert(cell.dayKey(), cell);
    return data;
}

} // namespace

TEST(CalendarFile, WrittenAndReadBackKeepsHeaderNotesAndBuildTime)
{
    const CalendarData data = sample();
    const QString text = CalendarFile::encodeCalendarData(data);
    // The decoded bytes must start with the magic and version 1, the same header the hand-built
    // older streams use.
    EXPECT_TRUE(QByteArray::fromBase64(text.toLatin1()).startsWith(QByteArray::fromHex("4221192800000001")));
    // toBase64 without options inserts no line breaks, so the whole file is a single line.
    EXPECT_FALSE(text.contains('\n'));

    const CalendarFile::Decoded read = CalendarFile::decodeCalendarData(text);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.data.number, 7);
    EXPECT_FALSE(read.data.string1.isNull()) << "an empty string stays empty, not null";
    EXPECT_TRUE(read.data.string1.isEmpty());
    EXPECT_TRUE(read.data.string2.isNull());
    EXPECT_EQ(read.data.buildTime, data.buildTime);
    // Only notes come back from decoding; the cells list of the decoded data stays empty.
    EXPECT_TRUE(read.data.cells.isEmpty());
    EXPECT_EQ(read.data.notes, data.notes);
    EXPECT_EQ(read.data.notes.firstKey(), -1) << "the day before 1970 keys below zero";
    EXPECT_EQ(read.data.notes.value(DayCell::dayKeyOf(QDate(2020, 2, 29))).date(), QDate(2020, 2, 29));
}

TEST(CalendarFile, ReadsAFileOfTheOlderProgramAndWritesItAgainByteForByte)
{
    // The records are in ascending day order (6 May 2009, then Julian day 2458909, which the check
    // below reads as 29 Feb 2020). Writing again in key order can therefore reproduce the bytes.
    const QByteArray bytes = header() + record(6, 4, 2009, 2454958, QStringLiteral("Impfen"))
                             + record(0, 1, 2020, 2458909, QStringLiteral("Schaltjahr"));
    const CalendarFile::Decoded read = CalendarFile::decodeCalendarData(base64(bytes));
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.data.number, 3);
    EXPECT_TRUE(read.data.string1.isNull());
    EXPECT_EQ(read.data.string2, QStringLiteral("Zü"));
    // The zone byte 2 from header() must come back as Qt::UTC, with the milliseconds intact.
    EXPECT_EQ(read.data.buildTime, QDateTime(QDate(2009, 5, 6), QTime(12, 34, 56, 789), Qt::UTC));
    ASSERT_EQ(read.data.notes.size(), 2);
    const DayCell may = read.data.notes.value(DayCell::dayKeyOf(QDate(2009, 5, 6)));
    EXPECT_EQ(may.column(), 6);
    EXPECT_EQ(may.row(), 4);
    EXPECT_EQ(may.year(), 2009);
    EXPECT_EQ(may.note(), QStringLiteral("Impfen"));
    EXPECT_EQ(read.data.notes.value(DayCell::dayKeyOf(QDate(2020, 2, 29))).note(), QStringLiteral("Schaltjahr"));
    // Written again in key order, the file is the same (records ascending here).
    EXPECT_EQ(QByteArray::fromBase64(CalendarFile::encodeCalendarData(read.data).toLatin1()).toHex().toStdString(),
              bytes.toHex().toStdString());
}

TEST(CalendarFile, ALaterRecordOfTheSameDayReplacesTheEarlier)
{
    // Both records carry Julian day 2454958. Notes are keyed by day, so the second insert
    // overwrites the first.
    const QByteArray bytes = header() + record(6, 4, 2009, 2454958, QStringLiteral("alt"))
                             + record(6, 4, 2009, 2454958, QStringLiteral("neu"));
    const CalendarFile::Decoded read = CalendarFile::decodeCalendarData(base64(bytes));
    ASSERT_EQ(read.data.notes.size(), 1);
    EXPECT_EQ(read.data.notes.first().note(), QStringLiteral("neu"));
}

TEST(CalendarFile, LocalBuildTimesKeepTheirSpecByteAndReadAsLocalTime)
{
    CalendarData data;
    // A local time with no explicit spec, so the zone byte depends on whether the time falls in
    // daylight saving time.
    data.buildTime = QDateTime(QDate(2021, 1, 10), QTime(8, 0));
    const QByteArray bytes = QByteArray::fromBase64(CalendarFile::encodeCalendarData(data).toLatin1());
    // magic, version, number, two null strings, date, time, then the time-zone byte.
    ASSERT_EQ(bytes.size(), 4 * 5 + 4 + 4 + 1);
    const char zone = bytes.at(bytes.size() - 1);
    // Expects byte 1 for daylight saving time and 0 otherwise. The test reads the flag instead of
    // assuming the local zone.
    EXPECT_EQ(zone, data.buildTime.isDaylightTime() ? 1 : 0);
    EXPECT_EQ(CalendarFile::decodeCalendarData(QString::fromLatin1(bytes.toBase64())).data.buildTime, data.buildTime);
}

// One refused input: name becomes the test's name, and explains is a text that must occur in the
// decoder's error.
struct BadFile
{
    const char *name;
    QString text;
    const char *explains;
    int notesBefore; // the good records read before the bad one
};

class BadFiles : public ::testing::TestWithParam<BadFile>
{
};

// Each case must fail, name its fault in the error, and keep exactly the notes read before the
// fault.
TEST_P(BadFiles, AreReportedAndStopAtTheFirstBadRecord)
{
    const CalendarFile::Decoded read = CalendarFile::decodeCalendarData(GetParam().text);
    EXPECT_FALSE(read.ok());
    EXPECT_TRUE(read.error.contains(QString::fromUtf8(GetParam().explains))) << read.error.toStdString();
    EXPECT_EQ(read.data.notes.size(), GetParam().notesBefore);
}

namespace {
// The header plus one whole 2009 record with a six-character note: 33 + 40 = 73 bytes.
const QByteArray Good = header() + record(6, 4, 2009, 2454958, QStringLiteral("Impfen"));
// A second record of 48 bytes, for 29 Feb 2020.
const QByteArray Second = record(0, 1, 2020, 2458909, QStringLiteral("Schaltjahr"));
} // namespace

// Empty has no bytes at all. WrongMagic changes only the first 4 bytes, and WrongVersion keeps the
// magic but puts 2 into bytes 4 to 7. TruncatedHeader keeps 30 of the 33 header bytes, ending
// inside the time field. TruncatedRecord drops the last 3 bytes of Second. RecordWithoutDate has
// day number 0, and RecordOutsideTheRow has column 42.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadFiles,
    ::testing::Values(BadFile{"Empty", QString(), "kein", 0},
                      BadFile{"NotBase64", QStringLiteral("Das ist keine Kalenderdatei!"), "Base64", 0},
                      BadFile{"WrongMagic", base64(be32(0x42211929) + Good.mid(4)), "Kennung", 0},
                      BadFile{"WrongVersion", base64(be32(0x42211928) + be32(2) + Good.mid(8)), "Version (2)", 0},
                      BadFile{"TruncatedHeader", base64(header().left(30)), "Kopf", 0},
                      BadFile{"TruncatedRecord", base64(Good + Second.left(Second.size() - 3)), "unvollständig", 1},
                      BadFile{"RecordWithoutDate", base64(Good + record(0, 1, 2020, 0, "x")), "unlesbarer Eintrag", 1},
                      BadFile{"RecordOutsideTheRow", base64(Good + record(42, 1, 2020, 2458909, "x")),
                              "unlesbarer Eintrag", 1}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(CalendarFile, SurvivesEveryTruncationAndRandomBytes)
{
    const QByteArray bytes = Good + Second;
    // Cuts the 121-byte stream (73 + 48) at every length from 0 up to one byte short of the whole.
    for (qsizetype size = 0; size < bytes.size(); ++size) {
        const CalendarFile::Decoded read = CalendarFile::decodeCalendarData(base64(bytes.left(size)));
        // Cut at a record's end the file is whole, with fewer notes.
        EXPECT_EQ(read.ok(), size == header().size() || size == Good.size()) << size;
    }
    // The fixed seed 106 makes the random inputs the same in every run.
    QRandomGenerator random(106);
    for (int round = 0; round < 400; ++round) {
        QByteArray mutated = bytes;
        // Overwrites between 1 and 4 bytes, cycling with the round number.
        for (int hit = 0; hit < 1 + round % 4; ++hit)
            mutated[random.bounded(int(mutated.size()))] = char(random.bounded(256));
        // The result is ignored, since the loop only needs decoding to return on any input. The
        // length is 1 up to the full size, so the input is never empty.
        CalendarFile::decodeCalendarData(base64(mutated.left(random.bounded(int(mutated.size())) + 1)));
    }
}
