#pragma once

#include "KeptValue.h"

#include <QDialog>

class QTextEdit;

// Edits the defects (coat and body) of an animal, kept as a remark under the
// animal's key followed by "E".
class FehlerInputDlg : public QDialog
{
    Q_OBJECT

public:
    FehlerInputDlg(QWidget *parent, const QString &animal);

    QTextEdit *textField() const { return m_text; }

public slots:
    void ok_pressed();

private:
    QString m_key;
    QTextEdit *m_text = nullptr;
    KeptValue m_loaded; // the memo as stored and as shown
};
