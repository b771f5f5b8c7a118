#pragma once

#include "KeptValue.h"

#include <QDialog>

class DateEdit;
class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QTextEdit;

// The hand-over of one animal to a buyer: entered, corrected, or undone as a
// buy-back. Nothing is written until every input has passed its check.
class AbtierAbDlg : public QDialog
{
    Q_OBJECT

public:
    AbtierAbDlg(QWidget *parent, bool modify, const QString &animalKey, const QString &presetBuyer);

    // After acceptance: the hand-over was undone as a buy-back.
    bool boughtBack() const;

public slots:
    void ok_pressed();
    void zurueckClicked();

private:
    QWidget *buildBuyBack();
    QWidget *buildHandOver();
    void preload(const QString &presetBuyer);
    void selectBuyer(const QString &designation);
    bool checkDate(DateEdit *field, const QString &what);
    bool checkAmount(QLineEdit *field, const QString &what, QString &stored);
    // Remembers what the fields show of the stored hand-over being corrected.
    void keepShown(const QString &buyerId, const QString &date, const QString &price, const QString &remark);
    bool correctionChanged() const;

    QString m_key;
    bool m_modify = false;
    QComboBox *m_buyer = nullptr;
    DateEdit *m_date = nullptr;
    DateEdit *m_backDate = nullptr;
    QCheckBox *m_back = nullptr;
    QFrame *m_backPanel = nullptr;
    QLineEdit *m_price = nullptr;
    QLineEdit *m_backPrice = nullptr;
    QTextEdit *m_remark = nullptr;
    QTextEdit *m_backRemark = nullptr;
    // A corrected hand-over as stored and shown: what the user leaves is kept as stored.
    QString m_loadedBuyerId; // empty for a young, which keeps its buyer by designation
    KeptValue m_shownBuyer, m_shownDate, m_shownPrice, m_shownRemark;
};
