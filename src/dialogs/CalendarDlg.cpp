/*
 * Builds a dialog holding a single calendar widget that starts on the date initialDate picks. A
 * click on a valid day stores it in m_date, which chosenDate returns, and accepts the dialog at
 * once.
 */
#include "CalendarDlg.h"

#include "Clock.h"
#include "MessageBoxes.h"

#include <QCalendarWidget>
#include <QHBoxLayout>

CalendarDlg::CalendarDlg(QWidget *parent, const QDate &date, const QString &text)
    : QDialog(parent)
    , m_date(initialDate(date, text))
{
    setWindowTitle(tr("Datum festlegen..."));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(1, 1, 1, 1);
    m_calendar = new QCalendarWidget(this);
    m_calendar->setSelectedDate(m_date);
    layout->addWidget(m_calendar);
    connect(m_calendar, &QCalendarWidget::clicked, this, &CalendarDlg::dateClicked);
}

QDate CalendarDlg::initialDate(const QDate &date, const QString &text)
{
    if (date.isValid())
        return date;
    if (!text.isEmpty() && text.at(0).isDigit())
        return QDate(text.right(4).toInt(), text.mid(3, 2).toInt(), text.mid(0, 2).toInt());
    return Clock::today();
}

void CalendarDlg::dateClicked(const QDate &date)
{
    if (!date.isValid()) {
        MessageBoxes::information(this, tr("Datum?"), tr("Das Datum ist ungültig!"));
        return;
    }
    m_date = date;
    accept();
}

#include "moc_CalendarDlg.cpp"
