/*
 * Tests the year-based litter reports: young per year, litters per year and breeding sows per
 * year, plus the catalogue entry that offers litter years and the parsing of year texts. The
 * fixture adds a female and a male stock animal through `DataFolderBuilder`. The `young` helper
 * puts each young animal into the shared `ObjectDataStore` litter store. Each test renders a
 * parser's `htmlText()` and checks it by substring, by position order, or by the first two cells
 * of rows with a given background colour.
 */
#include "AllSauJahrParser.h"
#include "WurfJahrParser.h"
#include "ZBWurfJahrParser.h"

#include "DataFolderBuilder.h"
#include "JUNGTIER_.h"
#include "LitterYears.h"
#include "ObjectDataStore.h"
#include "SheetCatalogue.h"
#include "StoreLitters.h"
#include "WURFTEXT_.h"
#include "WURF_.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The first cell of every young row, or of every litter row.
QStringList firstCells(const QString &html, const QString &rowStart)
{
    // The row start is escaped so its `#` and `=` match literally. Only cells without inner tags
    // are captured, and each match becomes "first|second", e.g. "A-7|J2".
    const QRegularExpression row(QRegularExpression::escape(rowStart) + "<td>([^<]*)</td><td>([^<]*)</td>");
    QStringList found;
    // `globalMatch` yields matches in document order, so the list keeps the rows' order on the
    // sheet.
    for (const auto &m : row.globalMatch(html))
        found.append(m.captured(1) + "|" + m.captured(2));
    return found;
}

class LitterYearListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every test uses these two as mother and father unless it adds another parent.
        bella = herd.addStammtier("Bella", "weiblich");
        bruno = herd.addStammtier("Bruno", "männlich");
    }
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    // The `tid` is built as litter + "j" + number, so numbers must differ within one litter. The
    // studbook number goes into `colorAdd`, and `cause` stays empty unless a stillbirth is meant.
    QString young(const QString &litter, int number, const QString &studbook, const QString &sex = "weiblich",
                  const QString &cause = QString())
    {
        JUNGTIER_ animal;
        animal.wid = litter;
        animal.tid = litter + "j" + QString::number(number);
        animal.name = "J" + QString::number(number);
        animal.sex = sex;
        animal.colorAdd = studbook;
        animal.cause = cause;
        store().litters().addJungtier(animal);
        return animal.tid;
    }

    DataFolderBuilder herd;
    QString bella, bruno;
};

// Studbook numbers as text; those without one under "ZZZ_" and their running
// number, which sorts as text as well.
TEST_F(LitterYearListsTest, YoungAreListedByStudbookNumberThenUnnumberedInTextOrder)
{
    // Sorted order is J2 and J13 (A-7), J1 (B-2), then the unnumbered J10, J11, J12, J3 … J9. The
    // tinted rows are the 1st, 3rd, 5th and so on, giving J2, J1, J11, J3, J5, J7, J9.
    const QString litter = herd.addWurf(bella, bruno, "01.03.2025");
    young(litter, 1, "B-2");
    young(litter, 2, "A-7");
    for (int i = 3; i <= 12; ++i)
        young(litter, i, QString());
    young(litter, 13, "A-7");

    const QString html = ZBWurfJahrParser(-1, "2025").htmlText();
    EXPECT_TRUE(html.contains("Übersicht - Jungtiere im Jahr 2025"));
    // The running number counts every young of the year: J3 is "ZZZ_3", J10 "ZZZ_10".
    EXPECT_EQ(firstCells(html, "<tr bgcolor=#EAF9FF>"),
              (QStringList{"A-7|J2", "B-2|J1", "|J11", "|J3", "|J5", "|J7", "|J9"}));
    // `at` gives a young's cell position, so the orderings below also cover the untinted rows J13,
    // J10 and J12.
    const auto at = [&](const char *name) { return html.indexOf(QString("<td>%1</td>").arg(name)); };
    EXPECT_LT(at("J2"), at("J13"));
    EXPECT_LT(at("J13"), at("J1"));
    EXPECT_LT(at("J1"), at("J10"));
    EXPECT_LT(at("J12"), at("J3"));
    // Litter row cells: date, an empty cell, mother, father.
    EXPECT_TRUE(html.contains("<td>01.03.2025</td><td></td><td>Bella</td><td>Bruno</td>"));
}

TEST_F(LitterYearListsTest, YearTextsChooseOneYearTheUndatedOrAllYearsAscending)
{
    const QString dated = herd.addWurf(bella, bruno, "01.03.2025");
    // The 2025 litter has one stillborn male and one female. Its summary later reads 1 litter, 2
    // young, average 2.00 and 50% for each of male, female and stillbirth.
    young(dated, 1, "Z1", "männlich", "Totgeburt");
    young(dated, 2, "Z2", "weiblich");
    young(herd.addWurf(bella, bruno, "01.03.2023"), 1, "Z3");
    young(herd.addWurf(bella, bruno, QString()), 1, "Z4");

    // "keine Angabe" reads as year 0, so only the undated litter's young (Z4) appear.
    const QString undated = ZBWurfJahrParser(-1, "keine Angabe").htmlText();
    EXPECT_TRUE(undated.contains("Übersicht - Jungtiere im Jahr 0"));
    EXPECT_TRUE(undated.contains("<td>Z4</td>"));
    EXPECT_FALSE(undated.contains("<td>Z1</td>"));

    const QString all = ZBWurfJahrParser(-1, "Alle Jahre").htmlText();
    // "Alle Jahre" and "-1" must render the same text; years then run ascending with 0 first.
    EXPECT_EQ(ZBWurfJahrParser(-1, "-1").htmlText(), all);
    const qsizetype y0 = all.indexOf("<b>0</b>"), y2023 = all.indexOf("<b>2023</b>"), y2025 = all.indexOf("<b>2025</b>");
    EXPECT_GE(y0, 0);
    EXPECT_LT(y0, y2023);
    EXPECT_LT(y2023, y2025);
    // The 2023 block has one female and no stillbirth, so this summary can only match the 2025
    // block.
    EXPECT_TRUE(all.contains("<td>Gesamtzahl an Würfen: 1</td><td colspan=3>Durchschnittl. Wurfgröße: 2.00</td>"
                             "</tr><tr bgcolor=#FFFFFF><td>Gesamtzahl an Jungtieren: 2</td><td>Männchen: 50.00%</td>"
                             "<td>Weibchen: 50.00%</td><td>Totgeburten: 50.00%</td>"));

    // A year without litters prints zeros and a 0.00 average rather than failing on the division.
    const QString empty = ZBWurfJahrParser(-1, "1999").htmlText();
    EXPECT_TRUE(empty.contains("Gesamtzahl an Würfen: 0</td><td colspan=3>Durchschnittl. Wurfgröße: 0.00"));
}

TEST_F(LitterYearListsTest, WithoutLittersTheListsSayThereIsNoData)
{
    // With an empty store all three lists still print; the litter list ends with its closing table
    // tags.
    EXPECT_TRUE(ZBWurfJahrParser(-1, "Alle Jahre").htmlText().contains("<tr><td>keine Daten...</td></tr>"));
    EXPECT_TRUE(AllSauJahrParser(-1, -1).htmlText().contains("<tr><td>keine Daten...</td></tr>"));
    EXPECT_TRUE(WurfJahrParser(-1, "Alle Jahre").htmlText().endsWith("</font></td></tr></table></td></tr>"
                                                                    "</table></td></tr></table>"));
}

// Only litters of a female stock animal: a foreign-bred mother's litter is left
// out, rows and figures alike; litters of one day both stay.
TEST_F(LitterYearListsTest, TheLitterListKeepsLittersOfStockFemalesInDateOrder)
{
    // A foreign-bred female; her 01.01.2025 litter must be missing from the litter list but
    // present in the sow list.
    const QString foreign = herd.addFremdtier("Fremde", "weiblich");
    const QString late = herd.addWurf(bella, bruno, "10.06.2025");
    young(late, 1, QString(), "männlich");
    young(late, 2, QString(), "weiblich", "Totgeburt");
    herd.addWurf(bella, bruno, "01.02.2025");
    herd.addWurf(bella, bruno, "01.02.2025");
    young(herd.addWurf(foreign, bruno, "01.01.2025"), 1, QString());
    // A litter text for the late litter. The angle brackets check that it is HTML-escaped.
    WURFTEXT_ text;
    text.id = late;
    text.bez = "A-Wurf <1>";
    store().litters().addWurfText(text);

    const QString html = WurfJahrParser(-1, "2025").htmlText();
    EXPECT_TRUE(html.contains("Übersicht - Würfe im Jahr <b>2025</b>"));
    const QStringList tinted = firstCells(html, "<tr bgcolor=#E1F5FF>");
    // The white filter keeps only rows whose first cell starts with a digit, so non-litter white
    // rows drop out. Three rows remain: tinted 01.02, white 01.02, tinted 10.06.
    const QStringList white = firstCells(html, "<tr bgcolor=#FFFFFF>").filter(QRegularExpression("^\\d"));
    ASSERT_EQ(tinted.size(), 2);
    ASSERT_EQ(white.size(), 1);
    EXPECT_TRUE(tinted[0].startsWith("01.02.2025|"));
    EXPECT_TRUE(white[0].startsWith("01.02.2025|"));
    EXPECT_TRUE(tinted[1].startsWith("10.06.2025|"));
    EXPECT_TRUE(html.contains("<td>Bella</td><td>Bruno</td><td>A-Wurf &lt;1&gt;</td>"));
    EXPECT_FALSE(html.contains("01.01.2025"));
    // Three stock litters are counted. The foreign litter's young is left out, so the figures come
    // only from the late litter's male and stillborn female.
    EXPECT_TRUE(html.contains("Gesamtzahl an Würfen: 3</td>"));
    EXPECT_TRUE(html.contains("Gesamtzahl an Jungtieren: 2</td><td>Männchen: 50.00%</td><td>Weibchen: 50.00%</td>"
                              "<td>Totgeburten: 50.00%</td>"));

    // Every litter, the foreign mother's too, with its number of young.
    const QString sows = AllSauJahrParser(-1, 2025).htmlText();
    // The sow list counts all four litters, each with its number of young (1 for the foreign one,
    // 2 for the late one).
    EXPECT_TRUE(sows.contains("<td bgcolor=\"#e2eaff\">01.01.2025</td><td bgcolor=\"#e2eaff\">1</td>"));
    EXPECT_TRUE(sows.contains("<td bgcolor=\"#e2eaff\">10.06.2025</td><td bgcolor=\"#e2eaff\">2</td><td "
                              "bgcolor=\"#e2eaff\">A-Wurf &lt;1&gt;</td><td bgcolor=\"#e2eaff\">Bruno</td>"));
    EXPECT_TRUE(sows.contains("Summe der Daten für 2025</b></td></tr><tr bgcolor=#e2eaff><td>Gesamtzahl an Würfen:"
                              "</td><td align=\"right\">4</td>"));
    EXPECT_TRUE(sows.contains("Zuchtsauen: Würfe im Jahr 2025"));
}

TEST_F(LitterYearListsTest, TheSowListsAllYearsAscending)
{
    // Added out of order so the ascending year order must come from the sheet.
    herd.addWurf(bella, bruno, "01.03.2025");
    herd.addWurf(bella, bruno, "01.03.2021");
    herd.addWurf(bella, bruno, "01.03.2023");
    const QString html = AllSauJahrParser(-1, -1).htmlText();
    const qsizetype a = html.indexOf("für 2021"), b = html.indexOf("für 2023"), c = html.indexOf("für 2025");
    EXPECT_GE(a, 0);
    EXPECT_LT(a, b);
    EXPECT_LT(b, c);
    EXPECT_TRUE(html.contains("Zuchtsauen: Würfe/Jahr"));
}

TEST_F(LitterYearListsTest, TheManagerOffersTheLitterYearsAscending)
{
    herd.addWurf(bella, bruno, "01.03.2025");
    herd.addWurf(bella, bruno, "01.03.2021");
    // Entry 1113 offers the years in which litters exist, ascending, and running it with a year
    // yields the litter list of that year.
    const SheetEntry *entry = SheetCatalogue::find(SheetCatalogue::entries(), 1113);
    ASSERT_TRUE(entry && entry->available() && entry->choices);
    QStringList years;
    for (const SheetChoice &choice : entry->choices())
        years.append(choice.text());
    EXPECT_EQ(years, (QStringList{"2021", "2025"}));
    EXPECT_TRUE(entry->run(SheetChoice::ofYear(2021)).contains("Übersicht - Würfe im Jahr <b>2021</b>"));
    // Menu numbers 1, 2 and 8 to 11 must all resolve to an available entry.
    for (int number : {1, 2, 8, 9, 10, 11})
        EXPECT_TRUE(SheetCatalogue::forMenu(number)->available()) << number;
}

TEST(LitterYearsChoice, YearTextsAreReadAsTheYearListsReadThem)
{
    // `nullopt` means all years. Any other text that is not a number, "keine Angabe" included,
    // reads as 0, the undated year.
    EXPECT_EQ(LitterYears::chosenYear("Alle Jahre"), std::nullopt);
    EXPECT_EQ(LitterYears::chosenYear("-1"), std::nullopt);
    EXPECT_EQ(LitterYears::chosenYear("keine Angabe"), 0);
    EXPECT_EQ(LitterYears::chosenYear("irgendwas"), 0);
    EXPECT_EQ(LitterYears::chosenYear("2024"), 2024);
}

} // namespace
