#pragma once

#include <QWizardPage>

class QCheckBox;
class QLineEdit;

// A typed origin that names no known one: its kennel-name suffix and whether
// its address is entered now.
class HerkunftPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit HerkunftPage(QWidget *parent);
    int nextId() const override;

    QString kennelName() const;

private:
    QLineEdit *m_clan = nullptr;
    QCheckBox *m_address = nullptr;
};
