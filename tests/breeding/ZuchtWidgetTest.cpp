/*
 * Tests the list of breeding entries on the pair and litter page. The tests cover how rows show
 * partner, litter date, theoretical date and gestation and how they sort, and that deleting takes
 * the entry, its remark and any foreign litter together. They also check the statistics text,
 * selection by litter and which context-menu actions are enabled. The fixture owns a page and
 * reaches its list through a reference. load makes an animal current and fills the page, and
 * settle runs queued events so that writes through the store show up in the list.
 */
#include "EachWriteFailing.h"
#include "MatingFixture.h"
#include "StoreBreeding.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"

#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItem.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "VERPAARUNG_.h"
#include "PaarWurfWidget.h"
#include "ZuchtWidget.h"

#include <QCoreApplication>

#include <QAction>
#include <QMenu>

namespace {

// The list on its page, which follows the store: the list shows a change once
// the page has read the store again.
class ZuchtWidgetTest : public MatingTest
{
protected:
    void load(const QString &animal)
    {
        makeCurrent(animal);
        m_page.loadAnimal(animal);
        m_page.show();
    }
    // The store's report of the writes, and the page reading the store again.
    static void settle() { QCoreApplication::processEvents(); }
    // Reads the display text of a cell.
    QString cell(int row, int column) const { return m_list.model()->index(row, column).data().toString(); }
    // Finds an entry through the hidden id column, or gives -1. With -1, select builds an invalid
    // index, which leaves no row current.
    int rowOfEntry(const QString &entry) const
    {
        for (int row = 0; row < m_list.model()->rowCount(); ++row) {
            if (cell(row, ZuchtWidget::IdColumn) == entry)
                return row;
        }
        return -1;
    }
    void select(const QString &entry)
    {
        m_list.view()->setCurrentIndex(m_list.model()->index(rowOfEntry(entry), 0));
    }
    // Writes a litter record with only a date and a count, then returns its trimmed id.
    QString foreignLitter(const QString &date, const QString &count)
    {
        VERPAARUNG_ litter;
        litter.dateText = date;
        litter.count = count;
        return store().breeding().addVerpaarung(litter).simplified();
    }
    // The young of a litter: males first, then females.
    void addYoungs(const QString &litter, int males, int females)
    {
        // With 6 males and 6 females, young 1 to 6 are male and 7 to 12 female.
        for (int i = 1; i <= males + females; ++i)
            addYoung(litter, i, i <= males ? QStringLiteral("männlich") : QStringLiteral("weiblich"));
    }

    PaarWurfWidget m_page;
    // m_page is declared first, so it already exists when this reference is bound to its list.
    ZuchtWidget &m_list = *m_page.matingList();
};

} // namespace

TEST_F(ZuchtWidgetTest, AnEntryWithALitterShowsItsGestationAndTheTheoreticalDate)
{
    buildPair();
    const QString litter = m_builder->addWurf(m_dora, m_max, "08.05.2008").simplified();
    const QString entry = addPairing(m_max, m_dora, "", "01.03.2008", litter, "erste Deckung");
    const QString empty = addPairing(m_fritz, m_dora, "", "");
    load(m_dora);

    ASSERT_EQ(m_list.model()->rowCount(), 2);
    EXPECT_TRUE(m_list.isFemale());
    // Without a litter the entry has no litter date and sorts first.
    EXPECT_EQ(cell(0, ZuchtWidget::IdColumn), empty);
    EXPECT_EQ(cell(0, ZuchtWidget::WurfColumn), "---");
    EXPECT_EQ(cell(0, ZuchtWidget::PartnerColumn), "Fritz");
    EXPECT_EQ(cell(0, ZuchtWidget::TheoreticalColumn), "---");
    EXPECT_EQ(cell(0, ZuchtWidget::GestationColumn), "---");
    // A sort key of 0 for a missing date puts the row before dated ones.
    EXPECT_EQ(m_list.model()->item(0, ZuchtWidget::TheoreticalColumn)->data(SpecialItem::SortKeyRole).toInt(), 0);

    EXPECT_EQ(cell(1, ZuchtWidget::IdColumn), entry);
    EXPECT_EQ(cell(1, ZuchtWidget::WurfColumn), "08.05.2008");
    EXPECT_EQ(cell(1, ZuchtWidget::PartnerColumn), "Max");
    EXPECT_EQ(cell(1, ZuchtWidget::PartnerIdColumn), m_max);
    EXPECT_EQ(cell(1, ZuchtWidget::MatedColumn), "01.03.2008");
    EXPECT_EQ(cell(1, ZuchtWidget::TheoreticalColumn), "08.05.2008");
    // From mating on 1 March to the litter on 8 May: 30 days to the end of March, 30 in April and
    // 8 in May give 68.
    EXPECT_EQ(cell(1, ZuchtWidget::GestationColumn), "68");
    EXPECT_EQ(cell(1, ZuchtWidget::RemarkColumn), "erste Deckung");
    EXPECT_EQ(cell(1, ZuchtWidget::LitterIdColumn), litter);
    // The partner id, entry id and litter id columns are hidden but still hold the data used to
    // select and compare.
    for (const int hidden : {ZuchtWidget::PartnerIdColumn, ZuchtWidget::IdColumn, ZuchtWidget::LitterIdColumn})
        EXPECT_TRUE(m_list.view()->isColumnHidden(hidden));

    // The male sees the same entry with the female as partner.
    load(m_max);
    EXPECT_FALSE(m_list.isFemale());
    ASSERT_EQ(m_list.model()->rowCount(), 1);
    EXPECT_EQ(cell(0, ZuchtWidget::PartnerColumn), "Dora");
}

// The recorded litter dates follow the user date format; gestation and sorting must not depend on it.
TEST_F(ZuchtWidgetTest, GestationIsTheSameForEveryUserDateFormat)
{
    const struct
    {
        QString format, early, late;
    } cases[] = {{"dd.MM.CCYY", "08.05.2008", "20.02.2009"},
                 {"CCYY-MM-dd", "2008-05-08", "2009-02-20"},
                 {"MM/dd/CCYY", "05/08/2008", "02/20/2009"}};
    buildPair();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.format.toStdString());
        // Each format is written before the litters are made, so the stored litter dates follow
        // it.
        ProgramSettings::instance().writeString(SettingId::Ddmmccyy, c.format);
        // Entered late first: the list sorts by the litter date.
        const QString late = m_builder->addWurf(m_dora, m_max, c.late).simplified();
        const QString early = m_builder->addWurf(m_dora, m_max, c.early).simplified();
        const QString lateEntry = addPairing(m_max, m_dora, "", "14.12.2008", late);
        const QString earlyEntry = addPairing(m_max, m_dora, "", "01.03.2008", early);
        load(m_dora);
        ASSERT_EQ(m_list.model()->rowCount(), 2);
        EXPECT_EQ(cell(0, ZuchtWidget::IdColumn), earlyEntry);
        EXPECT_EQ(cell(0, ZuchtWidget::WurfColumn), c.early);
        // 14 December 2008 to 20 February 2009 is 17 + 31 + 20 = 68 days, the same as the early
        // pair.
        EXPECT_EQ(cell(0, ZuchtWidget::GestationColumn), "68");
        EXPECT_EQ(cell(1, ZuchtWidget::IdColumn), lateEntry);
        EXPECT_EQ(cell(1, ZuchtWidget::GestationColumn), "68");
        // The entries are deleted so the next format starts with an empty list.
        store().breeding().delZuchtpaar(lateEntry);
        store().breeding().delZuchtpaar(earlyEntry);
    }
}

TEST_F(ZuchtWidgetTest, ThePutTogetherDateStandsInForTheMatingDateOnEveryFill)
{
    buildPair();
    const QString litter = m_builder->addWurf(m_dora, m_max, "08.05.2008").simplified();
    load(m_dora);
    addPairing(m_max, m_dora, "26.02.2008", "", litter);
    // The entry was added after loading, so the list only shows it once the queued events run.
    settle();
    ASSERT_EQ(m_list.model()->rowCount(), 1);
    // With no mated date, the put-together date of 26 February is counted from. In leap-year 2008
    // that is 4 days to 1 March plus 68, which gives 72.
    EXPECT_EQ(cell(0, ZuchtWidget::GestationColumn), "72") << "as the page reads the entry made";
    // The theoretical date lies 68 days after the put-together date, as it lies 68 days after the
    // mated date above.
    EXPECT_EQ(cell(0, ZuchtWidget::TheoreticalColumn), "04.05.2008");

    // Filling the list directly must take the same put-together fallback.
    m_list.loadZuchtpaare(m_dora);
    EXPECT_EQ(cell(0, ZuchtWidget::GestationColumn), "72") << "the same on a fill of its own";
}

TEST_F(ZuchtWidgetTest, DeletingRemovesALitterInForeignBreedingButNeverARecordedLitter)
{
    buildPair();
    const QString recorded = m_builder->addWurf(m_dora, m_max, "08.05.2008").simplified();
    const QString foreign = foreignLitter("10.05.2008", "3");
    const QString local = addPairing(m_max, m_dora, "", "01.03.2008", recorded, "lokal");
    const QString abroad = addPairing(m_fritz, m_dora, "", "02.03.2008", foreign, "fremd");
    load(m_dora);
    EXPECT_EQ(cell(rowOfEntry(abroad), ZuchtWidget::SizeColumn), "3");

    m_answers = {1}; // "&Abbrechen"
    select(abroad);
    // Deleting acts on the current row and asks for confirmation first.
    m_list.delZuchtpaar();
    settle();
    EXPECT_EQ(m_list.model()->rowCount(), 2);
    EXPECT_EQ(m_shown.last().buttons, (QStringList{"&Löschen", "&Abbrechen"}));

    // No answer is queued this time, and the deletion goes through.
    select(abroad);
    m_list.delZuchtpaar();
    settle();
    ASSERT_EQ(m_list.model()->rowCount(), 1);
    EXPECT_EQ(m_list.view()->currentIndex().row(), rowOfEntry(local)) << "the deleted entry's neighbour is current";
    // The neighbour became current, so this deletes the local entry without a new selection.
    m_list.delZuchtpaar();
    settle();
    EXPECT_EQ(m_list.model()->rowCount(), 0);
    EXPECT_TRUE(dbfRows("fwf.dbf", {"ID"}).isEmpty());
    EXPECT_TRUE(dbfRows("stazu.dbf", {"BEMID"}).isEmpty());
    EXPECT_TRUE(store().husbandry().getBemerkung2(local).isNull());
    // The recorded litter stays, while the foreign litter, both stazu rows and the remark are
    // gone.
    EXPECT_TRUE(store().litters().hasWurfId(recorded));

    // With no row left, deleting only reports that nothing is selected.
    m_list.delZuchtpaar();
    EXPECT_EQ(m_shown.last().title, "Keine Auswahl");
}

// The entry, its remark and its litter in foreign breeding go together or not at all.
TEST_F(ZuchtWidgetTest, EachFailedWriteOfADeletionKeepsTheEntryWhole)
{
    buildPair();
    const QString foreign = foreignLitter("10.05.2008", "3");
    const QString abroad = addPairing(m_fritz, m_dora, "", "02.03.2008", foreign, "fremd");
    load(m_dora);
    const int failed = checkEachWriteFailing(
        [&] {
            select(abroad);
            m_list.delZuchtpaar();
            settle();
            // The lambda counts as done only when the list is empty after the deletion.
            return m_list.model()->rowCount() == 0;
        },
        1);
    EXPECT_GT(failed, 2);
    // After all the runs the entry is fully gone: no foreign litter, no stazu row, no remark.
    EXPECT_TRUE(dbfRows("fwf.dbf", {"ID"}).isEmpty());
    EXPECT_TRUE(dbfRows("stazu.dbf", {"BEMID"}).isEmpty());
    EXPECT_TRUE(store().husbandry().getBemerkung2(abroad).isNull());
}

TEST_F(ZuchtWidgetTest, StatisticsCountTheWholeLitterAndSkipEntriesWithoutOne)
{
    buildPair();
    const QString big = m_builder->addWurf(m_dora, m_max, "08.05.2008").simplified();
    addYoungs(big, 6, 6);
    addPairing(m_max, m_dora, "", "01.03.2008", big);
    load(m_dora);
    // With only this entry, the statistics show a box instead of text.
    m_list.popTheStatistics();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Ohhh...");
    EXPECT_EQ(m_shown[0].text, "Nichts zum Ausgeben!");

    addPairing(m_max, m_dora, "", "");
    addPairing(m_fritz, m_dora, "", "02.03.2008", foreignLitter("20.05.2008", "4"));
    load(m_dora);
    ASSERT_EQ(m_list.model()->rowCount(), 3);
    // The size cell of the litter with 12 young begins with their total.
    EXPECT_TRUE(cell(1, ZuchtWidget::SizeColumn).startsWith("12 ")) << cell(1, ZuchtWidget::SizeColumn).toStdString();
    // Empty lines are dropped, leaving title, subtitle, footer, a line that is not checked, and
    // one line per entry that has a litter. The entry without a litter adds none.
    const QStringList lines = m_list.statisticsText().split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 6);
    EXPECT_EQ(lines[0], "Title: Übersicht Tragzeit (Theorie/Praxis) - Wurfstärke");
    EXPECT_EQ(lines[1], "SubTitle: von Dora");
    EXPECT_EQ(lines[2], "Footer: Datum: 1.6.2008");
    // Born 01.2007: litters in 05.2008 are 16 months later.
    EXPECT_EQ(lines[4], "16\t68\t68\t12");
    // The third field is the actual gestation: 2 March to 20 May is 79 days. The last is the count
    // 4 stored with the foreign litter.
    EXPECT_EQ(lines[5], "16\t68\t79\t4");
}

TEST_F(ZuchtWidgetTest, SelectingByLitterAndTheMenuStates)
{
    buildPair();
    const QString litter = m_builder->addWurf(m_dora, m_max, "08.05.2008").simplified();
    const QString linked = addPairing(m_max, m_dora, "", "01.03.2008", litter);
    const QString foreignPartner = addPairing(m_fritz, m_dora, "", "");
    load(m_dora);
    QStringList told;
    // Records each report as the litter id plus "+" when show is set, or "-" when it is not.
    QObject::connect(&m_list, &ZuchtWidget::setCurrentWurfEintrag,
                     [&](const QString &id, bool show) { told.append(id + (show ? "+" : "-")); });

    // An unknown litter id leaves no row current.
    m_list.selectThisVerpaarung("999");
    EXPECT_FALSE(m_list.view()->currentIndex().isValid());
    m_list.selectThisVerpaarung(litter);
    EXPECT_EQ(m_list.view()->currentIndex().row(), rowOfEntry(linked));

    // Opening the menu reports the current entry's litter without asking to show it.
    m_list.popTheContextMenu(QPoint(5, 5));
    ASSERT_NE(m_list.contextMenu(), nullptr);
    m_list.contextMenu()->close();
    EXPECT_EQ(told, QStringList{litter + "-"});
    QStringList enabled;
    for (QAction *a : m_list.menuActions())
        enabled.append(a->isEnabled() ? "1" : "0");
    // All eight actions are enabled for an entry with a local litter and a stock partner.
    EXPECT_EQ(enabled.join(""), "11111111");

    select(foreignPartner);
    m_list.popTheContextMenu(QPoint(5, 5));
    m_list.contextMenu()->close();
    enabled.clear();
    for (QAction *a : m_list.menuActions())
        enabled.append(a->isEnabled() ? "1" : "0");
    // No litter; a foreign-bred partner's data card opens, but there is no stock animal to go to.
    EXPECT_EQ(enabled.join(""), "11101011");

    select(linked);
    // Going to the litter reports the same litter, this time with show set.
    m_list.goToWurf();
    EXPECT_EQ(told.last(), litter + "+");
}
