#pragma once

#include "KRANKHEIT_.h"
#include "KeptValue.h"
#include "MEDIKATION_.h"
#include "StoredSpinBox.h"

#include <QDialog>

class DateEdit;
class MandatoryFields;
class ObjectDataStore;
class QComboBox;
class QPushButton;
class QTextEdit;

// Enters a new illness record with its treatment period, or changes one.
class KrankDlg : public QDialog
{
    Q_OBJECT

public:
    // A null illness ID: a new entry for the store's current stock animal.
    KrankDlg(QWidget *parent, const QString &illness);

    // The ID of the entry stored as new.
    QString illnessId() const { return m_created; }

    DateEdit *dateField() const { return m_date; }
    QTextEdit *findingField() const { return m_finding; }
    QComboBox *vetList() const { return m_vets; }
    QComboBox *medicineList() const { return m_medicines; }
    QSpinBox *daysField() const { return m_days; }
    QComboBox *frequencyList() const { return m_frequency; }
    QComboBox *amountList() const { return m_amount; }
    QTextEdit *medicationField() const { return m_medication; }
    QPushButton *addMedicineButton() const { return m_addMedicine; }

public slots:
    void addMedSelect(const QString &medicine);
    void closeMe();
    void addMed();
    void addArzt();

private:
    void fill();
    // Each false when a write failed (told by the store); the tables are then as they were.
    bool addEntry();
    bool modifyEntry();
    // The treatment as entered, without its animal and illness.
    MEDIKATION_ treatment() const;
    // The illness and its treatment as loaded, with what the user changed.
    KRANKHEIT_ editedIllness() const;
    MEDIKATION_ editedTreatment() const;
    QString shownDose() const;
    QString vetId() const; // of the vet chosen; empty for none

    ObjectDataStore &m_store;
    QString m_id;
    QString m_created;
    DateEdit *m_date = nullptr;
    MandatoryFields *m_required = nullptr;
    QTextEdit *m_finding = nullptr;
    QComboBox *m_vets = nullptr;
    QComboBox *m_medicines = nullptr;
    StoredSpinBox *m_days = nullptr;
    QComboBox *m_frequency = nullptr;
    QComboBox *m_amount = nullptr;
    QTextEdit *m_medication = nullptr;
    QPushButton *m_addMedicine = nullptr;
    // The entry as stored, and what the fields showed of it.
    KRANKHEIT_ m_loaded;
    MEDIKATION_ m_loadedTreatment;
    KeptValue m_loadedDay;
    KeptValue m_loadedFinding;
    KeptValue m_loadedMedication;
    KeptValue m_loadedVet;
    KeptValue m_loadedMedicine;
    KeptValue m_loadedDose;
};
