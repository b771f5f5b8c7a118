#pragma once

#include <QDialog>

class DateEdit;
class MandatoryFields;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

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
    bool m_changed = false;
    bool m_saved = false;
    bool m_new = true;
    bool m_loaded = false;
    bool m_closing = false;
    bool m_asking = false;
    QString m_id;
    QString m_loadedBez;
    QLineEdit *m_designation = nullptr;
    MandatoryFields *m_required = nullptr;
    QComboBox *m_size = nullptr;
    QSpinBox *m_bedding = nullptr;
    DateEdit *m_cleaned = nullptr;
    QSpinBox *m_cycle = nullptr;
    QPushButton *m_save = nullptr;
};
