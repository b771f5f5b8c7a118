/*
 * Tests the litter tree, Litter, on the herd the fixture builds: an animal's litters as top-level
 * rows, each with a partner row and a strength row that holds the young. The tests cover each
 * young's status icon and code, which context-menu entries are enabled for each kind of row,
 * selection and expansion, and reloading. They also check what reaches the mating list and the
 * pedigree, inbreeding and test-pairing windows. Every test calls buildHerd and then loads an
 * animal through loadFor. Tests that use the context menu pop it and hide it at once, then read
 * menuActions and menuState.
 */
#include "LitterFixture.h"
#include "StoreLitters.h"
#include "StoreStock.h"

#include "Litter.h"
#include "JUNGTIER_.h"
#include "BaumWidget.h"
#include "LitterIcons.h"
#include "PreBaumWidget.h"
#include "ProbePairWidget.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "WhenShown.h"
#include "YoungStatus.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QImage>
#include <QMap>
#include <QMenu>
#include <QTimer>

namespace {

// Renders the icon at the tree's icon size as an image, so two icons can be compared by their
// pixels.
QImage picture(const QIcon &icon)
{
    return icon.pixmap(LitterIcons::Width, LitterIcons::Height).toImage();
}

class LitterTreeTest : public LitterTest
{
protected:
    // The stock must hold the animal as its current one before loadWuerfe reads its litters.
    // ASSERT_TRUE in this void helper only leaves the helper, so after a failed load the calling
    // test still goes on to its own checks.
    void loadFor(const QString &animal)
    {
        ASSERT_TRUE(store().stock().loadCurrentStammtier(animal));
        m_tree.loadWuerfe(animal);
    }
    QStandardItemModel &model() { return *m_tree.model(); }
    QString text(int row, int column, const QModelIndex &parent = QModelIndex())
    {
        // Display text at row and column under parent, top level by default; an index outside the
        // model gives an empty string.
        return model().index(row, column, parent).data().toString();
    }
    // The young rows of the top-level row, found through the strength row.
    QModelIndex strengthOf(int litterRow)
    {
        // Takes the first child of the litter row whose code column is empty. The partner row
        // carries the partner's code there ("2" for Bruno) and the strength row has none. With no
        // such child the invalid index comes back, and rowCount on it counts the top-level rows
        // instead.
        const QModelIndex litter = model().index(litterRow, 0);
        for (int child = 0; child < model().rowCount(litter); ++child) {
            if (text(child, Litter::CodeColumn, litter).isEmpty())
                return model().index(child, 0, litter);
        }
        return {};
    }
    QModelIndex youngRow(int litterRow, const QString &key)
    {
        const QModelIndex strength = strengthOf(litterRow);
        for (int row = 0; row < model().rowCount(strength); ++row) {
            // Matches the young's key in the id column, e.g. "1j3" for young 3 of litter "1", and
            // returns the column-0 index so its siblings can be read.
            if (text(row, Litter::RealIdColumn, strength) == key)
                return model().index(row, 0, strength);
        }
        return {};
    }
    // The menu entry of that text, the menu opened on the young's row of the later litter.
    QAction *youngEntry(const QString &young, const QString &text)
    {
        // Row 1 is the later of Bella's two litters. The menu is popped and hidden at once: its
        // entries and their states are set when it opens for the current index, and they are read
        // afterwards without a visible menu.
        m_tree.view()->setCurrentIndex(youngRow(1, young));
        m_tree.popTheContextMenu(QPoint(1, 1));
        m_tree.contextMenu()->hide();
        // Exact text match; nullptr when no entry carries that text.
        for (QAction *action : m_tree.menuActions())
            if (action->text() == text)
                return action;
        return nullptr;
    }

    // A fresh tree for each test, since gtest builds a new fixture for each TEST_F.
    Litter m_tree;
};

} // namespace

TEST_F(LitterTreeTest, AFemaleShowsHerLittersOldestFirstWithPartnerAndStrength)
{
    buildHerd();
    loadFor(m_bella);
    EXPECT_TRUE(m_tree.isFemale());
    ASSERT_EQ(model().rowCount(), 2) << "Cleo's litter is not Bella's";
    EXPECT_EQ(text(0, Litter::WurfColumn), "vom 01.09.2024");
    EXPECT_EQ(text(1, Litter::WurfColumn), "vom 01.03.2025");
    EXPECT_EQ(text(0, Litter::RealIdColumn), m_early);
    EXPECT_EQ(text(0, Litter::CodeColumn), "1");
    // The mother's age at each litter: the two dates lie six months apart, so 8 months at the
    // first gives 14 at the second.
    EXPECT_EQ(text(0, Litter::ColourColumn), "Alter b.W.: 8 Monate");
    EXPECT_EQ(text(1, Litter::ColourColumn), "Alter b.W.: 14 Monate");
    EXPECT_EQ(text(0, Litter::SexColumn), "1,1,0");
    // 5 and 6 add up to the strength of 11 checked below, so the stillborn young sits in one of
    // the sex counts and again in the last one.
    EXPECT_EQ(text(1, Litter::SexColumn), "5,6,1") << "the stillborn male counts as a male too";

    const QModelIndex late = model().index(1, 0);
    // Each litter row has two children: the partner row first, then the strength row that holds
    // the young.
    ASSERT_EQ(model().rowCount(late), 2);
    EXPECT_EQ(text(0, 0, late), "Partner:");
    EXPECT_EQ(text(0, Litter::NameColumn, late), "Bruno");
    EXPECT_EQ(text(0, Litter::RealIdColumn, late), m_bruno);
    EXPECT_EQ(text(0, Litter::CodeColumn, late), "2");
    EXPECT_EQ(text(1, 0, late), "Stärke 11");
    EXPECT_EQ(model().rowCount(strengthOf(1)), 11);
    EXPECT_FALSE(m_tree.view()->isExpanded(late)) << "a full load expands nothing";
}

TEST_F(LitterTreeTest, AMaleShowsTheMothersAndOffersTheWayToTheMother)
{
    buildHerd();
    loadFor(m_bruno);
    EXPECT_FALSE(m_tree.isFemale());
    // Bruno fathered both of Bella's litters and Cleo's one; for a male the partner row is
    // labelled for the mother.
    ASSERT_EQ(model().rowCount(), 3);
    QStringList mothers;
    for (int row = 0; row < 3; ++row) {
        const QModelIndex litter = model().index(row, 0);
        EXPECT_EQ(text(0, 0, litter), "Partnerin:");
        mothers.append(text(0, Litter::NameColumn, litter));
    }
    EXPECT_EQ(mothers, (QStringList{"Bella", "Bella", "Cleo"}));
    // Opened without setting a current index. The entry is taken by its position, so any entry
    // added or moved ahead of it changes index 17.
    m_tree.popTheContextMenu(QPoint(1, 1));
    m_tree.contextMenu()->hide();
    const QList<QAction *> entries = m_tree.menuActions();
    EXPECT_EQ(entries[17]->text(), "Gehe zur Mutter");
}

TEST_F(LitterTreeTest, EachYoungShowsTheIconAndCodeOfItsState)
{
    buildHerd();
    loadFor(m_bella);
    struct Case { int number; int code; QString buyer; QString loss; };
    const QList<Case> cases = {
        {1, YoungStatus::Available, {}, {}},
        {2, YoungStatus::TakenBack, {}, {}},
        {3, YoungStatus::InStock, {}, {}},
        {4, YoungStatus::Reserved, "Meier", {}},
        {5, YoungStatus::Paid, "Meier", {}},
        {6, YoungStatus::DepositPaid, "Meier", {}},
        {7, YoungStatus::GivenAway, "Schulz", {}},
        {8, YoungStatus::GivenAwayLost, {}, "20.06.2025"},
        {9, YoungStatus::Lost, {}, {}}, // a cause alone makes it lost; the text is no date
        {11, YoungStatus::GivenAway, "Schulz", {}}, // taken back before the hand-over
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.number);
        // With m_late being "1", number 4 gives the key "1j4". Number 10 is left out of the cases
        // because it is the stillborn young, checked after the loop.
        const QModelIndex young = youngRow(1, m_late + "j" + QString::number(c.number));
        ASSERT_TRUE(young.isValid());
        EXPECT_EQ(young.siblingAtColumn(Litter::CodeColumn).data().toString(), QString::number(c.code));
        // The row's icon must be pixel-equal to the status icon of its code.
        EXPECT_EQ(picture(young.data(Qt::DecorationRole).value<QIcon>()), picture(LitterIcons::status(c.code)));
        EXPECT_EQ(young.siblingAtColumn(Litter::BuyerColumn).data().toString(), c.buyer);
        EXPECT_EQ(young.siblingAtColumn(Litter::LossColumn).data().toString(), c.loss);
        EXPECT_EQ(young.siblingAtColumn(Litter::NumberColumn).data().toString(), QString::number(c.number));
    }
    const QModelIndex stillborn = youngRow(1, m_late + "j10");
    EXPECT_TRUE(stillborn.siblingAtColumn(Litter::CodeColumn).data().toString().isEmpty()) << "no code";
    EXPECT_EQ(picture(stillborn.data(Qt::DecorationRole).value<QIcon>()), picture(LitterIcons::stillborn()));
    // Young 3, taken into stock, carries Cleo's id in the stock column.
    EXPECT_EQ(youngRow(1, m_late + "j3").siblingAtColumn(Litter::StockIdColumn).data().toString(), m_cleo);
}

TEST(LitterIconsTest, EveryStateHasAPictureOfItsOwn)
{
    QList<QImage> pictures{picture(LitterIcons::stillborn())};
    // Walks every code from Available to Lost, which relies on those codes being contiguous; the
    // stillborn icon sits at index 0.
    for (int code = YoungStatus::Available; code <= YoungStatus::Lost; ++code)
        pictures.append(picture(LitterIcons::status(code)));
    // Each picture is compared with every later one, so any two states sharing an icon fail with
    // both indexes named.
    for (int i = 0; i < pictures.size(); ++i) {
        EXPECT_FALSE(pictures[i].isNull()) << i;
        for (int j = i + 1; j < pictures.size(); ++j)
            EXPECT_NE(pictures[i], pictures[j]) << i << " and " << j;
    }
    // A litter row has no status icon.
    EXPECT_TRUE(LitterIcons::status(YoungStatus::LitterRow).isNull());
}

TEST_F(LitterTreeTest, TheContextMenuEnablesTheEntriesOfTheRowsState)
{
    buildHerd();
    loadFor(m_bella);
    // manual/auto take-over, sale menu, reserve, unreserve, give away, paid,
    // edit hand-over, take-back, buyer, stock data, young entries
    struct Case { const char *row; QModelIndex index; const char *expected; };
    const QModelIndex late = model().index(1, 0);
    // One flag per entry, in the order of the loop below. Reading "available", 111101000001:
    // manual and auto take-over, sale menu, reserve and give-away are on; unreserve, paid, edit
    // hand-over, take-back, buyer and stock data are off; young entries are on. Litter, partner
    // and strength rows enable none of these.
    const QList<Case> cases = {
        {"available", youngRow(1, m_late + "j1"), "111101000001"},
        {"taken back", youngRow(1, m_late + "j2"), "111101001001"},
        {"in stock", youngRow(1, m_late + "j3"), "000000000011"},
        {"reserved", youngRow(1, m_late + "j4"), "111011100101"},
        {"paid", youngRow(1, m_late + "j5"), "111001100101"},
        {"deposit", youngRow(1, m_late + "j6"), "111001100101"},
        {"given away", youngRow(1, m_late + "j7"), "001000010101"},
        {"given away and lost", youngRow(1, m_late + "j8"), "001000000001"},
        {"lost", youngRow(1, m_late + "j9"), "001000000001"},
        {"given away after a take-back", youngRow(1, m_late + "j11"), "001000011101"},
        {"stillborn", youngRow(1, m_late + "j10"), "000000000000"},
        {"litter", late, "000000000000"},
        {"partner", model().index(0, 0, late), "000000000000"},
        {"strength", strengthOf(1), "000000000000"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.row);
        ASSERT_TRUE(c.index.isValid());
        m_tree.view()->setCurrentIndex(c.index);
        m_tree.popTheContextMenu(QPoint(1, 1));
        m_tree.contextMenu()->hide();
        const LitterMenuState s = m_tree.menuState();
        QString got;
        for (const bool on : {s.manualTake, s.autoTake, s.saleMenu, s.reserve, s.unreserve, s.giveAway, s.paid,
                              s.editGiveAway, s.takeBack, s.buyer, s.stammdata, s.youngEntries})
            got.append(on ? QLatin1Char('1') : QLatin1Char('0'));
        EXPECT_EQ(got, QString::fromLatin1(c.expected));
        // The menu keeps the index it was opened for.
        EXPECT_EQ(m_tree.menuIndex(), c.index);
        // The litter entries, the statistics, the way to the partner and the
        // young's entries that need no sale dialog, report or certificate have
        // their windows here; the others wait for theirs.
        const QMap<QString, bool> ready{{"Neuen Wurf anlegen", true},
                                        {"Wurf bearbeiten...Details anzeigen", true},
                                        {"Wurf löschen", true},
                                        {"Photos/Bemerkungen anzeigen", true},
                                        {"Wägungen anzeigen", true},
                                        {"Verhältnis m/w", true},
                                        {"Wurfgrößen", true},
                                        {"Gehe zum Vater", true},
                                        {"Kompletten Wurf übernehmen", true},
                                        {"Junges manuell übernehmen", s.manualTake},
                                        {"Junges automatisch übernehmen", s.autoTake},
                                        {"Junges reservieren (einfach)", s.reserve},
                                        {"Reservierung entfernen", s.unreserve},
                                        {"Rücknahme/-kauf", s.takeBack},
                                        {"Inzuchtkoeffizient d. Jungtiers", s.youngEntries},
                                        {"Testverpaarung: Jungtier/Stammtier", s.youngEntries},
                                        {"Drucke Stammbaum", s.youngEntries}};
        for (QAction *entry : m_tree.menuActions()) {
            // Stock data follows its own flag. Every entry not named in the map must be disabled,
            // so a new menu entry fails here until it is listed.
            const bool expected =
                entry->text() == "Stammdaten aufrufen" ? s.stammdata : ready.value(entry->text(), false);
            EXPECT_EQ(entry->isEnabled(), expected) << entry->text().toStdString();
        }
    }
}

TEST_F(LitterTreeTest, TheInbreedingAndPedigreeEntriesShowTheYoungOfTheRow)
{
    buildHerd();
    loadFor(m_bella);
    ASSERT_TRUE(youngRow(1, m_late + "j1").isValid());
    QStringList sheet;
    // The handler runs when the preview appears; it copies the sheet's lines and rejects the
    // preview, which lets trigger return.
    whenShown<PreBaumWidget>([&](PreBaumWidget *preview) {
        sheet = preview->sheet()->baseLines();
        preview->reject();
    });
    QAction *pedigree = youngEntry(m_late + "j1", "Drucke Stammbaum");
    ASSERT_TRUE(pedigree && pedigree->isEnabled());
    pedigree->trigger();
    ASSERT_FALSE(sheet.isEmpty()) << "no pedigree sheet";
    const QString name = store().litters().getJungtier(m_late + "j1").name;
    // The sheet must name the young of the row, read back from the store by its key.
    EXPECT_TRUE(sheet.join(' ').contains(name)) << sheet.join('|').toStdString();

    // Cleared so that only the inbreeding message is counted.
    m_shown.clear();
    QAction *inbreeding = youngEntry(m_late + "j1", "Inzuchtkoeffizient d. Jungtiers");
    ASSERT_TRUE(inbreeding && inbreeding->isEnabled());
    inbreeding->trigger();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown[0].title, "Inzuchtkoeffizient...");
    EXPECT_FALSE(m_shown[0].text.isEmpty());
}

TEST_F(LitterTreeTest, AYoungIsSelectedByLitterAndNumberAndALitterByItsId)
{
    buildHerd();
    ASSERT_EQ(m_late, "1") << "the first litter of a fresh folder";
    loadFor(m_bella);
    // Litter and young number are matched after trimming: " 1 " and "2 " select young "1j2" in the
    // id column and expand both its litter row and its strength row.
    m_tree.selectThisJungtier(" 1 ", "2 ");
    const QModelIndex current = m_tree.view()->currentIndex();
    EXPECT_EQ(current.column(), Litter::RealIdColumn);
    EXPECT_EQ(current.data().toString(), "1j2");
    EXPECT_TRUE(m_tree.view()->isExpanded(model().index(1, 0)));
    EXPECT_TRUE(m_tree.view()->isExpanded(strengthOf(1)));

    // An unknown litter id leaves the selection as it was.
    m_tree.selectThisWurf("no such litter", true);
    EXPECT_EQ(m_tree.view()->currentIndex(), current);
    m_tree.selectThisWurf(m_early, true);
    EXPECT_EQ(m_tree.view()->currentIndex(), model().index(0, 0));
    EXPECT_TRUE(m_tree.view()->isExpanded(strengthOf(0)));
}

TEST_F(LitterTreeTest, AClickTellsTheMatingListTheLitterOfTheRow)
{
    buildHerd();
    loadFor(m_bella);
    QStringList told;
    QObject::connect(&m_tree, &Litter::setCurrentVerpaarungsEintrag,
                     [&](const QString &litter) { told.append(litter); });
    // Called directly rather than through a mouse event. The young row reports the litter above
    // it, and the top-level row reports its own id.
    m_tree.aSingleClick(youngRow(1, m_late + "j4"));
    m_tree.aSingleClick(model().index(0, 0));
    EXPECT_EQ(told, (QStringList{m_late, m_early}));
}

TEST_F(LitterTreeTest, OpenAllAndCloseAllReachEveryLitterAndStrengthRow)
{
    buildHerd();
    loadFor(m_bruno);
    // Expands every litter row and every strength row of Bruno's three litters.
    m_tree.openAll();
    for (int row = 0; row < model().rowCount(); ++row) {
        EXPECT_TRUE(m_tree.view()->isExpanded(model().index(row, 0)));
        EXPECT_TRUE(m_tree.view()->isExpanded(strengthOf(row)));
    }
    m_tree.closeAll();
    // Only the litter rows are checked once everything is collapsed.
    for (int row = 0; row < model().rowCount(); ++row)
        EXPECT_FALSE(m_tree.view()->isExpanded(model().index(row, 0)));
}

TEST_F(LitterTreeTest, ClearingAndReloadingLeavesOnlyTheNewAnimalsRows)
{
    buildHerd();
    loadFor(m_bruno);
    // The second load replaces Bruno's three rows instead of adding to them.
    loadFor(m_bella);
    EXPECT_EQ(model().rowCount(), 2);
    m_tree.clearWuerfe();
    EXPECT_EQ(model().rowCount(), 0);
    // Must cope with an empty model.
    m_tree.openAll(); // nothing left to reach
}

TEST_F(LitterTreeTest, AReloadRewritesTheLittersAfterAHeaderSortKeepingTheOpenRows)
{
    buildHerd();
    loadFor(m_bella);
    // After the descending sort the order of the two litters is no longer fixed, so the early
    // litter is found by its id.
    m_tree.view()->sortByColumn(Litter::NameColumn, Qt::DescendingOrder);
    JUNGTIER_ young = store().litters().getJungtier(m_early + "j1");
    young.cause = "Totgeburt";
    store().litters().modJungtier(m_early + "j1", young);
    // Outside the tree, young 1 of the early litter now has the cause "Totgeburt", and a third
    // young, a male, is added.
    m_builder->addJungtier(m_early, "3", "Nachzügler", "männlich");

    const int row = text(0, Litter::RealIdColumn) == m_early ? 0 : 1;
    m_tree.view()->expand(model().index(row, 0));
    m_tree.view()->expand(strengthOf(row));
    m_tree.reloadWuerfe(m_bella);
    // The row is looked up again, since the reload may place the litter elsewhere.
    const int now = text(0, Litter::RealIdColumn) == m_early ? 0 : 1;
    // The added male raises the first count from 1 to 2 and the stillborn cause raises the last
    // from 0 to 1, so "1,1,0" becomes "2,1,1".
    EXPECT_EQ(text(now, Litter::SexColumn), "2,1,1");
    const QModelIndex litter = model().index(now, 0);
    QStringList labels{text(0, 0, litter), text(1, 0, litter)};
    // Sorted, because the header sort may also reorder the child rows.
    labels.sort();
    EXPECT_EQ(labels, (QStringList{"Partner:", "Stärke 3"}));
    EXPECT_EQ(model().rowCount(strengthOf(now)), 3);
    // The strength row opened before the reload is open again after it.
    EXPECT_TRUE(m_tree.view()->isExpanded(strengthOf(now)));
}

TEST_F(LitterTreeTest, TheTestPairingEntryPairsTheYoungOfTheRow)
{
    buildHerd();
    loadFor(m_bella);
    QAction *entry = youngEntry(m_late + "j1", "Testverpaarung: Jungtier/Stammtier");
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(entry->isEnabled());

    QString pairedYoung;
    bool ownRowHidden = false;
    // A zero-delay timer fires inside the event loop of the modal pairing widget that trigger
    // opens, so the check runs while that widget is active. If no modal widget is active, nothing
    // is recorded and both expectations fail.
    QTimer::singleShot(0, [&] {
        if (auto *pairing = qobject_cast<ProbePairWidget *>(QApplication::activeModalWidget())) {
            // The young's key lands in the female or the male key, whichever is filled.
            pairedYoung = pairing->femaleKey().isEmpty() ? pairing->maleKey() : pairing->femaleKey();
            // True when exactly one of the female and male rows is hidden.
            ownRowHidden = pairing->femaleRow()->isHidden() != pairing->maleRow()->isHidden();
            pairing->reject();
        }
    });
    entry->trigger();
    EXPECT_EQ(pairedYoung, m_late + "j1");
    EXPECT_TRUE(ownRowHidden);
}
