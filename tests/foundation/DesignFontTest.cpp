/*
 * Checks the text form of a design font, family#size#weight#italic, and the mapping between stored
 * legacy weights and QFont weights. parse fills in missing parts, toQFont and fromQFont turn the
 * text into a QFont and back, and BaumDesign keeps fonts as such texts under numeric keys. The
 * round trips show which parts of a stored text survive being read and written again.
 */
#include "BaumDesign.h"
#include "DesignFont.h"

#include <gtest/gtest.h>

struct ParseCase { const char *name; const char *text; DesignFont font; };
void PrintTo(const ParseCase &c, std::ostream *out) { *out << c.name; }

class DesignFontParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(DesignFontParse, ReadsFamilySizeLegacyWeightItalic)
{
    EXPECT_EQ(DesignFont::parse(QString::fromUtf8(GetParam().text)), GetParam().font);
}

// Empty text, or separators only, gives Arial 8, but once a family is present a missing size reads
// as 0. Empty parts are dropped before the fields are assigned, so in Arial##75#1 the 75 becomes
// the size and the 1 the weight. Any nonzero italic field counts as italic, and a field that is
// not a number reads as 0.
INSTANTIATE_TEST_SUITE_P(Cases, DesignFontParse, ::testing::Values(
    ParseCase{"TreeDefault", "Arial#8#1", {"Arial", 8, 1, false}},
    ParseCase{"TitleDefault", "Arial#10#0", {"Arial", 10, 0, false}},
    ParseCase{"Empty", "", {"Arial", 8, 0, false}},
    ParseCase{"OnlySeparators", "###", {"Arial", 8, 0, false}},
    ParseCase{"FamilyOnly", "Times New Roman", {"Times New Roman", 0, 0, false}},
    ParseCase{"MissingWeight", "Courier New#12", {"Courier New", 12, 0, false}},
    ParseCase{"BoldItalic", "Arial#12#75#1", {"Arial", 12, 75, true}},
    ParseCase{"AnyNonZeroIsItalic", "Arial#9#50#2", {"Arial", 9, 50, true}},
    ParseCase{"EmptyPartsDropped", "Arial##75#1", {"Arial", 75, 1, false}},
    ParseCase{"NonNumericIsZero", "Arial#big#bold#yes", {"Arial", 0, 0, false}}),
    [](const auto &info) { return std::string(info.param.name); });

struct WeightPairCase { int legacy; QFont::Weight qt; };

TEST(DesignFontWeight, NamedWeightsMapBothWays)
{
    // Each named QFont weight has exactly one legacy value, so the table is checked in both
    // directions.
    const WeightPairCase pairs[] = {
        {0, QFont::Thin}, {12, QFont::ExtraLight}, {25, QFont::Light},
        {50, QFont::Normal}, {57, QFont::Medium}, {63, QFont::DemiBold},
        {75, QFont::Bold}, {81, QFont::ExtraBold}, {87, QFont::Black},
    };
    for (const auto &pair : pairs) {
        SCOPED_TRACE(pair.legacy);
        EXPECT_EQ(DesignFont::qtWeight(pair.legacy), pair.qt);
        EXPECT_EQ(DesignFont::legacyWeightOf(pair.qt), pair.legacy);
    }
}

TEST(DesignFontWeight, OtherValuesGoToTheNearestNamedWeight)
{
    // A value between named weights goes to the nearest one: 70 is 5 from 75 and 7 from 63, so
    // Bold. Values outside the range clamp to Thin or Black. QFont weight 420 lies nearer Normal
    // (400) than Medium (500), so it gives 50.
    EXPECT_EQ(DesignFont::qtWeight(2), QFont::Thin);
    EXPECT_EQ(DesignFont::qtWeight(70), QFont::Bold);
    EXPECT_EQ(DesignFont::qtWeight(99), QFont::Black);
    EXPECT_EQ(DesignFont::qtWeight(-5), QFont::Thin);
    EXPECT_EQ(DesignFont::legacyWeightOf(420), 50);
    EXPECT_EQ(DesignFont::legacyWeightOf(680), 75);
    EXPECT_EQ(DesignFont::legacyWeightOf(1000), 87);
}

// Windows drew the factory weight 1 with the normal face: so does the program.
TEST(DesignFontWeight, TheFactoryWeightReadsAsNormalAndIsStoredAsNormal)
{
    // The stored weight 1 reads as Normal, so writing the font back stores 50, and the text
    // Arial#8#1 does not survive a round trip unchanged.
    EXPECT_EQ(DesignFont::qtWeight(DesignFont::FactoryWeight), QFont::Normal);
    const QFont font = DesignFont::parse(QStringLiteral("Arial#8#1")).toQFont();
    EXPECT_EQ(font.weight(), QFont::Normal);
    EXPECT_EQ(DesignFont::fromQFont(font).toText(), QStringLiteral("Arial#8#50#0"));
}

TEST(DesignFont, StoredBoldItalicFontKeepsLegacyWeightAndReadsBackBold)
{
    QFont chosen(QStringLiteral("Arial"), 12);
    chosen.setBold(true);
    chosen.setItalic(true);
    BaumDesign &design = BaumDesign::instance();
    // Key 11 is written from a QFont and read back through the same key, so both directions of the
    // stored text are checked together.
    design.setFont(11, chosen);

    EXPECT_EQ(design.stringValue(11), QStringLiteral("Arial#12#75#1"));
    const QFont read = design.font(11);
    EXPECT_EQ(read.family(), QStringLiteral("Arial"));
    EXPECT_EQ(read.pointSize(), 12);
    EXPECT_TRUE(read.bold());
    EXPECT_TRUE(read.italic());
}

TEST(DesignFont, ObliqueCountsAsItalicAndRegularAsWeight50)
{
    QFont oblique(QStringLiteral("DejaVu Sans"), 10);
    oblique.setStyle(QFont::StyleOblique);
    EXPECT_EQ(DesignFont::fromQFont(oblique).toText(), QStringLiteral("DejaVu Sans#10#50#1"));
}

TEST(DesignFont, DefaultTreeFontBuildsAnUprightEightPointArial)
{
    // No test in this file writes key 23, so this reads the font BaumDesign gives for it without a
    // value set here.
    const QFont font = BaumDesign::instance().font(23);
    EXPECT_EQ(font.family(), QStringLiteral("Arial"));
    EXPECT_EQ(font.pointSize(), 8);
    EXPECT_FALSE(font.italic());
    EXPECT_FALSE(font.bold());
}
