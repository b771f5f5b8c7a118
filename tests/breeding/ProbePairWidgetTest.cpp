/*
 * Drives the pairing dialog through its public slots and checks which page is raised, what the
 * panels and view browsers hold, and when a view is computed again. Each test builds animals
 * through the litter fixture, loads a female and then a male by name, and reads the results
 * through the widget's accessors. The view list stays disabled until both partners are set, and
 * each view's text is computed once per pair. Other tests cover the panels' death and escaped-name
 * display, the switch to foreign animals, links that close the dialog, a young given at
 * construction, and name lists that follow store writes.
 */
#include "LitterFixture.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include "COLOR_.h"
#include "EBaumWidget.h"
#include "ExpBaumWidget.h"
#include "JUNGTIER_.h"
#include "ProbePairWidget.h"
#include "STAMMTIER_.h"
#include "WhenShown.h"
#include "WurfDaten.h"

#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QUrl>

namespace {

// A view computed again replaces what stands in it: a marker left there tells
// that nothing was computed since.
class ProbePairWidgetTest : public LitterTest
{
protected:
    // Reads the plain text of one view's browser; the three helpers share the view index, so a
    // mark and its later check always target the same page.
    static QString text(const ProbePairWidget &pairing, ProbePairWidget::View view)
    {
        return pairing.browser(view)->toPlainText();
    }
    static void mark(const ProbePairWidget &pairing, ProbePairWidget::View view)
    {
        // The helper is static and takes a const widget, so it writes through the browser pointer
        // that the const accessor returns.
        pairing.browser(view)->setPlainText(QStringLiteral("Markierung"));
    }
    static bool marked(const ProbePairWidget &pairing, ProbePairWidget::View view)
    {
        // An exact comparison, so a view that appended to the marker instead of replacing it
        // counts as unmarked.
        return text(pairing, view) == QLatin1String("Markierung");
    }
};

} // namespace

// With an empty key the dialog opens on the introduction page with the view list disabled. Both
// combo boxes lead with a blank entry at index 0, so real names are expected at index 1 or later.
TEST_F(ProbePairWidgetTest, AFemaleAloneLeavesTheIntroductionAndAMaleEnablesTheViews)
{
    buildHerd();
    store().stockNames().reloadWeibchenLists();
    store().stockNames().reloadMaennchenLists();
    ProbePairWidget pairing(nullptr, 800, 600, QString());
    EXPECT_EQ(pairing.windowTitle(), "Squeakbook II");
    EXPECT_EQ(pairing.pages()->currentIndex(), ProbePairWidget::IntroView);
    EXPECT_FALSE(pairing.viewList()->isEnabled());
    EXPECT_EQ(pairing.femaleList()->itemText(0), "");
    EXPECT_EQ(pairing.femaleList()->currentIndex(), 0);
    EXPECT_GE(pairing.femaleList()->findText("Bella"), 1);
    EXPECT_GE(pairing.maleList()->findText("Bruno"), 1);

    // One partner alone fills the female key and panel. The view list stays disabled, and raising
    // a view neither computes it nor leaves the introduction page.
    pairing.loadFrau("Bella");
    EXPECT_EQ(pairing.femaleKey(), m_bella);
    EXPECT_TRUE(pairing.femalePanel()->toPlainText().contains("Bella"));
    EXPECT_FALSE(pairing.viewList()->isEnabled());
    EXPECT_EQ(pairing.pages()->currentIndex(), ProbePairWidget::IntroView);
    pairing.raiseTheWidget(ProbePairWidget::InbreedingView);
    EXPECT_FALSE(pairing.computed(ProbePairWidget::InbreedingView)) << "no view without a pair";
    EXPECT_EQ(pairing.pages()->currentIndex(), ProbePairWidget::IntroView);

    // The male completes the pair: the list becomes enabled, but the page stays on the
    // introduction until a view is chosen.
    pairing.loadMann("Bruno");
    EXPECT_EQ(pairing.maleKey(), m_bruno);
    EXPECT_TRUE(pairing.viewList()->isEnabled());
    EXPECT_EQ(pairing.pages()->currentIndex(), ProbePairWidget::IntroView);
    EXPECT_TRUE(pairing.malePanel()->toPlainText().contains("Bruno"));
}

TEST_F(ProbePairWidgetTest, EachViewComputesOncePerPairAndANewPartnerRecomputesTheShownOne)
{
    buildHerd();
    // A second male lets a partner change be traced through which views get recomputed.
    addStock("Max", "männlich");
    ProbePairWidget pairing(nullptr, 0, 0, QString());
    pairing.loadFrau("Bella");
    pairing.loadMann("Bruno");
    // Choosing the list item raises the inbreeding page and computes its report for Bella and
    // Bruno.
    pairing.getListedWidget(pairing.viewList()->item(ProbePairWidget::InbreedingView));
    EXPECT_EQ(pairing.pages()->currentIndex(), ProbePairWidget::InbreedingView);
    EXPECT_TRUE(text(pairing, ProbePairWidget::InbreedingView).contains("Nachkommen von Bella und Bruno"))
        << text(pairing, ProbePairWidget::InbreedingView).toStdString();
    // The marker then has to survive a trip to statistics and back, which shows the inbreeding
    // result is kept for the pair.
    mark(pairing, ProbePairWidget::InbreedingView);
    pairing.raiseTheWidget(ProbePairWidget::StatisticsView);
    EXPECT_TRUE(pairing.computed(ProbePairWidget::StatisticsView));
    EXPECT_FALSE(pairing.statistics()->browser()->toPlainText().isEmpty());
    pairing.raiseTheWidget(ProbePairWidget::InbreedingView);
    EXPECT_TRUE(marked(pairing, ProbePairWidget::InbreedingView)) << "switching back computes nothing";

    // One ancestor computation serves both of its views.
    pairing.raiseTheWidget(ProbePairWidget::AncestorLossView);
    // Raising only the ancestor-loss view also fills the blood-share browser.
    EXPECT_FALSE(text(pairing, ProbePairWidget::AncestorLossView).isEmpty());
    EXPECT_FALSE(text(pairing, ProbePairWidget::BloodShareView).isEmpty());
    mark(pairing, ProbePairWidget::BloodShareView);
    pairing.raiseTheWidget(ProbePairWidget::BloodShareView);
    pairing.raiseTheWidget(ProbePairWidget::AncestorLossView);
    // The blood-share marker survives raising both views, so neither of them is computed a second
    // time.
    EXPECT_TRUE(marked(pairing, ProbePairWidget::BloodShareView));

    // Another partner: the shown view at once, the others when next shown.
    pairing.raiseTheWidget(ProbePairWidget::InbreedingView);
    // With inbreeding on screen, loading Max recomputes only that page. Statistics and ancestor
    // loss are flagged as not computed, and blood share is left empty until it is raised.
    pairing.loadMann("Max");
    EXPECT_TRUE(text(pairing, ProbePairWidget::InbreedingView).contains("Nachkommen von Bella und Max"));
    EXPECT_FALSE(pairing.computed(ProbePairWidget::StatisticsView));
    EXPECT_FALSE(pairing.computed(ProbePairWidget::AncestorLossView));
    EXPECT_TRUE(text(pairing, ProbePairWidget::BloodShareView).isEmpty());
    pairing.raiseTheWidget(ProbePairWidget::BloodShareView);
    EXPECT_FALSE(text(pairing, ProbePairWidget::BloodShareView).isEmpty());
    // The same partner chosen again loads nothing but computes the shown view again.
    mark(pairing, ProbePairWidget::BloodShareView);
    pairing.loadMann("Max");
    EXPECT_FALSE(marked(pairing, ProbePairWidget::BloodShareView));
    EXPECT_FALSE(text(pairing, ProbePairWidget::BloodShareView).isEmpty());

    // The pedigree opens its own window for the pair every time and leaves the empty page.
    QStringList pedigrees;
    // Runs once the pedigree window is up. The chart is grabbed before its drawn boxes are read,
    // and the first two non-empty keys are joined with 'x' to record the drawn pair before the
    // window is rejected.
    const auto closePreview = [&](ExpBaumWidget *preview) {
        preview->chart()->grab();
        QStringList animals;
        for (const auto &[key, rect] : preview->chart()->drawnBoxes())
            if (!key.isEmpty())
                animals.append(key.trimmed());
        pedigrees.append(animals.mid(0, 2).join('x'));
        preview->reject();
    };
    // Max's key comes from the widget because the key returned by addStock was not kept.
    const QString max = pairing.maleKey();
    // Each run arms a new handler before raising the page, so each of the two windows records its
    // own pair.
    for (int run = 0; run < 2; ++run) {
        whenShown<ExpBaumWidget>(closePreview);
        pairing.raiseTheWidget(ProbePairWidget::PedigreeView);
    }
    ASSERT_EQ(pedigrees.size(), 2);
    EXPECT_EQ(pedigrees[0], pedigrees[1]);
    EXPECT_TRUE(pedigrees[0].split('x').contains(m_bella) && pedigrees[0].split('x').contains(max))
        << pedigrees[0].toStdString();
    // After each window is closed, the page index stays on the pedigree entry.
    EXPECT_EQ(pairing.pages()->currentIndex(), ProbePairWidget::PedigreeView);
}

TEST_F(ProbePairWidgetTest, ThePanelsShowDeathEscapeNamesAndAnUnknownEntryKeepsThePartner)
{
    // Ruth is added with an extra field argument. Her panel then reads dead with a birth date, and
    // its HTML carries the red colour.
    const QString dead = addStock("Ruth", "weiblich", "3");
    const QString marked = addStock("<i>Eve</i>", "weiblich");
    ProbePairWidget pairing(nullptr, 0, 0, QString());
    pairing.loadFrau("Ruth");
    EXPECT_EQ(pairing.femaleKey(), dead);
    EXPECT_TRUE(pairing.femalePanel()->toPlainText().contains("tot, geb. 01.01.2024"));
    EXPECT_TRUE(pairing.femalePanel()->toHtml().contains("#bf0000", Qt::CaseInsensitive));

    // A name with markup shows as literal text, followed by an age in months.
    pairing.loadFrau("<i>Eve</i>");
    EXPECT_EQ(pairing.femaleKey(), marked);
    EXPECT_TRUE(pairing.femalePanel()->toPlainText().contains("<i>Eve</i>"));
    EXPECT_TRUE(pairing.femalePanel()->toPlainText().contains(" Monate, geb. 01.01.2024"));

    // An unknown name produces exactly one message, whose text holds the name HTML-escaped inside
    // bold tags. The previously loaded female stays the partner.
    pairing.loadFrau("<b>Niemand</b>");
    ASSERT_EQ(m_shown.size(), 1);
    EXPECT_EQ(m_shown.last().title, "Ohhh...");
    EXPECT_TRUE(m_shown.last().text.contains("<b>&lt;b&gt;Niemand&lt;/b&gt;</b>"));
    EXPECT_EQ(pairing.femaleKey(), marked);
}

TEST_F(ProbePairWidgetTest, TheListButtonSwitchesToForeignAnimalsAndKeepsThePartner)
{
    buildHerd();
    // The returned key is simplified so it compares equal to the key the widget reports.
    const QString stranger = m_builder->addFremdtier("Fremda", "weiblich").simplified();
    store().stockNames().reloadWeibchenLists();
    ProbePairWidget pairing(nullptr, 0, 0, QString());
    pairing.loadFrau("Bella");
    // The toggle swaps the female combo to foreign animals. The blank head entry stays selected,
    // herd names drop out, and the loaded partner is kept.
    pairing.setStammOldie_Weiblich();
    EXPECT_EQ(pairing.femaleList()->currentIndex(), 0);
    EXPECT_EQ(pairing.femaleList()->itemText(0), "");
    EXPECT_EQ(pairing.femaleList()->findText("Bella"), -1);
    EXPECT_EQ(pairing.femaleKey(), m_bella);
    // The two entries are the blank one and Fremda, so index 1 is the foreign animal.
    ASSERT_EQ(pairing.femaleList()->count(), 2);
    pairing.loadFrau(pairing.femaleList()->itemText(1));
    EXPECT_EQ(pairing.femaleKey(), stranger);
    EXPECT_TRUE(pairing.femalePanel()->toPlainText().contains("Fremda"));

    // A second press toggles back to the herd names, while the foreign female stays loaded.
    pairing.setStammOldie_Weiblich();
    EXPECT_GE(pairing.femaleList()->findText("Bella"), 1);
    EXPECT_EQ(pairing.femaleKey(), stranger);
}

TEST_F(ProbePairWidgetTest, APartnersNameClosesWithItsKeyAndOtherLinksKeepTheDialog)
{
    buildHerd();
    // Each case gets a fresh dialog and one link. Only a known scheme with a non-empty key accepts
    // the dialog, and that key arrives trimmed of surrounding blanks.
    struct Case { const char *name; QString url; bool closes; QString key; };
    const QList<Case> cases = {
        {"stock animal", "A:" + m_bruno, true, m_bruno},
        {"scheme in any case, key with blanks", "az: " + m_bruno + " ", true, m_bruno},
        {"young animal", "AB:" + m_late + "j1", true, m_late + "j1"},
        {"unknown scheme", "XY:" + m_bruno, false, QString()},
        {"no key", "A:", false, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ProbePairWidget pairing(nullptr, 0, 0, QString());
        pairing.openLink(QUrl(c.url));
        // A link that does not close the dialog leaves its result at Rejected and the key empty.
        EXPECT_EQ(pairing.result(), c.closes ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(pairing.resultKey(), c.key);
    }
}

// A young's key given to the constructor fills that young's own side. That side's pick row is
// hidden, and the young's row appears with its name.
TEST_F(ProbePairWidgetTest, AYoungTakesItsOwnSidesRowAndNeedsAChosenPartner)
{
    buildHerd();
    const QString female = m_late + "j1";
    ProbePairWidget pairing(nullptr, 970, 680, female);
    EXPECT_EQ(pairing.femaleKey(), female);
    EXPECT_TRUE(pairing.femaleRow()->isHidden());
    EXPECT_FALSE(pairing.maleRow()->isHidden());
    EXPECT_FALSE(pairing.youngRow()->isHidden());
    EXPECT_EQ(pairing.youngName()->text(), "Junges 1");
    EXPECT_TRUE(pairing.femalePanel()->toPlainText().contains("Junges 1"));
    EXPECT_FALSE(pairing.viewList()->isEnabled());

    // The blank entry gives no pair: nothing is computed with an empty key.
    pairing.loadMann("");
    EXPECT_FALSE(pairing.viewList()->isEnabled());
    pairing.raiseTheWidget(ProbePairWidget::InbreedingView);
    EXPECT_FALSE(pairing.computed(ProbePairWidget::InbreedingView));
    pairing.loadMann("Bruno");
    EXPECT_TRUE(pairing.viewList()->isEnabled());
    pairing.raiseTheWidget(ProbePairWidget::InbreedingView);
    // The young's father is its partner here: he is their common ancestor.
    const QString report = text(pairing, ProbePairWidget::InbreedingView);
    EXPECT_TRUE(report.contains("Gemeinsamer Vorfahre") && report.contains("Bruno")) << report.toStdString();

    // A male young without a name.
    JUNGTIER_ young;
    young.wid = m_cleos;
    young.tid = m_cleos + "j2";
    young.sex = "männlich";
    store().litters().addJungtier(young);
    ProbePairWidget male(nullptr, 970, 680, young.tid);
    EXPECT_EQ(male.maleKey(), young.tid);
    EXPECT_TRUE(male.maleRow()->isHidden());
    EXPECT_FALSE(male.femaleRow()->isHidden());
    EXPECT_EQ(male.youngName()->text(), "\"unbenannt\"");
    EXPECT_TRUE(male.malePanel()->toPlainText().contains("Jungtier unbenannt"));
}

// The store's name lists follow its writes: no reload and no new start needed.
TEST_F(ProbePairWidgetTest, AnimalsAddedOrSoldSinceTheStoreOpenedAreOfferedAsTheyAreNow)
{
    buildHerd();
    // The write goes through the store after the herd is built, and the later dialog already
    // leaves Cleo out of the female list.
    store().stock().setStammField(m_cleo, "2", 9); // sold
    ProbePairWidget pairing(nullptr, 800, 600, QString());
    EXPECT_GE(pairing.femaleList()->findText("Bella"), 1);
    EXPECT_GE(pairing.maleList()->findText("Bruno"), 1);
    EXPECT_EQ(pairing.femaleList()->findText("Cleo"), -1);
}
