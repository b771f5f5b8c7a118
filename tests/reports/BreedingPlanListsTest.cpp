/*
 * Checks the breeding-plan sheets against a clock pinned to PlanToday: the due-matings list
 * (NDListParser), the expected-births list (GeburtsListParser) and the breeding-group sheet
 * (ZuGruParser). Settings such as ModNd, ModGeb, Jushow and NachdeckMax are written before
 * rendering, and the expected dates are derived from PlanToday. planRows cuts the data rows out of
 * the HTML by their opening tags, so the tests compare cell texts, row tint and order.
 * BreedingGroupSheetTest adds helpers for groups and for members given a group, status and birth
 * date.
 */
#include "GeburtsListParser.h"
#include "NDListParser.h"
#include "ZuGruParser.h"

#include "Clock.h"
#include "DataFolderBuilder.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "StammField.h"
#include "StoreBreeding.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "ZUCHTGRUPPE_.h"
#include "ZUCHTPAAR_.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// All relative dates in these tests are built from this day, which SetUp also hands to Clock.
const QDate PlanToday(2026, 6, 15);

// The cells of the data rows that start with the given opening, each row as
// its texts; rule rows and rows that open a table are left out.
QList<QStringList> planRows(const QString &html, const QString &opening)
{
    // Non-greedy, so each cell's inner text stops at its own closing tag.
    static const QRegularExpression cell("<td[^>]*>(.*?)</td>");
    QList<QStringList> found;
    // Each pass cuts from the opening to the next </tr> and resumes the search at that row's end,
    // so rows come back in document order.
    qsizetype at = html.indexOf(opening);
    while (at >= 0) {
        const qsizetype end = html.indexOf(QStringLiteral("</tr>"), at);
        const QString row = html.mid(at, end - at);
        const QString rest = row.mid(opening.size());
        // Rows whose first cell starts with a rule, a nested table or bold text are frames or
        // headers, not data.
        if (!rest.startsWith("<hr>") && !rest.startsWith("<table") && !rest.startsWith("<b>")) {
            QStringList cells;
            for (const auto &c : cell.globalMatch(row))
                cells.append(c.captured(1));
            found.append(cells);
        }
        at = html.indexOf(opening, end);
    }
    return found;
}

class BreedingPlanListsTest : public ::testing::Test
{
protected:
    void SetUp() override { Clock::setToday(PlanToday); }
    void TearDown() override { Clock::reset(); }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }
    static void setting(SettingId key, int value) { ProgramSettings::instance().writeInt(key, value); }

    QString female(const QString &name, const QString &birth = QString())
    {
        const QString id = herd.addStammtier(name, "weiblich");
        // Without a birth text the animal keeps no birthday, which keeps a young female off the
        // due list.
        if (!birth.isEmpty())
            store().stock().setStammField(id, birth, StammField::Birth);
        return id;
    }
    QString pair(const QString &femaleId, const QString &maleId, const QString &together, const QString &mated)
    {
        ZUCHTPAAR_ entry;
        entry.female = femaleId;
        entry.male = maleId;
        // Empty strings leave the pair's day fields unset, so a pair can carry only a together day
        // or only a mated day.
        if (!together.isEmpty())
            entry.togetherText = together;
        if (!mated.isEmpty())
            entry.matedText = mated;
        return store().breeding().addZuchtpaar(entry);
    }
    static QList<QStringList> matingRows(const QString &html)
    {
        // Tinted rows come first and plain rows after, so with rows alternating the result puts
        // rows 1 and 3 before row 2.
        QList<QStringList> rows = planRows(html, "<tr bgcolor=#FFF2EC><td>");
        rows += planRows(html, "<tr><td>");
        return rows;
    }

    DataFolderBuilder herd;
};

TEST_F(BreedingPlanListsTest, AMotherIsDueAfterHerPauseUntilSheIsPairedAgain)
{
    const QString bella = female("Bella");
    const QString bruno = herd.addStammtier("Bruno", "männlich");
    // Last litter on 01.03.2026 plus the 60-day pause from ModNd gives the due date 30.04.2026.
    herd.addWurf(bella, bruno, "01.03.2026");
    setting(SettingId::ModNd, 60);

    QString html = NDListParser(-1).htmlText();
    EXPECT_TRUE(html.contains("<td><b>Zuchtsau</b></td><td><b>letzter Wurf am</b></td>"));
    EXPECT_EQ(planRows(html, "<tr bgcolor=#FFF2EC><td>"),
              (QList<QStringList>{{"Bella", "01.03.2026", "60 Tage", "30.04.2026"}}));
    EXPECT_TRUE(html.endsWith("</table></td></tr></table>"));

    // Pairing her again after that litter takes her off the due list.
    pair(bella, bruno, "02.05.2026", QString());
    html = NDListParser(-1).htmlText();
    EXPECT_FALSE(html.contains("Bella"));
}

TEST_F(BreedingPlanListsTest, YoungFemalesAreListedFromTheirFirstMatingAgeForTheDaysSet)
{
    // Jushow 1 lists young females, Hypocolor 90 is the first mating age in days and Maxju 14 the
    // days they stay listed. Of the ages 90, 91, 103 and 104, only 91 and 103 fall inside that
    // window, and the one without a birthday never shows.
    setting(SettingId::Jushow, 1);
    setting(SettingId::Hypocolor, 90);
    setting(SettingId::Maxju, 14);
    for (const int age : {90, 91, 103, 104})
        female(QString("Alter %1").arg(age), PlanToday.addDays(-age).toString("dd.MM.yyyy"));
    female("Ohne Geburtstag");

    const QString html = NDListParser(-1).htmlText();
    const QList<QStringList> rows = matingRows(html);
    ASSERT_EQ(rows.size(), 2);
    // The older one is due first.
    EXPECT_EQ(rows[0], (QStringList{"Alter 103", "geb. *" + PlanToday.addDays(-103).toString("dd.MM.yyyy"), "90 Tage",
                                    PlanToday.addDays(-13).toString("dd.MM.yyyy")}));
    EXPECT_EQ(rows[1][0], "Alter 91");
    // Young females only: the column header stands over them all the same.
    EXPECT_TRUE(html.contains("<td><b>Zuchtsau</b></td>"));
    EXPECT_TRUE(html.endsWith("</table></td></tr></table>"));

    // With young females hidden and no other due female, the column header goes too and the sheet
    // ends on its rule row.
    setting(SettingId::Jushow, 0);
    const QString without = NDListParser(-1).htmlText();
    EXPECT_TRUE(matingRows(without).isEmpty());
    EXPECT_FALSE(without.contains("<td><b>Zuchtsau</b></td>"));
    EXPECT_TRUE(without.endsWith("<tr><td><hr></td></tr></table>"));
}

// A name holding the old separator or markup stays one cell, as typed.
TEST_F(BreedingPlanListsTest, RowsComeInDateOrderTintedFromTheFirstAndKeepEveryNameWhole)
{
    const QString bruno = herd.addStammtier("Bruno", "männlich");
    // Litters in April, February and March come out sorted by date: February tinted, March plain,
    // April tinted.
    herd.addWurf(female("Spät"), bruno, "01.04.2026");
    herd.addWurf(female("<b>Früh##Zwei</b>"), bruno, "01.02.2026");
    herd.addWurf(female("Mitte"), bruno, "01.03.2026");

    const QString html = NDListParser(-1).htmlText();
    const QList<QStringList> tinted = planRows(html, "<tr bgcolor=#FFF2EC><td>");
    const QList<QStringList> plain = planRows(html, "<tr><td>");
    ASSERT_EQ(tinted.size(), 2);
    ASSERT_EQ(plain.size(), 1);
    // The markup is escaped and the ## stays inside the one name cell.
    EXPECT_EQ(tinted[0][0], "&lt;b&gt;Früh##Zwei&lt;/b&gt;");
    EXPECT_EQ(tinted[0][1], "01.02.2026");
    EXPECT_EQ(plain[0][0], "Mitte");
    EXPECT_EQ(tinted[1][0], "Spät");
}

TEST_F(BreedingPlanListsTest, ExpectedBirthsCountTheDaysOverdueAndDropThoseLongPast)
{
    // ModGeb 68 days. Bella mated 80 days ago, so her birth was due 12 days ago: overdue 12 and
    // highlighted. Cleo has only a together day 10 days back, so hers falls 58 days ahead and
    // shows -58.
    setting(SettingId::ModGeb, 68);
    const QString bruno = herd.addStammtier("Bruno", "männlich");
    const QString day80 = PlanToday.addDays(-80).toString("dd.MM.yyyy");
    pair(female("Bella"), bruno, PlanToday.addDays(-85).toString("dd.MM.yyyy"), day80);
    pair(female("Cleo"), bruno, PlanToday.addDays(-10).toString("dd.MM.yyyy"), QString());

    QString html = GeburtsListParser(-1).htmlText();
    EXPECT_TRUE(html.contains("<td><b>überfällig [Tage]</b></td><td><b>Partner</b></td>"));
    const QList<QStringList> tinted = planRows(html, "<tr bgcolor=#DFEFFF><td>");
    const QList<QStringList> plain = planRows(html, "<tr><td>");
    ASSERT_EQ(tinted.size(), 1);
    ASSERT_EQ(plain.size(), 1);
    EXPECT_EQ(tinted[0], (QStringList{"Bella", PlanToday.addDays(-85).toString("dd.MM.yyyy"), day80,
                                      PlanToday.addDays(-12).toString("dd.MM.yyyy"), "12", "Bruno"}));
    EXPECT_TRUE(html.contains("<td bgcolor=yellow>12</td>"));
    // Without a mating day the pair's together day counts; still to come: negative, not highlighted.
    EXPECT_EQ(plain[0][3], PlanToday.addDays(58).toString("dd.MM.yyyy"));
    EXPECT_TRUE(html.contains("<td>-58</td>"));

    // NachdeckMax 10 drops Bella, 12 days overdue, while Cleo stays.
    setting(SettingId::NachdeckMax, 10);
    html = GeburtsListParser(-1).htmlText();
    EXPECT_FALSE(html.contains("Bella"));
    EXPECT_TRUE(html.contains("Cleo"));
}

TEST_F(BreedingPlanListsTest, NoExpectedBirthGivesHeadAndClosingOnly)
{
    const QString bella = female("Bella");
    const QString bruno = herd.addStammtier("Bruno", "männlich");
    const QString entry = pair(bella, bruno, QString(), PlanToday.addDays(-20).toString("dd.MM.yyyy"));
    // Linking the pair to a litter born today leaves no expected birth, so only the head and the
    // closing rule remain.
    store().breeding().setZuchtpaarWurf(entry, herd.addWurf(bella, bruno, PlanToday.toString("dd.MM.yyyy")));
    const QString html = GeburtsListParser(-1).htmlText();
    EXPECT_TRUE(html.endsWith("<tr><td><hr></td></tr></table>"));
    EXPECT_FALSE(html.contains("Weibchen"));
}

class BreedingGroupSheetTest : public BreedingPlanListsTest
{
protected:
    QString group(const QString &designation, const QString &coat, const QStringList &colours)
    {
        ZUCHTGRUPPE_ g;
        g.bez = designation;
        g.fell = coat;
        g.colours = colours;
        g.description = "Bemerkung zu " + designation;
        return store().breeding().addZuchtgruppe(g);
    }
    // Status defaults to "1"; a member given "0" is left off the group block.
    QString member(const QString &name, const QString &groupId, const QString &status = "1")
    {
        const QString id = herd.addStammtier(name, "weiblich", "Glatthaar", "schwarz");
        store().stock().setStammLinie(id, groupId);
        store().stock().setStammField(id, status, StammField::Status);
        store().stock().setStammField(id, "03.04.2024", StammField::Birth);
        return id;
    }
};

TEST_F(BreedingGroupSheetTest, AGroupBlockShowsItsDesignationCoatColoursAndBreedingMembers)
{
    // Rosetten has two colours, which the sheet lists as a labelled row for the first and a
    // blank-labelled row for each one after.
    const QString rosetten = group("Rosetten", "Rosette", {"schwarz", "rot"});
    const QString glatt = group("Glatt", "Glatthaar", {});
    member("Anna", rosetten);
    member("Rentnerin", rosetten, "0");
    member("Andere", glatt);
    herd.addStammtier("Ohne Gruppe", "weiblich");

    const QString html = ZuGruParser(-1, "Rosetten").htmlText();
    EXPECT_TRUE(html.contains("<title>Zuchtgruppe</title>"));
    EXPECT_TRUE(html.contains("<font size=+1><b>Rosetten</b></td></font></tr><tr><td><b>Haarstruktur:</b></td>"
                              "<td>Rosette</td></tr>"));
    EXPECT_TRUE(html.contains("<tr><td><b>Farbschläge:</b></td><td>schwarz</td></tr><tr><td> </td><td>rot</td>"
                              "</tr><tr><td><b>Bemerkungen:</b></td><td>Bemerkung zu Rosetten</td></tr>"));
    // The colour cell must equal the stock colour names looked up by the animal's name.
    EXPECT_EQ(planRows(html, "<tr bgcolor=#E1F5FF><td>"),
              (QList<QStringList>{{"Anna", "weiblich", store().stock().getStammColorNames(store().stockNames().getStammIdByName("Anna")),
                                   "03.04.2024"}}));
    EXPECT_FALSE(html.contains("Rentnerin"));
    EXPECT_FALSE(html.contains("Andere"));
    EXPECT_TRUE(html.endsWith("</table></td></tr></table>"));

    const QString all = ZuGruParser(-1, QString()).htmlText();
    EXPECT_TRUE(all.contains("<title>Übersicht - Zuchtgruppen</title>"));
    // In designation order, each block followed by a rule.
    EXPECT_LT(all.indexOf("<b>Glatt</b>"), all.indexOf("<b>Rosetten</b>"));
    EXPECT_TRUE(all.contains("Andere"));
    EXPECT_TRUE(all.contains("Anna"));
    EXPECT_FALSE(all.contains("Ohne Gruppe"));
}

TEST_F(BreedingGroupSheetTest, WithoutGroupsOrForAnUnknownOneNothingIsListed)
{
    herd.addStammtier("Ohne Gruppe", "weiblich");
    // With no group the overview holds only its two frame tables.
    EXPECT_EQ(ZuGruParser(-1, QString()).htmlText().count("<table"), 2);
    const QString unknown = ZuGruParser(500, "Gibt es nicht").htmlText();
    EXPECT_TRUE(unknown.contains("<table bgcolor=#FFFFFF width=500>"));
    // An unknown group name still yields a block with empty designation and coat cells, but no
    // member list.
    EXPECT_TRUE(unknown.contains("<b></b></td></font></tr><tr><td><b>Haarstruktur:</b></td><td></td>"));
    EXPECT_FALSE(unknown.contains("zugeordnete Zuchttiere"));
}

} // namespace
