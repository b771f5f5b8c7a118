/*
 * Checks that EntrySectionParser::parse turns one tagged section of illnesses, weights or prizes
 * into rows whose cells follow the order of the layout's tags, not the order of the lines. A table
 * of small sections, each parsed with a day-first picture, must give exactly one row with the
 * expected cells. Further tests cover how the date line is read and shown, a date that is no day,
 * which blocks become rows at all, and how values are cleaned, cut to the layout's widths and
 * capped at MaxBlocks rows.
 */
#include "EntryLayouts.h"
#include "EntrySectionParser.h"

#include <gtest/gtest.h>

namespace {

// The receiver's date picture for every case here; with it a date is both read and shown day first
// with dots.
const QString entryPicture = QStringLiteral("DD.MM.CCYY");

struct EntryCase
{
    const char *name;
    // Called inside the test body, so each case gets its layout from the EntryLayouts factory when
    // it runs.
    EntryLayout (*layout)();
    const char *section;
    QStringList cells; // of the only row
};

// gtest uses this PrintTo overload to print a failing case by its name rather than as raw bytes.
void PrintTo(const EntryCase &c, std::ostream *os) { *os << c.name; }

class EntrySectionParserCases : public testing::TestWithParam<EntryCase>
{
};

// A missing tag leaves an empty cell in its place, so the cells keep the layout's length; for
// prizes that is eight, as the truncated case shows.
TEST_P(EntrySectionParserCases, EachCellIsTheTextAfterItsTag)
{
    const EntryImport parsed = EntrySectionParser::parse(QString::fromUtf8(GetParam().section), GetParam().layout(),
                                                         entryPicture);
    ASSERT_EQ(parsed.rows.size(), 1);
    EXPECT_EQ(parsed.rows[0].cells, GetParam().cells);
}

// The lambda turns each case's name into its test name. The cases show that a line may have any
// indentation or none, that a tab inside a value becomes a blank, that an empty date still makes a
// row, and that text cut off mid-line still yields its last value, here V.
INSTANTIATE_TEST_SUITE_P(
    ThreePages, EntrySectionParserCases,
    testing::Values(
        EntryCase{"IllnessAsWritten", &EntryLayouts::illness,
                  "<krank>\n  <ill>\n    <date>02.02.2025\n    <bem>Schnupfen\n    <arzt>Dr. K\n    <med>Kamille\n</krank>\n",
                  {"02.02.2025", "Schnupfen", "Dr. K", "Kamille"}},
        EntryCase{"IllnessWithAnEmptyRemark", &EntryLayouts::illness,
                  "<krank>\n  <ill>\n    <date>02.02.2025\n    <bem>\n    <arzt>Dr. K\n    <med>Kamille\n</krank>\n",
                  {"02.02.2025", "", "Dr. K", "Kamille"}},
        EntryCase{"IllnessWithoutItsVetLine", &EntryLayouts::illness,
                  "<krank>\n  <ill>\n    <date>02.02.2025\n    <bem>Husten\n    <med>Kamille\n</krank>\n",
                  {"02.02.2025", "Husten", "", "Kamille"}},
        EntryCase{"WeightTabIndented", &EntryLayouts::weight,
                  "<weight>\n\t<wei>\n\t\t<date>01.08.2024\n\t\t<gew>950\n<bem>nach\tder Schau\n</weight>\n",
                  {"01.08.2024", "950", "nach der Schau"}},
        EntryCase{"WeightWithoutADate", &EntryLayouts::weight,
                  "<weight>\n  <wei>\n    <date>\n    <gew>700\n    <bem>ohne Datum\n</weight>\n",
                  {"", "700", "ohne Datum"}},
        EntryCase{"PrizeTruncatedAfterTheAward", &EntryLayouts::prize,
                  "<prausz>\n  <prizee>\n    <date>01.06.2025\n    <platz>1\n    <preis>Pokal\n    <praed>V",
                  {"01.06.2025", "1", "Pokal", "V", "", "", "", ""}},
        EntryCase{"PrizeLinesReordered", &EntryLayouts::prize,
                  "<prausz>\n  <prizee>\n    <bem>schön\n    <veraner>Schau\n    <veranung>Ahausen\n"
                  "    <date>01.06.2025\n    <richter>R. R\n    <praed>V\n    <preis>Pokal\n    <platz>1\n</prausz>\n",
                  {"01.06.2025", "1", "Pokal", "V", "Ahausen", "Schau", "R. R", QString::fromUtf8("schön")}}),
    [](const testing::TestParamInfo<EntryCase> &info) { return std::string(info.param.name); });

TEST(EntrySectionParser, TheEnginesDateIsDayFirstWhateverTheReceiversFormat)
{
    // Month first: parse must still read the sender's date line day first, and only show it in
    // this picture.
    const QString us = QStringLiteral("MM/DD/CCYY");
    const EntryImport prize = EntrySectionParser::parse(
        "<prausz>\n  <prizee>\n    <date>05.06.2026\n    <platz>1\n</prausz>\n", EntryLayouts::prize(), us);
    ASSERT_EQ(prize.rows.size(), 1);
    // 05.06.2026 read day first is the 5th of June; read month first it would have been the 6th of
    // May.
    EXPECT_EQ(prize.rows[0].date, QDate(2026, 6, 5));
    EXPECT_EQ(prize.rows[0].cells[0], "06/05/2026") << "shown in the receiver's format";

    // An illness's date is in the sender's own format: the receiver's is tried first.
    const EntryImport illness = EntrySectionParser::parse(
        "<krank>\n  <ill>\n    <date>02/03/2025\n    <bem>x\n</krank>\n", EntryLayouts::illness(), us);
    ASSERT_EQ(illness.rows.size(), 1);
    // 02/03/2025 matches the receiver's picture, so it is the 3rd of February.
    EXPECT_EQ(illness.rows[0].date, QDate(2025, 2, 3));
}

// The 31st of February is no day: the row stays, its date is invalid, the first cell keeps the raw
// text, and one note labelled Datum quotes it.
TEST(EntrySectionParser, AnUnreadableDateIsLeftEmptyAndNoted)
{
    const EntryImport parsed = EntrySectionParser::parse(
        "<weight>\n  <wei>\n    <date>31.02.2024\n    <gew>80\n</weight>\n", EntryLayouts::weight(), entryPicture);
    ASSERT_EQ(parsed.rows.size(), 1);
    EXPECT_FALSE(parsed.rows[0].date.isValid());
    EXPECT_EQ(parsed.rows[0].cells[0], "31.02.2024");
    ASSERT_EQ(parsed.notes.size(), 1);
    EXPECT_EQ(parsed.notes[0].first, "Datum");
    EXPECT_TRUE(parsed.notes[0].second.contains("31.02.2024"));
}

// A block is a row only if it has a date line. Of the four blocks in the last text the second and
// third have none, and the third's <date> inside a remark does not count, so two rows remain.
TEST(EntrySectionParser, OnlyBlocksWithADateLineAreRows)
{
    EXPECT_TRUE(EntrySectionParser::parse("<krank>\n  <ill>\n    <bem>ohne Datum\n</krank>\n",
                                          EntryLayouts::illness(), entryPicture)
                    .rows.isEmpty());
    EXPECT_TRUE(EntrySectionParser::parse("", EntryLayouts::illness(), entryPicture).rows.isEmpty());
    const EntryImport two = EntrySectionParser::parse(
        "<krank>\n  <ill>\n    <date>01.01.2025\n  <ill>\n  <ill>\n    <bem><date> im Text\n  <ill>\n    "
        "<date>02.01.2025\n</krank>\n",
        EntryLayouts::illness(), entryPicture);
    ASSERT_EQ(two.rows.size(), 2);
    EXPECT_EQ(two.rows[1].date, QDate(2025, 1, 2));
}

TEST(EntrySectionParser, ValuesAreCleanedCutAndTheRestPassedOver)
{
    EntryLayout layout = EntryLayouts::weight();
    // A width of 0 leaves a value uncut; the weight cell is limited to three characters, so 12345
    // becomes 123.
    layout.widths = {0, 3, 0};
    QString section = QStringLiteral("<weight>\n");
    // The loop runs MaxBlocks + 1 times, one block past the bound, so the last block must be
    // passed over and a note must name the bound.
    for (int i = 0; i <= EntrySectionParser::MaxBlocks; ++i)
        section += QStringLiteral("  <wei>\n    <date>01.01.2025\n    <gew>12345\n    <bem>a\x01" "b\n");
    const EntryImport parsed = EntrySectionParser::parse(section, layout, entryPicture);
    ASSERT_EQ(parsed.rows.size(), EntrySectionParser::MaxBlocks);
    EXPECT_EQ(parsed.rows[0].cells[1], "123");
    EXPECT_EQ(parsed.rows[0].cells[2], "ab");
    EXPECT_TRUE(parsed.notes.last().second.contains(QString::number(EntrySectionParser::MaxBlocks)));
}

} // namespace
