/*
 * Tests the overview of successful pairings. They cover how pairs are listed and sorted, that
 * pairs whose names read alike still load their own animals, and that each tab is computed once
 * per pair when shown. They also cover how an empty key is reported, what closing and link clicks
 * return, how the partner panel fills a template, and that the dialog draws. Each dialog is new
 * and loads the first listed pair on construction.
 */
#include "LitterFixture.h"

#include "COLOR_.h"
#include "PairDlg.h"
#include "PartnerPanel.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "Wuerfe.h"
#include "WurfDaten.h"
#include "WurfWerte.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QSet>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>

namespace {

class PairDlgTest : public LitterTest
{
protected:
    // Collects every item text in row order, so whole lists can be compared.
    static QStringList texts(const QComboBox *list)
    {
        QStringList all;
        for (int row = 0; row < list->count(); ++row)
            all.append(list->itemText(row));
        return all;
    }
};

} // namespace

TEST_F(PairDlgTest, PairsAreListedSortedAndTheFirstIsLoaded)
{
    buildHerd();
    PairDlg overview;
    EXPECT_EQ(overview.windowTitle(), "Übersicht - erfolgreiche Verpaarungen");
    // By default each pair reads mother first and the list is sorted by that text.
    EXPECT_EQ(texts(overview.pairList()), QStringList({"Bella und Bruno", "Cleo und Bruno"}));
    EXPECT_EQ(overview.motherKey(), m_bella);
    EXPECT_EQ(overview.fatherKey(), m_bruno);
    EXPECT_TRUE(overview.pairPanel()->toPlainText().contains("Bella"));
    EXPECT_TRUE(overview.pairPanel()->toPlainText().contains("Bruno"));
    EXPECT_EQ(overview.litters()->model()->rowCount(), 2) << "the litters tab is shown first";

    // Switching the order re-sorts and loads the first pair of the new list.
    const QString max = addStock("Max", "männlich");
    m_builder->addWurf(m_cleo, max, "01.02.2025");
    PairDlg again;
    EXPECT_EQ(texts(again.pairList()), QStringList({"Bella und Bruno", "Cleo und Bruno", "Cleo und Max"}));
    // Sorting 1 names the father first, re-sorts and loads the new first pair, which is still
    // Bella with Bruno.
    again.selectSorting(1);
    EXPECT_EQ(texts(again.pairList()), QStringList({"Bruno und Bella", "Bruno und Cleo", "Max und Cleo"}));
    EXPECT_EQ(again.motherKey(), m_bella);
    // Row 2 of the father-first order is Max und Cleo.
    again.loadPairSuccess(2);
    EXPECT_EQ(again.motherKey(), m_cleo);
    EXPECT_EQ(again.fatherKey(), max);
}

TEST_F(PairDlgTest, TwoPairsWhoseNamesReadTheSameBothLoad)
{
    const QString max = addStock("Max", "männlich");
    const QString firstAnna = addStock("Anna", "weiblich");
    const QString secondAnna = addStock("Anna", "weiblich");
    m_builder->addWurf(firstAnna, max, "01.01.2025");
    m_builder->addWurf(secondAnna, max, "01.02.2025");
    PairDlg overview;
    // Both rows read the same, so loading by row must go by the keys behind them and not by the
    // text.
    ASSERT_EQ(texts(overview.pairList()), QStringList({"Anna und Max", "Anna und Max"}));
    QStringList mothers;
    for (int row = 0; row < 2; ++row) {
        overview.loadPairSuccess(row);
        mothers.append(overview.motherKey());
    }
    // Both key lists are sorted, because which Anna comes first is not fixed.
    mothers.sort();
    QStringList expected{firstAnna, secondAnna};
    expected.sort();
    EXPECT_EQ(mothers, expected);
    EXPECT_TRUE(m_shown.isEmpty());
}

TEST_F(PairDlgTest, EachTabComputesOncePerPairWhenShown)
{
    buildHerd();
    PairDlg overview;
    // Only the tab shown first is computed on construction.
    EXPECT_TRUE(overview.computed(PairDlg::LittersTab));
    EXPECT_FALSE(overview.computed(PairDlg::PairStatisticsTab));
    EXPECT_TRUE(overview.pairStatistics()->browser()->toPlainText().isEmpty());
    overview.tabs()->setCurrentIndex(PairDlg::PairStatisticsTab);
    EXPECT_TRUE(overview.computed(PairDlg::PairStatisticsTab));
    EXPECT_TRUE(overview.pairStatistics()->browser()->toPlainText().contains("Gemeinsame Würfe:"));
    // Shown again for the same pair: not computed again.
    overview.pairStatistics()->clearText();
    overview.tabs()->setCurrentIndex(PairDlg::AnimalStatisticsTab);
    overview.tabs()->setCurrentIndex(PairDlg::PairStatisticsTab);
    EXPECT_TRUE(overview.pairStatistics()->browser()->toPlainText().isEmpty());

    // Another pair: every flag cleared, the shown tab computed at once.
    overview.loadPairSuccess(1);
    EXPECT_EQ(overview.motherKey(), m_cleo);
    EXPECT_TRUE(overview.computed(PairDlg::PairStatisticsTab));
    EXPECT_FALSE(overview.computed(PairDlg::AnimalStatisticsTab));
    EXPECT_FALSE(overview.computed(PairDlg::LittersTab));
    EXPECT_EQ(overview.litters()->model()->rowCount(), 0);
    EXPECT_TRUE(overview.pairStatistics()->browser()->toPlainText().contains("Gemeinsame Würfe:"));
}

TEST_F(PairDlgTest, APairWithAnEmptyKeyIsReportedAndChangesNothing)
{
    buildHerd();
    PairDlg overview;
    // An empty father key brings up one message and keeps the first pair loaded.
    overview.setPair(m_cleo, QString());
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown.last().title, "Ohhh...");
    EXPECT_EQ(overview.motherKey(), m_bella);
}

TEST_F(PairDlgTest, ClosingStoresTheSizeAndJumpsAcceptWithTheKey)
{
    buildHerd();
    PairDlg overview;
    overview.resize(1234, 654);
    // Accepting also writes the current width and height to the settings.
    overview.ok_pressed();
    EXPECT_EQ(overview.result(), QDialog::Accepted);
    EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::ZuWidth), 1234);
    EXPECT_EQ(ProgramSettings::instance().readInt(SettingId::ZuHeight), 654);

    PairDlg jump;
    // A jump from the litter tree accepts the dialog and keeps the key it jumped to, here the
    // first young of the later litter.
    emit jump.litters()->mausJumper(m_late + "j1");
    EXPECT_EQ(jump.result(), QDialog::Accepted);
    EXPECT_EQ(jump.resultKey(), m_late + "j1");

    // A partner link offers the other partner's pair: "&Verpaarung".
    PairDlg partner;
    // The queued answer makes the next question return button 1, so the dialog switches to Cleo's
    // pair with Bruno.
    m_answers = {1};
    partner.openLink(QUrl("AZ:" + m_cleo));
    EXPECT_EQ(m_shown.last().title, "Wechsel...");
    EXPECT_EQ(partner.motherKey(), m_cleo);
    EXPECT_EQ(partner.fatherKey(), m_bruno);
    // "A" on a stock animal, answered "&Ja", closes with its key.
    m_answers = {0};
    // Unlike the AZ link, this one closes the dialog and does not load another pair.
    partner.openLink(QUrl("a:" + m_bruno));
    EXPECT_EQ(m_shown.last().title, "Wechseln?");
    EXPECT_EQ(partner.result(), QDialog::Accepted);
    EXPECT_EQ(partner.resultKey(), m_bruno);
}

TEST_F(PairDlgTest, ThePartnerPanelShowsDeathAndEscapesStoredTexts)
{
    // Status 3 and a name holding markup give a dead animal whose name must come out escaped.
    const QString dead = addStock("<b>Ruth</b>", "weiblich", "3");
    COLOR_ colour;
    // The template has ten placeholders joined by bars, so the split gives one part per
    // placeholder. Part 0 is the key, 1 the escaped name, 3 the age text, 4 the birth date and 9
    // the sex.
    const QStringList parts = PartnerPanel::html("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10", dead, colour).split('|');
    ASSERT_EQ(parts.size(), 10);
    EXPECT_EQ(parts[0], dead);
    EXPECT_EQ(parts[1], "&lt;b&gt;Ruth&lt;/b&gt;");
    EXPECT_EQ(parts[3], "<font color=#BF0000>tot</font>");
    EXPECT_EQ(parts[4], "01.01.2024");
    EXPECT_EQ(parts[9], "weiblich");
    const QString alive = addStock("Eva", "weiblich");
    const QStringList living = PartnerPanel::html("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10", alive, colour).split('|');
    ASSERT_EQ(living.size(), 10);
    // For a living animal, part 3 gives the age in months.
    EXPECT_TRUE(living[3].endsWith(" Monate"));
}

TEST_F(PairDlgTest, TheOverviewIsDrawn)
{
    buildHerd();
    PairDlg overview;
    overview.resize(1180, 600);
    overview.tabs()->setCurrentIndex(PairDlg::AnimalStatisticsTab);
    overview.show();
    const QImage shot = overview.grab().toImage();
    const QString folder = QStringLiteral(QUIEK_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    EXPECT_TRUE(shot.save(folder + "/pair-overview.png"));
    QSet<QRgb> colours;
    // Every second pixel is sampled; 1180 by 600 gives 590 by 300 points.
    for (int y = 0; y < shot.height(); y += 2)
        for (int x = 0; x < shot.width(); x += 2)
            colours.insert(shot.pixel(x, y));
    // More than eight distinct colours shows that the statistics tab drew more than a background.
    EXPECT_GT(colours.size(), 8);
    overview.hide();
}
