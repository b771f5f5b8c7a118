#pragma once

#include <QDialog>

struct RUECKNAHME_;
class DateEdit;
class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// "Abgabedaten ändern für das Tier...": asks whether and how a handed-over
// animal came back. It writes nothing; the caller reads the check box and the
// record and carries out the take-back.
class BackTierDlg : public QDialog
{
    Q_OBJECT
public:
    BackTierDlg(QWidget *parent, const QString &animal);

    bool isTakenBack() const;
    RUECKNAHME_ ruecknahme() const;

public slots:
    void ok_pressed();
    void zurueck_checked();

private:
    QLabel *valueLabel(const char *name);

    QString m_animal;
    QCheckBox *m_back = nullptr;
    QFrame *m_frame = nullptr;
    DateEdit *m_date = nullptr;
    QLineEdit *m_price = nullptr;
    QTextEdit *m_remark = nullptr;
    QLabel *m_buyer = nullptr;
    QLabel *m_handOverDate = nullptr;
    QLabel *m_handOverPrice = nullptr;
    QLabel *m_handOverRemark = nullptr;
    QPushButton *m_ok = nullptr;
};
