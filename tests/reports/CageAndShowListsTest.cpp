/*
 * Checks the cage sheet from BeckenParser and the show-results list from TrophyParser. SetUp opens
 * the cage and trophy tables before each test. The helpers add cages, stock animals placed in a
 * cage through their becken field, and show results with a fixed location. The tests assert tinted
 * row markup, order and escaping directly in the returned HTML, and the two shared strings are the
 * rule row and the closing tags every cage sheet ends with.
 */
#include "BeckenParser.h"
#include "TrophyParser.h"

#include "ABGABE_.h"
#include "BECKEN_.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"
#include "STAMMTIER_.h"
#include "SheetChoice.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "TOD_.h"
#include "TROPHY_.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

ObjectDataStore &cageListStore() { return ObjectDataStore::instance(); }

class CageAndShowListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        cageListStore().openBeckenTables();
        cageListStore().openTrophyTables();
    }

    static QString addCage(const QString &bez)
    {
        BECKEN_ cage;
        cage.bez = bez;
        cage.size = "120x60";
        cage.bedding = "20";
        cage.cycle = "7";
        // Trimmed so the returned id can be stored as a resident's becken value and matches the
        // cage's text id.
        return cageListStore().cages().addBecken(cage).trimmed();
    }

    static QString addResident(const QString &name, const QString &sex, const QString &cage,
                               const QString &status = "1")
    {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        animal.status = status;
        animal.becken = cage;
        // The animal is created with its cage already set.
        return cageListStore().stock().addStammtier(animal, COLOR_(), false);
    }

    static void addResult(const QString &animal, const QDate &day, const QString &placing, const QString &prize,
                          const QString &grade)
    {
        TROPHY_ result;
        result.tid = animal;
        result.date = day;
        result.platz = placing;
        result.extra = prize;
        result.ausz = grade;
        // The double space in the location comes out as a single space on the results page.
        result.verort = "Messe  Bremen";
        cageListStore().husbandry().addTrophy(result);
    }

    DataFolderBuilder herd;
};

const QString CageRule = "<tr><td><hr></td></tr>";
const QString CageClosing = "</table></td></tr></table>";

TEST_F(CageAndShowListsTest, AllCagesComeInTheTextOrderOfTheirIds)
{
    QStringList ids;
    for (int n = 1; n <= 10; ++n)
        ids.append(addCage(QString("Käfig %1").arg(n)));
    // Ids are numbered 1 to 10, but the sheet sorts them as text: 1, then 10, then 2.
    ASSERT_EQ(ids.at(9), "10");
    ASSERT_EQ(ids.at(1), "2");

    const QString html = BeckenParser(SheetChoice(), -1).htmlText();
    EXPECT_TRUE(html.contains("<title>Übersicht - Käfigbelegung und -daten</title>"));
    const qsizetype first = html.indexOf("<b>Käfig 1</b>");
    const qsizetype tenth = html.indexOf("<b>Käfig 10</b>");
    const qsizetype second = html.indexOf("<b>Käfig 2</b>");
    EXPECT_LT(first, tenth);
    EXPECT_LT(tenth, second);
    // Empty cages: their data, then straight the rule row.
    EXPECT_TRUE(html.contains("<tr><td>120x60</td><td>20 Liter</td><td></td><td>7 Tage</td></tr></table></td></tr>"
                              + CageRule));
    EXPECT_FALSE(html.contains("Belegung"));
    EXPECT_TRUE(html.endsWith(CageClosing));
}

TEST_F(CageAndShowListsTest, WithoutCagesTheSheetHoldsOnlyItsFrame)
{
    // With no cage the sheet is only its frame, and the given width 500 appears in the table.
    const QString html = BeckenParser(SheetChoice(), 500).htmlText();
    EXPECT_TRUE(html.endsWith("</font></td></tr></table></td></tr>" + CageRule + CageClosing));
    EXPECT_TRUE(html.contains("width=500"));
}

TEST_F(CageAndShowListsTest, ACageListsItsStockAnimalsTheYoungWithTheirMotherAndTheYoungOfItsOwn)
{
    const QString cage = addCage("Stall");
    const QString ownCage = addCage("Aufzucht");
    const QString mother = addResident("Bella", "weiblich", cage);
    // Status "2" still names the cage, and the sheet lists Bruno after Bella's young.
    const QString father = addResident("Bruno", "männlich", cage, "2"); // sold, still naming the cage
    const QString litter = herd.addWurf(mother, father, "01.03.2008");
    // Of the five young only the one still with her mother is listed under her. The handed-over,
    // dead, taken-in and own-cage young are left out.
    herd.addJungtier(litter, "1", "Bei Mutter", "weiblich", "01.03.2008");
    const QString handedOver = herd.addJungtier(litter, "2", "Abgegeben", "weiblich");
    ABGABE_ handOver;
    handOver.dateText = "01.06.2008";
    cageListStore().litters().setJungtierAbgabe(handedOver, handOver);
    const QString dead = herd.addJungtier(litter, "3", "Verstorben", "männlich");
    TOD_ death;
    death.dateText = "02.03.2008";
    cageListStore().litters().setJungtierTod(dead, death);
    const QString takenIn = herd.addJungtier(litter, "4", "Übernommen", "weiblich");
    cageListStore().litters().setJungtierStamm(takenIn, herd.addStammtier("Übernommen", "weiblich"), "Übernommen");
    const QString own = herd.addJungtier(litter, "5", "Eigener Käfig", "männlich");
    cageListStore().litters().setJungtierBecken(own, ownCage);

    const QString html = BeckenParser(SheetChoice::ofName("Stall"), -1).htmlText();
    EXPECT_TRUE(html.contains("<title>Käfigbelegung und -daten</title>"));
    EXPECT_FALSE(html.contains("Aufzucht"));
    // The first stock row is tinted #F0F0FF, her young row #FDFEEB, and the second stock row
    // #FFFFFF.
    EXPECT_TRUE(html.contains("<tr bgcolor=#F0F0FF><td>Stamm:</td><td>Bella</td><td>weiblich</td>"));
    EXPECT_TRUE(html.contains("<tr bgcolor=#FDFEEB><td align=\"center\">Jungtier:</td><td>Bei Mutter</td><td>weiblich"
                              "</td><td></td><td>01.03.2008</td></tr><tr bgcolor=#FFFFFF><td>Stamm:</td><td>Bruno</td>"));
    for (const char *gone : {"Abgegeben", "Verstorben", "Übernommen", "Eigener Käfig"})
        EXPECT_FALSE(html.contains(gone)) << gone;
    EXPECT_EQ(html.count("Jungtier:"), 1) << "the father has no young rows";
    EXPECT_TRUE(html.contains("<b>Belegung</b>"));

    // The young with a cage of its own appears under that cage in its own tint, with no stock row.
    const QString rearing = BeckenParser(SheetChoice::ofName("Aufzucht"), -1).htmlText();
    EXPECT_TRUE(rearing.contains("<tr bgcolor=#F8FBCA><td>Jungtier:</td><td>Eigener Käfig</td><td>männlich</td>"));
    EXPECT_FALSE(rearing.contains("Stamm:"));

    // The count of stock rows starts again in each cage.
    addResident("Erster", "männlich", ownCage);
    const QString all = BeckenParser(SheetChoice(), -1).htmlText();
    // Erster is the first stock animal in Aufzucht, so his row takes the first-row tint again.
    EXPECT_TRUE(all.contains("<tr bgcolor=#F0F0FF><td>Stamm:</td><td>Erster</td>"));
}

TEST_F(CageAndShowListsTest, ACageNamingNoRecordBuildsNoSection)
{
    // Naming a cage that has no record gives no cage section, and the animal without a cage never
    // appears.
    addResident("Ohne Käfig", "weiblich", QString());
    const QString html = BeckenParser(SheetChoice::ofName("Abgerissen"), -1).htmlText();
    EXPECT_FALSE(html.contains("Ohne Käfig"));
    EXPECT_FALSE(html.contains("Liter"));
    EXPECT_TRUE(html.endsWith(CageRule + CageClosing));
}

TEST_F(CageAndShowListsTest, ShowResultsListPlacingsAndPrizesInDateOrder)
{
    const QString bella = herd.addStammtier("Bella & <Co>", "weiblich");
    // Listed results come out by date and alternate their tint from the first. Placing and prize
    // are joined by a space, giving "2 " when there is no prize. An unknown animal key is shown as
    // it is. A predicate alone, and a result stored under the award-text key, are not listed.
    addResult(bella, QDate(2009, 5, 2), "2", "", "V");
    addResult(bella, QDate(2008, 4, 1), "1", "Pokal", "V");
    addResult("u999", QDate(2010, 1, 1), "", "Ehrenpreis", "");
    addResult(bella, QDate(2008, 1, 1), "", "", "SG"); // a predicate alone
    addResult(ObjectDataStore::awardTextKey(bella), QDate(2007, 1, 1), "1", "Urkunde", "");

    const QString html = TrophyParser(-1).htmlText();
    EXPECT_TRUE(html.contains("<tr bgcolor=#E3F8FD><td>01.04.2008</td><td>Bella &amp; &lt;Co&gt;</td><td>1 Pokal</td>"
                              "<td align=\"center\">V</td><td>Messe Bremen</td></tr><tr bgcolor=white><td>02.05.2009"
                              "</td><td>Bella &amp; &lt;Co&gt;</td><td>2 </td>"));
    EXPECT_TRUE(html.contains("<tr bgcolor=#E3F8FD><td>01.01.2010</td><td>u999</td><td>Ehrenpreis</td>"));
    EXPECT_FALSE(html.contains("SG"));
    EXPECT_FALSE(html.contains("Urkunde"));
    EXPECT_TRUE(html.endsWith("</tr></table>"));
}

} // namespace
