#pragma once

#include "KeptValue.h"

#include <QDialog>

#include <optional>

class QCheckBox;
class QLineEdit;
class QTextEdit;

// One article's stock: its comment, and on request a correction of its
// quantity to a count, written as a correction booking so that the booking
// lists and the calculation see it.
class BestandDlg : public QDialog
{
    Q_OBJECT

public:
    BestandDlg(QWidget *parent, const QString &id);

public slots:
    void ok_pressed();
    void korrekturClicked();

private:
    bool save(std::optional<qint64> counted); // none: the comment alone

    QString m_id;
    KeptValue m_storedMenge;
    KeptValue m_storedComment;
    QCheckBox *m_korrektur;
    QLineEdit *m_menge;
    QTextEdit *m_comment;
};
