/*
 * Writes a vet, a buyer with a 31-character mail, an origin and an origin's animal through
 * store().addresses(), then reopens the store and reads them back. The test also checks that a
 * bare ID passed to getPartnerName is read as an origin key, and that the long mail sits in the
 * memo under the buyer ID plus "am". Deleting the origin must remove its animal link, and no
 * warning may be reported along the way.
 */
#include "StoreAddresses.h"
#include "StoreFixture.h"

#include "ADRESSE_.h"
#include "AddressRows.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"

namespace {

using AddressFacadeTest = StoreTest;

} // namespace

// The windows reach the address groups through the store; what they write survives a reopening.
TEST_F(AddressFacadeTest, AddressesOfEveryKindSurviveReopening)
{
    store().openDatabase();
    ADRESSE_ vet;
    vet.bez = "Dr. Bell";
    const QString vetId = store().addresses().addArzt(vet);
    ADRESSE_ buyer;
    buyer.bez = "Meier";
    buyer.mail = QString("m").repeated(31);
    const QString buyerId = store().addresses().addAbnehmer(buyer, false);
    HERKUNFT_ origin;
    origin.bez = "Bachs";
    const QString originId = store().addresses().addHerkunft(origin, false);
    HERKUNFTTIER_ bought;
    bought.id = originId;
    bought.tid = "7";
    store().addresses().addHerkunftTier(bought);

    reopen();
    EXPECT_EQ(store().addresses().getPartnerName(store().addresses().getPartnerId("Dr. Bell", 1)), "Dr. Bell");
    // The vet's bare number is looked up as an origin key, and here that key belongs to the
    // own-breeding row that the store adds when it opens.
    EXPECT_EQ(store().addresses().getPartnerName(vetId), "my breeding") << "a bare ID names an origin";
    EXPECT_EQ(store().addresses().getAbnehmer(buyerId).mail, QString("m").repeated(31));
    EXPECT_EQ(store().addresses().getAbnehmerName(buyerId), "Meier");
    EXPECT_TRUE(store().addresses().hasHerkunftTier("7"));
    // Thirty-one characters are more than the buyer's 30-character mail column, so the value must
    // be found in the memo.
    EXPECT_TRUE(AddressRows(ObjectDataStoreTestAccess::core()).hasMemo(buyerId + "am"));
    EXPECT_TRUE(store().addresses().delHerkunft(originId));
    EXPECT_FALSE(store().addresses().hasHerkunftTier("7"));
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join('\n').toStdString();
}
