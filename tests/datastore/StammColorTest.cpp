/*
 * Tests how the stock store writes and reads colour and extra rows, and the static ObjectDataStore
 * helpers that build name texts and gene-code texts. The three Wild constants hold the wild-type
 * tokens for colour, breed and skin. Reduction drops tokens equal to them, so a reduced text shows
 * only deviations. Settings 148 and 149, written by setGeneOptions, and setting 150 change the
 * output, so the tests write them before checking texts.
 */
#include "StammFixture.h"
#include "KeptValue.h"
#include "StoreStock.h"

#include "STAMMEXTRA_.h"
#include "ProgramSettings.h"
#include "COLOR_.h"

using Id = ObjectDataStore::TableId;

namespace {
const QString WildColour = "AA BB CC EE PP rnrn SS";
const QString WildBreed = "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst";
const QString WildSkin = "SkSk BdBd";

void setGeneOptions(int block, int strict)
{
    ProgramSettings::instance().writeInt(148, block);
    ProgramSettings::instance().writeInt(149, strict);
}
} // namespace

TEST_F(StammTest, ColourRowIsStoredAndReadWithItsTexts)
{
    // With 150 at 0, the second argument of getStammColor chooses between the full sorted token
    // list (false) and the reduced one (true).
    ProgramSettings::instance().writeInt(150, 0);
    COLOR_ c = colour("rot", "Rex", "z1");
    c.fcode = "Aa BB CC EE PP rnrn SS";
    const QString key = addWithColour(animal("Flocke", "weiblich"), c);
    STAMMEXTRA_ extra;
    extra.id = key;
    extra.skin = "Sksk BdBd";
    store().stock().addStammExtra(extra);

    const COLOR_ read = store().stock().getStammColor(key, false);
    EXPECT_EQ(read.id, "1");
    EXPECT_EQ(read.farbe, "rot");
    EXPECT_EQ(read.rasse, "Rex");
    EXPECT_EQ(read.zeichnung, "Holländer");
    EXPECT_EQ(read.zcode, "z1");
    EXPECT_EQ(read.display, "rot z1");
    EXPECT_EQ(read.namesText, "Rex, rot Holländer");
    EXPECT_EQ(read.skin, "Sksk BdBd");
    // The full text merges the stored breed code, fcode and skin, sorts the tokens ignoring case
    // and ends each with a blank. Only "Aa" and "Sksk" differ from wild type, so the reduced text
    // is "Aa Sksk ".
    EXPECT_EQ(read.codesText, "Aa BB BdBd CC ChCh EE FzFz LL lulu MM PP rhrh rnrn RxRx Sksk SnSn SS stst ");
    EXPECT_EQ(store().stock().getStammColor(key, true).codesText, "Aa Sksk ");
    ProgramSettings::instance().writeInt(150, 1);
    // With 150 at 1, even the unreduced read returns the reduced text.
    EXPECT_EQ(store().stock().getStammColor(key, false).codesText, "Aa Sksk ");
    // getStammField(key, 11) returns the same reduced text without its trailing blank.
    EXPECT_EQ(store().stock().getStammField(key, 11), "Aa Sksk");

    const COLOR_ plain = store().stock().getStammColorPlain(key);
    // The plain read leaves display null but fills codesText like the full read.
    EXPECT_TRUE(plain.display.isNull());
    EXPECT_EQ(plain.codesText, read.codesText);
    EXPECT_EQ(store().stock().getStammColorNames(key), "Rex, rot Holländer");
    // The stored row keeps fcode exactly as written; the skin is not stored in colbas.dbf.
    EXPECT_EQ(storedRows("colbas.dbf", {"ID", "RASSE", "FARBE", "ZEICHNUNG", "RCODE", "FCODE", "ZCODE"}),
              QStringList{"1|Rex|rot|Holländer|" + WildBreed + "|Aa BB CC EE PP rnrn SS|z1"});
}

TEST_F(StammTest, DisplayTextIsTheColourAloneOnlyForAnAbbreviation)
{
    // The display is farbe alone only when farbe is an abbreviation like "schw. e. weiß".
    // Otherwise it is farbe, a blank and zcode, so an empty zcode leaves "rot ".
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {"schw. e. weiß", "z", "schw. e. weiß"}, {"rot", "z2", "rot z2"}, {"rot", "", "rot "}};
    for (const auto &[farbe, zcode, display] : cases) {
        const QString key = addWithColour(animal("T", "weiblich"), colour(farbe, "Rex", zcode));
        EXPECT_EQ(store().stock().getStammColor(key, false).display, display) << farbe;
    }
}

TEST_F(StammTest, AnimalWithoutColourRowHasTheDefaultRecord)
{
    const QString key = add(animal("Flocke", "weiblich"));
    // The first delete removes the row created with the animal and returns true; the second finds
    // no row and returns false.
    ASSERT_TRUE(store().stock().delStammColor(key));
    EXPECT_FALSE(store().stock().delStammColor(key));
    EXPECT_EQ(store().stock().getStammColor(key, true), COLOR_());
    EXPECT_EQ(store().stock().getStammColorPlain(key), COLOR_());
    EXPECT_EQ(store().stock().getStammColorNames(key), "");
    // Without a row, the names text is empty but not null.
    EXPECT_FALSE(store().stock().getStammColorNames(key).isNull());
    store().stock().modStammColorPlain(key, colour("rot", "Rex"));
    store().stock().modStammColor(key, colour("rot", "Rex"));
    // Modifying a colour row that does not exist creates none.
    EXPECT_EQ(storedRows("colbas.dbf", {"ID"}), QStringList{});
}

TEST_F(StammTest, OverwritingAColourRowBlanksEmptySlots)
{
    const QString key = addWithColour(animal("Flocke", "weiblich"), colour("rot", "Rex", "z1"));
    COLOR_ changed;
    changed.farbe = "creme";
    // Every field left empty in the new record blanks its column; only ID and FARBE keep values.
    store().stock().modStammColorPlain(key, changed);
    EXPECT_EQ(storedRows("colbas.dbf", {"ID", "RASSE", "FARBE", "ZEICHNUNG", "RCODE", "FCODE", "ZCODE"}),
              QStringList{"1||creme||||"});
}

TEST_F(StammTest, MissingExtrasReadAsHaired)
{
    // With no staaddbas row for "5", the skin falls back to WildSkin while id and chip stay null.
    const STAMMEXTRA_ extra = store().stock().getStammExtra("5");
    EXPECT_EQ(extra.skin, WildSkin);
    EXPECT_TRUE(extra.id.isNull());
    EXPECT_TRUE(extra.chip.isNull());
}

// A record that leaves the chip code null keeps the stored one, as an empty
// hairless code does; the empty chip code an editor hands on for a field the
// user emptied clears it.
TEST_F(StammTest, ChangingExtrasClearsAStoredChipOnlyWhenAskedTo)
{
    STAMMEXTRA_ extra;
    extra.id = "5";
    extra.chip = "276000123";
    store().stock().modStammExtra(extra);
    STAMMEXTRA_ read = store().stock().getStammExtra("5");
    // The id reads back padded with blanks to seven characters.
    EXPECT_EQ(read.id, "5      ");
    EXPECT_EQ(read.skin, WildSkin);
    EXPECT_EQ(read.chip, "276000123");

    extra.chip = QString();
    extra.skin = "sksk BdBd";
    store().stock().modStammExtra(extra);
    read = store().stock().getStammExtra("5");
    EXPECT_EQ(read.chip, "276000123");
    EXPECT_EQ(read.skin, "sksk BdBd");

    // An empty skin keeps the stored "sksk BdBd", as the row checked below shows.
    extra.skin = "";
    extra.chip = "276000999";
    store().stock().modStammExtra(extra);
    EXPECT_EQ(storedRows("staaddbas.dbf", {"ID", "SKIN", "X2"}), QStringList{"5|sksk BdBd|276000999"});

    extra.chip = KeptValue::cleared();
    store().stock().modStammExtra(extra);
    EXPECT_EQ(storedRows("staaddbas.dbf", {"ID", "SKIN", "X2"}), QStringList{"5|sksk BdBd|"});
}

TEST(GeneCodeTexts, NamesText)
{
    // A breed is followed by a comma and a blank. A colour without marking gets a trailing blank.
    // "Wildtyp" without a breed stands alone and drops even a given marking.
    EXPECT_EQ(ObjectDataStore::getColorNamesText("", "Wildtyp", "Holländer"), "Wildtyp");
    EXPECT_EQ(ObjectDataStore::getColorNamesText("Rex", "Wildtyp", ""), "Rex, Wildtyp ");
    EXPECT_EQ(ObjectDataStore::getColorNamesText("", "rot", ""), "rot ") << "no lone comma without a breed";
    EXPECT_EQ(ObjectDataStore::getColorNamesText("", "rot", "Holländer"), "rot Holländer");
    EXPECT_EQ(ObjectDataStore::getColorNamesText("Rex", "rot", "Holländer"), "Rex, rot Holländer");
    EXPECT_EQ(ObjectDataStore::getSpeciesText("9"), "Cavia aperea f. porcellus");
}

TEST(GeneCodeTexts, AllWildTypeTokens)
{
    // With block 0 and strict 1, the full text sorts all tokens, and the reduced text is empty
    // because nothing deviates from wild type.
    setGeneOptions(0, 1);
    EXPECT_EQ(ObjectDataStore::getColorCodesText(WildBreed, WildColour, WildSkin),
              "AA BB BdBd CC ChCh EE FzFz LL lulu MM PP rhrh rnrn RxRx SkSk SnSn SS stst ");
    EXPECT_EQ(ObjectDataStore::getColorCodesTextAlt(WildBreed, WildColour, WildSkin), "");
    // With block 1, the full text keeps breed, skin, " -/- " and colour in the given order,
    // unsorted. The reduced text keeps only that separator with its blanks.
    setGeneOptions(1, 1);
    EXPECT_EQ(ObjectDataStore::getColorCodesText(WildBreed, WildColour, WildSkin),
              WildBreed + " " + WildSkin + " -/- " + WildColour);
    EXPECT_EQ(ObjectDataStore::getColorCodesTextAlt(WildBreed, WildColour, WildSkin), "  -/- ");
}

TEST(GeneCodeTexts, EmptyBreedCodeEmptiesOnlyTheFullText)
{
    setGeneOptions(0, 1);
    // An empty breed code empties the full text, but the reduced text still lists the deviating
    // colour token "aa".
    EXPECT_EQ(ObjectDataStore::getColorCodesText("", "aa BB CC EE PP rnrn SS", WildSkin), "");
    EXPECT_EQ(ObjectDataStore::getColorCodesTextAlt("", "aa BB CC EE PP rnrn SS", WildSkin), "aa ");
}

TEST(GeneCodeTexts, ReductionFollowsTheStrictSetting)
{
    struct Case
    {
        const char *code;
        int kind;
        int strict;
        const char *reduced;
    };
    // Tokens equal to the matching wild type vanish, judged against the colour, breed or skin
    // tokens for kinds 0, 1 and 2; kind 3 gives "". Strict 1 also drops tokens containing '-',
    // such as "C-" or "Rx-", and strict 0 keeps them, but "--" goes in both modes. Extra blanks
    // are ignored and the "+GV" mark is kept.
    const Case cases[] = {
        {"Aa BB C- EE PP rnrn Ss", 0, 1, "Aa Ss"},
        {"Aa BB C- EE PP rnrn Ss", 0, 0, "Aa C- Ss"},
        {"A- -- CC EE PP rnrn SS", 0, 1, ""},
        {"A- -- CC EE PP rnrn SS", 0, 0, "A-"},
        {"aa BB CC EE PP rnrn ss", 0, 1, "aa ss"},
        {"AA  BB   CC EE PP rnrn SS +GV", 0, 1, "+GV"},
        {"Ch- FzFz ll lulu MM Rhrh Rx- SnSn stst", 1, 1, "ll Rhrh"},
        {"Ch- FzFz ll lulu MM Rhrh Rx- SnSn stst", 1, 0, "Ch- ll Rhrh Rx-"},
        {"Sk- bdbd", 2, 1, "bdbd"},
        {"Aa", 3, 1, ""},
        {"", 0, 1, ""},
    };
    for (const Case &c : cases) {
        setGeneOptions(0, c.strict);
        EXPECT_EQ(ObjectDataStore::splitColorCode(c.code, c.kind), c.reduced)
            << c.code << " kind " << c.kind << " strict " << c.strict;
    }
}

TEST(GeneCodeTexts, MarksSurviveAndSortLast)
{
    setGeneOptions(0, 1);
    // The "+GV" mark survives reduction and comes after every gene token in the full text.
    EXPECT_EQ(ObjectDataStore::getColorCodesTextAlt(WildBreed, "aa BB CC EE PP rnrn SS +GV", WildSkin), "aa +GV ");
    EXPECT_TRUE(ObjectDataStore::getColorCodesText(WildBreed, "aa BB CC EE PP rnrn SS +GV", WildSkin)
                    .endsWith("SS stst +GV "));
}

TEST(GeneCodeTexts, SortedTokens)
{
    // Sorting ignores case, so "aa" comes before "SS". Tokens starting with '-' come first and '+'
    // marks last, each token ends with a blank, and empty input gives empty output.
    const std::pair<const char *, const char *> cases[] = {
        {"", ""},
        {"  SS   aa ", "aa SS "},
        {"+GV Aa -x rnrn", "-x Aa rnrn +GV "},
        {"Aa aA", "aA aA "},
        {"+b +a", "+a +b "},
    };
    for (const auto &[tokens, sorted] : cases)
        EXPECT_EQ(ObjectDataStore::sortColorCodeTokens(tokens), sorted) << tokens;
}
