/*
 * Tests the buyer rows (m_buyers) and the other-address rows (m_others) of the address fixture.
 * Each test checks what the readers return and also the rows python3-dbfread finds in export.dbf,
 * addadd.dbf and address_add.dbf. Buyers are kept unique by their trimmed designation, while every
 * add of another address appends a new row. A buyer's mail or web address longer than its column
 * goes to the address memo and leaves "-1" in the column. Other addresses cut such values to the
 * column instead.
 */
#include "AddressFixture.h"

#include "StoreColumns.h"
#include "ADRESSE_.h"

namespace {

using AbnehmerRecordsTest = AddressTest;

const QString Web40 = "https://www." + QString("w").repeated(25) + ".de";

} // namespace

// The flag does not matter for a duplicate: both calls, and the padded one, return the key of the
// first row, and the file ends up with exactly one row.
TEST_F(AbnehmerRecordsTest, ABuyerAddedTwiceIsOneRowWithOneId)
{
    const QString first = m_buyers.add(person("Meier"), false);
    const QString second = m_buyers.add(person("Meier"), true);
    const QString padded = m_buyers.add(person(" Meier "), false);
    EXPECT_EQ(first, "1");
    EXPECT_EQ(second, first);
    EXPECT_EQ(padded, first) << "stored trimmed, compared trimmed";
    EXPECT_TRUE(m_buyers.hasName("Meier"));
    // onDisk joins the fields of each row with "|". NACHNAME comes from the surname that person()
    // fills in.
    EXPECT_EQ(onDisk("export.dbf", {"ID", "BEZ", "NACHNAME"}), QStringList{"1|Meier|Stein"});
}

// Other addresses are not checked for duplicates, so the same designation gives two rows with two
// keys, in the order they were added.
TEST_F(AbnehmerRecordsTest, OtherAddressesAddedTwiceAreTwoRows)
{
    const QString first = m_others.add(person("Meier"), false);
    const QString second = m_others.add(person("Meier"), false);
    EXPECT_NE(first, second);
    EXPECT_EQ(onDisk("addadd.dbf", {"ID", "BEZ"}), (QStringList{first + "|Meier", second + "|Meier"}));
}

// The column keeps the marker "-1" and the memo row is keyed by the buyer ID plus "ah". get and
// addressLines put the full value back together. Deleting the buyer removes the memo row as well,
// and a second delete of the same key returns false.
TEST_F(AbnehmerRecordsTest, ALongWebAddressLivesInTheMemoUntilTheBuyerGoes)
{
    ASSERT_EQ(Web40.size(), 40);
    const QString key = m_buyers.add(person("Meier", "kurz@x.de", Web40), false);
    EXPECT_EQ(onDisk("export.dbf", {"MAIL", "HTTP"}), QStringList{"kurz@x.de|-1"});
    EXPECT_EQ(onDisk("address_add.dbf", {"ID", "ADDR"}), QStringList{key + "ah|" + Web40});
    EXPECT_EQ(m_buyers.get(key).http, Web40);
    // addressLines gives eight lines: the name line with a leading blank, street, postcode with
    // town, three empty lines, then mail and web.
    EXPECT_EQ(m_buyers.addressLines("Meier"),
              (QStringList{" Eva Stein", "Weg 1", "12345 Au", "", "", "", "kurz@x.de", Web40}));

    ASSERT_TRUE(m_buyers.del(key));
    EXPECT_TRUE(onDisk("address_add.dbf", {"ID"}).isEmpty());
    EXPECT_TRUE(onDisk("export.dbf", {"ID"}).isEmpty());
    EXPECT_FALSE(m_buyers.del(key));
}

// The 33-character mail lives in the memo. A change whose mail is null leaves it there, whereas
// the null street and surname of the change are written as empty values.
TEST_F(AbnehmerRecordsTest, ModifyingKeepsANullMailAndBlanksANullStreet)
{
    const QString key = m_buyers.add(person("Meier", QString("m").repeated(33)), false);
    ADRESSE_ change;
    change.id = key;
    change.bez = "Meier";
    change.http = "www.meier.de";
    m_buyers.mod(change);
    const ADRESSE_ read = m_buyers.get(key);
    EXPECT_EQ(read.mail, QString("m").repeated(33));
    EXPECT_EQ(read.http, "www.meier.de");
    EXPECT_EQ(read.strasse, "");
    EXPECT_EQ(read.nachname, "");
}

// get pads the key to seven characters and leaves displayName null, whereas getByName fills
// displayName with the designation. An unknown designation gives emptyAddress carrying that
// designation, and an unknown key gives emptyAddress with both parts empty. idByName and name
// return null strings for misses.
TEST_F(AbnehmerRecordsTest, ReadersByKeyAndByDesignation)
{
    ADRESSE_ noName = person("Firma");
    noName.vorname.clear();
    noName.nachname.clear();
    const QString key = m_buyers.add(noName, false);
    const ADRESSE_ byId = m_buyers.get(key);
    EXPECT_EQ(byId.id, key.leftJustified(7));
    EXPECT_TRUE(byId.displayName.isNull());
    const ADRESSE_ byName = m_buyers.getByName("Firma");
    EXPECT_EQ(byName.displayName, "Firma");
    EXPECT_EQ(byName.strasse, "Weg 1");
    EXPECT_EQ(m_buyers.getByName("Keiner"), AddressRows::emptyAddress("", "Keiner"));
    EXPECT_EQ(m_buyers.get("9"), AddressRows::emptyAddress("", ""));
    EXPECT_EQ(m_buyers.idByName("Firma"), key);
    EXPECT_TRUE(m_buyers.idByName("Keiner").isNull());
    EXPECT_TRUE(m_buyers.name("9").isNull());
}

// names() is sorted by designation and leaves out the row whose designation is empty.
TEST_F(AbnehmerRecordsTest, NamesInDesignationOrderWithoutEmptyOnes)
{
    m_buyers.add(person("Zander"), true);
    m_buyers.add(person(""), true);
    m_buyers.add(person("Adam"), true);
    EXPECT_EQ(m_buyers.names(), (QStringList{"Adam", "Zander"}));
}

// The text form ends every line with "\n". The HTML form puts each line in its own table row and
// escapes <, > and &. An unknown key gives an empty string, even in HTML form.
TEST_F(AbnehmerRecordsTest, AddressBlock)
{
    const QString key = m_buyers.add(person("Meier"), false);
    EXPECT_EQ(m_buyers.addressText(key, false), "Eva Stein\nWeg 1\n12345 Au\n");
    EXPECT_EQ(m_buyers.addressText(key, true),
              "<table><tr><td>Eva Stein</td></tr><tr><td>Weg 1</td></tr><tr><td>12345 Au</td></tr></table>");
    EXPECT_EQ(m_buyers.addressText("9", true), "");
    ADRESSE_ marked = person("Markup");
    marked.nachname = "<b>Stein</b>";
    marked.strasse = "Weg 1 & 2";
    const QString markedKey = m_buyers.add(marked, false);
    EXPECT_EQ(m_buyers.addressText(markedKey, true), "<table><tr><td>Eva &lt;b&gt;Stein&lt;/b&gt;</td></tr><tr><td>Weg 1 "
                                                    "&amp; 2</td></tr><tr><td>12345 Au</td></tr></table>");
    EXPECT_EQ(m_buyers.addressText(markedKey, false), "Eva <b>Stein</b>\nWeg 1 & 2\n12345 Au\n");
}

// nameAddress returns the name, then the short address. The name is first name plus surname, or
// else the designation, or else "unbekannt". The address is "unbekannt" unless the street and the
// town are there; a postcode alone is not enough.
TEST_F(AbnehmerRecordsTest, NameAndShortAddress)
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
    const QList<Case> cases{
        {"stored markup, HTML", marked, true, {"Eva Stein", "<table><tr><td>&lt;i&gt;Weg&lt;/i&gt; 1</td></tr><tr><td>12345 Au &amp; Tal</td></tr></table>"}},
        {"stored markup, text", marked, false, {"Eva Stein", "<i>Weg</i> 1\n12345 Au & Tal\n"}},
        {"full, text", person("A"), false, {"Eva Stein", "Weg 1\n12345 Au\n"}},
        {"full, HTML", person("B"), true, {"Eva Stein", "<table><tr><td>Weg 1</td></tr><tr><td>12345 Au</td></tr></table>"}},
        {"designation only", onlyDesignation, true, {"Nur", "unbekannt"}},
        {"postcode without town", postcodeOnly, false, {"Eva Stein", "unbekannt"}},
        {"no designation either", nothing, false, {"unbekannt", "unbekannt"}},
    };
    // The two markup cases share one row, because a second buyer with the same designation returns
    // the first key. Their data are the same, so both checks still hold.
    for (const Case &c : cases) {
        const QString key = m_buyers.add(c.buyer, false);
        EXPECT_EQ(m_buyers.nameAddress(key, c.html), c.expected) << c.what;
    }
    // A key with no row gives two empty strings, not "unbekannt".
    EXPECT_EQ(m_buyers.nameAddress("99", true), (QStringList{"", ""}));
}

TEST_F(AbnehmerRecordsTest, OtherAddressesKeepLongTextsInTheirColumnsAndRawNames)
{
    // Asserting that the memo table exists makes the empty address_add.dbf further down mean that
    // nothing was written to it.
    ASSERT_TRUE(m_core.table(store::TableId::AddressAdd));
    const QString key = m_others.add(person("Zoo", QString("z").repeated(40)), false);
    m_others.add(person(""), true);
    EXPECT_EQ(m_others.getByName("Zoo").mail, QString("z").repeated(30)) << "cut to the column, no memo";
    EXPECT_TRUE(onDisk("address_add.dbf", {"ID"}).isEmpty());
    // rawNames keeps each designation padded to the 30-character column and sorts the blank one
    // first. names() trims the values and drops the empty one.
    EXPECT_EQ(m_others.rawNames(), (QStringList{QString(30, ' '), QString("Zoo").leftJustified(30)}));
    EXPECT_EQ(m_others.names(), QStringList{"Zoo"});
    EXPECT_EQ(m_others.idByName("Zoo"), key);
    ADRESSE_ change = person(" Zoo2 ");
    change.id = key;
    m_others.mod(change);
    EXPECT_EQ(m_others.name(key), "Zoo2");
    // The designation is written with its blanks as given, so getByName with a leading blank finds
    // it. The change's null mail overwrites the stored one with an empty value.
    EXPECT_EQ(m_others.getByName(" Zoo2").mail, "") << "designation written unchanged, every column";
    EXPECT_TRUE(m_others.del(key));
    EXPECT_FALSE(m_others.del(key));
}
