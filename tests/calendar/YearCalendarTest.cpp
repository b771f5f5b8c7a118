/*
 * Tests the year calendar: the 42-cell row each month gets, the thirteen-year table and its year
 * choice, and how event days, Sundays and neighbour-month days are coloured and enabled. It also
 * covers the context menu's year limits, new appointments, jumping to the month calendar or to a
 * day's print preview, and writing day notes to a file and reading them back. File and dialog
 * interaction is scripted through FileDialogs::setHook and whenShown, and shown messages are read
 * from m_shown.
 */
#include "CalendarFixture.h"
#include "StoreCalendar.h"

#include "AllYearCalendarDlg.h"
#include "Calendar.h"
#include "CalendarExtDlg.h"
#include "CalendarFile.h"
#include "DateWidgetDlg.h"
#include "FileDialogs.h"
#include "PreviewDialog.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "TestEnvironment.h"
#include "WhenShown.h"

#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

namespace {
using YearCalendarTest = CalendarTest;

// Describes one month row to check: where the 1st lands and which date fills the last of the row's
// 42 columns.
struct RowCase
{
    const char *name;
    int year;
    int month;           // 1 to 12
    int columnOfFirst;   // where the 1st stands
    QDate lastCell;      // the day in column 41
};

// Runs the row check once per RowCase.
class MonthRowsOfTheYear : public ::testing::TestWithParam<RowCase>
{
};

QStringList actionTexts(const QMenu &menu)
{
    QStringList texts;
    for (const QAction *action : menu.actions())
        texts.append(action->text());
    return texts;
}

// Finds the table place of a day of its own month row.
QTableWidgetItem *itemOf(Calendar &calendar, const QDate &date)
{
    // Only the date's own month row is searched, so a day shown grey at the end of the previous
    // month's row is never returned; the result is nullptr if no cell of that row holds the date.
    for (int column = 0; column < calendar.columnCount(); ++column) {
        QTableWidgetItem *item = calendar.item(date.month() - 1, column);
        if (item && calendar.cellAt(date.month() - 1, column).date() == date)
            return item;
    }
    return nullptr;
}

// Writes a zero for each of eight fields under SettingId::PreCheckW, which the tests below use to
// switch every category off.
void switchCategoriesOff() { ProgramSettings::instance().writeString(SettingId::PreCheckW, "0$0$0$0$0$0$0$0"); }
} // namespace

TEST_P(MonthRowsOfTheYear, StartOnTheWeekdayOfThe1stAndHoldSixWeeks)
{
    const QList<DayCell> row = CalendarData::monthRow(GetParam().year, GetParam().month - 1);
    // 42 cells are six full weeks, enough for a 31-day month whose 1st falls on a Sunday.
    ASSERT_EQ(row.size(), 42);
    EXPECT_EQ(row.at(GetParam().columnOfFirst).date(), QDate(GetParam().year, GetParam().month, 1));
    EXPECT_EQ(row.last().date(), GetParam().lastCell);
    for (int column = 0; column < 42; ++column) {
        EXPECT_EQ(row.at(column).column(), column);
        EXPECT_EQ(row.at(column).row(), GetParam().month - 1);
        // Column 0 is always a Monday. For MondayMarch2021, column 0 is 1 March and column 41 is
        // 41 days later, on 11 April.
        EXPECT_EQ(row.at(column).date().dayOfWeek(), column % 7 + 1);
    }
}

// November 2020 starts on a Sunday, so its 1st is in column 6 and the row ends 35 days later, on 6
// December.
INSTANTIATE_TEST_SUITE_P(
    Rows, MonthRowsOfTheYear,
    ::testing::Values(RowCase{"MondayMarch2021", 2021, 3, 0, QDate(2021, 4, 11)},
                      RowCase{"SundayNovember2020KeepsThe30th", 2020, 11, 6, QDate(2020, 12, 6)},
                      RowCase{"SaturdayAugust2020KeepsThe31st", 2020, 8, 5, QDate(2020, 9, 6)},
                      RowCase{"SundayMay2022KeepsThe30thAnd31st", 2022, 5, 6, QDate(2022, 6, 5)},
                      RowCase{"DecemberRunsIntoJanuary", 2021, 12, 2, QDate(2022, 1, 9)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(YearCalendarTest, BuildsThirteenYearsAndShowsTheCurrentOne)
{
    AllYearCalendarDlg dialog(nullptr);
    Calendar &calendar = *dialog.calendar();
    // 13 years of 12 rows of 42 cells give 6552 cells in all.
    EXPECT_EQ(calendar.data().cells.size(), 13 * 12 * 42);
    EXPECT_EQ(calendar.firstYear(), 2011);
    EXPECT_EQ(calendar.lastYear(), 2023);
    EXPECT_EQ(dialog.windowTitle(), "Jahr 2021");
    EXPECT_EQ(calendar.verticalHeaderItem(2)->text(), "Mär");
    EXPECT_EQ(calendar.horizontalHeaderItem(1)->text(), "D");
    // The year choice offers only the years with cells: title and table agree.
    EXPECT_EQ(dialog.yearBox()->minimum(), 2011);
    EXPECT_EQ(dialog.yearBox()->maximum(), 2023);
    // Changing the box retitles the dialog and shows that year's table.
    dialog.yearBox()->setValue(2020);
    EXPECT_EQ(dialog.windowTitle(), "Jahr 2020");
    EXPECT_EQ(calendar.shownYear(), 2020);
    // August 2020's 1st is in column 5, so the 31st is in column 35 of row 7.
    EXPECT_EQ(calendar.cellAt(7, 35).date(), QDate(2020, 8, 31)) << "August 2020 starts on a Saturday";
}

// A long month that starts late in the week keeps its last days, with their events.
TEST_F(YearCalendarTest, EveryDayOfALateStartingMonthHasItsCellAndItsEvents)
{
    addAppointment("Wiegen", "31.05.2022");
    addAppointment("Impfung", "30.11.2020");
    Calendar calendar(nullptr);
    // Both months start on a Sunday, so their last days sit far right in their rows; 31 May 2022
    // is in column 36.
    const struct Case
    {
        int year;
        int month;
        int days;
    } cases[] = {{2022, 5, 31}, {2020, 11, 30}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.month);
        calendar.PlayYear(c.year);
        int own = 0;
        // Only the month's own days are enabled, so the count must equal the month's length.
        for (int column = 0; column < calendar.columnCount(); ++column)
            own += calendar.item(c.month - 1, column)->flags() & Qt::ItemIsEnabled ? 1 : 0;
        EXPECT_EQ(own, c.days);
        QTableWidgetItem *last = itemOf(calendar, QDate(c.year, c.month, c.days));
        ASSERT_NE(last, nullptr);
        EXPECT_TRUE(last->flags() & Qt::ItemIsSelectable);
        // The appointment's day gets the event colour and lists Termine in its tooltip.
        EXPECT_EQ(last->background().color(), QColor("#ffcf97"));
        EXPECT_TRUE(last->toolTip().contains("<li>Termine</li>")) << last->toolTip().toStdString();
    }
}

TEST_F(YearCalendarTest, ColoursEventDaysAndLeavesNeighbourDaysGreyAndUnprobed)
{
    addCage("Stall", "01.03.2021", "08.03.2021");
    addAppointment("Impfung", "08.03.2021");
    Calendar calendar(nullptr);
    QTableWidgetItem *eighth = itemOf(calendar, QDate(2021, 3, 8));
    ASSERT_NE(eighth, nullptr);
    EXPECT_EQ(eighth->background().color(), QColor("#ffcf97"));
    // The tooltip names the day and lists each category with an event that day, here the cage
    // cleaning and the appointment.
    EXPECT_EQ(eighth->toolTip(), "<html><b>Montag, 08.März 2021</b>, "
                                 "<ul><li>Käfig-/Beckenreinigung</li><li>Termine</li></ul></html>");
    QTableWidgetItem *sunday = itemOf(calendar, QDate(2021, 3, 14));
    // A Sunday without events is patterned light green and stays selectable.
    EXPECT_EQ(sunday->background().style(), Qt::Dense5Pattern);
    EXPECT_EQ(sunday->background().color(), QColor(187, 255, 187));
    EXPECT_EQ(sunday->toolTip(), "<html><b>Sonntag, 14.März 2021</b></html>");
    EXPECT_TRUE(sunday->flags() & Qt::ItemIsSelectable);

    // February 2021 starts on a Monday: its row ends with 1 to 7 March, grey and never coloured.
    const DayCell neighbour = calendar.cellAt(1, 28);
    // Column 28 of February's row is 28 days after 1 February.
    ASSERT_EQ(neighbour.date(), QDate(2021, 3, 1));
    EXPECT_EQ(neighbour.kind(), DayCell::Plain);
    EXPECT_EQ(calendar.item(1, 28)->foreground().color(), QColor("#e6e6e6"));
    // Neighbour days get grey text and no flags, so they are neither enabled nor selectable.
    EXPECT_EQ(calendar.item(1, 28)->flags(), Qt::NoItemFlags);
    // The cage event still colours 1 March in March's own row.
    EXPECT_EQ(calendar.item(2, 0)->background().color(), QColor("#ffcf97")) << "1 March in its own row";
}

TEST_F(YearCalendarTest, WithEveryCategoryOffNoDayIsColoured)
{
    addCage("Stall", "01.03.2021", "08.03.2021");
    switchCategoriesOff();
    Calendar calendar(nullptr);
    // With every category off, the event day stays white and its tooltip shows only the date.
    EXPECT_EQ(itemOf(calendar, QDate(2021, 3, 8))->background().color(), QColor(Qt::white));
    EXPECT_EQ(itemOf(calendar, QDate(2021, 3, 8))->toolTip(), "<html><b>Montag, 08.März 2021</b></html>");
}

TEST_F(YearCalendarTest, TheMenuOffersOnlyYearsInTheRange)
{
    Calendar calendar(nullptr);
    std::unique_ptr<QMenu> menu(calendar.buildMenu());
    EXPECT_EQ(actionTexts(*menu), (QStringList{"Zeige das Jahr 2021", "Jahr weiter...", "Jahr zurück...",
                                               "Neuen Termin eintragen", "", "Zeige Monatsdetails",
                                               "Zeige Tagestermine"}));
    EXPECT_EQ(menu->actions().first()->menu()->actions().size(), 12);
    // Triggering the second entry, Jahr weiter..., moves the table to the next year.
    menu->actions().at(1)->trigger();
    EXPECT_EQ(calendar.shownYear(), 2022);
    // At the last year, 2023, the forward entry is left out. At the first year, 2011, the backward
    // entry is left out while the forward one returns.
    calendar.PlayYear(2023);
    menu.reset(calendar.buildMenu());
    EXPECT_FALSE(actionTexts(*menu).contains("Jahr weiter..."));
    calendar.PlayYear(2011);
    menu.reset(calendar.buildMenu());
    EXPECT_FALSE(actionTexts(*menu).contains("Jahr zurück..."));
    EXPECT_TRUE(actionTexts(*menu).contains("Jahr weiter..."));
}

TEST_F(YearCalendarTest, ANewAppointmentColoursTheDayAtOnce)
{
    // Categories are switched off first, yet the day is coloured right after the appointment is
    // entered.
    switchCategoriesOff();
    Calendar calendar(nullptr);
    calendar.setCurrentItem(itemOf(calendar, QDate(2021, 3, 17)));
    whenShown<DateWidgetDlg>([](DateWidgetDlg *editor) {
        editor->findChild<QLineEdit *>()->setText("Zahnkontrolle");
        editor->ok_pressed();
    });
    // Riservati opens the DateWidgetDlg for the current day, and the hook above names the
    // appointment and confirms it.
    calendar.Riservati();
    EXPECT_EQ(itemOf(calendar, QDate(2021, 3, 17))->background().color(), QColor("#ffcf97"));
    // Exactly one Termine event is stored for that day.
    EXPECT_EQ(store().calendar().getCalendarEvents(CalendarCategory::Termine, QDate(2021, 3, 17), QDate(2021, 3, 17)).size(), 1);
}

TEST_F(YearCalendarTest, AChosenMonthShowsInTheMonthCalendarAndADayPrintsItsPlan)
{
    addAppointment("Impfung", "05.11.2020");
    CalendarExtDlg month(nullptr);
    EXPECT_TRUE(month.yearButton()->isEnabled());
    // In the year dialog that wholeYear opens, choose 5 November 2020 and go to its month.
    whenShown<AllYearCalendarDlg>([](AllYearCalendarDlg *year) {
        year->yearBox()->setValue(2020);
        year->calendar()->setCurrentItem(itemOf(*year->calendar(), QDate(2020, 11, 5)));
        year->calendar()->goMonth();
    });
    month.wholeYear();
    EXPECT_EQ(month.shownYear(), 2020);
    EXPECT_EQ(month.shownMonth(), 11);
    EXPECT_TRUE(cellText(month, 5).contains("Impfung"));

    month.setYear(QDate(2021, 1, 1));
    QString printed;
    // The day plan opens a print preview; its title is kept and the preview is closed.
    whenShown<PreviewDialog>([&printed](PreviewDialog *preview) {
        printed = preview->windowTitle();
        preview->reject();
    });
    whenShown<AllYearCalendarDlg>([](AllYearCalendarDlg *year) {
        year->yearBox()->setValue(2020);
        year->calendar()->setCurrentItem(itemOf(*year->calendar(), QDate(2020, 11, 5)));
        year->calendar()->goDay();
    });
    // This takes the same route as before, but goDay leads to the print preview instead of a month
    // change.
    month.wholeYear();
    EXPECT_EQ(printed, "Druckvorschau...");
    EXPECT_EQ(month.shownYear(), 2021) << "the shown month stays after the day plan";
    EXPECT_EQ(month.shownMonth(), 11);
}

TEST_F(YearCalendarTest, NotesAreWrittenToAFileAndReadBack)
{
    const QString path = testenv::home() + "/notizen";
    // Every file request is answered with this path, which has no extension.
    FileDialogs::setHook([path](const FileRequest &) { return path; });
    Calendar calendar(nullptr);
    // Without a selected day, exporting only reports an error and writes no file.
    calendar.ExportAsFile();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown.at(0).title, "Error Calendar!");
    EXPECT_EQ(m_shown.at(0).text, "No item found, Select date to reserve...");
    EXPECT_FALSE(QFile::exists(path + ".hcal"));

    calendar.Notaday();
    EXPECT_EQ(m_shown.last().text, "No Selection state found!");

    QTableWidgetItem *day = itemOf(calendar, QDate(2021, 3, 17));
    day->setSelected(true);
    whenShown<QInputDialog>([](QInputDialog *input) {
        input->setTextValue("<b>Tierarzt</b> um 9");
        input->accept();
    });
    calendar.Notaday();
    ASSERT_EQ(calendar.data().notes.size(), 1);
    // The note's markup is shown escaped in the tooltip, not rendered.
    EXPECT_TRUE(itemOf(calendar, QDate(2021, 3, 17))->toolTip().contains("&lt;b&gt;Tierarzt&lt;/b&gt; um 9"));
    calendar.ExportAsFile();
    // Export adds the .hcal extension to the chosen path.
    ASSERT_TRUE(QFile::exists(path + ".hcal"));

    // Reading points straight at the written .hcal file.
    FileDialogs::setHook([path](const FileRequest &) { return path + ".hcal"; });
    Calendar other(nullptr);
    other.ImportFromFile();
    // Both the notes and the build time survive the round trip.
    EXPECT_EQ(other.data().notes, calendar.data().notes);
    EXPECT_EQ(other.data().buildTime, calendar.data().buildTime);
    EXPECT_TRUE(itemOf(other, QDate(2021, 3, 17))->toolTip().contains("Tierarzt")) << "shown once read";
}

TEST_F(YearCalendarTest, ABadFileIsReportedAndKeepsTheNotes)
{
    Calendar calendar(nullptr);
    itemOf(calendar, QDate(2021, 3, 17))->setSelected(true);
    whenShown<QInputDialog>([](QInputDialog *input) {
        input->setTextValue("Wiegen");
        input->accept();
    });
    calendar.Notaday();
    const QString path = testenv::home() + "/kaputt.hcal";
    FileDialogs::setHook([path](const FileRequest &) { return path; });
    // Three unreadable contents are tried: text that is not Base64, a short Base64 text, and an
    // empty file.
    for (const QByteArray &content : {QByteArray("kein Base64!"), QByteArray("QkIhGSg="), QByteArray()}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        file.close();
        m_shown.clear();
        calendar.ImportFromFile();
        ASSERT_EQ(m_shown.size(), 1) << content.constData();
        EXPECT_EQ(m_shown.at(0).title, "Error Calendar!");
        EXPECT_FALSE(m_shown.at(0).text.isEmpty());
        // Each failure shows one error and leaves the note added above untouched.
        ASSERT_EQ(calendar.data().notes.size(), 1);
        EXPECT_EQ(calendar.data().notes.first().note(), "Wiegen");
    }
}
