/*
 * Checks that StoreParentSource reads parents of stock, foreign-bred and young animals from the
 * data store, and that the calculators built without an explicit source read the same store. The
 * fixture makes Dora and Sam full siblings under Mia and Vito, adds the foreign-bred full sister
 * Ulla, and Yuki from a litter of Dora and Sam.
 */
#include "AhnenCalc.h"
#include "DataFolderBuilder.h"
#include "FREMDTIER_.h"
#include "InzCalc.h"
#include "ObjectDataStore.h"
#include "StoredParents.h"
#include "PureInzCalc.h"
#include "StoreParentSource.h"
#include "StorePedigree.h"

#include <gtest/gtest.h>

namespace {

// Mia and Vito have the stock animals Dora and Sam and the foreign-bred Ulla;
// Dora and Sam have a litter with the young animal Yuki.
class StoreParentSourceTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_mia = m_folder.addStammtier("Mia", "weiblich");
        m_vito = m_folder.addStammtier("Vito", "männlich");
        m_dora = m_folder.addStammtier("Dora", "weiblich");
        m_sam = m_folder.addStammtier("Sam", "männlich");
        // Argument order is mother, father, child, as the lookups below confirm.
        storeParents(m_mia, m_vito, m_dora);
        storeParents(m_mia, m_vito, m_sam);
        // Mia gets the mother key "n", which the source does not know, so she still reads as
        // having no parents.
        storeParents("n", "", m_mia);
        m_ulla = m_folder.addFremdtier("Ulla", "weiblich");
        FREMDTIER_ parents;
        parents.mother = m_mia;
        parents.father = m_vito;
        ObjectDataStore::instance().pedigree().setFremdtierEltern(m_ulla, parents);
        const QString litter = m_folder.addWurf(m_dora, m_sam, "01.03.2026");
        m_yuki = m_folder.addJungtier(litter, "1", "Yuki", "weiblich");
    }
    void TearDown() override { m_folder.close(); }

    DataFolderBuilder m_folder;
    QString m_mia, m_vito, m_dora, m_sam, m_ulla, m_yuki;
};

TEST_F(StoreParentSourceTest, findsParentsOfEveryKindOfAnimal)
{
    StoreParentSource source;
    const auto parentsOf = [&](const QString &key) {
        const ParentSource::Parents p = source.parents(key);
        return QStringList{p.mother, p.father};
    };
    EXPECT_EQ(parentsOf(m_dora), QStringList({m_mia, m_vito}));
    EXPECT_EQ(parentsOf(m_ulla), QStringList({m_mia, m_vito}));
    EXPECT_EQ(parentsOf(m_yuki), QStringList({m_dora, m_sam}));
    EXPECT_EQ(parentsOf(m_mia), QStringList({"", ""}));
    // An unknown key yields empty parents rather than failing.
    EXPECT_EQ(parentsOf("9999"), QStringList({"", ""}));
    EXPECT_TRUE(source.isKnown(m_ulla));
    EXPECT_TRUE(source.isKnown(m_yuki));
    EXPECT_FALSE(source.isKnown("u9999"));
    EXPECT_FALSE(source.isKnown("9999"));
    EXPECT_FALSE(source.isKnown("n"));
    EXPECT_EQ(source.name(m_yuki), "Yuki");
    EXPECT_EQ(source.name(m_ulla), "Ulla");
}

TEST_F(StoreParentSourceTest, calculatorsReadTheStore)
{
    EXPECT_EQ(PureInzCalc(m_dora, m_sam).coefficient(), 0.25);
    EXPECT_EQ(PureInzCalc(m_ulla, m_sam).coefficient(), 0.25);
    // Yuki is Sam's daughter: the direct path gives 0.25, and the paths through Mia and through
    // Vito each add 2^-4, 0.375 in total.
    EXPECT_EQ(PureInzCalc(m_yuki, m_sam).coefficient(), 0.375);
    EXPECT_EQ(InzCalc(m_dora, m_sam).coefficient(), 0.25);
    EXPECT_EQ(PureInzCalc("9999", m_sam).coefficient(), 0);
    const QString report = PureInzCalc(m_dora, m_sam).htmlReport();
    // The report links each ancestor with an "AB:" reference to its key.
    EXPECT_TRUE(report.contains(QString("<a href=\"AB:%1\">Mia</a>").arg(m_mia)));
    const AhnenCalc calc(m_dora, m_sam, 5);
    // Dora, Sam and both their parents twice: six positions and four animals; Mia's unknown mother
    // adds none.
    EXPECT_EQ(calc.positions(), 6);
    EXPECT_EQ(calc.distinct(), 4);
}

} // namespace
