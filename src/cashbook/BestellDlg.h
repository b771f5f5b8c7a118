#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QTextEdit;

// The order of one article, shown from its stock row: the stock's quantity and
// value read-only (only bookings change them), and on "Bestellung korrigieren..."
// the minimum-stock mark; OK stores the mark and the comment on the stock row.
class BestellDlg : public QDialog
{
    Q_OBJECT

public:
    BestellDlg(QWidget *parent, const QString &id);

public slots:
    void ok_pressed();
    void korrekturClicked();

private:
    // Writes what the stock row holds of the order; false when a write failed.
    bool save();

    QString m_id;
    QCheckBox *m_korrektur;
    QLineEdit *m_menge;
    QLineEdit *m_wert;
    QCheckBox *m_unterschritten;
    QTextEdit *m_comment;
};
