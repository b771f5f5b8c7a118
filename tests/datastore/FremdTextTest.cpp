/*
 * Checks the texts shown for foreign animals and origins: list texts that end in the key, sorted
 * lists of females and males, sorted origin names, and the HTML info card with and without a
 * picture. keyOfListText reads a key back from a chosen list text, as the choice boxes do, so the
 * tests can show that the list text and its reading fit together. The card tests check the filled
 * placeholders, HTML escaping and that no "%n" marker is left behind.
 */
#include "FremdFixture.h"
#include "StoreAddresses.h"
#include "StoreAnimals.h"
#include "StoreForeign.h"
#include "StoreInfo.h"

#include "COLOR_.h"
#include "FREMDTIERDATEN_.h"
#include "AppPaths.h"
#include "ProgramSettings.h"

#include <QRegularExpression>

namespace {
// What the choice boxes do with a chosen list text.
QString keyOfListText(const QString &text)
{
    // The last dash is used so that a name such as "Anna-Lena" keeps its own dash. The two skipped
    // characters are the dash and the blank after it, so " - u12" gives "u12"; a text without a
    // dash gives "n".
    const qsizetype dash = text.lastIndexOf(QLatin1Char('-'));
    return dash < 0 ? QStringLiteral("n") : text.mid(dash + 2).simplified();
}
} // namespace

TEST_F(FremdTest, ListTextEndsWithTheKeyThatIsReadBackAfterTheLastDash)
{
    const QString origin = addOrigin("Weihe", "Kennel");
    // Setting the counter to 12 makes the next foreign key "u12".
    store().info().setInfo("STO_ID", "12");
    ASSERT_EQ(addForeign("Anna-Lena", "w", origin), "u12");
    addForeign("Ohne", "m", "77");

    const QString text = store().foreign().getFremdtierListText("u12");
    // The list text is "name, *kennel* - key". The second animal's breeder "77" has no origin row,
    // so its stars stay empty.
    EXPECT_EQ(text, "Anna-Lena, *Kennel* - u12");
    EXPECT_EQ(keyOfListText(text), "u12");
    // The whole list text also resolves to the key through getTierIdByName.
    EXPECT_EQ(store().animals().getTierIdByName(text), "u12");
    EXPECT_EQ(store().foreign().getFremdtierListTextShort("u12"), "Anna-Lena, *Kennel*");
    EXPECT_EQ(store().foreign().getFremdtierListText("u13"), "Ohne, ** - u13");
    // An absent key gives a null text in both the long and the short form.
    EXPECT_TRUE(store().foreign().getFremdtierListText("u14").isNull());
    EXPECT_TRUE(store().foreign().getFremdtierListTextShort("u14").isNull());
}

TEST_F(FremdTest, SexListsAreSortedAndLeaveOutOtherSexes)
{
    addForeign("Zora", "w");
    addForeign("Anna", "w");
    addForeign("Max", "m");
    addForeign("Kastrat", "K");
    // Each list is sorted by its text, and the animal with sex "K" is in neither list.
    EXPECT_EQ(store().foreign().getFremdtierWeibchenTexts(), (QStringList{"Anna, ** - u2", "Zora, ** - u1"}));
    EXPECT_EQ(store().foreign().getFremdtierMaennchenTexts(), QStringList{"Max, ** - u3"});
}

TEST_F(FremdTest, OriginNamesAreSortedForAReader)
{
    addOrigin("Zeta", "");
    addOrigin("Alpha", "");
    addOrigin("Alpha", "");
    // The list also holds "my breeding", which this test does not add. Duplicates are kept, and
    // "my" sorts between "Alpha" and "Zeta", so the order ignores case.
    EXPECT_EQ(store().addresses().getHerkunftNames(), (QStringList{"Alpha", "Alpha", "my breeding", "Zeta"}));
}

TEST_F(FremdTest, InfoCardWithoutPictureHasEightFilledPlaceholders)
{
    ProgramSettings::instance().writeInt(150, 0);
    ProgramSettings::instance().writeInt(183, 1);
    // The breeder line of the card later reads "Eva Roth", the origin's first and last names.
    const QString origin = addOrigin("Weihe", "Kennel", "Eva", "Roth");
    addForeign("Anna", "w", origin, QString(), QString(), "01.02.2020");
    COLOR_ colour;
    colour.farbe = "rot";
    colour.rasse = "Rex";
    colour.zeichnung = "";
    colour.fcode = "AA BB CC EE PP Rnrn SS";
    colour.rcode = "ChCh";
    store().foreign().addFremdtierColor("u1", colour);

    // The second argument becomes the bold title in the coloured header cell.
    const QString html = store().foreign().getFremdtierHtml("u1", "Mutter");
    const QString icon = AppPaths::instance().iconsDir() + "zfremd_pic.xpm";
    EXPECT_TRUE(html.startsWith("<qt><table><tr><td colspan=2 bgcolor=#D7D7ff><b>Mutter</b></td><td align=\"right\">"
                                "<img src=\"" + icon + "\" /></td></tr>"));
    EXPECT_TRUE(html.contains("<b>Name:</b></td><td colspan=2>Anna</td>"));
    EXPECT_TRUE(html.contains("<b>Zuchtname:</b></td><td colspan=2>Kennel</td>"));
    EXPECT_TRUE(html.contains("<b>geboren:</b></td><td colspan=2>01.02.2020</td>"));
    EXPECT_TRUE(html.contains("<b>Farbschlag:</b></td><td colspan=2>Rex, rot </td>"));
    EXPECT_TRUE(html.contains("Whwh")) << html.toStdString(); // the chosen synonym
    // The skin codes follow the gene code after " - ".
    EXPECT_TRUE(html.contains(" - SkSk BdBd</td>"));
    EXPECT_TRUE(html.endsWith("<b>Züchter:</b></td><td colspan=2>Eva Roth</td></tr></table>"));
    // Without a picture no cell spans rows, and every placeholder is filled.
    EXPECT_FALSE(html.contains("rowspan"));
    EXPECT_FALSE(html.contains(QRegularExpression("%\\d")));
}

TEST_F(FremdTest, InfoCardWithPictureShowsItBesideTheTexts)
{
    addForeign("Anna", "w");
    FREMDTIERDATEN_ dates;
    dates.id = "u1";
    // Only the file name is taken from the stored path; the card points at
    // picturePath("anna.jpg").
    dates.file = "C:\\Quiek\\pix\\anna.jpg";
    store().foreign().addFremdtierDaten(dates);

    const QString html = store().foreign().getFremdtierHtml("u1", "Vater");
    EXPECT_TRUE(html.contains("<td rowspan=5><img src=\"" + AppPaths::instance().picturePath("anna.jpg") +
                              "\" width=80 height=80/></td>"));
    EXPECT_TRUE(html.contains("<b>Farbschlag:</b></td><td colspan=2></td>")); // no colour row
    EXPECT_TRUE(html.contains("<b>Gencode:</b></td><td colspan=2></td>"));
    EXPECT_TRUE(html.contains("<b>geboren:</b></td><td colspan=2></td>"));
    EXPECT_FALSE(html.contains(QRegularExpression("%\\d")));
}

TEST_F(FremdTest, InfoCardEscapesValuesAndFillsInOnePass)
{
    const QString origin = addOrigin("Weihe", "<i>%2</i>");
    addForeign("Anna & <b>%3</b>", "w", origin);
    const QString html = store().foreign().getFremdtierHtml("u1", "Tier %1");
    // The title and the values are filled in one pass: "%1" in the title and "%2" or "%3" inside
    // values stay as text, while "&", "<" and ">" in values are escaped.
    EXPECT_TRUE(html.contains("<b>Tier %1</b>"));
    EXPECT_TRUE(html.contains("<td colspan=2>Anna &amp; &lt;b&gt;%3&lt;/b&gt;</td>"));
    EXPECT_TRUE(html.contains("<td colspan=2>&lt;i&gt;%2&lt;/i&gt;</td>"));
    // An absent animal gives an empty card.
    EXPECT_EQ(store().foreign().getFremdtierHtml("u2", "Tier"), "");
}
