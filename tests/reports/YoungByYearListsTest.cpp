/*
 * Tests the two yearly lists of young, handed over and deceased, on one litter born 01.03.2006
 * that SetUp creates. Helpers add numbered young and record a hand-over or a death on a young's
 * key; groupsAndNames then reduces the produced HTML to the sequence of bracketed group labels and
 * row names, so the tests compare grouping and order without the full markup. The parser's text
 * argument selects one year, "keine Angabe" for undated rows, or "Alle Jahre" for every group.
 */
#include "AbgegebenJungParser.h"
#include "TodJungParser.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "DataFolderBuilder.h"
#include "GermanCollation.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "TOD_.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Group labels and the names of the rows below them, in document order.
QStringList groupsAndNames(const QString &html)
{
    // The first alternative captures a yellow group heading, the second the second cell of a data
    // row in either alternating colour, which holds the young's name.
    static const QRegularExpression item("<td bgcolor=#FFFF80 colspan=\\d align=\"center\"><b>([^<]*)</b>|<tr><td "
                                         "bgcolor=(?:white|#D5E8FF)>[^<]*</td><td bgcolor=(?:white|#D5E8FF)>([^<]*)<");
    QStringList found;
    for (const auto &m : item.globalMatch(html))
        found.append(m.captured(1).isEmpty() ? m.captured(2) : "[" + m.captured(1) + "]");
    return found;
}

class YoungByYearListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        litter = herd.addWurf(herd.addStammtier("Bella", "weiblich"), herd.addStammtier("Bruno", "männlich"),
                              "01.03.2006");
    }
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    QString young(const QString &name)
    {
        // Each young gets the next running number within the litter, starting at 1.
        return herd.addJungtier(litter, QString::number(++m_number), name, "weiblich", "01.03.2006");
    }
    void handOver(const QString &key, const QString &day, const QString &buyer = QString(), const QString &price = {})
    {
        ABGABE_ handOver;
        handOver.dateText = day;
        handOver.buyer = buyer;
        handOver.price = price;
        store().litters().setJungtierAbgabe(key, handOver);
    }
    void die(const QString &key, const QString &day, const QString &cause)
    {
        TOD_ death;
        death.dateText = day;
        death.cause = cause;
        store().litters().setJungtierTod(key, death);
    }

    DataFolderBuilder herd;
    QString litter;
    int m_number = 0;
};

TEST_F(YoungByYearListsTest, HandedOverYoungAreGroupedByYearAscending)
{
    ADRESSE_ buyer;
    buyer.bez = "Familie <Kunz>";
    const QString kunz = store().addresses().addAbnehmer(buyer, true);
    handOver(young("Sieben"), "01.05.2007", QString(), "25.00");
    handOver(young("Sechs"), "01.05.2006", kunz, "30.00");
    handOver(young("Ohne Datum"), QString(), kunz);
    // This young is never handed over and must appear in no group.
    young("Noch da");

    const QString all = AbgegebenJungParser(-1, "Alle Jahre").htmlText();
    EXPECT_TRUE(all.contains("<font size=+2>Abgegebene Jungtiere</font><br>- eine Übersicht -</td>"));
    // Undated hand-overs come first under "keine Angabe", then the years ascend, whatever order
    // the young were added in.
    EXPECT_EQ(groupsAndNames(all), (QStringList{"[keine Angabe]", "Ohne Datum", "[2006]", "Sechs", "[2007]",
                                                "Sieben"}));
    EXPECT_TRUE(all.contains("<td bgcolor=#D5E8FF>30.00</td><td bgcolor=#D5E8FF>01.05.2006</td><td "
                             "bgcolor=#D5E8FF>Familie &lt;Kunz&gt;</td></tr>"));
    // A hand-over without buyer keeps an empty buyer cell.
    EXPECT_TRUE(all.contains("<td bgcolor=white>01.05.2007</td><td bgcolor=white></td></tr>"));

    // Selecting one year keeps only that group and drops the overview subtitle.
    const QString one = AbgegebenJungParser(-1, "2007").htmlText();
    EXPECT_EQ(groupsAndNames(one), (QStringList{"[2007]", "Sieben"}));
    EXPECT_FALSE(one.contains("eine Übersicht -"));
    EXPECT_EQ(groupsAndNames(AbgegebenJungParser(-1, "keine Angabe").htmlText()),
              (QStringList{"[keine Angabe]", "Ohne Datum"}));
    // A year without any hand-over still closes the table right after the header row.
    EXPECT_TRUE(AbgegebenJungParser(-1, "1999").htmlText().endsWith("<td><b>Abnehmer</b></td></tr>"
                                                                    "</table></td></tr></table>"));
}

// Within a year the young stand by their buyers, as a German reader orders the names.
TEST_F(YoungByYearListsTest, HandedOverYoungStandInTheGermanOrderOfTheirBuyers)
{
    const QStringList buyers{"Zimmermann", "Özdemir", "Otto", "Ärmel", "Bauer"};
    for (const QString &name : buyers) {
        ADRESSE_ buyer;
        buyer.bez = name;
        handOver(young("Bei " + name), "01.05.2007", store().addresses().addAbnehmer(buyer, true));
    }

    QStringList expected{"[2007]"};
    // The expectation is derived from the shared German collation instead of being written out, so
    // buyers such as Özdemir and Ärmel are placed by that same rule.
    for (const QString &name : inGermanOrder(buyers))
        expected.append("Bei " + name);
    EXPECT_EQ(groupsAndNames(AbgegebenJungParser(-1, "Alle Jahre").htmlText()), expected);
}

TEST_F(YoungByYearListsTest, DeceasedYoungAreGroupedByYearWithStillbirthsUndated)
{
    // An undated death lands under "keine Angabe", placed before the dated years.
    die(young("Totgeburt"), QString(), "Totgeburt");
    die(young("Spät"), "01.04.2008", "Krankheit");
    die(young("Früh"), "15.03.2006", "Unfall");
    young("Lebt");

    QString html = TodJungParser(-1, "Alle Jahre").htmlText();
    EXPECT_EQ(groupsAndNames(html), (QStringList{"[keine Angabe]", "Totgeburt", "[2006]", "Früh", "[2008]", "Spät"}));
    EXPECT_TRUE(html.contains("<td><b>Todesdatum</b></td>"));
    EXPECT_TRUE(html.contains("<td bgcolor=#D5E8FF>15.03.2006</td><td bgcolor=#D5E8FF>Unfall</td>"));

    // With this setting at 1 the date column also shows the age: 15.03.2006 is 14 days after the
    // birth on 01.03.2006.
    ProgramSettings::instance().writeInt(SettingId::Wurfsalter, 1);
    html = TodJungParser(-1, "2006").htmlText();
    EXPECT_TRUE(html.contains("<td><b>Todesdatum (Alter)</b></td>"));
    EXPECT_TRUE(html.contains("<td bgcolor=white>15.03.2006 (14 Tage)</td>"));
    EXPECT_EQ(groupsAndNames(html), (QStringList{"[2006]", "Früh"}));
}

} // namespace
