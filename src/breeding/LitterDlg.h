#pragma once

#include "KeptFields.h"
#include "LitterSave.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class BemseWidget;
class DateEdit;
class JungWaageWidget;
class LitterYoungPage;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
struct WURF_;

// The modal dialog in which a litter of the current stock animal is recorded
// or edited: its base data with an overview of the young, the young editor,
// the weighing table and the remarks and photos. The current animal is one
// parent; its sex decides whether the partner is the father or the mother.
// Nothing is written before OK has passed its checks; a save whose writes
// failed keeps the dialog open with its input.
class LitterDlg : public QDialog
{
    Q_OBJECT

public:
    enum Tab { BaseTab = 0, YoungTab = 1, WeightTab = 2, RemarksTab = 3 };
    // The size field takes as many young as the list can hold; the list has no limit of its own.
    static constexpr int MaxLitterSize = 99;

    // An empty litter ID records a new litter. youngId: a young to open in the
    // editor; tabIndex above 1 selects that page after loading.
    LitterDlg(QWidget *parent, const QString &litterId, const QString &youngId = QString(), int tabIndex = 0);

    // After exec: the litter's ID (for a new litter the one created, empty when none was).
    const QString &litterId() const { return m_litterId; }
    // After exec: the colour record of the current stock animal was rewritten.
    bool currentAnimalChanged() const;
    // The key of the animal the partner list names; empty when it names none.
    QString partnerId() const;

    QTabWidget *tabs() const { return m_tabs; }
    DateEdit *dateField() const { return m_date; }
    QSpinBox *sizeField() const { return m_size; }
    QComboBox *partnerList() const { return m_partner; }
    QLineEdit *designationField() const { return m_designation; }
    QToolButton *stockForeignButton() const { return m_stockForeign; }
    QToolButton *formerButton() const { return m_former; }
    QPushButton *okButton() const { return m_ok; }
    LitterYoungPage *youngPage() const { return m_young; }
    JungWaageWidget *weighing() const { return m_waage; }
    BemseWidget *remarks() const { return m_bemse; }
    // The base data show something else than was loaded.
    bool baseChanged() const { return m_fields.changed(); }
    bool remarksChanged() const { return m_remarksChanged; }
    // The weighing page shows something else than was loaded.
    bool weightsChanged() const;
    bool youngListChanged() const { return m_youngListChanged; }
    const QStringList &presentNumbers() const { return m_presentNumbers; }
    // A young was applied without a partner after "Kein Zuchtpartner!": the
    // litter's own save does not ask again while the partner list stays empty.
    void acceptNoPartner();

public slots:
    void ok_pressed();
    void rejected();
    void reject() override;
    void globalChanged(const QString &text);
    void globalDateChanged(const QString &text);
    void papaChanged(const QString &text);
    void setStammOldie();
    void setABVERList();
    void bemseIsChanged();
    void waageIsChanged();
    void copy() {}
    void copyAbgabe() {}
    void insertDataAsNew() {}
    void insertOverwriteData() {}
    void openBabyColorSelect() {}

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QWidget *createBasePage();
    enum class PartnerOutcome { Found, Abandoned };
    PartnerOutcome resolvePartner(QString &id, std::optional<ForeignAnimalSave::Entry> &entered);
    bool placeParents(WURF_ &litter, const QString &partner);
    void fillPartnerList(const QStringList &names);
    QStringList stockPartners() const;
    void loadWurf(const QString &youngId);
    void markChanged();
    void youngListEdited();
    // The partner the litter had, taken away: false when the user goes back.
    bool partnerRemovalAccepted();
    bool checkSize();
    bool askStockBirthDates();
    LitterSave::Input saveInput() const;
    QString createWurf();
    bool updateWurf();

    QString m_litterId;
    bool m_isFemale = true;
    KeptFields m_fields; // the base data as loading showed them
    QString m_storedRule; // the studbook rule as read, to learn whether the working copy moved on
    bool m_loading = false;
    bool m_stockListShown = true;
    bool m_youngListChanged = false;
    bool m_noPartnerAccepted = false; // "Kein Zuchtpartner!" answered for the partner list's empty text
    bool m_remarksChanged = false;
    bool m_weightsChanged = false;
    bool m_adjustStockBirthDates = false;
    bool m_hasStockYoung = false;
    bool m_writeFailed = false; // the last save's writes did not all reach the tables
    QStringList m_presentNumbers;

    QTabWidget *m_tabs = nullptr;
    DateEdit *m_date = nullptr;
    QSpinBox *m_size = nullptr;
    QComboBox *m_partner = nullptr;
    QToolButton *m_stockForeign = nullptr;
    QToolButton *m_former = nullptr;
    QLineEdit *m_designation = nullptr;
    LitterYoungPage *m_young = nullptr;
    JungWaageWidget *m_waage = nullptr;
    BemseWidget *m_bemse = nullptr;
    QPushButton *m_ok = nullptr;
    QPushButton *m_cancel = nullptr;
};
