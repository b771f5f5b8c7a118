#pragma once

#include "DataPage.h"

// The data page of one of the user's own young: prefilled from the young
// each time another young is chosen; its name may stay empty.
class JDataPage : public DataPage
{
    Q_OBJECT
public:
    explicit JDataPage(QWidget *parent);
    int nextId() const override;
    void initializePage() override;

    QString youngKey() const { return m_young; }

private:
    QString m_young;
};
