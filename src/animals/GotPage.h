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
    // The birth weight as a wizard field: the data page asks for its birth date.
    static inline const QString BirthWeightField = QStringLiteral("geb_gewicht");

    explicit GotPage(QWidget *parent);
    int nextId() const override;
    // A price that is no amount keeps the user on the page.
    bool validatePage() override;

    QString arrivalText() const; // empty without a date
    QString price() const; // as stored: "12,50" is "12.5"
    QString birthWeight() const;
    QString remarks() const;

private:
    DateEdit *m_arrival = nullptr;
    QLineEdit *m_price = nullptr;
    QLineEdit *m_weight = nullptr;
    QPlainTextEdit *m_remarks = nullptr;
};
