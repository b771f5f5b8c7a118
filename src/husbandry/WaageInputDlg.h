#pragma once

#include "KeptValue.h"
#include "StoredSpinBox.h"
#include "WAAGE_.h"

#include <QDialog>

class DateEdit;
class MandatoryFields;
class QTextEdit;

// Enters a new weighing of an animal or changes one.
class WaageInputDlg : public QDialog
{
    Q_OBJECT

public:
    WaageInputDlg(QWidget *parent, bool change, const QString &animal, const QString &weighing);

    // The weighing changed, or the new one once it is stored.
    QString weighingId() const { return m_id; }

    DateEdit *dateField() const { return m_date; }
    QSpinBox *weightField() const { return m_weight; }
    QTextEdit *remarksField() const { return m_remarks; }

public slots:
    void ok_pressed();

private:
    // False when the user refused or corrected the date.
    bool checkDate();
    WAAGE_ edited() const;

    bool m_change;
    QString m_animal;
    QString m_id;
    DateEdit *m_date = nullptr;
    MandatoryFields *m_required = nullptr;
    StoredSpinBox *m_weight = nullptr;
    QTextEdit *m_remarks = nullptr;
    // The weighing as stored, and its date and remarks as the fields showed them.
    WAAGE_ m_loaded;
    KeptValue m_loadedDay;
    KeptValue m_loadedRemarks;
};
