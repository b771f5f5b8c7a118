#pragma once

#include "ABGABE_.h"
#include "GoneStateSave.h"
#include "KeptFields.h"
#include "Result.h"
#include "TOD_.h"

#include <QFrame>

class DateEdit;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The lower section of a stock animal's status page: standard (with its
// sub-status), breeding (with its group), for sale, handed over (date, price,
// buyer) and deceased (date, cause). Its save writes the status code, the
// hand-over and the death rows, mirrors them into an own litter's young row
// and empties the cage of an animal that left.
class GoneWidget : public QFrame
{
    Q_OBJECT
public:
    // Ids of the state buttons in their group.
    enum State { HandedOver = 0, Deceased = 1, Breeding = 2, Standard = 3, ForSale = 4 };

    explicit GoneWidget(QWidget *parent);

    void clearData();
    void loadData(const QString &key);
    // The save's questions, before any write, first of them a text the tables
    // cannot hold; birthText is the birth date as the page stores it. False when
    // the user must correct something or cancelled.
    bool checkData(const QString &birthText);
    // The save's writes, after checkData; they ask nothing. False when a write
    // failed (told by the store; the writes stop there). A loaded animal whose
    // panel the user left as it was is not written; of a changed one, what the
    // user left is written back as stored.
    bool writeData(const QString &key);
    // What the last writeData could not do, told once the writes are over.
    void tellKeptDeath();
    // The hand-over and death dates as writeData stores them; empty for no row.
    QString handOverToStore() const;
    QString deathToStore() const;
    // The panel shows something else than was loaded or last saved (always, without an animal loaded).
    bool edited() const;
    void updateAbnehmerList();
    unsigned lastStatus() const { return m_lastStatus; }

public slots:
    void enableKastration(bool show);
    void setNewKastratDate(const QString &text);
    void setNewDate(const QString &text);
    void changed(int id);
    void changedTxt(const QString &text);
    void changedTxtPrice(const QString &text);
    void doZuchtgruppe();
    void changedStanBox(int index);
    void backSelect();
    void newAbnehmer();

signals:
    void exChanged(uint what);
    // A take-back was stored: the animal is a standard animal again.
    void takenBack();

private:
    void buildLayout();
    void fillBuyers();
    void fillGroups();
    void reloadGroups();
    void applyState(int id);
    void fallBackToStandard();
    void enableHandOver(bool on);
    void enableDeath(bool on);
    void offerTakeBack();
    void enableGroup(bool on);
    void setForSaleLook(bool highlighted);
    void showCastration(bool show);
    QString currentKey() const;

    bool leavingStatesApply() const;
    bool checkHandOver(const QString &birthText);
    bool checkDeath(const QString &birthText);
    void chooseBuyer(GoneStateSave::Input &input) const;
    GoneStateSave::State chosenState(bool breeding, bool forSale) const;
    GoneStateSave::Input stateInput(const QString &key, bool breeding, bool forSale) const;
    void showAddedBuyer(const QString &id);
    void clearHandOverAndDeath();
    void addKeptFields();
    bool changedSinceLoad(const QObject *field) const;

    unsigned m_lastStatus = 0;
    bool m_loading = false;
    bool m_filling = false; // the panel shows an animal: its castration date is not stored again
    bool m_hasHandOver = false;
    bool m_hasDeath = false;
    bool m_deathKept = false; // a death row to be removed was not found
    QString m_loadedKey; // the stored animal shown; empty for a new one
    KeptFields m_fields; // as loaded or last saved
    ABGABE_ m_loadedHandOver;
    TOD_ m_loadedDeath;

    QButtonGroup *m_states = nullptr;
    QCheckBox *m_breeding = nullptr;
    QCheckBox *m_standard = nullptr;
    QCheckBox *m_handedOver = nullptr;
    QCheckBox *m_deceased = nullptr;
    QPushButton *m_forSale = nullptr;
    QComboBox *m_group = nullptr;
    QPushButton *m_newGroup = nullptr;
    QComboBox *m_subStatus = nullptr;
    QLabel *m_castrationLabel = nullptr;
    DateEdit *m_castration = nullptr;
    DateEdit *m_handOverDate = nullptr;
    QLineEdit *m_price = nullptr;
    QPushButton *m_back = nullptr;
    QComboBox *m_buyer = nullptr;
    QPushButton *m_newBuyer = nullptr;
    DateEdit *m_deathDate = nullptr;
    QLineEdit *m_cause = nullptr;
};
