/*
 * Exercises the young-animal genetics helpers: the colour choice for a young and the gene check
 * against both parents. SetUp answers every message box and creates two parents. Their colour
 * records are overwritten with fixed factor codes and one shared breed code. The tests script the
 * modal dialogs through whenShown handlers, each armed before the call that opens its dialog, then
 * check the returned flags and how the young's colour record changed.
 */
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "GeneticSolutionDlg.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "RedirectGeneticCheck.h"
#include "StoreStock.h"
#include "WhenShown.h"
#include "WurfAuswahlDlg.h"
#include "YoungGenetics.h"

#include <QAbstractButton>
#include <QListWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Carrier = QStringLiteral("Aa BB CC EE PP rnrn SS");
const QString Recessive = QStringLiteral("aa BB CC EE PP rnrn SS");
const QString Dominant = QStringLiteral("AA BB CC EE PP rnrn SS");
const QString Breed = QStringLiteral("ChCh FzFz LL lulu MM rhrh RxRx SnSn stst");

// Finds a button by object name. ASSERT inside a void helper only returns from the helper, so a
// missing button fails the test without dereferencing null.
void click(QWidget *window, const char *name)
{
    auto *button = window->findChild<QAbstractButton *>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    button->click();
}

class YoungGeneticsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Every box is answered with 0, so no message stops a test waiting for input.
        MessageBoxes::setHook([](const MessageRequest &) { return 0; });
        bella = parent("Bella", "weiblich", Carrier);
        bruno = parent("Bruno", "männlich", Recessive);
    }

    // Adds a stock animal, then replaces its factor and breed codes through the plain colour
    // record. The two parents end up with the same breed code and different factor codes.
    QString parent(const QString &name, const QString &sex, const QString &fcode)
    {
        const QString id = herd.addStammtier(name, sex, "Glatthaar", "Agouti");
        COLOR_ colour = ObjectDataStore::instance().stock().getStammColorPlain(id);
        colour.fcode = fcode;
        colour.rcode = Breed;
        ObjectDataStore::instance().stock().modStammColorPlain(id, colour);
        return id;
    }

    DataFolderBuilder herd;
    QString bella, bruno;
};

} // namespace

TEST_F(YoungGeneticsTest, TheColourChoiceReturnsTheChosenRecordOrTheStandardRequest)
{
    QWidget window;
    const COLOR_ first = ObjectDataStore::instance().stock().getStammColor(bella, false);
    const COLOR_ second = ObjectDataStore::instance().stock().getStammColor(bruno, false);

    // Picks the first entry in both name lists and presses OK. If the dialog refuses and stays
    // open, it is rejected so the expectations below fail instead of hanging.
    whenShown<WurfAuswahlDlg>([](WurfAuswahlDlg *dialog) {
        for (const char *list : {"colourNames", "breedNames"}) {
            auto *names = dialog->findChild<QListWidget *>(QString::fromLatin1(list));
            emit names->itemClicked(names->item(0));
        }
        dialog->okPressed();
        if (dialog->isVisible())
            dialog->reject(); // refused: the test fails below instead of waiting
    });
    COLOR_ young;
    YoungGenetics::Choice choice = YoungGenetics::chooseColour(&window, first, second, young);
    EXPECT_TRUE(choice.accepted);
    EXPECT_FALSE(choice.standardRequested);
    // The chosen codes come back with a trailing blank appended to each.
    EXPECT_EQ(young.fcode, "Aa BB CC EE PP rnrn SS ");
    EXPECT_EQ(young.rcode, Breed + " ");
    EXPECT_FALSE(young.farbe.isEmpty());

    // A standard request counts as accepted but leaves the output record exactly
    // default-constructed.
    whenShown<WurfAuswahlDlg>([](WurfAuswahlDlg *dialog) { dialog->stanPressed(); });
    COLOR_ untouched;
    choice = YoungGenetics::chooseColour(&window, first, second, untouched);
    EXPECT_TRUE(choice.accepted && choice.standardRequested);
    EXPECT_EQ(untouched, COLOR_());

    whenShown<WurfAuswahlDlg>([](WurfAuswahlDlg *dialog) { dialog->reject(); });
    EXPECT_FALSE(YoungGenetics::chooseColour(&window, first, second, untouched).accepted);
}

TEST_F(YoungGeneticsTest, TheGeneCheckPassesAPossibleYoungAndRunsTheConflictDialogOtherwise)
{
    QWidget window;
    COLORDATA_ young;
    young.farbe = "Agouti";
    young.rasse = "Glatthaar";
    young.fcode = Carrier;
    young.rcode = Breed;
    // A young whose factor code matches the carrier mother passes without any dialog and is left
    // unchanged.
    YoungGenetics::Check check = YoungGenetics::checkGenes(&window, bella, bruno, young);
    EXPECT_TRUE(check.passed);
    EXPECT_FALSE(check.youngChanged);
    EXPECT_EQ(young.fcode, Carrier);

    young.fcode = Dominant;
    // The outer handler arms the solver's handler before clicking the first conflict. The solution
    // dialog opened by that click then computes and takes proposal 0, which sets the young back to
    // the carrier code.
    whenShown<RedirectGeneticCheck>([](RedirectGeneticCheck *dialog) {
        whenShown<GeneticSolutionDlg>([](GeneticSolutionDlg *solver) {
            click(solver, "youngCompute");
            click(solver, "youngProposal0");
        });
        click(dialog, "colourConflict0");
        dialog->okPressed();
        if (dialog->isVisible())
            dialog->reject();
    });
    check = YoungGenetics::checkGenes(&window, bella, bruno, young);
    EXPECT_TRUE(check.passed);
    EXPECT_TRUE(check.youngChanged);
    EXPECT_FALSE(check.currentColourWritten);
    EXPECT_EQ(young.fcode, Carrier) << "the young took the proposal";

    young.fcode = Dominant;
    // Rejecting the conflict dialog fails the check and leaves the dominant code in place.
    whenShown<RedirectGeneticCheck>([](RedirectGeneticCheck *dialog) { dialog->reject(); });
    check = YoungGenetics::checkGenes(&window, bella, bruno, young);
    EXPECT_FALSE(check.passed);
    EXPECT_EQ(young.fcode, Dominant);
}
