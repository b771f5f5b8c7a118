/*
 * Checks litterSizeText, which writes a litter's counts in one of four forms. The form is chosen
 * by program setting 161 and is not passed as an argument. Each case writes that setting first,
 * and forms outside 0 to 3 give an empty text. In the shared litter, four males minus three
 * stillborn leaves one live male, so the live forms (2 and 3) begin "1,1". The split forms (1 and
 * 2) add the stillborn by sex, "3,0". With only stillborn of unknown sex, the split is left out.
 */
#include "LitterSizeText.h"
#include "ProgramSettings.h"

#include <gtest/gtest.h>

struct LitterCase
{
    const char *name;
    int form;
    bool withTotal;
    int males, females, stillbornMales, stillbornFemales, stillbornUnknown;
    const char *text;
};

class LitterSize : public ::testing::TestWithParam<LitterCase> {};

TEST_P(LitterSize, FollowsTheChosenForm)
{
    const LitterCase &c = GetParam();
    // ProgramSettings is a shared singleton, so the form written here stays in effect for later
    // calls in the same process.
    ProgramSettings::instance().writeInt(161, c.form);
    // The total is males plus females, 5 in every case, and appears only when withTotal is set.
    const int total = c.males + c.females;
    EXPECT_EQ(litterSizeText(c.withTotal, total, c.males, c.females, c.stillbornMales, c.stillbornFemales,
                             c.stillbornUnknown),
              QString::fromUtf8(c.text));
}

// A litter of five: four males, one female, three of the males stillborn.
INSTANTIATE_TEST_SUITE_P(Cases, LitterSize, ::testing::Values(
    LitterCase{"AllBorn", 0, true, 4, 1, 3, 0, 0, "5 (4,1,3)"},
    LitterCase{"AllBornSplit", 1, true, 4, 1, 3, 0, 0, "5 (4,1,3/3,0)"},
    LitterCase{"LiveSplit", 2, true, 4, 1, 3, 0, 0, "5 (1,1,3/3,0)"},
    LitterCase{"Live", 3, true, 4, 1, 3, 0, 0, "5 (1,1,3)"},
    LitterCase{"AllBornNoTotal", 0, false, 4, 1, 3, 0, 0, "4,1,3"},
    LitterCase{"SplitNoTotal", 1, false, 4, 1, 3, 0, 0, "4,1,3 / 3,0"},
    LitterCase{"LiveSplitNoTotal", 2, false, 4, 1, 3, 0, 0, "1,1,3 / 3,0"},
    LitterCase{"UnknownSexOnly", 1, true, 4, 1, 0, 0, 2, "5 (4,1,2)"},
    LitterCase{"UnknownSexOnlyLive", 2, false, 4, 1, 0, 0, 2, "4,1,2"},
    LitterCase{"UnknownForm", 4, true, 4, 1, 3, 0, 0, ""},
    LitterCase{"NegativeForm", -1, true, 4, 1, 3, 0, 0, ""}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(LitterSize, DefaultFormShowsAllBorn)
{
    // The expected text is that of form 0, the value setting 161 reads while nothing is stored.
    EXPECT_EQ(litterSizeText(true, 5, 4, 1, 3, 0, 0), QStringLiteral("5 (4,1,3)"));
}
