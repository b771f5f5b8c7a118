#pragma once

#include <QWizardPage>

class DateEdit;
class QComboBox;
class QLineEdit;

// Name, sex, birth date, studbook number and chip code of the new animal.
class DataPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit DataPage(QWidget *parent);
    int nextId() const override;
    // A birth weight needs a birth date: without one the user hears that the weight is not stored.
    bool validatePage() override;

    QString name() const;
    QString sexText() const;
    QString birthText() const; // empty without a date
    QString studbookNumber() const;
    QString chip() const;

public slots:
    void calcOhrmarke();

protected:
    // The own young's variant: its own subtitle, a name that may stay empty.
    DataPage(QWidget *parent, bool young);

    QLineEdit *m_name = nullptr;
    QComboBox *m_sex = nullptr;
    DateEdit *m_birth = nullptr;
    QLineEdit *m_code = nullptr;
    QLineEdit *m_chip = nullptr;
};
