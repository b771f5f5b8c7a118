#pragma once

#include "KeptValue.h"
#include "NACHFRAGE_.h"

#include <QDialog>

class DateEdit;
class QComboBox;
class QLineEdit;

// "Anfrage f. ein Tier...": a buyer's request, new or changed. What kind of
// animal is wanted is kept as typed; the matching is the requests tab's
// business. A changed request keeps the animal reserved for it.
class AntragsDlg : public QDialog
{
    Q_OBJECT

public:
    // A null requestId opens an empty form for a new request.
    AntragsDlg(QWidget *parent, const QString &requestId);

    // The request as the fields give it; after an accepted run with its ID, also a new one's.
    NACHFRAGE_ nachfrage() const;

    QComboBox *buyerBox() const { return m_buyer; }
    QComboBox *sexBox() const { return m_sex; }
    QLineEdit *colourEdit() const { return m_colour; }
    QLineEdit *codeEdit() const { return m_code; }
    DateEdit *deadlineEdit() const { return m_deadline; }
    DateEdit *madeEdit() const { return m_made; }

public slots:
    void ok_pressed();
    void newAbnehmer();

private:
    QWidget *buildWish();
    void load();
    bool checkDate(DateEdit *field, const QString &text);

    QString m_id;
    // The request as stored and what the fields showed of it: a field the user
    // leaves is written back as stored.
    NACHFRAGE_ m_loaded;
    KeptValue m_shownBuyer, m_shownSex, m_shownColour, m_shownCode, m_shownDeadline, m_shownMade;
    QComboBox *m_buyer = nullptr;
    QComboBox *m_sex = nullptr;
    QLineEdit *m_colour = nullptr;
    QLineEdit *m_code = nullptr;
    DateEdit *m_deadline = nullptr;
    DateEdit *m_made = nullptr;
};
