/*
 * Tests deleting litters from the litter tree on the PaarWurfWidget page and announcing new ones
 * with showNewLitter, including how mating entries in stazu.dbf are linked, unlinked, made or
 * deleted. The fixture records each message box in m_shown and answers them in turn from
 * m_answers. settle lets the page read the store again before the tree and the entry list are
 * checked. The two failure tests run the same action under checkEachWriteFailing and then check
 * that the litter and the entries went together.
 */
#include "LitterFixture.h"
#include "StoreBreeding.h"
#include "StoreLitters.h"
#include "StoreStock.h"

#include "EachWriteFailing.h"

#include "Litter.h"
#include "PaarWurfWidget.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "WURF_.h"
#include "ZUCHTPAAR_.h"
#include "ZuchtWidget.h"

#include <QCoreApplication>

namespace {

// The tree on its page, which follows the store: the tree shows a change once
// the page has read the store again.
class LitterChangesTest : public LitterTest
{
protected:
    void loadFor(const QString &animal)
    {
        // The animal must load as current first; a failing ASSERT here leaves only this helper,
        // not the calling test.
        ASSERT_TRUE(store().stock().loadCurrentStammtier(animal));
        m_page.loadAnimal(animal);
        m_page.show();
    }
    // The store's report of the writes, and the page reading the store again.
    static void settle() { QCoreApplication::processEvents(); }
    // The litter column of the page's mating entries, sorted.
    QStringList entryLitters() const
    {
        QStringList litters;
        const QAbstractItemModel *entries = m_page.matingList()->model();
        for (int row = 0; row < entries->rowCount(); ++row)
            litters.append(entries->index(row, ZuchtWidget::LitterIdColumn).data().toString());
        litters.sort();
        return litters;
    }
    // Searches only top-level rows, by the litter's id column; -1 when the litter is not shown.
    int rowOf(const QString &litter) const
    {
        for (int row = 0; row < m_tree.model()->rowCount(); ++row) {
            if (m_tree.model()->index(row, Litter::RealIdColumn).data().toString() == litter)
                return row;
        }
        return -1;
    }
    // Deletes the litter through a young row of it, answering the boxes in turn.
    void deleteThrough(const QString &litter, QList<int> answers)
    {
        const QModelIndex top = m_tree.model()->index(rowOf(litter), 0);
        m_tree.view()->setCurrentIndex(m_tree.model()->index(0, 0, top));
        m_answers = std::move(answers);
        m_tree.delLitter();
        settle();
    }

    PaarWurfWidget m_page;
    // Bound to the page's own tree; it is declared after m_page, so the page exists when this
    // reference is set.
    Litter &m_tree = *m_page.litter();
};

} // namespace

TEST_F(LitterChangesTest, NoKeepsTheLitterAndDeletingNeedsAMarkedRow)
{
    buildHerd();
    loadFor(m_bella);
    // With no row marked, the only box asks which litter to delete.
    m_tree.delLitter();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Welchen Wurf?");
    EXPECT_TRUE(m_shown[0].text.endsWith("der gelöscht werden soll!"));

    // Answer 1 is "&Nein", so the litter stays in the tree and the store.
    deleteThrough(m_late, {1});
    EXPECT_EQ(titles(), (QStringList{"Welchen Wurf?", "Löschen"}));
    EXPECT_TRUE(m_shown[1].text.contains("<b>vom 01.03.2025</b>"));
    EXPECT_EQ(m_shown[1].buttons, (QStringList{"&Ja", "&Nein"}));
    EXPECT_EQ(m_tree.model()->rowCount(), 2);
    EXPECT_TRUE(store().litters().hasWurfId(m_late));
}

TEST_F(LitterChangesTest, NoFurtherClearsOnlyTheAnimalsLinksToTheDeletedLitter)
{
    buildHerd();
    const QString first = addEntry(m_bruno, m_bella, "01.01.2025", m_late);
    const QString second = addEntry(m_bruno, m_bella, "15.01.2025", m_late);
    const QString older = addEntry(m_bruno, m_bella, "01.06.2024", m_early);
    const QString cleos = addEntry(m_bruno, m_cleo, "01.02.2025", m_late); // another female's entry, wrongly linked
    loadFor(m_bella);

    // Answer 0 deletes the litter and answer 1 keeps the entries. Only Bella's entries lose their
    // link to m_late; Cleo's entry still names it, and the young of m_late and their reservations
    // are removed.
    deleteThrough(m_late, {0, 1});
    EXPECT_EQ(titles(), (QStringList{"Löschen", "Verpaarungseintrag?"}));
    EXPECT_EQ(m_shown[1].buttons, (QStringList{"&Ja, löschen", "&Nein, weiter"}));
    EXPECT_EQ(dbfRows("stazu.dbf", {"BEMID", "WID", "WURF"}),
              (QStringList{first + "|" + m_bella + "|", second + "|" + m_bella + "|",
                           older + "|" + m_bella + "|" + m_early, cleos + "|" + m_cleo + "|" + m_late}));
    EXPECT_FALSE(store().litters().hasWurfId(m_late));
    for (const QString &row : dbfRows("litanim.dbf", {"TID"}))
        EXPECT_FALSE(row.startsWith(m_late + "j")) << row.toStdString();
    EXPECT_TRUE(dbfRows("have.dbf", {"TID"}).isEmpty()) << "the reservations of its young went with them";

    ASSERT_EQ(m_tree.model()->rowCount(), 1);
    EXPECT_EQ(m_tree.model()->index(0, Litter::RealIdColumn).data().toString(), m_early);
    EXPECT_EQ(m_tree.view()->currentIndex().siblingAtColumn(Litter::RealIdColumn).data().toString(), m_early)
        << "the deleted litter's neighbour is current";
    // Two entries now show no litter and one shows m_early.
    EXPECT_EQ(entryLitters(), (QStringList{"", "", m_early})) << "the page shows the entries unlinked";
    m_tree.openAll();
    EXPECT_TRUE(m_tree.view()->isExpanded(m_tree.model()->index(0, 0)));
}

TEST_F(LitterChangesTest, YesDeletesEveryEntryLinkedToTheLitter)
{
    buildHerd();
    addEntry(m_bruno, m_bella, "01.01.2025", m_late);
    const QString older = addEntry(m_bruno, m_bella, "01.06.2024", m_early);
    addEntry(m_bruno, m_cleo, "01.02.2025", m_late);
    // Loaded for Bruno; both answers are yes, so every entry naming m_late, Bella's and Cleo's, is
    // deleted.
    loadFor(m_bruno);
    deleteThrough(m_late, {0, 0});
    EXPECT_EQ(dbfRows("stazu.dbf", {"BEMID", "WURF"}), QStringList{older + "|" + m_early});
    EXPECT_EQ(m_tree.model()->rowCount(), 2);
}

TEST_F(LitterChangesTest, ALitterWithoutEntriesIsDeletedWithoutTheEntryQuestion)
{
    buildHerd();
    loadFor(m_bella);
    // Since m_early has no entries, only the delete question is asked.
    deleteThrough(m_early, {0});
    EXPECT_EQ(titles(), QStringList{"Löschen"});
    EXPECT_FALSE(store().litters().hasWurfId(m_early));
    EXPECT_EQ(m_tree.model()->rowCount(), 1);
}

TEST_F(LitterChangesTest, ANewLitterShowsOpenedAndLinkedToItsOnlyEntry)
{
    buildHerd();
    loadFor(m_bella);
    // Put together 70 days before the litter, without a mating date: still a candidate.
    ZUCHTPAAR_ entry;
    entry.male = m_bruno;
    entry.female = m_bella;
    // 22.09.2025 to 01.12.2025 is 70 days. The entry has no mating date, so its together date is
    // what the message shows.
    entry.togetherText = "22.09.2025";
    entry.remark = "ruhig";
    const QString entryId = store().breeding().addZuchtpaar(entry);
    const QString litter = m_builder->addWurf(m_bella, m_bruno, "01.12.2025").simplified();

    EXPECT_TRUE(m_tree.showNewLitter(litter));
    ASSERT_EQ(titles(), QStringList{"Zuchteintrag"});
    EXPECT_TRUE(m_shown[0].text.contains("Deckungsdatum: 22.09.2025\nBemerkungen: ruhig"));
    // The waiting entry is linked to the new litter at once, before the page reads the store.
    EXPECT_EQ(store().breeding().getZuchtpaar(entryId).wurf.trimmed(), litter);
    settle();
    ASSERT_EQ(m_tree.model()->rowCount(), 3) << "the litter shows once, once the page has read the store";
    EXPECT_EQ(m_tree.model()->index(2, Litter::RealIdColumn).data().toString(), litter);
    EXPECT_TRUE(m_tree.view()->isExpanded(m_tree.model()->index(2, 0)));
    // The new litter appears as the third row, expanded, with no young counted yet.
    EXPECT_EQ(m_tree.model()->index(2, Litter::SexColumn).data().toString(), "0,0,0") << "no young yet, as read";
    EXPECT_EQ(entryLitters(), QStringList{litter}) << "the page shows the entry linked";
}

TEST_F(LitterChangesTest, WithoutACandidateTheEntryIsMadeAndAnnounced)
{
    buildHerd();
    loadFor(m_bella);
    // This entry lies too long before the litter to be a candidate, so a new entry is made for the
    // pair.
    addEntry(m_bruno, m_bella, "01.01.2025", QString()); // too long before
    const QString litter = m_builder->addWurf(m_bella, m_bruno, "01.12.2025").simplified();
    EXPECT_TRUE(m_tree.showNewLitter(litter));
    settle();
    EXPECT_EQ(titles(), QStringList{"Kein Zuchteintrag"});
    EXPECT_EQ(entryLitters(), (QStringList{"", litter})) << "the page shows the entry made";
    ZUCHTPAAR_ entry;
    // The made entry is found among Bella's entries by the litter it names.
    for (const QString &id : store().breeding().getZuchtpaarIds(m_bella, true))
        if (store().breeding().getZuchtpaar(id).wurf.trimmed() == litter)
            entry = store().breeding().getZuchtpaar(id);
    EXPECT_EQ(entry.wurf.trimmed(), litter);
    EXPECT_EQ(entry.male, m_bruno);
    EXPECT_EQ(entry.female, m_bella);
}

// The new litter's mating entry is one row, made or linked after the question:
// whichever write of it fails, the store tells it once, naming the file, the
// answer carries that text, the files stay as before and the litter stays shown.
struct MatingEntryCase
{
    // Gives the instance its test name.
    const char *name;
    bool candidate; // an entry of the pair waits for the litter: it is linked, else one is made
};

class MatingEntryFailureTest : public LitterChangesTest, public testing::WithParamInterface<MatingEntryCase>
{
};

TEST_P(MatingEntryFailureTest, AFailedWriteIsToldOnceAndAnswered)
{
    buildHerd();
    loadFor(m_bella);
    ZUCHTPAAR_ waiting;
    waiting.male = m_bruno;
    waiting.female = m_bella;
    waiting.matedText = "22.09.2025";
    waiting.remark = "ruhig";
    // Only the Linked case stores a waiting entry; for Made, the id stays empty.
    const QString entry = GetParam().candidate ? store().breeding().addZuchtpaar(waiting) : QString();
    const QString litter = m_builder->addWurf(m_bella, m_bruno, "01.12.2025").simplified();
    // The count returned must be at least one.
    const int failed = checkEachWriteFailing([&] { return m_tree.showNewLitter(litter); }, 1);
    EXPECT_GE(failed, 1);
    settle();
    EXPECT_GE(rowOf(litter), 0) << "the litter stays shown";
    // The litter appears on exactly one entry, so no run linked it twice or made a second entry.
    EXPECT_EQ(entryLitters().count(litter), 1) << "the run that got through made or linked the entry once";
    if (GetParam().candidate) {
        EXPECT_EQ(store().breeding().getZuchtpaar(entry).wurf.trimmed(), litter);
    }
}

INSTANTIATE_TEST_SUITE_P(Entries, MatingEntryFailureTest,
                         testing::Values(MatingEntryCase{"Made", false}, MatingEntryCase{"Linked", true}),
                         [](const testing::TestParamInfo<MatingEntryCase> &info) { return std::string(info.param.name); });

// The litter with its young and the entries that name it go together or not at
// all: each failed write leaves the files as they were and the tree with the litter.
TEST_F(LitterChangesTest, EachFailedWriteOfADeletionKeepsTheLitterAndItsEntries)
{
    buildHerd();
    addEntry(m_bruno, m_bella, "01.01.2025", m_late);
    const QString older = addEntry(m_bruno, m_bella, "01.06.2024", m_early);
    loadFor(m_bella);
    const int failed = checkEachWriteFailing(
        [&] {
            const QModelIndex top = m_tree.model()->index(rowOf(m_late), 0);
            m_tree.view()->setCurrentIndex(m_tree.model()->index(0, 0, top));
            m_tree.delLitter();
            settle();
            return rowOf(m_late) < 0;
        },
        2);
    // More than two writes must have failed along the way.
    EXPECT_GT(failed, 2);
    EXPECT_FALSE(store().litters().hasWurfId(m_late));
    // Only the older entry, still linked to m_early, is left, and the deleted litter's young are
    // gone from litanim.
    EXPECT_EQ(dbfRows("stazu.dbf", {"BEMID", "WURF"}), QStringList{older + "|" + m_early});
    for (const QString &row : dbfRows("litanim.dbf", {"TID"}))
        EXPECT_FALSE(row.startsWith(m_late + "j")) << row.toStdString();
}
