#pragma once

#include "AnimalEntryDlg.h"
#include "COLORDATA_.h"
#include "FREMDTIER_.h"
#include "KeptFields.h"
#include "NOTTIERDATEN_.h"

#include <QStringList>

class DateEdit;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QTabWidget;
class QTextEdit;

// The entry of one guest or emergency animal ("g" key): the base data it shares
// with the foreign-bred entry, and the stay data of its kind (0 emergency
// animal, 1 holiday or guest animal, 2 neither).
class NotInDlg : public AnimalEntryDlg
{
    Q_OBJECT
public:
    enum Kind { Emergency, Guest, Neither };

    explicit NotInDlg(QWidget *parent);

    void loadAnimal(const QString &key);
    const QString &tierId() const { return m_key; }

public slots:
    void setStammOldie();
    void setStammOldie2();
    void newNotAbnehmer();
    void ok_pressed();
    void photoPathWay();
    void selectionChanged(int kind);
    void calcPreis(const QString &changed = QString());

private:
    QWidget *buildBase();
    QWidget *buildEmergency();
    QWidget *buildGuest();
    bool datesAccepted(int kind);
    void keepShownFields();

    QString m_key;
    // The animal as stored, once loaded, and what the fields showed of it: a
    // field the user leaves is written back as stored.
    FREMDTIER_ m_animal;
    NOTTIERDATEN_ m_stay;
    COLORDATA_ m_colourRow;
    COLOR_ m_loadedColour;
    int m_loadedKind = Neither;
    KeptFields m_fields;
    QButtonGroup *m_kinds = nullptr;
    QTabWidget *m_tabs = nullptr;
    QWidget *m_emergencyPage = nullptr;
    QWidget *m_guestPage = nullptr;
    DateEdit *m_death = nullptr;
    // Emergency animal.
    DateEdit *m_received = nullptr;
    DateEdit *m_handedOn = nullptr;
    QCheckBox *m_protection = nullptr;
    class QComboBox *m_buyer = nullptr;
    QLineEdit *m_price = nullptr;
    QTextEdit *m_emergencyMedication = nullptr;
    QTextEdit *m_emergencyRemarks = nullptr;
    // Holiday or guest animal.
    DateEdit *m_intake = nullptr;
    DateEdit *m_until = nullptr;
    QCheckBox *m_care = nullptr;
    QLineEdit *m_pricePerDay = nullptr;
    QLineEdit *m_total = nullptr;
    QLineEdit *m_phone = nullptr;
    QTextEdit *m_guestMedication = nullptr;
    QTextEdit *m_accessories = nullptr;
    QTextEdit *m_guestRemarks = nullptr;
};
