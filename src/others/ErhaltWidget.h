#pragma once

#include "HERKUNFTTIER_.h"
#include "KeptFields.h"

#include <QFrame>

class DateEdit;
class ObjectDataStore;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

// The upper section of a stock animal's status page: how the animal came into
// the stock. A bought animal shows the day it arrived, its price, birth weight
// and a remark; an animal of an own litter a link to its litter, its birth
// weight from the litter weighings and a remark.
class ErhaltWidget : public QFrame
{
    Q_OBJECT
public:
    explicit ErhaltWidget(QWidget *parent);

    void clearData();
    void loadData(const QString &key);
    // The dates a save stores with the arrival, which its checks compare with.
    struct Dates
    {
        QString birth;
        QString handOver; // empty: no hand-over
        QString death;    // empty: no death
    };
    // The save's questions, before any write, first of them a text the tables
    // cannot hold; they may clear a birth weight that cannot be stored. False
    // when the user must correct something or cancelled.
    bool checkData(const Dates &dates);
    // The save's writes, after checkData; they ask nothing. False when a write failed (told by the store).
    // A loaded animal whose panel the user left as it was is not written; of a
    // changed one, what the user left is written back as stored.
    bool writeData(const QString &key);
    void setOptions();
    // The panel shows something else than was loaded or last saved (always, without an animal loaded).
    bool edited() const;
    bool isOwnBreeding() const { return !m_young.isEmpty(); }

public slots:
    void setCurrency();
    void setNewDate(const QString &text);
    void changed();
    void changed(const QString &text);
    void changedWeight(const QString &text);
    void backOrdered();
    void jumpToWurf();

signals:
    void exChanged(uint what);
    void callWurf(const QString &youngKey);

private:
    QFrame *buildPurchase();
    QFrame *buildOwnBreeding();
    QPushButton *takeBackButton(QWidget *parent);
    void showOwnView(bool own);
    void loadOwn(const QString &key);
    void loadPurchase(const QString &key);
    // The writes of a save; false when one failed (told by the store).
    bool saveOwn(ObjectDataStore &store, const QString &key);
    bool savePurchase(ObjectDataStore &store);
    bool checkDates(const Dates &dates);
    bool changedSinceLoad(const QObject *field) const;
    void keepAsLoaded(ObjectDataStore &store, const QString &key);

    QString m_young;
    QString m_weighingId;
    bool m_weightChanged = false;
    bool m_filling = false;
    QString m_loadedKey; // the stored animal shown; empty for a new one
    KeptFields m_fields; // as loaded or last saved
    HERKUNFTTIER_ m_loadedArrival;

    QLabel *m_buyPicture = nullptr;
    QLabel *m_ownPicture = nullptr;
    QFrame *m_buyFrame = nullptr;
    QFrame *m_ownFrame = nullptr;
    DateEdit *m_got = nullptr;
    QLabel *m_priceLabel = nullptr;
    QLineEdit *m_price = nullptr;
    QLabel *m_currency = nullptr;
    QPushButton *m_buyBack = nullptr;
    QLineEdit *m_weight = nullptr;
    QTextEdit *m_remark = nullptr;
    QPushButton *m_ownBack = nullptr;
    QLineEdit *m_ownWeight = nullptr;
    QTextEdit *m_ownRemark = nullptr;
};
