/*
 * Checks how the store finds each calendar category's days and events in a date range, and how
 * CalendarExtDlg turns them into month cells and day plans. Records are built through the
 * fixture's helpers for cages, reserved young, animal events, appointments and hand-overs, and
 * then read back by category. Later tests cover a cage's two dates on one day, link keys, the
 * stored category flags that hide categories, and names that contain markup.
 */
#include "CalendarFixture.h"
#include "StoreCalendar.h"
#include "StoreSales.h"

#include "ABGABE_.h"
#include "CalendarEntries.h"
#include "CalendarExtDlg.h"
#include "ProgramSettings.h"
#include "SettingIds.h"

namespace {

using C = CalendarCategory;
using CalendarEventsTest = CalendarTest;

// Reads the day set through the store's singleton for one category over an inclusive range.
QSet<QDate> daysOf(C category, const QDate &from, const QDate &to)
{
    return ObjectDataStore::instance().calendar().getCalendarDays(category, from, to);
}

} // namespace

// Each category reads its own table and date fields: one record per category,
// on days of its own, and the year's day sets name exactly those days.
TEST_F(CalendarEventsTest, EachCategoryFindsItsDaysInOneWalkOfTheYear)
{
    // A cage gives two days, its last cleaning and its next due cleaning.
    addCage("Stall", "02.03.2021", "09.03.2021");
    // The litter date gives a Wuerfe day and the reservation date gives a Reserv day.
    const QString young = addReservedYoung("03.04.2021", "04.05.2021");
    // The six dates fall to Abgabe twice, Erhalten, Tod and Not twice, as the expectations below
    // list them.
    addAnimalEvents(young, {"05.06.2021", "15.06.2021", "06.07.2021", "07.08.2021", "08.09.2021", "18.09.2021"},
                    QStringLiteral("Gast"));
    addAppointment("Impfung", "09.10.2021");
    // Dated in 2020, so the 2021 range leaves it out.
    addAppointment("Vorjahr", "09.10.2020");

    const QDate from(2021, 1, 1), to(2021, 12, 31);
    using Days = QSet<QDate>;
    EXPECT_EQ(daysOf(C::Becken, from, to), (Days{QDate(2021, 3, 2), QDate(2021, 3, 9)}));
    EXPECT_EQ(daysOf(C::Wuerfe, from, to), Days{QDate(2021, 4, 3)});
    EXPECT_EQ(daysOf(C::Reserv, from, to), Days{QDate(2021, 5, 4)});
    EXPECT_EQ(daysOf(C::Abgabe, from, to), (Days{QDate(2021, 6, 5), QDate(2021, 6, 15)}));
    EXPECT_EQ(daysOf(C::Erhalten, from, to), Days{QDate(2021, 7, 6)});
    EXPECT_EQ(daysOf(C::Tod, from, to), Days{QDate(2021, 8, 7)});
    EXPECT_EQ(daysOf(C::Not, from, to), (Days{QDate(2021, 9, 8), QDate(2021, 9, 18)}));
    EXPECT_EQ(daysOf(C::Termine, from, to), Days{QDate(2021, 10, 9)});
    // The edges of a period belong to it; a reversed period holds nothing.
    EXPECT_EQ(daysOf(C::Not, QDate(2021, 9, 8), QDate(2021, 9, 8)), Days{QDate(2021, 9, 8)});
    // Only a stay's first and last days are reported; the days between are not.
    EXPECT_TRUE(daysOf(C::Not, QDate(2021, 9, 9), QDate(2021, 9, 17)).isEmpty());
    EXPECT_TRUE(daysOf(C::Termine, to, from).isEmpty());

    const QList<CalendarEvent> stays = store().calendar().getCalendarEvents(C::Not, from, to);
    ASSERT_EQ(stays.size(), 2);
    // A stay gives two events, part 0 for its start and part 1 for its end, which carries the name
    // and the number.
    EXPECT_EQ(stays[0].part, 0);
    EXPECT_EQ(stays[1].part, 1);
    EXPECT_EQ(stays[1].name, "Gast");
    EXPECT_EQ(stays[1].number, 1);
    EXPECT_TRUE(CalendarEntries::monthEntry(C::Not, stays[1]).endsWith("</a> Aufenthalts-Ende"));
    const QList<CalendarEvent> handOvers = store().calendar().getCalendarEvents(C::Abgabe, from, to);
    ASSERT_EQ(handOvers.size(), 2);
    EXPECT_EQ(handOvers[0].name, "Bruno") << "stock animals first, named from the stock";
    EXPECT_EQ(handOvers[1].name, "Flocke") << "the young by the name in its own row";
}

TEST_F(CalendarEventsTest, ACageCleaningShowsOnItsTwoDaysAndTheDueCleaningComesFirstOnAShared)
{
    // Stall 1 was last cleaned on the 8th and is due on the 15th; Stall 2 has both dates on the
    // 12th.
    addCage("Stall 1", "08.03.2021", "15.03.2021");
    addCage("Stall 2", "12.03.2021", "12.03.2021");
    CalendarExtDlg calendar(nullptr);
    EXPECT_TRUE(cellText(calendar, 15).contains("Stall 1 reinigen!"));
    EXPECT_TRUE(cellText(calendar, 8).contains("Letzte Reinigung: Stall 1"));
    EXPECT_FALSE(cellText(calendar, 8).contains("reinigen!"));
    EXPECT_TRUE(cellHtml(calendar, 15).contains("href=\"BECK:1\""));
    const QString day12 = cellText(calendar, 12);
    ASSERT_TRUE(day12.contains("Stall 2 reinigen!"));
    // On a shared day the due cleaning is listed before the last cleaning.
    EXPECT_LT(day12.indexOf("reinigen!"), day12.indexOf("Letzte Reinigung: Stall 2"));

    const QString plan = calendar.dayPlanHtml(12);
    // Both entries of the 12th share one section heading in the day plan.
    EXPECT_EQ(plan.count("Beckenreinigung:"), 1);
    EXPECT_LT(plan.indexOf("Stall 2 reinigen!"), plan.indexOf("Letzte Reinigung: Stall 2"));
    EXPECT_TRUE(plan.endsWith("<tr><td colspan=2><hr></td></tr></table></html>"));
}

TEST_F(CalendarEventsTest, AYoungsReservationSaysJungtierAndLinksItsKey)
{
    // The helper's key ends in the young's suffix "j2"; chopping it leaves the litter key, and the
    // litter's link adds "j".
    const QString litter = addReservedYoung("01.02.2021", "20.03.2021", "j2").chopped(2);

    CalendarExtDlg calendar(nullptr);
    const QString html = cellHtml(calendar, 20);
    EXPECT_TRUE(html.contains("href=\"ID:" + litter + "j2\"")) << html.toStdString();
    EXPECT_TRUE(cellText(calendar, 20).contains("Termin: Jungtier reserviert von"));
    // Month indices count from 0, so 1 is February.
    calendar.setMonth(1); // February: the litter
    EXPECT_TRUE(cellHtml(calendar, 1).contains("href=\"WF:" + litter + "j\""));
    EXPECT_TRUE(cellText(calendar, 1).contains("von Bella"));
}

TEST_F(CalendarEventsTest, AStoredListOfTwoFlagsShowsOnlyTheFirstTwoCategories)
{
    // With only the first two flags stored, cages and litters show, while the appointment on the
    // 11th and the hand-over on the 12th leave just the day number.
    ProgramSettings::instance().writeString(SettingId::PreCheckW, QStringLiteral("1$1"));
    addCage("Stall", "01.03.2021", "08.03.2021");
    m_builder->addWurf(m_bella, m_bruno, "09.03.2021");
    addAppointment("Impfung", "11.03.2021");
    ABGABE_ handOver;
    handOver.id = m_bruno;
    handOver.dateText = QStringLiteral("12.03.2021");
    store().sales().addAbgabe(handOver);

    CalendarExtDlg calendar(nullptr);
    EXPECT_TRUE(cellText(calendar, 8).contains("reinigen!"));
    EXPECT_TRUE(cellText(calendar, 9).contains("Wurf"));
    EXPECT_EQ(cellText(calendar, 11).trimmed(), "11");
    EXPECT_EQ(cellText(calendar, 12).trimmed(), "12");
}

// Names come from tables others fill; in the sheet and the plan they stay text.
TEST_F(CalendarEventsTest, MarkupInARecordIsShownAsWrittenAndMakesNoLink)
{
    addCage("<b>X</b>", "01.03.2021", "16.03.2021");
    addCage("<a href=\"ID:99\">Y</a>", "01.03.2021", "17.03.2021");
    CalendarExtDlg calendar(nullptr);
    EXPECT_TRUE(cellText(calendar, 16).contains("<b>X</b> reinigen!"));
    // A link written into a name is not made into a real link.
    EXPECT_FALSE(cellHtml(calendar, 17).contains("href=\"ID:99\""));
    // In the day plan's HTML the markup is escaped, so it prints as text.
    EXPECT_TRUE(calendar.dayPlanHtml(16).contains("&lt;b&gt;X&lt;/b&gt; reinigen!"));
}
