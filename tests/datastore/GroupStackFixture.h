#pragma once

#include "OwnCoreFixture.h"
#include "StoreAddresses.h"

#include "AddressRows.h"
#include "ElternRecords.h"
#include "JungtierLists.h"
#include "JungtierRecords.h"
#include "StoreStock.h"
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
        return m_stock.addStammtier(animal, COLOR_(), false).trimmed();
    }

    AddressRows m_addresses{m_core};
    StoreAddresses m_addressGroup{m_core, m_addresses};
    ElternRecords m_parents{m_core};
    StoreStock m_stock{m_core, m_addressGroup, m_parents};
    JungtierRecords m_young{m_core, m_addressGroup, m_stock};
    JungtierLists m_youngLists{m_core, m_young};
};
