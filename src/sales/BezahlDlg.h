#pragma once

#include "KeptFields.h"
#include "RESERVIERUNG_.h"

#include <QDialog>

class DateEdit;
class QButtonGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QTextEdit;

// The reservation of an animal for a buyer with its payment state and total
// price, or (without reservation) only the payment state and the price. The
// amounts are all checked before anything is written.
class BezahlDlg : public QDialog
{
    Q_OBJECT

public:
    BezahlDlg(bool buyerLocked, QWidget *parent, const QString &animalKey, bool withReservation);

    int bezahlStatus() const { return m_status; }
    int initialBezahlStatus() const { return m_initialStatus; }
    // The designation in the buyer box; empty without the reservation section.
    QString abnehmer() const;
    // The reservation given free a request that held the animal, in the same save.
    void freeRequestOnSave(const QString &requestId);

public slots:
    void ok_pressed();
    void bezahlClicked(int status);
    void recalc(const QString &text = QString());
    void newAbnehmer();

private:
    QWidget *buildReservation(bool buyerLocked);
    QWidget *buildPayment();
    void load();
    void selectBuyer(const QString &designation);
    // The stored forms of deposit and total; false after telling the user what is wrong.
    bool checkAmounts(QString &deposit, QString &total, bool focusDeposit);
    void refuse(QLineEdit *field, const QString &title, const QString &text, bool focus);
    void addKeptFields();
    // What the fields show is what was loaded; the appointment and the remark as stored.
    void keepAsLoaded();

    QString m_key;
    int m_status = 0;
    bool m_withReservation = false;
    int m_initialStatus = 0;
    QLineEdit *m_deposit = nullptr;
    QLineEdit *m_total = nullptr;
    QLineEdit *m_open = nullptr;
    QLabel *m_notPaidSymbol = nullptr;
    QLabel *m_paidSymbol = nullptr;
    QComboBox *m_buyer = nullptr;
    DateEdit *m_appointment = nullptr;
    QTextEdit *m_remark = nullptr;
    QButtonGroup *m_choice = nullptr;
    QString m_freedRequest;
    RESERVIERUNG_ m_loaded; // as stored; no animal when the animal has no reservation row
    KeptFields m_fields;    // as loaded
};
