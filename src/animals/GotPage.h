#pragma once

#include <QWizardPage>

class DateEdit;
class QLineEdit;
class QPlainTextEdit;

// When and for what an animal from outside arrived, and its birth weight.
class GotPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit GotPage(QWidget *parent);
    int nextId() const override;

    QString arrivalText() const; // empty without a date
    QString price() const;
    QString birthWeight() const;
    QString remarks() const;

private:
    DateEdit *m_arrival = nullptr;
    QLineEdit *m_price = nullptr;
    QLineEdit *m_weight = nullptr;
    QPlainTextEdit *m_remarks = nullptr;
};
