#pragma once

#include "OwnCoreFixture.h"
#include "StoreAddresses.h"

#include "AddressRows.h"
#include "ElternRecords.h"
#include "JungtierLists.h"
#include "JungtierRecords.h"
#include "StammColorRecords.h"
#include "StammExtraRecords.h"
#include "StammRecords.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"

// The stock and young groups stacked on a core of their own, as the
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
    StoreAddresses m_addressGroup{m_core, m_addresses};
    ElternRecords m_parents{m_core};
    StammExtraRecords m_extras{m_core};
    StammColorRecords m_colours{m_core, m_extras};
    StammRecords m_stock{m_core, m_addressGroup, m_parents, m_colours, m_extras};
    JungtierRecords m_young{m_core, m_addressGroup, m_extras};
    JungtierLists m_youngLists{m_core, m_young};
};
