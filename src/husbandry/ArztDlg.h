#pragma once

#include "ADRESSE_.h"
#include "KeptValue.h"

#include <QDialog>

class MandatoryFields;
class QComboBox;
class QLineEdit;
class QTextEdit;

// The editor of one vet. Its short name is the name every list shows and must
// be unique.
class ArztDlg : public QDialog
{
    Q_OBJECT

public:
    // An empty or null short name: a new vet.
    ArztDlg(QWidget *parent, const QString &shortName);

    QString shortName() const;
    QString vetId() const { return m_id; }

    QLineEdit *shortNameField() const { return m_shortName; }
    QComboBox *salutationList() const { return m_salutation; }
    QLineEdit *field(const QString &column) const; // "VORNAME", "PLZ", "TELD", ...
    QTextEdit *remarksField() const { return m_remarks; }

public slots:
    void modPartner();
    void showEntry(const QString &shortName);
    void closeMe();

private:
    bool saveData();

    QString m_opened;
    QString m_id;
    ADRESSE_ m_loaded; // as stored
    KeptValue m_loadedRemarks;
    QLineEdit *m_shortName = nullptr;
    MandatoryFields *m_required = nullptr;
    QComboBox *m_salutation = nullptr;
    QLineEdit *m_first = nullptr;
    QLineEdit *m_last = nullptr;
    QLineEdit *m_street = nullptr;
    QLineEdit *m_postcode = nullptr;
    QLineEdit *m_town = nullptr;
    QLineEdit *m_practice = nullptr;
    QLineEdit *m_private = nullptr;
    QLineEdit *m_fax = nullptr;
    QLineEdit *m_mail = nullptr;
    QLineEdit *m_web = nullptr;
    QTextEdit *m_remarks = nullptr;
};
