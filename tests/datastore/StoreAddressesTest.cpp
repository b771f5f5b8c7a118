/*
 * Tests the bought-animal rows of origins. modHerkunftTier appends a row when none exists and
 * otherwise overwrites it, blanking null members. setHerkunftTierHerkunft moves an animal to
 * another origin, and getHerkunftTierYears collects the purchase years.
 */
#include "AddressFixture.h"

#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"

namespace {

using StoreAddressesTest = AddressTest;

} // namespace

TEST_F(StoreAddressesTest, BoughtAnimalsAreAddedChangedAndMoved)
{
    const QString first = m_group.addHerkunft(origin("Erste"), false);
    const QString second = m_group.addHerkunft(origin("Zweite"), false);
    HERKUNFTTIER_ b;
    b.id = first;
    b.tid = "42";
    b.got = "03.04.2021";
    b.euro = "25";
    m_group.modHerkunftTier(b); // no row yet: appended
    ASSERT_TRUE(m_group.hasHerkunftTier("42"));
    HERKUNFTTIER_ read = m_group.getHerkunftTier("42");
    EXPECT_EQ(read.got, "03.04.2021");
    EXPECT_EQ(read.gotDate, QDate(2021, 4, 3));
    EXPECT_EQ(read.euro, "25");
    // The read record fills the data columns but leaves the origin and animal keys null.
    EXPECT_TRUE(read.id.isNull() && read.tid.isNull());

    HERKUNFTTIER_ change;
    change.tid = "42";
    change.bem = "ruhig";
    m_group.modHerkunftTier(change);
    read = m_group.getHerkunftTier("42");
    EXPECT_EQ(read.got, "") << "a null date stores a blank date";
    EXPECT_EQ(read.euro, "");
    EXPECT_EQ(read.bem, "ruhig");

    HERKUNFTTIER_ move;
    move.id = second;
    move.tid = "42";
    m_group.setHerkunftTierHerkunft(move);
    EXPECT_EQ(onDisk("originanim.dbf", {"ID", "T_ID", "ART"}), QStringList{second + "|42|3"});
    // An unknown animal key gives a default-constructed record.
    EXPECT_EQ(m_group.getHerkunftTier("43"), HERKUNFTTIER_{});
}

TEST_F(StoreAddressesTest, PurchaseYearsAreDistinctSortedAndPlausible)
{
    const QString key = m_group.addHerkunft(origin("Bachs"), false);
    int animal = 1;
    // Each year appears once and the list is sorted. 2020 appears twice but gives one entry, the
    // empty date and 1970 are dropped, and 1971 stays.
    for (const char *got : {"01.01.2020", "05.05.1970", "", "01.02.2018", "09.09.2020", "31.12.1971"}) {
        HERKUNFTTIER_ b;
        b.id = key;
        b.tid = QString::number(animal++);
        b.got = got;
        m_group.addHerkunftTier(b);
    }
    EXPECT_EQ(m_group.getHerkunftTierYears(), (QList<int>{1971, 2018, 2020}));
}
