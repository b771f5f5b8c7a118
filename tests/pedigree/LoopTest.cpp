#include "AhnenCalc.h"
#include "InzCalc.h"
#include "MemoryPedigree.h"
#include "PureInzCalc.h"


#include <gtest/gtest.h>

namespace {

// Animals entered as their own ancestors: A and B are each other's mother,
// C is its own father, and a longer ring runs E -> F -> G -> E.
MemoryPedigree loops()
{
    MemoryPedigree p;
    p.add("A", "B", "C", "Anna");
    p.add("B", "A", "C", "Berta");
    p.add("C", "A", "C", "Cäsar");
    p.add("E", "F", "A", "Emma");
    p.add("F", "G", "B", "Frida");
    p.add("G", "E", "C", "Gerda");
    p.add("D", "E", "C", "Dora");
    p.add("S", "F", "C", "Sam");
    return p;
}

TEST(LoopTest, everyCalculatorEndsWithABoundedReport)
{
    MemoryPedigree pedigree = loops();
    for (const auto &[dam, sire] : {std::pair{"D", "S"}, std::pair{"A", "B"}, std::pair{"C", "C"}, std::pair{"G", "S"}}) {
        SCOPED_TRACE(dam);
        const PureInzCalc calc(dam, sire, pedigree);
        EXPECT_GE(calc.coefficient(), 0);
        EXPECT_LE(calc.coefficient(), 1);
        EXPECT_LE(calc.pairs().size(), 1000);
        EXPECT_TRUE(calc.htmlReport().endsWith("</table></html>"));
        EXPECT_EQ(InzCalc(dam, sire, pedigree).coefficient(), calc.coefficient());
        for (const unsigned depth : {5u, 10u, 50u}) {
            AhnenCalc ahnen(dam, sire, depth, pedigree);
            EXPECT_LE(ahnen.distinct(), 8);
            EXPECT_LE(ahnen.positions(), std::ldexp(1.0, int(depth) + 2));
            EXPECT_TRUE(ahnen.blutanteilHtml().endsWith("</html>"));
        }
    }
}

TEST(LoopTest, aLoopAboveARealPedigreeKeepsTheRealPart)
{
    // Full siblings whose mother is (by a typing slip) her own grandmother.
    MemoryPedigree p;
    p.add("X", "M", "");
    p.add("M", "X", "");
    p.add("V");
    p.add("D", "M", "V");
    p.add("S", "M", "V");
    const PureInzCalc calc("D", "S", p);
    EXPECT_GE(calc.coefficient(), 0.25);
    EXPECT_LE(calc.coefficient(), 1);
    EXPECT_EQ(calc.pairs().first(), (InzPathPair{"M", "mm", "vm", calc.pairs().first().coefficient}));
}

} // namespace
