/*
 * Tests BookingPeriod, which turns a period choice and today's date into a first and last day and
 * tests days given as stored "yyyyMMdd" text or as dates. It also tests PeriodChoice, the combo
 * box with a range row that shows only for the user-defined choice. The parameterised cases cover
 * year and month ends, a January whose last month lies in the year before, and a leap February.
 * Undated periods take only empty stored dates, and a reversed range takes nothing.
 */
#include "BookingPeriod.h"
#include "Clock.h"
#include "DateEdit.h"
#include "PeriodChoice.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

struct PeriodCase
{
    const char *name;
    QDate today;
    int choice;
    QDate first;
    QDate last;
};

// Runs the same checks once for each PeriodCase given below.
class PeriodOfChoice : public ::testing::TestWithParam<PeriodCase>
{
};

// The stored form of a day, as the booking tables hold it.
QString stored(const QDate &day)
{
    // 10 March 2026 gives "20260310".
    return day.toString(QStringLiteral("yyyyMMdd"));
}

} // namespace

// A period holds its first and last day and nothing outside, whether the date
// comes as stored text or as a date.
TEST_P(PeriodOfChoice, CoversItsFirstToItsLastDay)
{
    const PeriodCase &c = GetParam();
    // The two May dates are the user's range and are used only by the UserDefined case.
    const BookingPeriod period = BookingPeriod::of(c.choice, c.today, QDate(2026, 5, 2), QDate(2026, 5, 9));
    EXPECT_EQ(period.first(), c.first);
    EXPECT_EQ(period.last(), c.last);
    EXPECT_TRUE(period.containsStored(stored(c.first)));
    EXPECT_TRUE(period.containsStored(stored(c.last)));
    EXPECT_TRUE(period.contains(c.last));
    // One day outside each end must be refused, so the bounds are neither too wide nor too narrow.
    EXPECT_FALSE(period.containsStored(stored(c.first.addDays(-1))));
    EXPECT_FALSE(period.containsStored(stored(c.last.addDays(1))));
    // Eight blanks form an empty stored date, which no dated period takes.
    EXPECT_FALSE(period.containsStored(QStringLiteral("        "))) << "an undated booking is in no period";
    EXPECT_FALSE(period.contains(QDate()));
}

// LastMonthInJanuary crosses into 2025, LeapFebruary must end on the 29th, and the lambda names
// each instance after its name field.
INSTANTIATE_TEST_SUITE_P(
    Choices, PeriodOfChoice,
    ::testing::Values(
        PeriodCase{"ThisYear", QDate(2026, 3, 10), BookingPeriod::ThisYear, QDate(2026, 1, 1), QDate(2026, 12, 31)},
        PeriodCase{"LastYear", QDate(2026, 3, 10), BookingPeriod::LastYear, QDate(2025, 1, 1), QDate(2025, 12, 31)},
        PeriodCase{"ThisMonthApril", QDate(2026, 4, 10), BookingPeriod::ThisMonth, QDate(2026, 4, 1),
                   QDate(2026, 4, 30)},
        PeriodCase{"LastMonthInJanuary", QDate(2026, 1, 15), BookingPeriod::LastMonth, QDate(2025, 12, 1),
                   QDate(2025, 12, 31)},
        PeriodCase{"LastMonthInMarch", QDate(2026, 3, 10), BookingPeriod::LastMonth, QDate(2026, 2, 1),
                   QDate(2026, 2, 28)},
        PeriodCase{"LeapFebruary", QDate(2028, 3, 1), BookingPeriod::LastMonth, QDate(2028, 2, 1),
                   QDate(2028, 2, 29)},
        PeriodCase{"UserRange", QDate(2026, 3, 10), BookingPeriod::UserDefined, QDate(2026, 5, 2),
                   QDate(2026, 5, 9)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(BookingPeriod, AReversedRangeCoversNothing)
{
    // Built with its first day after its last, the range takes neither end nor the day between
    // them.
    const BookingPeriod period = BookingPeriod::between(QDate(2026, 5, 9), QDate(2026, 5, 2));
    for (const QDate &day : {QDate(2026, 5, 2), QDate(2026, 5, 5), QDate(2026, 5, 9)})
        EXPECT_FALSE(period.containsStored(stored(day))) << qPrintable(day.toString());
    EXPECT_FALSE(period.containsStored(QStringLiteral("        ")));
}

TEST(BookingPeriod, WithoutADateTakesOnlyUndatedEntries)
{
    // The range dates stay empty because an undated period ignores them.
    const BookingPeriod period = BookingPeriod::of(BookingPeriod::Undated, QDate(2026, 3, 10), {}, {});
    EXPECT_TRUE(period.containsStored(QStringLiteral("        ")));
    // Blanks, an empty string and a null QDate all count as undated.
    EXPECT_TRUE(period.containsStored(QString()));
    EXPECT_TRUE(period.contains(QDate()));
    EXPECT_FALSE(period.containsStored(QStringLiteral("20260310")));
    // "00000000" is not blank and 1 January of year 1 is a valid date, so neither is taken as
    // undated.
    EXPECT_FALSE(period.containsStored(QStringLiteral("00000000"))) << "a damaged date is no empty one";
    EXPECT_FALSE(period.contains(QDate(1, 1, 1)));
}

// The controls: "Benutzerdefiniert" only shows the range row; any other choice
// hides it again and asks for the rows; untouched date fields hold today.
TEST(PeriodChoice, TheUserRangeRowComesAndGoesWithItsChoice)
{
    // Today is fixed at 15 January 2026, so the range built from the untouched fields can be
    // checked against that day.
    Clock::setToday(QDate(2026, 1, 15));
    PeriodChoice choice(nullptr);
    QSignalSpy chosen(&choice, &PeriodChoice::periodChosen);
    QSignalSpy requested(&choice, &PeriodChoice::rangeRequested);
    // Six choices, the undated one last at index 5; the first choice is ThisYear and the range row
    // starts hidden.
    ASSERT_EQ(choice.combo()->count(), 6);
    EXPECT_EQ(choice.combo()->itemText(5), QStringLiteral("ohne Angabe"));
    EXPECT_EQ(choice.choice(), BookingPeriod::ThisYear);
    EXPECT_TRUE(choice.rangeRow()->isHidden());
    EXPECT_EQ(choice.fromField()->dateText(), QString()) << "both fields start without a date";

    choice.combo()->setCurrentIndex(BookingPeriod::UserDefined);
    // The user-defined choice shows the range row but emits no periodChosen, since the range still
    // has to be set.
    choice.newZeitraum(BookingPeriod::UserDefined);
    EXPECT_FALSE(choice.rangeRow()->isHidden());
    EXPECT_EQ(chosen.count(), 0);
    // With both fields untouched the range is today alone, so 15 January is in and 14 January is
    // out.
    const BookingPeriod range = choice.userRange();
    EXPECT_TRUE(range.contains(QDate(2026, 1, 15)));
    EXPECT_FALSE(range.contains(QDate(2026, 1, 14)));
    // The range button asks for the range through rangeRequested.
    choice.rangeButton()->click();
    EXPECT_EQ(requested.count(), 1);

    choice.combo()->setCurrentIndex(BookingPeriod::LastMonth);
    // Any other choice hides the row again and emits periodChosen once with the choice as an int;
    // from 15 January 2026 the last month starts on 1 December 2025.
    choice.newZeitraum(BookingPeriod::LastMonth);
    EXPECT_TRUE(choice.rangeRow()->isHidden());
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toInt(), int(BookingPeriod::LastMonth));
    EXPECT_EQ(choice.period().first(), QDate(2025, 12, 1));
}

TEST(PeriodChoice, TheAnimalListsKeepTheRangeRowShownAndTheExpenseListIndentsItsLabel)
{
    // The three options as the assertions show them: a 22-pixel range button, a row that stays
    // shown after another choice, and, in the expense variant, a label with a leading space.
    PeriodChoice animals(nullptr, {22, true, false});
    animals.newZeitraum(BookingPeriod::UserDefined);
    animals.newZeitraum(BookingPeriod::ThisYear);
    EXPECT_FALSE(animals.rangeRow()->isHidden());
    EXPECT_EQ(animals.rangeButton()->size(), QSize(22, 22));

    PeriodChoice expenses(nullptr, {20, false, true});
    QStringList labels;
    for (const QLabel *label : expenses.rangeRow()->findChildren<QLabel *>())
        labels << label->text();
    // The expense variant's first label starts with a space.
    EXPECT_EQ(labels, (QStringList{" beginnend mit:", "bis:"}));
}
