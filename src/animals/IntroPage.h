#pragma once

#include <QWizardPage>

// The entry wizard's first page: what the wizard does and how to begin.
class IntroPage : public QWizardPage
{
    Q_OBJECT
public:
    explicit IntroPage(QWidget *parent);
    int nextId() const override;
};
