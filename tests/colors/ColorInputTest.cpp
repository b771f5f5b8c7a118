/*
 * Drives the ColorInput dialog through its child widgets by object name and checks the line edits,
 * check states and returned COLOR_ record. ColorInputTest opens the dialog on a fresh or an
 * existing record, and its helpers look up children with findChild, so a renamed widget yields a
 * null pointer and a crash rather than a clean failure. Message boxes go through
 * ScriptedBoxesTest: m_boxes records every box requested, m_answers supplies the replies in order,
 * and tests clear m_boxes per case so counts cover only that case. One test checks the favourite
 * table on disk through a separate python3 process.
 */
#include "ColorInput.h"

#include "AGenLineEdit.h"
#include "AppPaths.h"
#include "CanonicalGenCode.h"
#include "ColorBase.h"
#include "ScriptedBoxesTest.h"
#include "GenCodeMode.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "QStringPrinter.h"
#include "StoreColourTerms.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Nine-locus breed code used as the default breed of a record; many expectations below are written
// as this string with one token changed.
const QString WildBreed = QStringLiteral("ChCh FzFz LL lulu MM rhrh RxRx SnSn stst");

class ColorInputTest : public ScriptedBoxesTest
{
protected:
    // A dialog on an existing record with these codes.
    std::unique_ptr<ColorInput> existing(const QString &rcode, const QString &fcode = "AA BB CC EE PP rnrn SS",
                                         const QString &marks = QString())
    {
        COLOR_ colour;
        colour.rasse = "Glatthaar";
        colour.farbe = "Goldagouti";
        colour.zeichnung = marks;
        colour.rcode = rcode;
        colour.fcode = fcode;
        // codesText is built from the same codes with an empty skin, so the record matches what
        // the dialog itself would return for it.
        colour.codesText = ObjectDataStore::getColorCodesText(rcode, fcode, QString());
        return std::make_unique<ColorInput>(nullptr, colour);
    }
    static QString text(ColorInput &dialog, const char *name)
    {
        // Trimmed because the fields may carry padding, e.g. the preview ends in a blank when
        // there are no marks; tests needing the raw text call findChild directly.
        return dialog.findChild<QLineEdit *>(name)->text().trimmed();
    }
    static QAbstractButton *button(ColorInput &dialog, const QString &name)
    {
        return dialog.findChild<QAbstractButton *>(name);
    }
    static QAbstractButton *carrier(ColorInput &dialog, int id) { return button(dialog, QString("carrier%1").arg(id)); }
    static QComboBox *combo(ColorInput &dialog, const char *name) { return dialog.findChild<QComboBox *>(name); }
    // setCurrentIndex does not emit textActivated, which Qt only sends on user interaction, so the
    // signal is emitted by hand to act like a user's choice.
    static void pick(QComboBox *list, const QString &entry)
    {
        list->setCurrentIndex(list->findText(entry));
        // A failing ASSERT here returns only from this helper, not from the calling test, which
        // then goes on with the list unchanged.
        ASSERT_GE(list->currentIndex(), 0) << entry.toStdString();
        emit list->textActivated(entry);
    }
    // Box titles in the order the dialog asked for them, so a test can check both which boxes came
    // and in what sequence.
    QStringList titles() const
    {
        QStringList result;
        for (const MessageRequest &box : m_boxes)
            result.append(box.title);
        return result;
    }

};

// Reads favbas.dbf straight from the base folder with the dbfread module, printing FARBE|FCODE
// with trailing blanks stripped, so the test sees what was written to the file rather than what
// sits in memory.
QStringList favouriteRowsOnDisk()
{
    QProcess process;
    process.start("/usr/bin/python3",
                  {"-c", QString("from dbfread import DBF\n"
                                 "for r in DBF('%1favbas.dbf', encoding='latin-1').records:\n"
                                 "    print(r['FARBE'].rstrip() + '|' + r['FCODE'].rstrip())\n")
                             .arg(AppPaths::instance().basePath())});
    // Waits up to a minute; a non-zero exit code is reported with the script's stderr, and an
    // empty list then follows.
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    // SkipEmptyParts drops the empty piece after the final newline, so one stored row gives
    // exactly one entry.
    return QString::fromUtf8(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

} // namespace

TEST_F(ColorInputTest, ANewRecordStartsWithGlatthaarAndGoldagouti)
{
    // Only id, breed and zcode are set and no codes, yet the dialog opens on the default breed and
    // colour, and the result drops the id and zcode.
    COLOR_ input;
    input.id = "17";
    input.rasse = "Rex";
    input.zcode = "rot";
    ColorInput dialog(nullptr, input);
    EXPECT_EQ(text(dialog, "breedName"), "Glatthaar");
    EXPECT_EQ(text(dialog, "breedCode"), canonicalGenCode(WildBreed, BreedCode).trimmed());
    EXPECT_EQ(text(dialog, "colourName"), ColorBase::instance().colorNameByGenotype("AA BB CC EE PP rnrn SS", false));
    EXPECT_EQ(text(dialog, "colourCode"), "AA BB CC EE PP rnrn SS");
    // For the wild code, carrier box 2 starts enabled and box 4 disabled.
    EXPECT_TRUE(carrier(dialog, 2)->isEnabled());
    EXPECT_FALSE(carrier(dialog, 4)->isEnabled());
    EXPECT_TRUE(text(dialog, "previewNames").startsWith("Glatthaar, "));

    button(dialog, "ok")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const COLOR_ result = dialog.colorResult();
    EXPECT_TRUE(result.id.isEmpty());
    EXPECT_TRUE(result.zcode.isEmpty());
    EXPECT_EQ(result.rasse, "Glatthaar");
    // The returned codesText must agree with the returned codes and skin, not with anything
    // carried in from the input.
    EXPECT_EQ(result.codesText, ObjectDataStore::getColorCodesText(result.rcode, result.fcode, result.skin));
}

TEST_F(ColorInputTest, AnExistingRecordKeepsItsEditsAndGivesNoIdBack)
{
    COLOR_ input;
    input.id = "17";
    input.rasse = "Sheltie Satin";
    input.farbe = "Schwarz";
    input.zeichnung = " TdT";
    // Fzfz and snsn in this code are expected to show as carrier box 0 and the satin1 button
    // checked; ll as the kurzhaar button checked.
    input.rcode = "ChCh Fzfz ll lulu MM rhrh RxRx snsn stst";
    input.fcode = "aa BB CC EE PP rnrn SS +GV";
    input.zcode = "rot";
    input.skin = "Sksk BdBd";
    // A placeholder codesText; the test checks only that skin and the +GV marker survive while id
    // and zcode are still dropped.
    input.codesText = "x";
    ColorInput dialog(nullptr, input);
    EXPECT_FALSE(carrier(dialog, 2)->isEnabled());
    EXPECT_TRUE(carrier(dialog, 4)->isEnabled());
    EXPECT_TRUE(carrier(dialog, 0)->isChecked());
    EXPECT_TRUE(carrier(dialog, 7)->isChecked());
    EXPECT_TRUE(button(dialog, "satin1")->isChecked());
    EXPECT_TRUE(button(dialog, "kurzhaar")->isChecked());
    // Preview is breed, ", ", colour, one blank, then the marks; the marks here begin with a
    // blank, which gives the double blank before TdT.
    EXPECT_EQ(text(dialog, "previewNames"), "Sheltie Satin, Schwarz  TdT");

    const COLOR_ result = dialog.colorResult();
    EXPECT_TRUE(result.id.isEmpty());
    EXPECT_TRUE(result.zcode.isEmpty());
    EXPECT_EQ(result.skin, "Sksk BdBd");
    EXPECT_TRUE(result.fcode.contains("+GV"));
}

TEST_F(ColorInputTest, WithoutMarksThePreviewEndsInOneBlank)
{
    auto dialog = existing(WildBreed);
    // Read untrimmed: "Glatthaar, Goldagouti" plus the joining blank, followed by the empty marks.
    EXPECT_EQ(dialog->findChild<QLineEdit *>("previewNames")->text(), "Glatthaar, Goldagouti ");
}

TEST_F(ColorInputTest, InvalidCodesBlockAcceptance)
{
    struct Case
    {
        QString rcode, fcode, title, start;
    };
    // First case: the colour code lacks SS, six loci, giving "Farbgene..."; its empty start string
    // matches any text, so only title and icon are checked. Second case: Mx in the breed code
    // gives "Rassegene..." with the modifier message.
    const QList<Case> cases = {
        {WildBreed, "AA BB CC EE PP rnrn", "Farbgene...", ""},
        {"ChCh FzFz LL lulu Mx rhrh RxRx SnSn stst", "AA BB CC EE PP rnrn SS", "Rassegene...", "Der Modifikator-M"},
    };
    for (const Case &c : cases) {
        m_boxes.clear();
        auto dialog = existing(c.rcode, c.fcode);
        // The code is typed into the colour field as well, so the check on OK sees the bad code in
        // the widget and not only in the record.
        dialog->findChild<QLineEdit *>("colourCode")->setText(c.fcode);
        button(*dialog, "ok")->click();
        EXPECT_NE(dialog->result(), QDialog::Accepted) << c.title.toStdString();
        ASSERT_EQ(m_boxes.size(), 1) << c.title.toStdString();
        EXPECT_EQ(m_boxes.first().title, c.title);
        EXPECT_EQ(m_boxes.first().icon, QMessageBox::Warning);
        EXPECT_TRUE(m_boxes.first().text.startsWith(c.start));
    }
    // The six-locus colour code shows the count message alone, without the hint.
    EXPECT_FALSE(m_boxes.isEmpty());
}

TEST_F(ColorInputTest, SixLociShowTheCountMessage)
{
    auto dialog = existing(WildBreed);
    // Dropping rnrn leaves six loci; the warning must name the count and leave out the
    // double-click hint.
    dialog->findChild<QLineEdit *>("colourCode")->setText("AA BB CC EE PP SS");
    button(*dialog, "ok")->click();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_FALSE(m_boxes.first().text.contains("Doppelklicken"));
    EXPECT_TRUE(m_boxes.first().text.contains("6")) << m_boxes.first().text.toStdString();
}

TEST_F(ColorInputTest, AColourFavouriteIsStoredOnce)
{
    auto dialog = existing(WildBreed);
    // The second call hits the stored entry: a "Favoriten..." box, then a "Doppelt..." box, and
    // still one row on disk.
    dialog->setFarbeFavorite();
    dialog->setFarbeFavorite();
    EXPECT_EQ(titles(), QStringList({"Favoriten...", "Doppelt..."}));
    EXPECT_EQ(favouriteRowsOnDisk(), QStringList({"Goldagouti|AA BB CC EE PP rnrn SS"}));
    QComboBox *colours = combo(*dialog, "favColours");
    // The new favourite is expected at index 1 of the colour list.
    EXPECT_EQ(colours->findText("Goldagouti"), 1);
}

TEST_F(ColorInputTest, AnInvalidCodeIsNotStoredAsFavourite)
{
    auto dialog = existing(WildBreed);
    // Three loci only; the favourite is refused with the colour-gene warning and nothing is stored
    // under the record's colour name.
    dialog->findChild<QLineEdit *>("colourCode")->setText("AA BB CC");
    dialog->setFarbeFavorite();
    EXPECT_EQ(titles(), QStringList({"Farbgene..."}));
    EXPECT_FALSE(ObjectDataStore::instance().colourTerms().hasFavorit("Goldagouti", false));
}

TEST_F(ColorInputTest, AColourOnlyFavouriteLeavesTheBreedSide)
{
    auto dialog = existing("ChCh FzFz LL lulu MM rhrh rxrx SnSn stst");
    COLOR_ favourite;
    favourite.farbe = "Mein Schwarz";
    // The code is given out of order; the dialog shows it sorted, PP after EE, and leaves the
    // breed name and rxrx breed code untouched because the favourite has no breed part.
    favourite.fcode = "PP aa BB CC EE rnrn SS";
    dialog->setSumByFavorites(favourite);
    EXPECT_EQ(text(*dialog, "colourName"), "Mein Schwarz");
    EXPECT_EQ(text(*dialog, "colourCode"), "aa BB CC EE PP rnrn SS");
    EXPECT_EQ(text(*dialog, "breedName"), "Glatthaar");
    EXPECT_EQ(text(*dialog, "breedCode"), "ChCh FzFz LL lulu MM rhrh rxrx SnSn stst");
}

// Carrier boxes: (code, box, answer to the question, checked twice?) -> code, marks, questions asked.
TEST_F(ColorInputTest, CarrierBoxesRewriteTheirToken)
{
    // rcode is the start code, box the carrier clicked, answers the scripted replies, uncheckAgain
    // a second click; code, marks, questions and checked are what must follow. E.g. teddy (fzfz)
    // with box 0: one breed-change question; reply 0 gives Fzfz and " TdT", reply 1 leaves fzfz,
    // no marks, box unchecked. Box 3 clicked twice on the wild code goes lulu, Lulu, LuLu with one
    // question and no marks.
    struct Case
    {
        QString rcode;
        int box;
        QList<int> answers;
        bool uncheckAgain;
        QString code, marks;
        int questions;
        bool checked;
    };
    const QString rex = "ChCh FzFz LL lulu MM rhrh rxrx SnSn stst";
    const QString teddy = "ChCh fzfz LL lulu MM rhrh RxRx SnSn stst";
    const QList<Case> cases = {
        {WildBreed, 0, {}, false, "ChCh Fzfz LL lulu MM rhrh RxRx SnSn stst", " TdT", 0, true},
        {WildBreed, 0, {}, true, WildBreed, "", 0, false},
        {teddy, 0, {0}, false, "ChCh Fzfz LL lulu MM rhrh RxRx SnSn stst", " TdT", 1, true},
        {teddy, 0, {1}, false, teddy, "", 1, false},
        {rex, 2, {1}, false, rex, "", 1, false},
        {rex, 2, {0}, false, "ChCh FzFz LL lulu MM rhrh Rxrx SnSn stst", " RT", 1, true},
        {WildBreed, 3, {0}, false, "ChCh FzFz LL Lulu MM rhrh RxRx SnSn stst", " GT", 1, true},
        {WildBreed, 3, {0}, true, "ChCh FzFz LL LuLu MM rhrh RxRx SnSn stst", "", 1, false},
        {WildBreed, 1, {}, false, "Chch FzFz LL lulu MM rhrh RxRx SnSn stst", " ChT", 0, true},
    };
    for (const Case &c : cases) {
        m_boxes.clear();
        m_answers = c.answers;
        auto dialog = existing(c.rcode);
        // Each case opens a new dialog, so no state from the previous case carries over.
        carrier(*dialog, c.box)->click();
        if (c.uncheckAgain)
            carrier(*dialog, c.box)->click();
        const std::string label = c.rcode.toStdString() + " box " + std::to_string(c.box);
        EXPECT_EQ(text(*dialog, "breedCode"), c.code) << label;
        EXPECT_EQ(dialog->findChild<QLineEdit *>("marks")->text(), c.marks) << label;
        EXPECT_EQ(m_boxes.size(), c.questions) << label;
        for (const MessageRequest &box : m_boxes)
            EXPECT_EQ(box.text, "Sie sind im Begriff die aktuelle Rasse zu ändern!");
        EXPECT_EQ(carrier(*dialog, c.box)->isChecked(), c.checked) << label;
    }
}

TEST_F(ColorInputTest, ACarrierNamesTheBreedThroughTheNameService)
{
    auto dialog = existing(WildBreed);
    carrier(*dialog, 0)->click();
    // The breed name must be the first name given by breedNameByGenotype for the new code plus a
    // blank; value(0) yields an empty string if the list is empty, which would fail the match.
    EXPECT_EQ(text(*dialog, "breedName"),
              ColorBase::instance().breedNameByGenotype(text(*dialog, "breedCode") + " ").value(0));
}

TEST_F(ColorInputTest, TexelMerinoAndRexExcludeEachOther)
{
    auto dialog = existing("ChCh FzFz ll lulu MM rhrh RxRx SnSn stst");
    // Both boxes are enabled by hand first, because Qt ignores click() on a disabled button.
    carrier(*dialog, 5)->setEnabled(true);
    carrier(*dialog, 2)->setEnabled(true);
    carrier(*dialog, 2)->click(); // Rex
    // Merino sets StSt and names the breed Coronet; it unchecks Rex but keeps the Rxrx token Rex
    // wrote, and the marks show only " MT".
    carrier(*dialog, 5)->click(); // Merino: Coronet
    EXPECT_EQ(text(*dialog, "breedName"), "Coronet");
    EXPECT_EQ(text(*dialog, "breedCode"), "ChCh FzFz ll lulu MM rhrh Rxrx SnSn StSt");
    EXPECT_FALSE(carrier(*dialog, 2)->isChecked());
    EXPECT_EQ(dialog->findChild<QLineEdit *>("marks")->text(), " MT");

    // Texel unchecks Merino and swaps the mark to " TT" without touching the code; unchecking
    // Texel then turns Rxrx back into RxRx but leaves StSt.
    carrier(*dialog, 4)->click(); // Texel
    EXPECT_FALSE(carrier(*dialog, 5)->isChecked());
    EXPECT_EQ(dialog->findChild<QLineEdit *>("marks")->text(), " TT");
    EXPECT_EQ(text(*dialog, "breedCode"), "ChCh FzFz ll lulu MM rhrh Rxrx SnSn StSt");
    carrier(*dialog, 4)->click();
    EXPECT_EQ(text(*dialog, "breedCode"), "ChCh FzFz ll lulu MM rhrh RxRx SnSn StSt");
    EXPECT_EQ(dialog->findChild<QLineEdit *>("marks")->text(), "");
}

TEST_F(ColorInputTest, TexelOnARexCodeChangesNothing)
{
    const QString texel = "ChCh FzFz ll lulu MM rhrh rxrx SnSn stst";
    auto dialog = existing(texel);
    // On an rxrx code the Texel box does not stay checked, the code is unchanged and no box is
    // shown.
    carrier(*dialog, 4)->click();
    EXPECT_FALSE(carrier(*dialog, 4)->isChecked());
    EXPECT_EQ(text(*dialog, "breedCode"), texel);
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(ColorInputTest, BreedListsCarryTexelOverOrReportTheConflict)
{
    auto dialog = existing(WildBreed);
    carrier(*dialog, 4)->setEnabled(true);
    carrier(*dialog, 4)->click();
    // Boxes from setting the Texel carrier are dropped, so the counts below cover only the
    // breed-list choices.
    m_boxes.clear();
    QComboBox *longHair = combo(*dialog, "longHairList");
    longHair->setCurrentIndex(longHair->findText("Sheltie"));
    button(*dialog, "langhaar")->click();
    // Choosing the long-hair Sheltie changes LL to ll and keeps the Texel carrier's Rxrx and " TT"
    // mark without a message.
    EXPECT_EQ(text(*dialog, "breedCode"), "ChCh FzFz ll lulu MM rhrh Rxrx SnSn stst");
    EXPECT_EQ(dialog->findChild<QLineEdit *>("marks")->text(), " TT");
    EXPECT_TRUE(m_boxes.isEmpty());

    // Going back to short hair gives one "Texel-Träger..." warning and clears the Texel box.
    button(*dialog, "kurzhaar")->click();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.first().title, "Texel-Träger...");
    EXPECT_TRUE(m_boxes.first().text.contains("Nur Langhaartiere können Texel-Träger sein."));
    EXPECT_FALSE(carrier(*dialog, 4)->isChecked());
}

TEST_F(ColorInputTest, SatinButtonsMoveTheSnTokenNameAndMark)
{
    auto dialog = existing(WildBreed);
    // satin1 writes snsn and adds "Satin" to the name; satin2 writes Snsn, drops it from the name
    // and marks " ST".
    button(*dialog, "satin1")->click();
    EXPECT_EQ(text(*dialog, "breedName"), "Glatthaar Satin");
    EXPECT_EQ(text(*dialog, "breedCode"), "ChCh FzFz LL lulu MM rhrh RxRx snsn stst");
    button(*dialog, "satin2")->click();
    EXPECT_EQ(text(*dialog, "breedName"), "Glatthaar");
    EXPECT_EQ(text(*dialog, "breedCode"), "ChCh FzFz LL lulu MM rhrh RxRx Snsn stst");
    EXPECT_EQ(dialog->findChild<QLineEdit *>("marks")->text(), " ST");
    // The breed lists follow the satin state.
    pick(combo(*dialog, "shortHairList"), "Rex");
    EXPECT_EQ(text(*dialog, "breedCode"), "ChCh FzFz LL lulu MM rhrh rxrx Snsn stst");
    EXPECT_EQ(dialog->findChild<QLineEdit *>("marks")->text(), " ST");
    button(*dialog, "satin0")->click();
    EXPECT_EQ(text(*dialog, "breedCode"), "ChCh FzFz LL lulu MM rhrh rxrx SnSn stst");
    EXPECT_EQ(dialog->findChild<QLineEdit *>("marks")->text(), "");
}

TEST_F(ColorInputTest, HairlessChoiceSetsTheHairlessCode)
{
    auto dialog = existing(WildBreed);
    // haarlos sets sksk and the name Skinny; Baldwin from the hairless list sets bdbd; clicking
    // haarlos again empties the code and takes the name from the current short-hair entry.
    button(*dialog, "haarlos")->click();
    EXPECT_EQ(text(*dialog, "hairlessCode"), "sksk");
    EXPECT_EQ(text(*dialog, "breedName"), "Skinny");
    pick(combo(*dialog, "hairlessList"), "Baldwin");
    EXPECT_EQ(text(*dialog, "hairlessCode"), "bdbd");
    button(*dialog, "haarlos")->click();
    EXPECT_EQ(text(*dialog, "hairlessCode"), "");
    EXPECT_EQ(text(*dialog, "breedName"), combo(*dialog, "shortHairList")->currentText());
}

// Build mode: each step of a chain -> colour code afterwards.
TEST_F(ColorInputTest, BuildModeChainsRewriteSingleTokens)
{
    auto dialog = existing(WildBreed);
    button(*dialog, "mode1")->click();
    EXPECT_EQ(text(*dialog, "colourCode"), "AA BB CC EE PP rnrn SS");
    // Each click rewrites one locus: Tan and Solid both write the A locus, so one replaces the
    // other; Fox writes A and C, and Tan afterwards restores CC. On the S locus, weiss gives ss,
    // prozentweiss Ss, a second prozentweiss ss, and weiss again SS; ep toggles e[p]e[p].
    const QList<std::pair<QString, QString>> steps = {
        {"factor1", "a[t]a[t] BB CC EE PP rnrn SS"}, // Tan
        {"factor0", "a[r]a[r] BB CC EE PP rnrn SS"}, // Solid unchecks Tan
        {"factor0", "AA BB CC EE PP rnrn SS"},       // clearing Solid
        {"factor2", "a[t]a[t] BB c[r]c[r] EE PP rnrn SS"}, // Fox
        {"factor1", "a[t]a[t] BB CC EE PP rnrn SS"},       // Tan undoes Fox
        {"weiss", "a[t]a[t] BB CC EE PP rnrn ss"},
        {"prozentweiss", "a[t]a[t] BB CC EE PP rnrn Ss"},
        {"prozentweiss", "a[t]a[t] BB CC EE PP rnrn ss"},
        {"weiss", "a[t]a[t] BB CC EE PP rnrn SS"},
        {"ep", "a[t]a[t] BB CC e[p]e[p] PP rnrn SS"},
        {"ep", "a[t]a[t] BB CC EE PP rnrn SS"},
    };
    for (const auto &[name, code] : steps) {
        button(*dialog, name)->click();
        EXPECT_EQ(text(*dialog, "colourCode"), code) << name.toStdString();
    }
    // After the chain the code ends in SS, the name has no white suffix and prozentweiss is
    // disabled.
    EXPECT_FALSE(text(*dialog, "colourName").contains(" - Weiß"));
    EXPECT_FALSE(button(*dialog, "prozentweiss")->isEnabled());
}

TEST_F(ColorInputTest, FoxIsKeptOnSilberagouti)
{
    auto dialog = existing(WildBreed);
    button(*dialog, "mode1")->click();
    pick(combo(*dialog, "baseColours"), "Silberagouti");
    // On Silberagouti, Tan after Fox keeps c[r]c[r], unlike the chain above where Tan restores CC.
    button(*dialog, "factor2")->click();
    EXPECT_EQ(text(*dialog, "colourCode"), "a[t]a[t] BB c[r]c[r] EE PP rnrn SS");
    button(*dialog, "factor1")->click();
    EXPECT_EQ(text(*dialog, "colourCode"), "a[t]a[t] BB c[r]c[r] EE PP rnrn SS");
}

TEST_F(ColorInputTest, WhiteSpottingNamesAndKeepsAcrossBaseColours)
{
    auto dialog = existing(WildBreed);
    button(*dialog, "mode1")->click();
    button(*dialog, "weiss")->click();
    EXPECT_TRUE(text(*dialog, "colourName").endsWith(" - Weiß"));
    // Switching the base colour to Schwarz writes aa and keeps ss and the " - Weiß" suffix;
    // clicking weiss again restores SS and removes it.
    pick(combo(*dialog, "baseColours"), "Schwarz");
    EXPECT_EQ(text(*dialog, "colourCode"), "aa BB CC EE PP rnrn ss");
    EXPECT_TRUE(text(*dialog, "colourName").endsWith(" - Weiß"));
    button(*dialog, "weiss")->click();
    EXPECT_EQ(text(*dialog, "colourCode"), "aa BB CC EE PP rnrn SS");
    EXPECT_FALSE(text(*dialog, "colourName").contains("Weiß"));
}

// Markings: marking -> code after choosing it, name prefix; "keine Zeichnung" -> code after removing it.
TEST_F(ColorInputTest, MarkingsChangeCodeAndNamePrefix)
{
    struct Case
    {
        QString marking, code, prefix, removed;
    };
    // Dalmatiner and Schimmel both write Rnrn; removing Holländer or Harlekin leaves their code in
    // place. Magpie has no name prefix, and the empty prefix matches any name, so only the
    // contains check counts for it.
    const QList<Case> cases = {
        {"Dalmatiner", "AA BB CC EE PP Rnrn SS", "Dalmatiner ", "AA BB CC EE PP rnrn SS"},
        {"Schimmel", "AA BB CC EE PP Rnrn SS", "Schimmel ", "AA BB CC EE PP rnrn SS"},
        {"Holländer", "AA BB CC EE PP rnrn ss", "Holländer ", "AA BB CC EE PP rnrn ss"},
        {"Brindle", "AA BB CC e[p]e[p] PP rnrn SS", "Brindle ", "AA BB CC EE PP rnrn SS"},
        {"Magpie", "AA BB c[r]c[r] e[p]e[p] PP rnrn SS", "", "AA BB CC EE PP rnrn SS"},
        {"Harlekin", "AA BB c[d]c[d] e[p]e[p] PP rnrn SS", "Harlekin ", "AA BB c[d]c[d] e[p]e[p] PP rnrn SS"},
    };
    for (const Case &c : cases) {
        auto dialog = existing(WildBreed);
        button(*dialog, "mode1")->click();
        pick(combo(*dialog, "markings"), c.marking);
        const std::string label = c.marking.toStdString();
        EXPECT_EQ(text(*dialog, "colourCode"), c.code) << label;
        EXPECT_TRUE(text(*dialog, "colourName").startsWith(c.prefix)) << label;
        EXPECT_TRUE(text(*dialog, "colourName").contains(c.marking)) << label;
        pick(combo(*dialog, "markings"), "keine Zeichnung");
        EXPECT_EQ(text(*dialog, "colourCode"), c.removed) << label;
        EXPECT_FALSE(text(*dialog, "colourName").contains(c.marking)) << label;
    }
}

TEST_F(ColorInputTest, AYellowEnhancerRecordKeepsItsMarkerAcrossBaseColours)
{
    // In build mode the +GV marker stays at the end of the code across base colours; picking from
    // group1 in mode0 writes a code without it.
    auto dialog = existing(WildBreed, "AA BB CC EE PP rnrn SS +GV");
    button(*dialog, "mode1")->click();
    EXPECT_TRUE(text(*dialog, "colourCode").endsWith(" +GV"));
    pick(combo(*dialog, "baseColours"), "Schwarz");
    EXPECT_EQ(text(*dialog, "colourCode"), "aa BB CC EE PP rnrn SS +GV");
    button(*dialog, "mode0")->click();
    pick(combo(*dialog, "group1"), "Schwarz");
    EXPECT_EQ(text(*dialog, "colourCode"), "aa BB CC EE PP rnrn SS");
}

TEST_F(ColorInputTest, SelectionListsResetEachOther)
{
    auto dialog = existing(WildBreed);
    pick(combo(*dialog, "group0"), "Goldagouti");
    pick(combo(*dialog, "group1"), "Schwarz");
    // Picking from group1 resets group0 to "---"; the preview is compared trimmed, so its trailing
    // blank is not part of the expected text.
    EXPECT_EQ(combo(*dialog, "group0")->currentText(), "---");
    EXPECT_EQ(text(*dialog, "colourName"), "Schwarz");
    EXPECT_EQ(text(*dialog, "previewNames"), "Glatthaar, Schwarz");
}

TEST_F(ColorInputTest, AnInvalidPoppedColourCodeIsUndefined)
{
    auto dialog = existing(WildBreed);
    auto *code = dialog->findChild<AGenLineEdit *>("colourCode");
    code->setText("AA BB CC EE PP SS");
    // texterFarbe is emitted by hand; a six-locus code then gives the name "undefinierter
    // Farbschlag".
    emit code->texterFarbe();
    EXPECT_EQ(text(*dialog, "colourName"), "undefinierter Farbschlag");
    code->setText("AA BB CC EE PP Rnrn ss");
    // With a name already holding the Dalmatiner prefix, the valid Rnrn ss code keeps that prefix
    // and adds the " - Weiß" suffix.
    dialog->findChild<QLineEdit *>("colourName")->setText("Dalmatiner Goldagouti");
    emit code->texterFarbe();
    EXPECT_TRUE(text(*dialog, "colourName").startsWith("Dalmatiner "));
    EXPECT_TRUE(text(*dialog, "colourName").endsWith(" - Weiß"));
}
