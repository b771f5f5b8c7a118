#pragma once

#include "KeptValue.h"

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
    QString shownMark() const;

    QString m_id;
    KeptValue m_storedMark;
    KeptValue m_storedComment;
    QCheckBox *m_korrektur;
    QLineEdit *m_menge;
    QLineEdit *m_wert;
    QCheckBox *m_unterschritten;
    QTextEdit *m_comment;
};
