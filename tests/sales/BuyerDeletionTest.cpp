#include "ADRESSE_.h"
#include "BuyerDeletion.h"
#include "DataFolderBuilder.h"
#include "EachWriteFailing.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"

#include <gtest/gtest.h>

namespace buyer_deletion {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

// The buyer goes with its long texts or not at all; an unknown buyer is no deletion.
TEST(BuyerDeletionTest, EachFailedWriteKeepsTheBuyerAndTheRunAfterDeletesItWithItsTexts)
{
    DataFolderBuilder folder;
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Meier");
    buyer.ort = QStringLiteral("Bonn");
    buyer.bem = QStringLiteral("kauft gern Rosetten");
    buyer.mail = QStringLiteral("meier@example.org");
    const QString id = store().addresses().addAbnehmer(buyer, false).trimmed();
    const int failed = checkEachWriteFailing([&] { return BuyerDeletion(store()).remove(id); });
    EXPECT_GT(failed, 1);
    EXPECT_TRUE(store().addresses().getAbnehmerNames().isEmpty());
    EXPECT_FALSE(BuyerDeletion(store()).remove(id));
}

} // namespace buyer_deletion
