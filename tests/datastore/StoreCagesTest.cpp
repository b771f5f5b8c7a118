/*
 * Tests StoreCages on container.dbf: adding, changing and deleting cages, recording when a cage
 * was cleaned, working out the next cleaning from the cycle, and judging whether a cleaning is
 * due. The fixture pins Clock to 10 March 2024 in SetUp and resets it in TearDown, so the due-day
 * arithmetic does not depend on the real date and does not leak into other tests. StoreCages
 * depends on a WurfRecords built over the same core, stock and young records, which is why that
 * member comes first. Two parameterised suites cover the cleaning cycles and the due dates.
 */
#include "GroupStackFixture.h"
#include "StoreCages.h"

#include "BECKEN_.h"
#include "Clock.h"
#include "WurfRecords.h"

namespace {

class BeckenTest : public GroupStackTest
{
protected:
    void SetUp() override
    {
        GroupStackTest::SetUp();
        // Must follow the base SetUp and come before any call that reads the current day.
        Clock::setToday(Today);
    }
    void TearDown() override
    {
        // Restores the real clock before the base tears the store down.
        Clock::reset();
        GroupStackTest::TearDown();
    }

    QString addCage(const QString &name, const QString &cycle = QString(), const QString &next = QString())
    {
        BECKEN_ cage;
        cage.bez = name;
        cage.cycle = cycle;
        cage.nextCleanText = next;
        return m_cages.addBecken(cage);
    }

    // Every DueCase below is counted against this day.
    static inline const QDate Today{2024, 3, 10};
    WurfRecords m_litters{m_core, m_stock, m_young};
    // Declared after m_litters because it takes that member by reference.
    StoreCages m_cages{m_core, m_stock, m_young, m_litters};
};

struct CycleCase
{
    const char *name;
    const char *cycle;
    const char *next;
};

class CleaningCycle : public BeckenTest, public ::testing::WithParamInterface<CycleCase>
{
};

struct DueCase
{
    const char *name;
    const char *next;
    bool due;
    bool overdue;
    int daysDue;
};

class CleaningDue : public BeckenTest, public ::testing::WithParamInterface<DueCase>
{
};

} // namespace

TEST_P(CleaningCycle, TheNextCleaningFollowsTheCycle)
{
    const QString id = addCage("Stall 1", GetParam().cycle);
    // With cycle "7", 28.02.2024 plus 7 days crosses the 29 days of February 2024 and lands on
    // 2024-03-06.
    m_cages.setBeckenCleaned(id, "28.02.2024");
    EXPECT_EQ(dbfRows("container.dbf", {"CLEAN", "NEXTCLEAN"}), QStringList{QString("2024-02-28|") + GetParam().next});
    EXPECT_EQ(m_cages.getBecken(id).cleanedText, "28.02.2024");
}

INSTANTIATE_TEST_SUITE_P(Cycles, CleaningCycle,
                         ::testing::Values(CycleCase{"Week", "7", "2024-03-06"}, CycleCase{"Empty", "", "2024-02-28"},
                                           CycleCase{"NotANumber", "oft", "2024-02-28"}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BeckenTest, ACleaningWithoutDateOrCageWritesNothing)
{
    const QString id = addCage("Stall 1", "7");
    m_cages.setBeckenCleaned(id, QString());
    m_cages.setBeckenCleaned("99", "28.02.2024");
    // Neither a null date nor the unknown cage "99" changes the single row.
    EXPECT_EQ(dbfRows("container.dbf", {"ID", "CLEAN", "NEXTCLEAN"}), QStringList{"1||"});
}

TEST_P(CleaningDue, FollowsTheNextCleaningDate)
{
    const DueCase &c = GetParam();
    addCage("Stall 1", "7", c.next);
    EXPECT_EQ(m_cages.isBeckenCleaningDue(), c.due);
    const QList<BECKEN_> cages = m_cages.getBeckenList();
    ASSERT_EQ(cages.size(), 1);
    EXPECT_EQ(cages[0].overdue, c.overdue);
    // daysDue is today minus the next cleaning day, so yesterday gives 1 and tomorrow gives -1.
    EXPECT_EQ(cages[0].daysDue, c.daysDue);
    EXPECT_EQ(m_cages.getBecken("1").daysDue, c.daysDue);
    // nextCleanDay is 0 exactly when no next date is stored.
    EXPECT_EQ(cages[0].nextCleanDay == 0, QString(c.next).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dates, CleaningDue,
                         ::testing::Values(DueCase{"Blank", "", false, false, 0},
                                           DueCase{"Today", "10.03.2024", true, false, 0},
                                           DueCase{"Yesterday", "09.03.2024", true, true, 1},
                                           DueCase{"Tomorrow", "11.03.2024", false, false, -1}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(BeckenTest, NoCageNothingDue) { EXPECT_FALSE(m_cages.isBeckenCleaningDue()); }

TEST_F(BeckenTest, ACageReadsBackWithoutItsIdAListWithPaddedIds)
{
    BECKEN_ cage;
    cage.bez = "  Stall   oben ";
    cage.size = "120x60";
    cage.bedding = "20";
    cage.cleanedText = "01.03.2024";
    cage.cycle = "7";
    const QString id = m_cages.addBecken(cage);
    ASSERT_EQ(id, "1");

    const BECKEN_ read = m_cages.getBecken(id);
    // A single cage reads back without its id, while the list carries ids padded to seven
    // characters.
    EXPECT_TRUE(read.id.isNull());
    // The designation comes back simplified.
    EXPECT_EQ(read.bez, "Stall oben");
    EXPECT_EQ(read.size, "120x60");
    EXPECT_EQ(read.cleanedText, "01.03.2024");
    EXPECT_EQ(read.cleanedDay, QDate(2024, 3, 1).toJulianDay());
    EXPECT_EQ(read.nextCleanText, "");
    EXPECT_EQ(m_cages.getBeckenList().first().id, "1      ");
    // An unknown id gives a default-constructed cage.
    EXPECT_EQ(m_cages.getBecken("2"), BECKEN_());
}

TEST_F(BeckenTest, ChangingACageRewritesEveryColumnAndNullDatesBlank)
{
    const QString id = addCage("Stall 1", "7", "11.03.2024");
    BECKEN_ changed = m_cages.getBecken(id);
    changed.id = id;
    changed.bez = "Stall 2";
    changed.nextCleanText = QString();
    m_cages.modBecken(changed);
    // The null next date is written as a blank field, while the untouched cycle is rewritten as it
    // was.
    EXPECT_EQ(dbfRows("container.dbf", {"ID", "BEZ", "CYCLUS", "NEXTCLEAN"}), QStringList{"1|Stall 2|7|"});
    EXPECT_EQ(m_cages.getBeckenIdByName("Stall 2"), "1");
    EXPECT_EQ(m_cages.getBeckenName("1"), "Stall 2");
    EXPECT_TRUE(m_cages.getBeckenName("2").isNull());
}

TEST_F(BeckenTest, NamesAndIdsAreSortedAsText)
{
    for (int i = 1; i <= 10; ++i)
        addCage(QString("Stall %1").arg(i));
    // Ids and names sort as strings, so "10" falls between "1" and "2".
    EXPECT_EQ(m_cages.getBeckenIds().mid(0, 3), (QStringList{"1", "10", "2"}));
    EXPECT_EQ(m_cages.getBeckenNames().mid(0, 3), (QStringList{"Stall 1", "Stall 10", "Stall 2"}));
}

TEST_F(BeckenTest, DeletingTellsWhetherTheCageWasThere)
{
    const QString id = addCage("Stall 1");
    // Deleting an unknown id reports false and removes nothing.
    EXPECT_FALSE(m_cages.delBecken("2"));
    EXPECT_TRUE(m_cages.delBecken(id));
    EXPECT_TRUE(dbfRows("container.dbf", {"ID"}).isEmpty());
}

TEST_F(BeckenTest, ACageHasAnimalsWhetherItsIdIsPaddedOrNot)
{
    const QString cage = addCage("Stall 1");
    const QString animal = addStock("Flocke", "weiblich");
    // Links the animal to the cage by storing the cage id in field 14 of its stock record.
    m_stock.setStammField(animal, cage, 14);
    EXPECT_TRUE(m_cages.hasBeckenTiere(cage));
    // A stock row may hold the id padded to seven characters, and both forms must match.
    EXPECT_TRUE(m_cages.hasBeckenTiere(cage.leftJustified(7)));
    EXPECT_FALSE(m_cages.hasBeckenTiere(addCage("Stall 2")));
}

TEST_F(StoreTest, CagesThroughTheStore)
{
    store().openDatabase();
    BECKEN_ cage;
    cage.bez = "Stall 1";
    cage.cycle = "3";
    const QString id = store().cages().addBecken(cage);
    store().cages().setBeckenCleaned(id, "01.03.2024");
    // With cycle "3", cleaning on 01.03.2024 puts the next cleaning on 04.03.2024.
    EXPECT_EQ(store().cages().getBecken(id).nextCleanText, "04.03.2024");
    EXPECT_EQ(store().cages().getBeckenNames(), QStringList{"Stall 1"});
    EXPECT_TRUE(store().cages().delBecken(id));
}
