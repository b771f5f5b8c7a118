#pragma once

#include "KeptValue.h"
#include "RUECKNAHME_.h"

#include <QDialog>

class DateEdit;
class QLineEdit;
class QTextEdit;

// "Rücknahme/-kauf-Daten ändern...": the return data of one take-back, written
// by "&Übernehmen".
class BackModDlg : public QDialog
{
    Q_OBJECT
public:
    BackModDlg(QWidget *parent, const QString &takeBackId);

public slots:
    void ok_pressed();

private:
    // The take-back as stored with the user's changes; unchanged fields as stored.
    RUECKNAHME_ edited() const;

    QString m_id;
    RUECKNAHME_ m_loaded;
    KeptValue m_backText;
    KeptValue m_backPrice;
    KeptValue m_remarkText;
    DateEdit *m_date = nullptr;
    QLineEdit *m_price = nullptr;
    QTextEdit *m_remark = nullptr;
};
