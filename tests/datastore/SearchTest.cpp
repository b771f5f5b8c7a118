/*
 * Checks the name, number, colour and chip searches of store().animals() against rows the fixtures
 * put into the stock, foreign and young-animal tables. SearchTest fills all three name tables with
 * the same ten name/sex pairs, numbered 1 to 10 in list order. One parameterised test can
 * therefore demand identical hits from searchStammtiere, searchFremdtiere and searchJungtiere for
 * every pattern and sex filter. Other tests pin down result order, the blank padding of returned
 * ids and codes, field-length limits and filters outside 0 to 2. ColourSearchTest adds colour
 * rows, one of them without its animal, for the colour searches.
 */
#include "FremdFixture.h"
#include "StoreAnimals.h"
#include "SUCHTREFFER_.h"

#include <algorithm>
#include <tuple>

namespace {

// The same ten names in the stock, foreign and young-animal tables.
const QList<std::pair<QString, QString>> &animals()
{
    // Leo has sex "K", so only filter 0 finds him, and the empty name is stored with "m".
    // Lower-case "lisa" and the literal "L*a" test case sensitivity and a star inside a value.
    static const QList<std::pair<QString, QString>> list{
        {"Lara", "w"},  {"Lara Sue", "w"}, {"Adele", "w"}, {"Eleonore", "w"}, {"Maria", "w"},
        {"lisa", "w"},  {"Lutz", "m"},     {"L*a", "m"},   {"Leo", "K"},      {"", "m"}};
    return list;
}

QStringList allNames()
{
    QStringList names;
    for (const auto &animal : animals())
        names.append(animal.first);
    return names;
}

class SearchTest : public FremdTest
{
protected:
    void SetUp() override
    {
        FremdTest::SetUp();
        int n = 0;
        for (const auto &[name, sex] : animals()) {
            // The running number is the stock key and also builds the foreign ID ("u1" to "u10")
            // and the young TID ("1j1" to "1j10"). This is why the eighth stock hit below has the
            // id "8      ".
            const QString number = QString::number(++n);
            addStock(number, name, sex);
            addRow(Id::Genealani, {{"ID", "u" + number}, {"NAME", name}, {"SEX", sex}});
            addRow(Id::Litanim, {{"WID", "1"}, {"TID", "1j" + number}, {"NAME", name}, {"SEX", sex}});
        }
    }

    // Takes the list by value so a temporary result can be sorted and returned, which makes the
    // comparison independent of hit order.
    static QStringList sorted(QStringList names)
    {
        names.sort();
        return names;
    }
};

struct PatternCase
{
    const char *name;
    const char *pattern;
    QStringList found; // with no sex filter
};

// The parameter pairs a pattern case with a sex filter 0, 1 or 2, so each case runs once per
// filter.
class Patterns : public SearchTest, public ::testing::WithParamInterface<std::tuple<PatternCase, int>>
{
};

} // namespace

TEST_P(Patterns, FindTheSameNamesInEveryAnimalTable)
{
    const auto &[c, filter] = GetParam();
    QStringList expected;
    // Narrows the unfiltered expectation to the filter: 0 keeps every name, 1 only "m" and 2 only
    // "w", so "K" shows up only under 0. Each name in found must be one of animals(), because the
    // find_if result is dereferenced directly. Example: Star with filter 1 expects "", "L*a" and
    // "Lutz".
    for (const QString &name : c.found) {
        const QString sex = std::find_if(animals().begin(), animals().end(), [&](const auto &a) {
                                return a.first == name;
                            })->second;
        if (filter == 0 || (filter == 1 && sex == "m") || (filter == 2 && sex == "w"))
            expected.append(name);
    }
    expected.sort();
    const QString pattern = QString::fromUtf8(c.pattern);
    // The third argument 0 matches the pattern against names; the studbook test below passes 1 to
    // match the number column instead.
    EXPECT_EQ(sorted(store().animals().searchStammtiere(pattern, filter, 0).names), expected);
    EXPECT_EQ(sorted(store().animals().searchFremdtiere(pattern, filter, 0).names), expected);
    EXPECT_EQ(sorted(store().animals().searchJungtiere(pattern, filter, 0).names), expected);
}

// Nine cases times three filters give 27 tests. A star at the start or end is a wildcard, and "**"
// still finds everything. A star inside the pattern is a literal character, so "L*a" misses
// "Lara". Matching is case-sensitive: "*ele*" misses "Eleonore" and "L*" misses "lisa". A pattern
// without stars must equal the whole value, so "Lara" misses "Lara Sue". The empty pattern finds
// only the blank name.
INSTANTIATE_TEST_SUITE_P(
    Names, Patterns,
    ::testing::Combine(
        ::testing::Values(
            PatternCase{"Star", "*", allNames()},
            PatternCase{"TwoStars", "**", allNames()},
            PatternCase{"EmptyIsABlankField", "", {""}},
            PatternCase{"BeginsWithCapitalL", "L*", {"Lara", "Lara Sue", "Lutz", "L*a", "Leo"}},
            PatternCase{"ContainsIsCaseSensitive", "*ele*", {"Adele"}},
            PatternCase{"EndsWith", "*aria", {"Maria"}},
            PatternCase{"InnerStarIsLiteral", "L*a", {"L*a"}},
            PatternCase{"WholeValue", "Lara", {"Lara"}},
            PatternCase{"NoMatch", "Zora", {}}),
        ::testing::Values(0, 1, 2)),
    [](const auto &info) {
        // Names each instance after its case and filter, for example "BeginsWithCapitalL_Sex2".
        return std::string(std::get<0>(info.param).name) + "_Sex" + std::to_string(std::get<1>(info.param));
    });

TEST_F(SearchTest, WholeValueLongerThanTheFieldFindsNothing)
{
    // This is "Lara" plus 47 blanks, 51 characters in all. It finds nothing in any table, while
    // the same name padded to 50 still matches the stored "Lara".
    const QString padded = QString("Lara").leftJustified(51);
    EXPECT_TRUE(store().animals().searchStammtiere(padded, 0, 0).names.isEmpty());
    EXPECT_TRUE(store().animals().searchFremdtiere(padded, 0, 0).names.isEmpty());
    EXPECT_TRUE(store().animals().searchJungtiere(padded, 0, 0).names.isEmpty());
    EXPECT_EQ(store().animals().searchStammtiere(QString("Lara").leftJustified(50), 0, 0).names, QStringList{"Lara"});
}

TEST_F(SearchTest, OtherSexFiltersFindNothing)
{
    // Only 0, 1 and 2 select animals; 3 and -1 return no hits at all, and the chip search behaves
    // the same way.
    for (const int filter : {3, -1}) {
        EXPECT_TRUE(store().animals().searchStammtiere("*", filter, 0).names.isEmpty());
        EXPECT_TRUE(store().animals().searchFremdtiere("*", filter, 0).names.isEmpty());
        EXPECT_TRUE(store().animals().searchJungtiere("*", filter, 0).names.isEmpty());
        EXPECT_TRUE(store().animals().searchStammExtras("*", filter).names.isEmpty());
    }
}

TEST_F(SearchTest, StockHitsComeInNameOrderWithStoredKeys)
{
    const SUCHTREFFER_ hits = store().animals().searchStammtiere("L*", 0, 0);
    // Hits come in name order rather than key order: "L*a" precedes "Lara" because '*' sorts
    // before 'a'.
    EXPECT_EQ(hits.names, (QStringList{"L*a", "Lara", "Lara Sue", "Leo", "Lutz"}));
    // The ids are the stored keys padded with blanks to seven characters. codes still holds one
    // entry per hit.
    EXPECT_EQ(hits.ids, (QStringList{"8      ", "1      ", "2      ", "9      ", "7      "}));
    EXPECT_EQ(hits.codes.size(), 5);
}

// Uses the bare fixture, so each table holds only the row added here. With a third argument of 1,
// the stock search matches CODE, the foreign search matches COLOR and the young search matches
// COLOR_ADD, and each puts the matched value into codes.
TEST_F(FremdTest, StudbookNumberSearchesShowTheNumberAsDetail)
{
    addRow(Id::Basis, {{"ID", "1"}, {"NAME", "Mia"}, {"SEX", "w"}, {"CODE", "ZB 2021/7"}});
    addRow(Id::Genealani, {{"ID", "u1"}, {"NAME", "Fremde"}, {"SEX", "w"}, {"COLOR", "ZB 2021/8"}});
    addRow(Id::Litanim, {{"TID", "3j1"}, {"NAME", "Krümel"}, {"SEX", "w"}, {"COLOR_ADD", "ZB 2021/9"}});

    // The sex filter still applies: Mia is "w", so filter 2 keeps her.
    const SUCHTREFFER_ stock = store().animals().searchStammtiere("*2021*", 2, 1);
    EXPECT_EQ(stock.codes, QStringList{"ZB 2021/7"});
    const SUCHTREFFER_ foreign = store().animals().searchFremdtiere("ZB 2021/8", 0, 1);
    EXPECT_EQ(foreign.ids, QStringList{"u1     "});
    // The foreign hit's code comes back padded with blanks to 50 characters, while the stock code
    // above compares unpadded.
    EXPECT_EQ(foreign.codes, QStringList{QString("ZB 2021/8").leftJustified(50)});
    const SUCHTREFFER_ young = store().animals().searchJungtiere("*/9", 0, 1);
    EXPECT_EQ(young.names, QStringList{"Krümel"});
    EXPECT_EQ(young.ids, QStringList{"3j1    "});
}

namespace {
// Colour row 9 has no stock animal. The two young animals share "Rex" and "rot" but differ in sex,
// so only the filters can tell them apart.
class ColourSearchTest : public FremdTest
{
protected:
    void SetUp() override
    {
        FremdTest::SetUp();
        addStock("1", "Mia", "w");
        addStock("2", "Max", "m");
        addRow(Id::Colbas, {{"ID", "1"}, {"RASSE", "Rex"}, {"FARBE", "rot"}});
        addRow(Id::Colbas, {{"ID", "2"}, {"RASSE", "Rex Satin"}, {"FARBE", "rotschimmel"}});
        addRow(Id::Colbas, {{"ID", "9"}, {"RASSE", "Rex"}, {"FARBE", "weiß"}}); // its animal is gone
        addRow(Id::Genealani, {{"ID", "u1"}, {"NAME", "Fremde"}, {"SEX", "w"}});
        addRow(Id::Frecolbas, {{"ID", "u1"}, {"RASSE", "Rex"}, {"FARBE", "schwarz"}});
        addRow(Id::Litanim, {{"WID", "3"}, {"TID", "3j1"}, {"NAME", "Bock"}, {"SEX", "m"}});
        addRow(Id::Litanim, {{"WID", "3"}, {"TID", "3j2"}, {"NAME", "Sau"}, {"SEX", "w"}});
        addRow(Id::Litcolbas, {{"ID", "3j1"}, {"RASSE", "Rex"}, {"FARBE", "rot"}});
        addRow(Id::Litcolbas, {{"ID", "3j2"}, {"RASSE", "Rex"}, {"FARBE", "rot"}});
    }
};
} // namespace

TEST_F(ColourSearchTest, BreedAndColourPatternsOnStockColours)
{
    // With 3 the pattern is matched against RASSE, so the whole value "Rex" finds rows 1 and 9 but
    // not "Rex Satin". Row 9 has no animal, so it yields an empty name and the id "nf". It drops
    // out under filter 2, having no sex to match.
    EXPECT_EQ(store().animals().searchStammColors("Rex", 0, 3).names, (QStringList{"Mia", ""}));
    EXPECT_EQ(store().animals().searchStammColors("Rex", 0, 3).ids, (QStringList{"1", "nf"}));
    EXPECT_EQ(store().animals().searchStammColors("Rex", 2, 3).names, QStringList{"Mia"});
    EXPECT_EQ(store().animals().searchStammColors("Rex*", 1, 3).names, QStringList{"Max"});
    // A colour hit's codes entry is the matched RASSE padded to 60 characters.
    EXPECT_EQ(store().animals().searchStammColors("Rex*", 1, 3).codes, QStringList{QString("Rex Satin").leftJustified(60)});
    // With 4 the pattern is matched against FARBE: "*o*" hits "rot" and "rotschimmel" but not
    // "weiß".
    EXPECT_EQ(store().animals().searchStammColors("*schimmel", 0, 4).names, QStringList{"Max"});
    EXPECT_EQ(store().animals().searchStammColors("*o*", 0, 4).names.size(), 2);
    // A 61-character pattern is one longer than the 60-character width seen above, so nothing
    // matches.
    EXPECT_TRUE(store().animals().searchStammColors(QString(61, 'R'), 0, 3).names.isEmpty());
}

TEST_F(ColourSearchTest, ForeignAndYoungColourHitsFilterByTheirOwnAnimal)
{
    const SUCHTREFFER_ foreign = store().animals().searchFremdtierColors("Rex", 2, 3);
    EXPECT_EQ(foreign.names, QStringList{"Fremde"});
    EXPECT_EQ(foreign.ids, QStringList{"u1     "});
    // Foreign and young colour hits are filtered by the sex of their own foreign or young animal.
    // Fremde is "w", so filter 1 finds nothing.
    EXPECT_TRUE(store().animals().searchFremdtierColors("Rex", 1, 3).names.isEmpty());

    // Both young rows have "rot", so the male filter alone picks Bock, and "r*" with filter 2
    // picks Sau's 3j2.
    EXPECT_EQ(store().animals().searchJungtierColors("rot", 1, 4).names, QStringList{"Bock"});
    EXPECT_EQ(store().animals().searchJungtierColors("r*", 2, 4).ids, QStringList{"3j2    "});
    EXPECT_EQ(store().animals().searchJungtierColors("*ot*", 0, 4).names.size(), 2);
}

TEST_F(FremdTest, ChipCodeSearchFetchesTheStockAnimal)
{
    addStock("1", "Mia", "w");
    addStock("2", "Max", "m");
    addRow(Id::Staaddbas, {{"ID", "1"}, {"X2", "276 0981"}});
    addRow(Id::Staaddbas, {{"ID", "2"}, {"X2", "276 0982"}});
    // Without a sex filter both chip rows match, Mia before Max.
    EXPECT_EQ(store().animals().searchStammExtras("276*", 0).names, (QStringList{"Mia", "Max"}));
    const SUCHTREFFER_ males = store().animals().searchStammExtras("*82", 1);
    EXPECT_EQ(males.ids, QStringList{"2"});
    // The wildcard hit reports its id and code unpadded, whereas the whole-value search below
    // returns the code padded to 60.
    EXPECT_EQ(males.codes, QStringList{"276 0982"});
    EXPECT_EQ(store().animals().searchStammExtras("276 0981", 0).codes, QStringList{QString("276 0981").leftJustified(60)});
    // A pattern without a star must equal the entire chip code, so "276" alone finds nothing.
    EXPECT_TRUE(store().animals().searchStammExtras("276", 0).names.isEmpty());
}
