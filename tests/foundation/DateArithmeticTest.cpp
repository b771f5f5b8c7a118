/*
 * Tests the date helpers. They count day and month spans between day strings, build age texts
 * against a reference date or Clock's today, and convert between the yyyyMMdd DBF form, the
 * dd.MM.yyyy day string and the user's date picture. The picture is held in ProgramSettings index
 * 91, and tests that need a picture write it before calling. Unreadable dates give -1 for spans
 * and empty text for ages. DateCheck, isValidDateText, parseDate and typedUserDate are checked
 * side by side because each accepts a different range of input.
 */
#include "Clock.h"
#include "DateArithmetic.h"
#include "DateCheck.h"
#include "ProgramSettings.h"

#include <gtest/gtest.h>

namespace {
// Turns a case's name into the std::string that gtest's name generator needs.
std::string caseName(const char *name) { return name; }
}

struct SpanCase { const char *name; const char *from; const char *to; int days; int months; };

class DaySpans : public ::testing::TestWithParam<SpanCase> {};

TEST_P(DaySpans, CountsDaysAndCalendarMonths)
{
    EXPECT_EQ(daysBetween(GetParam().from, GetParam().to), GetParam().days);
    EXPECT_EQ(monthsBetween(GetParam().from, GetParam().to), GetParam().months);
}

// The error result -1 is also a real span, as OneDayBack shows, so a caller cannot tell the two
// apart. MonthTurn counts one month for one day, because months are counted by calendar change,
// not by length.
INSTANTIATE_TEST_SUITE_P(Cases, DaySpans, ::testing::Values(
    SpanCase{"LeapYear", "01.03.2007", "01.03.2008", 366, 12},
    SpanCase{"OneDayBack", "31.12.2007", "30.12.2007", -1, 0},
    SpanCase{"MonthTurn", "31.01.2007", "01.02.2007", 1, 1},
    SpanCase{"Backwards", "15.06.2007", "15.03.2007", -92, -3},
    SpanCase{"OtherSeparators", "01/03/2007", "02-03-2007", 1, 0},
    SpanCase{"NoSuchDay", "31.02.2007", "01.03.2007", -1, -1},
    SpanCase{"Empty", "", "01.03.2007", -1, -1},
    SpanCase{"OneDigitDay", "1.3.2007", "01.03.2007", -1, -1}),
    [](const auto &info) { return caseName(info.param.name); });

TEST(DateArithmetic, MonthsSinceReadsBothFormsAgainstToday)
{
    Clock::setToday(QDate(2007, 5, 10));
    // The second argument chooses the form: false reads yyyyMMdd, true reads the day string. The
    // wrong form gives -1.
    EXPECT_EQ(monthsSince("20070115", false), 4);
    EXPECT_EQ(monthsSince("15.01.2007", true), 4);
    EXPECT_EQ(monthsSince("15.01.2007", false), -1);
    EXPECT_EQ(monthsSince("", true), -1);
}

TEST(DateArithmetic, ToDbfDateReordersWithoutCheck)
{
    // Day, month and year are reordered by position whatever the separator, and the date is not
    // checked.
    EXPECT_EQ(toDbfDate("05.03.2007"), QByteArray("20070305"));
    EXPECT_EQ(toDbfDate("05/03/2007"), QByteArray("20070305"));
}

struct AgeCase { const char *name; const char *birth; const char *age; };

class AgeAtReference : public ::testing::TestWithParam<AgeCase> {};

TEST_P(AgeAtReference, GivesYearsMonthsWeeks)
{
    EXPECT_EQ(ageYmwTextAt(GetParam().birth, QDate(2007, 5, 10)), QString::fromUtf8(GetParam().age));
}

// Worked example for OverAYear: 25.03.2006 to 10.05.2007 is one year to 25.03.2007, one month to
// 25.04.2007 and 15 days more, shown as 1/1/2. A leading blank is refused here although parseDate
// accepts " 5.03.2007".
INSTANTIATE_TEST_SUITE_P(Cases, AgeAtReference, ::testing::Values(
    AgeCase{"TwoYears", "10.05.2005", "2/0/0"},
    AgeCase{"ThreeWeeks", "20.04.2007", "0/0/3"},
    AgeCase{"OverAYear", "25.03.2006", "1/1/2"},
    AgeCase{"TenMonths", "15.06.2006", "0/10/4"},
    AgeCase{"ElevenMonths", "20.05.2006", "0/11/3"},
    AgeCase{"BornThatDay", "10.05.2007", "0/0/0"},
    AgeCase{"BornLater", "20.05.2007", ""},
    AgeCase{"BornNextYear", "01.01.2008", ""},
    AgeCase{"LeadingBlank", " 10.05.2005", ""},
    AgeCase{"Letter", "x0.05.2005", ""},
    AgeCase{"Empty", "", ""},
    AgeCase{"NoSuchDay", "31.02.2005", ""}),
    [](const auto &info) { return caseName(info.param.name); });

TEST(DateArithmetic, AgeUpToTodayFollowsClock)
{
    Clock::setToday(QDate(2007, 5, 10));
    EXPECT_EQ(ageYmwText("25.03.2006"), QStringLiteral("1/1/2"));
}

TEST(DateArithmetic, AgeReadsTheUserDateFormat)
{
    // The age helper reads the birth date through the user's picture, not a fixed form.
    ProgramSettings::instance().writeString(91, "CCYY-MM-dd");
    EXPECT_EQ(ageYmwTextAt("2006-03-25", QDate(2007, 5, 10)), QStringLiteral("1/1/2"));
}

struct AgeTextCase { const char *name; int days; const char *text; };

class AgeTextSpans : public ::testing::TestWithParam<AgeTextCase> {};

TEST_P(AgeTextSpans, ChoosesTheUnit)
{
    const QDate from(2007, 1, 1);
    // Both arguments are yyyyMMdd byte strings, the second built from a day offset after 1 January
    // 2007.
    EXPECT_EQ(ageText("20070101", from.addDays(GetParam().days).toString("yyyyMMdd").toLatin1()),
              QString::fromUtf8(GetParam().text));
}

// The tested boundaries: 31 days are still shown in days and 32 in months, 719 days are still one
// year and 720 are two. Zero and negative spans give no text.
INSTANTIATE_TEST_SUITE_P(Cases, AgeTextSpans, ::testing::Values(
    AgeTextCase{"Negative", -3, ""},
    AgeTextCase{"Zero", 0, ""},
    AgeTextCase{"OneDay", 1, " (1 Tag)"},
    AgeTextCase{"TwoDays", 2, " (2 Tage)"},
    AgeTextCase{"ThirtyOneDays", 31, " (31 Tage)"},
    AgeTextCase{"ThirtyTwoDays", 32, " (über 1 Monat)"},
    AgeTextCase{"SixtyDays", 60, " (über 1 Monat)"},
    AgeTextCase{"SixtyOneDays", 61, " (über 2 Monate)"},
    AgeTextCase{"NinetyDays", 90, " (über 3 Monate)"},
    AgeTextCase{"Year", 365, " (über 1 Jahr)"},
    AgeTextCase{"FourHundredDays", 400, " (über 1 Jahr)"},
    AgeTextCase{"AlmostTwoYears", 719, " (über 1 Jahr)"},
    AgeTextCase{"TwoYears", 720, " (über 2 Jahre)"},
    AgeTextCase{"EightHundredDays", 800, " (über 2 Jahre)"}),
    [](const auto &info) { return caseName(info.param.name); });

TEST(DateArithmetic, AgeTextOfInvalidDateIsEmpty)
{
    // A blank or impossible date on either side gives an empty text.
    EXPECT_EQ(ageText("        ", "20070101"), QString());
    EXPECT_EQ(ageText("20070101", "20070231"), QString());
}

// exact is the expected DateCheck::valid, positions is isValidDateText, and parsed is
// parseDate(...).isValid().
struct FormCase { const char *name; const char *text; bool exact; bool positions; bool parsed; };

class UserDateFormat : public ::testing::TestWithParam<FormCase> {};

TEST_P(UserDateFormat, ChecksExactFormAndPositions)
{
    const DateCheck check(GetParam().text);
    EXPECT_EQ(check.valid, GetParam().exact);
    EXPECT_EQ(check.text, QString::fromUtf8(GetParam().text));
    EXPECT_EQ(isValidDateText(GetParam().text), GetParam().positions);
    EXPECT_EQ(parseDate(GetParam().text).isValid(), GetParam().parsed);
}

// The three checks disagree. Slashes fail the exact check but pass the other two, a trailing blank
// fails both checks yet still parses, and blanks padding a one-digit part pass all three.
INSTANTIATE_TEST_SUITE_P(Cases, UserDateFormat, ::testing::Values(
    FormCase{"Exact", "05.03.2007", true, true, true},
    FormCase{"OneDigitParts", "5.3.2007", false, false, false},
    FormCase{"Slashes", "05/03/2007", false, true, true},
    FormCase{"NoSuchDay", "31.02.2007", false, false, false},
    FormCase{"TrailingBlank", "05.03.2007 ", false, false, true},
    FormCase{"BlankBeforeDay", " 5.03.2007", true, true, true},
    FormCase{"BlankAfterMonth", "05.3 .2007", true, true, true},
    FormCase{"SignedDay", "+5.03.2007", false, false, false},
    FormCase{"BlankDay", "  .03.2007", false, false, false},
    FormCase{"Empty", "", false, false, false}),
    [](const auto &info) { return caseName(info.param.name); });

TEST(DateArithmetic, ReadsPartsWithBlanksAroundTheDigits)
{
    EXPECT_EQ(daysBetween(" 5.03.2007", "06.03.2007"), 1);
    EXPECT_EQ(monthsBetween(" 5.03.2007", "05.04.2007"), 1);
    EXPECT_EQ(parseDate(" 5.03.2007"), QDate(2007, 3, 5));
}

TEST(DateArithmetic, ParsesAnotherUserDateFormat)
{
    // After the picture changes, the old dd.MM.yyyy text no longer passes either check.
    ProgramSettings::instance().writeString(91, "CCYY-MM-dd");
    EXPECT_EQ(parseDate("2007-03-05"), QDate(2007, 3, 5));
    EXPECT_TRUE(DateCheck("2007-03-05").valid);
    EXPECT_FALSE(DateCheck("05.03.2007").valid);
    EXPECT_FALSE(isValidDateText("05.03.2007"));
}

TEST(DateArithmetic, DayStringsAndUserDatesConvertBothWays)
{
    ProgramSettings::instance().writeString(91, "CCYY-MM-dd");
    // userDateToDayString turns the picture's form into dd.MM.yyyy; dayStringToUserDate goes the
    // other way. Either gives empty text for input it cannot read.
    EXPECT_EQ(userDateToDayString("2007-03-05"), "05.03.2007");
    EXPECT_EQ(dayStringToUserDate("05.03.2007"), "2007-03-05");
    EXPECT_EQ(userDateToDayString("05.03.2007"), "") << "not in the user's format";
    EXPECT_EQ(dayStringToUserDate("31.02.2007"), "");
    ProgramSettings::instance().writeString(91, "dd.MM.CCYY");
    EXPECT_EQ(userDateToDayString("05.03.2007"), "05.03.2007");
    EXPECT_EQ(dayStringToUserDate(""), "");
}

TEST(DateArithmetic, UserDatesAreWrittenAndTypedThroughThePictureWhateverItsCase)
{
    const QDate date(2026, 3, 4);
    const std::pair<const char *, const char *> pictures[] = {
        {"dd.MM.CCYY", "04.03.2026"}, {"DD.MM.CCYY", "04.03.2026"}, {"CCYY-MM-dd", "2026-03-04"},
        {"MM/DD/CCYY", "03/04/2026"}};
    // "DD" and "dd" in the picture give the same result, so the picture's case does not matter.
    for (const auto &[picture, written] : pictures) {
        SCOPED_TRACE(picture);
        ProgramSettings::instance().writeString(91, picture);
        EXPECT_EQ(userDateText(date), written);
        EXPECT_EQ(typedUserDate(written), date);
        // The replacements turn the date into 31 February in every picture, for example
        // "2026-03-04" into "2026-02-31", which must be refused.
        EXPECT_FALSE(typedUserDate(QString(written).replace("04", "31").replace("03", "02")).isValid());
    }
    ProgramSettings::instance().writeString(91, "dd.MM.CCYY");
    // Typed dates are stricter than parseDate: a padded one-digit day, a two-digit year, another
    // separator and empty text are all refused.
    for (const char *typed : {"31.02.2026", " 4.03.2026", "4.3.2026", "04.03.26", "04-03-2026", ""})
        EXPECT_FALSE(typedUserDate(typed).isValid()) << typed;
}
