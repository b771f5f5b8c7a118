/*
 * Checks the conversion between a date typed to a picture such as dd.MM.CCYY and its stored
 * eight-character CCYYMMDD form. parse yields the digits or eight blanks, format fills the picture
 * or leaves only its separators, and today takes its day from the settable Clock.
 */
#include "Clock.h"
#include "DatePicture.h"

#include <gtest/gtest.h>

struct PictureCase { const char *name; const char *text; const char *picture; const char *stored; };
void PrintTo(const PictureCase &c, std::ostream *os) { *os << c.name; }

class DatePictureParse : public ::testing::TestWithParam<PictureCase> {};

TEST_P(DatePictureParse, StoresCcyymmddOrBlank)
{
    EXPECT_EQ(DatePicture::parse(QString::fromUtf8(GetParam().text), GetParam().picture), QByteArray(GetParam().stored));
}

// Day and month must have both digits, so 5.3.2007 stores as blanks. A date that does not exist,
// empty text and letters also store as eight blanks; the day letters match in either case.
INSTANTIATE_TEST_SUITE_P(Cases, DatePictureParse, ::testing::Values(
    PictureCase{"German", "05.03.2007", "dd.MM.CCYY", "20070305"},
    PictureCase{"UpperDay", "05.03.2007", "DD.MM.CCYY", "20070305"},
    PictureCase{"Iso", "2007-03-05", "CCYY-MM-dd", "20070305"},
    PictureCase{"ShortDay", "5.3.2007", "dd.MM.CCYY", "        "},
    PictureCase{"NoSuchDay", "31.02.2007", "dd.MM.CCYY", "        "},
    PictureCase{"Empty", "", "dd.MM.CCYY", "        "},
    PictureCase{"Letters", "ab.cd.efgh", "dd.MM.CCYY", "        "}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(DatePicture, FormatsStoredDateAndBlank)
{
    EXPECT_EQ(DatePicture::format("20070305", "dd.MM.CCYY"), QStringLiteral("05.03.2007"));
    // A blank or empty stored date gives the picture with each letter turned into a blank, keeping
    // only the dots.
    EXPECT_EQ(DatePicture::format("        ", "dd.MM.CCYY"), QStringLiteral("  .  .    "));
    EXPECT_EQ(DatePicture::format("", "dd.MM.CCYY"), QStringLiteral("  .  .    "));
}

TEST(DatePicture, TodayFollowsClock)
{
    // setToday fixes the day that today() sees, so the result does not depend on when the test
    // runs; 29 February 2008 checks that a leap day is kept.
    Clock::setToday(QDate(2008, 2, 29));
    EXPECT_EQ(DatePicture::today(), QByteArray("20080229"));
}
