#pragma once

#include "KeptValue.h"
#include "StoredSpinBox.h"
#include "TROPHY_.h"

#include <QDialog>

class DateEdit;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QTextEdit;

// Enters a new show result of an animal or edits a stored one; "&Übernehmen"
// writes it through the store and keeps the ID of the stored result.
class TrophyDlg : public QDialog
{
    Q_OBJECT
public:
    // An empty ID enters a new result for the animal.
    TrophyDlg(QWidget *parent, const QString &id, const QString &animal);

    const QString &resultId() const { return m_id; }

public slots:
    void ok_pressed();
    void platzClicked();

private:
    QTextEdit *addText(int row, const QString &label, int maxHeight);
    QLineEdit *addLine(int row, const QString &label);
    void fill();
    // The result as loaded, with what the user changed.
    TROPHY_ edited() const;
    QString placing() const;

    QString m_id;
    QString m_animal;
    DateEdit *m_date = nullptr;
    QCheckBox *m_hasPlatz = nullptr;
    StoredSpinBox *m_platz = nullptr;
    QLineEdit *m_preis = nullptr;
    QComboBox *m_praedikat = nullptr;
    QTextEdit *m_veranstaltung = nullptr;
    QLineEdit *m_veranstalter = nullptr;
    QTextEdit *m_richter = nullptr;
    QTextEdit *m_bemerkung = nullptr;
    // The result as stored, and what the fields showed of it.
    TROPHY_ m_loaded;
    KeptValue m_loadedDay;
    KeptValue m_loadedPlace;
    KeptValue m_loadedVerort;
    KeptValue m_loadedJuroren;
    KeptValue m_loadedKomment;
};
