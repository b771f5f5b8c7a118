/*
 * Tests the TitleDesign settings objects, one shared object per variant reached through a static
 * accessor. Each key index reads a built-in default until written; key 11 is the font as
 * family#size#0 text, whose size depends on the variant, and intValue is the text's integer
 * reading. Writing a key and calling sync stores it in an ini file named after the variant's
 * application name, while reading alone writes no file. Key 21 is an ampersand-separated list read
 * by intList.
 */
#include "DesignFont.h"
#include "TitleDesign.h"
#include "DesignFiles.h"

#include <gtest/gtest.h>

struct VariantCase
{
    const char *name;
    // Pointer to the variant's static accessor, called to reach its shared object.
    TitleDesign &(*object)();
    const char *application;
    int fontSize;
};
// Lets gtest print a case by its name alone.
void PrintTo(const VariantCase &c, std::ostream *out) { *out << c.name; }

const VariantCase variantCases[] = {
    {"BaumTitle", &TitleDesign::baumTitle, "QB2_Title", 18},
    {"BaumZuchter", &TitleDesign::baumZuchter, "QB2_Zuchter", 10},
    {"AbsTitle", &TitleDesign::absTitle, "ABS_Title", 10},
    {"AbsZuchter", &TitleDesign::absZuchter, "ABSZ_Title", 10},
    {"Abs2Title", &TitleDesign::abs2Title, "ABSII_Title", 10},
    {"Abs2Zuchter", &TitleDesign::abs2Zuchter, "ABSIIZ_Title", 10},
    {"Abs3Title", &TitleDesign::abs3Title, "ABSIII_Title", 10},
    {"Abs3Zuchter", &TitleDesign::abs3Zuchter, "ABSIIIZ_Title", 10},
    {"DeckblattTitle", &TitleDesign::deckblattTitle, "DBLATT_Title", 10},
    {"DeckblattSubTitle", &TitleDesign::deckblattSubTitle, "DBLATT_SubTitle", 10},
    {"DeckblattZuchter", &TitleDesign::deckblattZuchter, "DBLATT_Zuchter", 10},
};

class TitleDesignVariant : public ::testing::TestWithParam<VariantCase> {};

TEST_P(TitleDesignVariant, HasItsOwnFileAndDefaultFont)
{
    TitleDesign &design = GetParam().object();
    EXPECT_EQ(DesignFont::parse(design.stringValue(11)),
              (DesignFont{QStringLiteral("Arial"), GetParam().fontSize, 0, false}));
    EXPECT_EQ(design.font(11).pointSize(), GetParam().fontSize);
    // A second call returns the same object, so each variant is a single shared instance.
    EXPECT_EQ(&GetParam().object(), &design);

    design.setString(20, QStringLiteral("Zucht vom Rosenhang"));
    design.sync();
    const QString application = QString::fromLatin1(GetParam().application);
    // Only this variant's file exists afterwards, named after the application plus .ini, e.g.
    // QB2_Title.ini for BaumTitle.
    EXPECT_EQ(designfiles::names(), QStringList{application + QStringLiteral(".ini")});
    EXPECT_TRUE(designfiles::lines(application).contains(QStringLiteral("TTTEXT=Zucht vom Rosenhang")));
}

INSTANTIATE_TEST_SUITE_P(All, TitleDesignVariant, ::testing::ValuesIn(variantCases),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TitleDesign, FreshUserReadsEveryDefaultInEveryVariant)
{
    // Defaults for keys 0 to 28 in index order; an empty text is the default for keys 14 to 16 and
    // 28.
    const char *const defaults[] = {
        "1", "50", "1", "#80FFFF", "#62B0FF", "#000000", "#000000", "2", "0", "1", "1",
        nullptr, // key 11, the font, differs by variant
        "2", "0", "", "", "", "0", "1", "0", "f.e. \"Your BREEDING NAME\" ", "1&1&1&1&1&1",
        "1", "1", "1", "1", "1", "1", "",
    };
    for (const auto &variant : variantCases) {
        SCOPED_TRACE(variant.name);
        const TitleDesign &design = variant.object();
        for (int index = 0; index < int(std::size(defaults)); ++index) {
            SCOPED_TRACE(index);
            const QString expected = defaults[index]
                ? QString::fromUtf8(defaults[index])
                : QStringLiteral("Arial#%1#0").arg(variant.fontSize);
            EXPECT_EQ(design.stringValue(index), expected);
            // Texts that are not whole numbers, such as the colours, give 0 here.
            EXPECT_EQ(design.intValue(index), expected.toInt());
        }
    }
    // Key 20 keeps its trailing blank, giving 26 characters.
    EXPECT_EQ(TitleDesign::baumTitle().stringValue(20).size(), 26);
    EXPECT_TRUE(designfiles::names().isEmpty()) << "reading wrote a file";
}

TEST(TitleDesign, NewTitleBarIsRoundedWithLightCyanToLightBlue)
{
    const TitleDesign &design = TitleDesign::absTitle();
    EXPECT_EQ(design.color(3), QColor(128, 255, 255));
    EXPECT_EQ(design.color(4), QColor(0x62, 0xB0, 0xFF));
    EXPECT_EQ(design.color(22), QColor(Qt::black)); // "1" is no colour text
}

struct ListCase { const char *name; const char *text; QList<int> numbers; };
void PrintTo(const ListCase &c, std::ostream *out) { *out << c.name; }

class TitleDesignList : public ::testing::TestWithParam<ListCase> {};

TEST_P(TitleDesignList, SplitsAtAmpersandKeepingEmptyParts)
{
    TitleDesign &design = TitleDesign::baumZuchter();
    design.setString(21, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(design.intList(21), GetParam().numbers);
}

// Empty and non-numeric parts read as 0, a trailing & adds a 0, the list is not padded to six, and
// an empty text gives no numbers.
INSTANTIATE_TEST_SUITE_P(Cases, TitleDesignList, ::testing::Values(
    ListCase{"EmptyPartIsZero", "1&&0", {1, 0, 0}},
    ListCase{"SixOnes", "1&1&1&1&1&1", {1, 1, 1, 1, 1, 1}},
    ListCase{"ShortListNotPadded", "1&0", {1, 0}},
    ListCase{"NonNumericIsZero", "1&x&1", {1, 0, 1}},
    ListCase{"TrailingSeparator", "0&", {0, 0}},
    ListCase{"EmptyTextNoNumbers", "", {}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(TitleDesign, UnwrittenListReadsSixOnes)
{
    EXPECT_EQ(TitleDesign::deckblattZuchter().intList(21), (QList<int>{1, 1, 1, 1, 1, 1}));
}
