/*
 * Tests two picker dialogs against the shared store from ObjectDataStore::instance(). The litter
 * picker lists breeding-pair entries and links the chosen one to a litter. The origin picker turns
 * a chosen designation into a prefixed key. The fixture sends every message box through a hook
 * that records its title and answers 0, so a test can check which prompts appeared without a
 * window blocking it. The folder builder supplies animals and litters, and pairs are added
 * straight to the breeding store.
 */
#include "ButtonNamed.h"
#include "DataFolderBuilder.h"
#include "HerkListDlg.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "ZuchtWurfSelectDlg.h"
#include "ADRESSE_.h"
#include "HERKUNFT_.h"
#include "ZUCHTPAAR_.h"

#include <QComboBox>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

class PickersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The lambda captures this, so TearDown must clear the hook before the fixture is
        // destroyed; otherwise a later message box would append to a list that no longer exists.
        MessageBoxes::setHook([this](const MessageRequest &r) {
            shown.append(r.title);
            return 0;
        });
    }
    void TearDown() override { MessageBoxes::setHook({}); }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    // The pair carries "together" both as raw text and as a date parsed with dd.MM.yyyy, so
    // "01.11.2025" gives 1 November 2025. The return value is the key the breeding store assigns.
    QString addPair(const QString &female, const QString &male, const QString &together)
    {
        ZUCHTPAAR_ pair;
        pair.female = female;
        pair.male = male;
        pair.togetherText = together;
        pair.together = QDate::fromString(together, "dd.MM.yyyy");
        return store().breeding().addZuchtpaar(pair);
    }

    DataFolderBuilder folder;
    // Holds the title of each message box shown during the test, in order.
    QStringList shown;
};

} // namespace

// Pairs a, b and c are added in date order, so the dialog must list them newest first: c, b, a.
// Column 2 holds each pair's key and is hidden, and column 0 holds the date text. Choosing the
// middle row and accepting must write the litter key into b's wurf only. The comparisons trim both
// sides, so padding in stored keys does not affect the result.
TEST_F(PickersTest, LitterPickerListsTheEntriesLastFirstAndLinksTheChosenOne)
{
    const QString bella = folder.addStammtier("Bella", "weiblich");
    const QString bruno = folder.addStammtier("Bruno", "männlich");
    const QString litter = folder.addWurf(bella, bruno, "01.03.2026");
    const QString a = addPair(bella, bruno, "01.10.2025");
    const QString b = addPair(bella, bruno, "01.11.2025");
    const QString c = addPair(bella, bruno, "01.12.2025");

    ZuchtWurfSelectDlg dialog(nullptr, {a, b, c}, litter);
    QTreeWidget *tree = dialog.candidates();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    EXPECT_EQ(tree->topLevelItem(0)->text(2), c);
    EXPECT_EQ(tree->topLevelItem(1)->text(2), b);
    EXPECT_EQ(tree->topLevelItem(2)->text(2), a);
    EXPECT_EQ(tree->topLevelItem(1)->text(0), "01.11.2025");
    EXPECT_TRUE(tree->isColumnHidden(2));

    tree->setCurrentItem(tree->topLevelItem(1));
    buttonNamed(dialog, "&Übernehmen")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.isLinked());
    EXPECT_EQ(store().breeding().getZuchtpaar(b).wurf.trimmed(), litter.trimmed());
    EXPECT_TRUE(store().breeding().getZuchtpaar(a).wurf.trimmed().isEmpty());
    EXPECT_TRUE(store().breeding().getZuchtpaar(c).wurf.trimmed().isEmpty());
}

// With no current item, accepting shows exactly one "Welcher Eintrag?" prompt and leaves the
// dialog unresolved. The other button then accepts without linking, so pair a's wurf stays empty.
TEST_F(PickersTest, LitterPickerWithoutAChoiceStaysOpenAndNewEntryLinksNothing)
{
    const QString bella = folder.addStammtier("Bella", "weiblich");
    const QString bruno = folder.addStammtier("Bruno", "männlich");
    const QString litter = folder.addWurf(bella, bruno, "01.03.2026");
    const QString a = addPair(bella, bruno, "01.10.2025");

    ZuchtWurfSelectDlg dialog(nullptr, {a}, litter);
    dialog.candidates()->setCurrentItem(nullptr);
    buttonNamed(dialog, "&Übernehmen")->click();
    EXPECT_EQ(shown, QStringList{"Welcher Eintrag?"});
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << "still open";
    EXPECT_FALSE(dialog.isLinked());

    buttonNamed(dialog, "&Automatisch neu anlegen")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isLinked());
    EXPECT_TRUE(store().breeding().getZuchtpaar(a).wurf.trimmed().isEmpty());
}

// The origin box keeps an empty entry at index 0, so real entries are found at index 1 or later.
// selectedHalter returns a prefix plus a key. With both boxes empty it returns the bare "ab". A
// known buyer gives "ab" plus the buyer key. A known origin overrides the buyer and gives "hk"
// plus the origin key. An origin text that matches no entry gives the bare "hk".
TEST_F(PickersTest, OriginPickerReturnsTypedKeys)
{
    HERKUNFT_ origin;
    origin.bez = "Zucht vom Bach";
    const QString originId = store().addresses().addHerkunft(origin, true);
    ADRESSE_ buyer;
    buyer.bez = "Frau Klein";
    const QString buyerId = store().addresses().addAbnehmer(buyer, true);

    HerkListDlg dialog(nullptr);
    EXPECT_EQ(dialog.originBox()->itemText(0), "");
    EXPECT_GE(dialog.originBox()->findText("Zucht vom Bach"), 1);
    EXPECT_GE(dialog.buyerBox()->findText("Frau Klein"), 1);

    EXPECT_EQ(dialog.selectedHalter(), "ab") << "both empty";
    dialog.buyerBox()->setCurrentText("Frau Klein");
    EXPECT_EQ(dialog.selectedHalter().trimmed(), "ab" + buyerId.trimmed());
    dialog.originBox()->setCurrentText("Zucht vom Bach");
    EXPECT_EQ(dialog.selectedHalter().trimmed(), "hk" + originId.trimmed()) << "the origin wins";
    dialog.originBox()->setCurrentText("Unbekannt");
    EXPECT_EQ(dialog.selectedHalter(), "hk") << "an unknown designation gives no ID";
}
