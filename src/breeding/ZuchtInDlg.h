#pragma once

#include "KeptFields.h"
#include "ZUCHTPAAR_.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

class DateEdit;
class MandatoryFields;
class QButtonGroup;
class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;
class QToolButton;

// Creates or edits one mating entry of the current stock animal: the partner,
// the dates put together, mated and separated, a remark and the litter the
// pairing produced. The dates are checked against each other, the animal's
// birth and the expected gestation before the entry is written. A stored entry
// is edited as stored: OK without a change writes nothing, and a field left
// as it was shown keeps its stored value, unchecked.
class ZuchtInDlg : public QDialog
{
    Q_OBJECT

public:
    enum LitterKind { NoLitter, LocalLitter, ForeignLitter };

    // entryId: the entry to edit, empty for a new one; litterId: the entry's
    // litter, or the known litter a new entry is made for.
    ZuchtInDlg(QWidget *parent, const QString &entryId, const QString &litterId);

    // The stored entry's ID after an accepted run.
    QString entryId() const { return m_entryId; }
    QString assignedLitterId() const { return m_assignedLitterId; }
    bool isAssignmentActive() const { return m_assignmentActive; }

    QLabel *partnerLabel() const { return m_partnerLabel; }
    QComboBox *partnerChoice() const { return m_partner; }
    QToolButton *listButton() const { return m_listButton; }
    QToolButton *formerButton() const { return m_formerButton; }
    DateEdit *togetherField() const { return m_together; }
    DateEdit *matedField() const { return m_mated; }
    DateEdit *separatedField() const { return m_separated; }
    QButtonGroup *litterKinds() const { return m_kinds; }
    QPushButton *assignButton() const { return m_assign; }
    QTextEdit *remarkField() const { return m_remark; }
    QPushButton *okButton() const { return m_ok; }

public slots:
    void newZuchtpaar();
    void setStammOldie();
    void setABVERList();
    void setWurfData();
    void wurfClicked(int kind);
    // Litters in foreign breeding stored while the dialog ran and not kept go again.
    void done(int result) override;

private:
    void buildWidgets();
    void preparePartner(const QString &key);
    QString displayText(const QString &key) const;
    QString partnerKey() const;
    QString checkPartner();
    bool checkDates();
    void resetLitterChoice();
    // The date of a recorded litter or of a litter in foreign breeding; invalid for none.
    static QDate litterDateOf(const QString &litterId);
    // A date in the field as the entry stores it.
    QString storedDate(const DateEdit *field) const;
    ZUCHTPAAR_ edited(const QString &partner) const;

    QString m_entryId;
    QString m_assignedLitterId;
    QString m_originalLitterId;
    ZUCHTPAAR_ m_loaded; // the stored entry with its remark as stored
    KeptFields m_fields; // the partner, dates and remark as the stored entry showed them
    QStringList m_createdForeign;
    QDate m_litterDate; // of the litter the entry links
    bool m_assignmentActive = true;
    bool m_isFemale = true;
    bool m_stockListShown = false;

    QLabel *m_partnerLabel = nullptr;
    QComboBox *m_partner = nullptr;
    MandatoryFields *m_required = nullptr;
    QToolButton *m_listButton = nullptr;
    QToolButton *m_formerButton = nullptr;
    DateEdit *m_together = nullptr;
    DateEdit *m_mated = nullptr;
    DateEdit *m_separated = nullptr;
    QButtonGroup *m_kinds = nullptr;
    QPushButton *m_assign = nullptr;
    QTextEdit *m_remark = nullptr;
    QPushButton *m_ok = nullptr;
};
