/*
 * Tests the animal lookups that span the stock, foreign and litter-young tables: key validity,
 * names and sexes, keys from names or foreign-list texts, parent texts and counts, and the info
 * record and colour of stock and foreign animals. SetUp builds one small set of rows, so each test
 * reads the same animals through store().animals(). The name-length test also asks
 * store().foreign() and store().stockNames().
 */
#include "FremdFixture.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreStockNames.h"

#include "COLOR_.h"
#include "ABSTAMMUNG_.h"

namespace {
// getTierElternText puts two section signs between the first and the second parent. A missing
// parent leaves its side empty.
const QString Sections = QStringLiteral("\u00a7\u00a7");

// Stock animals 1 (female) and 2 (male), foreign animals u1 (female, parents
// unknown) and u2 (male, mother 1), a litter 12 of 1 and u2 with the young 12j1.
class AnimalLookupTest : public FremdTest
{
protected:
    void SetUp() override
    {
        FremdTest::SetUp();
        addStock("1", "Mia", "w");
        addStock("2", "Max", "m");
        addForeign("Fremde", "w");
        // The fourth argument gives this foreign animal stock animal 1 as mother.
        addForeign("Fremder", "m", QString(), "1");
        addLitter("12", "1", "u2");
        // The young row points to litter 12 through WID.
        addRow(Id::Litanim, {{"WID", "12"}, {"TID", "12j1"}, {"NAME", "Krümel"}, {"SEX", "w"}});
        addRow(Id::Notani, {{"ID", "g3"}, {"NAME", "Gast"}});
    }
};

struct ValidCase
{
    const char *name;
    const char *key;
    bool valid;
};

class ValidKeys : public AnimalLookupTest, public ::testing::WithParamInterface<ValidCase>
{
};
} // namespace

TEST_P(ValidKeys, OnlyExistingStockAndForeignAnimalsCount)
{
    // Stock and foreign keys present in their tables count, even a stock key padded with blanks.
    // The young key 12j1 and the guest key g3 do not.
    EXPECT_EQ(store().animals().isValidTierId(QString::fromUtf8(GetParam().key)), GetParam().valid);
}

INSTANTIATE_TEST_SUITE_P(Keys, ValidKeys, ::testing::Values(
    ValidCase{"Empty", "", false},
    ValidCase{"Unknown", "n", false},
    ValidCase{"Young", "12j1", false},
    ValidCase{"Guest", "g3", false},
    ValidCase{"Stock", "1", true},
    ValidCase{"StockPadded", "1      ", true},
    ValidCase{"MissingStock", "9", false},
    ValidCase{"Foreign", "u1", true},
    ValidCase{"MissingForeign", "u9", false}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(AnimalLookupTest, NamesAndSexesOfEveryKind)
{
    EXPECT_EQ(store().animals().getTierName("1"), "Mia");
    EXPECT_EQ(store().animals().getTierName("u2"), "Fremder");
    // A stock key without a row gives the key itself, while a missing foreign key gives null.
    EXPECT_EQ(store().animals().getTierName("9"), "9");
    EXPECT_TRUE(store().animals().getTierName("u9").isNull());

    // The MitJung variant also resolves litter young. getTierSex covers young, foreign and stock
    // keys.
    EXPECT_EQ(store().animals().getTierNameMitJung("12j1"), "Krümel");
    EXPECT_EQ(store().animals().getTierSex("12j1"), "w");
    EXPECT_EQ(store().animals().getTierSex("u2"), "m");
    EXPECT_EQ(store().animals().getTierSex("2"), "m");
    EXPECT_TRUE(store().animals().getTierSex("12j9").isNull());
    EXPECT_TRUE(store().animals().getTierNameMitJung("u9").isNull());
    EXPECT_TRUE(store().animals().getTierNameMitJung("9").isNull());
}

TEST_F(AnimalLookupTest, KeyOfANameOrOfAForeignListText)
{
    // Lookups by name return keys padded with blanks to seven characters.
    EXPECT_EQ(store().animals().getTierIdByName("Mia"), "1      ");
    EXPECT_EQ(store().animals().getTierIdByName("Fremder"), "u2     ");
    // A foreign-list text of the form "Name, *kennel* - key" is resolved through the key after " -
    // ". Surplus blanks are tolerated, and the hyphen inside "Anna-Lena" is not taken for that
    // separator.
    EXPECT_EQ(store().animals().getTierIdByName("Unbekannt, *Zwinger* - u1"), "u1");
    EXPECT_EQ(store().animals().getTierIdByName("  Unbekannt  - u1 "), "u1"); // surplus blanks
    EXPECT_EQ(store().animals().getTierIdByName("Anna-Lena - u2"), "u2");
    EXPECT_TRUE(store().animals().getTierIdByName("Unbekannt - u9").isNull());
    EXPECT_TRUE(store().animals().getTierIdByName("Niemand").isNull());
}

// A search key is never cut to the width of the name field onto another animal's name.
TEST_F(AnimalLookupTest, NameLongerThanTheFieldMatchesNoAnimal)
{
    // The 50- and 30-character names find their animals. The search texts below differ from them
    // only by one extra trailing character.
    const QString stockName(50, 'n');
    const QString foreignName(30, 'f');
    addStock("3", stockName, "w");
    addForeign(foreignName, "m");
    EXPECT_EQ(store().animals().getTierIdByName(stockName), "3      ");
    EXPECT_EQ(store().animals().getTierIdByName(foreignName), "u3     ");
    for (const QString &longer : {stockName + "x", foreignName + "g"}) {
        EXPECT_TRUE(store().animals().getTierIdByName(longer).isNull()) << longer.size();
        EXPECT_TRUE(store().stockNames().getStammIdByName(longer).isNull()) << longer.size();
        EXPECT_TRUE(store().foreign().getFremdtierIdByName(longer).isNull()) << longer.size();
    }
}

TEST_F(AnimalLookupTest, ParentsTextNamesOnlyExistingParents)
{
    // Animal 2 links first parent 1 and second parent u7, which does not exist. Animal 1 links "n"
    // for both.
    addLinks("2", "1", "u7"); // u7 exists nowhere
    addLinks("1", "n", "n");
    EXPECT_EQ(store().animals().getTierElternText("u1"), Sections);
    EXPECT_EQ(store().animals().getTierElternText("u2"), "1" + Sections);
    EXPECT_EQ(store().animals().getTierElternText("2"), "1" + Sections);
    // The young takes its parents from litter 12: 1 and u2.
    EXPECT_EQ(store().animals().getTierElternText("12j1"), "1" + Sections + "u2");
    // An unknown key gives an empty text with no separator.
    EXPECT_EQ(store().animals().getTierElternText("9"), "");

    // countTierEltern is true when at least one linked parent exists. Animal 1 links only "n", and
    // u1 links none.
    EXPECT_TRUE(store().animals().countTierEltern("2"));
    EXPECT_TRUE(store().animals().countTierEltern("u2"));
    EXPECT_FALSE(store().animals().countTierEltern("1"));
    EXPECT_FALSE(store().animals().countTierEltern("u1"));
    EXPECT_FALSE(store().animals().countTierEltern("12j1")); // whatever its litter says
    EXPECT_FALSE(store().animals().countTierEltern("9"));
}

TEST_F(AnimalLookupTest, InfoRecordAndColourOfEitherTable)
{
    addRow(Id::Colbas, {{"ID", "1"}, {"RASSE", "Rex"}, {"FARBE", "rot"}});
    COLOR_ colour;
    colour.farbe = "schwarz";
    colour.rasse = "Glatthaar";
    store().foreign().addFremdtierColor("u2", colour);

    EXPECT_EQ(store().animals().getTierInfoRecord("u2"),
              (ABSTAMMUNG_{"u2", "Fremder", "m", {}, {}, "Glatthaar, schwarz ", {}, {}}));
    EXPECT_EQ(store().animals().getTierInfoRecord("1"), (ABSTAMMUNG_{"1", "Mia", "w", {}, {}, "Rex, rot ", {}, {}}));
    // A missing animal keeps the key asked for and has a null name.
    const ABSTAMMUNG_ missing = store().animals().getTierInfoRecord("u9");
    EXPECT_EQ(missing.id, "u9");
    EXPECT_TRUE(missing.name.isNull());

    EXPECT_EQ(store().animals().getTierColorNames("u2"), "Glatthaar, schwarz ");
    EXPECT_EQ(store().animals().getTierColorNames("1"), "Rex, rot ");
    EXPECT_EQ(store().animals().getTierColor("u2").farbe, "schwarz");
    EXPECT_EQ(store().animals().getTierColor("1").farbe, "rot");
}
