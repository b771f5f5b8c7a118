#include "StoreFixture.h"

#include "AddressRows.h"
#include "HERKUNFT_.h"
#include "HerkunftRecords.h"

#include <QTemporaryDir>

namespace {

// The origins group on a core of its own, without the facade.
class HerkunftRecordsTest : public StoreTest
{
protected:
    QTemporaryDir m_dir;
    StoreCore m_core{m_dir.path()};
    AddressRows m_addresses{m_core};
    HerkunftRecords m_origins{m_core, m_addresses};
};

HERKUNFT_ origin(const QString &designation, const QString &mail = QString())
{
    HERKUNFT_ o;
    o.bez = designation;
    o.nachname = QStringLiteral("Huber");
    o.clan = QStringLiteral("vom Bach");
    o.mail = mail;
    return o;
}

} // namespace

TEST_F(HerkunftRecordsTest, OpeningTheGroupAddsTheOwnBreedingOnce)
{
    m_core.openGroup(store::TableGroup::Herkunft);
    m_core.openGroup(store::TableGroup::Herkunft);
    EXPECT_EQ(m_origins.names(), QStringList{"my breeding"});
}

TEST_F(HerkunftRecordsTest, AnOriginIsReadBackByKeyDesignationAndKennel)
{
    const QString key = m_origins.add(origin("Bachs"), false);
    ASSERT_FALSE(key.isEmpty());
    const HERKUNFT_ read = m_origins.get(key);
    EXPECT_EQ(read.bez, "Bachs");
    EXPECT_EQ(read.nachname, "Huber");
    EXPECT_EQ(read.displayName, " Huber");
    EXPECT_EQ(m_origins.idByName("Bachs"), key.leftJustified(7)) << "as stored";
    EXPECT_EQ(m_origins.idByClan(" vom  Bach "), key.leftJustified(7));
    EXPECT_EQ(m_origins.clan(key), "vom Bach");
}

TEST_F(HerkunftRecordsTest, ALongMailAddressLivesInTheAddressMemo)
{
    const QString mail = QStringLiteral("someone.with.a.long.name@breeders-of-the-valley.example");
    const QString key = m_origins.add(origin("Bachs", mail), false);
    EXPECT_EQ(m_origins.get(key).mail, mail);
    EXPECT_EQ(m_addresses.memo(key.trimmed() + "hm"), mail);
}
