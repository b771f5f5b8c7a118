/*
 * Tests the origin records of the address fixture's origins group: adding, reading by key, by
 * designation and by kennel name, changing, deleting, and building address lines and blocks from
 * them. Every test works through m_origins (and m_buyers in the last one) on the fixture's core,
 * and checks stored rows with onDisk over origin.dbf, address_add.dbf and originanim.dbf. The own
 * breeding record, designated "my breeding", is present once the group is open, and takes its
 * address from the owner settings that setOwner writes. A mail or web address longer than thirty
 * characters is kept as a memo row in address_add.dbf, with -1 left in the origin row.
 */
#include "AddressFixture.h"

#include "ProgramSettings.h"
#include "StoreColumns.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"

namespace {

class HerkunftRecordsTest : public AddressTest
{
protected:
    // Writes the owner's address into the program settings and the kennel name into the core's
    // info; the own breeding record reads both back as its address and clan, so tests call this
    // before reading that record.
    void setOwner()
    {
        ProgramSettings &settings = ProgramSettings::instance();
        settings.writeSystemString(SettingId::OwnerName, "Anna Berg");
        settings.writeSystemString(SettingId::OwnerStreet, "Hofweg 2");
        settings.writeSystemString(SettingId::OwnerPostcode, "54321 Dorf");
        settings.writeSystemString(SettingId::OwnerTown, "Land");
        m_core.setInfo(infokey::CLAN_MAN, "von der Au");
    }

    // The lookup by designation returns the key as stored, padded to seven characters.
    QString myBreedingId() { return m_origins.idByName("my breeding"); }
};

} // namespace

TEST_F(HerkunftRecordsTest, OpeningTheGroupAddsTheOwnBreedingOnce)
{
    // Opening twice must still leave a single own breeding row, so the record is added only when
    // it is absent.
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
    // displayName is first name, a blank and surname, so an empty first name leaves the leading
    // blank.
    EXPECT_EQ(read.displayName, " Huber");
    // Lookups by designation return the key left-justified to seven characters, and name accepts
    // that padded key.
    EXPECT_EQ(m_origins.idByName("Bachs"), key.leftJustified(7)) << "as stored";
    EXPECT_EQ(m_origins.name(key.leftJustified(7)), "Bachs");
    // The kennel lookup simplifies whitespace, so " vom  Bach " finds the origin stored with the
    // kennel "vom Bach".
    EXPECT_EQ(m_origins.idByClan(" vom  Bach "), key.leftJustified(7));
    EXPECT_EQ(m_origins.clan(key), "vom Bach");
    EXPECT_EQ(m_origins.clanByName("Bachs"), "vom Bach");
    EXPECT_EQ(m_origins.fullName(key), " Huber");
    const HERKUNFT_ byName = m_origins.getByName("Bachs");
    EXPECT_EQ(byName.id, key.leftJustified(7));
    EXPECT_EQ(byName.nachname, "Huber");
}

TEST_F(HerkunftRecordsTest, UnknownKeysGiveEmptyRecordsAndNullTexts)
{
    // An unknown key gives a record holding only that key, with texts empty but not null.
    const HERKUNFT_ byId = m_origins.get("77");
    EXPECT_EQ(byId.id, "77");
    EXPECT_TRUE(byId.bez.isEmpty() && !byId.bez.isNull());
    const HERKUNFT_ byName = m_origins.getByName("Niemand");
    EXPECT_EQ(byName.id, "");
    EXPECT_EQ(byName.bez, "Niemand");
    // Single-value lookups of unknown keys or designations give null strings, address lines an
    // empty list, and del false.
    EXPECT_TRUE(m_origins.name("77").isNull());
    EXPECT_TRUE(m_origins.clanByName("Niemand").isNull());
    EXPECT_TRUE(m_origins.addressLines("Niemand").isEmpty());
    EXPECT_EQ(m_origins.addressText("77", true), "");
    EXPECT_FALSE(m_origins.del("77"));
}

TEST_F(HerkunftRecordsTest, MailAndWebAddressesOverThirtyCharactersGoToTheMemos)
{
    // Nineteen letters plus the twelve-character domain give 31 characters, one over the limit;
    // mail30 drops the first letter and sits exactly at 30.
    const QString mail31 = QString("m").repeated(19) + "@abcdefghi.d";
    const QString mail30 = mail31.mid(1);
    const QString web40 = "https://www." + QString("w").repeated(25) + ".de";
    ASSERT_EQ(mail31.size(), 31);
    ASSERT_EQ(web40.size(), 40);
    const QString longKey = m_origins.add(origin("Lang", mail31, web40), false).trimmed();
    const QString shortKey = m_origins.add(origin("Kurz", mail30), false).trimmed();

    EXPECT_EQ(m_origins.get(longKey).mail, mail31);
    EXPECT_EQ(m_origins.get(longKey).http, web40);
    EXPECT_EQ(m_origins.get(shortKey).mail, mail30);
    // An overlong address leaves -1 in its column; the memo row's ID is the origin key followed by
    // hm for mail or hh for web.
    EXPECT_EQ(onDisk("origin.dbf", {"BEZ", "MAIL", "HTTP"}),
              (QStringList{"my breeding||", "Lang|-1|-1", "Kurz|" + mail30 + "|"}));
    EXPECT_EQ(onDisk("address_add.dbf", {"ID", "ADDR"}),
              (QStringList{longKey + "hm|" + mail31, longKey + "hh|" + web40}));
}

TEST_F(HerkunftRecordsTest, ModifyingWritesEveryColumnAndKeepsANullMail)
{
    // The 35-character mail already goes to a memo when the origin is added.
    HERKUNFT_ o = origin("Bachs", QString("x").repeated(35));
    o.strasse = "Bachweg";
    const QString key = m_origins.add(o, false);
    // Only id, bez and clan are set; mod writes blanks for the other null members but leaves a
    // null mail, so its memo and marker stay.
    HERKUNFT_ changed;
    changed.id = key;
    changed.bez = "  Bach  ";
    changed.clan = "am Bach";
    m_origins.mod(changed);
    const HERKUNFT_ read = m_origins.get(key);
    // The designation is trimmed when written.
    EXPECT_EQ(read.bez, "Bach");
    EXPECT_EQ(read.strasse, "") << "a null member stores blanks";
    EXPECT_EQ(read.clan, "am Bach");
    EXPECT_EQ(read.mail, QString("x").repeated(35)) << "a null mail leaves it";
}

TEST_F(HerkunftRecordsTest, TheOwnBreedingIsTheOwnersAddress)
{
    setOwner();
    const QString key = myBreedingId();
    const HERKUNFT_ own = m_origins.get(key);
    EXPECT_EQ(own.id, key);
    EXPECT_EQ(own.vorname, "");
    EXPECT_EQ(own.nachname, "Anna Berg");
    EXPECT_EQ(own.strasse, "Hofweg 2");
    EXPECT_EQ(own.plz, "54321 Dorf");
    EXPECT_EQ(own.ort, "Land");
    EXPECT_EQ(own.clan, "von der Au");
    EXPECT_EQ(own.displayName, " Anna Berg");
    EXPECT_EQ(m_origins.getByName("my breeding").nachname, "Anna Berg");
    EXPECT_EQ(m_origins.clan(key), "von der Au");
    EXPECT_EQ(m_origins.clanByName("my breeding"), "von der Au");
    // Nine entries: salutation and name, street, postcode and town, phone, four more, and the
    // kennel last; the own breeding gives "54321 Dorf " as its third.
    EXPECT_EQ(m_origins.addressLines("my breeding"),
              (QStringList{" Anna Berg", "Hofweg 2", "54321 Dorf ", "", "", "", "", "", "von der Au"}));
    // addressText drops the display name's leading blank and ends each of its three lines with a
    // newline; with true it yields the same lines as an HTML table.
    EXPECT_EQ(m_origins.addressText(key, false), "Anna Berg\nHofweg 2\n54321 Dorf\n");
    EXPECT_EQ(m_origins.addressText(key, true),
              "<table><tr><td>Anna Berg</td></tr><tr><td>Hofweg 2</td></tr><tr><td>54321 Dorf</td></tr></table>");
}

// Containment marks the own breeding for the readers; the address block wants equality.
TEST_F(HerkunftRecordsTest, ADesignationHoldingTheOwnBreedingCountsOnlyForContainment)
{
    setOwner();
    HERKUNFT_ o = origin("not my breeding");
    o.vorname = "Karl";
    o.plz = "111";
    o.ort = "Ort";
    const QString key = m_origins.add(o, false);
    // Because the designation contains "my breeding", get returns the owner's surname in place of
    // the stored one.
    EXPECT_EQ(m_origins.get(key).nachname, "Anna Berg");
    // The address block still uses the stored first name, surname, postcode and town, so it goes
    // by the exact designation only.
    EXPECT_EQ(m_origins.addressText(key, false), "Karl Huber\n\n111 Ort\n");
    EXPECT_EQ(m_origins.addressLines("not my breeding").size(), 9);
}

TEST_F(HerkunftRecordsTest, AddressLinesAndBlockOfAnOrigin)
{
    HERKUNFT_ o = origin("Bachs");
    o.anrede = "Frau";
    o.vorname = "Ida";
    o.plz = "999";
    o.ort = "Tal";
    o.telp = "0123";
    const QString key = m_origins.add(o, false);
    // The salutation appears in addressLines but not in the address block, and the fourth entry
    // holds the phone number.
    EXPECT_EQ(m_origins.addressLines("Bachs"),
              (QStringList{"Frau Ida Huber", "", "999 Tal", "0123", "", "", "", "", "vom Bach"}));
    EXPECT_EQ(m_origins.addressText(key, true),
              "<table><tr><td>Ida Huber</td></tr><tr><td></td></tr><tr><td>999 Tal</td></tr></table>");
}

TEST_F(HerkunftRecordsTest, SetClanWritesTheOriginNamedByItsDesignation)
{
    const QString key = m_origins.add(origin("Bachs"), false);
    HERKUNFT_ o;
    o.bez = "Bachs";
    o.clan = "vom Berg";
    // setClan finds the row by designation alone; o carries no key.
    m_origins.setClan(o);
    EXPECT_EQ(m_origins.clan(key), "vom Berg");
}

TEST_F(HerkunftRecordsTest, DeletingAnOriginTakesItsBoughtAnimalsAndMemosAlong)
{
    // Both addresses of the origin to be deleted go to memos, the kept origin has only a mail
    // memo.
    const QString gone = m_origins.add(origin("Weg", QString("a").repeated(31), QString("b").repeated(31)), false);
    const QString stays = m_origins.add(origin("Bleibt", QString("c").repeated(31)), false);
    for (const auto &[originKey, animal] : {std::pair{gone, "11"}, {gone, "12"}, {stays, "13"}}) {
        HERKUNFTTIER_ b;
        b.id = originKey;
        b.tid = animal;
        m_group.addHerkunftTier(b);
    }
    // Deleting an origin removes its row, its bought-animal rows and its memo rows, and leaves
    // those of the other origin.
    ASSERT_TRUE(m_origins.del(gone));
    EXPECT_TRUE(m_origins.name(gone).isNull());
    EXPECT_EQ(onDisk("originanim.dbf", {"ID", "T_ID"}), QStringList{stays + "|13"});
    EXPECT_EQ(onDisk("address_add.dbf", {"ID"}), QStringList{stays + "hm"});
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

TEST_F(HerkunftRecordsTest, AnEmptyRemarkOfAnOriginOrBuyerReadsBackEmptyNotNull)
{
    // A remark never set reads back empty but not null, for origins and buyers alike.
    const HERKUNFT_ read = m_origins.get(m_origins.add(origin("Bachs"), false));
    EXPECT_TRUE(read.bem.isEmpty() && !read.bem.isNull());
    const QString buyerKey = m_buyers.add(person("Kunde"), false);
    ASSERT_FALSE(buyerKey.isEmpty());
    const ADRESSE_ bought = m_buyers.get(buyerKey);
    EXPECT_TRUE(bought.bem.isEmpty() && !bought.bem.isNull());
}
