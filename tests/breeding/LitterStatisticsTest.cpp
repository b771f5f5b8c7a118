/*
 * Tests the litter tree's statistics charts, its context-menu jumps to parents and stock records,
 * the litter-size tally, and the HTML reports for a pair or a single animal. Each test builds
 * animals and litters through the fixture's builder and loads them into a Litter tree or a Wuerfe,
 * WurfWerte or WurfDaten view. It then checks the chart window's source text, the emitted signals,
 * the message requests recorded in m_shown, or the returned HTML. Menu checks always open the menu
 * on a row with menuOn before looking an entry up with entry, because enabled states are read
 * after the menu has popped on the current row.
 */
#include "LitterFixture.h"
#include "StoreForeign.h"
#include "StoreStock.h"

#include "Clock.h"
#include "JUNGTIER_.h"
#include "Litter.h"
#include "LitterIcons.h"
#include "LitterTally.h"
#include "MainWindow.h"
#include "OldieDataField.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "WurfDaten.h"
#include "WurfWerte.h"
#include "Wuerfe.h"
#include "YoungStatus.h"
#include "YoungSales.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>
#include <QUrl>

namespace {

class LitterStatisticsTest : public LitterTest
{
protected:
    // MainWindow is a single shared instance and Clock is global, so both are reset here, before
    // the base teardown, to keep a chart or fixed day from one test out of the next.
    void TearDown() override
    {
        MainWindow::instance().close();
        Clock::reset();
        LitterTest::TearDown();
    }

    // Builder keys go through simplified() so comparisons with model data and signal arguments do
    // not depend on surrounding whitespace.
    QString addFemale(const QString &name) { return m_builder->addStammtier(name, "weiblich").simplified(); }
    // Young are numbered from 1 in list order, so {"weiblich", "männlich"} gives young 1 female
    // and young 2 male.
    QString litterOf(const QString &mother, const QString &father, const QString &day, const QStringList &sexes)
    {
        const QString id = m_builder->addWurf(mother, father, day).simplified();
        for (int i = 0; i < sexes.size(); ++i)
            addYoung(id, i + 1, sexes[i]);
        return id;
    }
    // The animal is made current in the stock before the tree loads its litters; an ASSERT in a
    // void helper leaves only this helper, not the calling test.
    void loadFor(const QString &animal)
    {
        ASSERT_TRUE(store().stock().loadCurrentStammtier(animal));
        m_tree.loadWuerfe(animal);
    }
    // Matches the exact menu text; on no match it records a failure and returns null, so callers
    // assert on the pointer before triggering it.
    QAction *entry(const QString &text)
    {
        for (QAction *action : m_tree.menuActions()) {
            if (action->text() == text)
                return action;
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
        return nullptr;
    }
    // Opens the context menu on the row and closes it again, as a right click would.
    void menuOn(const QModelIndex &index)
    {
        m_tree.view()->setCurrentIndex(index);
        m_tree.popTheContextMenu(QPoint(1, 1));
        m_tree.contextMenu()->hide();
    }
    // The chart source usually ends with a newline, which would split into a trailing empty
    // element; dropping it turns "a\nb\n" into {"a", "b"}.
    static QStringList chartLines()
    {
        QStringList lines = MainWindow::instance().currentSource().split('\n');
        if (!lines.isEmpty() && lines.last().isEmpty())
            lines.removeLast();
        return lines;
    }
    // Only the first occurrence of the label counts; the value runs from the first "<b>" after it
    // (skipping its 3 characters) to the next "</b>". An absent label returns a marker string, so
    // the comparison fails with a readable value.
    static QString htmlOfTally(const QString &html, const QString &label)
    {
        // The cell after the label, e.g. "verstorben</td><td bgcolor=#F3F3F3><b>2</b>".
        const qsizetype at = html.indexOf(label);
        if (at < 0)
            return QStringLiteral("<missing>");
        const qsizetype open = html.indexOf("<b>", at);
        return html.mid(open + 3, html.indexOf("</b>", open) - open - 3);
    }

    // One tree per test, shared by the helpers and the test body.
    Litter m_tree;
};

} // namespace

// Litters of 3, 3 and 5 young give rows for every size from 0 up to the largest, with "3\t2" and
// "5\t1" and zeros between.
TEST_F(LitterStatisticsTest, LitterSizesGoToTheChartWindowWithOneLinePerSizeUpToTheLargest)
{
    // A fixed clock makes the chart's footer line predictable.
    Clock::setToday(QDate(2026, 3, 7));
    const QString dora = addFemale("Dora");
    const QString bruno = m_builder->addStammtier("Bruno", "männlich").simplified();
    litterOf(dora, bruno, "01.01.2025", {"weiblich", "männlich", "weiblich"});
    litterOf(dora, bruno, "01.06.2025", {"weiblich", "männlich", "männlich"});
    litterOf(dora, bruno, "01.12.2025", {"weiblich", "männlich", "weiblich", "Kastrat", "weiblich"});
    loadFor(dora);

    // The second statistics menu entry is the same chart that doTheStatistics(1) redraws further
    // down.
    m_tree.statisticsMenu()->actions().at(1)->trigger();
    EXPECT_TRUE(MainWindow::instance().isVisible());
    EXPECT_EQ(chartLines(), QStringList({"Title: Size of the Litters", "SubTitle: of Dora", "Footer: Date: 7.3.2026",
                                         "Size/Number\tLitters", "0\t0", "1\t0", "2\t0", "3\t2", "4\t0", "5\t1"}));

    // A litter larger than any fixed table of sizes is counted too.
    QStringList many;
    // Odd i gives a male, so the 22 young alternate female and male.
    for (int i = 0; i < 22; ++i)
        many.append(i % 2 ? "männlich" : "weiblich");
    litterOf(dora, bruno, "01.02.2026", many);
    m_tree.doTheStatistics(1);
    const QStringList lines = chartLines();
    // Four header lines, then one line for each size from 0 to 22 inclusive, which is 23 lines.
    ASSERT_EQ(lines.size(), 4 + 23);
    EXPECT_EQ(lines.at(4 + 3), "3\t2");
    EXPECT_EQ(lines.at(4 + 21), "21\t0");
    EXPECT_EQ(lines.last(), "22\t1");
}

// With no litters, the sex chart shows zero females and zero males and no unknown line, and the
// size chart shows only size 0. Later a litter of female, male, "Kastrat" and "?" plus a stillborn
// female and a stillborn young with no sex gives Females 2, Males 2 (male and Kastrat) and unknown
// 2 ("?" and the empty sex).
TEST_F(LitterStatisticsTest, TheSexRatioCountsStillbornYoungAndAnUnknownLineOnlyWhenNeeded)
{
    const QString dora = addFemale("Dora");
    const QString bruno = m_builder->addStammtier("Bruno", "männlich").simplified();
    loadFor(dora);
    m_tree.doTheStatistics(0);
    // mid(3) skips the Title, SubTitle and Footer lines.
    EXPECT_EQ(chartLines().mid(3), QStringList({"Sex/Number\tCavies", "Females\t0", "Males\t0"}));
    m_tree.doTheStatistics(1);
    EXPECT_EQ(chartLines().mid(3), QStringList({"Size/Number\tLitters", "0\t0"})) << "no litters";

    const QString litter = litterOf(dora, bruno, "01.01.2025", {"weiblich", "männlich", "Kastrat", "?"});
    addYoung(litter, 5, "weiblich", {}, {}, "01.01.2025", "Totgeburt");
    addYoung(litter, 6, "", {}, {}, "01.01.2025", "Totgeburt");
    // Reloaded because the tree shows only what was stored when it was last loaded.
    loadFor(dora);
    m_tree.statisticsMenu()->actions().at(0)->trigger();
    EXPECT_EQ(chartLines().at(0), "Title: Sex Ratio in the Litters");
    EXPECT_EQ(chartLines().mid(3), QStringList({"Sex/Number\tCavies", "Females\t2", "Males\t2", "unknown\t2"}));
}

TEST_F(LitterStatisticsTest, GoingToTheMotherOfAMalesLitterNamesHerAndTheLitter)
{
    buildHerd();
    loadFor(m_bruno);
    QSignalSpy opened(&m_tree, &Litter::openParent);
    // Bruno's litters: Bella's two, then Cleo's.
    int cleoRow = -1;
    // The litter is found by its key in RealIdColumn rather than by position among the male's
    // litters.
    for (int row = 0; row < m_tree.model()->rowCount(); ++row) {
        if (m_tree.model()->index(row, Litter::RealIdColumn).data().toString() == m_cleos)
            cleoRow = row;
    }
    ASSERT_GE(cleoRow, 0);
    const QModelIndex litter = m_tree.model()->index(cleoRow, 0);
    // From the young row as from the litter row.
    const QModelIndex strength = m_tree.model()->index(1, 0, litter);
    for (const QModelIndex &row : {litter, m_tree.model()->index(0, 0, strength)}) {
        menuOn(row);
        QAction *parent = entry("Gehe zur Mutter");
        ASSERT_TRUE(parent);
        ASSERT_TRUE(parent->isEnabled());
        parent->trigger();
    }
    // One emission for each trigger, from the litter row and from the young row, both carrying the
    // mother's key and the litter's key.
    ASSERT_EQ(opened.size(), 2);
    for (const QList<QVariant> &signal : opened)
        EXPECT_EQ(signal, QVariantList({m_cleo, m_cleos}));
}

// A foreign father's entry opens an OldieDataField card instead of emitting openParent. Once the
// foreign record is deleted, the entry stays enabled and the failure only shows as a message when
// it is triggered.
TEST_F(LitterStatisticsTest, AForeignFatherShowsHisCardAndOneWhoseRecordIsGoneIsReported)
{
    const QString dora = addFemale("Dora");
    const QString stranger = m_builder->addFremdtier("Fremder", "männlich").simplified();
    litterOf(dora, stranger, "01.01.2025", {"weiblich"});
    loadFor(dora);
    const QModelIndex litterRow = m_tree.model()->index(0, 0);
    const QModelIndex strength = m_tree.model()->index(1, 0, litterRow);
    for (const QModelIndex &row : {litterRow, m_tree.model()->index(0, 0, strength)}) {
        menuOn(row);
        QAction *card = entry("Gehe zum Vater");
        ASSERT_TRUE(card->isEnabled());
        card->trigger();
        QList<OldieDataField *> cards = m_tree.findChildren<OldieDataField *>();
        ASSERT_EQ(cards.size(), 1);
        EXPECT_TRUE(cards.first()->isVisible());
        EXPECT_TRUE(cards.first()->text().contains("Fremder"));
        QTest::mouseClick(cards.first(), Qt::LeftButton);
        // Posted DeferredDelete events are flushed so a card closed with deleteLater is gone
        // before findChildren runs.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(m_tree.findChildren<OldieDataField *>().isEmpty()) << "a click closes the card";
    }
    // Neither pass showed a message box.
    EXPECT_TRUE(m_shown.isEmpty());

    store().foreign().delFremdtier(stranger);
    loadFor(dora);
    QSignalSpy opened(&m_tree, &Litter::openParent);
    menuOn(m_tree.model()->index(0, 0));
    QAction *father = entry("Gehe zum Vater");
    ASSERT_TRUE(father->isEnabled());
    father->trigger();
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown.first().title, "Huch...");
    EXPECT_EQ(m_shown.first().text,
              "Es konnte auf diesen Datensatz nicht zugegriffen werden?!\nExistiert das Tier nicht mehr?");
    EXPECT_EQ(opened.size(), 0);
}

TEST_F(LitterStatisticsTest, TheStockDataEntryOpensTheAnimalTheYoungBecame)
{
    buildHerd();
    loadFor(m_bella);
    QSignalSpy opened(&m_tree, &Litter::openParent);
    // Row 1 is the second of the mother's two litters.
    const QModelIndex late = m_tree.model()->index(1, 0);
    const QModelIndex strength = m_tree.model()->index(1, 0, late);
    QModelIndex third;
    for (int row = 0; row < m_tree.model()->rowCount(strength); ++row) {
        if (m_tree.model()->index(row, Litter::RealIdColumn, strength).data().toString() == m_late + "j3")
            third = m_tree.model()->index(row, 0, strength);
    }
    ASSERT_TRUE(third.isValid());
    menuOn(third); // taken into the stock as Cleo
    entry("Stammdaten aufrufen")->trigger();
    ASSERT_EQ(opened.size(), 1);
    // A stock jump carries the stock key and an empty litter key.
    EXPECT_EQ(opened.first(), QVariantList({m_cleo, QString()}));
}

TEST_F(LitterStatisticsTest, LargestAndSmallestLitterFollowTheirRules)
{
    // In each case the tally must count every size, including zeros. A zero after the first litter
    // pins smallest at 0, so {4, 0, 2, 6} ends with smallest 0. A zero as the first size is not
    // taken as smallest, so {0, 3} ends with smallest 3.
    struct Case { const char *name; QList<unsigned> sizes; unsigned largest, smallest; };
    const QList<Case> cases = {
        {"growing", {3, 5, 2}, 5, 2},
        {"an empty litter among others sets the smallest to 0 for good", {4, 0, 2, 6}, 6, 0},
        {"an empty first litter waits for the next", {0, 3}, 3, 3},
        {"none", {}, 0, 0},
    };
    for (const Case &c : cases) {
        // Labels any failure with the case's name.
        SCOPED_TRACE(c.name);
        LitterTally tally;
        for (const unsigned size : c.sizes)
            tally.addSize(size);
        EXPECT_EQ(tally.largest, c.largest);
        EXPECT_EQ(tally.smallest, c.smallest);
        EXPECT_EQ(tally.litters, unsigned(c.sizes.size()));
    }
}

// The pair's two shared litters hold four young: 3 and 1, giving max 3, min 1 and 2 per litter.
// The female handed over and then dead, and the reserved male dead of disease, both count as dead
// (2, so mortality is 2 of 4 = 50.00 %) and not as given away (0). The second litter's female
// counts as taken over, and the third young as available.
TEST_F(LitterStatisticsTest, APairsStatisticsCountItsLittersSexesAndStates)
{
    const QString dora = addFemale("Dora");
    const QString bruno = m_builder->addStammtier("Bruno", "männlich").simplified();
    const QString first = m_builder->addWurf(dora, bruno, "01.01.2025").simplified();
    // Handed over and dead: dead. Reserved and dead: dead, and still reserved.
    addYoung(first, 1, "weiblich", "01.03.2025", "Meier", "01.04.2025");
    reserve(addYoung(first, 2, "männlich", {}, {}, {}, "Krankheit"), 0, "Schulz");
    addYoung(first, 3, "männlich");
    const QString second = m_builder->addWurf(dora, bruno, "01.01.2026").simplified();
    // The last argument links this young to a new stock animal, which makes it count as taken
    // over.
    addYoung(second, 1, "weiblich", {}, {}, {}, {}, m_builder->addStammtier("Ella", "weiblich").simplified());
    // A litter of another father does not count for the pair.
    litterOf(dora, m_builder->addStammtier("Max", "männlich").simplified(), "01.06.2025", {"weiblich"});

    WurfWerte view;
    ASSERT_TRUE(view.loadPair(dora, bruno));
    const QString html = WurfWerte::pairHtml(dora, bruno);
    EXPECT_TRUE(html.startsWith("<qt><table cellpadding=6 cellspacing=0>"));
    EXPECT_EQ(htmlOfTally(html, "Gemeinsame Würfe:</b>"), "2");
    EXPECT_EQ(htmlOfTally(html, "max.</td>"), "3");
    EXPECT_EQ(htmlOfTally(html, "min.</td>"), "1");
    EXPECT_EQ(htmlOfTally(html, "p.Wurf</td>"), "2");
    EXPECT_EQ(htmlOfTally(html, "Gesamt</td>"), "4");
    EXPECT_EQ(htmlOfTally(html, "weibl.</td>"), "2");
    EXPECT_EQ(htmlOfTally(html, "männl.</td>"), "2");
    EXPECT_EQ(htmlOfTally(html, "abgegeben</td>"), "0");
    EXPECT_EQ(htmlOfTally(html, "verstorben</td>"), "2");
    EXPECT_EQ(htmlOfTally(html, "übernommen</td>"), "1");
    EXPECT_EQ(htmlOfTally(html, "abgabefähig</td>"), "1");
    EXPECT_TRUE(html.contains("<b>50 %</b></td><td align=\"center\" colspan=2><b>50 %</b>"));
    EXPECT_TRUE(html.contains("<b>0.00 %</b>")) << "no young of unknown sex";
    EXPECT_TRUE(html.contains("Jungtiersterblichkeit:</b></td><td colspan=2 align=\"right\"><b>50.00 %</b>"));
    EXPECT_TRUE(html.contains("reserviert</td>"));
    EXPECT_TRUE(html.contains("davon</td><td bgcolor=#F3F3F3><b>1</b></td><td align=\"left\" colspan=2 "
                              "bgcolor=#F3F3F3>reserviert"))
        << "the reserved young that died is still counted as reserved";
    // clearText empties the browser that loadPair filled.
    EXPECT_FALSE(view.browser()->toPlainText().isEmpty());
    view.clearText();
    EXPECT_TRUE(view.browser()->toPlainText().isEmpty());
}

// One female among three young gives 33.3 % and two males give 66.7 %, which is three significant
// digits. The unknown share and the loss and age rates use two decimals. A pair with no litters
// reports 0 per litter rather than dividing by zero, and shows its mortality as "0 %".
TEST_F(LitterStatisticsTest, SharesAndLossesAreFormattedAsTheStatisticsShowThem)
{
    const QString dora = addFemale("Dora");
    const QString bruno = m_builder->addStammtier("Bruno", "männlich").simplified();
    litterOf(dora, bruno, "01.01.2025", {"weiblich", "männlich", "männlich"});
    const QString html = WurfWerte::pairHtml(dora, bruno);
    EXPECT_TRUE(html.contains("<b>33.3 %</b>")) << "one female among three young";
    EXPECT_TRUE(html.contains("<b>66.7 %</b>"));
    EXPECT_TRUE(html.contains("<b>0.00 %</b>")) << "no young of unknown sex";
    EXPECT_EQ(htmlOfTally(html, "p.Wurf</td>"), "3");
    // No young died, and all three count as having reached the hand-over age.
    EXPECT_TRUE(html.contains("<b>0.00 %</b></td><td></td></tr><tr><td colspan=2 bgcolor=#D5EAEA><b>Abgabealter "
                              "erreicht:</b></td><td colspan=2 align=\"right\"><b>100.00 %</b>"));

    const QString lonely = addFemale("Lonely");
    const QString none = WurfWerte::pairHtml(lonely, bruno);
    EXPECT_EQ(htmlOfTally(none, "Gemeinsame Würfe:</b>"), "0");
    EXPECT_EQ(htmlOfTally(none, "p.Wurf</td>"), "0");
    EXPECT_TRUE(none.contains("Jungtiersterblichkeit:</b></td><td colspan=2 align=\"right\"><b>0 %</b>"));
}

// The male's report lists four litters with three partners, each linked as "AZ:" plus the
// partner's key with the count of shared litters. A name holding markup is escaped, so "<" becomes
// "&lt;" and "&" becomes "&amp;". Three dead among 15 young prints as 20 %.
TEST_F(LitterStatisticsTest, AnAnimalsStatisticsListItsPartnersWithLinksAndEscapedNames)
{
    buildHerd();
    const QString rogue = addFemale("<i>Rosa & Co</i>");
    litterOf(rogue, m_bruno, "01.02.2025", {"weiblich"});
    const QString html = WurfDaten::animalHtml(m_bruno, true);
    EXPECT_TRUE(html.contains("<b>Nachkommen von <b>Bruno</b></b>"));
    EXPECT_EQ(htmlOfTally(html, "Ges.</td>"), "4");
    EXPECT_TRUE(html.contains("Würfe/Partner:</b></td><td></td><td>2</td><td align=\"right\">mit</td><td colspan=4 "
                              "align=\"left\"><b><a href=\"AZ:" + m_bella + "\">Bella</a>"));
    EXPECT_TRUE(html.contains("<td>1</td><td align=\"right\">mit</td><td colspan=4 align=\"left\"><b><a href=\"AZ:" +
                              m_cleo + "\">Cleo</a>"));
    EXPECT_TRUE(html.contains(">&lt;i&gt;Rosa &amp; Co&lt;/i&gt;</a>"));
    EXPECT_FALSE(html.contains("<i>Rosa"));
    EXPECT_EQ(htmlOfTally(html, "Gesamt</td>"), "15");
    EXPECT_TRUE(html.contains("Jungtiersterblichkeit:</b></td><td colspan=3 align=\"right\"><b>20 %</b>"))
        << "3 dead of 15 young, 3 significant digits";

    EXPECT_TRUE(WurfDaten::animalHtml(m_bella, false).contains("<b>Würfe von <b>Bella</b></b>"));
    // A young's key produces the JUNGTIER header and a no-data notice instead of litter figures.
    const QString young = WurfDaten::animalHtml(m_late + "j1", false);
    EXPECT_TRUE(young.contains("<b>JUNGTIER</b>"));
    EXPECT_TRUE(young.contains("keine Daten verfügbar..."));
    const QString nothing = WurfDaten::animalHtml(addFemale("Ohne"), false);
    EXPECT_FALSE(nothing.contains("Würfe/Partner:")) << "no litters, no partner rows";
    EXPECT_EQ(htmlOfTally(nothing, "p.Wurf</td>"), "0");

    // A link click in the browser is passed on as openMaeuser with the same URL.
    WurfDaten view;
    QSignalSpy links(&view, &WurfDaten::openMaeuser);
    ASSERT_TRUE(view.loadParents(m_bella, m_bruno));
    EXPECT_TRUE(view.browser()->toHtml().contains("Bella"));
    emit view.browser()->anchorClicked(QUrl("AZ:" + m_bella));
    ASSERT_EQ(links.size(), 1);
    EXPECT_EQ(links.first().first().toUrl(), QUrl("AZ:" + m_bella));
}

TEST_F(LitterStatisticsTest, APairsLitterTreeShowsEachYoungsStateAndJumps)
{
    buildHerd();
    Wuerfe tree;
    // loadWuerfe returns false when the two animals share no litter.
    EXPECT_FALSE(tree.loadWuerfe(m_cleo, m_bella)) << "no litters";
    ASSERT_TRUE(tree.loadWuerfe(m_bella, m_bruno));
    SpecialItemModel &model = *tree.model();
    ASSERT_EQ(model.rowCount(), 2);
    // Newest litter first.
    const QModelIndex late = model.index(0, 0);
    EXPECT_EQ(model.index(0, Litter::RealIdColumn).data().toString(), m_late);
    EXPECT_EQ(late.data().toString(), "vom 01.03.2025");
    // The colour column of a litter row holds the mother's age at birth text.
    EXPECT_EQ(model.index(0, Litter::ColourColumn).data().toString(), "Alter b.W.: 14 Monate");
    EXPECT_TRUE(tree.view()->isExpanded(late));
    ASSERT_EQ(model.rowCount(late), 11);
    auto young = [&](int number) {
        for (int row = 0; row < model.rowCount(late); ++row) {
            if (model.index(row, Litter::RealIdColumn, late).data().toString() == m_late + "j" + QString::number(number))
                return model.index(row, 0, late);
        }
        return QModelIndex();
    };
    auto text = [&](int number, int column) { return young(number).siblingAtColumn(column).data().toString(); };
    EXPECT_EQ(text(10, Litter::CodeColumn), "") << "stillborn: no code";
    // QIcon has no value equality, so both icons are rendered to 20x12 images and compared.
    EXPECT_EQ(QIcon(young(10).data(Qt::DecorationRole).value<QIcon>()).pixmap(20, 12).toImage(),
              LitterIcons::stillborn().pixmap(20, 12).toImage());
    EXPECT_EQ(text(8, Litter::CodeColumn), "10") << "handed over, then dead";
    EXPECT_EQ(text(9, Litter::CodeColumn), "11");
    EXPECT_EQ(text(4, Litter::CodeColumn), "6");
    EXPECT_EQ(text(4, Litter::BuyerColumn), "Meier") << "the reserving buyer before the hand-over";
    EXPECT_EQ(text(2, Litter::CodeColumn), "4");
    EXPECT_EQ(text(3, Litter::CodeColumn), "5");

    QSignalSpy jumps(&tree, &Wuerfe::mausJumper);
    QSignalSpy buyers(&tree, &Wuerfe::openAbnehmerZPA);
    auto menuOn = [&](const QModelIndex &index) {
        tree.view()->setCurrentIndex(index);
        tree.popTheContextMenu(QPoint(1, 1));
        tree.contextMenu()->hide();
    };
    menuOn(late);
    const QList<QAction *> actions = tree.menuActions(); // stock, young, buyer, open, close
    // A litter row disables the stock and young jumps, but expanding it stays enabled.
    EXPECT_FALSE(actions[0]->isEnabled()) << "a litter row";
    EXPECT_FALSE(actions[1]->isEnabled());
    EXPECT_TRUE(actions[3]->isEnabled());
    menuOn(young(1));
    EXPECT_FALSE(actions[0]->isEnabled()) << "never taken into the stock";
    EXPECT_TRUE(actions[1]->isEnabled());
    actions[1]->trigger();
    menuOn(young(3));
    ASSERT_TRUE(actions[0]->isEnabled());
    actions[0]->trigger();
    menuOn(young(7));
    // The buyer entry is enabled only while a buyer directory is installed; the installed stub
    // just returns an empty string.
    EXPECT_FALSE(actions[2]->isEnabled()) << "the buyer directory's door is closed";
    YoungSales::buyerDirectory.install([](QWidget *, const QString &, const QString &) { return QString(); });
    menuOn(young(7));
    EXPECT_TRUE(actions[2]->isEnabled());
    YoungSales::buyerDirectory.close();
    // gotoAbn is called after the directory has been closed and still emits openAbnehmerZPA for
    // the current young, with the buyer's name and the young's key.
    tree.gotoAbn();
    // The young entry on young 1 emits that young's key, and the stock entry on young 3 emits the
    // stock key of the animal it became.
    EXPECT_EQ(jumps.size(), 2);
    EXPECT_EQ(jumps.at(0).first().toString(), m_late + "j1");
    EXPECT_EQ(jumps.at(1).first().toString(), m_cleo);
    ASSERT_EQ(buyers.size(), 1);
    EXPECT_EQ(buyers.first(), QVariantList({"Schulz", m_late + "j7"}));
    actions[4]->trigger();
    EXPECT_FALSE(tree.view()->isExpanded(late));
    // clearWuerfe removes every row from the model.
    tree.clearWuerfe();
    EXPECT_EQ(model.rowCount(), 0);
}
