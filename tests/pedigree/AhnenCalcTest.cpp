/*
 * Tests the ancestor-loss and blood-share calculator on small in-memory pedigrees. Helpers build a
 * complete tree of distinct keys and two four-animal families whose members share parents. The
 * tests check the count of ancestor positions and of distinct animals, the depth on each side, the
 * HTML reports and the blood share of single keys. They also check that a key the pedigree does
 * not hold is taken as an animal without parents.
 */
#include "AhnenCalc.h"
#include "GoldenText.h"
#include "MemoryPedigree.h"

#include <gtest/gtest.h>

namespace {

// A complete pedigree of distinct animals, generations deep above the key.
void complete(MemoryPedigree &pedigree, const QString &key, int generations)
{
    // At depth 0 the animal has no parents. Otherwise its mother is key+"m" and its father
    // key+"v", so seven generations give 255 animals per root.
    if (generations == 0) {
        pedigree.add(key, "", "", "Tier " + key);
        return;
    }
    pedigree.add(key, key + "m", key + "v", "Tier " + key);
    complete(pedigree, key + "m", generations - 1);
    complete(pedigree, key + "v", generations - 1);
}

// Dora and Sam share their mother; names and colours hold markup.
MemoryPedigree halfSiblingsWithMarkup()
{
    MemoryPedigree p;
    p.add("M", "", "", "Mia <i>", "Glatthaar & %1");
    p.add("V", "", "", "Vito", "Rosette");
    p.add("D", "M", "V", "Dora");
    p.add("S", "M", "", "Sam");
    return p;
}

MemoryPedigree fullSiblings()
{
    MemoryPedigree p;
    p.add("M", "", "", "Mia", "Glatthaar, schwarz");
    p.add("V", "", "", "Vito", "Rosette, rot");
    p.add("D", "M", "V", "Dora");
    p.add("S", "M", "V", "Sam");
    return p;
}

TEST(AhnenCalcTest, figuresOfSmallPedigrees)
{
    struct Case
    {
        const char *name;
        const char *dam;
        const char *sire;
        double positions;
        int distinct;
        const char *loss;
        unsigned damDepth, sireDepth;
    };
    MemoryPedigree pedigree = fullSiblings();
    pedigree.add("A");
    pedigree.add("B");
    // Loss is (positions − distinct) / positions. For full siblings D and S, the positions are D,
    // S, M, V, M, V, which gives 6 positions and 4 animals, so 2/6 = 33.33 %. When the dam is the
    // sire's mother, the positions are M, S, M, V: 4 positions and 3 animals, so 25 %.
    const Case cases[] = {
        {"two animals without parents", "A", "B", 2, 2, "0.00", 1, 1},
        {"full siblings", "D", "S", 6, 4, "33.33", 2, 2},
        {"only a sire", "n", "S", 3, 3, "0.00", 0, 2},
        {"neither parent", "", "n", 0, 0, "0.00", 0, 0},
        {"the dam is the sire's mother", "M", "S", 4, 3, "25.00", 1, 2},
        // A pair not stored yet: the calculator takes an animal the pedigree does not hold as one without parents.
        {"a dam the pedigree does not hold", "X", "S", 4, 4, "0.00", 1, 2},
        {"the same unheld animal on both sides", "X", "X", 2, 1, "50.00", 1, 1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Every case uses a depth of 5 generations.
        const AhnenCalc calc(c.dam, c.sire, 5, pedigree);
        EXPECT_EQ(calc.positions(), c.positions);
        EXPECT_EQ(calc.distinct(), c.distinct);
        EXPECT_EQ(calc.damDepth(), c.damDepth);
        EXPECT_EQ(calc.sireDepth(), c.sireDepth);
        const QString html = calc.ahnenverlustHtml();
        // The loss is printed with two decimals and a percent sign in the coloured cell; the HTML
        // is streamed on failure.
        EXPECT_TRUE(html.contains(QString("<b>Ahnenverlust:</b></td><td bgcolor=#FFB693 align=\"right\"><b>%1 %</b>")
                                      .arg(c.loss)))
            << html.toStdString();
        EXPECT_TRUE(html.contains(QString("<nobr>Stammbaumtiefe mütterlicherseits:</nobr></td><td>%1 Generationen")
                                      .arg(c.damDepth)));
    }
}

TEST(AhnenCalcTest, bloodSharesCountEveryPosition)
{
    MemoryPedigree pedigree = fullSiblings();
    // Each parent gives half. M reaches both D and S, so 0.25 + 0.25 = 0.5.
    const AhnenCalc siblings("D", "S", 10, pedigree);
    for (const char *key : {"M", "V", "D", "S"})
        EXPECT_EQ(siblings.bloodShare(key), 0.5) << key;
    const AhnenCalc mother("M", "S", 10, pedigree);
    // M is the dam (0.5) and S's mother (0.25), so 0.75.
    EXPECT_EQ(mother.bloodShare("M"), 0.75);
    // Sire's side first, each animal where a walk first meets it.
    EXPECT_EQ(mother.blutanteilListen().names, QStringList({"S", "M", "V"}));
    // The ids list holds each animal's share as a whole percentage, in the same order as names.
    EXPECT_EQ(mother.blutanteilListen().ids, QStringList({"50", "75", "25"}));
    const AhnenCalc unheld("X", "S", 10, pedigree);
    EXPECT_EQ(unheld.bloodShare("X"), 0.5);
    // An unheld dam still gets 0.5, M comes only through S, and a key met nowhere gets 0.
    EXPECT_EQ(unheld.bloodShare("M"), 0.25);
    EXPECT_EQ(unheld.bloodShare("Y"), 0.0);
}

TEST(AhnenCalcTest, anAnimalAddedAgainIsReadWithItsNewParents)
{
    MemoryPedigree pedigree = fullSiblings();
    pedigree.add("A");
    // Adding D again replaces its parents: A becomes its mother and it has no father. The pedigree
    // stays at five keys, and M now reaches the pair only through S.
    pedigree.add("D", "A", "", "Dora");
    const AhnenCalc calc("D", "S", 10, pedigree);
    EXPECT_EQ(calc.distinct(), 5);
    EXPECT_EQ(calc.bloodShare("A"), 0.25);
    EXPECT_EQ(calc.bloodShare("M"), 0.25);
    EXPECT_EQ(pedigree.size(), 5);
}

TEST(AhnenCalcTest, completePedigreeAtDepthFive)
{
    MemoryPedigree pedigree;
    complete(pedigree, "d", 7);
    complete(pedigree, "s", 7);
    const AhnenCalc calc("d", "s", 5, pedigree);
    // With the parents counted as generation 1, each side holds the parent plus five generations
    // above it, 1+2+4+8+16+32 = 63. Two sides give 126, all distinct, so the loss is 0.00 %.
    EXPECT_EQ(calc.positions(), 126);
    EXPECT_EQ(calc.distinct(), 126);
    const QString html = calc.ahnenverlustHtml();
    EXPECT_TRUE(html.contains("<td>Vorgabe für Berechnung:</td><td>5 Generationen</td>"));
    EXPECT_TRUE(html.contains("berechnet:</nobr></td><td>5 Generationen</td>"));
    EXPECT_TRUE(html.contains("Ahnen:</nobr></td><td bgcolor=white align=\"right\"><b>126</b>"));
    EXPECT_TRUE(html.contains("<b>0.00 %</b>"));
    EXPECT_TRUE(AhnenCalc("d", "s", 50, pedigree).ahnenverlustHtml().contains(
        "<td>soviele Generationen wie möglich</td>"));
    // With no real limit, the deepest generation is 8: the parent plus the seven generations
    // complete() built above it.
    EXPECT_EQ(AhnenCalc("d", "s", 50, pedigree).deepestGeneration(), 8u);
}

TEST(AhnenCalcTest, bloodShareTableRanksLargestFirstAndEscapes)
{
    MemoryPedigree pedigree = halfSiblingsWithMarkup();
    AhnenCalc calc("D", "S", 5, pedigree);
    const QString html = calc.blutanteilHtml();
    // M 50 %, D and S 50 %, V 25 %: equal shares come with the larger key first.
    const qsizetype s = html.indexOf("AB:S\""), m = html.indexOf("AB:M\""), d = html.indexOf("AB:D\""),
                    v = html.indexOf("AB:V\"");
    EXPECT_TRUE(s < m && m < d && d < v) << html.toStdString();
    // V is the last row and its cells are green; D's row above it is white. Markup in names and
    // colours is escaped, and the "%1" in the colour comes through unchanged.
    EXPECT_TRUE(html.contains("<tr><td bgcolor=#B7FFC9><a href=\"AB:V\">Vito</a></td><td bgcolor=#B7FFC9>Rosette</td>"
                              "<td bgcolor=#B7FFC9 align=\"right\"><b>25 %</b></td></tr>"));
    EXPECT_TRUE(html.contains("<tr><td bgcolor=white><a href=\"AB:D\">Dora</a>"));
    EXPECT_TRUE(html.contains("<a href=\"AB:M\">Mia &lt;i&gt;</a></td><td bgcolor=#B7FFC9>Glatthaar &amp; %1</td>"));
    EXPECT_TRUE(html.endsWith("</table></td></tr></table></html>"));
    // The names list keeps its own order, which differs from the table's ranking.
    EXPECT_EQ(calc.blutanteilListen().names, QStringList({"D", "M", "S", "V"}));
}

} // namespace

// The blood-share table, whole, with an even and an odd number of ancestors:
// the last row is always green.
TEST(AhnenCalcTest, bloodShareTablePrintsAsBefore)
{
    // Compares the whole table with stored files. The pair D and S gives four rows; D and M gives
    // three: D, M and V.
    MemoryPedigree pedigree = halfSiblingsWithMarkup();
    EXPECT_TRUE(matchesGolden("pedigree/golden/blood-shares-four.html", AhnenCalc("D", "S", 5, pedigree).blutanteilHtml()));
    EXPECT_TRUE(matchesGolden("pedigree/golden/blood-shares-three.html", AhnenCalc("D", "M", 5, pedigree).blutanteilHtml()));
}
