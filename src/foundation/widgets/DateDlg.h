#pragma once

#include <QDialog>
#include <QStringList>

class DateEdit;

// Asks for one date and refuses one that is already in the caller's list
// (a second cleaning or weighing on the same day, and the like).
class DateDlg : public QDialog
{
    Q_OBJECT

public:
    // A start text beginning with a digit is shown, otherwise today's date.
    DateDlg(QWidget *parent, const QString &label, const QString &title, const QString &start,
            const QStringList &existing);

    // The entered date as a day string in the user date format.
    QString dateText() const;

public slots:
    void ok_pressed();

private:
    DateEdit *m_date = nullptr;
    QStringList m_existing;
};
