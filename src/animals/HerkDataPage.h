/*
 * Declares the address page of a new origin: a salutation box and name, street, post code and town
 * edits, read back by getters that return each text as shown.
 */
#pragma once

#include <QWizardPage>

class QComboBox;
class QLineEdit;

// The address of a new origin.
class HerkDataPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit HerkDataPage(QWidget *parent);
    int nextId() const override;

    QString salutation() const;
    QString firstName() const;
    QString lastName() const;
    QString street() const;
    QString postCode() const;
    QString town() const;

private:
    QComboBox *m_salutation = nullptr;
    QLineEdit *m_firstName = nullptr;
    QLineEdit *m_lastName = nullptr;
    QLineEdit *m_street = nullptr;
    QLineEdit *m_postCode = nullptr;
    QLineEdit *m_town = nullptr;
};
