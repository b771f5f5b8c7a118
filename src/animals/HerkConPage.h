/*
 * Declares the contact page of a new origin: five line edits whose getters return each text as
 * typed; the page always leads on to the Got page.
 */
#pragma once

#include <QWizardPage>

class QLineEdit;

// The phone numbers and addresses of a new origin.
class HerkConPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit HerkConPage(QWidget *parent);
    int nextId() const override;

    QString businessPhone() const;
    QString privatePhone() const;
    QString fax() const;
    QString mail() const;
    QString web() const;

private:
    QLineEdit *m_business = nullptr;
    QLineEdit *m_private = nullptr;
    QLineEdit *m_fax = nullptr;
    QLineEdit *m_mail = nullptr;
    QLineEdit *m_web = nullptr;
};
