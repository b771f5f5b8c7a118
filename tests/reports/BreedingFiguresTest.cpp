/*
 * Checks the breeding-figures sheet from ZuDaParser part by part: the litter-size table, totals
 * and averages, what became of the young, the colour varieties, the section settings, the kennel
 * name and the hand-over-age rule. The helpers pull values out of the HTML with regular
 * expressions tied to the exact cell markup, so a changed attribute fails them as surely as a
 * changed number. The fixture makes one mother and one father. litter() adds a whole litter, and
 * young() adds one young whose key is the litter id, "j" and its number, a key the variety test
 * relies on to look up colours.
 */
#include "ZuDaParser.h"

#include "COLOR_.h"
#include "Clock.h"
#include "DataFolderBuilder.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StepProgress.h"
#include "StoreColumns.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "TOD_.h"
#include "COLORDATA_.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// The labelled value rows of the general data: label -> value.
QString figureOf(const QString &html, const QString &label)
{
    // Matches the escaped label followed by a right-aligned cell; when the label is absent the
    // match fails and captured(1) gives an empty string, not a crash.
    const QRegularExpression row(QRegularExpression::escape(label) + "</td><td align=\"right\">([^<]*)</td>");
    return row.match(html).captured(1);
}

// The litter-size rows: size, number, percent, and whether the row is tinted.
QList<QStringList> sizeRows(const QString &html)
{
    // Group 1 is the optional tint attribute and groups 2 to 4 are size, count and percent; each
    // result is reordered to size, count, percent, then "tinted" or "white".
    static const QRegularExpression row(
        "<tr( bgcolor=#e2eaff)?><td align=\"center\">(\\d+)</td><td align=\"center\">(\\d+)</td><td "
        "align=\"center\">([0-9.]+)</td></tr>");
    QList<QStringList> found;
    for (const auto &m : row.globalMatch(html))
        found.append({m.captured(2), m.captured(3), m.captured(4), m.captured(1).isEmpty() ? "white" : "tinted"});
    return found;
}

class BreedingFiguresTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mother = herd.addStammtier("Bella", "weiblich");
        father = herd.addStammtier("Bruno", "männlich");
    }
    // Clears the progress hook so the cancelling hook one test installs does not reach the tests
    // after it.
    void TearDown() override { StepProgress::setHook({}); }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    // A litter of the given size; its young alternate male, female.
    QString litter(int size, const QString &day = "01.03.2026")
    {
        const QString id = herd.addWurf(mother, father, day);
        // Odd-numbered young are male and even ones female, so a litter of three has two males.
        for (int i = 1; i <= size; ++i)
            young(id, i, i % 2 ? "männlich" : "weiblich");
        return id;
    }
    QString young(const QString &litterId, int number, const QString &sex, const QString &cause = QString())
    {
        JUNGTIER_ animal;
        animal.wid = litterId;
        // Built from the litter id, so a young's key can be rebuilt later as id + "j" + number.
        animal.tid = litterId + "j" + QString::number(number);
        animal.name = "Junges " + QString::number(number);
        animal.sex = sex;
        animal.birthText = "01.03.2026";
        animal.cause = cause;
        store().litters().addJungtier(animal);
        return animal.tid;
    }

    DataFolderBuilder herd;
    QString mother, father;
};

TEST_F(BreedingFiguresTest, LitterSizesAreCountedFromZeroToTheLargestWithTheirShares)
{
    // Three litters of 2, 3 and 3 young. The sizes run from 0 to the largest, 3. Size 2 is 1 of 3
    // litters (33.33) and size 3 is 2 of 3 (66.67). The average is 8 / 3 = 2.67. The tint starts
    // on the size-0 row.
    litter(2);
    litter(3);
    litter(3);
    const QString html = ZuDaParser(-1).htmlText();
    EXPECT_EQ(sizeRows(html), (QList<QStringList>{{"0", "0", "0.00", "tinted"},
                                                  {"1", "0", "0.00", "white"},
                                                  {"2", "1", "33.33", "tinted"},
                                                  {"3", "2", "66.67", "white"}}));
    EXPECT_TRUE(html.contains("<td><i>Gesamt:</i></td><td colspan=2 align=\"center\">3</td>"));
    EXPECT_EQ(figureOf(html, "Durchschnittl. Wurfgröße:"), "2.67");
}

// The counters grow with the largest litter.
TEST_F(BreedingFiguresTest, LargeLittersAndStillbirthsAreCounted)
{
    // 25 + 15 = 40 young; the 2 stillbirths among 40 give 5.00 %; 26 size rows cover 0 to 25, and
    // sizes 15 and 25 each hold 1 of the 2 litters, 50.00 %.
    const QString large = litter(25);
    const QString small = herd.addWurf(mother, father, "01.05.2026");
    for (int i = 1; i <= 15; ++i)
        young(small, i, "weiblich", i <= 2 ? "Totgeburt" : QString());

    const QString html = ZuDaParser(-1).htmlText();
    EXPECT_EQ(figureOf(html, "Gesamtzahl an Jungtieren:"), "40");
    EXPECT_EQ(figureOf(html, "Totgeburten (%)"), "5.00");
    const QList<QStringList> sizes = sizeRows(html);
    ASSERT_EQ(sizes.size(), 26);
    EXPECT_EQ(sizes[15].mid(0, 3), (QStringList{"15", "1", "50.00"}));
    EXPECT_EQ(sizes[25].mid(0, 3), (QStringList{"25", "1", "50.00"}));
    Q_UNUSED(large);
}

TEST_F(BreedingFiguresTest, AnEmptyFolderAndYoungWithoutLittersGiveZerosNotDivisions)
{
    // With no records every count reads 0 and every share 0.00, so no share divides by zero.
    QString html = ZuDaParser(-1).htmlText();
    for (const char *label : {"Gesamtzahl an Würfen:", "Gesamtzahl an Jungtieren:"})
        EXPECT_EQ(figureOf(html, label), "0") << label;
    for (const char *label : {"Jungensterblichkeit (%)", "Totgeburten (%)", "Durchschnittl. Wurfgröße:",
                              "Durchschnittl. Wurfgröße (Abgabealter erreicht):"})
        EXPECT_EQ(figureOf(html, label), "0.00") << label;
    // A lone size-0 row remains, and the variety table closes straight after its header.
    EXPECT_EQ(sizeRows(html), (QList<QStringList>{{"0", "0", "0.00", "tinted"}}));
    EXPECT_TRUE(html.contains("<td><b>Farb-/Fellvarietät</b></td><td align=\"center\"><b>Anzahl</b></td></tr>"
                              "</table></td></tr></table>"));

    // The young counts in the total of young, but with no litter the average litter size stays
    // 0.00 and no inf or nan reaches the page.
    young("77", 1, "männlich"); // a young whose litter is gone
    html = ZuDaParser(-1).htmlText();
    EXPECT_EQ(figureOf(html, "Gesamtzahl an Jungtieren:"), "1");
    EXPECT_EQ(figureOf(html, "Durchschnittl. Wurfgröße:"), "0.00");
    EXPECT_FALSE(html.contains("inf"));
    EXPECT_FALSE(html.contains("nan"));
}

// Taken before handed over; a death counts as lost young before the hand-over
// age only (35 days for males, 30 for the others).
TEST_F(BreedingFiguresTest, YoungAreCountedByWhatBecameOfThem)
{
    // Six young in one litter: one taken into stock, two males dying at 34 and 35 days, two
    // females dying at 29 and 30 days, and one Kastrat.
    const QString id = herd.addWurf(mother, father, "01.03.2026");
    const QString taken = young(id, 1, "männlich");
    store().litters().setJungtierStamm(taken, mother, "Übernommen");
    const auto died = [&](int number, const QString &sex, int days) {
        TOD_ death;
        death.dateText = QDate(2026, 3, 1).addDays(days).toString("dd.MM.yyyy");
        store().litters().setJungtierTod(young(id, number, sex), death);
    };
    died(2, "männlich", 34);
    died(3, "männlich", 35);
    died(4, "weiblich", 29);
    died(5, "weiblich", 30);
    young(id, 6, "Kastrat");
    const QString html = ZuDaParser(-1).htmlText();

    // Second table: taken, handed over, died, open.
    const QRegularExpression second("<td>(Männchen|Weibchen|unbekannt):</td><td  ?align=\"center\">(\\d+)</td><td "
                                    "align=\"center\">(\\d+)</td><td  ?align=\"center\">(\\d+)</td><td "
                                    "align=\"center\">(\\d+)</td></tr>");
    QStringList rows;
    for (const auto &m : second.globalMatch(html))
        rows.append(m.captured(1) + " " + m.captured(2) + m.captured(3) + m.captured(4) + m.captured(5));
    // Males 1010: young 1 taken and the death at 34 days counted, while the death at 35 days, past
    // the hand-over age, is in none of the columns; females count only the death at 29 days; the
    // Kastrat is the one open young, under unknown.
    EXPECT_EQ(rows, (QStringList{"Männchen 1010", "Weibchen 0010", "unbekannt 0001"}));
    // Six young, two lost before the hand-over age.
    EXPECT_EQ(figureOf(html, "Jungensterblichkeit (%)"), "33.33");
    EXPECT_EQ(figureOf(html, "Durchschnittl. Wurfgröße (Abgabealter erreicht):"), "4.00");
    EXPECT_TRUE(html.contains("<tr bgcolor=#e2eaff><td>Männchen:</td><td align=\"center\">3</td><td "
                              "align=\"center\">50.00 %</td><td align=\"center\">2</td><td align=\"center\">50.00 %"
                              "</td><td align=\"center\">1</td><td align=\"center\">50.00 %</td></tr>"));
}

TEST_F(BreedingFiguresTest, VarietiesAreOrderedByNameOrByNumber)
{
    const QString id = herd.addWurf(mother, father, "01.03.2026");
    int number = 0;
    for (const auto &[colour, count] : QList<std::pair<QString, int>>{{"Schwarz", 5}, {"Agouti", 2}, {"Creme", 2}})
        for (int i = 0; i < count; ++i) {
            COLOR_ c;
            c.farbe = colour;
            store().litters().addJungtierColor(young(id, ++number, "weiblich"), c);
        }
    young(id, ++number, "weiblich");
    const QRegularExpression row("<tr( bgcolor=#e2eaff)?><td>([^<]*)</td><td align=\"center\">(\\d+)</td></tr>");
    const auto varieties = [&] {
        QStringList found;
        for (const auto &m : row.globalMatch(ZuDaParser(-1).htmlText()))
            found.append(m.captured(2) + " " + m.captured(3) + (m.captured(1).isEmpty() ? "" : " tinted"));
        return found;
    };
    // The sheet shows the stored colour names, so the expectations use namesText of one young of
    // each variety rather than the raw farbe text.
    const QString agouti = store().litters().getJungtierColor(id + "j6").namesText;
    const QString creme = store().litters().getJungtierColor(id + "j8").namesText;
    const QString schwarz = store().litters().getJungtierColor(id + "j1").namesText;
    EXPECT_EQ(varieties(), (QStringList{"??? 1 tinted", agouti + " 2", creme + " 2 tinted", schwarz + " 5"}));
    ProgramSettings::instance().writeInt(SettingId::Zdsort, 0);
    EXPECT_EQ(varieties(), (QStringList{schwarz + " 5", creme + " 2 tinted", agouti + " 2", "??? 1 tinted"}));
}

TEST_F(BreedingFiguresTest, SectionsFollowTheirSettingsAndTheKennelNameIsEscaped)
{
    // With all five section settings at 0 the page holds only its head and then five rule rows
    // before the closing tag.
    for (SettingId key : {SettingId::Zdallg, SettingId::Zdjung, SettingId::Zdzucht, SettingId::Zdwurf,
                          SettingId::Zdfarb})
        ProgramSettings::instance().writeInt(key, 0);
    QString html = ZuDaParser(-1).htmlText();
    const QString head = html.left(html.indexOf("<tr><td><hr></td></tr>"));
    EXPECT_TRUE(head.contains("<font size=+2>Zentrale Zuchtdaten</font>"));
    EXPECT_EQ(html.mid(head.size()), QString("<tr><td><hr></td></tr>").repeated(5) + "</table>");

    // Once a kennel name is set, the heading changes to "Zentrale Daten<br>für die Zucht:"
    // followed by that name with < and > escaped.
    store().info().setInfo(infokey::CLAN_MAN, "vom <Bach>");
    html = ZuDaParser(-1).htmlText();
    EXPECT_TRUE(html.contains("<font size=+2>Zentrale Daten<br>für die Zucht: vom &lt;Bach&gt;</font>"));
}

// The dialog's cancel button does not cut these figures short.
TEST_F(BreedingFiguresTest, CancellingTheProgressBuildsTheWholeDocument)
{
    litter(2);
    // The hook returns true for every step, yet the page still holds the last section and its
    // closing tags.
    StepProgress::setHook([](int) { return true; });
    const QString html = ZuDaParser(-1).htmlText();
    EXPECT_TRUE(html.contains("Gefallene Farbschläge"));
    EXPECT_TRUE(html.endsWith("</table></td></tr></table>"));
}

TEST(BreedingFiguresRule, DeathsBeforeTheHandOverAgeCountAsLost)
{
    // The boundaries: a male dying at day 34 counts as lost and at day 35 does not; a female at 29
    // counts and at 30 does not; an invalid birth date always counts as lost.
    const QDate born(2026, 3, 1);
    EXPECT_TRUE(ZuDaParser::diedBeforeHandOverAge(born, born.addDays(34), true));
    EXPECT_FALSE(ZuDaParser::diedBeforeHandOverAge(born, born.addDays(35), true));
    EXPECT_TRUE(ZuDaParser::diedBeforeHandOverAge(born, born.addDays(29), false));
    EXPECT_FALSE(ZuDaParser::diedBeforeHandOverAge(born, born.addDays(30), false));
    EXPECT_TRUE(ZuDaParser::diedBeforeHandOverAge(QDate(), born, false));
}

} // namespace
