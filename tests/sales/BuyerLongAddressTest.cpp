#include "ADRESSE_.h"
#include "DataFolderBuilder.h"
#include "DbfRows.h"
#include "EachWriteFailing.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "WriteCheck.h"

#include "AppPaths.h"

#include <gtest/gtest.h>

namespace buyer_long_address {

ObjectDataStore &store() { return ObjectDataStore::instance(); }

QStringList memoKeys()
{
    return dbfRowsOf(AppPaths::instance().basePath() + "address_add.dbf", {"ID"});
}

// A buyer's row and the memo of its long address are written whole or not at
// all: added with a long e-mail, and that e-mail made short again.
TEST(BuyerLongAddressTest, TheRowAndItsMemoAreWrittenWholeOrNotAtAll)
{
    DataFolderBuilder folder;
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Meier");
    buyer.mail = QString("m").repeated(40) + "@example.org";
    QString id;
    EXPECT_GT(checkEachWriteFailing([&] {
                  id = store().addresses().addAbnehmer(buyer, false);
                  return !id.isNull();
              }),
              1);
    EXPECT_EQ(memoKeys(), QStringList{id.trimmed() + "am"});
    EXPECT_EQ(store().addresses().getAbnehmer(id).mail, buyer.mail);

    ADRESSE_ shorter = store().addresses().getAbnehmer(id);
    shorter.mail = QStringLiteral("kurz@example.org");
    EXPECT_GT(checkEachWriteFailing([&] {
                  const WriteCheck check(store());
                  store().addresses().modAbnehmer(shorter);
                  return check.ok();
              }),
              1);
    EXPECT_TRUE(memoKeys().isEmpty());
    EXPECT_EQ(store().addresses().getAbnehmer(id).mail, "kurz@example.org");
}

} // namespace buyer_long_address
