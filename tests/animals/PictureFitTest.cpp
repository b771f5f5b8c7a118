#include "PictureFit.h"

#include <gtest/gtest.h>

namespace {
struct FitCase
{
    const char *name;
    QSize picture;
    QSize label;
    QSize shown;
};

class LabelFit : public ::testing::TestWithParam<FitCase>
{
};

TEST_P(LabelFit, ScalesAsTheLabelRuleSays)
{
    EXPECT_EQ(PictureFit::intoLabel(GetParam().picture, GetParam().label), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelFit,
    ::testing::Values(
        // The label (1.5) is relatively wider than the picture (1.33): fitted to its height less 12.
        FitCase{"LandscapeIntoWideLabel", {1600, 1200}, {300, 200}, {250, 188}},
        FitCase{"LandscapeIntoSquarishLabel", {1600, 1200}, {300, 280}, {288, 216}},
        FitCase{"PortraitIntoSquareLabel", {600, 900}, {200, 200}, {125, 188}},
        // Equal ratios go by the width.
        FitCase{"SameRatio", {300, 200}, {150, 100}, {138, 92}},
        // A 3:2 picture is fitted to the height only in a label wider than 3:2.
        FitCase{"ThreeToTwoInWiderLabel", {600, 400}, {400, 200}, {282, 188}},
        FitCase{"ThreeToTwoInNarrowerLabel", {600, 400}, {400, 300}, {388, 258}},
        // A low label shows every picture 108 high, whatever its width.
        FitCase{"LowLabelLandscape", {1600, 1200}, {500, 99}, {144, 108}},
        FitCase{"LowLabelPortrait", {100, 400}, {20, 50}, {27, 108}},
        FitCase{"SmallPictureIsEnlarged", {40, 30}, {300, 200}, {250, 188}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(FrameFit, MarginIsTakenFromTheFittedSide)
{
    EXPECT_EQ(PictureFit::intoFrame({1600, 1200}, {300, 200}, 10), QSize(253, 190));
    EXPECT_EQ(PictureFit::intoFrame({1600, 1200}, {300, 280}, 10), QSize(290, 217));
}

TEST(FrameFit, NeverGivesAnEmptySize)
{
    EXPECT_EQ(PictureFit::intoFrame({2000, 10}, {30, 30}, 12), QSize(18, 1));
    EXPECT_EQ(PictureFit::intoFrame({100, 100}, {5, 5}, 12), QSize(1, 1));
    EXPECT_FALSE(PictureFit::intoFrame({0, 0}, {300, 200}, 12).isValid());
}
} // namespace
