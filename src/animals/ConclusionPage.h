#pragma once

#include <QWizardPage>

// The entry wizard's last page: its finish button stores the animal.
class ConclusionPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit ConclusionPage(QWidget *parent);
    int nextId() const override { return -1; }
};
