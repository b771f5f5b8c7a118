#pragma once

#include "BECKEN_.h"
#include "KeptFields.h"
#include "KeptValue.h"
#include "StoredSpinBox.h"

#include <QDialog>

class DateEdit;
class MandatoryFields;
class QComboBox;
class QLineEdit;
class QPushButton;

// Creates a cage or edits one: designation, size, bedding, last cleaning and
// cleaning cycle; saving also fixes the next cleaning date.
class CleanDlg : public QDialog
{
    Q_OBJECT

public:
    // An empty ID: a new cage.
    CleanDlg(QWidget *parent, const QString &beckenId);

    QString savedBeckenId() const { return m_id; }
    // An existing cage whose designation field now holds another text.
    bool isRenamed() const;

    QLineEdit *designationField() const { return m_designation; }
    QComboBox *sizeList() const { return m_size; }
    QSpinBox *beddingBox() const { return m_bedding; }
    QSpinBox *cycleBox() const { return m_cycle; }
    DateEdit *cleanedField() const { return m_cleaned; }
    QPushButton *saveButton() const { return m_save; }

public slots:
    void ok_pressed();
    void changed(const QString &text);
    void changed(int value);
    bool checkInput();
    void loadData(const QString &beckenId);
    void saveData();
    bool askMe();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The cage as loaded, with what the user changed.
    BECKEN_ edited() const;

    bool m_saved = false;
    bool m_new = true;
    bool m_loaded = false;
    bool m_closing = false;
    bool m_asking = false;
    QString m_id;
    QString m_loadedBez;
    BECKEN_ m_loadedCage; // as stored
    KeptValue m_loadedCleaned;
    KeptFields m_fields; // what the fields showed as loaded or last saved
    QLineEdit *m_designation = nullptr;
    MandatoryFields *m_required = nullptr;
    QComboBox *m_size = nullptr;
    StoredSpinBox *m_bedding = nullptr;
    DateEdit *m_cleaned = nullptr;
    StoredSpinBox *m_cycle = nullptr;
    QPushButton *m_save = nullptr;
};
