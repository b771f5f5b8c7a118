/*
 * Checks the buyer and other-address parts of the address group through the AddressTest fixture,
 * reading results back with onDisk() from export.dbf, addadd.dbf and address_add.dbf. Buyers are
 * deduplicated by trimmed designation; other addresses are always appended. A buyer mail or web
 * text too long for its column is stored as "-1" in the column with the full text in an
 * address_add memo row, keyed by the buyer id plus "am" or "ah". Other addresses cut long texts to
 * the column instead.
 */
#include "AddressFixture.h"

#include "StoreColumns.h"
#include "ADRESSE_.h"

namespace {

using StoreAddressesBuyersTest = AddressTest;

// 12 + 25 + 3 = 40 characters, long enough to go to the memo table.
const QString Web40 = "https://www." + QString("w").repeated(25) + ".de";

} // namespace

TEST_F(StoreAddressesBuyersTest, ABuyerAddedTwiceIsOneRowWithOneId)
{
    // The second add passes true and the third a padded designation; each returns the first key
    // instead of adding a row.
    const QString first = m_group.addAbnehmer(person("Meier"), false);
    const QString second = m_group.addAbnehmer(person("Meier"), true);
    const QString padded = m_group.addAbnehmer(person(" Meier "), false);
    EXPECT_EQ(first, "1");
    EXPECT_EQ(second, first);
    EXPECT_EQ(padded, first) << "stored trimmed, compared trimmed";
    EXPECT_TRUE(m_group.hasAbnehmerName("Meier"));
    EXPECT_EQ(onDisk("export.dbf", {"ID", "BEZ", "NACHNAME"}), QStringList{"1|Meier|Stein"});
}

TEST_F(StoreAddressesBuyersTest, OtherAddressesAddedTwiceAreTwoRows)
{
    // Unlike buyers, the same designation gives a second row with a new key.
    const QString first = m_group.addExtraAdresse(person("Meier"), false);
    const QString second = m_group.addExtraAdresse(person("Meier"), false);
    EXPECT_NE(first, second);
    EXPECT_EQ(onDisk("addadd.dbf", {"ID", "BEZ"}), (QStringList{first + "|Meier", second + "|Meier"}));
}

TEST_F(StoreAddressesBuyersTest, ALongWebAddressLivesInTheMemoUntilTheBuyerGoes)
{
    ASSERT_EQ(Web40.size(), 40);
    const QString key = m_group.addAbnehmer(person("Meier", "kurz@x.de", Web40), false);
    // The web column holds "-1" as a marker while the memo row "<key>ah" holds the text; reads and
    // the address lines resolve the marker back to the full text.
    EXPECT_EQ(onDisk("export.dbf", {"MAIL", "HTTP"}), QStringList{"kurz@x.de|-1"});
    EXPECT_EQ(onDisk("address_add.dbf", {"ID", "ADDR"}), QStringList{key + "ah|" + Web40});
    EXPECT_EQ(m_group.getAbnehmer(key).http, Web40);
    EXPECT_EQ(m_group.getAbnehmerAddressLines("Meier"),
              (QStringList{" Eva Stein", "Weg 1", "12345 Au", "", "", "", "kurz@x.de", Web40}));

    // Deleting the buyer also removes its memo row; a second delete returns false.
    ASSERT_TRUE(m_group.delAbnehmer(key));
    EXPECT_TRUE(onDisk("address_add.dbf", {"ID"}).isEmpty());
    EXPECT_TRUE(onDisk("export.dbf", {"ID"}).isEmpty());
    EXPECT_FALSE(m_group.delAbnehmer(key));
}

// A long address made short is in its column alone: its memo goes, a null one
// keeps its memo, and another buyer's memo stays.
TEST_F(StoreAddressesBuyersTest, ALongAddressMadeShortLeavesNoMemo)
{
    const QString mail33 = QString("m").repeated(33);
    // Meier has a long mail and web text; Schulz's long mail makes a memo row that must survive
    // Meier's change.
    const QString key = m_group.addAbnehmer(person("Meier", mail33, Web40), false);
    const QString other = m_group.addAbnehmer(person("Schulz", mail33), false);
    ADRESSE_ change = m_group.getAbnehmer(key);
    change.mail = "kurz@x.de";
    change.http = QString();
    // The short mail replaces the marker and drops Meier's "am" memo; the null web text leaves
    // "-1" and the "ah" memo in place.
    m_group.modAbnehmer(change);
    EXPECT_EQ(onDisk("export.dbf", {"BEZ", "MAIL", "HTTP"}), (QStringList{"Meier|kurz@x.de|-1", "Schulz|-1|"}));
    EXPECT_EQ(onDisk("address_add.dbf", {"ID", "ADDR"}), (QStringList{key + "ah|" + Web40, other + "am|" + mail33}));

    // An empty, non-null web text now clears the marker's memo.
    change.http = "";
    m_group.modAbnehmer(change);
    EXPECT_EQ(onDisk("address_add.dbf", {"ID"}), QStringList{other + "am"});
    EXPECT_EQ(m_group.getAbnehmer(key).http, "");
    EXPECT_EQ(m_group.getAbnehmer(other).mail, mail33);
}

// A record with only id, designation and web text: the null mail keeps the stored memo text, while
// null street and surname are written blank.
TEST_F(StoreAddressesBuyersTest, ModifyingKeepsANullMailAndBlanksANullStreet)
{
    const QString key = m_group.addAbnehmer(person("Meier", QString("m").repeated(33)), false);
    ADRESSE_ change;
    change.id = key;
    change.bez = "Meier";
    change.http = "www.meier.de";
    m_group.modAbnehmer(change);
    const ADRESSE_ read = m_group.getAbnehmer(key);
    EXPECT_EQ(read.mail, QString("m").repeated(33));
    EXPECT_EQ(read.http, "www.meier.de");
    EXPECT_EQ(read.strasse, "");
    EXPECT_EQ(read.nachname, "");
}

TEST_F(StoreAddressesBuyersTest, ReadersByKeyAndByDesignation)
{
    ADRESSE_ noName = person("Firma");
    noName.vorname.clear();
    noName.nachname.clear();
    const QString key = m_group.addAbnehmer(noName, false);
    const ADRESSE_ byId = m_group.getAbnehmer(key);
    // Reading by key returns the id padded to 7 characters and no display name; reading by
    // designation fills the display name.
    EXPECT_EQ(byId.id, key.leftJustified(7));
    EXPECT_TRUE(byId.displayName.isNull());
    const ADRESSE_ byName = m_group.getAbnehmerByName("Firma");
    EXPECT_EQ(byName.displayName, "Firma");
    EXPECT_EQ(byName.strasse, "Weg 1");
    // Missing entries come back as emptyAddress carrying the designation looked for; the id and
    // name lookups return null.
    EXPECT_EQ(m_group.getAbnehmerByName("Keiner"), AddressRows::emptyAddress("", "Keiner"));
    EXPECT_EQ(m_group.getAbnehmer("9"), AddressRows::emptyAddress("", ""));
    EXPECT_EQ(m_group.getAbnehmerIdByName("Firma"), key);
    EXPECT_TRUE(m_group.getAbnehmerIdByName("Keiner").isNull());
    EXPECT_TRUE(m_group.getAbnehmerName("9").isNull());
}

TEST_F(StoreAddressesBuyersTest, NamesInDesignationOrderWithoutEmptyOnes)
{
    m_group.addAbnehmer(person("Zander"), true);
    // The buyer with an empty designation is left out, and the rest are sorted.
    m_group.addAbnehmer(person(""), true);
    m_group.addAbnehmer(person("Adam"), true);
    EXPECT_EQ(m_group.getAbnehmerNames(), (QStringList{"Adam", "Zander"}));
}

TEST_F(StoreAddressesBuyersTest, AddressBlock)
{
    const QString key = m_group.addAbnehmer(person("Meier"), false);
    // Plain text ends every line with "\n"; the HTML form puts each line in a table row and
    // escapes markup and "&", while the plain form keeps them raw. An absent key gives "".
    EXPECT_EQ(m_group.getAbnehmerAddressText(key, false), "Eva Stein\nWeg 1\n12345 Au\n");
    EXPECT_EQ(m_group.getAbnehmerAddressText(key, true),
              "<table><tr><td>Eva Stein</td></tr><tr><td>Weg 1</td></tr><tr><td>12345 Au</td></tr></table>");
    EXPECT_EQ(m_group.getAbnehmerAddressText("9", true), "");
    ADRESSE_ marked = person("Markup");
    marked.nachname = "<b>Stein</b>";
    marked.strasse = "Weg 1 & 2";
    const QString markedKey = m_group.addAbnehmer(marked, false);
    EXPECT_EQ(m_group.getAbnehmerAddressText(markedKey, true),
              "<table><tr><td>Eva &lt;b&gt;Stein&lt;/b&gt;</td></tr><tr><td>Weg 1 "
              "&amp; 2</td></tr><tr><td>12345 Au</td></tr></table>");
    EXPECT_EQ(m_group.getAbnehmerAddressText(markedKey, false), "Eva <b>Stein</b>\nWeg 1 & 2\n12345 Au\n");
}

TEST_F(StoreAddressesBuyersTest, NameAndShortAddress)
{
    struct Case
    {
        const char *what;
        ADRESSE_ buyer;
        bool html;
        QStringList expected;
    };
    ADRESSE_ onlyDesignation;
    onlyDesignation.bez = "Nur";
    ADRESSE_ postcodeOnly = person("Plz");
    postcodeOnly.strasse.clear();
    postcodeOnly.ort.clear();
    ADRESSE_ nothing;
    ADRESSE_ marked = person("Markup");
    marked.strasse = "<i>Weg</i> 1";
    marked.ort = "Au & Tal";
    // The short address falls back to "unbekannt" when street and town are missing; the name falls
    // back to the designation and then to "unbekannt".
    const QList<Case> cases{
        {"stored markup, HTML", marked, true, {"Eva Stein", "<table><tr><td>&lt;i&gt;Weg&lt;/i&gt; 1</td></tr><tr><td>12345 Au &amp; Tal</td></tr></table>"}},
        {"stored markup, text", marked, false, {"Eva Stein", "<i>Weg</i> 1\n12345 Au & Tal\n"}},
        {"full, text", person("A"), false, {"Eva Stein", "Weg 1\n12345 Au\n"}},
        {"full, HTML", person("B"), true, {"Eva Stein", "<table><tr><td>Weg 1</td></tr><tr><td>12345 Au</td></tr></table>"}},
        {"designation only", onlyDesignation, true, {"Nur", "unbekannt"}},
        {"postcode without town", postcodeOnly, false, {"Eva Stein", "unbekannt"}},
        {"no designation either", nothing, false, {"unbekannt", "unbekannt"}},
    };
    for (const Case &c : cases) {
        const QString key = m_group.addAbnehmer(c.buyer, false);
        EXPECT_EQ(m_group.getAbnehmerNameAddress(key, c.html), c.expected) << c.what;
    }
    // An absent key gives two empty strings rather than "unbekannt".
    EXPECT_EQ(m_group.getAbnehmerNameAddress("99", true), (QStringList{"", ""}));
}

TEST_F(StoreAddressesBuyersTest, OtherAddressesKeepLongTextsInTheirColumnsAndRawNames)
{
    ASSERT_TRUE(m_core.table(store::TableId::AddressAdd));
    // The 40-character mail is cut to 30 in its column and no memo row is written, although the
    // memo table exists.
    const QString key = m_group.addExtraAdresse(person("Zoo", QString("z").repeated(40)), false);
    m_group.addExtraAdresse(person(""), true);
    EXPECT_EQ(m_group.getExtraAdresseByName("Zoo").mail, QString("z").repeated(30)) << "cut to the column, no memo";
    EXPECT_TRUE(onDisk("address_add.dbf", {"ID"}).isEmpty());
    // Raw names are padded to 30 and include the empty one; the plain name list drops it.
    EXPECT_EQ(m_group.getExtraAdresseRawNames(), (QStringList{QString(30, ' '), QString("Zoo").leftJustified(30)}));
    EXPECT_EQ(m_group.getExtraAdresseNames(), QStringList{"Zoo"});
    EXPECT_EQ(m_group.getExtraAdresseIdByName("Zoo"), key);
    ADRESSE_ change = person(" Zoo2 ");
    change.id = key;
    // The padded designation is trimmed for getExtraAdresseName, yet the lookup by " Zoo2" still
    // finds the row, and the mail column is overwritten by the new record.
    m_group.modExtraAdresse(change);
    EXPECT_EQ(m_group.getExtraAdresseName(key), "Zoo2");
    EXPECT_EQ(m_group.getExtraAdresseByName(" Zoo2").mail, "") << "designation written unchanged, every column";
    EXPECT_TRUE(m_group.delExtraAdresse(key));
    EXPECT_FALSE(m_group.delExtraAdresse(key));
}
