#pragma once

#include <QDate>
#include <QWidget>

class QDateEdit;
class QLineEdit;
class QPushButton;

// The program's date entry field. Many dates are optional, so beside the date
// mode (a date editor with a calendar pop-up) there is a no-date mode showing
// "--.--.----"; a small button switches between them. Dates go in and out as
// day strings in the user date format (settings key 91).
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

    // Empty in no-date mode: that is how a caller learns that no date was entered.
    QString dateText() const;
    // The editor's date, also in no-date mode (the last date shown).
    QDate date() const;

signals:
    void textChanged(const QString &text);

public slots:
    void pushTheButton();
    void modOnDate(const QDate &date);

private:
    void createButton();
    void enterDateMode();
    void enterNoDateMode();
    QString dayString(const QDate &date) const;

    bool m_noDate = true;
    QDateEdit *m_editor = nullptr;
    QLineEdit *m_placeholder = nullptr;
    QPushButton *m_button = nullptr;
};
