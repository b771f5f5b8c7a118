/*
 * Checks the chart texts that MausStatistics builds: the stock's age structure, status and sexes,
 * litter sizes and birth-weight classes, and the menu actions that pass such a text to the
 * MainWindow singleton or show a message when there is no data. SetUp fixes the clock at
 * 20.05.2026, so ages in months and the footer date stay the same on every run. addStock and
 * addLitter fill the store directly, and chartSource reads back what the chart window was given.
 */
#include "AppFixture.h"
#include "AppPaths.h"
#include "Clock.h"
#include "LegacyText.h"
#include "MainWindow.h"
#include "MausStatistics.h"
#include "ObjectDataStore.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"

#include <QAction>
#include <QFile>

namespace {

class MausStatisticsTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        Clock::setToday(QDate(2026, 5, 20));
    }

    // An empty birth leaves birthText unset, which the age chart counts as unknown. The return
    // value is the new animal's key.
    QString addStock(const QString &name, const QString &sex, const QString &status, const QString &birth)
    {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = sex;
        animal.status = status;
        if (!birth.isEmpty())
            animal.birthText = birth;
        return ObjectDataStore::instance().stock().addStammtier(animal, COLOR_(), false);
    }

    // A litter of the given number of young.
    void addLitter(int young)
    {
        // mother and father must be set before the first call. Odd-numbered young are female and
        // even ones male, so three young give two females and one male.
        const QString litter = herd.addWurf(mother, father, "01.03.2026");
        for (int i = 1; i <= young; ++i)
            herd.addJungtier(litter, QString::number(i), "J" + QString::number(i), i % 2 ? "weiblich" : "männlich");
    }

    static QString chartSource() { return MainWindow::instance().currentSource(); }

    DataFolderBuilder herd;
    QString mother, father;
};

// The footer most charts share; the status chart writes its own footer instead.
const QString Head = "Footer: Datum: 20.05.2026\n";

} // namespace

TEST_F(MausStatisticsTest, AgeStructureCountsStockByEvenMonthsWithTheUndatedFirst)
{
    // At the fixed date Dreizehn is 13 months old and falls in row 14. Neu is 0 months old.
    // Verkauft has status 2 and is left out. Ohne has no birth and makes the "unbekannt" row,
    // which comes first.
    addStock("Dreizehn", "weiblich", "1", "20.04.2025");
    addStock("Neu", "männlich", "0", "03.05.2026");
    addStock("Verkauft", "weiblich", "2", "01.01.2020");
    addStock("Ohne", "weiblich", "1", "");
    EXPECT_EQ(MausStatistics::stammChartText(0),
              "Title: Aktuelle Altersstruktur \nSubTitle: des Bestands\n" + Head + "Alter(Monate)/Anzahl\tTiere\n"
              "unbekannt\t1\n0\t1\n2\t0\n4\t0\n6\t0\n8\t0\n10\t0\n12\t0\n14\t1\n");
}

TEST_F(MausStatisticsTest, AgeStructureFillsTheGapsBetweenTheAges)
{
    addStock("Vier", "weiblich", "1", "20.01.2026");
    addStock("Zehn", "weiblich", "0", "20.07.2025");
    // 4 and 10 months: the rows start at the youngest age present, not at 0, and the months
    // between them get zero rows.
    EXPECT_EQ(MausStatistics::rowsOfAgeStructure(), "4\t1\n6\t0\n8\t0\n10\t1\n");
}

TEST_F(MausStatisticsTest, StatusChartHasTheFiveRowsAndLeavesOutAnimalsForSale)
{
    // Statuses 0, 1, 1, 2 and 5 give Standard 1, Zucht 2 and Abgegeben 1. The status 5 animal
    // appears in none of the five rows.
    for (const char *status : {"0", "1", "1", "2", "5"})
        addStock("S", "weiblich", status, "");
    EXPECT_EQ(MausStatistics::stammChartText(1),
              "Title: Statusverhältnis\nSubTitle: aller erfassten Stammtiere\nFooter: Zahl der Tiere vs. Status; "
              "Datum: 20.05.2026\nStatus/Anzahl\tTiere\nStandard\t1\nZucht\t2\nAbgegeben\t1\nTod\t0\nAb/Tod\t0\n");
}

TEST_F(MausStatisticsTest, SexesShowUnknownOnlyWhenSomeSexIsEmpty)
{
    addStock("W", "weiblich", "1", "");
    addStock("M", "männlich", "1", "");
    addStock("K", "Kastrat", "1", "");
    const QString head = "Title: Verhältnis der Geschlechter \nSubTitle: für alle erfassten Stammtiere\n" + Head
                         + "Geschlecht/Anzahl\tTiere\n";
    EXPECT_EQ(MausStatistics::stammChartText(2), head + "Weibchen\t1\nMännchen\t1\nKastrate\t1\n");
    // An animal with an empty sex adds the "unbekannt" row, although its status is 5, so the sex
    // chart counts it where the status chart does not.
    addStock("Leer", "", "5", "");
    EXPECT_EQ(MausStatistics::stammChartText(2), head + "Weibchen\t1\nMännchen\t1\nKastrate\t1\nunbekannt\t1\n");
    EXPECT_EQ(MausStatistics::countSexesOfStamm(), QList<int>({1, 1, 1, 1}));
}

TEST_F(MausStatisticsTest, LitterSizesRunFromOneToTheLargestAtLeastFive)
{
    mother = addStock("Mutter", "weiblich", "1", "");
    father = addStock("Vater", "männlich", "1", "");
    // The litter of 0 young is not counted. With 4 as the largest size, the rows still run to 5.
    for (const int size : {1, 2, 2, 4, 0})
        addLitter(size);
    EXPECT_EQ(MausStatistics::jungChartText(1), "Title: Wurfgrößen\nSubTitle: aller erfassten Würfe\n" + Head
                                                     + "Größe/Anzahl\tWürfe\n1\t1\n2\t2\n3\t0\n4\t1\n5\t0\n");
    addLitter(9);
    // A litter of 9 extends the rows to 9, and one of 30 makes exactly 30 rows, from 1 to 30.
    EXPECT_TRUE(MausStatistics::rowsOfLitterSizes().endsWith("5\t0\n6\t0\n7\t0\n8\t0\n9\t1\n"));
    addLitter(30);
    const QString rows = MausStatistics::rowsOfLitterSizes();
    EXPECT_TRUE(rows.endsWith("28\t0\n29\t0\n30\t1\n")) << rows.toStdString();
    EXPECT_EQ(rows.count('\n'), 30);
}

TEST_F(MausStatisticsTest, BirthWeightClassesAndTheirMeanWithOneDecimal)
{
    // Weights of 9 and 0 give neither a mean nor classes, only an empty list.
    EXPECT_TRUE(MausStatistics::birthWeightClassRows(QList<int>{9, 0}).isEmpty());
    // The 9 is left out of both the classes and the mean: (100 + 110) / 2 = 105.0, with one weight
    // in 100-110 and one in 110-120.
    const QStringList weights = MausStatistics::birthWeightClassRows({100, 110, 9});
    ASSERT_EQ(weights.size(), 2);
    EXPECT_EQ(weights[0], "105.0");
    EXPECT_EQ(weights[1], "<30\t0\n30-40\t0\n40-50\t0\n50-60\t0\n60-70\t0\n70-80\t0\n80-90\t0\n90-100\t0\n"
                          "100-110\t1\n110-120\t1\n>120\t0\n");
    // 10, 20 and 29 go in <30, 30 in 30-40, 119 in 110-120, and 120 and 400 in >120. The mean
    // leaves out only 10: (20 + 29 + 30 + 119 + 120 + 400) / 6 = 718 / 6 = 119.67, written as
    // 119.7.
    const QStringList edges = MausStatistics::birthWeightClassRows({10, 20, 29, 30, 119, 120, 400});
    EXPECT_EQ(edges[0], "119.7") << "10 g is counted in its class but not in the mean";
    EXPECT_TRUE(edges[1].startsWith("<30\t3\n30-40\t1\n"));
    EXPECT_TRUE(edges[1].endsWith("110-120\t1\n>120\t2\n"));
}

TEST_F(MausStatisticsTest, MenuEntriesFeedTheChartWindowOrSayThatThereIsNoData)
{
    MausMain window(1024, 768);
    window.action(MainAction::Altersstruktur)->trigger();
    // With no stock at all, the age chart gives a message instead of a chart.
    EXPECT_EQ(titles(), QStringList{"Ohhh..."});
    EXPECT_EQ(shown[0].text, "Keine Stammdaten vorhanden!");

    mother = addStock("Mutter", "weiblich", "1", "20.01.2026");
    father = addStock("Vater", "männlich", "1", "20.07.2025");
    addLitter(0);
    shown.clear();
    window.action(MainAction::Wurfgroessen)->trigger();
    // A litter with no young still counts as no young data for the litter-size chart.
    EXPECT_EQ(titles(), QStringList{"Ohhh..."}) << "litters without any young";
    EXPECT_EQ(shown[0].text, "Keine Jungtierdaten vorhanden!");

    shown.clear();
    window.action(MainAction::Altersstruktur)->trigger();
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_EQ(chartSource(), MausStatistics::stammChartText(0));
    EXPECT_TRUE(MainWindow::instance().isVisible());
    addLitter(3);
    window.action(MainAction::SexJung)->trigger();
    EXPECT_TRUE(chartSource().endsWith("Weibchen\t2\nMännchen\t1\nKastrate\t0\n"));
    window.action(MainAction::Diagramm)->trigger();
    // The toolbar's chart action only raises the window, so the text from the sex chart stays.
    EXPECT_TRUE(chartSource().endsWith("Weibchen\t2\nMännchen\t1\nKastrate\t0\n")) << "the toolbar only raises";

    QAction weights;
    // The action's data selects the chart: 2 is birth weights, and no young has a recorded weight
    // here.
    weights.setData(2);
    window.statisticsOfJung(&weights);
    EXPECT_EQ(titles().last(), "Daten?");
    EXPECT_EQ(shown.last().text, "Keine Geburtsgewichtsdaten verfügbar!");
    // Closed because the chart window is a singleton that would stay open into the next test.
    MainWindow::instance().close();
}

TEST_F(MausStatisticsTest, PerSpeciesChartsAreWrittenInWindows1252BesideTheOtherCharts)
{
    MausMain window(1024, 768);
    mother = addStock("Mutter", "weiblich", "1", "20.01.2026");
    father = addStock("Vater", "männlich", "1", "");
    addLitter(2);
    // Writes "<kind>_globaljung.adg" into the chart folder, encoded by LegacyText, and shows the
    // same text with the species name in the subtitle.
    window.statisticsOfJungThisArt(1);
    const QString file = AppPaths::instance().chartTempDir() + "1_globaljung.adg";
    QFile written(file);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    EXPECT_EQ(bytes, LegacyText::encode(chartSource())) << "Windows-1252";
    EXPECT_TRUE(bytes.contains("Title: Wurfgr\xf6\xdf" "en\n"));
    const QString species = ObjectDataStore::instance().getSpeciesName();
    EXPECT_TRUE(chartSource().contains("\nSubTitle: aller erfassten Würfe der Art: \"" + species + "\"\nFooter:"));

    window.statisticsOfStammThisArt(0);
    // The stock chart of kind 0 shows a message with no title and the path of its file as its
    // text.
    EXPECT_EQ(shown.last().title, QString());
    EXPECT_EQ(shown.last().text, AppPaths::instance().chartTempDir() + "0_globalstamm.adg");
    EXPECT_TRUE(chartSource().contains("\nSubTitle: des Bestands der Art \"" + species + "\"\nFooter:"));
    MainWindow::instance().close();
}
