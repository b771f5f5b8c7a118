/*
 * Tests the gene conflict check and its dialogs on a German data folder from GeneticsTest.
 * LitterGeneCheck decides whether two parents' codes can give a young's codes.
 * RedirectGeneticCheck shows one conflict button per impossible locus. Clicking a button opens
 * GeneticSolutionDlg modally, which proposes new parent or young tokens. Because that click
 * blocks, each test queues its actions on the solver with whenShown before clicking. Message boxes
 * are recorded in boxes and answered from answers, and the outcome is read back from colbas.dbf
 * rows or from the young data the dialog hands back.
 */
#include "GeneticsFixture.h"
#include "StoreForeign.h"
#include "StoreStock.h"

#include "COLORDATA_.h"
#include "GenotypeTables.h"
#include "GeneticSolutionDlg.h"
#include "LitterGeneCheck.h"
#include "Locus.h"
#include "RasseGenCheck.h"
#include "RedirectGeneticCheck.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// At the A locus, Carrier × Recessive (Aa × aa) can give Aa or aa but never the Dominant AA, which
// is the conflict most tests use.
const QString Carrier = QStringLiteral("Aa BB CC EE PP rnrn SS");
const QString Recessive = QStringLiteral("aa BB CC EE PP rnrn SS");
const QString Dominant = QStringLiteral("AA BB CC EE PP rnrn SS");

// The young's colour data with the given gene code; the breed code defaults to the parents'
// WildBreed, so the breed loci agree unless a test passes another.
COLORDATA_ youngWith(const QString &fcode, const QString &rcode = WildBreed)
{
    COLORDATA_ young;
    young.farbe = "Agouti";
    young.rasse = "Glatthaar";
    young.fcode = fcode;
    young.rcode = rcode;
    young.namesText = "Glatthaar Agouti";
    return young;
}

// The texts of the shown buttons of one kind ("parentsProposal", "youngProposal",
// "colourConflict", "breedConflict").
QStringList shownButtons(const QWidget &window, const QString &prefix)
{
    QStringList texts;
    // Probes prefix0, prefix1, … and stops at the first missing name, so a gap in the numbering
    // hides every later button. A hidden button is skipped but does not end the scan.
    for (int id = 0;; ++id) {
        auto *button = window.findChild<QAbstractButton *>(prefix + QString::number(id));
        if (!button)
            return texts;
        // Visibility is taken relative to the window itself, so this works even when the window
        // was never shown.
        if (button->isVisibleTo(&window))
            texts.append(button->text());
    }
}

void click(QWidget &window, const QString &name)
{
    auto *button = window.findChild<QAbstractButton *>(name);
    // ASSERT_NE in a void helper returns only from click, not from the calling test; the test goes
    // on after the recorded failure.
    ASSERT_NE(button, nullptr) << name.toStdString();
    button->click();
}

class GeneConflictTest : public GeneticsTest
{
protected:
    static QString edit(const QWidget &window, const char *name)
    {
        auto *line = window.findChild<QLineEdit *>(QString::fromLatin1(name));
        return line ? line->text() : QStringLiteral("<none>");
    }
    static bool shown(const QWidget &window, const char *name)
    {
        auto *widget = window.findChild<QWidget *>(QString::fromLatin1(name));
        // A missing widget counts as not shown.
        return widget && widget->isVisibleTo(&window);
    }
};

} // namespace

TEST_F(GeneConflictTest, TheCheckFindsEveryImpossibleLocusAndOnlyJudgesPresentTokens)
{
    const QString bella = animal("Bella", "weiblich", Carrier);
    const QString bruno = animal("Bruno", "männlich", Recessive);
    // Aa × aa gives Aa and aa, so those two pass and AA fails.
    EXPECT_TRUE(LitterGeneCheck(bella, bruno, youngWith(Carrier)).ok);
    EXPECT_TRUE(LitterGeneCheck(bella, bruno, youngWith(Recessive)).ok);
    EXPECT_FALSE(LitterGeneCheck(bella, bruno, youngWith(Dominant)).ok);
    // The colour codes agree here. Only St conflicts: the young is StSt while both parents are
    // stst.
    EXPECT_FALSE(LitterGeneCheck(bella, bruno, youngWith(Carrier, "ChCh FzFz LL lulu MM rhrh RxRx SnSn StSt")).ok)
        << "a breed conflict alone";
    // Empty codes leave nothing to judge, so the check passes.
    EXPECT_TRUE(LitterGeneCheck(bella, bruno, youngWith(QString(), QString())).ok) << "a young without codes";
    // Only the tokens present are compared: AA fails on A, and the missing loci are not counted as
    // conflicts.
    EXPECT_FALSE(LitterGeneCheck(bella, bruno, youngWith("AA BB")).ok) << "A judged, the rest not";
    EXPECT_TRUE(LitterGeneCheck(bella, bruno, youngWith("Aa BB")).ok);

    // This overload takes the parents' colour rows directly rather than their IDs.
    const COLOR_ first = store().stock().getStammColor(bella, false), second = store().stock().getStammColor(bruno, false);
    const LitterGeneCheck record(first, second, youngWith("AA BB cc EE PP RnRn SS", "ChCh FzFz LL lulu MM rhrh rxrx SnSn stst"));
    EXPECT_TRUE(record.ok);
    // The indices are positions in the gene code, A 0, B 1, C 2, E 3, P 4, Rn 5, S 6. AA conflicts
    // at 0, cc against CC at 2, and RnRn against rnrn at 5.
    EXPECT_EQ(record.colorConflicts, QList<int>({0, 2, 5}));
    // Breed indices count through WildBreed's tokens. rxrx sits at position 6 (Ch 0 … Rx 6), and
    // the parents are RxRx there.
    EXPECT_EQ(record.breedConflicts, QList<int>({6}));
}

TEST_F(GeneConflictTest, AYoungTheParentsCannotGiveShowsOnlyItsLocusAndItsProposals)
{
    const QString bella = animal("Bella", "weiblich", Carrier);
    const QString bruno = animal("Bruno", "männlich", Recessive);
    RedirectGeneticCheck dialog(nullptr, bella, bruno, youngWith(Dominant));
    // Only the A locus conflicts, so only its button shows. With no breed conflict, breedClear
    // shows instead of any breed button.
    EXPECT_EQ(shownButtons(dialog, "colourConflict"), QStringList{"A"});
    EXPECT_EQ(shownButtons(dialog, "breedConflict"), QStringList());
    EXPECT_TRUE(shown(dialog, "breedClear"));
    EXPECT_FALSE(shown(dialog, "colourClear"));

    // The arguments are the first parent's token, the second's, the young's token, the locus index
    // (0 = A), false for a colour locus (the breed test below passes true), and the parents'
    // names.
    GeneticSolutionDlg solver(nullptr, "Aa", "aa", "AA", 0, false, "Bella", "Bruno");
    // Until the parents' proposals are computed, the single proposal button shows a placeholder
    // text.
    EXPECT_EQ(shownButtons(solver, "parentsProposal"), QStringList{"nicht berechnet"});
    solver.eresult();
    EXPECT_EQ(shownButtons(solver, "parentsProposal"), QStringList{"Aa   +   Aa"});
    // jresult proposes young tokens the unchanged parents can give: Aa × aa gives Aa or aa.
    solver.jresult();
    EXPECT_EQ(shownButtons(solver, "youngProposal"), QStringList({"Aa", "aa"}));
}

TEST_F(GeneConflictTest, SolvingTheParentsAndAcceptingWritesTheirColourRows)
{
    const QString bella = animal("Bella", "weiblich", Carrier);
    const QString bruno = animal("Bruno", "männlich", Recessive);
    RedirectGeneticCheck dialog(nullptr, bella, bruno, youngWith(Dominant));
    // Shown so that the conflict click runs the solver as a real modal window that whenShown can
    // find.
    dialog.show();
    // Queued before the click, because the click opens the solver modally and does not return
    // until it closes.
    whenShown<GeneticSolutionDlg>([](GeneticSolutionDlg *solver) {
        click(*solver, "parentsCompute");
        click(*solver, "parentsProposal0");
    });
    // Picking proposal 0 raises the "Übernehmen?" box. The empty answer queue answers 0, which
    // accepts it.
    click(dialog, "colourConflict0");
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Übernehmen? | <qt>Soll dieser Lösungsvorschlag:<p><b>Aa   +   Aa</b>"));
    EXPECT_EQ(shownButtons(dialog, "colourConflict"), QStringList());
    EXPECT_TRUE(shown(dialog, "colourClear"));
    EXPECT_EQ(edit(dialog, "firstColourCode"), "Aa BB CC EE PP rnrn SS");
    EXPECT_EQ(edit(dialog, "secondColourCode"), "Aa BB CC EE PP rnrn SS");
    // Bella was already Aa, so only Bruno's code changed, and only the second parent's field is
    // marked.
    EXPECT_TRUE(shown(dialog, "secondColourMark"));
    EXPECT_TRUE(dialog.parentsChanged);

    // "&Reset" brings the conflict back, and then nothing is asked.
    dialog.backToTheRoots();
    EXPECT_EQ(shownButtons(dialog, "colourConflict"), QStringList{"A"});
    EXPECT_EQ(edit(dialog, "secondColourCode"), Recessive);
    EXPECT_FALSE(shown(dialog, "secondColourMark"));
    EXPECT_FALSE(dialog.parentsChanged);

    whenShown<GeneticSolutionDlg>([](GeneticSolutionDlg *solver) {
        click(*solver, "parentsCompute");
        click(*solver, "parentsProposal0");
    });
    click(dialog, "colourConflict0");
    boxes.clear();
    // This accepting round's "Übernehmen?" box was answered from the empty queue. The 0 queued
    // here answers OK's question about writing the parents' changes.
    answers = {0};
    dialog.okPressed();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].startsWith("Änderungen... | Sie haben die Rasse/Farbdaten eines oder beider Elterntiere"));
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.currentColorWritten);
    const QStringList rows = colbasRows({"ID", "FCODE"});
    // Rows read as "ID|FCODE"; the ID is trimmed to match the row text.
    EXPECT_TRUE(rows.contains(bella.trimmed() + "|Aa BB CC EE PP rnrn SS")) << rows.join("\n").toStdString();
    EXPECT_TRUE(rows.contains(bruno.trimmed() + "|Aa BB CC EE PP rnrn SS")) << rows.join("\n").toStdString();
    EXPECT_EQ(dialog.jungColor().fcode, Dominant) << "the young is not touched";
}

TEST_F(GeneConflictTest, AnInvalidEditedParentCodeIsRefusedBeforeAnyWrite)
{
    // Bruno's code has a wrong S token beside the A conflict.
    const QString bella = animal("Bella", "weiblich", Carrier);
    // SX is not a valid S token, so writing Bruno's code must be refused once OK is pressed.
    const QString bruno = animal("Bruno", "männlich", "aa BB CC EE PP rnrn SX");
    const QStringList before = colbasRows({"ID", "FCODE"});
    RedirectGeneticCheck dialog(nullptr, bella, bruno, youngWith(Dominant));
    dialog.show();
    whenShown<GeneticSolutionDlg>([](GeneticSolutionDlg *solver) {
        click(*solver, "parentsCompute");
        click(*solver, "parentsProposal0");
    });
    click(dialog, "colourConflict0");
    boxes.clear();
    answers = {0};
    dialog.okPressed();
    // The first box is the question about writing the parents' changes, answered 0. The second is
    // the error naming the bad token.
    ASSERT_EQ(boxes.size(), 2) << boxes.join("\n").toStdString();
    EXPECT_EQ(boxes[1], "Farbgene... | Bruno:\nDer S-Locus: \"SX\" ist inkorrekt.");
    EXPECT_TRUE(dialog.isVisible()) << "the dialog stays open";
    // The folder's rows are unchanged, so the refusal comes before either parent is written.
    EXPECT_EQ(colbasRows({"ID", "FCODE"}), before);
}

TEST_F(GeneConflictTest, AChangedYoungIsHandedBackWithItsNewName)
{
    const QString bella = animal("Bella", "weiblich", Carrier);
    const QString bruno = animal("Bruno", "männlich", Recessive);
    const QStringList before = colbasRows({"ID", "FCODE", "FARBE"});
    RedirectGeneticCheck dialog(nullptr, bella, bruno, youngWith(Dominant));
    dialog.show();
    whenShown<GeneticSolutionDlg>([](GeneticSolutionDlg *solver) {
        click(*solver, "youngCompute");
        click(*solver, "youngProposal2");
    });
    click(dialog, "colourConflict0");
    EXPECT_EQ(edit(dialog, "youngColourCode"), Recessive);
    EXPECT_TRUE(dialog.youngChanged);
    const QString newName = edit(dialog, "youngNewColour");
    // The new-colour field is shown only when the derived colour name differs from the young's
    // current Agouti.
    EXPECT_EQ(shown(dialog, "youngNewColour"), newName != "Agouti");
    answers = {0};
    dialog.okPressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const COLORDATA_ young = dialog.jungColor();
    EXPECT_EQ(young.fcode, Recessive);
    // The name is only compared when the dialog derived one.
    if (!newName.isEmpty()) {
        EXPECT_EQ(young.farbe, newName);
    }
    // Only the young changed, so no parent row may differ, including its colour name.
    EXPECT_EQ(colbasRows({"ID", "FCODE", "FARBE"}), before) << "parents untouched";
}

TEST_F(GeneConflictTest, AForeignParentIsNamedInsteadOfWrittenSilently)
{
    const QString bella = animal("Bella", "weiblich", Carrier);
    const QString guest = m_folder->addFremdtier("Gustav", "männlich");
    COLOR_ colour;
    colour.farbe = "Agouti";
    colour.rasse = "Glatthaar";
    colour.fcode = Recessive;
    colour.rcode = WildBreed;
    store().foreign().addFremdtierColor(guest, colour);
    // The check reads the foreign animal's colour data, so the conflict is found even though
    // Gustav is not a stock animal.
    ASSERT_FALSE(LitterGeneCheck(bella, guest, youngWith(Dominant)).ok) << "the foreign parent's codes are read";
    RedirectGeneticCheck dialog(nullptr, bella, guest, youngWith(Dominant));
    dialog.show();
    whenShown<GeneticSolutionDlg>([](GeneticSolutionDlg *solver) {
        click(*solver, "parentsCompute");
        click(*solver, "parentsProposal0");
    });
    click(dialog, "colourConflict0");
    boxes.clear();
    answers = {0};
    dialog.okPressed();
    // After the write question, a second box names Gustav as not one of the user's own animals
    // instead of changing his row.
    ASSERT_EQ(boxes.size(), 2) << boxes.join("\n").toStdString();
    EXPECT_TRUE(boxes[1].startsWith("Änderungen... | ") && boxes[1].contains("ist kein eigenes Tier")) << boxes[1].toStdString();
    // Gustav keeps aa while Bella's stock row gets the accepted Aa.
    EXPECT_EQ(store().foreign().getFremdtierColor(guest).fcode, Recessive);
    EXPECT_TRUE(colbasRows({"ID", "FCODE"}).contains(bella.trimmed() + "|Aa BB CC EE PP rnrn SS"));
}

TEST_F(GeneConflictTest, BreedProposalsUseTheLocusRuleAndOnlyValidTokens)
{
    // Locus 6 with true is the Rx breed locus. Rxrx × RxRx cannot give rxrx, and the one proposal
    // Rxrx + Rxrx can.
    GeneticSolutionDlg rex(nullptr, "Rxrx", "RxRx", "rxrx", 6, true, "Bella", "Bruno");
    rex.eresult();
    EXPECT_EQ(rex.proposals, QStringList{"Rxrx   +   Rxrx"});

    struct Case
    {
        QString first, second, young;
    };
    // Each case has an open allele "-" in a parent or the young at the Ch locus. Every proposal
    // must be a pair of valid Ch tokens, and each token must pass the breed check inside an
    // otherwise wild breed code.
    for (const Case &c : {Case{"-ch", "ChCh", "chch"}, Case{"-ch", "-ch", "ChCh"}, Case{"Ch-", "chch", "-ch"},
                          Case{"--", "-ch", "ChCh"}}) {
        GeneticSolutionDlg solver(nullptr, c.first, c.second, c.young, 0, true, "Bella", "Bruno");
        solver.eresult();
        EXPECT_FALSE(solver.proposals.isEmpty()) << c.first.toStdString() << " " << c.second.toStdString();
        EXPECT_LE(solver.proposals.size(), 16);
        for (const QString &proposal : std::as_const(solver.proposals)) {
            // Proposals are written as two tokens joined by GeneticSolutionDlg::Separator, as in
            // "Aa   +   Aa".
            const QStringList tokens = proposal.split(GeneticSolutionDlg::Separator);
            ASSERT_EQ(tokens.size(), 2) << proposal.toStdString();
            for (const QString &token : tokens) {
                EXPECT_TRUE(GenotypeTables::instance().isGenotype(Locus::Ch, token)) << proposal.toStdString();
                const RasseGenCheck check(token + " FzFz LL lulu MM rhrh RxRx SnSn stst");
                EXPECT_TRUE(check.message().isEmpty()) << proposal.toStdString();
            }
        }
    }
    GeneticSolutionDlg none(nullptr, "-ch", "-ch", "ChCh", 0, true, "Bella", "Bruno");
    none.eresult();
    EXPECT_EQ(none.proposals.size(), 4) << none.proposals.join(", ").toStdString();
}

TEST_F(GeneConflictTest, ClosingTheSolutionsChangesNothing)
{
    const QString bella = animal("Bella", "weiblich", Carrier);
    const QString bruno = animal("Bruno", "männlich", Recessive);
    RedirectGeneticCheck dialog(nullptr, bella, bruno, youngWith(Dominant));
    dialog.show();
    // Rejecting the solver without choosing leaves the conflict and both change flags as they
    // were.
    whenShown<GeneticSolutionDlg>([](GeneticSolutionDlg *solver) { solver->reject(); });
    click(dialog, "colourConflict0");
    EXPECT_EQ(shownButtons(dialog, "colourConflict"), QStringList{"A"});
    EXPECT_FALSE(dialog.parentsChanged || dialog.youngChanged);
    dialog.okPressed();
    // With nothing changed, OK asks no question and still accepts.
    EXPECT_TRUE(boxes.isEmpty()) << "nothing to ask";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST_F(GeneConflictTest, AYoungRoanOfARoanParentIsNamedSchimmelAndNeinToTheParentsStillAsksForTheYoung)
{
    // Bella is a roan carrier (Rnrn) named "Schimmel Agouti", and Bruno is rnrn. So a RnRn young,
    // needing Rn from both parents, conflicts only at Rn.
    const QString bella = animal("Bella", "weiblich", "AA BB CC EE PP Rnrn SS", WildBreed, "Schimmel Agouti");
    const QString bruno = animal("Bruno", "männlich", Dominant);
    RedirectGeneticCheck dialog(nullptr, bella, bruno, youngWith("AA BB CC EE PP RnRn SS"));
    dialog.show();
    ASSERT_EQ(shownButtons(dialog, "colourConflict"), QStringList{"Rn"});
    whenShown<GeneticSolutionDlg>([](GeneticSolutionDlg *solver) {
        click(*solver, "youngCompute");
        click(*solver, "youngProposal0");
    });
    // Button 5 is the Rn locus, by its position in the gene code.
    click(dialog, "colourConflict5");
    EXPECT_EQ(edit(dialog, "youngColourCode"), "AA BB CC EE PP Rnrn SS");
    // The proposed Rnrn young is a roan like Bella, so its derived colour name begins with
    // "Schimmel ".
    EXPECT_TRUE(edit(dialog, "youngNewColour").startsWith("Schimmel ")) << edit(dialog, "youngNewColour").toStdString();

    dialog.backToTheRoots();
    whenShown<GeneticSolutionDlg>([](GeneticSolutionDlg *solver) {
        click(*solver, "parentsCompute");
        click(*solver, "parentsProposal0");
    });
    click(dialog, "colourConflict5");
    whenShown<GeneticSolutionDlg>([](GeneticSolutionDlg *solver) {
        click(*solver, "youngCompute");
        click(*solver, "youngProposal0");
    });
    // The button is shown again by hand, so the young's solver can also be opened on the same
    // locus.
    dialog.findChild<QAbstractButton *>("colourConflict5")->show();
    click(dialog, "colourConflict5");
    boxes.clear();
    // 1 answers "&Nein" to the parents' changes; 0 then answers the separate question about the
    // young's change.
    answers = {1, 0};
    const QStringList before = colbasRows({"ID", "FCODE"});
    dialog.okPressed();
    ASSERT_EQ(boxes.size(), 2) << boxes.join("\n").toStdString();
    EXPECT_TRUE(boxes[1].contains("des Jungtiers"));
    EXPECT_EQ(colbasRows({"ID", "FCODE"}), before) << "\"&Nein\" drops the parents' changes";
    // The young keeps the Rnrn the solver gave it, though the parents' changes were dropped.
    EXPECT_EQ(dialog.jungColor().fcode, "AA BB CC EE PP Rnrn SS");
}
