// The saves and deletions of litters and mating entries, without their windows.
#include "LitterFixture.h"

#include "EachWriteFailing.h"
#include "ForeignLitterDeletion.h"
#include "LitterDeletion.h"
#include "MatingDeletion.h"
#include "MatingSave.h"
#include "StoreBreeding.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "VERPAARUNG_.h"
#include "ZUCHTPAAR_.h"

#include <algorithm>

namespace {

using BreedingOperationsTest = LitterTest;

// Adds a foreign-bred litter with three young on the given date and returns its key with blanks
// trimmed and collapsed, so that it can be compared directly with keys read back from the tables.
QString foreignLitter(const QString &date)
{
    VERPAARUNG_ litter;
    litter.dateText = date;
    litter.count = "3";
    return ObjectDataStore::instance().breeding().addVerpaarung(litter).simplified();
}

// Young keys are the litter key followed by "j" and a number, as "…j1". So any row starting with
// the litter key plus "j" belongs to a young of that litter.
bool hasYoungOf(const QStringList &youngRows, const QString &litter)
{
    return std::any_of(youngRows.cbegin(), youngRows.cend(),
                       [&](const QString &row) { return row.startsWith(litter + "j"); });
}

} // namespace

// A deleted litter's entries go with it, keep it without the link, or were none.
TEST_F(BreedingOperationsTest, ALitterGoesWithItsYoungAndLeavesNoEntryPointingAtIt)
{
    buildHerd();
    const QString late = addEntry(m_bruno, m_bella, "01.01.2025", m_late);
    const QString early = addEntry(m_bruno, m_bella, "01.06.2024", m_early);
    addEntry(m_bruno, m_cleo, "01.02.2025", m_cleos);

    // Delete removes the litter, every young row of it in litanim.dbf, and the mating entry in
    // stazu.dbf that links it.
    ASSERT_TRUE(LitterDeletion(store()).remove(m_late, LitterDeletion::Entries::Delete, m_bella, false));
    EXPECT_FALSE(store().litters().hasWurfId(m_late));
    EXPECT_FALSE(hasYoungOf(dbfRows("litanim.dbf", {"TID"}), m_late));
    EXPECT_FALSE(dbfRows("stazu.dbf", {"BEMID"}).contains(late));

    // Unlink removes the litter but keeps the entry that pointed at it.
    ASSERT_TRUE(LitterDeletion(store()).remove(m_early, LitterDeletion::Entries::Unlink, m_bella, false));
    EXPECT_FALSE(store().litters().hasWurfId(m_early));
    // The columns come back joined by "|", so "<entry>|" is the kept entry with an empty WURF
    // column.
    EXPECT_TRUE(dbfRows("stazu.dbf", {"BEMID", "WURF"}).contains(early + "|"));

    // Cleo's litter is removed with None, for a litter whose own entry is a different one.
    ASSERT_TRUE(LitterDeletion(store()).remove(m_cleos, LitterDeletion::Entries::None, m_cleo, false));
    EXPECT_FALSE(store().litters().hasWurfId(m_cleos));
}

TEST_F(BreedingOperationsTest, EachFailedWriteOfALitterDeletionKeepsTheLitterAndItsEntries)
{
    buildHerd();
    const QString late = addEntry(m_bruno, m_bella, "01.01.2025", m_late);
    // The returned count must exceed two, so the deletion is exercised with more than two failing
    // writes. The checks that follow hold once the call has finally gone through.
    const int failed = checkEachWriteFailing(
        [&] { return LitterDeletion(store()).remove(m_late, LitterDeletion::Entries::Delete, m_bella, false); });
    EXPECT_GT(failed, 2);
    EXPECT_FALSE(store().litters().hasWurfId(m_late));
    EXPECT_FALSE(hasYoungOf(dbfRows("litanim.dbf", {"TID"}), m_late));
    EXPECT_FALSE(dbfRows("stazu.dbf", {"BEMID"}).contains(late));
}

// An entry takes its remark and its litter in foreign breeding along; a recorded litter stays.
TEST_F(BreedingOperationsTest, AMatingEntryGoesWithItsRemarkAndItsForeignLitter)
{
    buildHerd();
    const QString foreign = foreignLitter("10.05.2025");
    const QString foreignEntry = addEntry(m_bruno, m_cleo, "02.03.2025", foreign);
    const QString localEntry = addEntry(m_bruno, m_bella, "01.01.2025", m_late);
    // The remark is stored under the entry's key in husbandry, apart from the entry itself.
    store().husbandry().setBemerkung2(localEntry, "ruhig");

    ASSERT_TRUE(MatingDeletion(store()).remove(localEntry, m_late));
    // Deleting the entry also clears its remark, so reading it back gives a null string.
    EXPECT_TRUE(store().husbandry().getBemerkung2(localEntry).isNull());
    // m_late is a recorded litter, not a foreign one, so deleting the entry leaves it in place.
    EXPECT_TRUE(store().litters().hasWurfId(m_late));
    ASSERT_TRUE(MatingDeletion(store()).remove(foreignEntry, foreign));
    // The foreign litter made above was the only one in fwf.dbf. Deleting its entry takes it along
    // and leaves the table empty.
    EXPECT_TRUE(dbfRows("fwf.dbf", {"ID"}).isEmpty());
    EXPECT_FALSE(dbfRows("stazu.dbf", {"BEMID"}).contains(localEntry));
    EXPECT_FALSE(dbfRows("stazu.dbf", {"BEMID"}).contains(foreignEntry));
}

TEST_F(BreedingOperationsTest, EachFailedWriteOfAMatingDeletionKeepsTheEntryWhole)
{
    buildHerd();
    const QString foreign = foreignLitter("10.05.2025");
    const QString entry = addEntry(m_bruno, m_cleo, "02.03.2025", foreign);
    store().husbandry().setBemerkung2(entry, "ruhig");
    const int failed = checkEachWriteFailing([&] { return MatingDeletion(store()).remove(entry, foreign); });
    EXPECT_GT(failed, 2);
    EXPECT_TRUE(dbfRows("fwf.dbf", {"ID"}).isEmpty());
    EXPECT_FALSE(dbfRows("stazu.dbf", {"BEMID"}).contains(entry));
    EXPECT_TRUE(store().husbandry().getBemerkung2(entry).isNull());
}

// A changed entry lets go of its old litter in foreign breeding and of those made for it but not kept.
TEST_F(BreedingOperationsTest, AMatingEntryKeepsOnlyTheForeignLitterItLinks)
{
    buildHerd();
    const QString old = foreignLitter("01.05.2025");
    const QString made = foreignLitter("02.05.2025");
    const QString kept = foreignLitter("03.05.2025");
    const QString other = foreignLitter("04.05.2025");
    const QString entryId = addEntry(m_bruno, m_cleo, "02.03.2025", old).simplified();
    ZUCHTPAAR_ entry = store().breeding().getZuchtpaar(entryId);
    entry.wurf = kept;
    entry.remark = "ruhig";
    // save gets the entry's key, the changed entry, the litter it linked before, and the litters
    // made for it during editing. It returns the key again.
    EXPECT_EQ(MatingSave(store()).save(entryId, entry, old, {made, kept}).value(), entryId);
    // Among the four litters: "old" goes because it is no longer linked, and "made" goes because
    // it was made but not kept. "kept" stays because it is linked, and "other" stays because it
    // was never passed in.
    EXPECT_EQ(dbfRows("fwf.dbf", {"ID"}), (QStringList{kept, other}));
    EXPECT_EQ(store().breeding().getZuchtpaar(entryId).wurf.trimmed(), kept);

    ZUCHTPAAR_ fresh;
    fresh.male = m_bruno;
    fresh.female = m_bella;
    fresh.wurf = "";
    // An empty key stores a new entry. The entry links no litter, so "other", passed as made for
    // it, is removed and only "kept" remains.
    const Result<QString> saved = MatingSave(store()).save(QString(), fresh, QString(), {other});
    ASSERT_TRUE(saved);
    const QString id = saved.value();
    EXPECT_EQ(dbfRows("fwf.dbf", {"ID"}), QStringList{kept});
    EXPECT_EQ(store().breeding().getZuchtpaar(id).female, m_bella);
}

TEST_F(BreedingOperationsTest, EachFailedWriteOfAMatingEntryLeavesEntryAndLittersAsTheyWere)
{
    buildHerd();
    const QString old = foreignLitter("01.05.2025");
    const QString made = foreignLitter("02.05.2025");
    ZUCHTPAAR_ fresh;
    fresh.male = m_bruno;
    fresh.female = m_bella;
    fresh.wurf = m_late;
    QString id;
    EXPECT_GT(checkEachWriteFailing([&] {
                  const Result<QString> saved = MatingSave(store()).save(QString(), fresh, old, {made});
                  // A failed attempt leaves the id empty. After the calls it holds the trimmed key
                  // of the save that went through.
                  id = saved ? saved->trimmed() : QString();
                  return saved;
              }),
              2);
    // The passing save wrote the entry exactly once. The old and the made foreign litters are both
    // gone.
    EXPECT_EQ(dbfRows("stazu.dbf", {"BEMID"}).count(id), 1);
    EXPECT_TRUE(dbfRows("fwf.dbf", {"ID"}).isEmpty());
}

// The litters in foreign breeding made for a cancelled entry go together or not at all.
TEST_F(BreedingOperationsTest, EachFailedWriteOfForeignLittersKeepsThemAll)
{
    buildHerd();
    const QStringList made{foreignLitter("01.05.2025"), foreignLitter("02.05.2025")};
    // Both litters are removed with more than one failing write exercised, and the table is empty
    // at the end.
    EXPECT_GT(checkEachWriteFailing([&] { return ForeignLitterDeletion(store()).remove(made); }), 1);
    EXPECT_TRUE(dbfRows("fwf.dbf", {"ID"}).isEmpty());
}
