/*
 * Tests the month sheet of CalendarExtDlg: its rows and columns per month, German names and
 * today's colour, month switching, and the links that set jumpKind and jumpKey. Cell keys are two
 * digits, row then column, and dayOfCellKey turns them into a day of the shown month. The day
 * menu, the appointment editor, the category choice and the print preview are driven through
 * closeNextPopup and whenShown handlers, which must be set before the call that opens each window.
 * Hooks for file dialogs and the buyer directory replace user choices.
 */
#include "CalendarFixture.h"
#include "StoreAddresses.h"
#include "StoreCalendar.h"

#include "ADRESSE_.h"
#include "CalendarBrowser.h"
#include "CalendarExtDlg.h"
#include "CalendarWindows.h"
#include "Clock.h"
#include "DataSelectDlg.h"
#include "DateWidgetDlg.h"
#include "FileDialogs.h"
#include "PdfTools.h"
#include "PreviewDialog.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "TERMIN_.h"
#include "TestEnvironment.h"
#include "WhenShown.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMenu>
#include <QTimer>
#include <QTextTable>
#include <QUrl>

namespace {
using CalendarExtDlgTest = CalendarTest;

// One month to lay out; rows counts the header row plus one row for each week the month touches.
struct MonthCase
{
    const char *name;
    int year;
    int month;
    int rows;
};

class MonthRows : public CalendarTest, public ::testing::WithParamInterface<MonthCase>
{
};

// kind is the expected jumpKind, where 0 means no jump and a rejected result; key is the expected
// jumpKey.
struct LinkCase
{
    const char *name;
    const char *link;
    int kind;
    const char *key;
};

class Links : public CalendarTest, public ::testing::WithParamInterface<LinkCase>
{
};

// Closes the day menu once it is open; a test calls it before the menu runs.
void closeNextPopup(int tries = 200)
{
    // Each attempt that finds no popup schedules another, so it gives up after 200 retries of 5
    // ms, about one second.
    QTimer::singleShot(5, [tries] {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
        else if (tries > 0)
            closeNextPopup(tries - 1);
    });
}

QColor cellBackground(const CalendarExtDlg &calendar, int day)
{
    // Reads the colour from the cell format of the given day.
    return calendar.dayCell(day).format().background().color();
}
} // namespace

TEST_P(MonthRows, HasAHeaderAndOneRowPerWeek)
{
    CalendarExtDlg calendar(nullptr);
    calendar.setYear(QDate(GetParam().year, 1, 1));
    // Setting the year keeps the month, and setMonth counts from 0.
    calendar.setMonth(GetParam().month - 1);
    EXPECT_EQ(calendar.monthTable()->rows(), GetParam().rows);
    EXPECT_EQ(calendar.monthTable()->columns(), 7);
}

// February 2021 starts on a Monday and fills four weeks, so 4 + 1 = 5 rows; August 2020 and May
// 2021 start on a Saturday and touch six weeks, so 7; March 2021 touches five weeks, so 6.
INSTANTIATE_TEST_SUITE_P(Months, MonthRows,
                         ::testing::Values(MonthCase{"February2021", 2021, 2, 5}, MonthCase{"August2020", 2020, 8, 7},
                                           MonthCase{"May2021", 2021, 5, 7}, MonthCase{"March2021", 2021, 3, 6}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CalendarExtDlgTest, NamesAreGermanAndTodayIsMarkedOnlyInItsOwnMonth)
{
    CalendarExtDlg calendar(nullptr);
    EXPECT_EQ(calendar.windowTitle(), "Kalender für März 2021");
    EXPECT_EQ(calendar.monthTable()->cellAt(0, 0).firstCursorPosition().block().text(), "Montag");
    EXPECT_EQ(calendar.dayCell(1).column(), 0) << "1 March 2021 is a Monday";
    // The 10th of March 2021 is the fixture's today and gets the marked colour; its neighbour
    // stays white.
    EXPECT_EQ(cellBackground(calendar, 10), QColor(255, 255, 217));
    EXPECT_EQ(cellBackground(calendar, 11), QColor(Qt::white));
    calendar.setYear(QDate(2020, 1, 1));
    EXPECT_EQ(calendar.windowTitle(), "Kalender für März 2020");
    // Another year keeps March on the sheet, but the 10th is no longer today and loses the colour.
    EXPECT_EQ(cellBackground(calendar, 10), QColor(Qt::white));
    calendar.setYear(QDate(2021, 1, 1));
    calendar.setMonth(3);
    EXPECT_EQ(cellBackground(calendar, 10), QColor(Qt::white));
}

TEST_F(CalendarExtDlgTest, FromThe31stChoosingFebruaryShowsFebruary)
{
    Clock::setNow(QDateTime(QDate(2021, 1, 31), QTime(10, 0)));
    CalendarExtDlg calendar(nullptr);
    // Choosing February from 31 January shows February and does not run over into March.
    calendar.setMonth(1);
    EXPECT_EQ(calendar.shownMonth(), 2);
    EXPECT_EQ(calendar.shownYear(), 2021);
    EXPECT_EQ(calendar.windowTitle(), "Kalender für Februar 2021");
    EXPECT_TRUE(calendar.dayCell(28).isValid());
    // February 2021 has 28 days, so there is no cell for the 29th.
    EXPECT_FALSE(calendar.dayCell(29).isValid());
}

TEST_P(Links, JumpToTheirKindAndKey)
{
    CalendarExtDlg calendar(nullptr);
    calendar.openLink(QUrl(QString::fromUtf8(GetParam().link)));
    EXPECT_EQ(calendar.result(), GetParam().kind ? QDialog::Accepted : QDialog::Rejected);
    EXPECT_EQ(calendar.jumpKind(), GetParam().kind);
    EXPECT_EQ(calendar.jumpKey(), QString::fromUtf8(GetParam().key));
}

// Schemes match in either case, the decoded spaces around a key are trimmed, and an unknown scheme
// or a buyer link with no directory installed gives no jump.
INSTANTIATE_TEST_SUITE_P(Schemes, Links,
                         ::testing::Values(LinkCase{"Animal", "ID:12", 2, "12"}, LinkCase{"Cage", "BECK:5", 1, "5"},
                                           LinkCase{"Litter", "WF:77j", 3, "77j"},
                                           LinkCase{"AnimalLower", "id:12", 2, "12"},
                                           LinkCase{"CageLower", "beck:5", 1, "5"},
                                           LinkCase{"LitterLower", "wf:77j", 3, "77j"},
                                           LinkCase{"KeyTrimmed", "ID:%2012%20", 2, "12"},
                                           LinkCase{"OtherScheme", "http://example.org", 0, ""},
                                           LinkCase{"BuyerWithoutDirectory", "AB:3", 0, ""}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(CalendarExtDlgTest, OnlyADayCellOpensTheDayMenu)
{
    CalendarExtDlg calendar(nullptr);
    // Key "00" is in the header row, so no day is chosen, and the menu is built but not shown.
    calendar.popTheMenu("00", QPoint());
    EXPECT_EQ(calendar.selectedDay(), 0);
    ASSERT_NE(calendar.dayMenu(), nullptr) << "made on the first right click";
    EXPECT_FALSE(calendar.dayMenu()->isVisible());
    // Row 1 holds the first week: day = (row - 1) * 7 + column + 1 for a month starting on a
    // Monday, so "16" gives 7 and "56" gives 35, past the 31st, which reads as 0.
    EXPECT_EQ(calendar.dayOfCellKey("10"), 1) << "1 March 2021 is a Monday";
    EXPECT_EQ(calendar.dayOfCellKey("16"), 7);
    EXPECT_EQ(calendar.dayOfCellKey("56"), 0) << "after the 31st";
}

TEST_F(CalendarExtDlgTest, ANewAppointmentAppearsInItsCellAndItsLinkOpensTheEditor)
{
    CalendarExtDlg calendar(nullptr);
    closeNextPopup();
    // Row 2, column 6: 7 + 6 + 1 = 14.
    calendar.popTheMenu("26", QPoint()); // Sunday 14 March
    ASSERT_EQ(calendar.selectedDay(), 14);
    // The handler must be set before doNeu, which opens the editor.
    whenShown<DateWidgetDlg>([](DateWidgetDlg *editor) {
        editor->findChild<QLineEdit *>()->setText("Zahnkontrolle");
        editor->ok_pressed();
    });
    calendar.doNeu();
    EXPECT_TRUE(cellText(calendar, 14).contains("Zahnkontrolle"));
    const QString id = store().calendar().getCalendarEvents(CalendarCategory::Termine, QDate(2021, 3, 14), QDate(2021, 3, 14)).value(0).key;
    ASSERT_FALSE(id.isEmpty());
    EXPECT_TRUE(cellHtml(calendar, 14).contains("href=\"DD://" + id + ":14@termin.quiek:1\""));

    QString title;
    whenShown<DateWidgetDlg>([&title](DateWidgetDlg *editor) {
        title = editor->windowTitle();
        editor->findChild<QLineEdit *>()->setText("Zahnkontrolle 2");
        editor->ok_pressed();
    });
    // Opening the appointment's link edits the stored entry, and the cell shows the new title
    // afterwards.
    calendar.openLink(QUrl("dd://" + id + ":14@termin.quiek:1"));
    EXPECT_EQ(title, "Eintrag vom 14.03.2021 bearbeiten");
    EXPECT_TRUE(cellText(calendar, 14).contains("Zahnkontrolle 2"));
    EXPECT_EQ(calendar.result(), QDialog::Rejected) << "the calendar stays open";
}

TEST_F(CalendarExtDlgTest, UntickingEveryCategoryStoresEightZerosAndEmptiesTheSheet)
{
    // The cage's due day, the 8th, shows an entry until the categories are unticked.
    addCage("Stall", "01.03.2021", "08.03.2021");
    CalendarExtDlg calendar(nullptr);
    ASSERT_TRUE(cellText(calendar, 8).contains("reinigen!"));
    whenShown<DataSelectDlg>([](DataSelectDlg *choice) {
        for (int category = 0; category < 8; ++category)
            choice->box(category)->setChecked(false);
        choice->ok_pressed();
    });
    calendar.selectData();
    // The eight flags are stored joined by "$".
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::PreCheckW), "0$0$0$0$0$0$0$0");
    EXPECT_EQ(cellText(calendar, 8).trimmed(), "8");
    // With every category off, the plan holds only its table and the width row.
    EXPECT_EQ(calendar.dayPlanHtml(8), "<html><table border=0 width=100% cellpadding=3>"
                                       "<tr><td width=5%></td><td width=95%></td></tr></table></html>");
}

TEST_F(CalendarExtDlgTest, TheDayPlanPrintsItsSectionsAndNamesAsWritten)
{
    addCage("<b>X</b>", "10.03.2021", "17.03.2021");
    addAppointment("Impfung", "10.03.2021", "Disease", "09:30");
    addAppointment("Wiegen", "10.03.2021");
    CalendarExtDlg calendar(nullptr);
    const QString pdf = testenv::home() + "/tagesplan.pdf";
    // The file dialog hook returns this path, and the preview's pdf call writes the plan there.
    FileDialogs::setHook([pdf](const FileRequest &) { return pdf; });
    whenShown<PreviewDialog>([](PreviewDialog *preview) { preview->pdf(); });
    closeNextPopup();
    // Row 2, column 2: 7 + 2 + 1 = 10.
    calendar.popTheMenu("22", QPoint()); // Wednesday 10 March
    ASSERT_EQ(calendar.selectedDay(), 10);
    calendar.printDay();
    const QString text = pdftools::pageText(pdf, 1);
    // The printed text keeps the cage name's markup as written, and an appointment without a
    // category prints as Common.
    for (const char *expected : {"Kalenderblatt für den 10. März 2021", "Beckenreinigung:", "Letzte Reinigung: <b>X</b>",
                                 "Termine:", "Impfung", "Uhrzeit: 09:30", "Kategorie: Disease", "Wiegen",
                                 "Kategorie: Common"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    // An appointment without a time keeps its time row, with the stored placeholder.
    EXPECT_EQ(calendar.dayPlanHtml(10).count("Uhrzeit: "), 2);
    EXPECT_TRUE(calendar.dayPlanHtml(10).contains("Uhrzeit: --:--"));
}

TEST_F(CalendarExtDlgTest, ABuyerLinkOpensTheDirectoryAndJumpsOnlyToAnAnimalChosenThere)
{
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Familie Holm");
    // The returned key is trimmed before it is used in the links below.
    const QString id = store().addresses().addAbnehmer(buyer, true).trimmed();
    QStringList asked;
    QString chosen;
    // The directory is asked with the buyer's designation and returns the key of the animal chosen
    // there; an empty key means nothing was chosen.
    CalendarWindows::buyerDirectory.install([&](QWidget *, const QString &designation) {
        asked.append(designation);
        return chosen;
    });
    CalendarExtDlg calendar(nullptr);
    calendar.openLink(QUrl("ab:" + id));
    EXPECT_EQ(asked, QStringList{"Familie Holm"});
    EXPECT_EQ(calendar.result(), QDialog::Rejected) << "closed without an animal: the calendar stays";
    chosen = m_bella;
    // The key after the space is trimmed, so it finds the same buyer.
    calendar.openLink(QUrl("AB: " + id));
    EXPECT_EQ(calendar.result(), QDialog::Accepted);
    EXPECT_EQ(calendar.jumpKind(), CalendarExtDlg::JumpAnimal);
    EXPECT_EQ(calendar.jumpKey(), m_bella);
}
