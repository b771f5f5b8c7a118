#pragma once

#include <QDate>
#include <QDialog>

class Calendar;
class QSpinBox;

// The year view's window: the year choice above the year calendar. It ends
// accepted when the user asks for a month or a day plan.
class AllYearCalendarDlg : public QDialog
{
    Q_OBJECT

public:
    enum Choice { NoChoice = -1, Day = 0, Month = 1 };

    explicit AllYearCalendarDlg(QWidget *parent);

    int choice = NoChoice;
    QDate chosenDate;

    Calendar *calendar() const { return m_calendar; }
    QSpinBox *yearBox() const { return m_yearBox; }

public slots:
    void newWindowTitle(const QString &year);
    void monthMe(const QDate &date);
    void dayMe(const QDate &date);
    void newYear(int year);

private:
    QSpinBox *m_yearBox = nullptr;
    Calendar *m_calendar = nullptr;
};
