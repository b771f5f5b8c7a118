// The month and day plans of the calendar, printed through the print preview.

#include "CalendarExtDlg.h"

#include "CalendarBrowser.h"
#include "PrintedReport.h"
#include "WaitCursor.h"

#include <QTextDocument>

#include <utility>

QString CalendarExtDlg::dayPlanHtml(int day)
{
    m_dayPlan = QStringLiteral("<html><table border=0 width=100% cellpadding=3>"
                               "<tr><td width=5%></td><td width=95%></td></tr>");
    fillShownCategories(day);
    m_dayPlan += QStringLiteral("</table></html>");
    return m_dayPlan;
}

void CalendarExtDlg::printPlan(QTextDocument &document, bool landscape, const QString &header)
{
    PrintedReport::preview(this, &document, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, header);
}

void CalendarExtDlg::printAll()
{
    const WaitCursor busy;
    printPlan(*m_browser->document(), true,
              tr("<font size=+2>Kalenderblatt für <b>%1 %2</b></font>").arg(monthName(m_month), QString::number(m_year)));
}

void CalendarExtDlg::printDay()
{
    const WaitCursor busy;
    QTextDocument document;
    document.setHtml(dayPlanHtml(m_selectedDay));
    printPlan(document, false,
              tr("<font size=+2>Kalenderblatt für den <b>%1. %2 %3</b></font>")
                  .arg(QString::number(m_selectedDay), monthName(m_month), QString::number(m_year)));
}

// The year view's day plan: the day's year and month stand in for the shown ones while it prints.
void CalendarExtDlg::printDayOf(const QDate &date)
{
    const int year = std::exchange(m_year, date.year());
    const int month = std::exchange(m_month, date.month());
    const int day = std::exchange(m_selectedDay, date.day());
    printDay();
    m_year = year;
    m_month = month;
    m_selectedDay = day;
}
