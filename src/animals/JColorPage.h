#pragma once

#include "ColorPage.h"

// The colour page of one of the user's own young: prefilled from the young's
// colour row each time another young is chosen.
class JColorPage : public ColorPage
{
    Q_OBJECT
public:
    explicit JColorPage(QWidget *parent);
    int nextId() const override;
    void initializePage() override;

    QString youngKey() const { return m_young; }

private:
    QString m_young;
};
