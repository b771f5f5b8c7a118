#pragma once

#include "KeptValue.h"
#include "TERMIN_.h"

#include <QDate>
#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QTextEdit;

// Enters a new appointment for a day or edits one. Closing the window by its
// close box saves as the OK button does; Escape and "&Abbrechen" leave it unsaved.
class DateWidgetDlg : public QDialog
{
    Q_OBJECT

public:
    // An empty ID makes a new appointment for the day.
    DateWidgetDlg(QWidget *parent, const QString &terminId, const QDate &day);

    // The ID of the saved appointment; for a new one, the ID the store gave it.
    const QString &terminId() const { return m_terminId; }

    // The fixed choices, shown as they stand; the category is stored by its name.
    static const QStringList &categoryNames();
    static const QStringList &priorityNames();

public slots:
    void ok_pressed();
    void timeChecked();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    enum class Outcome { Saved, NoTitle, Refused, WriteFailed };
    Outcome save();
    // The appointment as the fields give it; the stored values of fields left as they were.
    TERMIN_ edited() const;
    QString shownTime() const;
    void buildControls();
    void load();

    QString m_terminId;
    QDate m_day;
    TERMIN_ m_loaded; // as stored; a new appointment's stays empty
    KeptValue m_priority;
    KeptValue m_storedTime;
    KeptValue m_text;
    QLineEdit *m_title = nullptr;
    QComboBox *m_category = nullptr;
    QComboBox *m_prio = nullptr;
    QCheckBox *m_timeBox = nullptr;
    QLineEdit *m_time = nullptr; // typed as "hh:mm", "h.mm" or "hhmm"
    QTextEdit *m_description = nullptr;
};
