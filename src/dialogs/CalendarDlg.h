#pragma once

#include <QDate>
#include <QDialog>

class QCalendarWidget;

// Picks a date on a month calendar; a click on a day accepts it.
class CalendarDlg : public QDialog
{
    Q_OBJECT

public:
    // Starts on date when it is valid, else on the day.month.year text when it
    // starts with a digit, else on today.
    CalendarDlg(QWidget *parent, const QDate &date, const QString &text);

    QDate chosenDate() const { return m_date; }
    QCalendarWidget *calendar() const { return m_calendar; }

    static QDate initialDate(const QDate &date, const QString &text);

public slots:
    void dateClicked(const QDate &date);

private:
    QDate m_date;
    QCalendarWidget *m_calendar;
};
