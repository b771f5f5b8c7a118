#pragma once

#include <QDialog>

class QSpinBox;

// Edits one day span of the breeding-date calculator.
class DayDelayDlg : public QDialog
{
    Q_OBJECT

public:
    // index: the span (0 next mating, 1 gestation, 2 separation, 3 hand-over); value: its days.
    DayDelayDlg(QWidget *parent, int index, int value);

    int value() const;
    QSpinBox *field() const { return m_field; }

public slots:
    void ok_pressed();

private:
    QSpinBox *m_field = nullptr;
};
