#pragma once

#include "HealthFixture.h"

#include <QDate>

// The health fixture with the clock on 9 March 2009 and cages made through the store.
class CageTest : public HealthTest
{
protected:
    void SetUp() override;

    // A cage cleaned on the day with the cycle; the next cleaning follows from them. Its ID, trimmed.
    QString addCage(const QString &bez, const QString &cleaned, int cycle);
    void putInCage(const QString &animal, const QString &cage);
    QString addStock(const QString &name, const QString &sex);
    // A litter of Bella's with one young animal; the young's key.
    QString addYoungOfBella(const QString &name);

    static constexpr int StammBeckenField = 14;
};
