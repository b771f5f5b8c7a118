/*
 * Tests breeding pairs through StoreBreeding: keys made of "zp" plus the ZP_ID counter, the
 * columns written to stazu.dbf, remarks kept in the husbandry store under the pair key, changing,
 * deleting and unlinking litters, and the searches that offer pairs for a litter or find an
 * animal's latest or open pair. ZuchtpaarTest declares m_remarks before m_pairs, so the remark
 * store is built first and can be handed to the breeding store. The last test drives the same
 * calls through the full store.
 */
#include "GroupStackFixture.h"
#include "StoreBreeding.h"
#include "StoreHusbandry.h"

#include "WURF_.h"
#include "ZUCHTPAAR_.h"

namespace {

class ZuchtpaarTest : public GroupStackTest
{
protected:
    // Builds a pair from the given texts and adds it, returning the new key. Omitted put-together
    // and litter texts stay null.
    QString addPair(const QString &male, const QString &female, const QString &mated,
                    const QString &together = QString(), const QString &wurf = QString())
    {
        ZUCHTPAAR_ pair;
        pair.male = male;
        pair.female = female;
        pair.matedText = mated;
        pair.togetherText = together;
        pair.wurf = wurf;
        return m_pairs.addZuchtpaar(pair);
    }

    // A litter of mother 2 and father 1 born on the given date, used to ask which pairs it may
    // belong to.
    static WURF_ litter(const QString &date)
    {
        WURF_ w;
        w.mother = "2";
        w.father = "1";
        w.dateText = date;
        return w;
    }

    // Trims the keys, because read pairs carry them padded with blanks to 30 characters.
    static QStringList ids(const QList<ZUCHTPAAR_> &pairs)
    {
        QStringList ids;
        for (const ZUCHTPAAR_ &pair : pairs)
            ids.append(pair.id.trimmed());
        return ids;
    }

    StoreHusbandry m_remarks{m_core, m_stock};
    StoreBreeding m_pairs{m_core, m_remarks, m_stock};
};

struct LitterDayCase
{
    const char *name;
    int daysAfter;
    bool offered;
};

class LitterDays : public ZuchtpaarTest, public ::testing::WithParamInterface<LitterDayCase>
{
};

} // namespace

TEST_F(ZuchtpaarTest, TheFirstPairIsZp1AndTheCounterMovesOn)
{
    ZUCHTPAAR_ pair;
    pair.male = "1";
    pair.female = "2";
    pair.matedText = "01.03.2024";
    pair.togetherText = "25.02.2024";
    pair.remark = "ruhig";
    EXPECT_EQ(m_pairs.addZuchtpaar(pair), "zp1");
    // After zp1 the counter reads "2", the number for the next pair.
    EXPECT_EQ(m_core.info("ZP_ID"), "2");
    EXPECT_EQ(addPair("1", "3", ""), "zp2");
    // The listed columns show the mating date as 2024-03-01 and the put-together date as 20240225.
    // The remark is checked through the husbandry store.
    EXPECT_EQ(dbfRows("stazu.dbf", {"BEMID", "MID", "WID", "SEIT", "ZUS", "TRENN", "WURF"}),
              (QStringList{"zp1|1|2|2024-03-01|20240225||", "zp2|1|3||||"}));
    EXPECT_EQ(m_remarks.getBemerkung2("zp1"), "ruhig");
}

TEST_F(ZuchtpaarTest, ACounterNamingAnExistingPairGivesAFreeId)
{
    addPair("1", "2", "01.03.2024");
    addPair("1", "3", "01.03.2024");
    m_core.setInfo("ZP_ID", "1");
    // Counter 1 names zp1, so the key becomes two rows plus 10, which is zp12.
    EXPECT_EQ(addPair("1", "4", "01.03.2024"), "zp12");
    EXPECT_EQ(m_pairs.getZuchtpaar("zp1").female, "2") << "the old pair is untouched";
}

TEST_F(ZuchtpaarTest, APairReadsBackWithTwelveBlanksForNoLitter)
{
    const QString id = addPair("1", "2", "01.03.2024", "25.02.2024");
    const ZUCHTPAAR_ read = m_pairs.getZuchtpaar(id);
    EXPECT_EQ(read.id, id);
    // With no litter, the WURF value reads back as twelve blanks.
    EXPECT_EQ(read.wurf, QString(12, ' '));
    EXPECT_EQ(read.matedText, "01.03.2024");
    EXPECT_EQ(read.mated, QDate(2024, 3, 1));
    EXPECT_EQ(read.togetherText, "25.02.2024");
    EXPECT_EQ(read.together, QDate(2024, 2, 25));
    EXPECT_EQ(read.separatedText, "");
    EXPECT_FALSE(read.separated.isValid());
    EXPECT_TRUE(read.remark.isNull());
    // An unknown key gives a default record.
    EXPECT_EQ(m_pairs.getZuchtpaar("zp9"), ZUCHTPAAR_());
}

TEST_F(ZuchtpaarTest, ChangingKeepsNullMembersAndDeletingKeepsTheRemark)
{
    const QString id = addPair("1", "2", "01.03.2024", "25.02.2024");
    ZUCHTPAAR_ change;
    change.id = id;
    change.male = "5";
    change.female = "2";
    change.separatedText = "20.03.2024";
    change.remark = "getrennt";
    // The change leaves matedText null, so the stored mating date stays.
    m_pairs.modZuchtpaar(change);
    const ZUCHTPAAR_ read = m_pairs.getZuchtpaar(id);
    EXPECT_EQ(read.male, "5");
    EXPECT_EQ(read.matedText, "01.03.2024");
    EXPECT_EQ(read.separatedText, "20.03.2024");
    EXPECT_EQ(m_remarks.getBemerkung2(id), "getrennt");

    // Deleting removes the stazu.dbf row but leaves the remark in the husbandry store.
    m_pairs.delZuchtpaar(id);
    EXPECT_EQ(m_pairs.getZuchtpaar(id), ZUCHTPAAR_());
    EXPECT_TRUE(dbfRows("stazu.dbf", {"BEMID"}).isEmpty());
    EXPECT_EQ(m_remarks.getBemerkung2(id), "getrennt");
}

TEST_F(ZuchtpaarTest, ClearingALitterLinkBlanksOnlyTheAnimalsEntriesOfThatLitter)
{
    addPair("1", "2", "01.01.2024", QString(), "8");
    addPair("1", "2", "01.02.2024", QString(), "7");
    addPair("1", "3", "01.03.2024", QString(), "7");
    addPair("4", "2", "01.04.2024", QString(), "7");
    // The arguments name the animal, whether it is the male, and the litter. Male 1 with litter 7
    // clears zp2 and zp3, while zp4, whose male is 4, keeps 7.
    EXPECT_TRUE(m_pairs.clearZuchtpaarWurf("1", true, "7"));
    EXPECT_EQ(dbfRows("stazu.dbf", {"BEMID", "WURF"}), (QStringList{"zp1|8", "zp2|", "zp3|", "zp4|7"}));
    // As female 2 with litter " 8 ", trimmed to 8, the call clears zp1.
    EXPECT_TRUE(m_pairs.clearZuchtpaarWurf("2", false, " 8 "));
    EXPECT_EQ(dbfRows("stazu.dbf", {"BEMID", "WURF"}), (QStringList{"zp1|", "zp2|", "zp3|", "zp4|7"}));
    EXPECT_TRUE(m_pairs.clearZuchtpaarWurf("2", false, QString())) << "an empty litter key clears nothing";
    EXPECT_TRUE(m_pairs.hasZuchtpaarForWurf("7"));
    EXPECT_FALSE(m_pairs.hasZuchtpaarForWurf("8"));
}

TEST_F(ZuchtpaarTest, EntriesOfAnAnimalOrALitterAreDeletedTogether)
{
    addPair("1", "2", "01.01.2024", QString(), "7");
    addPair("1", "3", "01.02.2024", QString(), "7");
    addPair("4", "3", "01.03.2024");
    // delZuchtpaareOfWurf drops zp1 and zp2 with litter 7. delZuchtpaareOfTier with true then
    // drops the pairs whose male is 4.
    m_pairs.delZuchtpaareOfWurf("7");
    EXPECT_EQ(dbfRows("stazu.dbf", {"BEMID"}), QStringList{"zp3"});
    addPair("4", "5", "01.04.2024");
    m_pairs.delZuchtpaareOfTier("4", true);
    EXPECT_TRUE(dbfRows("stazu.dbf", {"BEMID"}).isEmpty());
}

TEST_P(LitterDays, ALitterIsOfferedForAPairDatedOneTo159DaysBefore)
{
    const QDate mated(2024, 1, 10);
    addPair("1", "2", mated.toString("dd.MM.yyyy"));
    const QString born = mated.addDays(GetParam().daysAfter).toString("dd.MM.yyyy");
    // Example: mated 10.01.2024 plus 68 days is 18.03.2024, inside the window. The same day, day
    // 160 and the day before are outside it.
    EXPECT_EQ(ids(m_pairs.getZuchtpaareForWurf(litter(born))), GetParam().offered ? QStringList{"zp1"} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(Days, LitterDays,
                         ::testing::Values(LitterDayCase{"OneDay", 1, true}, LitterDayCase{"Day159", 159, true},
                                           LitterDayCase{"Day68", 68, true}, LitterDayCase{"SameDay", 0, false},
                                           LitterDayCase{"Day160", 160, false},
                                           LitterDayCase{"Before", -1, false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(ZuchtpaarTest, WithoutMatingDateThePutTogetherDateIsUsedAndOffered)
{
    addPair("1", "2", "", "01.01.2024");
    addPair("1", "2", "", "");
    m_remarks.setBemerkung2("zp1", "erstes\nPaar");
    // zp1 has only a put-together date, 69 days before 10.03.2024. zp2 has no date at all and is
    // not offered.
    const QList<ZUCHTPAAR_> offered = m_pairs.getZuchtpaareForWurf(litter("10.03.2024"));
    ASSERT_EQ(offered.size(), 1);
    EXPECT_EQ(offered[0].id, QString("zp1").leftJustified(30));
    // The offered record shows the put-together date in matedText.
    EXPECT_EQ(offered[0].matedText, "01.01.2024");
    // The newline in the remark is replaced by a blank.
    EXPECT_EQ(offered[0].remark, "erstes Paar");
}

TEST_F(ZuchtpaarTest, OnlyUnlinkedPairsOfTheLittersParentsAreOffered)
{
    addPair("1", "2", "01.01.2024", QString(), "7");
    addPair("3", "2", "01.01.2024");
    addPair("1", "4", "01.01.2024");
    // zp1 is already linked to litter 7, zp2 has another male and zp3 another female.
    EXPECT_TRUE(m_pairs.getZuchtpaareForWurf(litter("10.03.2024")).isEmpty());
}

TEST_F(ZuchtpaarTest, TheLatestUnlinkedPairAfter1980Wins)
{
    EXPECT_EQ(m_pairs.getLatestZuchtpaar("2"), ZUCHTPAAR_());
    addPair("1", "2", "01.01.1980");
    addPair("1", "2", "01.05.2024", QString(), "7");
    // The pair dated 01.01.1980 does not count, and the 2024 pair linked to litter 7 is left out.
    EXPECT_EQ(m_pairs.getLatestZuchtpaar("2"), ZUCHTPAAR_());
    addPair("1", "2", "01.03.2024");
    addPair("5", "2", "01.06.2024", "01.02.2024"); // its put-together date counts, not the later mating date
    const ZUCHTPAAR_ latest = m_pairs.getLatestZuchtpaar("2");
    // zp3, dated 01.03.2024, beats zp4, which is dated 01.02.2024 by its put-together date.
    EXPECT_EQ(latest.id, QString("zp3").leftJustified(30));
    EXPECT_EQ(latest.wurf, QString(12, ' '));
    EXPECT_EQ(latest.mated, QDate(2024, 3, 1));
}

TEST_F(ZuchtpaarTest, AnOpenPairIsOneWithoutLitterDatedOnOrAfterTheDay)
{
    addPair("1", "2", "01.03.2024", QString(), "7");
    addPair("1", "2", "", "01.02.2024");
    // The unlinked pair dated 01.02.2024 counts for that day but not for the next. Animal 3 has no
    // pair.
    EXPECT_TRUE(m_pairs.hasOpenZuchtpaar("2", QDate(2024, 2, 1)));
    EXPECT_FALSE(m_pairs.hasOpenZuchtpaar("2", QDate(2024, 2, 2)));
    EXPECT_FALSE(m_pairs.hasOpenZuchtpaar("3", QDate(2000, 1, 1)));
}

TEST_F(ZuchtpaarTest, AnAnimalsIdsAndMatingDatesFollowItsSex)
{
    // addStock returns the new stock keys, with the sexes given as words.
    const QString male = addStock("Bock", "männlich");
    const QString female = addStock("Sau", "weiblich");
    addPair(male, female, "01.03.2024");
    addPair(male, "9", "");
    addPair("8", female, "01.05.2024");
    // The bool says whether the animal is looked up as the female. Keys come back padded to 30
    // characters.
    EXPECT_EQ(m_pairs.getZuchtpaarIds(male, false),
              (QStringList{QString("zp1").leftJustified(30), QString("zp2").leftJustified(30)}));
    EXPECT_EQ(m_pairs.getZuchtpaarIds(female, true),
              (QStringList{QString("zp1").leftJustified(30), QString("zp3").leftJustified(30)}));
    // getZuchtpaarDates takes no sex argument, picks pairs by the animal's side and skips the pair
    // without a mating date.
    EXPECT_EQ(m_pairs.getZuchtpaarDates(male), QStringList{"01.03.2024"});
    EXPECT_EQ(m_pairs.getZuchtpaarDates(female), (QStringList{"01.03.2024", "01.05.2024"}));
}

TEST_F(StoreTest, BreedingPairsThroughTheStore)
{
    // The store opens its database first, then reaches breeding and husbandry through its
    // accessors.
    store().openDatabase();
    ZUCHTPAAR_ pair;
    pair.male = "1";
    pair.female = "2";
    pair.matedText = "01.01.2024";
    pair.remark = "Paar";
    const QString id = store().breeding().addZuchtpaar(pair);
    WURF_ litter;
    litter.mother = "2";
    litter.father = "1";
    litter.dateText = "10.03.2024";
    ASSERT_EQ(store().breeding().getZuchtpaareForWurf(litter).size(), 1);
    // Linking the pair to litter 5 makes it found, and deleted, through that litter.
    store().breeding().setZuchtpaarWurf(id, "5");
    EXPECT_TRUE(store().breeding().hasZuchtpaarForWurf("5"));
    EXPECT_EQ(store().husbandry().getBemerkung2(id), "Paar");
    store().breeding().delZuchtpaareOfWurf("5");
    EXPECT_EQ(store().breeding().getZuchtpaar(id), ZUCHTPAAR_());
}
