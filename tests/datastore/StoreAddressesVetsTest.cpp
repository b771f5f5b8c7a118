/*
 * Tests the vet table and the partner-key helpers: vets added under counter-based keys, read by
 * key and by name, overwritten, and deleted while their illness records stay. Further tests map
 * designations to partner keys by kind and check the rule four address tables follow when their
 * key counter names a taken key.
 */
#include "AddressFixture.h"

#include "StoreColumns.h"
#include "ADRESSE_.h"

namespace {

using StoreAddressesVetsTest = AddressTest;

} // namespace

TEST_F(StoreAddressesVetsTest, NamesFollowTheIdTextsAsCharacters)
{
    m_group.addArzt(person("Eins"));
    m_group.addArzt(person("Zwei"));
    // Setting ARZT_ID to 10 makes the third vet's key "10".
    m_core.setInfo("ARZT_ID", "10");
    m_group.addArzt(person(""));
    EXPECT_EQ(onDisk("azt.dbf", {"ID"}), (QStringList{"1", "2", "10"}));
    // Names follow the keys sorted as text. "10" sorts between "1" and "2", so the unnamed vet
    // lands in the middle.
    EXPECT_EQ(m_group.getArztNames(), (QStringList{"Eins", "", "Zwei"}));
}

TEST_F(StoreAddressesVetsTest, AVetIsWrittenReadAndOverwritten)
{
    // The designation has surrounding blanks and the mail is 40 characters long.
    ADRESSE_ bell = person("  Dr. Bell ", QString("v").repeated(40));
    bell.bem = " Praxis\r\n  mittwochs zu ";
    const QString key = m_group.addArzt(bell);
    // A second vet with the same designation is added under the next key.
    EXPECT_EQ(m_group.addArzt(person("Dr. Bell")), "2") << "no duplicate test";
    const ADRESSE_ read = m_group.getArzt(key);
    EXPECT_EQ(read.id, key);
    EXPECT_EQ(read.bez, "Dr. Bell");
    EXPECT_EQ(read.mail, QString("v").repeated(30)) << "vets keep no memos";
    // getArzt leaves displayName null, while getArztByName fills it, here with the fixture
    // person's name.
    EXPECT_TRUE(read.displayName.isNull());
    const ADRESSE_ byName = m_group.getArztByName("Dr. Bell");
    EXPECT_EQ(byName.id, key) << "trimmed";
    EXPECT_EQ(byName.displayName, "Eva Stein");
    EXPECT_EQ(byName.bem, " Praxis\r\n  mittwochs zu ") << "its editor's read keeps the remark as stored";
    EXPECT_EQ(read.bem, byName.bem);
    EXPECT_EQ(m_group.getArztIdByName("Dr. Bell"), key.leftJustified(7));
    // An unknown key gives AddressRows::emptyAddress carrying that key.
    EXPECT_EQ(m_group.getArzt("9"), AddressRows::emptyAddress("9", ""));

    ADRESSE_ change;
    change.id = key;
    change.bez = " Dr. Kern ";
    // modArzt trims bez and writes members left null, such as nachname, as empty.
    m_group.modArzt(change);
    EXPECT_EQ(m_group.getArztName(key), "Dr. Kern");
    EXPECT_EQ(m_group.getArzt(key).nachname, "");
}

TEST_F(StoreAddressesVetsTest, DeletingAVetKeepsItsIllnessRecordsWithNoVet)
{
    const QString vet = m_group.addArzt(person("Dr. Bell"));
    const QString other = m_group.addArzt(person("Dr. Kern"));
    int n = 0;
    // Illness rows 1 and 3 name the vet that is deleted, and row 2 names the other one.
    for (const QString &azid : {vet, other, vet}) {
        const QString id = QString::number(++n);
        ASSERT_TRUE(m_core.appendRow(store::TableId::Ill, [&](rows::FieldWriter &w) {
            w.text(col::ID, id).text(col::AZID, azid).text(col::TID, "7");
        }));
    }
    ASSERT_TRUE(m_core.appendRow(store::TableId::Idau, [](rows::FieldWriter &w) { w.text(col::KID, "1"); }));
    ASSERT_TRUE(m_group.delArzt(vet));
    // The rows naming the deleted vet lose their AZID but stay in ill.dbf, and idau.dbf is not
    // touched.
    EXPECT_EQ(onDisk("ill.dbf", {"ID", "AZID", "TID"}), (QStringList{"1||7", "2|" + other + "|7", "3||7"}));
    EXPECT_EQ(onDisk("idau.dbf", {"KID"}), QStringList{"1"});
    EXPECT_EQ(onDisk("azt.dbf", {"BEZ"}), QStringList{"Dr. Kern"});
    // A second delete of the same key finds no row and returns false.
    EXPECT_FALSE(m_group.delArzt(vet));
    ASSERT_TRUE(m_group.delArzt(other));
    EXPECT_EQ(onDisk("ill.dbf", {"ID", "AZID"}), (QStringList{"1|", "2|", "3|"}));
}

TEST_F(StoreAddressesVetsTest, PartnerKeysOfEachKindRoundTrip)
{
    m_core.setInfo("ARZT_ID", "5");
    m_group.addArzt(person("Dr. Bell"));
    m_group.addExtraAdresse(person("Futterhaus"), false);
    m_group.addHerkunft(origin("Futterhaus"), false);
    const QString originId = m_group.getHerkunftIdByName("Futterhaus");
    struct Case
    {
        int kind;
        QString designation;
        QString key;
    };
    // Kind 1 gives "a" plus the vet key padded to eight characters. Kind 2 gives "x" plus the
    // extra-address key, and kinds 0 and 7 give the origin key. Each key maps back to its
    // designation.
    const QList<Case> cases{
        {1, "Dr. Bell", "a5      "},
        {2, "Futterhaus", "x1"},
        {0, "Futterhaus", originId},
        {7, "Futterhaus", originId},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(m_group.getPartnerId(c.designation, c.kind), c.key) << c.kind;
        EXPECT_EQ(m_group.getPartnerName(c.key), c.designation) << c.kind;
    }
    EXPECT_EQ(m_group.getPartnerName("a5"), "Dr. Bell");
    // An unknown designation gives just the kind's prefix.
    EXPECT_EQ(m_group.getPartnerId("Niemand", 1), "a");
    EXPECT_EQ(m_group.getPartnerId("Niemand", 2), "x");
    EXPECT_TRUE(m_group.getPartnerName("x9").isNull()) << "an x key is never an origin";
}

// Every table takes its new keys by the one rule: a counter naming a taken key
// moves on to the record count + 10.
TEST_F(StoreAddressesVetsTest, EveryAddressTableStepsOverATakenCounter)
{
    struct Case
    {
        const char *counter;
        std::function<QString()> add;
    };
    int n = 0;
    const QList<Case> cases{
        {"HERKUNFT_ID", [&] { return m_group.addHerkunft(origin(QString::number(++n)), false); }},
        {"ABNEHMER_ID", [&] { return m_group.addAbnehmer(person(QString::number(++n)), false); }},
        {"EXTRAADD_ID", [&] { return m_group.addExtraAdresse(person(QString::number(++n)), false); }},
        {"ARZT_ID", [&] { return m_group.addArzt(person(QString::number(++n))); }},
    };
    for (const Case &c : cases) {
        const QString first = c.add();
        ASSERT_FALSE(first.isEmpty()) << c.counter;
        m_core.setInfo(c.counter, first);
        const QString next = c.add();
        // Example for buyers: there is one row and the counter is set to the taken "1", so the
        // next key is 1 + 10 = 11 and the counter moves to 12. Origins with two rows give 12 and
        // 13.
        const int rows = first == "1" ? 1 : 2; // the origins hold the own breeding as well
        EXPECT_EQ(next, QString::number(rows + 10)) << c.counter;
        EXPECT_EQ(m_core.info(c.counter), QString::number(rows + 11)) << c.counter;
    }
}
