#pragma once

#include <QDate>
#include <QWidget>

#include <initializer_list>

class QCalendarWidget;
class QLineEdit;
class QPushButton;

// The program's date entry field. Many dates are optional, so beside the date
// mode (a date typed in the user date format, with a calendar pop-up and the
// arrow keys stepping a day) there is a no-date mode showing "--.--.----"; a
// small button switches between them, and typing a digit there starts a date.
// Dates go in and out as day strings in the user date format (settings key 91).
class DateEdit : public QWidget
{
    Q_OBJECT

public:
    // upperLimit 1: no date after today (as of construction). dateRequired
    // hides the mode button and keeps the field in date mode.
    explicit DateEdit(QWidget *parent = nullptr, int upperLimit = 0, bool dateRequired = false);

    // A text starting with a digit gives date mode with that date, any other no-date mode.
    void setDateText(const QString &text);
    // A valid date gives date mode with that date; an invalid one changes nothing.
    void setDate(const QDate &date);
    void clearDate();

    // Empty in no-date mode or when the typed text was taken away: that is how a
    // caller learns that no date was entered. While the typed text is no date
    // ("31.02.2026", "3.2."), the text as typed, so that the caller's date check
    // refuses it.
    QString dateText() const;
    // The last date the field held, also in no-date mode.
    QDate date() const;

    // The check of a window whose date has no refusal of its own, called before
    // it takes the date: a date is kept (brought into the field's range), an
    // empty text means no date where none is required; anything else is refused
    // with the field's message, the field keeps what was typed and takes the
    // focus, and the answer is false.
    bool acceptTyped();
    // The fields in turn, up to the first refused.
    static bool acceptTyped(std::initializer_list<DateEdit *> fields);

    // The pop-up, made on first use.
    QCalendarWidget *calendarWidget();
    void showCalendar();

signals:
    void textChanged(const QString &text);
    // Every key typed into the field, also while its text is no date.
    void textEdited(const QString &text);

public slots:
    void pushTheButton();
    void modOnDate(const QDate &date);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createButton();
    void enterDateMode();
    void enterNoDateMode();
    void typed(const QString &text);
    void showDate(const QDate &date);
    QDate bounded(const QDate &date) const;
    bool stepDays(int days);
    bool typedInPlaceholder(QEvent *event);
    void settle();
    void showItsPage();

    bool m_noDate = true;
    bool m_dateRequired = false;
    QDate m_date;
    QDate m_minimum;
    QDate m_maximum;
    QLineEdit *m_editor = nullptr;
    QLineEdit *m_placeholder = nullptr;
    QPushButton *m_button = nullptr;
    QCalendarWidget *m_calendar = nullptr;
};
