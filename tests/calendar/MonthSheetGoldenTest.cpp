#include "CalendarFixture.h"

#include "AppPaths.h"
#include "CalendarBrowser.h"
#include "CalendarExtDlg.h"
#include "GoldenText.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace {

using MonthSheetGoldenTest = CalendarTest;

// The sheet's HTML without what belongs to the machine: the test's icons
// folder and the document's default font.
QString monthGoldenHtml(const QTextDocument &document)
{
    QString html = document.toHtml();
    html.replace(AppPaths::instance().iconsDir(), QStringLiteral("ICONS/"));
    html.replace(QRegularExpression(QStringLiteral("<body style=\"[^\"]*\">")), QStringLiteral("<body>"));
    return html;
}

} // namespace

// March 2021 with every category, several entries on some days (one whose
// name the HTML folds, one with markup), today the 10th: the sheet's text day
// by day and its whole HTML stay as they were, however the sheet is built.
TEST_F(MonthSheetGoldenTest, TheMonthSheetShowsEveryDayAsBefore)
{
    addCage("Stall 1", "08.03.2021", "15.03.2021");
    addCage("Stall 2", "12.03.2021", "12.03.2021");
    addCage("<b>X</b> & Y", "01.03.2021", "16.03.2021");
    const QString young = addReservedYoung("09.03.2021", "20.03.2021");
    addAnimalEvents(young, {"12.03.2021", "15.03.2021", "06.03.2021", "07.03.2021", "08.03.2021", "18.03.2021"},
                    QStringLiteral("Gast  Oskar"));
    addAppointment("Impfung", "11.03.2021");
    addAppointment("Tierarzt", "11.03.2021");
    addAppointment("Monatsende", "31.03.2021");

    CalendarExtDlg calendar(nullptr);
    QString days = calendar.windowTitle() + QLatin1Char('\n');
    for (int day = 1; day <= 31; ++day)
        days += QStringLiteral("%1: %2\n").arg(day).arg(cellText(calendar, day).replace(QChar(0x2028), " | "));
    EXPECT_TRUE(matchesGolden("calendar/golden/march-2021-days.txt", days));
    EXPECT_TRUE(matchesGolden("calendar/golden/march-2021-sheet.html", monthGoldenHtml(*calendar.browser()->document())));
}
