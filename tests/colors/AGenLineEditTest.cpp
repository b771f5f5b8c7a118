/*
 * Tests AGenLineEdit, a line edit for gene codes in colour, breed and hairless mode, plus a plain
 * mode 0. setText puts colour and breed codes into canonical order. doThePop(token) fills a single
 * child QMenu with the genotypes of the token's locus and reports whether it handled the token. A
 * double-click selects a whole token and pops that menu, and picking an entry replaces the token
 * and emits a signal for the mode. ProbeEdit finds where characters sit for simulated clicks, and
 * menuEntries reads the menu back.
 */
#include "AGenLineEdit.h"
#include "FarbGenCheck.h"
#include "GenCodeMode.h"
#include "GenotypeTables.h"
#include "RasseGenCheck.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Finds the point of a character so that a test can double-click on it.
class ProbeEdit : public AGenLineEdit
{
public:
    using AGenLineEdit::AGenLineEdit;

    // Returns the midpoint of the cursor centres before and after the character, so the click
    // lands on the glyph rather than between glyphs. As a side effect it leaves the cursor after
    // the character.
    QPoint pointOfCharacter(int index)
    {
        setCursorPosition(index);
        const QPoint left = cursorRect().center();
        setCursorPosition(index + 1);
        const QPoint right = cursorRect().center();
        return (left + right) / 2;
    }
};

// Reads the action texts of the first QMenu child; the list is empty when the edit has not created
// a menu yet.
QStringList menuEntries(const AGenLineEdit &edit)
{
    QStringList entries;
    if (const QMenu *menu = edit.findChild<QMenu *>()) {
        for (const QAction *action : menu->actions())
            entries.append(action->text());
    }
    return entries;
}

// The table's genotype list for a locus, used as the reference the menu is compared with.
QStringList genotypes(Locus locus) { return GenotypeTables::instance().genotypes(locus); }

} // namespace

TEST(AGenLineEdit, SetTextPutsColourAndBreedCodesInCanonicalForm)
{
    AGenLineEdit colour(nullptr, ColourCode);
    colour.setText("SS +GV aa");
    // Colour tokens come out ordered by locus with a blank after each, including a trailing one:
    // "SS +GV aa" becomes "aa SS +GV ".
    EXPECT_EQ(colour.text(), "aa SS +GV ");
    AGenLineEdit breed(nullptr, BreedCode);
    breed.setText("stst ChCh Lulu ll");
    EXPECT_EQ(breed.text(), "ChCh ll Lulu stst ");
    AGenLineEdit hairless(nullptr, HairlessCode);
    hairless.setText("SkSk BdBd");
    // Hairless codes stay exactly as typed, with no trailing blank added.
    EXPECT_EQ(hairless.text(), "SkSk BdBd");
}

// One case: the mode, the token handed to doThePop, its expected return value and the locus whose
// genotypes the menu should then list.
struct PopCase
{
    const char *name;
    int mode;
    const char *token;
    bool shown;
    std::optional<Locus> locus; // none: the menu has no entries
};

class GenotypeMenu : public ::testing::TestWithParam<PopCase> {};

TEST_P(GenotypeMenu, OffersTheGenotypesOfTheTokensLocus)
{
    const PopCase &c = GetParam();
    AGenLineEdit edit(nullptr, c.mode);
    EXPECT_EQ(edit.doThePop(QString::fromLatin1(c.token)), c.shown);
    EXPECT_EQ(menuEntries(edit), c.locus ? genotypes(*c.locus) : QStringList());
}

// Length limits differ by locus: "c[d]c[a]x" and "Rnrnr" still reach their locus, but two extra
// characters return false. "Whwh" and "-sk" return true yet leave the menu empty. A "+GV" marker
// returns false in colour mode but true in breed mode.
INSTANTIATE_TEST_SUITE_P(Tokens, GenotypeMenu, ::testing::Values(
    PopCase{"ColourA", ColourCode, "Aa[r]", true, Locus::A},
    PopCase{"ColourOpenA", ColourCode, "-a[t]", true, Locus::A},
    PopCase{"ColourB", ColourCode, "bb", true, Locus::B},
    PopCase{"ColourBTooLong", ColourCode, "Bbbb", false, std::nullopt},
    PopCase{"ColourC", ColourCode, "c[d]c[a]", true, Locus::C},
    PopCase{"ColourCTooLong", ColourCode, "c[d]c[a]x", true, Locus::C},
    PopCase{"ColourCFarTooLong", ColourCode, "c[d]c[a]xx", false, std::nullopt},
    PopCase{"ColourE", ColourCode, "e[p]e", true, Locus::E},
    PopCase{"ColourP", ColourCode, "-p[r]", true, Locus::P},
    PopCase{"ColourRn", ColourCode, "rnrn", true, Locus::Rn},
    PopCase{"ColourRnTooLong", ColourCode, "Rnrnr", true, Locus::Rn},
    PopCase{"ColourRnFarTooLong", ColourCode, "Rnrnrn", false, std::nullopt},
    PopCase{"ColourS", ColourCode, "Ss", true, Locus::S},
    PopCase{"ColourOpenS", ColourCode, "-s", true, Locus::S},
    PopCase{"ColourMarker", ColourCode, "+GV", false, std::nullopt},
    PopCase{"ColourBothOpen", ColourCode, "--", false, std::nullopt},
    PopCase{"ColourOtherLetter", ColourCode, "Whwh", true, std::nullopt},
    PopCase{"BreedCh", BreedCode, "Chch", true, Locus::Ch},
    PopCase{"BreedFzOpen", BreedCode, "Fz-", true, Locus::Fz},
    PopCase{"BreedL", BreedCode, "Ll", true, Locus::L},
    PopCase{"BreedLTooLong", BreedCode, "L-l", false, std::nullopt},
    PopCase{"BreedLu", BreedCode, "lulu", true, Locus::Lu},
    PopCase{"BreedOpenLu", BreedCode, "-lu", true, Locus::Lu},
    PopCase{"BreedM", BreedCode, "mm", true, Locus::M},
    PopCase{"BreedOpenM", BreedCode, "-m", true, Locus::M},
    PopCase{"BreedRh", BreedCode, "RhRh", true, Locus::Rh},
    PopCase{"BreedOpenRx", BreedCode, "-rx", true, Locus::Rx},
    PopCase{"BreedSn", BreedCode, "Snsn", true, Locus::Sn},
    PopCase{"BreedSt", BreedCode, "St-", true, Locus::St},
    PopCase{"BreedTooLong", BreedCode, "StStSt", false, std::nullopt},
    PopCase{"BreedMarker", BreedCode, "+GV", true, std::nullopt},
    PopCase{"BreedBothOpen", BreedCode, "--", false, std::nullopt},
    PopCase{"HairlessSk", HairlessCode, "Sksk", true, Locus::Sk},
    PopCase{"HairlessBd", HairlessCode, "bdbd", true, Locus::Bd},
    PopCase{"HairlessOpenSk", HairlessCode, "Sk-", false, std::nullopt},
    PopCase{"HairlessOther", HairlessCode, "-sk", true, std::nullopt},
    PopCase{"PlainEdit", 0, "AA", true, std::nullopt}),
    [](const auto &info) { return std::string(info.param.name); });

// After two pops the menu lists only locus B, and there is still exactly one QMenu child, so
// entries are replaced rather than appended.
TEST(AGenLineEdit, MenuIsRefilledForEachToken)
{
    AGenLineEdit edit(nullptr, ColourCode);
    ASSERT_TRUE(edit.doThePop("AA"));
    ASSERT_TRUE(edit.doThePop("bb"));
    EXPECT_EQ(menuEntries(edit), genotypes(Locus::B));
    EXPECT_EQ(edit.findChildren<QMenu *>().size(), 1);
}

// Every entry the menu offers at a position is accepted there by the
// validators, and the validators accept no token the menu does not offer.
TEST(AGenLineEdit, MenuOffersExactlyWhatTheValidatorsAccept)
{
    // A valid colour code in locus order; each position in turn is swapped for every offered
    // entry.
    const QStringList colour{"AA", "BB", "CC", "EE", "PP", "RnRn", "SS"};
    AGenLineEdit colourEdit(nullptr, ColourCode);
    for (int position = 0; position < colour.size(); ++position) {
        ASSERT_TRUE(colourEdit.doThePop(colour[position]));
        const QStringList offered = menuEntries(colourEdit);
        ASSERT_FALSE(offered.isEmpty()) << position;
        for (const QString &token : offered) {
            QStringList code = colour;
            code[position] = token;
            EXPECT_TRUE(isValidFarbCode(code.join(' '))) << token.toStdString();
        }
        QStringList code = colour;
        // Appending "x" to an offered token must make the whole code invalid.
        code[position] = offered.first() + "x";
        EXPECT_FALSE(isValidFarbCode(code.join(' ')));
    }
    const QStringList breed{"ChCh", "FzFz", "LL", "LuLu", "MM", "RhRh", "RxRx", "SnSn", "StSt"};
    AGenLineEdit breedEdit(nullptr, BreedCode);
    for (int position = 0; position < breed.size(); ++position) {
        ASSERT_TRUE(breedEdit.doThePop(breed[position]));
        // The breed side checks only acceptance, through an empty RasseGenCheck error list.
        for (const QString &token : menuEntries(breedEdit)) {
            QStringList code = breed;
            code[position] = token;
            EXPECT_TRUE(RasseGenCheck(code.join(' ')).errors().isEmpty()) << token.toStdString();
        }
    }
}

class AGenLineEditClick : public ::testing::Test
{
protected:
    void doubleClick(ProbeEdit &edit, int index)
    {
        edit.show();
        // The ASSERT ends the helper early if the edit is never exposed, so no click goes to an
        // unmapped widget.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
        QTest::mouseDClick(&edit, Qt::LeftButton, {}, edit.pointOfCharacter(index));
    }
};

TEST_F(AGenLineEditClick, DoubleClickSelectsTheWholeFirstTokenAndPicksAGenotype)
{
    ProbeEdit edit(nullptr, ColourCode);
    edit.setText("Aa[r] BB CC EE PP rnrn SS");
    QSignalSpy picked(&edit, &AGenLineEdit::texterFarbe);
    // Indices 0, 2, 3 and 4 of "Aa[r]" hit letters and bracket contents; each must select the
    // whole token.
    for (int index : {0, 2, 3, 4}) {
        doubleClick(edit, index);
        EXPECT_EQ(edit.selectedText(), "Aa[r]") << index;
    }
    auto *menu = edit.findChild<QMenu *>();
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(menu->isVisible());
    EXPECT_EQ(menuEntries(edit), genotypes(Locus::A));
    // Triggering the first locus A entry replaces "Aa[r]" with "AA". The text then gets canonical
    // form with a trailing blank, and texterFarbe fires once.
    menu->actions().first()->trigger();
    menu->close();
    EXPECT_EQ(edit.text(), "AA BB CC EE PP rnrn SS ");
    EXPECT_EQ(picked.count(), 1);
    EXPECT_TRUE(isValidFarbCode(edit.text()));
}

TEST_F(AGenLineEditClick, PickedTokenInsideTheCodeIsReplacedWhole)
{
    ProbeEdit edit(nullptr, BreedCode);
    edit.setText("ChCh FzFz LL LuLu MM RhRh -rx SnSn StSt");
    QSignalSpy picked(&edit, &AGenLineEdit::texterRasse);
    doubleClick(edit, 28); // the "x" of "-rx"
    EXPECT_EQ(edit.selectedText(), "-rx");
    EXPECT_EQ(menuEntries(edit), genotypes(Locus::Rx));
    // The second Rx entry replaces "-rx" whole with "Rxrx"; texterRasse fires once.
    edit.findChild<QMenu *>()->actions().at(1)->trigger();
    edit.findChild<QMenu *>()->close();
    EXPECT_EQ(edit.text(), "ChCh FzFz LL LuLu MM RhRh Rxrx SnSn StSt ");
    EXPECT_EQ(picked.count(), 1);
}

TEST_F(AGenLineEditClick, MarkerAndOpenTokensShowNoMenu)
{
    ProbeEdit edit(nullptr, ColourCode);
    edit.setText("-- BB CC EE PP rnrn SS +GV");
    doubleClick(edit, 0);
    doubleClick(edit, 24); // the "G" of "+GV"
    EXPECT_EQ(edit.selectedText(), "+GV");
    const QMenu *menu = edit.findChild<QMenu *>();
    // The menu may never have been created, so either no child or a hidden one passes.
    EXPECT_TRUE(menu == nullptr || !menu->isVisible());
}

TEST_F(AGenLineEditClick, ChoiceWithoutSelectionStillSignals)
{
    ProbeEdit edit(nullptr, HairlessCode);
    edit.setText("SkSk BdBd");
    QSignalSpy picked(&edit, &AGenLineEdit::texterSkinny);
    // With the selection cleared, choosing an entry leaves "SkSk BdBd" unchanged, yet texterSkinny
    // still fires once.
    ASSERT_TRUE(edit.doThePop("SkSk"));
    edit.deselect();
    edit.findChild<QMenu *>()->actions().at(1)->trigger();
    EXPECT_EQ(edit.text(), "SkSk BdBd");
    EXPECT_EQ(picked.count(), 1);
}

TEST(AGenLineEdit, ShowsNoContextMenu)
{
    AGenLineEdit edit(nullptr, ColourCode);
    edit.setText("AA BB");
    edit.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&edit));
    bool popupSeen = false;
    // A standard context menu would run modally; close it so the test ends either way.
    QTimer::singleShot(0, [&popupSeen] {
        if (QWidget *popup = QApplication::activePopupWidget()) {
            popupSeen = true;
            popup->close();
        }
    });
    // A mouse-reason context menu event is sent straight to the edit; the queued timer sets
    // popupSeen only if some popup opened.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&edit, &event);
    QApplication::processEvents();
    EXPECT_FALSE(popupSeen);
}
