/*
 * Tests the store's guest animals (Nottier) through the FremdTest fixture. It covers how
 * addNottier picks keys from the NOT_ID counter and refuses a key that is too long, how guests are
 * stored and read with their origin and breeder, and how they are changed and listed. It also
 * covers how stay data, colour data and deletion work on rows keyed by the guest key. Results are
 * checked through the store's own getters and straight from notani.dbf, notdates.dbf and
 * notcolbas.dbf.
 */
#include "FremdFixture.h"
#include "KeptValue.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreInfo.h"

#include "AppPaths.h"
#include "COLORDATA_.h"
#include "NOTTIERDATEN_.h"
#include "ProgramSettings.h"
#include "FREMDTIER_.h"

#include <QFileInfo>

namespace {

// A guest with only name, sex and art set; art defaults to 1.
FREMDTIER_ guest(const QString &name, const QString &sex, int art = 1)
{
    FREMDTIER_ animal;
    animal.name = name;
    animal.sex = sex;
    animal.art = art;
    return animal;
}

// Rows already present, the NOT_ID value before the call, the key expected and the counter
// expected after it.
struct GuestKeyCase
{
    const char *name;
    QStringList existing;
    QString counter; // null: never set
    QString key;
    QString counterAfter;
};

class GuestKeys : public FremdTest, public ::testing::WithParamInterface<GuestKeyCase>
{
};

} // namespace

TEST_P(GuestKeys, FollowTheCounterAndJumpPastTakenKeys)
{
    const GuestKeyCase &c = GetParam();
    // Existing rows go in directly with addRow, so they do not move the counter.
    for (const QString &id : c.existing)
        addRow(Id::Notani, {{"ID", id}, {"NAME", "Alt " + id}});
    // A null counter leaves NOT_ID unset rather than setting it to an empty text.
    if (!c.counter.isNull())
        store().info().setInfo("NOT_ID", c.counter);

    // With counter 5 and g5, g6 and g7 taken, g5 is taken, so the next try is 5 + 3 + 10 = 13,
    // giving g13 and counter 14. With g5, g13 and g21 taken, the tries go 13, 21, 29 in steps of 3
    // + 5 = 8. With an empty table and no counter the key is g1 and the counter becomes 2.
    EXPECT_EQ(store().foreign().addNottier(guest("Neu", "w")), c.key);
    EXPECT_EQ(store().info().getInfo("NOT_ID"), c.counterAfter);
    EXPECT_EQ(store().foreign().getNottierName(c.key), "Neu");
}

// A table of 3 rows: the first candidate is 3 + 10, then steps of 3 + 5.
INSTANTIATE_TEST_SUITE_P(Counter, GuestKeys, ::testing::Values(
    GuestKeyCase{"EmptyTable", {}, {}, "g1", "2"},
    GuestKeyCase{"CounterFree", {"g1"}, "2", "g2", "3"},
    GuestKeyCase{"TakenJumpsToCountPlusTen", {"g5", "g6", "g7"}, "5", "g13", "14"},
    GuestKeyCase{"JumpTakenTooStepsOn", {"g5", "g13", "g21"}, "5", "g29", "30"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FremdTest, GuestKeyTooLongForItsFieldIsRefusedWithAMessage)
{
    // Counter 1000000 yields a key the ID field cannot hold: the key comes back null, one warning
    // is told and the counter is left as it was.
    store().info().setInfo("NOT_ID", "1000000");
    EXPECT_TRUE(store().foreign().addNottier(guest("Neu", "w")).isNull());
    EXPECT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_EQ(store().info().getInfo("NOT_ID"), "1000000");
    // The refused operation is taken back whole: a table first made for it goes with it.
    EXPECT_TRUE(!QFileInfo::exists(AppPaths::instance().basePath() + "notani.dbf")
                || storedRows("notani.dbf", {"ID"}).isEmpty());
}

TEST_F(FremdTest, GuestIsStoredAndReadWithItsBreeder)
{
    // addOrigin returns the origin key, which the guest takes as its clan.
    const QString origin = addOrigin("Weihe", "Kennel", "Eva", "Roth");
    FREMDTIER_ animal = guest("Flocke", "w", 0);
    animal.clan = origin;
    animal.code = "Aa BB";
    animal.color = "Impfung  fällig";
    animal.birthText = "02.03.2022";
    // The first guest in an empty table gets key g1.
    ASSERT_EQ(store().foreign().addNottier(animal), "g1");

    const FREMDTIER_ read = store().foreign().getNottier("g1");
    EXPECT_EQ(read.id, "g1");
    EXPECT_EQ(read.name, "Flocke");
    EXPECT_EQ(read.color, "Impfung  fällig") << "the medication memo as stored";
    EXPECT_EQ(read.code, "Aa BB");
    // Kennel and breeder are looked up through the origin key; the breeder's first and last names
    // are joined by one space.
    EXPECT_EQ(read.clanName, "Kennel");
    EXPECT_EQ(read.breederName, "Eva Roth");
    // The birth date is parsed from the dd.MM.yyyy text.
    EXPECT_EQ(read.birth, QDate(2022, 3, 2));
    // Parents never set read back as "n".
    EXPECT_EQ(read.mother, "n");
    EXPECT_EQ(read.father, "n");
    EXPECT_EQ(read.art, 0);
    EXPECT_TRUE(store().foreign().hasNottierId("g1"));
    // A missing guest reads back with id "nf" and a null name.
    EXPECT_EQ(store().foreign().getNottier("g2").id, "nf");
    EXPECT_TRUE(store().foreign().getNottierName("g2").isNull());
    EXPECT_FALSE(store().animals().isValidTierId("g1")); // guests are no animals of the pedigrees
}

TEST_F(FremdTest, GuestChangeBlanksNullTextsKeepsNullParentsAndOddKinds)
{
    // The mother is set here, while the change below leaves both parents null.
    FREMDTIER_ animal = guest("Flocke", "w", 1);
    animal.mother = "u3";
    store().foreign().addNottier(animal);
    FREMDTIER_ change;
    change.sex = "m";
    change.art = 3;
    // The change sets only sex and art; the expected row shows that the null name is blanked, the
    // null mother keeps u3, and neither art 3 nor art -1 replaces the stored 1.
    store().foreign().modNottier("g1", change);
    change.art = -1;
    store().foreign().modNottier("g1", change);
    // g7 has no row, and no row is added for it.
    store().foreign().modNottier("g7", change);
    EXPECT_EQ(storedRows("notani.dbf", {"ID", "NAME", "SEX", "MID", "PID", "ART"}), QStringList{"g1||m|u3|n|1"});
}

TEST_F(FremdTest, GuestListsShowNameKennelAndKey)
{
    const QString origin = addOrigin("Weihe", "Kennel");
    FREMDTIER_ animal = guest("Zora", "w");
    animal.clan = origin;
    store().foreign().addNottier(animal);
    store().foreign().addNottier(guest("Anna", "w"));
    store().foreign().addNottier(guest("Max", "m"));
    // Each text is "name, *kennel name* - key" with "**" for no kennel; the texts are sorted by
    // name, and males are listed apart.
    EXPECT_EQ(store().foreign().getNottierWeibchenTexts(), (QStringList{"Anna, ** - g2", "Zora, *Kennel* - g1"}));
    EXPECT_EQ(store().foreign().getNottierMaennchenTexts(), QStringList{"Max, ** - g3"});
}

TEST_F(FremdTest, StayDataIsAddedReadAndChanged)
{
    store().foreign().addNottier(guest("Flocke", "w"));
    NOTTIERDATEN_ stay;
    stay.id = "g1";
    stay.fromText = "01.07.2024";
    stay.untilText = "14.07.2024";
    stay.pricePerDay = "2,50";
    stay.vertrag = 2;
    stay.remark = "mag  Gurke";
    store().foreign().addNottierDaten(stay);

    NOTTIERDATEN_ read = store().foreign().getNottierDaten("g1");
    EXPECT_EQ(read.id, "g1");
    EXPECT_EQ(read.from, QDate(2024, 7, 1));
    EXPECT_EQ(read.untilText, "14.07.2024");
    // With no death text the text reads back empty and the date invalid.
    EXPECT_EQ(read.deathText, "");
    EXPECT_FALSE(read.death.isValid());
    EXPECT_EQ(read.pricePerDay, "2,50");
    EXPECT_EQ(read.remark, "mag  Gurke") << "the remark memo as stored";
    EXPECT_EQ(read.vertrag, 2);

    NOTTIERDATEN_ change;
    change.untilText = "21.07.2024";
    store().foreign().modNottierDaten("g1", change); // null members keep, the contract is always written
    read = store().foreign().getNottierDaten("g1");
    EXPECT_EQ(read.untilText, "21.07.2024");
    EXPECT_EQ(read.fromText, "01.07.2024");
    EXPECT_EQ(read.remark, "mag  Gurke");
    // The contract is written from the change's default, so it drops from 2 to 0.
    EXPECT_EQ(read.vertrag, 0);
    // A missing stay row reads back with a null id.
    EXPECT_TRUE(store().foreign().getNottierDaten("g2").id.isNull());
}

TEST_F(FremdTest, MissingStayDataIsAddedOnlyForGuestKeys)
{
    NOTTIERDATEN_ stay;
    stay.id = "g4";
    // Changing a stay that has no row adds one for the guest key g4 but not for u4.
    store().foreign().modNottierDaten("g4", stay);
    stay.id = "u4";
    store().foreign().modNottierDaten("u4", stay);
    EXPECT_EQ(storedRows("notdates.dbf", {"OLDIE"}), QStringList{"g4"});
}

TEST_F(FremdTest, GuestColourKeepsItsAccessoriesAndTakesTheHairlessLoci)
{
    ProgramSettings::instance().writeInt(150, 1);
    store().foreign().addNottier(guest("Flocke", "w"));
    COLORDATA_ colour;
    colour.farbe = "rot";
    colour.rasse = "Rex";
    colour.zeichnung = "";
    colour.fcode = "aa BB CC EE PP rnrn SS";
    colour.rcode = "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst";
    colour.zcode = "Sksk"; // a marking code that looks like hairless loci
    colour.zub = "Heu";
    store().foreign().modNottierColor("g1", colour); // no row yet: added

    COLORDATA_ read = store().foreign().getNottierColor("g1");
    // Breed, then colour, then a trailing blank where the empty marking would go.
    EXPECT_EQ(read.namesText, "Rex, rot ");
    EXPECT_EQ(read.codesText, "aa ");
    // The skin text is "SkSk BdBd", not the marking code "Sksk".
    EXPECT_EQ(read.skin, "SkSk BdBd");
    EXPECT_EQ(read.zub, "Heu");

    // A null accessories text leaves the stored one while the colour changes.
    colour.zub = QString();
    colour.farbe = "schwarz";
    store().foreign().modNottierColor("g1", colour);
    read = store().foreign().getNottierColor("g1");
    EXPECT_EQ(read.farbe, "schwarz");
    EXPECT_EQ(read.zub, "Heu") << "a null accessories text keeps the stored one";

    // KeptValue::cleared() is what empties a stored text, unlike a null QString.
    colour.zub = KeptValue::cleared();
    store().foreign().modNottierColor("g1", colour);
    EXPECT_EQ(store().foreign().getNottierColor("g1").zub, "") << "an emptied one empties it";

    store().foreign().modNottierColor("g9", colour); // no animal: no row
    EXPECT_TRUE(store().foreign().getNottierColor("g9").id.isNull());
}

TEST_F(FremdTest, DeletingAGuestTakesItsStayAndColourRows)
{
    store().foreign().addNottier(guest("Flocke", "w"));
    store().foreign().addNottier(guest("Bleibt", "w"));
    NOTTIERDATEN_ stay;
    // Stay and colour rows for g1 and g2, and stray ones for g7, which has no guest row.
    for (const QString id : {"g1", "g2", "g7"}) {
        stay.id = id;
        store().foreign().addNottierDaten(stay);
        store().foreign().addNottierColor(id, COLORDATA_());
    }
    store().foreign().delNottier("g1");
    store().foreign().delNottier("g7"); // not in notani.dbf: its stray rows stay
    EXPECT_EQ(store().foreign().getNottierDaten("g7").id, "g7");
    // Deleting g1 removed its guest, stay and colour rows; g2's rows are untouched.
    EXPECT_EQ(storedRows("notani.dbf", {"ID"}), QStringList{"g2"});
    EXPECT_EQ(dbfRows("notdates.dbf", {"OLDIE"}), (QStringList{"g2", "g7"}));
    EXPECT_EQ(dbfRows("notcolbas.dbf", {"ID"}), (QStringList{"g2", "g7"}));
}
