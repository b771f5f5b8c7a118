/*
 * Supplies the cage tests' data on top of the health fixture: SetUp fixes today's date, addCage
 * writes a cage through the store with its next cleaning computed from the cleaned date, and the
 * stock helpers add animals and a litter of Bella's through the builder.
 */
#include "CageFixture.h"
#include "StoreCages.h"
#include "StoreStock.h"

#include "BECKEN_.h"
#include "Clock.h"

void CageTest::SetUp()
{
    HealthTest::SetUp();
    Clock::setToday(QDate(2009, 3, 9));
}

QString CageTest::addCage(const QString &bez, const QString &cleaned, int cycle)
{
    BECKEN_ cage;
    cage.bez = bez;
    cage.size = "80x40x40";
    cage.bedding = "5";
    cage.cleanedText = cleaned;
    cage.cycle = QString::number(cycle);
    // 28.02.2009 with cycle 7 gives 07.03.2009.
    cage.nextCleanText = QDate::fromString(cleaned, "dd.MM.yyyy").addDays(cycle).toString("dd.MM.yyyy");
    return store().cages().addBecken(cage).trimmed();
}

void CageTest::putInCage(const QString &animal, const QString &cage)
{
    store().stock().setStammField(animal, cage, StammBeckenField);
}

QString CageTest::addStock(const QString &name, const QString &sex)
{
    return m_builder->addStammtier(name, sex).trimmed();
}

QString CageTest::addYoungOfBella(const QString &name)
{
    const QString father = addStock("Bruno", "männlich");
    const QString litter = m_builder->addWurf(m_bella, father, "01.02.2009").trimmed();
    return m_builder->addJungtier(litter, "1", name, "weiblich").trimmed();
}
