/*
 * Puts a year spin box above a Calendar and keeps the two in step in both directions. A year
 * chosen in the box re-renders the calendar; a year changed inside the calendar updates the box
 * and title through setYear. Asking the calendar for a month or a day stores the choice and date
 * in public fields and accepts the dialog.
 */
#include "AllYearCalendarDlg.h"

#include "Calendar.h"
#include "DialogButtons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

AllYearCalendarDlg::AllYearCalendarDlg(QWidget *parent) : QDialog(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Anzeige f. d. Jahr:"), this));
    m_yearBox = new QSpinBox(this);
    m_yearBox->setSingleStep(1);
    top->addWidget(m_yearBox);
    top->addStretch(20);
    layout->addLayout(top);
    m_calendar = new Calendar(this);
    layout->addWidget(m_calendar);
    auto *buttons = new DialogButtons(this);
    buttons->addLeft(new QLabel(tr("Klicken Sie mit der rechten Maustaste in den Kalender für Zusatzfunktionen..."), this));
    buttons->addClose();
    layout->addWidget(buttons);

    // Only the years whose cells are built can be chosen, so title and table agree.
    m_yearBox->setRange(m_calendar->firstYear(), m_calendar->lastYear());
    // Set before the valueChanged connection below, so construction does not trigger newYear.
    m_yearBox->setValue(m_calendar->shownYear());
    setWindowTitle(tr("Jahr %1").arg(m_calendar->shownYear()));

    connect(m_calendar, &Calendar::setYear, this, &AllYearCalendarDlg::newWindowTitle);
    connect(m_calendar, &Calendar::goToMonth, this, &AllYearCalendarDlg::monthMe);
    connect(m_calendar, &Calendar::goToDay, this, &AllYearCalendarDlg::dayMe);
    connect(m_yearBox, &QSpinBox::valueChanged, this, &AllYearCalendarDlg::newYear);
}

void AllYearCalendarDlg::newWindowTitle(const QString &year)
{
    setWindowTitle(tr("Jahr %1").arg(year));
    // The blocker stops valueChanged here, so newYear does not call PlayYear again for a year the
    // calendar already shows.
    const QSignalBlocker quiet(m_yearBox);
    m_yearBox->setValue(year.toInt());
}

void AllYearCalendarDlg::newYear(int year)
{
    setWindowTitle(tr("Jahr %1").arg(year));
    // The check avoids rendering again when the calendar already shows the year.
    if (year != m_calendar->shownYear())
        m_calendar->PlayYear(year);
}

void AllYearCalendarDlg::monthMe(const QDate &date)
{
    // The caller reads choice and chosenDate after exec returns Accepted.
    choice = Month;
    chosenDate = date;
    accept();
}

void AllYearCalendarDlg::dayMe(const QDate &date)
{
    choice = Day;
    chosenDate = date;
    accept();
}

#include "moc_AllYearCalendarDlg.cpp"
