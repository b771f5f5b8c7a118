/*
 * Tests the dialog that reports the inbreeding of the offspring of a chosen female and male,
 * against a small data folder built by DataFolderBuilder. The fixture stores animals and their
 * parents, then reloads the stock name lists that the dialog's boxes are filled from. Each test
 * drives the dialog the way a user would, through the combo boxes, the mode and depth buttons, the
 * view list and clicked links. It then compares what the browsers show with PureInzCalc and
 * AhnenCalc output passed through the same HTML-to-text step. A seeded thirty-generation colony
 * gives a pedigree large enough to fill the capped pair list. The MessageBoxes hook stands in for
 * the user's answers to any question the dialog asks.
 */
#include "AhnenCalc.h"
#include "DataFolderBuilder.h"
#include "EBaumWidget.h"
#include "ExpBaumWidget.h"
#include "MainInzuchtDlg.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoredParents.h"
#include "PureInzCalc.h"
#include "StoreStockNames.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QSet>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

// Both the expected HTML and the dialog's browser go through a QTextBrowser, so the comparisons
// check content rather than markup formatting.
QString plain(const QString &html)
{
    QTextBrowser browser;
    browser.setHtml(html);
    return browser.toPlainText();
}

class MainInzuchtDlgTest : public ::testing::Test
{
protected:
    // storeParents takes mother, father, child: Anton has Oma and Opa, while Berta has only Opa,
    // with an empty mother. Xaver gets no parents at all.
    void SetUp() override
    {
        // Anton and Berta are half-siblings through Opa; Zora and Xaver come later in the lists.
        m_opa = m_folder.addStammtier("Opa", "männlich");
        m_oma = m_folder.addStammtier("Oma", "weiblich");
        m_anton = m_folder.addStammtier("Anton", "männlich");
        m_berta = m_folder.addStammtier("Berta", "weiblich");
        m_xaver = m_folder.addStammtier("Xaver", "männlich");
        storeParents(m_oma, m_opa, m_anton);
        storeParents("", m_opa, m_berta);
        // The name lists are reloaded only after all animals exist, so that they include every
        // animal added above.
        ObjectDataStore::instance().stockNames().reloadMaennchenLists();
        ObjectDataStore::instance().stockNames().reloadWeibchenLists();
    }
    void TearDown() override { m_folder.close(); }

    static void choose(QComboBox *box, const QString &text)
    {
        // setCurrentText on its own does not emit textActivated, because Qt emits that signal only
        // for user activation. The emit by hand makes the dialog react as if the entry had been
        // picked.
        box->setCurrentText(text);
        emit box->textActivated(text);
    }

    // A closed colony: six founders, then 30 generations of four animals whose
    // parents come from the generation before. The last generation's names.
    std::pair<QStringList, QStringList> buildColony()
    {
        // The fixed seed gives the same colony on every run, so the most inbred pair and its
        // length of pair list stay the same from run to run.
        QRandomGenerator random(30);
        QStringList females, males;
        // With i % 2, even indices become females and odd ones males, giving three founders of
        // each sex.
        for (int i = 0; i < 6; ++i) {
            const bool male = i % 2;
            const QString key = m_folder.addStammtier(QString("Gründer %1").arg(i), male ? "männlich" : "weiblich");
            (male ? males : females).append(key);
        }
        // These lists hold display names rather than keys, because the dialog boxes are chosen by
        // text. They are cleared in each generation, so after the loop they hold only generation
        // 30.
        QStringList lastFemales, lastMales;
        for (int g = 1; g <= 30; ++g) {
            QStringList nextFemales, nextMales;
            lastFemales.clear();
            lastMales.clear();
            for (int i = 0; i < 4; ++i) {
                const bool male = i % 2;
                // The generation is padded to two digits, for example "K07-3", so the later search
                // for "K29" finds exactly generation 29.
                const QString name = QString("K%1-%2").arg(g, 2, 10, QChar('0')).arg(i);
                const QString key = m_folder.addStammtier(name, male ? "männlich" : "weiblich");
                // Parents are drawn from the previous generation's keys; for generation 1 these
                // are the founders. Repeated draws may give full siblings or the same parent
                // twice.
                storeParents(females[random.bounded(int(females.size()))], males[random.bounded(int(males.size()))], key);
                (male ? nextMales : nextFemales).append(key);
                (male ? lastMales : lastFemales).append(name);
            }
            // Only now does the new generation become the pool of parents, so animals of one
            // generation never parent each other.
            females = nextFemales;
            males = nextMales;
        }
        ObjectDataStore::instance().stockNames().reloadMaennchenLists();
        ObjectDataStore::instance().stockNames().reloadWeibchenLists();
        return {lastFemales, lastMales};
    }

    DataFolderBuilder m_folder;
    QString m_opa, m_oma, m_anton, m_berta, m_xaver;
};

// The report's text in reading order, with its links.
struct ShownReport
{
    QString text;
    QStringList links;
};
// Walks every text block and every fragment in document order and collects the href of each anchor
// fragment. The links therefore come out in the order the reader sees them.
ShownReport shownReport(const QTextBrowser &browser)
{
    ShownReport shown{browser.toPlainText(), {}};
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            if (fragment.fragment().charFormat().isAnchor())
                shown.links.append(fragment.fragment().charFormat().anchorHref());
    return shown;
}

TEST_F(MainInzuchtDlgTest, opensWithTheFirstPairAndItsCoefficient)
{
    MainInzuchtDlg dialog;
    EXPECT_EQ(dialog.windowTitle(), "Ermittlung des Inzuchtkoeffizienten");
    EXPECT_EQ(dialog.maleBox()->currentText(), "Anton");
    EXPECT_EQ(dialog.femaleBox()->currentText(), "Berta");
    EXPECT_EQ(dialog.maleId(), m_anton);
    EXPECT_EQ(dialog.femaleId(), m_berta);
    dialog.resize(900, 700);
    dialog.show();
    // On opening, the first male and the first female in the lists are chosen, along with mode
    // button 2 and depth button 0.
    EXPECT_EQ(dialog.heading()->text(), "Berechnung für die Nachkommen von Anton und Berta - (max. 5 Gen.)");
    EXPECT_TRUE(dialog.modeButton(2)->isChecked());
    EXPECT_TRUE(dialog.depthButton(0)->isChecked());
    EXPECT_EQ(dialog.viewStack()->currentIndex(), 0);

    const PureInzCalc calc(m_berta, m_anton);
    EXPECT_GT(calc.coefficient(), 0.0);
    // The coefficient stands above the pairs; every pair is a row with a link to its ancestor.
    const ShownReport shown = shownReport(*dialog.inzBrowser());
    // Anton and Berta share only Opa, reached by one step from each. Counting Opa himself, the
    // path has 1+1+1 = 3 links, so (1/2)^3 = 0.125 for a founder with no inbreeding of his own.
    const qsizetype summary = shown.text.indexOf("beträgt 0.125 man spricht von Inzucht.");
    const qsizetype rows = shown.text.indexOf("Gemeinsamer Vorfahre");
    ASSERT_GE(summary, 0) << shown.text.toStdString();
    EXPECT_LT(summary, rows);
    EXPECT_LT(shown.text.indexOf("Inzuchtkoeffizient"), summary);
    EXPECT_TRUE(shown.text.contains("Opa\nmv\nvv\n0.125")) << shown.text.toStdString();
    EXPECT_GT(shown.text.indexOf("Der Wert ist natürlich nur so gut wie die Stammbaumtiefe!"), rows);
    // Each ancestor row carries an "AB:" link with that ancestor's key, and there is exactly one
    // such row here.
    EXPECT_EQ(shown.links, QStringList{"AB:" + m_opa});
    EXPECT_FALSE(shown.text.contains("Weitere Pfadpaare")) << "the list is complete";

    // The other views are computed when shown, with the depth chosen.
    dialog.depthButton(1)->click();
    EXPECT_EQ(dialog.depth(), 10);
    EXPECT_TRUE(dialog.heading()->text().endsWith("- (max. 10 Gen.)"));
    // The ancestor-loss view stays empty until it is raised, which shows that it is computed only
    // when shown.
    EXPECT_TRUE(dialog.verlustBrowser()->toPlainText().isEmpty());
    dialog.viewList()->setCurrentRow(1);
    dialog.raiseTheWidget(dialog.viewList()->currentItem());
    EXPECT_EQ(dialog.viewStack()->currentIndex(), 1);
    // The dialog's views must match a calculation run with the depth of 10 that was just chosen,
    // not the default depth of 5.
    AhnenCalc ahnen(m_berta, m_anton, 10);
    EXPECT_EQ(dialog.verlustBrowser()->toPlainText(), plain(ahnen.ahnenverlustHtml()));
    dialog.viewList()->setCurrentRow(2);
    dialog.raiseTheWidget(dialog.viewList()->currentItem());
    EXPECT_EQ(dialog.blutBrowser()->toPlainText(), plain(ahnen.blutanteilHtml()));

    dialog.depthButton(2)->click();
    EXPECT_EQ(dialog.depth(), 50);
    // Depth button 2 sets a depth of 50 but labels the heading as unbounded.
    EXPECT_TRUE(dialog.heading()->text().endsWith("- (unbegrenzt)"));
}

TEST_F(MainInzuchtDlgTest, maleModeComputesFromHisParentsUnderHisName)
{
    MainInzuchtDlg dialog;
    dialog.resize(900, 700);
    dialog.show();
    // Mode 0 calculates for Anton himself, using his parents Oma and Opa as the pair while naming
    // him in the heading.
    dialog.modeButton(0)->click();
    EXPECT_EQ(dialog.femaleId(), m_oma);
    EXPECT_EQ(dialog.maleId(), m_opa);
    EXPECT_EQ(dialog.heading()->text(), "Berechnung für Anton - (max. 5 Gen.)");
    EXPECT_EQ(dialog.inzBrowser()->toPlainText(), plain(PureInzCalc(m_oma, m_opa).htmlReport()));

    // Berta has no recorded mother.
    dialog.modeButton(1)->click();
    // Berta's missing mother gives an empty female key, and the mode still switches and names her.
    EXPECT_EQ(dialog.femaleId(), "");
    EXPECT_EQ(dialog.maleId(), m_opa);
    EXPECT_EQ(dialog.heading()->text(), "Berechnung für Berta - (max. 5 Gen.)");
}

TEST_F(MainInzuchtDlgTest, longHeadingIsCutInStepsOfThree)
{
    // As long as the name column holds (50 characters).
    const QString longName = QString("Sehr langer Name ").repeated(3).trimmed();
    ASSERT_EQ(longName.size(), 50);
    const QString male = m_folder.addStammtier(longName, "männlich");
    ObjectDataStore::instance().stockNames().reloadMaennchenLists();
    MainInzuchtDlg dialog;
    dialog.resize(700, 700);
    dialog.show();
    choose(dialog.maleBox(), longName);
    EXPECT_EQ(dialog.maleId(), male);
    const QString heading = dialog.heading()->text();
    ASSERT_TRUE(heading.endsWith("...")) << heading.toStdString();
    const QString full = "Berechnung für die Nachkommen von " + longName + " und Berta - (max. 5 Gen.)";
    const QString kept = heading.chopped(3);
    EXPECT_TRUE(full.startsWith(kept));
    // The heading is cut until it fits the window, then "..." is added. The number of characters
    // removed is always a multiple of three.
    EXPECT_EQ((full.size() - kept.size()) % 3, 0);
}

TEST_F(MainInzuchtDlgTest, linksAskBeforeLeavingForAStockAnimal)
{
    QList<MessageRequest> asked;
    int answer = 1;
    // The hook records each question and returns `answer` as the index of the pressed button; with
    // buttons "&Ja" and "&Nein", 0 is yes and 1 is no.
    MessageBoxes::setHook([&](const MessageRequest &request) {
        asked.append(request);
        return answer;
    });
    MainInzuchtDlg dialog;
    dialog.show();
    struct Case { const char *url; bool asks; };
    // Per this table, only "AB:u12" and "HK:3" pass without a question. Every other link, in
    // either case of prefix, asks before leaving.
    const Case cases[] = {{"AB:u12", false}, {"HK:3", false}, {"ab:17", true}, {"AB:17", true}, {"A:17", true}, {"AZ:17", true}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        asked.clear();
        emit dialog.blutBrowser()->anchorClicked(QUrl(c.url));
        EXPECT_EQ(asked.size(), c.asks ? 1 : 0);
        EXPECT_TRUE(dialog.isVisible()) << "refused or not a stock animal: the dialog stays";
        EXPECT_TRUE(dialog.chosenId().isNull());
    }
    asked.clear();
    ASSERT_EQ(asked.size(), 0);
    answer = 0;
    // Answering 0 ("&Ja") accepts the dialog and passes the clicked key back through chosenId.
    emit dialog.inzBrowser()->anchorClicked(QUrl("ab:" + m_anton));
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked.first().title, "Wechseln?");
    EXPECT_EQ(asked.first().buttons, QStringList({"&Ja", "&Nein"}));
    EXPECT_EQ(asked.first().defaultButton, 0);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.chosenId(), m_anton);
}

TEST_F(MainInzuchtDlgTest, aForeignBredLinkOpensItsEntryAndTheDialogStays)
{
    const QString stranger = m_folder.addFremdtier("Fremder", "männlich").trimmed();
    MainInzuchtDlg dialog;
    dialog.show();
    QString opened;
    // The zero-delay timer fires inside the modal loop of the entry that the link opens. It
    // records the entry's class and closes it, so the emit below can return.
    QTimer::singleShot(0, [&opened] {
        if (QWidget *entry = QApplication::activeModalWidget()) {
            opened = QString::fromLatin1(entry->metaObject()->className());
            entry->close();
        }
    });
    emit dialog.blutBrowser()->anchorClicked(QUrl("ab:" + stranger));
    EXPECT_EQ(opened, "OldieInDlg");
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(dialog.chosenId().isNull());
}

TEST_F(MainInzuchtDlgTest, pedigreeViewOpensThePreviewEveryTime)
{
    MainInzuchtDlg dialog;
    QList<QPair<QString, QString>> previews;
    // The callback records which pair is current each time the pedigree preview opens.
    dialog.setPreviewShown([&](ExpBaumWidget &preview) {
        const auto &boxes = preview.chart()->drawnBoxes();
        Q_UNUSED(boxes);
        previews.append({dialog.femaleId(), dialog.maleId()});
    });
    dialog.viewList()->setCurrentRow(3);
    dialog.raiseTheWidget(dialog.viewList()->currentItem());
    // Raising the same pedigree item twice opens the preview twice, while the stack stays on its
    // first page.
    dialog.raiseTheWidget(dialog.viewList()->currentItem());
    EXPECT_EQ(previews.size(), 2);
    EXPECT_EQ(dialog.viewStack()->currentIndex(), 0) << "the stack keeps its page";
    // While the pedigree is the current view, another animal opens it again.
    dialog.modeButton(0)->click();
    ASSERT_EQ(previews.size(), 3);
    EXPECT_EQ(previews.last(), qMakePair(m_oma, m_opa));
}

TEST_F(MainInzuchtDlgTest, foreignListsGiveTheIdAfterTheLastDash)
{
    const QString stranger = m_folder.addFremdtier("Fremder", "männlich");
    MainInzuchtDlg dialog;
    // Each call switches the male box between foreign and stock animals. The first call shows the
    // one foreign male, whose id the dialog takes from the text after the last dash; the second
    // returns to the stock list.
    dialog.setStammOldie_Maennlich();
    ASSERT_EQ(dialog.maleBox()->count(), 1);
    EXPECT_TRUE(dialog.maleBox()->currentText().startsWith("Fremder"));
    EXPECT_EQ(dialog.maleId(), stranger);
    dialog.setStammOldie_Maennlich();
    EXPECT_EQ(dialog.maleBox()->currentText(), "Anton");
    EXPECT_EQ(dialog.maleId(), m_anton);

    // No foreign females: the empty box stops the calculation and keeps the views.
    const QString before = dialog.inzBrowser()->toPlainText();
    // There are no foreign females, so the box is left empty and the report keeps its earlier text
    // instead of being recomputed.
    dialog.setStammOldie_Weiblich();
    EXPECT_EQ(dialog.femaleBox()->count(), 0);
    EXPECT_EQ(dialog.inzBrowser()->toPlainText(), before);
}

TEST_F(MainInzuchtDlgTest, unlimitedDepthOnAThirtyGenerationColonyAnswersEveryView)
{
    const auto [females, males] = buildColony();
    MainInzuchtDlg dialog;
    choose(dialog.maleBox(), males.last());
    choose(dialog.femaleBox(), females.last());
    // In each of the three computed views, the depth is switched to unbounded and back. Each view
    // must answer on the thirty-generation colony without hanging.
    for (const int row : {0, 1, 2}) {
        SCOPED_TRACE(row);
        dialog.viewList()->setCurrentRow(row);
        dialog.raiseTheWidget(dialog.viewList()->currentItem());
        dialog.depthButton(2)->click();
        dialog.depthButton(0)->click();
    }
    dialog.depthButton(2)->click();
    // An unbounded blood-share view reaches back at least to generation 29.
    EXPECT_TRUE(dialog.blutBrowser()->toPlainText().contains("K29"));
}

TEST_F(MainInzuchtDlgTest, TheMostInbredPairOfTheColonyShowsItsThousandRowsAndTheRest)
{
    const auto [females, males] = buildColony();
    // The pair of the last generation with the highest coefficient.
    QString female, male;
    // There are only 2 × 2 candidate pairs from the last generation. The one with the highest
    // coefficient is the surest to exceed the list's cap.
    double highest = -1;
    ObjectDataStore &store = ObjectDataStore::instance();
    for (const QString &f : females)
        for (const QString &m : males)
            if (const double value = PureInzCalc(store.stockNames().getStammIdByName(f), store.stockNames().getStammIdByName(m)).coefficient();
                value > highest) {
                highest = value;
                female = f;
                male = m;
            }
    const PureInzCalc calc(store.stockNames().getStammIdByName(female), store.stockNames().getStammIdByName(male));
    // The pair list stops at 1000 entries; rest() holds the sum of the pairs that are not listed.
    ASSERT_EQ(calc.pairs().size(), 1000) << "the list is cut";
    ASSERT_FALSE(calc.isComplete());
    EXPECT_TRUE(calc.htmlReport().contains("<tr><td colspan=3><i>Weitere Pfadpaare sind nicht einzeln aufgeführt; sie "
                                           "ergeben zusammen:</i></td><td align=\"center\">"
                                           + PureInzCalc::numberText(calc.rest()) + "</td></tr>"));

    MainInzuchtDlg dialog;
    dialog.resize(900, 700);
    dialog.show();
    choose(dialog.maleBox(), male);
    // The time runs from choosing the second animal to the first drawing of the report. It is only
    // recorded, with no limit asserted.
    QElapsedTimer timer;
    timer.start();
    choose(dialog.femaleBox(), female);
    QCoreApplication::processEvents();
    dialog.inzBrowser()->viewport()->grab(); // the first screen drawn
    const qint64 shownAfter = timer.elapsed();
    RecordProperty("shownAfterMs", int(shownAfter));

    const ShownReport shown = shownReport(*dialog.inzBrowser());
    // One link per listed pair: the 1000 rows carry 1000 "AB:" links, and the closing rest row
    // carries none.
    EXPECT_EQ(shown.links.size(), 1000);
    EXPECT_EQ(shown.links.first(), "AB:" + calc.pairs().first().ancestor);
    const qsizetype summary = shown.text.indexOf("beträgt " + PureInzCalc::numberText(calc.coefficient()));
    ASSERT_GE(summary, 0);
    EXPECT_LT(summary, shown.text.indexOf("Gemeinsamer Vorfahre")) << "the coefficient is seen first";
    const qsizetype rest = shown.text.indexOf("Weitere Pfadpaare sind nicht einzeln aufgeführt; sie ergeben zusammen:\n"
                                              + PureInzCalc::numberText(calc.rest()));
    // The rest row must come after the last listed pair's dam path, and the closing remark must
    // come after the rest row.
    EXPECT_GT(rest, shown.text.lastIndexOf(calc.pairs().last().damPath)) << "the closing row follows the last pair";
    EXPECT_GT(shown.text.indexOf("Der Wert ist natürlich"), rest);
    // The visible part holds the coefficient before anything is scrolled.
    const QRect seen = dialog.inzBrowser()->viewport()->rect();
    QTextCursor found = dialog.inzBrowser()->document()->find("beträgt");
    ASSERT_FALSE(found.isNull());
    // The word "beträgt" must lie inside the viewport as drawn, so the coefficient can be read
    // without scrolling.
    EXPECT_TRUE(seen.contains(dialog.inzBrowser()->cursorRect(found).center()));
}

TEST_F(MainInzuchtDlgTest, ScreenshotOfTheDialogAndThePreview)
{
    MainInzuchtDlg dialog;
    dialog.resize(900, 700);
    dialog.show();
    // The images go into a screenshots folder next to the binary's parent folder, which is created
    // if it is missing.
    const QString folder = QCoreApplication::applicationDirPath() + "/../screenshots/";
    QDir().mkpath(folder);
    const QImage shot = dialog.grab().toImage();
    EXPECT_TRUE(shot.save(folder + "inbreeding-dialog.png"));
    ExpBaumWidget preview(&dialog, m_berta, m_anton);
    preview.bloodButton()->click();
    preview.colouredButton()->click();
    preview.show();
    const QImage chart = preview.grab().toImage();
    EXPECT_TRUE(chart.save(folder + "pair-pedigree-preview.png"));
    for (const QImage &image : {shot, chart}) {
        QSet<QRgb> colours;
        // Only every third pixel in each direction is sampled. More than five distinct colours
        // shows that the widget actually drew something.
        for (int y = 0; y < image.height(); y += 3)
            for (int x = 0; x < image.width(); x += 3)
                colours.insert(image.pixel(x, y));
        EXPECT_GT(colours.size(), 5) << "not blank";
    }
}

} // namespace
