/*
 * Checks how foreign animals are stored and changed. New keys come from the STO_ID counter and
 * jump past keys already taken, and a key too long for its field is refused with one warning. The
 * tests also read records back, look animals up by name, and change rows with the rules for null
 * and odd values. Dates and colour rows are added, changed and read with their derived texts,
 * deletion removes three rows, and death is told apart for stock and foreign animals. Several
 * tests end with storedRows, so they check what reached the table files.
 */
#include "FremdFixture.h"
#include "StoreForeign.h"
#include "StoreInfo.h"

#include "COLOR_.h"
#include "FREMDTIERDATEN_.h"
#include "ProgramSettings.h"
#include "FREMDTIER_.h"

namespace {

// Each case lists the keys already in the table, the counter before the add, the key expected for
// the new animal and the counter expected after it.
struct ForeignKeyCase
{
    const char *name;
    QStringList existing;
    QString counter; // null: never set
    QString key;
    QString counterAfter;
};

class ForeignKeys : public FremdTest, public ::testing::WithParamInterface<ForeignKeyCase>
{
};

} // namespace

TEST_P(ForeignKeys, FollowTheCounterAndJumpPastTakenKeys)
{
    const ForeignKeyCase &c = GetParam();
    // The old rows are appended raw, so the counter stays as the case sets it.
    for (const QString &id : c.existing)
        addRow(Id::Genealani, {{"ID", id}, {"NAME", "Alt " + id}});
    if (!c.counter.isNull())
        store().info().setInfo("STO_ID", c.counter);

    EXPECT_EQ(addForeign("Neu", "w"), c.key);
    EXPECT_EQ(store().info().getInfo("STO_ID"), c.counterAfter);
    EXPECT_EQ(store().foreign().getFremdtierName(c.key), "Neu");
    // Jumping past taken keys is expected to give no warning.
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

// Traces of the cases: with no counter the first key is u1 and the counter becomes 2. With counter
// 1 and u1 taken, the key jumps to 1 + (count 2 + 10) = u12. If u12 is taken too, it steps by
// count + 5 = 7 to u19. An existing u17 does not block u1, because keys are compared whole.
INSTANTIATE_TEST_SUITE_P(Counter, ForeignKeys, ::testing::Values(
    ForeignKeyCase{"EmptyTable", {}, {}, "u1", "2"},
    ForeignKeyCase{"CounterFree", {"u1", "u2"}, "3", "u3", "4"},
    ForeignKeyCase{"TakenJumpsToCountPlusTen", {"u1", "u2"}, "1", "u12", "13"},
    ForeignKeyCase{"JumpTakenStepsByCountPlusFive", {"u1", "u12"}, "1", "u19", "20"},
    ForeignKeyCase{"LongerKeyDoesNotCollide", {"u17"}, "1", "u1", "2"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FremdTest, KeyTooLongForItsFieldIsRefusedWithAMessage)
{
    store().info().setInfo("STO_ID", "1000000"); // "u1000000" would be stored as "u100000"
    // The refused add gives a null key and one warning, leaves the counter at "1000000" and writes
    // no row.
    EXPECT_TRUE(addForeign("Neu", "w").isNull());
    EXPECT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_EQ(store().info().getInfo("STO_ID"), "1000000");
    EXPECT_TRUE(storedRows("genealani.dbf", {"ID"}).isEmpty());
}

TEST_F(FremdTest, NewAnimalWithoutParentsStoresUnknownParentsAndKindThree)
{
    FREMDTIER_ animal;
    animal.name = "  Lara   Sue ";
    animal.sex = "w";
    animal.clan = "4";
    animal.code = "9";
    animal.color = "ZB 17";
    animal.birthText = "03.02.2021";
    animal.art = 1;
    // The name is simplified to "Lara Sue". With no parents given, both are stored as "n", and the
    // requested kind 1 is stored as 3.
    ASSERT_EQ(store().foreign().addFremdtier(animal), "u1");

    const FREMDTIER_ read = store().foreign().getFremdtier("u1");
    EXPECT_EQ(read.name, "Lara Sue");
    EXPECT_EQ(read.birthText, "03.02.2021");
    EXPECT_EQ(read.birth, QDate(2021, 2, 3));
    EXPECT_EQ(read.art, 3);
    EXPECT_TRUE(read.clanName.isNull()); // breeder 4 is not in the origins
    EXPECT_EQ(storedRows("genealani.dbf", {"ID", "NAME", "COLOR", "CODE", "CLAN", "SEX", "MID", "PID", "ART"}),
              QStringList{"u1|Lara Sue|ZB 17|9|4|w|n|n|3"});
}

TEST_F(FremdTest, MissingAnimalReadsAsNotFound)
{
    addRow(Id::Genealani, {{"ID", "u3"}});
    // An absent key reads with id "nf", and the name lookups give null.
    EXPECT_EQ(store().foreign().getFremdtier("u9").id, "nf");
    EXPECT_TRUE(store().foreign().getFremdtierName("u9").isNull());
    EXPECT_TRUE(store().foreign().getFremdtierIdByName("Niemand").isNull());
    // A row without NAME gives an empty name that is not null, so a blank name can be told apart
    // from a missing animal.
    const QString blank = store().foreign().getFremdtierName("u3");
    EXPECT_TRUE(blank.isEmpty());
    EXPECT_FALSE(blank.isNull());
    const FREMDTIER_ noBirth = store().foreign().getFremdtier("u3");
    EXPECT_EQ(noBirth.birthText, "");
    EXPECT_FALSE(noBirth.birth.isValid());
}

TEST_F(FremdTest, LookupByNameIsExactAndGivesTheStoredKey)
{
    addForeign("Lara", "w");
    addForeign("Lara Sue", "w");
    // The name must match exactly, case included, and the key comes back padded to seven places.
    EXPECT_EQ(store().foreign().getFremdtierIdByName("Lara Sue"), "u2     ");
    EXPECT_TRUE(store().foreign().getFremdtierIdByName("lara").isNull());
    EXPECT_TRUE(store().foreign().isFremdtierIdUsed("u2"));
    // "u" is not taken to be a stored key just because keys begin with it.
    EXPECT_FALSE(store().foreign().hasFremdtierId("u"));
}

TEST_F(FremdTest, ChangeBlanksNullTextsButKeepsNullParentsAndOddKinds)
{
    addForeign("Anna", "w", "4", "u7", "u8", "01.01.2020");
    FREMDTIER_ change;
    change.sex = "w";
    change.art = 2;
    // Null texts in the change overwrite name, breeder and birth with blanks, while null parents
    // leave the stored ones alone; kind 2 is written.
    store().foreign().modFremdtier("u1", change);
    // The second change replaces the mother with u9 and keeps ART at 2; the final row shows father
    // u8 still there.
    change.art = 7; // no kind: ART stays
    change.mother = "u9";
    store().foreign().modFremdtier("u1", change);
    store().foreign().modFremdtier("u5", change); // absent: nothing
    EXPECT_EQ(storedRows("genealani.dbf", {"ID", "NAME", "CLAN", "GEB", "SEX", "MID", "PID", "ART"}),
              QStringList{"u1||||w|u9|u8|2"});
}

TEST_F(FremdTest, DatesRowIsAddedReadAndChanged)
{
    addForeign("Anna", "w");
    FREMDTIERDATEN_ dates;
    dates.id = "u1";
    dates.givenAwayText = "05.06.2022";
    dates.deathText = "07.08.2023";
    dates.file = "anna.jpg";
    dates.t3 = "Bester Kopf";
    // Reading parses both date texts into QDate, and the death date makes isTierTot true.
    store().foreign().addFremdtierDaten(dates);

    FREMDTIERDATEN_ read = store().foreign().getFremdtierDaten("u1");
    EXPECT_EQ(read.id, "u1");
    EXPECT_EQ(read.deathText, "07.08.2023");
    EXPECT_EQ(read.death, QDate(2023, 8, 7));
    EXPECT_EQ(read.givenAway, QDate(2022, 6, 5));
    EXPECT_EQ(read.file, "anna.jpg");
    EXPECT_EQ(read.t3, "Bester Kopf");
    EXPECT_TRUE(store().foreign().isTierTot("u1"));

    store().foreign().modFremdtierDaten("u1", FREMDTIERDATEN_()); // clears dates and awards, keeps the picture
    read = store().foreign().getFremdtierDaten("u1");
    EXPECT_EQ(read.deathText, "");
    EXPECT_FALSE(read.death.isValid());
    EXPECT_EQ(read.t3, "");
    EXPECT_EQ(read.file, "anna.jpg");
    EXPECT_FALSE(store().foreign().isTierTot("u1"));

    // An absent dates row gives a null id.
    EXPECT_TRUE(store().foreign().getFremdtierDaten("u2").id.isNull());
}

TEST_F(FremdTest, ChangingMissingDatesAddsARowOnlyForForeignKeys)
{
    FREMDTIERDATEN_ dates;
    dates.id = "u4";
    dates.t3 = "Sieger";
    store().foreign().modFremdtierDaten("u4", dates);
    dates.id = "17";
    store().foreign().modFremdtierDaten("17", dates);
    // Changing a missing dates row adds one for "u4" but not for stock key "17".
    EXPECT_EQ(storedRows("oldiedates.dbf", {"OLDIE", "T3"}), QStringList{"u4|Sieger"});
}

TEST_F(FremdTest, ColourRowGivesDerivedTexts)
{
    ProgramSettings::instance().writeInt(150, 0);
    addForeign("Anna", "w");
    addForeign("Bert", "m");
    // The second animal's colour is empty, which gives a display of a single blank.
    const COLOR_ colour{"", "rot", "Glatthaar", "Holländer", "Aa BB CC EE PP rnrn SS",
                        "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst", "hell", "", "", "", ""};
    store().foreign().addFremdtierColor("u1", colour);
    COLOR_ plain;
    plain.farbe = "";
    store().foreign().addFremdtierColor("u2", plain);

    const COLOR_ read = store().foreign().getFremdtierColor("u1");
    EXPECT_EQ(read.id, "u1");
    // Display joins the colour and "hell", and the names text reads "breed, colour marking". The
    // skin codes are derived from the gene codes and are also placed into codesText after "BB".
    EXPECT_EQ(read.display, "rot hell");
    EXPECT_EQ(read.namesText, "Glatthaar, rot Holländer");
    EXPECT_EQ(read.skin, "SkSk BdBd");
    EXPECT_TRUE(read.codesText.startsWith("Aa BB BdBd CC "));
    EXPECT_EQ(store().foreign().getFremdtierColor("u2").display, " ");
    EXPECT_TRUE(store().foreign().getFremdtierColor("u3").id.isNull());
}

TEST_F(FremdTest, ColourWithAbbreviationShowsTheColourAlone)
{
    addForeign("Anna", "w");
    COLOR_ colour;
    colour.farbe = "r.e. weiß";
    colour.zcode = "hell";
    store().foreign().addFremdtierColor("u1", colour);
    // A colour containing "r.e." is shown alone, without the "hell" addition.
    EXPECT_EQ(store().foreign().getFremdtierColor("u1").display, "r.e. weiß");
}

TEST_F(FremdTest, ColourChangeOverwritesOrAddsOnlyForExistingAnimals)
{
    addForeign("Anna", "w");
    COLOR_ colour;
    colour.farbe = "rot";
    colour.rasse = "Rex";
    store().foreign().modFremdtierColor("u1", colour); // no row yet: added
    colour.rasse = "";
    store().foreign().modFremdtierColor("u1", colour); // overwritten, empty values included
    store().foreign().modFremdtierColor("u9", colour); // no animal: nothing
    // Only u1's row exists, and it holds the last values, including the empty RASSE.
    EXPECT_EQ(storedRows("frecolbas.dbf", {"ID", "FARBE", "RASSE"}), QStringList{"u1|rot|"});
}

TEST_F(FremdTest, DeletingRemovesAllThreeRowsButNotTheLinks)
{
    addForeign("Anna", "w");
    addForeign("Kind", "w", "", "u1");
    FREMDTIERDATEN_ dates;
    dates.id = "u1";
    store().foreign().addFremdtierDaten(dates);
    store().foreign().addFremdtierColor("u1", COLOR_());
    dates.id = "u7";
    store().foreign().addFremdtierDaten(dates); // of an animal that genealani.dbf does not hold
    store().foreign().addFremdtierColor("u7", COLOR_());

    store().foreign().delFremdtier("u1");
    store().foreign().delFremdtier("u7");
    // After delFremdtier the colour row is already gone, so deleting it again reports false.
    EXPECT_FALSE(store().foreign().delFremdtierColor("u1"));
    EXPECT_EQ(store().foreign().getFremdtier("u1").id, "nf");
    // u7 has no row in genealani.dbf, so its dates and colour rows survive the delete.
    EXPECT_EQ(store().foreign().getFremdtierDaten("u7").id, "u7");
    EXPECT_EQ(store().foreign().getFremdtierColor("u7").id, "u7");
    // u2's mother field still names the deleted u1, because links are not touched.
    EXPECT_EQ(storedRows("genealani.dbf", {"ID", "MID"}), QStringList{"u2|u1"});
}

TEST_F(FremdTest, DeathOfStockAnimalsFollowsTheirStatus)
{
    addStock("1", "Tot", "w", "", "4");
    addStock("2", "Lebt", "w", "", "1");
    addStock("3", "Gestorben", "m", "", "3");
    // Status "4" and "3" count as dead and "1" as alive; an absent stock key and a foreign key
    // without a death date are not dead.
    EXPECT_TRUE(store().foreign().isTierTot("1"));
    EXPECT_FALSE(store().foreign().isTierTot("2"));
    EXPECT_TRUE(store().foreign().isTierTot("3"));
    EXPECT_FALSE(store().foreign().isTierTot("9"));
    EXPECT_FALSE(store().foreign().isTierTot("u1"));
}
