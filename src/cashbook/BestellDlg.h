#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTextEdit;

// Shows the order of one article from its stock: quantity and value, with the
// fields open to correction on request. Orders are computed, not stored: an
// accepted order writes nothing.
class BestellDlg : public QDialog
{
    Q_OBJECT

public:
    BestellDlg(QWidget *parent, const QString &id);

public slots:
    void ok_pressed();
    void korrekturClicked();

private:
    // An empty field is filled automatically or the user goes back to it.
    bool filledOrAsked(QLineEdit *field, const QString &title, const QString &text, const QString &automatic);

    QCheckBox *m_korrektur;
    QLineEdit *m_menge;
    QLineEdit *m_wert;
    QCheckBox *m_unterschritten;
    QTextEdit *m_comment;
};
