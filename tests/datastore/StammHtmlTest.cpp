/*
 * Tests the HTML built by the stock-names part: an animal's card, a breeding group's table and the
 * block of breeding-animal statistics. The cards are checked whole or in parts for escaping, a
 * header colour that depends on whether a photo is chosen, and the origin rows. The statistics run
 * as a parameterised suite against a fixed today, plus one golden file that pins the whole block.
 */
#include "StammFixture.h"
#include "StoreAddresses.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include "AppPaths.h"
#include "Clock.h"
#include "GoldenText.h"
#include "HERKUNFT_.h"
#include "STAMMTIER_.h"

using Id = ObjectDataStore::TableId;

namespace {
class StammHtmlTest : public StammTest
{
protected:
    // Adds an origin row and returns its key; an animal whose herkunft holds that key shows the
    // clan as its breeding name and bez as its breeder.
    QString addBreeder(const QString &bez, const QString &clan)
    {
        HERKUNFT_ origin;
        origin.bez = bez;
        origin.clan = clan;
        return store().addresses().addHerkunft(origin, true);
    }
};
} // namespace

TEST_F(StammHtmlTest, CardWithoutPictureIsGreenAndEscapesEveryValue)
{
    // The percent sequence in the name, like "%1" in the title, must come out literally, and the
    // angle brackets must be escaped.
    STAMMTIER_ a = animal("A%3B <b>", "weiblich");
    a.birthText = "04.05.2022";
    a.herkunft = addBreeder("Bach & Söhne", "vom \"Bach\"");
    const QString key = addWithColour(a, colour("rot", "<i>Rex</i>"));
    const QString icon = AppPaths::instance().iconsDir() + "zstamm_pic.xpm";
    const QString html = store().stockNames().getStammHtml(key, "Mutter %1");
    // Without a photo the header cell is green #D7FFD7 and shows the icon file. Each value is
    // escaped (&lt;, &quot;, &amp;), and the rows run Name, Zuchtname, geboren, Farbschlag,
    // Züchter.
    EXPECT_EQ(html, "<qt><table><tr><td colspan=2 bgcolor=#D7FFD7><b>Mutter %1</b></td><td align=\"right\"><img src=\""
                        + icon
                        + "\" /></td></tr><tr><td colspan=3><b>_____________________</b></td></tr><tr><td width=20>"
                          "<b>Name:</b></td><td colspan=2>A%3B &lt;b&gt;</td></tr><tr><td width=20><b>Zuchtname:</b>"
                          "</td><td colspan=2>vom &quot;Bach&quot;</td></tr><tr><td width=20><b>geboren:</b></td>"
                          "<td colspan=2>04.05.2022</td></tr><tr><td width=20><b>Farbschlag:</b></td><td colspan=2>"
                          "&lt;i&gt;Rex&lt;/i&gt;, rot Holländer</td></tr><tr><td width=20><b>Züchter:</b></td>"
                          "<td colspan=2>Bach &amp; Söhne</td></tr></table>");
    // An unknown key gives a null string, not an empty card.
    EXPECT_TRUE(store().stockNames().getStammHtml("77", "x").isNull());
}

TEST_F(StammHtmlTest, CardWithPictureIsBlueAndShowsTheBreederLast)
{
    STAMMTIER_ a = animal("Flocke", "weiblich");
    a.herkunft = addBreeder("Zucht am Bach", "Bachtal");
    const QString key = add(a);
    // A photo row for the animal is entered directly, and the PIX field is then pointed at it
    // through the field setter with index 8.
    ASSERT_TRUE(ObjectDataStoreTestAccess::append(
        Id::Npho, [&](rows::FieldWriter &w) { w.text("ID", key).text("COL", "1").memo("P1", "flocke.jpg"); }));
    store().stock().setStammField(key, "1,0", 8);
    const QString html = store().stockNames().getStammHtml(key, "Tier");
    // With a photo the header turns blue #D7D7ff and the image is shown at 80 by 80 from the
    // picture folder.
    EXPECT_TRUE(html.contains("bgcolor=#D7D7ff"));
    EXPECT_TRUE(html.contains("<img src=\"" + AppPaths::instance().pixDir() + "flocke.jpg\" width=80 height=80/>"));
    EXPECT_TRUE(html.endsWith("<b>Züchter:</b></td><td colspan=2>Zucht am Bach</td></tr></table>")) << html.toStdString();
    EXPECT_TRUE(html.contains("<b>Zuchtname:</b></td><td colspan=2>Bachtal</td>"));
    // An animal without a birth text still gets the geboren row, with an empty cell.
    EXPECT_TRUE(html.contains("<b>geboren:</b></td><td colspan=2></td>"));
}

TEST_F(StammHtmlTest, CardOfAnAnimalWithoutOriginHasEmptyOriginRows)
{
    const QString html = store().stockNames().getStammHtml(add(animal("Flocke", "weiblich")), "Tier");
    EXPECT_TRUE(html.contains("<b>Zuchtname:</b></td><td colspan=2></td>"));
    EXPECT_TRUE(html.contains("<b>Züchter:</b></td><td colspan=2></td>"));
}

TEST_F(StammHtmlTest, GroupTableListsTheGroupsBreedingAnimals)
{
    const std::tuple<const char *, const char *, const char *> animals[] = {
        {"Zora", "G1", "1"}, {"Mia", "G1", "0"}, {"Lea", "G1", "5"}, {"Nina", "G2", "1"}, {"Anna <&>", "G1", "1"}};
    for (const auto &[name, group, status] : animals) {
        STAMMTIER_ a = animal(name, "weiblich", status);
        a.linie = group;
        addWithColour(a, colour("rot", "Rex"));
    }
    // Each name links to "A:" plus the padded key, is escaped and ends with a comma.
    EXPECT_EQ(store().stockNames().getZuchtStammHtml("G1"),
              "<html><table border=0 cellpadding=2>"
              "<tr><td><b><a href=\"A:1      \">Zora,</a></b></td><td>weiblich</td><td>Rex, rot Holländer</td></tr>"
              "<tr><td><b><a href=\"A:5      \">Anna &lt;&amp;&gt;,</a></b></td><td>weiblich</td>"
              "<td>Rex, rot Holländer</td></tr></table></html>");
    // A group with no animals gives the bare table.
    EXPECT_EQ(store().stockNames().getZuchtStammHtml("G9"), "<html><table border=0 cellpadding=2></table></html>");
}

namespace {
// Each case holds the breeding animals to enter and the texts the block must show for them; an
// empty birth enters no birth text.
struct StatisticsCase
{
    const char *name;
    std::vector<std::pair<const char *, const char *>> breeding; // sex, birth
    const char *total, *males, *malePercent, *females, *femalePercent, *average, *oldest, *youngest;
};

// Lets gtest print a case by its name alone in failure messages.
void PrintTo(const StatisticsCase &c, std::ostream *out)
{
    *out << c.name;
}

class BreedingStatistics : public StammTest, public ::testing::WithParamInterface<StatisticsCase>
{
};
} // namespace

TEST_P(BreedingStatistics, FillsTheBlock)
{
    // Ages are counted in days back from this fixed date, 31.01.2024.
    Clock::setToday(QDate(2024, 1, 31));
    const StatisticsCase &c = GetParam();
    for (const auto &[sex, birth] : c.breeding) {
        STAMMTIER_ a = animal("T", sex, "1");
        if (*birth)
            a.birthText = birth;
        add(a);
    }
    // Status "0" with the default sub-status keeps this male out of every count.
    add(animal("Kein Zuchttier", "männlich", "0"));
    const QString html = store().stockNames().getZuchttierStatistikHtml();
    auto cell = [](const QString &label, const QString &value) {
        return label + "</td><td align=\"right\">" + value + "</td>";
    };
    EXPECT_TRUE(html.contains(cell("Aktuelle Zahl an Zuchttieren:", c.total))) << html.toStdString();
    EXPECT_TRUE(html.contains(cell("davon männlich:", c.males) + "<td align=\"right\">-> " + c.malePercent + " %</td>"));
    EXPECT_TRUE(html.contains(cell("davon weiblich:", c.females) + "<td align=\"right\">-> " + c.femalePercent + " %</td>"));
    EXPECT_TRUE(html.contains(cell("Durchschnittsalter (Tage):", c.average)));
    EXPECT_TRUE(html.contains(cell("Ältestes Zuchttier (Tage):", c.oldest)));
    EXPECT_TRUE(html.contains(cell("Jüngstes Zuchttier (Tage):", c.youngest)));
}

INSTANTIATE_TEST_SUITE_P(
    Stock, BreedingStatistics,
    ::testing::Values(
        StatisticsCase{"OneMaleThreeFemales",
                       {{"männlich", "21.01.2024"}, {"weiblich", "11.01.2024"}, {"weiblich", ""}, {"weiblich", ""}},
                       "4", "1", "25.00", "3", "75.00", "15.00", "20", "10"},
        StatisticsCase{"PercentagesAreCut",
                       {{"männlich", ""}, {"weiblich", ""}, {"weiblich", ""}},
                       "3", "1", "33.00", "2", "66.00", "0.00", "0", "0"},
        StatisticsCase{"NoBreedingAnimals", {}, "0", "0", "0.00", "0", "0.00", "0.00", "0", "0"},
        StatisticsCase{"OnlyFemales", {{"weiblich", "30.01.2024"}}, "1", "0", "0.00", "1", "100.00", "1.00", "1", "1"},
        StatisticsCase{"CastrateCountsOnlyInTheAges",
                       {{"Kastrat", "01.01.2024"}, {"männlich", "30.01.2024"}},
                       "1", "1", "100.00", "0", "0.00", "15.00", "30", "1"},
        StatisticsCase{"BornTodayIsNotTheYoungest",
                       {{"weiblich", "31.01.2024"}, {"weiblich", "21.01.2024"}},
                       "2", "0", "0.00", "2", "100.00", "5.00", "10", "10"}),
    [](const auto &info) { return std::string(info.param.name); });

// The block's rows alternate their colours from the first; pinned whole.
TEST_F(StammHtmlTest, BreedingStatisticsPrintAsBefore)
{
    Clock::setToday(QDate(2024, 1, 31));
    for (const auto &[sex, birth] : {std::pair{"männlich", "21.01.2024"}, std::pair{"weiblich", "11.01.2024"},
                                     std::pair{"weiblich", ""}, std::pair{"Kastrat", "01.01.2023"}}) {
        STAMMTIER_ a = animal("T", sex, "1");
        a.birthText = birth;
        add(a);
    }
    const QString html = store().stockNames().getZuchttierStatistikHtml();
    // The clock is reset right after the HTML is built, so later tests run on the real date.
    Clock::reset();
    EXPECT_TRUE(matchesGolden("datastore/golden/breeding-statistics.html", html));
}
