#include "DataFolderBuilder.h"
#include "ExchangeAddressText.h"
#include "ExchangePedigree.h"
#include "MemoryPedigree.h"

#include <gtest/gtest.h>

namespace {

// The paths of the block's rows, in the order written.
QStringList paths(MemoryPedigree &pedigree, const QString &animal)
{
    ExchangeAddressText addresses({0, 1, 1, 1});
    const QString block = ExchangePedigree(pedigree, addresses, false).block(animal);
    QStringList found;
    for (const QString &line : block.split('\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(QLatin1String("   <bp><#>")))
            found.append(line.section(QLatin1String("<#>"), 1, 1));
    }
    return found;
}

// Ancestors keyed by their path, so that a row's key tells where it stands.
void addComplete(MemoryPedigree &pedigree, const QString &key, const QString &path, int generations)
{
    if (generations == 0) {
        pedigree.add(key);
        return;
    }
    pedigree.add(key, path + "m", path + "v");
    addComplete(pedigree, path + "m", path + "m", generations - 1);
    addComplete(pedigree, path + "v", path + "v", generations - 1);
}

class ExchangePedigreeTest : public testing::Test
{
protected:
    DataFolderBuilder folder; // the rows read the store; these animals are none of its own
    MemoryPedigree pedigree;
};

TEST_F(ExchangePedigreeTest, FatherFirstAtTheTopThenMotherBeforeFather)
{
    addComplete(pedigree, "x", "", 3);
    EXPECT_EQ(paths(pedigree, "x"), (QStringList{"v", "vm", "vmm", "vmv", "vv", "vvm", "vvv", "m", "mm", "mmm", "mmv",
                                                 "mv", "mvm", "mvv"}));
}

TEST_F(ExchangePedigreeTest, TwelveGenerationsAreWrittenAndTheThirteenthNot)
{
    QString child = "x";
    for (int generation = 1; generation <= 14; ++generation) {
        const QString mother = "a" + QString::number(generation);
        pedigree.add(child, mother);
        child = mother;
    }
    pedigree.add(child);
    const QStringList written = paths(pedigree, "x");
    ASSERT_EQ(written.size(), 12);
    EXPECT_EQ(written.last(), QString(12, 'm'));
}

TEST_F(ExchangePedigreeTest, ALoopEndsAtTheKeyAlreadyOnItsPath)
{
    pedigree.add("x", "a", "b");
    pedigree.add("a", "x", "a"); // the animal as its own grandmother, its mother as her own father
    pedigree.add("b", "a", "b");
    EXPECT_EQ(paths(pedigree, "x"), (QStringList{"v", "vm", "m"}));
}

TEST_F(ExchangePedigreeTest, AnAnimalWithoutParentsGivesTheTwoTagLines)
{
    pedigree.add("x");
    ExchangeAddressText addresses({0, 1, 1, 1});
    EXPECT_EQ(ExchangePedigree(pedigree, addresses, false).block("x"), "<baum>\n</baum>\n");
}

} // namespace
