/*
 * Tests how the length of an owner's ID meets the seven-character memo key, which is the ID
 * followed by two letters such as "hm", "hh", "am" or "ah". setCounters sets the origin and buyer
 * counters so that the next add of each gets the same given ID. With six or more characters the
 * key would no longer fit: long buyer values are then cut to the column and reported once, and no
 * memo is written. Five-character IDs still use memos, and memo keys longer than the column are
 * refused.
 */
#include "AddressFixture.h"

#include "StoreColumns.h"
#include "ADRESSE_.h"
#include "HERKUNFT_.h"

namespace {

// A memo key is the owner's ID and two letters in seven characters.
class AddressMemoKeyTest : public AddressTest
{
protected:
    void setCounters(const QString &id)
    {
        // The group is opened before the counters are set so that the own-breeding row has already
        // taken its key, and the next origin gets exactly the given ID.
        m_core.openGroup(store::TableGroup::Herkunft); // the own breeding takes its key first
        m_core.setInfo("HERKUNFT_ID", id);
        m_core.setInfo("ABNEHMER_ID", id);
    }
};

// The trailing comments give the lengths. Both origin values fit the origin's 50 characters; both
// buyer values exceed the buyer's 30.
const QString OriginMail = "origin." + QString("o").repeated(30) + "@x.de"; // 42
const QString OriginWeb = "www." + QString("p").repeated(40) + ".de";      // 47
const QString BuyerMail = "buyer." + QString("b").repeated(30) + "@x.de";   // 41
const QString BuyerWeb = "www." + QString("q").repeated(33) + ".de";        // 40

} // namespace

TEST_F(AddressMemoKeyTest, AnOriginAndABuyerWithOneSixCharacterIdKeepTheirAddressesApart)
{
    // Six digits plus two letters make eight characters, one more than the key column holds. The
    // origin and the buyer would share that key if it were cut to seven.
    setCounters("123456");
    ASSERT_EQ(m_group.addHerkunft(origin("Zucht", OriginMail, OriginWeb), false), "123456");
    ASSERT_EQ(m_group.addAbnehmer(person("Kunde", BuyerMail, BuyerWeb), false), "123456");

    const HERKUNFT_ o = m_group.getHerkunft("123456");
    EXPECT_EQ(o.mail, OriginMail) << "fits the origin's 50 characters";
    EXPECT_EQ(o.http, OriginWeb);
    const ADRESSE_ b = m_group.getAbnehmer("123456");
    EXPECT_EQ(b.mail, BuyerMail.left(30));
    EXPECT_EQ(b.http, BuyerWeb.left(30));
    EXPECT_TRUE(onDisk("address_add.dbf", {"ID"}).isEmpty()) << "no memo that two owners would share";
    EXPECT_EQ(onDisk("export.dbf", {"MAIL", "HTTP"}), QStringList{BuyerMail.left(30) + "|" + BuyerWeb.left(30)});

    // Only the buyer's values are cut. A single warning names both original values, and the
    // origin, whose values fit, reports nothing.
    ASSERT_EQ(m_reporter.warnings.size(), 1) << "the buyer's cut, once";
    EXPECT_TRUE(m_reporter.warnings.first().contains(BuyerMail));
    EXPECT_TRUE(m_reporter.warnings.first().contains(BuyerWeb));
}

TEST_F(AddressMemoKeyTest, FiveCharacterIdsStillUseTheMemos)
{
    setCounters("12345");
    m_group.addHerkunft(origin("Zucht", OriginMail, OriginWeb), false);
    m_group.addAbnehmer(person("Kunde", BuyerMail, BuyerWeb), false);
    // Five digits plus two letters fill the seven characters exactly. The memo rows appear in the
    // order they were written: origin mail, origin web, buyer mail, buyer web.
    EXPECT_EQ(onDisk("address_add.dbf", {"ID", "ADDR"}),
              (QStringList{"12345hm|" + OriginMail, "12345hh|" + OriginWeb, "12345am|" + BuyerMail,
                           "12345ah|" + BuyerWeb}));
    EXPECT_EQ(m_group.getAbnehmer("12345").http, BuyerWeb);
    EXPECT_EQ(m_group.getHerkunft("12345").mail, OriginMail);
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

TEST_F(AddressMemoKeyTest, ModifyingWithALongIdKeepsWhatFitsAndReportsOnce)
{
    setCounters("1234567");
    const QString key = m_group.addAbnehmer(person("Kunde"), false);
    ADRESSE_ change = person("Kunde", BuyerMail);
    change.id = key;
    m_group.modAbnehmer(change);
    EXPECT_EQ(m_group.getAbnehmer(key).mail, BuyerMail.left(30));
    EXPECT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_TRUE(onDisk("address_add.dbf", {"ID"}).isEmpty());
}

// A nine-character key is refused with a warning rather than cut to "1234567", which would
// overwrite the existing memo.
TEST_F(AddressMemoKeyTest, AMemoKeyLongerThanTheColumnIsRefused)
{
    m_addresses.addMemo("1234567", "frei");
    m_addresses.addMemo("1234567am", "fremd");
    EXPECT_EQ(m_addresses.memo("1234567"), "frei");
    EXPECT_EQ(m_reporter.warnings.size(), 1);
}

TEST_F(AddressMemoKeyTest, DeletingAnOwnerWithALongIdLeavesOtherMemos)
{
    // The memo of an owner "12345" whose suffix is "67" in a foreign folder; a
    // cut key "1234567hm" would land on it.
    m_addresses.addMemo("1234567", "fremd");
    setCounters("1234567");
    // Adding and then deleting an owner with a seven-digit ID must not remove the foreign memo
    // under "1234567".
    ASSERT_TRUE(m_group.delAbnehmer(m_group.addAbnehmer(person("Kunde"), false)));
    ASSERT_TRUE(m_group.delHerkunft(m_group.addHerkunft(origin("Zucht"), false)));
    EXPECT_EQ(onDisk("address_add.dbf", {"ID"}), QStringList{"1234567"});
}
