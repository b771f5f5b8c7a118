#pragma once

#include "OwnCoreFixture.h"
#include "StoreAddresses.h"

#include "AddressRows.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"

// The stock and litters groups stacked on a core of their own, as the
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
    StoreStock m_stock{m_core, m_addressGroup};
    StoreLitters m_litters{m_core, m_addressGroup, m_stock};
};
