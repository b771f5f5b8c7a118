#pragma once

#include "KeptValue.h"
#include "NOTIZ_.h"

#include <QDialog>

class DateEdit;
class QLineEdit;
class QPushButton;
class QTextEdit;

// A new or changed note of the notebook, found by its title. Closing the
// window stores it as "&OK" does, when it passes the checks.
class NZInput : public QDialog
{
    Q_OBJECT

public:
    NZInput(QWidget *parent, int book, const QString &title);

    // After an accepted run: the stored note's title and short text.
    const QString &title() const { return m_title; }
    QString shortText() const;

    // Test access.
    QLineEdit *titleField() const { return m_titleField; }
    QLineEdit *shortField() const { return m_shortField; }
    QTextEdit *descriptionField() const { return m_description; }
    DateEdit *dateField() const { return m_date; }
    QPushButton *helpButton() const { return m_help; }

public slots:
    void helpMe();
    void ok_pressed();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    bool checkInput();
    void save();
    // The note as the fields give it; what the user left as it was, as stored.
    NOTIZ_ edited() const;
    // An existing note left as it was: accepted without a write.
    bool acceptedUnchanged();

    int m_book;
    QString m_oldTitle;
    NOTIZ_ m_loaded;
    KeptValue m_storedDate;
    QString m_title;
    bool m_closing = false;
    QLineEdit *m_titleField;
    QLineEdit *m_shortField;
    QTextEdit *m_description;
    DateEdit *m_date;
    QPushButton *m_help;
};
