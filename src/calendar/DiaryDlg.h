#pragma once

#include "DIARY_.h"
#include "KeptValue.h"

#include <QDialog>

class DateEdit;
class QTextEdit;

// One diary entry of a stock animal: a date and a free text, new or rewritten.
class DiaryDlg : public QDialog
{
    Q_OBJECT

public:
    DiaryDlg(QWidget *parent, const QString &entryId, const QString &animalKey);

    // The stored entry's ID, also a new one, once the dialog ended accepted.
    const QString &entryId() const { return m_entryId; }

    // Checks the date text, stores the entry and accepts; an invalid date warns and stores nothing.
    // An entry left as it was is accepted without a write, its stored date unchecked.
    void saveEntry(const QString &dateText);

public slots:
    void ok_pressed();

private:
    QString m_entryId;
    QString m_animalKey;
    DIARY_ m_loaded; // as stored, the title and the animal too
    KeptValue m_storedDate;
    KeptValue m_storedText;
    QTextEdit *m_text;
    DateEdit *m_date;
};
