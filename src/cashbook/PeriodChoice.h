#pragma once

#include "BookingPeriod.h"

#include <QWidget>

class DateEdit;
class QComboBox;
class QFrame;
class QPushButton;

// The period choice above every period list of the cash book: "Zeitraum: ",
// the combo of six periods and the row of the user's own range. Choosing
// "Benutzerdefiniert" only shows that row; its button asks for the range.
class PeriodChoice : public QWidget
{
    Q_OBJECT

public:
    struct Options
    {
        int buttonSize = 20;         // 22 in the animal lists
        bool keepRangeShown = false; // the animal lists leave the row shown once chosen
        bool leadingBlank = false;   // the expense list writes " beginnend mit:"
    };

    explicit PeriodChoice(QWidget *parent = nullptr);
    PeriodChoice(QWidget *parent, Options options);

    int choice() const;
    // The period of the current entry, as of today.
    BookingPeriod period() const;
    // The days of the two date fields, held also while they show no date.
    BookingPeriod userRange() const;

    QComboBox *combo() const { return m_combo; }
    QFrame *rangeRow() const { return m_rangeRow; }
    DateEdit *fromField() const { return m_from; }
    DateEdit *toField() const { return m_to; }
    QPushButton *rangeButton() const { return m_button; }

signals:
    // The user chose a period other than "Benutzerdefiniert".
    void periodChosen(int choice);
    // The user asked for the rows of the own range.
    void rangeRequested();

public slots:
    void newZeitraum(int choice);

private:
    Options m_options;
    QComboBox *m_combo;
    QFrame *m_rangeRow;
    DateEdit *m_from;
    DateEdit *m_to;
    QPushButton *m_button;
};
