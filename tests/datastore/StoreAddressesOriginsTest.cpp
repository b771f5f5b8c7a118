/*
 * Tests the origin records of the address group: adding them, reading them back by key,
 * designation and kennel name, changing every column or only the contact columns, deleting them
 * together with their bought animals and memos, and the own-breeding record filled from the
 * owner's settings. Each test works through m_group and m_core from the address fixture. Results
 * are checked through the group's getters or through onDisk, which lists chosen columns of a table
 * file joined by "|". Mail and web texts over thirty characters go into address_add.dbf rows,
 * keyed by the origin key plus "hm" or "hh", and the tests check that these rows follow each write
 * and delete.
 */
#include "AddressFixture.h"

#include "AddressLongTexts.h"
#include "ProgramSettings.h"
#include "TableFiles.h"
#include "TableRows.h"
#include "StoreColumns.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"

namespace {

class StoreAddressesOriginsTest : public AddressTest
{
protected:
    // Fills the owner settings and the CLAN_MAN info. Tests call it before reading the
    // own-breeding record, because that record's name, address and clan come from these values.
    void setOwner()
    {
        ProgramSettings &settings = ProgramSettings::instance();
        settings.writeSystemString(SettingId::OwnerName, "Anna Berg");
        settings.writeSystemString(SettingId::OwnerStreet, "Hofweg 2");
        settings.writeSystemString(SettingId::OwnerPostcode, "54321 Dorf");
        settings.writeSystemString(SettingId::OwnerTown, "Land");
        m_core.setInfo(infokey::CLAN_MAN, "von der Au");
    }

    // Gets the key of the own-breeding origin through its designation "my breeding".
    QString myBreedingId() { return m_group.getHerkunftIdByName("my breeding"); }
};

} // namespace

TEST_F(StoreAddressesOriginsTest, OpeningTheGroupAddsTheOwnBreedingOnce)
{
    // Opening the group a second time must not add a second own-breeding row.
    m_core.openGroup(store::TableGroup::Herkunft);
    m_core.openGroup(store::TableGroup::Herkunft);
    EXPECT_EQ(m_group.getHerkunftNames(), QStringList{"my breeding"});
}

TEST_F(StoreAddressesOriginsTest, AnOriginIsReadBackByKeyDesignationAndKennel)
{
    // The fixture's origin() record reads back with the surname "Huber" and the clan "vom Bach",
    // as the checks below show.
    const QString key = m_group.addHerkunft(origin("Bachs"), false);
    ASSERT_FALSE(key.isEmpty());
    const HERKUNFT_ read = m_group.getHerkunft(key);
    EXPECT_EQ(read.bez, "Bachs");
    EXPECT_EQ(read.nachname, "Huber");
    // The display name joins the empty first name and the surname with one blank, which gives the
    // leading space.
    EXPECT_EQ(read.displayName, " Huber");
    // Name lookups return the key padded with blanks to seven characters, so the checks pad the
    // returned key. getHerkunftName accepts that padded form.
    EXPECT_EQ(m_group.getHerkunftIdByName("Bachs"), key.leftJustified(7)) << "as stored";
    EXPECT_EQ(m_group.getHerkunftName(key.leftJustified(7)), "Bachs");
    // The kennel lookup matches once blanks are trimmed and runs of blanks collapsed, so " vom
    // Bach " finds "vom Bach".
    EXPECT_EQ(m_group.findHerkunftIdByClan(" vom  Bach "), key.leftJustified(7));
    EXPECT_EQ(m_group.getHerkunftClan(key), "vom Bach");
    EXPECT_EQ(m_group.getHerkunftClanByName("Bachs"), "vom Bach");
    EXPECT_EQ(m_group.getHerkunftFullName(key), " Huber");
    const HERKUNFT_ byName = m_group.getHerkunftByName("Bachs");
    EXPECT_EQ(byName.id, key.leftJustified(7));
    EXPECT_EQ(byName.nachname, "Huber");
}

TEST_F(StoreAddressesOriginsTest, UnknownKeysGiveEmptyRecordsAndNullTexts)
{
    // An unknown key gives a record that carries the key, with texts that are empty but not null.
    // The single-text getters return null, the address lines are empty, and the address text is
    // "". getHerkunftByName keeps the searched designation in bez and leaves id empty.
    const HERKUNFT_ byId = m_group.getHerkunft("77");
    EXPECT_EQ(byId.id, "77");
    EXPECT_TRUE(byId.bez.isEmpty() && !byId.bez.isNull());
    const HERKUNFT_ byName = m_group.getHerkunftByName("Niemand");
    EXPECT_EQ(byName.id, "");
    EXPECT_EQ(byName.bez, "Niemand");
    EXPECT_TRUE(m_group.getHerkunftName("77").isNull());
    EXPECT_TRUE(m_group.getHerkunftClanByName("Niemand").isNull());
    EXPECT_TRUE(m_group.getHerkunftAddressLines("Niemand").isEmpty());
    EXPECT_EQ(m_group.getHerkunftAddressText("77", true), "");
    // delHerkunft reports false when no row has the key.
    EXPECT_FALSE(m_group.delHerkunft("77"));
}

TEST_F(StoreAddressesOriginsTest, MailAndWebAddressesOverThirtyCharactersGoToTheMemos)
{
    // 19 letters plus "@abcdefghi.d" (12 characters) make 31, one over the limit. Dropping the
    // first letter gives 30, which still fits. The web address is 12 + 25 + 3 = 40 characters.
    const QString mail31 = QString("m").repeated(19) + "@abcdefghi.d";
    const QString mail30 = mail31.mid(1);
    const QString web40 = "https://www." + QString("w").repeated(25) + ".de";
    ASSERT_EQ(mail31.size(), 31);
    ASSERT_EQ(web40.size(), 40);
    // The keys are trimmed so they can be joined with the memo suffixes and compared with the
    // listed ID values.
    const QString longKey = m_group.addHerkunft(origin("Lang", mail31, web40), false).trimmed();
    const QString shortKey = m_group.addHerkunft(origin("Kurz", mail30), false).trimmed();

    EXPECT_EQ(m_group.getHerkunft(longKey).mail, mail31);
    EXPECT_EQ(m_group.getHerkunft(longKey).http, web40);
    EXPECT_EQ(m_group.getHerkunft(shortKey).mail, mail30);
    // A long text leaves "-1" in its column and its text goes to address_add.dbf. The 30-character
    // mail stays in the MAIL column and gets no memo row.
    EXPECT_EQ(onDisk("origin.dbf", {"BEZ", "MAIL", "HTTP"}),
              (QStringList{"my breeding||", "Lang|-1|-1", "Kurz|" + mail30 + "|"}));
    EXPECT_EQ(onDisk("address_add.dbf", {"ID", "ADDR"}),
              (QStringList{longKey + "hm|" + mail31, longKey + "hh|" + web40}));
}

TEST_F(StoreAddressesOriginsTest, ModifyingWritesEveryColumnAndKeepsANullMail)
{
    // The 35-character mail is stored as a memo. modHerkunft below leaves it in place because the
    // change record's mail is null.
    HERKUNFT_ o = origin("Bachs", QString("x").repeated(35));
    o.strasse = "Bachweg";
    const QString key = m_group.addHerkunft(o, false);
    HERKUNFT_ changed;
    changed.id = key;
    // The designation is trimmed on write, so "  Bach  " becomes "Bach".
    changed.bez = "  Bach  ";
    changed.clan = "am Bach";
    m_group.modHerkunft(changed);
    const HERKUNFT_ read = m_group.getHerkunft(key);
    EXPECT_EQ(read.bez, "Bach");
    EXPECT_EQ(read.strasse, "") << "a null member stores blanks";
    EXPECT_EQ(read.clan, "am Bach");
    EXPECT_EQ(read.mail, QString("x").repeated(35)) << "a null mail leaves it";
}

// The contact columns the change sets, and no others; a long mail made short leaves no memo.
TEST_F(StoreAddressesOriginsTest, ModifyingTheContactsWritesOnlyTheMembersSet)
{
    HERKUNFT_ o = origin("Bach", QString("x").repeated(35), "www.bach.de");
    o.ort = "Au";
    o.telp = "0123";
    const QString key = m_group.addHerkunft(o, false).trimmed();
    HERKUNFT_ changed;
    changed.id = key;
    changed.mail = "bach@x.de";
    m_group.modHerkunftContacts(changed);
    EXPECT_EQ(onDisk("origin.dbf", {"BEZ", "ORT", "TELP", "MAIL", "HTTP"}),
              (QStringList{"my breeding||||", "Bach|Au|0123|bach@x.de|www.bach.de"}));
    EXPECT_TRUE(onDisk("address_add.dbf", {"ID"}).isEmpty());
}

TEST_F(StoreAddressesOriginsTest, TheOwnBreedingIsTheOwnersAddress)
{
    // The own breeding takes its name, street, postcode and town from the owner settings and its
    // clan from CLAN_MAN. Its first name stays empty.
    setOwner();
    const QString key = myBreedingId();
    const HERKUNFT_ own = m_group.getHerkunft(key);
    EXPECT_EQ(own.id, key);
    EXPECT_EQ(own.vorname, "");
    EXPECT_EQ(own.nachname, "Anna Berg");
    EXPECT_EQ(own.strasse, "Hofweg 2");
    EXPECT_EQ(own.plz, "54321 Dorf");
    EXPECT_EQ(own.ort, "Land");
    EXPECT_EQ(own.clan, "von der Au");
    EXPECT_EQ(own.displayName, " Anna Berg");
    EXPECT_EQ(m_group.getHerkunftByName("my breeding").nachname, "Anna Berg");
    EXPECT_EQ(m_group.getHerkunftClan(key), "von der Au");
    EXPECT_EQ(m_group.getHerkunftClanByName("my breeding"), "von der Au");
    // The address lines are nine entries with the clan last. Slots without data hold empty
    // strings.
    EXPECT_EQ(m_group.getHerkunftAddressLines("my breeding"),
              (QStringList{" Anna Berg", "Hofweg 2", "54321 Dorf ", "", "", "", "", "", "von der Au"}));
    // The plain block ends each line with a newline. The HTML block puts each line in its own
    // table row. Neither block shows the clan.
    EXPECT_EQ(m_group.getHerkunftAddressText(key, false), "Anna Berg\nHofweg 2\n54321 Dorf\n");
    EXPECT_EQ(m_group.getHerkunftAddressText(key, true),
              "<table><tr><td>Anna Berg</td></tr><tr><td>Hofweg 2</td></tr><tr><td>54321 Dorf</td></tr></table>");
}

// Containment marks the own breeding for the readers; the address block wants equality.
TEST_F(StoreAddressesOriginsTest, ADesignationHoldingTheOwnBreedingCountsOnlyForContainment)
{
    setOwner();
    HERKUNFT_ o = origin("not my breeding");
    o.vorname = "Karl";
    o.plz = "111";
    o.ort = "Ort";
    const QString key = m_group.addHerkunft(o, false);
    // "not my breeding" contains the own designation, so the reader returns the owner's surname
    // instead of the stored "Huber".
    EXPECT_EQ(m_group.getHerkunft(key).nachname, "Anna Berg");
    // The address block uses the stored record: first name and surname, an empty street line, then
    // postcode and town.
    EXPECT_EQ(m_group.getHerkunftAddressText(key, false), "Karl Huber\n\n111 Ort\n");
    EXPECT_EQ(m_group.getHerkunftAddressLines("not my breeding").size(), 9);
}

TEST_F(StoreAddressesOriginsTest, AddressLinesAndBlockOfAnOrigin)
{
    HERKUNFT_ o = origin("Bachs");
    o.anrede = "Frau";
    o.vorname = "Ida";
    o.plz = "999";
    o.ort = "Tal";
    o.telp = "0123";
    const QString key = m_group.addHerkunft(o, false);
    // The first line joins salutation, first name and surname. The fourth holds telp and the ninth
    // the clan.
    EXPECT_EQ(m_group.getHerkunftAddressLines("Bachs"),
              (QStringList{"Frau Ida Huber", "", "999 Tal", "0123", "", "", "", "", "vom Bach"}));
    // The block leaves out the salutation and keeps an empty cell for the missing street.
    EXPECT_EQ(m_group.getHerkunftAddressText(key, true),
              "<table><tr><td>Ida Huber</td></tr><tr><td></td></tr><tr><td>999 Tal</td></tr></table>");
}

TEST_F(StoreAddressesOriginsTest, SetClanWritesTheOriginNamedByItsDesignation)
{
    const QString key = m_group.addHerkunft(origin("Bachs"), false);
    // The record has no id, so setHerkunftClan finds the row through bez.
    HERKUNFT_ o;
    o.bez = "Bachs";
    o.clan = "vom Berg";
    m_group.setHerkunftClan(o);
    EXPECT_EQ(m_group.getHerkunftClan(key), "vom Berg");
}

TEST_F(StoreAddressesOriginsTest, DeletingAnOriginTakesItsBoughtAnimalsAndMemosAlong)
{
    // The origin to be deleted gets two memos (31-character mail and web) and the kept one gets a
    // mail memo, so the memo check shows which ones survive.
    const QString gone =
        m_group.addHerkunft(origin("Weg", QString("a").repeated(31), QString("b").repeated(31)), false);
    const QString stays = m_group.addHerkunft(origin("Bleibt", QString("c").repeated(31)), false);
    // Two bought animals belong to the origin that is deleted and one to the origin that stays.
    for (const auto &[originKey, animal] : {std::pair{gone, "11"}, {gone, "12"}, {stays, "13"}}) {
        HERKUNFTTIER_ b;
        b.id = originKey;
        b.tid = animal;
        m_group.addHerkunftTier(b);
    }
    ASSERT_TRUE(m_group.delHerkunft(gone));
    EXPECT_TRUE(m_group.getHerkunftName(gone).isNull());
    EXPECT_EQ(onDisk("originanim.dbf", {"ID", "T_ID"}), QStringList{stays + "|13"});
    EXPECT_EQ(onDisk("address_add.dbf", {"ID"}), QStringList{stays + "hm"});
    // The cascading delete reports no warnings to the fixture's reporter.
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

TEST_F(StoreAddressesOriginsTest, AnEmptyRemarkOfAnOriginOrBuyerReadsBackEmptyNotNull)
{
    // A remark that was never set reads back as an empty string, not null, for both an origin and
    // a buyer.
    const HERKUNFT_ read = m_group.getHerkunft(m_group.addHerkunft(origin("Bachs"), false));
    EXPECT_TRUE(read.bem.isEmpty() && !read.bem.isNull());
    const QString buyerKey = m_group.addAbnehmer(person("Kunde"), false);
    ASSERT_FALSE(buyerKey.isEmpty());
    const ADRESSE_ bought = m_group.getAbnehmer(buyerKey);
    EXPECT_TRUE(bought.bem.isEmpty() && !bought.bem.isNull());
}

// An emptied contact is written empty, the long mail's memo dropped with it; a null one stays.
TEST_F(StoreAddressesOriginsTest, EmptiedContactsAreWrittenEmptyAndNullOnesStay)
{
    HERKUNFT_ o = origin("Bach", QString("x").repeated(35), "www.bach.de");
    o.ort = "Au";
    o.teld = "0456";
    o.telp = "0123";
    const QString key = m_group.addHerkunft(o, false).trimmed();
    ASSERT_FALSE(onDisk("address_add.dbf", {"ID"}).isEmpty());
    HERKUNFT_ changed;
    changed.id = key;
    // QStringLiteral("") is empty but not null, which asks for the column to be blanked. telp and
    // http stay null here and keep their stored values.
    changed.ort = changed.teld = changed.mail = QStringLiteral("");
    m_group.modHerkunftContacts(changed);
    EXPECT_EQ(onDisk("origin.dbf", {"BEZ", "ORT", "TELD", "TELP", "MAIL", "HTTP"}),
              (QStringList{"my breeding|||||", "Bach|||0123||www.bach.de"}));
    EXPECT_TRUE(onDisk("address_add.dbf", {"ID"}).isEmpty());
}

// The row and its memos are one transaction: left without finish(), what was
// written is taken back, every file stays as it was, and the next change is
// written as ever.
TEST_F(StoreAddressesOriginsTest, LongTextsLeftWithoutFinishLeaveEveryFileAsBefore)
{
    // The origin starts with a mail memo, so the abandoned write below concerns both origin.dbf
    // and address_add.dbf.
    const QString key = m_group.addHerkunft(origin("Bach", QString("x").repeated(35)), false).trimmed();
    const TableFiles before = folderFiles(m_dir.path());
    {
        AddressLongTexts longTexts(m_addresses);
        // writeKeyRow sets ORT and passes the 40-character mail and the web text to longTexts with
        // their memo suffixes.
        ASSERT_TRUE(m_core.writeKeyRow(store::TableId::Origin, tag::ID, col::ID, key, [&](rows::FieldWriter &w) {
            w.text(col::ORT, QStringLiteral("Au"));
            longTexts.write(w, key, col::MAIL, QStringLiteral("hm"), QString("y").repeated(40));
            longTexts.write(w, key, col::HTTP, QStringLiteral("hh"), QStringLiteral("www.bach.de"));
        }));
    }
    // No table file differs from the snapshot taken before the write.
    EXPECT_EQ(tableFileDifferences(before, folderFiles(m_dir.path())), QStringList());
    EXPECT_EQ(m_group.getHerkunft(key).ort, "");
    EXPECT_EQ(m_group.getHerkunft(key).mail, QString("x").repeated(35));

    HERKUNFT_ changed;
    changed.id = key;
    changed.ort = QStringLiteral("Au");
    // A later ordinary change still reaches the disk after the abandoned write.
    m_group.modHerkunftContacts(changed);
    EXPECT_EQ(onDisk("origin.dbf", {"BEZ", "ORT"}), (QStringList{"my breeding|", "Bach|Au"}));
}
