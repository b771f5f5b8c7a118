#pragma once

#include "OwnCoreFixture.h"

#include "AbnehmerRecords.h"
#include "AddressRows.h"
#include "ElternRecords.h"
#include "HerkunftRecords.h"
#include "StammColorRecords.h"
#include "StammExtraRecords.h"
#include "StammRecords.h"
#include "StoreLitters.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"

// The stock records and the litters group stacked on a core of their own, as the
// facade stacks them.
class GroupStackTest : public OwnCoreTest
{
protected:
    QString addStock(const QString &name, const QString &sex)
    {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        animal.status = QStringLiteral("1");
        return m_stock.add(animal, COLOR_(), false).trimmed();
    }

    AddressRows m_addresses{m_core};
    HerkunftRecords m_origins{m_core, m_addresses};
    AbnehmerRecords m_buyers{m_core, m_addresses};
    ElternRecords m_parents{m_core};
    StammExtraRecords m_extras{m_core};
    StammColorRecords m_colours{m_core, m_extras};
    StammRecords m_stock{m_core, m_origins, m_parents, m_colours, m_extras};
    StoreLitters m_litters{m_core, m_buyers, m_extras, m_stock};
};
