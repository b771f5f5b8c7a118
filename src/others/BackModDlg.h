#pragma once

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
    QString m_id;
    DateEdit *m_date = nullptr;
    QLineEdit *m_price = nullptr;
    QTextEdit *m_remark = nullptr;
};
