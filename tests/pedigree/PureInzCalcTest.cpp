/*
 * Checks the path-pair inbreeding calculator and the data-sheet block against pedigrees whose
 * coefficients are known exact fractions. It also covers the verdict texts, the number formatting
 * and the HTML reports built from those values. Each small pedigree function returns a fresh
 * MemoryPedigree, so cases share no state. The calculators take a dam key, a sire key and the
 * pedigree, and expose the coefficient, the per-ancestor path pairs and the report strings.
 * Reports are matched mostly by substring, so only the pinned fragments constrain the markup.
 */
#include "InzCalc.h"
#include "MemoryPedigree.h"
#include "PedigreeBuilders.h"
#include "PureInzCalc.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

// Holds one pedigree with a dam and sire and the expected coefficient as a fraction. Every
// denominator is a power of two, so the quotient is exact in a double and can be compared with
// EXPECT_EQ.
struct ExactCase
{
    const char *name;
    std::function<MemoryPedigree()> build;
    const char *dam;
    const char *sire;
    int numerator;
    int denominator;
    const char *number;  // %g of F
    const char *percent; // %g of F * 100
    const char *verdict;
};

// Founders M and V with two children each time asked.
MemoryPedigree damIsSiresMother()
{
    // Founders M and X have a son S; pairing M with her son S gives 1/4.
    MemoryPedigree p;
    p.add("M");
    p.add("X");
    p.add("S", "M", "X");
    return p;
}

MemoryPedigree pureFullSiblings()
{
    MemoryPedigree p;
    p.add("M");
    p.add("V");
    p.add("D", "M", "V");
    p.add("S", "M", "V");
    return p;
}

MemoryPedigree halfSiblings()
{
    MemoryPedigree p;
    p.add("M");
    p.add("V1");
    p.add("V2");
    p.add("D", "M", "V1");
    p.add("S", "M", "V2");
    return p;
}

MemoryPedigree firstCousins()
{
    MemoryPedigree p = pureFullSiblings(); // D and S become the cousins' parents A and B
    p.add("X");
    p.add("Y");
    // Each cousin has one of the siblings as a parent and an unrelated founder as the other; the
    // two shared grandparents each add (1/2)^5, for 1/16 in total.
    p.add("C1", "D", "X");
    p.add("C2", "Y", "S");
    return p;
}

MemoryPedigree doubleFirstCousins()
{
    MemoryPedigree p;
    for (const char *founder : {"G1", "G2", "H1", "H2"})
        p.add(founder);
    // Each cousin's parents come one from each sibship, so all four grandparents are shared, and
    // each adds 1/32, giving 1/8.
    p.add("A", "G1", "G2");
    p.add("B", "G1", "G2");
    p.add("C", "H1", "H2");
    p.add("E", "H1", "H2");
    p.add("C1", "A", "C");
    p.add("C2", "E", "B");
    return p;
}

MemoryPedigree oneAnimal()
{
    // Using this one founder as both dam and sire gives 1/2.
    MemoryPedigree p;
    p.add("X");
    return p;
}

MemoryPedigree halfSiblingsOfInbredParent()
{
    MemoryPedigree p = pureFullSiblings();
    // C, the offspring of the full siblings D and S, is itself inbred by 1/4 and becomes the
    // shared parent of H1 and H2, whose other parents are unrelated founders.
    p.add("C", "D", "S");
    p.add("X1");
    p.add("X2");
    p.add("H1", "C", "X1");
    p.add("H2", "C", "X2");
    return p;
}

// The full-sib rows follow F = 1/4 + F_prev / 2 + F_prevprev / 4 over the preceding pairs.
// Generation 3 gives 1/4 + 0.375 / 2 + 0.25 / 4 = 0.5, and generation 4 gives 1/4 + 0.5 / 2 +
// 0.375 / 4 = 19/32.
const ExactCase exactCases[] = {
    {"dam is the sire's mother", damIsSiresMother, "M", "S", 1, 4, "0.25", "25", "man spricht von <b>Inzest-Zucht</b>."},
    {"full siblings", pureFullSiblings, "D", "S", 1, 4, "0.25", "25", "man spricht von <b>Inzest-Zucht</b>."},
    {"half siblings", halfSiblings, "D", "S", 1, 8, "0.125", "12.5", "man spricht von <b>Inzucht</b>."},
    {"first cousins", firstCousins, "C1", "C2", 1, 16, "0.0625", "6.25", "man spricht von <b>Verwandtenzucht</b>."},
    {"double first cousins", doubleFirstCousins, "C1", "C2", 1, 8, "0.125", "12.5", "man spricht von <b>Inzucht</b>."},
    {"one animal as dam and sire", oneAnimal, "X", "X", 1, 2, "0.5", "50", "man spricht von <b>Inzest-Zucht</b>."},
    {"half siblings of a full-sib offspring", halfSiblingsOfInbredParent, "H1", "H2", 5, 32, "0.15625", "15.625",
     "man spricht von <b>Inzucht</b>."},
    {"full-sib line, generation 2", [] { return pedigrees::fullSibLine(2); }, "F2", "M2", 3, 8, "0.375", "37.5",
     "man spricht von <b>Inzest-Zucht</b>."},
    {"full-sib line, generation 3", [] { return pedigrees::fullSibLine(3); }, "F3", "M3", 1, 2, "0.5", "50",
     "man spricht von <b>Inzest-Zucht</b>."},
    {"full-sib line, generation 4", [] { return pedigrees::fullSibLine(4); }, "F4", "M4", 19, 32, "0.59375", "59.375",
     "man spricht von <b>Inzest-Zucht</b>."},
    {"full-sib line, generation 6", [] { return pedigrees::fullSibLine(6); }, "F6", "M6", 47, 64, "0.734375",
     "73.4375", "man spricht von <b>Inzest-Zucht</b>."},
};

TEST(PureInzCalcTest, exactCoefficientsVerdictsAndNumbers)
{
    for (const ExactCase &c : exactCases) {
        SCOPED_TRACE(c.name);
        MemoryPedigree pedigree = c.build();
        const PureInzCalc calc(c.dam, c.sire, pedigree);
        EXPECT_EQ(calc.coefficient(), double(c.numerator) / c.denominator);
        EXPECT_TRUE(calc.isComplete());
        double sum = 0;
        for (const InzPathPair &pair : calc.pairs())
            sum += pair.coefficient;
        // The path pairs must add up to the coefficient, allowing for rounding when summing the
        // terms.
        EXPECT_NEAR(sum, calc.coefficient(), 1e-15);
        EXPECT_EQ(PureInzCalc::verdictText(calc.coefficient()), c.verdict);
        const QString report = calc.htmlReport();
        EXPECT_TRUE(report.contains(QString("beträgt <b>%1</b> %2</td>").arg(c.number, c.verdict))) << report.toStdString();
        EXPECT_TRUE(report.contains(QString("Das bedeutet %1 % der Gene").arg(c.percent)));
        // The data-sheet block gives the same figure.
        const InzCalc block(c.dam, c.sire, pedigree);
        EXPECT_EQ(block.coefficient(), calc.coefficient());
        EXPECT_TRUE(block.htmlReport().contains(QString("beträgt <b>%1</b> %2. Das bedeutet %3 %").arg(c.number, c.verdict, c.percent)));
    }
}

TEST(PureInzCalcTest, pathPairsCarryTheirFullContribution)
{
    struct RowCase
    {
        const char *name;
        std::function<MemoryPedigree()> build;
        const char *dam;
        const char *sire;
        QList<InzPathPair> pairs;
    };
    // Each pair is the ancestor, the dam-side path, the sire-side path and the contribution. A
    // path starts with m for the dam or v for the sire and adds one letter per step back. The
    // contribution is (1/2)^(dam length + sire length - 1) times (1 + the ancestor's F). So "mm"
    // with "vm" gives 1/8, and "m" with "vm" gives 1/4.
    const RowCase cases[] = {
        {"dam is the sire's mother", damIsSiresMother, "M", "S", {{"M", "m", "vm", 0.25}}},
        {"full siblings", pureFullSiblings, "D", "S", {{"M", "mm", "vm", 0.125}, {"V", "mv", "vv", 0.125}}},
        {"one animal", oneAnimal, "X", "X", {{"X", "m", "v", 0.5}}},
        // The common parent's own inbreeding counts: 1/8 * (1 + 1/4).
        {"inbred common parent", halfSiblingsOfInbredParent, "H1", "H2", {{"C", "mm", "vm", 0.15625}}},
        {"sire is the dam's father", pureFullSiblings, "D", "V", {{"V", "mv", "v", 0.25}}},
    };
    for (const RowCase &c : cases) {
        SCOPED_TRACE(c.name);
        MemoryPedigree pedigree = c.build();
        EXPECT_EQ(PureInzCalc(c.dam, c.sire, pedigree).pairs(), c.pairs);
    }
}

TEST(PureInzCalcTest, fullSibLineOfThreeGenerationsListsPairsThatSumToF)
{
    MemoryPedigree pedigree = pedigrees::fullSibLine(3);
    const PureInzCalc calc("F3", "M3", pedigree);
    // Shortest pairs first: the parents' parents, then further back.
    ASSERT_GE(calc.pairs().size(), 2);
    // F2 is itself the offspring of full siblings, with F = 1/4, which raises the shortest pair
    // above the plain 1/8.
    EXPECT_EQ(calc.pairs()[0], (InzPathPair{"F2", "mm", "vm", 0.125 * (1 + 0.25)}));
    // Only non-decreasing total length is checked, so pairs of equal length may come in any order.
    for (qsizetype i = 1; i < calc.pairs().size(); ++i)
        EXPECT_LE(calc.pairs()[i - 1].damPath.size() + calc.pairs()[i - 1].sirePath.size(),
                  calc.pairs()[i].damPath.size() + calc.pairs()[i].sirePath.size());
    double sum = 0;
    for (const InzPathPair &pair : calc.pairs())
        sum += pair.coefficient;
    // EXPECT_DOUBLE_EQ allows a few ulps of rounding from summing many pairs.
    EXPECT_DOUBLE_EQ(sum, 0.5);
}

TEST(PureInzCalcTest, unknownParentsGiveTheZeroReport)
{
    MemoryPedigree pedigree = pureFullSiblings();
    // U has no parents and an empty name, for the default-name check below.
    pedigree.add("U", "", "", "");
    // A key that is not stored ("n", "nobody"), an empty key, and two unrelated founders all give
    // 0 and the zero report in both forms.
    for (const auto &[dam, sire] : {std::pair{"D", "n"}, std::pair{"", "S"}, std::pair{"nobody", "S"}, std::pair{"M", "V"}}) {
        const PureInzCalc calc(dam, sire, pedigree);
        EXPECT_EQ(calc.coefficient(), 0);
        EXPECT_TRUE(calc.htmlReport().contains("liegt bei <b>0.00</b>."));
        EXPECT_TRUE(calc.htmlReportShort().startsWith("<table width=100% border=0 cellpadding=6><tr><td colspan=4 "
                                                      "bgcolor=#FDFFEC>"));
    }
    EXPECT_EQ(PureInzCalc::verdictText(0), "es liegt <b>keinerlei</b> Inzucht vor.");
    const PureInzCalc unnamed("U", "S", pedigree);
    // S was also added without a name, so both animals come out with the quoted default name.
    EXPECT_TRUE(unnamed.htmlReport().contains("von <b>\"Unbenannt\"</b> und <b>\"Unbenannt\"</b> liegt bei"));
}

TEST(PureInzCalcTest, reportsKeepTheirLayoutAndEscapeNames)
{
    MemoryPedigree pedigree;
    // Names carry HTML and %1/%2 markers: the report must escape the HTML and keep the markers as
    // literal text, so names must not pass through a later QString::arg.
    pedigree.add("M", "", "", "Oma <b>%2</b>");
    pedigree.add("V", "", "", "Opa & %1");
    pedigree.add("D", "M", "V", "Dora %2");
    pedigree.add("S", "M", "V", "Sam");
    const PureInzCalc calc("D", "S", pedigree);
    const QString full = calc.htmlReport();
    EXPECT_TRUE(full.startsWith("<html><table border=0 cellpadding=6><tr><td colspan=4><h2><center>Inzuchtkoeffizient"));
    EXPECT_TRUE(full.contains("<tr><td><a href=\"AB:M\">Oma &lt;b&gt;%2&lt;/b&gt;</a></td><td align=\"center\">mm</td>"
                              "<td align=\"center\">vm</td><td align=\"center\">0.125</td></tr>"));
    EXPECT_TRUE(full.contains("<a href=\"AB:V\">Opa &amp; %1</a>"));
    EXPECT_TRUE(full.contains("<tr><td bgcolor=#f9ffbe colspan=4><b>Dora %2</b> und <b>Sam</b> beträgt <b>0.25</b>"));
    EXPECT_TRUE(full.endsWith("ist der Inzuchtkoeffizient nicht aussagekräftig.</td></tr></table></html>"));
    EXPECT_FALSE(full.contains("Weitere Pfadpaare"));
    // The short report names the sire's line first.
    const QString brief = calc.htmlReportShort();
    EXPECT_TRUE(brief.contains("<td><b>Gemeinsamer Vorfahre</b></td><td><b>Vaterlinie</b></td><td><b>Mutterlinie</b>"));
    EXPECT_TRUE(brief.contains("</a></td><td align=\"center\">vm</td><td align=\"center\">mm</td>"));
    EXPECT_TRUE(brief.contains("<tr><td bgcolor=#FDFFEC colspan=4>Der Inzuchtkoeffizient für die Nachkommen von "
                               "<b>Dora %2</b> und <b>Sam</b> beträgt <b>0.25</b>"));
    // A second call must return the same text.
    EXPECT_EQ(calc.htmlReport(), full);
}

TEST(PureInzCalcTest, smallContributionsPrintInExponentForm)
{
    EXPECT_EQ(PureInzCalc::numberText(0.125), "0.125");
    EXPECT_EQ(PureInzCalc::numberText(0.734375), "0.734375");
    // 2^-14 = 0.00006103515625 prints with six significant digits in exponent form, as printf's %g
    // does.
    EXPECT_EQ(PureInzCalc::numberText(std::ldexp(1.0, -14)), "6.10352e-05");
    EXPECT_EQ(PureInzCalc::numberText(0.0225), "0.0225");
    // 0.0225 is the lowest value tested with the same verdict as 1/16; 0.0224 falls in the next
    // class down.
    EXPECT_EQ(PureInzCalc::verdictText(0.0225), "man spricht von <b>Verwandtenzucht</b>.");
    EXPECT_EQ(PureInzCalc::verdictText(0.0224), "man spricht von <b>Linienzucht</b>.");
}

TEST(InzCalcTest, blockNamesTheSireFirst)
{
    MemoryPedigree pedigree = pureFullSiblings();
    // Adding existing keys again gives them names, which the block then shows; the sire's name
    // comes first in both the column order and the sentence.
    pedigree.add("M", "", "", "Mia");
    pedigree.add("V", "", "", "Vito");
    pedigree.add("D", "M", "V", "Dora");
    pedigree.add("S", "M", "V", "Sam");
    pedigree.add("12j1", "D", "S", "");
    const InzCalc calc("D", "S", pedigree);
    const QString block = calc.htmlReport();
    EXPECT_TRUE(block.startsWith("<table border=0 width=100%><tr><td><table border=1 bgcolor=#ffffff width=100%><tr>"
                                 "<th><b>Gemeinsamer Vorfahre</b></th><th><b>Vaterlinie</b></th>"));
    EXPECT_TRUE(block.contains("<tr><td>Mia</td><td align=\"center\">vm</td><td align=\"center\">mm</td><td>0.125</td>"
                               "</tr>"));
    EXPECT_TRUE(block.contains("<b>Sam</b> und <b>Dora</b> beträgt <b>0.25</b> man spricht von <b>Inzest-Zucht</b>.. "
                               "Das bedeutet 25 % der Gene"));
    EXPECT_TRUE(block.endsWith("</td></tr></table>"));

    const InzCalc none("M", "V", pedigree);
    EXPECT_EQ(none.htmlReport(), "<table width=100%><tr><td bgcolor=#f9ffbe>Der Inzuchtkoeffizient für die Nachkommen "
                                 "von <b>Vito</b> und <b>Mia</b> liegt bei <b>0.</b></td></tr></table></qt>");
    // An empty name comes back as the quoted lower-case default.
    EXPECT_EQ(calc.nameOf("12j1"), "\"unbenannt\"");
    // Young animals take part as parents of a pairing.
    const InzCalc young("12j1", "S", pedigree);
    // 12j1 is the offspring of D and S and has S as its father. The pair S with paths "mv" and "v"
    // gives 1/4. M and V, reached through 12j1's mother D and through S's parents, add 1/16 each,
    // for 3/8 in all.
    EXPECT_EQ(young.coefficient(), 0.375);
}

} // namespace
