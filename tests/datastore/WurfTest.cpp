/*
 * Tests the litter side of the store: keys drawn from the WURF_ID counter, lookups by padded key,
 * mother, father or pair, reading of blank and real dates, changes, and deletes that cascade to
 * the young. A derived fixture builds three litters with young, colours, have rows, weighings and
 * texts. Afterwards it checks that deletes remove rows outright and leave texts and weighings
 * alone. A parameterised suite writes setting 161 and compares the litter-size text for each of
 * four forms.
 */
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "WurfFixture.h"

#include "COLOR_.h"
#include "WURFTEXT_.h"
#include "ProgramSettings.h"
#include "WURF_.h"

TEST_F(WurfTest, FirstLitterTakesKeyOneAndAdvancesTheCounter)
{
    // The first litter takes key "1" and the counter moves to "2". The stored rows hold the date
    // in ISO form and "3" in ART, and a null father is stored blank and read back as "".
    EXPECT_EQ(addLitter("3", "4", "01.03.2024"), "1");
    EXPECT_EQ(store().info().getInfo("WURF_ID"), "2");
    EXPECT_EQ(addLitter("3", QString(), "02.03.2024"), "2");
    EXPECT_EQ(store().info().getInfo("WURF_ID"), "3");
    EXPECT_EQ(storedRows("litter.dbf", {"ID", "MID", "PID", "DATE", "ART"}),
              QStringList({"1|3|4|2024-03-01|3", "2|3||2024-03-02|3"}));
    EXPECT_EQ(store().litters().getWurf("2").father, "");
}

TEST_F(WurfTest, KeysComeBackBlankPaddedAndFindTheirLitter)
{
    // With the counter set to 12, the next litter takes "12". Every lookup below returns it padded
    // to seven characters, as "12     ".
    store().info().setInfo("WURF_ID", "12");
    ASSERT_EQ(addLitter("3", "4", "01.03.2024"), "12");
    addStock("3", "weiblich");
    addStock("4", "männlich");

    const QStringList expected{"12     "};
    // The flag selects the parent: false finds litters by mother and true by father. The stock
    // lookups find both parents once addStock() has given them rows.
    EXPECT_EQ(store().litters().getWurfIds("3", false), expected);
    EXPECT_EQ(store().litters().getWurfIds("4", true), expected);
    EXPECT_EQ(store().litters().getWurfIdsOfStamm("3"), expected);
    EXPECT_EQ(store().litters().getWurfIdsOfStamm("4"), expected);
    // The father "4   " with trailing blanks still matches the stored "4", but "44" matches
    // nothing.
    EXPECT_EQ(store().litters().getWurfIdsOfPaar("3", "4   "), expected);
    EXPECT_TRUE(store().litters().getWurfIdsOfPaar("3", "44").isEmpty());
    EXPECT_EQ(store().litters().getWurf(expected.first()).id, "12");
    EXPECT_TRUE(store().litters().hasWurfId("12"));
    EXPECT_FALSE(store().litters().hasWurfId("1"));
}

TEST_F(WurfTest, BlankLitterDateReadsAsSeparatorsAndYearZero)
{
    addLitter("3", "4", "");
    addLitter("3", "4", "05.06.2023");
    addLitter("3", "4", "07.01.2023");

    const WURF_ blank = store().litters().getWurf("1");
    // A blank date reads back as ". ." with julian day 0, and the species is filled with the
    // default text.
    EXPECT_EQ(blank.dateText, ". .");
    EXPECT_EQ(blank.julianDay, 0);
    EXPECT_EQ(blank.species, "Cavia aperea f. porcellus");
    EXPECT_EQ(store().litters().getWurf("2").julianDay, QDate(2023, 6, 5).toJulianDay());
    EXPECT_EQ(store().litters().getWurf("2").dateText, "05.06.2023");

    // The latest dated litter, 05.06.2023, wins over 07.01.2023. The year list gives 0 for the
    // blank date and 2023 once, and an empty mother id gives the same list.
    EXPECT_EQ(store().litters().getLastWurfDate("3"), QDate(2023, 6, 5));
    EXPECT_EQ(store().litters().getWurfJahre("3"), QList<int>({0, 2023}));
    EXPECT_EQ(store().litters().getWurfJahre(""), QList<int>({0, 2023}));
}

TEST_F(WurfTest, MotherWithoutDatedLitterHasLatestLitterIn1900)
{
    addLitter("3", "4", "");
    // A mother with only undated litters, and a mother with no litters at all, both get
    // 1900-01-01. An unknown litter id gives an empty WURF_.
    EXPECT_EQ(store().litters().getLastWurfDate("3"), QDate(1900, 1, 1));
    EXPECT_EQ(store().litters().getLastWurfDate("8"), QDate(1900, 1, 1));
    EXPECT_EQ(store().litters().getWurf("9"), WURF_());
}

TEST_F(WurfTest, ChangingALitterRewritesParentsAndDate)
{
    addLitter("3", "4", "01.03.2024");
    WURF_ changed;
    changed.id = "1";
    changed.mother = "5";
    store().litters().modWurf(changed); // null father and date blank their fields
    changed.id = "7";
    store().litters().modWurf(changed); // no such litter: nothing is appended
    EXPECT_EQ(storedRows("litter.dbf", {"ID", "MID", "PID", "DATE", "ART"}), QStringList({"1|5|||3"}));
}

namespace {
// Three litters: 1 and 2 from mother 3, and 1 and 3 with father 4. Four young each get a colour, a
// have row and a weighing, and texts exist for litter 1 and young 1j1.
class WurfDeleteTest : public WurfTest
{
protected:
    void SetUp() override
    {
        WurfTest::SetUp();
        ASSERT_EQ(addLitter("3", "4", "01.03.2024"), "1");
        ASSERT_EQ(addLitter("3", "6", "01.09.2024"), "2");
        ASSERT_EQ(addLitter("5", "4", "01.10.2024"), "3");
        for (const QString &young : QStringList{"1j1", "1j2", "2j1", "3j1"}) {
            // left(1) is the litter id because every litter id here is one digit. mid(2) skips the
            // "j" and gives the number.
            const QString wurf = young.left(1);
            addYoung(wurf, young.mid(2), "Junges " + young, "weiblich");
            store().litters().addJungtierColor(young, COLOR_{young, "rot", "Rex", "", "", "", "", "", "", "", ""});
            addRow(Id::Have, {{"TID", young}, {"RES", "1"}});
            addRow(Id::Juwati, {{"ID", young + "w1"}, {"TID", young}, {"WID", wurf}});
        }
        store().litters().addWurfText(WURFTEXT_{"1", "A-Wurf", "Bemerkung", QString(), QString()});
        store().litters().addWurfText(WURFTEXT_{"1j1", QString(), "Foto", "a.jpg", QString()});
    }

    void expectLeft(const QStringList &litters, const QStringList &young)
    {
        // Young ids must be gone from the young, colour and have tables alike. None of the five
        // tables may keep rows that are only marked deleted.
        EXPECT_EQ(storedRows("litter.dbf", {"ID"}), litters);
        EXPECT_EQ(storedRows("litanim.dbf", {"TID"}), young);
        EXPECT_EQ(storedRows("litcolbas.dbf", {"ID"}), young);
        EXPECT_EQ(storedRows("have.dbf", {"TID"}), young);
        for (const QString &table : QStringList{"litter.dbf", "litanim.dbf", "litcolbas.dbf", "have.dbf", "juwati.dbf"})
            EXPECT_EQ(deletedRows(table), 0) << table.toStdString();
    }
};
} // namespace

TEST_F(WurfDeleteTest, DeletingALitterTakesItsYoungButKeepsTextsAndWeighings)
{
    // Litter 1 takes 1j1 and 1j2 with it, but littername and juwati still hold their rows.
    store().litters().delWurf("1");
    expectLeft({"2", "3"}, {"2j1", "3j1"});
    EXPECT_EQ(storedRows("littername.dbf", {"ID"}), QStringList({"1", "1j1"}));
    EXPECT_EQ(storedRows("juwati.dbf", {"TID"}), QStringList({"1j1", "1j2", "2j1", "3j1"}));
}

TEST_F(WurfDeleteTest, YoungOfAMissingLitterAreDeletedToo)
{
    // An orphan young row for litter 9, which has no litter row. delWurf("9") still removes it, so
    // exactly the four original young remain.
    ASSERT_TRUE(ObjectDataStoreTestAccess::append(Id::Litanim, [](rows::FieldWriter &w) {
        w.text("WID", "9").text("TID", "9j1");
    }));
    store().litters().delWurf("9");
    expectLeft({"1", "2", "3"}, {"1j1", "1j2", "2j1", "3j1"});
}

TEST_F(WurfDeleteTest, DeletingAYoungAlsoTakesItsWeighings)
{
    // Besides the young table rows, its weighing in juwati goes too.
    store().litters().delJungtier("1j2");
    expectLeft({"1", "2", "3"}, {"1j1", "2j1", "3j1"});
    EXPECT_EQ(storedRows("juwati.dbf", {"TID"}), QStringList({"1j1", "2j1", "3j1"}));
}

TEST_F(WurfDeleteTest, AllLittersOfAMotherGoWithTheirYoung)
{
    addStock("3", "weiblich");
    // With stock 3 female, the deletion covers litters 1 and 2, where 3 is the mother, and returns
    // 2.
    EXPECT_EQ(store().litters().delWurfeOfStamm("3"), 2);
    expectLeft({"3"}, {"3j1"});
}

TEST_F(WurfDeleteTest, AnAnimalWithoutSexLosesItsLittersAsFather)
{
    addStock("4", "");
    // With a blank sex, stock 4 loses litters 1 and 3, where it is the father. A second call finds
    // nothing and returns 0.
    EXPECT_EQ(store().litters().delWurfeOfStamm("4"), 2);
    expectLeft({"2"}, {"2j1"});
    EXPECT_EQ(store().litters().delWurfeOfStamm("4"), 0);
}

// name becomes the test-name suffix, form is written to setting 161, and text is the expected
// litter-size text.
struct StaerkeCase
{
    const char *name;
    int form;
    const char *text;
};

class WurfStaerkeTest : public WurfTest, public ::testing::WithParamInterface<StaerkeCase>
{
};

// Five young: four males, three of them stillborn, and one female.
TEST_P(WurfStaerkeTest, LitterSizeFollowsTheChosenForm)
{
    // The form is written before the litter exists and is read when the text is built.
    ProgramSettings::instance().writeInt(161, GetParam().form);
    addLitter("3", "4", "01.03.2024");
    addYoung("1", "1", "A", "männlich", "Totgeburt");
    addYoung("1", "2", "B", "männlich", "Totgeburt");
    addYoung("1", "3", "C", "Kastrat", "Totgeburt");
    addYoung("1", "4", "D", "männlich");
    addYoung("1", "5", "E", "weiblich");
    // Form 0 gives all 5 young: 4 not female, 1 female, 3 stillborn. Form 1 appends the stillborn
    // split "/3,0". Forms 2 and 3 count only the live young, 1 and 1, in the first two numbers.
    EXPECT_EQ(store().litters().getWurfStaerkeText("1"), QString::fromLatin1(GetParam().text));
}

// The name generator turns each case into a readable test name, such as
// Forms/WurfStaerkeTest.LiveOnly.
INSTANTIATE_TEST_SUITE_P(Forms, WurfStaerkeTest,
                         ::testing::Values(StaerkeCase{"WithAllYoung", 0, "5 (4,1,3)"},
                                           StaerkeCase{"StillbornBySex", 1, "5 (4,1,3/3,0)"},
                                           StaerkeCase{"LiveAndStillbornBySex", 2, "5 (1,1,3/3,0)"},
                                           StaerkeCase{"LiveOnly", 3, "5 (1,1,3)"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(WurfTest, LitterCountsAndLitterSizeTellStillbirthsApart)
{
    addLitter("3", "4", "01.03.2024");
    addYoung("1", "1", "A", "weiblich", "Totgeburt");
    addYoung("1", "2", "B", "", "Totgeburt");
    addYoung("1", "3", "C", "männlich", "Totgeburt nach Kaiserschnitt");
    addYoung("1", "4", "D", "männlich");
    // all, not female, female, stillborn, stillborn not female, stillborn female, unused
    EXPECT_EQ(store().litters().getWurfCounts("1"), QList<int>({4, 2, 1, 2, 1, 1, 0}));
    // countTotgeburten() counts across the store and returns a double; here it gives 2, in line
    // with the stillborn count of the litter.
    EXPECT_EQ(store().litters().countTotgeburten(), 2.0);
    // The litter size finds "Totgeburt" inside a longer cause and counts the blank sex apart.
    EXPECT_EQ(store().litters().getWurfStaerkeText("1"), "4 (2,1,3)");
    // A litter without young gives zeros, not an empty text.
    EXPECT_EQ(store().litters().getWurfStaerkeText("2"), "0 (0,0,0)");
    EXPECT_EQ(store().litters().countJungtiere("1"), 4);
    EXPECT_EQ(store().litters().getJungtierNummern("1"), QStringList({"1", "2", "3", "4"}));
    // Young ids come back padded to seven characters, like litter keys.
    EXPECT_EQ(store().litters().getJungtierIds("1").first(), "1j1    ");
}
