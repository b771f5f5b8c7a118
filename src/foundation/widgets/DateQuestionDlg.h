#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

// The common frame of the future-date questions: a text and the choice to go
// on with the save, go back and change the entry, or cancel.
class DateQuestionDlg : public QDialog
{
    Q_OBJECT

public:
    // 1 when the user chose to change the entry, 0 to go on; read it only
    // after an accepted exec().
    int changeFlag() const { return m_change; }

public slots:
    void okClicked();
    void secClicked();

protected:
    explicit DateQuestionDlg(QWidget *parent);

    void setCaptions();
    QLabel *label() const { return m_label; }
    QPushButton *cancelButton() const { return m_cancel; }

private:
    int m_change = 0;
    QLabel *m_label = nullptr;
    QPushButton *m_continue = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_changeButton = nullptr;
};
