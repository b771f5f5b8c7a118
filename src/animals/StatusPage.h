#pragma once

#include <QWizardPage>

class QButtonGroup;
class QComboBox;

// Breeding or standard status, breeding group, detail and cage of the new animal.
class StatusPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit StatusPage(QWidget *parent);
    int nextId() const override;

    bool breeding() const;
    QString groupText() const;
    int detail() const;
    QString cageText() const;

public slots:
    void checker(int id);

private:
    QButtonGroup *m_choice = nullptr;
    QComboBox *m_group = nullptr;
    QComboBox *m_detail = nullptr;
    QComboBox *m_cage = nullptr;
};
