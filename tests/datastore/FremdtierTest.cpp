#include "FremdFixture.h"

#include "COLOR_.h"
#include "FREMDTIERDATEN_.h"
#include "ProgramSettings.h"
#include "FREMDTIER_.h"

namespace {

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
    for (const QString &id : c.existing)
        addRow(Id::Genealani, {{"ID", id}, {"NAME", "Alt " + id}});
    if (!c.counter.isNull())
        store().setInfo("STO_ID", c.counter);

    EXPECT_EQ(addForeign("Neu", "w"), c.key);
    EXPECT_EQ(store().getInfo("STO_ID"), c.counterAfter);
    EXPECT_EQ(store().getFremdtierName(c.key), "Neu");
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Counter, ForeignKeys, ::testing::Values(
    ForeignKeyCase{"EmptyTable", {}, {}, "u1", "2"},
    ForeignKeyCase{"CounterFree", {"u1", "u2"}, "3", "u3", "4"},
    ForeignKeyCase{"TakenJumpsToCountPlusTen", {"u1", "u2"}, "1", "u12", "13"},
    ForeignKeyCase{"JumpTakenStepsByCountPlusFive", {"u1", "u12"}, "1", "u19", "20"},
    ForeignKeyCase{"LongerKeyDoesNotCollide", {"u17"}, "1", "u1", "2"}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(FremdTest, KeyTooLongForItsFieldIsRefusedWithAMessage)
{
    store().setInfo("STO_ID", "1000000"); // "u1000000" would be stored as "u100000"
    EXPECT_TRUE(addForeign("Neu", "w").isNull());
    EXPECT_EQ(m_reporter.warnings.size(), 1);
    EXPECT_EQ(store().getInfo("STO_ID"), "1000000");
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
    ASSERT_EQ(store().addFremdtier(animal), "u1");

    const FREMDTIER_ read = store().getFremdtier("u1");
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
    EXPECT_EQ(store().getFremdtier("u9").id, "nf");
    EXPECT_TRUE(store().getFremdtierName("u9").isNull());
    EXPECT_TRUE(store().getFremdtierIdByName("Niemand").isNull());
    const QString blank = store().getFremdtierName("u3");
    EXPECT_TRUE(blank.isEmpty());
    EXPECT_FALSE(blank.isNull());
    const FREMDTIER_ noBirth = store().getFremdtier("u3");
    EXPECT_EQ(noBirth.birthText, "");
    EXPECT_FALSE(noBirth.birth.isValid());
}

TEST_F(FremdTest, LookupByNameIsExactAndGivesTheStoredKey)
{
    addForeign("Lara", "w");
    addForeign("Lara Sue", "w");
    EXPECT_EQ(store().getFremdtierIdByName("Lara Sue"), "u2     ");
    EXPECT_TRUE(store().getFremdtierIdByName("lara").isNull());
    EXPECT_TRUE(store().isFremdtierIdUsed("u2"));
    EXPECT_FALSE(store().hasFremdtierId("u"));
}

TEST_F(FremdTest, ChangeBlanksNullTextsButKeepsNullParentsAndOddKinds)
{
    addForeign("Anna", "w", "4", "u7", "u8", "01.01.2020");
    FREMDTIER_ change;
    change.sex = "w";
    change.art = 2;
    store().modFremdtier("u1", change);
    change.art = 7; // no kind: ART stays
    change.mother = "u9";
    store().modFremdtier("u1", change);
    store().modFremdtier("u5", change); // absent: nothing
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
    store().addFremdtierDaten(dates);

    FREMDTIERDATEN_ read = store().getFremdtierDaten("u1");
    EXPECT_EQ(read.id, "u1");
    EXPECT_EQ(read.deathText, "07.08.2023");
    EXPECT_EQ(read.death, QDate(2023, 8, 7));
    EXPECT_EQ(read.givenAway, QDate(2022, 6, 5));
    EXPECT_EQ(read.file, "anna.jpg");
    EXPECT_EQ(read.t3, "Bester Kopf");
    EXPECT_TRUE(store().isTierTot("u1"));

    store().modFremdtierDaten("u1", FREMDTIERDATEN_()); // clears dates and awards, keeps the picture
    read = store().getFremdtierDaten("u1");
    EXPECT_EQ(read.deathText, "");
    EXPECT_FALSE(read.death.isValid());
    EXPECT_EQ(read.t3, "");
    EXPECT_EQ(read.file, "anna.jpg");
    EXPECT_FALSE(store().isTierTot("u1"));

    EXPECT_TRUE(store().getFremdtierDaten("u2").id.isNull());
}

TEST_F(FremdTest, ChangingMissingDatesAddsARowOnlyForForeignKeys)
{
    FREMDTIERDATEN_ dates;
    dates.id = "u4";
    dates.t3 = "Sieger";
    store().modFremdtierDaten("u4", dates);
    dates.id = "17";
    store().modFremdtierDaten("17", dates);
    EXPECT_EQ(storedRows("oldiedates.dbf", {"OLDIE", "T3"}), QStringList{"u4|Sieger"});
}

TEST_F(FremdTest, ColourRowGivesDerivedTexts)
{
    ProgramSettings::instance().writeInt(150, 0);
    addForeign("Anna", "w");
    addForeign("Bert", "m");
    const COLOR_ colour{"", "rot", "Glatthaar", "Holländer", "Aa BB CC EE PP rnrn SS",
                        "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst", "hell", "", "", "", ""};
    store().addFremdtierColor("u1", colour);
    COLOR_ plain;
    plain.farbe = "";
    store().addFremdtierColor("u2", plain);

    const COLOR_ read = store().getFremdtierColor("u1");
    EXPECT_EQ(read.id, "u1");
    EXPECT_EQ(read.display, "rot hell");
    EXPECT_EQ(read.namesText, "Glatthaar, rot Holländer");
    EXPECT_EQ(read.skin, "SkSk BdBd");
    EXPECT_TRUE(read.codesText.startsWith("Aa BB BdBd CC "));
    EXPECT_EQ(store().getFremdtierColor("u2").display, " ");
    EXPECT_TRUE(store().getFremdtierColor("u3").id.isNull());
}

TEST_F(FremdTest, ColourWithAbbreviationShowsTheColourAlone)
{
    addForeign("Anna", "w");
    COLOR_ colour;
    colour.farbe = "r.e. weiß";
    colour.zcode = "hell";
    store().addFremdtierColor("u1", colour);
    EXPECT_EQ(store().getFremdtierColor("u1").display, "r.e. weiß");
}

TEST_F(FremdTest, ColourChangeOverwritesOrAddsOnlyForExistingAnimals)
{
    addForeign("Anna", "w");
    COLOR_ colour;
    colour.farbe = "rot";
    colour.rasse = "Rex";
    store().modFremdtierColor("u1", colour); // no row yet: added
    colour.rasse = "";
    store().modFremdtierColor("u1", colour); // overwritten, empty values included
    store().modFremdtierColor("u9", colour); // no animal: nothing
    EXPECT_EQ(storedRows("frecolbas.dbf", {"ID", "FARBE", "RASSE"}), QStringList{"u1|rot|"});
}

TEST_F(FremdTest, DeletingRemovesAllThreeRowsButNotTheLinks)
{
    addForeign("Anna", "w");
    addForeign("Kind", "w", "", "u1");
    FREMDTIERDATEN_ dates;
    dates.id = "u1";
    store().addFremdtierDaten(dates);
    store().addFremdtierColor("u1", COLOR_());
    dates.id = "u7";
    store().addFremdtierDaten(dates); // of an animal that genealani.dbf does not hold
    store().addFremdtierColor("u7", COLOR_());

    store().delFremdtier("u1");
    store().delFremdtier("u7");
    EXPECT_FALSE(store().delFremdtierColor("u1"));
    EXPECT_EQ(store().getFremdtier("u1").id, "nf");
    EXPECT_EQ(store().getFremdtierDaten("u7").id, "u7");
    EXPECT_EQ(store().getFremdtierColor("u7").id, "u7");
    EXPECT_EQ(storedRows("genealani.dbf", {"ID", "MID"}), QStringList{"u2|u1"});
}

TEST_F(FremdTest, DeathOfStockAnimalsFollowsTheirStatus)
{
    addStock("1", "Tot", "w", "", "4");
    addStock("2", "Lebt", "w", "", "1");
    addStock("3", "Gestorben", "m", "", "3");
    EXPECT_TRUE(store().isTierTot("1"));
    EXPECT_FALSE(store().isTierTot("2"));
    EXPECT_TRUE(store().isTierTot("3"));
    EXPECT_FALSE(store().isTierTot("9"));
    EXPECT_FALSE(store().isTierTot("u1"));
}
