/*
 * Tests the two dialogs that edit a certificate design: AbsBaumConfDialog, with one style tab per
 * page, and AhnenConfigDlg, with six ancestor row boxes per generation. Helpers pick a row the way
 * a user would, read the six chosen rows back, and look up a key in a design's file on disk
 * through designfiles. The writing tests first write all three design files and take their hashes.
 * They then check that a cancelled dialog changes no file and that an accepted one changes only
 * the edited design's file. A last test checks how cutText shortens a long text.
 */
#include "AbsBaumConfDialog.h"
#include "AbsRenderArea.h"
#include "AbstammDesign.h"
#include "AhnenConfigDlg.h"
#include "ChartDialogs.h"
#include "ConfigAbstammWidget.h"
#include "CutText.h"
#include "DesignFileHashes.h"
#include "PreviewLabel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// The design files in design-number order (0, 1, 2); certificateOnDisk and the hash comparisons
// index this array by design, so the order must follow the design numbers.
const char *const certificateFiles[] = {"rurozededo_vo1.ini", "rurozededo_vo2.ini", "rurozededo_vo3.ini"};

// A line "NAME=value" of a design's file on disk, empty when absent.
QString certificateOnDisk(int design, const char *name)
{
    // The '=' is part of the prefix so that a key does not also match a longer key that merely
    // starts with the same letters.
    const QString prefix = QString::fromLatin1(name) + QLatin1Char('=');
    // chopped(4) drops the ".ini" ending, because designfiles::lines is given the name without it.
    const QString application = QString::fromLatin1(certificateFiles[design]).chopped(4);
    for (const QString &line : designfiles::lines(application)) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    // An absent key and a key with an empty value both give an empty string, so a test expecting
    // "" cannot tell them apart.
    return {};
}

void chooseRow(AhnenConfigDlg &dialog, int row, int code)
{
    // setCurrentIndex alone does not emit activated, which Qt sends only for user choices;
    // emitting it by hand runs the dialog's handler as a real pick would.
    dialog.rowBox(row)->setCurrentIndex(code);
    emit dialog.rowBox(row)->activated(code);
}

QStringList chosenRows(const AhnenConfigDlg &dialog)
{
    QStringList texts;
    // Every generation has exactly six row boxes, indexed 0 to 5.
    for (int row = 0; row < 6; ++row)
        texts.append(dialog.rowBox(row)->currentText());
    return texts;
}

// Every design store written once, so that each has a file to compare.
void writeEveryCertificateFile()
{
    // Setting a value and syncing each of the three stores makes each write its file, so the hash
    // comparisons later have an entry for every design.
    for (int design = 0; design < 3; ++design) {
        AbstammDesign::ofDesign(design).setString(AbstammDesign::UnknownText, "unknown");
        AbstammDesign::ofDesign(design).sync();
    }
}

TEST(AbsBaumConfDialogTest, TheBasePageShowsANameInDesignOneAndARelationshipWordInTheOthers)
{
    struct Case { int design; const char *tab; QRect box; };
    // Design 0's first tab is "Basis" with a preview box at 50,30 of 140x30; designs 1 and 2 name
    // it "Verwandschaftsgrad" with a wider box at 40,30 of 160x30.
    for (const Case &c : {Case{0, "Basis", QRect(50, 30, 140, 30)}, Case{1, "Verwandschaftsgrad", QRect(40, 30, 160, 30)},
                          Case{2, "Verwandschaftsgrad", QRect(40, 30, 160, 30)}}) {
        SCOPED_TRACE(c.design);
        AbsBaumConfDialog dialog(nullptr, c.design);
        EXPECT_EQ(dialog.windowTitle(), "Ahnen-Design...");
        QStringList tabs;
        for (int tab = 0; tab < dialog.tabs()->count(); ++tab)
            tabs.append(dialog.tabs()->tabText(tab));
        EXPECT_EQ(tabs, (QStringList{c.tab, "Männchen", "Weibchen", "Unbek."}));
        EXPECT_EQ(dialog.page(0)->absPreview()->box(), c.box);
        EXPECT_TRUE(dialog.page(0)->orientationBox()->isVisibleTo(dialog.page(0)));
        EXPECT_EQ(dialog.page(0)->orientationBox()->currentText(), "zentriert");
        EXPECT_EQ(dialog.page(0)->gradientBox()->currentText(), "linear");
        EXPECT_EQ(dialog.page(3)->textField()->text(), "unknown");
    }
}

TEST(AbsBaumConfDialogTest, TheOrientationMovesThePreviewTextByTheStylesSpacing)
{
    // The value 7 is stored before the page is built so the page reads it. The cases below show it
    // acting as a spacing: the box spans 30 to 219, since 30 + 190 - 1 = 219. Left alignment moves
    // the text's left edge to 30 + 7 = 37, right alignment moves its right edge to 219 - 7 = 212,
    // and centring keeps 30 to 219.
    AbstammDesign::design2().setInt(AbstammDesign::alignmentKey(AbstammDesign::StyleM) + 1, 7);
    ConfigAbstammWidget page(nullptr, 22, 1);
    AbsRenderArea *preview = page.absPreview();
    EXPECT_EQ(preview->box(), QRect(30, 10, 190, 100));
    EXPECT_EQ(preview->alignment(), Qt::AlignHCenter);
    struct Case { int index; Qt::Alignment alignment; int left; int right; };
    for (const Case &c : {Case{0, Qt::AlignLeft, 37, 219}, Case{1, Qt::AlignRight, 30, 212},
                          Case{2, Qt::AlignHCenter, 30, 219}}) {
        // The index is set and activated is emitted, so the handler runs as on a user's pick.
        page.orientationBox()->setCurrentIndex(c.index);
        emit page.orientationBox()->activated(c.index);
        EXPECT_EQ(preview->alignment(), c.alignment) << c.index;
        EXPECT_EQ(preview->textArea().left(), c.left) << c.index;
        EXPECT_EQ(preview->textArea().right(), c.right) << c.index;
    }
}

TEST(AbsBaumConfDialogTest, EachPageSavesItsOwnKeysAndOnlyTheEditedDesignIsWrittenAndSynced)
{
    writeEveryCertificateFile();
    // The snapshot is taken after every file exists; the size check makes sure the later
    // comparisons are not made against missing entries.
    const auto before = designfiles::hashes();
    ASSERT_EQ(before.size(), 3);
    // The hook answers every colour request with #a1b2c3 without showing a dialog, so the frame
    // colour button sets a known value.
    ChartDialogs::setColorHook([](const QColor &) { return std::optional<QColor>(QColor("#a1b2c3")); });
    {
        AbsBaumConfDialog dialog(nullptr, 1);
        dialog.page(2)->directionBox()->setCurrentIndex(1);
        dialog.page(3)->textField()->setText("?");
        dialog.page(1)->frameColourButton()->click();
        // The block scope destroys the rejected dialog before the hashes are compared, so nothing
        // it might write on destruction escapes the check.
        dialog.reject();
    }
    EXPECT_EQ(designfiles::hashes(), before) << "cancelled";

    AbsBaumConfDialog dialog(nullptr, 1);
    dialog.page(2)->directionBox()->setCurrentIndex(1); // "Weibchen"
    dialog.page(1)->frameColourButton()->click();      // "Männchen"
    dialog.page(3)->textField()->setText("n.b.");
    dialog.page(3)->orientationBox()->setCurrentIndex(0);
    dialog.page(0)->orientationBox()->setCurrentIndex(1);
    // ok_pressed saves every page and then accepts the dialog.
    dialog.ok_pressed();
    // The hook is cleared once the last colour click is done, so later code gets the real colour
    // dialog again.
    ChartDialogs::setColorHook({});
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    // Each saved key carries its page's letter: B for page 0, M for page 1, C for page 2 and U for
    // page 3. CALIG keeps 2, the centred index the boxes start on, which shows that an untouched
    // page still saves its keys.
    EXPECT_EQ(certificateOnDisk(1, "CGRADPOS"), "1");
    EXPECT_EQ(certificateOnDisk(1, "MGRADPOS"), "0");
    EXPECT_EQ(certificateOnDisk(1, "MRCOL"), "#a1b2c3");
    EXPECT_EQ(certificateOnDisk(1, "UTTEXT"), "n.b.");
    EXPECT_EQ(certificateOnDisk(1, "UALIG"), "0");
    EXPECT_EQ(certificateOnDisk(1, "BALIG"), "1");
    EXPECT_EQ(certificateOnDisk(1, "CALIG"), "2");
    const auto after = designfiles::hashes();
    // Only design 1's file hash changes; designs 0 and 2 keep theirs.
    EXPECT_NE(after.value(certificateFiles[1]), before.value(certificateFiles[1]));
    EXPECT_EQ(after.value(certificateFiles[0]), before.value(certificateFiles[0]));
    EXPECT_EQ(after.value(certificateFiles[2]), before.value(certificateFiles[2]));
}

TEST(AhnenConfigDlgTest, DesignOneShowsTheFactoryRowsAndTheThirdGenerationHidesRowsFiveAndSix)
{
    AhnenConfigDlg dialog(nullptr, 0);
    EXPECT_EQ(dialog.windowTitle(), "Ahnenfeld konfigurieren...");
    // Each row box holds 11 codes, 0 to 10; the next test shows that code 10 hides a row and code
    // 9 leaves an empty row in its place.
    EXPECT_EQ(dialog.rowBox(0)->count(), 11);
    EXPECT_EQ(chosenRows(dialog),
              (QStringList{"Name", "Breeding Name", "Date of Birth", "Breed", "Color", "Breed/Color"}));
    // Design 0 shows only the first and third generation buttons; the second and fourth stay
    // hidden.
    EXPECT_EQ(dialog.generationButton(0)->text(), "1./2. Generation");
    EXPECT_FALSE(dialog.generationButton(1)->isVisibleTo(&dialog));
    EXPECT_TRUE(dialog.generationButton(2)->isVisibleTo(&dialog));
    EXPECT_FALSE(dialog.generationButton(3)->isVisibleTo(&dialog));
    // The preview box is 5 plus 19 per shown row, so six rows give 5 + 114 = 119.
    EXPECT_EQ(dialog.preview()->boxHeight(), 5 + 19 * 6);

    // In the third generation rows five and six are disabled, and one of the four enabled rows is
    // "<hide row>", so only three rows count: 5 + 57 = 62.
    dialog.generationButton(2)->click();
    EXPECT_EQ(chosenRows(dialog), (QStringList{"Name", "Breeding Name", "Date of Birth", "<hide row>", "Titles",
                                               "Titles"}));
    EXPECT_FALSE(dialog.rowBox(4)->isEnabled());
    EXPECT_FALSE(dialog.rowBox(5)->isEnabled());
    EXPECT_EQ(dialog.preview()->boxHeight(), 5 + 19 * 3) << "four rows in use, one hidden";

    dialog.generationButton(0)->click();
    EXPECT_TRUE(dialog.rowBox(4)->isEnabled());
    // Returning to the first generation brings back its row four, "Breed", so each generation
    // keeps its own row list while the dialog is open.
    EXPECT_EQ(dialog.rowBox(3)->currentText(), "Breed");
}

TEST(AhnenConfigDlgTest, HidingARowShrinksThePreviewAndAnEmptyRowKeepsItsPlace)
{
    AhnenConfigDlg dialog(nullptr, 0);
    const int full = dialog.preview()->boxHeight();
    chooseRow(dialog, 2, 10);
    // Code 10 hides row three, taking 19 off; code 9 gives it back, because an empty row still
    // keeps its height.
    EXPECT_EQ(dialog.preview()->boxHeight(), full - 19);
    chooseRow(dialog, 2, 9);
    EXPECT_EQ(dialog.preview()->boxHeight(), full);
    for (int row = 0; row < 6; ++row)
        chooseRow(dialog, row, 10);
    // With all six rows hidden only the 5 of padding remains; the grab checks that such an empty
    // box still paints.
    EXPECT_EQ(dialog.preview()->boxHeight(), 5);
    EXPECT_FALSE(dialog.preview()->grab().isNull());
}

TEST(AhnenConfigDlgTest, AcceptingWritesEveryVisitedGenerationOfTheEditedDesignOnly)
{
    writeEveryCertificateFile();
    const auto before = designfiles::hashes();
    {
        AhnenConfigDlg dialog(nullptr, 0);
        dialog.generationButton(2)->click();
        chooseRow(dialog, 0, 6);
        dialog.reject();
    }
    // Rejecting after a change in the third generation leaves every file as it was.
    EXPECT_EQ(designfiles::hashes(), before) << "closed without taking over";

    AhnenConfigDlg dialog(nullptr, 0);
    dialog.generationButton(2)->click();
    chooseRow(dialog, 3, 7);
    dialog.generationButton(0)->click();
    chooseRow(dialog, 5, 8);
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // VARIOUSW holds the first generation's six codes joined by '$', the factory 0 to 5 with row
    // six changed to 8. STADA3 holds the third generation, with row four set to 7 and rows five
    // and six keeping their stored 8. STADA2 stays absent, since its generation was never shown.
    EXPECT_EQ(certificateOnDisk(0, "VARIOUSW"), "0$1$2$3$4$8");
    EXPECT_EQ(certificateOnDisk(0, "STADA3"), "0$1$2$7$8$8");
    EXPECT_EQ(certificateOnDisk(0, "STADA2"), "");
    const auto after = designfiles::hashes();
    EXPECT_EQ(after.value(certificateFiles[1]), before.value(certificateFiles[1]));
    EXPECT_EQ(after.value(certificateFiles[2]), before.value(certificateFiles[2]));

    // Design 1 shows no generation buttons, so only VARIOUSW is written: the factory list with row
    // one set to 1. No STADA key is written for it.
    AhnenConfigDlg two(nullptr, 1);
    for (int generation = 0; generation < 4; ++generation)
        EXPECT_FALSE(two.generationButton(generation)->isVisibleTo(&two)) << generation;
    chooseRow(two, 0, 1);
    two.ok_pressed();
    EXPECT_EQ(certificateOnDisk(1, "VARIOUSW"), "1$1$2$3$4$5");
    for (const char *other : {"STADA2", "STADA3", "STADA4"})
        EXPECT_EQ(certificateOnDisk(1, other), "") << other;
}

TEST(AhnenConfigDlgTest, DesignThreeDividesItsBoxesAmongTheShownRows)
{
    // Generation two is stored with code 10 in row six, and generation three with only four
    // entries, one of them 99, a code outside the 11-entry table.
    AbstammDesign::design3().setString(AbstammDesign::AncestorRows2, "0$1$2$3$4$10");
    AbstammDesign::design3().setString(AbstammDesign::AncestorRows3, "0$9$2$99");
    AhnenConfigDlg dialog(nullptr, 2);
    for (int generation = 0; generation < 4; ++generation)
        EXPECT_TRUE(dialog.generationButton(generation)->isVisibleTo(&dialog)) << generation;
    // Design 2 shows all four generation buttons, and its first generation shows all six rows.
    EXPECT_EQ(dialog.preview()->shownCount(), 6);

    dialog.generationButton(1)->click();
    EXPECT_TRUE(dialog.rowBox(4)->isEnabled());
    // In generation two, row six is disabled and outside the box, so five rows are shown; with 118
    // to share, 118 / 5 gives 23 per row.
    EXPECT_FALSE(dialog.rowBox(5)->isEnabled());
    EXPECT_EQ(dialog.preview()->shownCount(), 5);
    EXPECT_EQ(118 / dialog.preview()->shownCount(), 23);
    // Picking a code for the disabled row six does not add it to the shown count.
    chooseRow(dialog, 5, 0);
    EXPECT_EQ(dialog.preview()->shownCount(), 5) << "row 6 is not in the box";

    dialog.generationButton(2)->click();
    EXPECT_EQ(dialog.rowBox(3)->currentText(), "<hide row>") << "a stored code outside the table";
    // In this design both the empty code 9 and the unknown code 99 become -1, unlike design 0,
    // where an empty row keeps its place.
    EXPECT_EQ(dialog.preview()->rows().mid(0, 4), (QList<int>{0, -1, 2, -1})) << "an empty row is not kept";

    // With every row hidden the box is drawn without rows.
    dialog.generationButton(0)->click();
    for (int row = 0; row < 6; ++row)
        chooseRow(dialog, row, 10);
    EXPECT_EQ(dialog.preview()->shownCount(), 0);
    EXPECT_FALSE(dialog.preview()->grab().isNull());
    dialog.generationButton(3)->click();
    // In generation four, with every row hidden, the box still has a width of 225 and paints.
    EXPECT_EQ(dialog.preview()->boxWidth(3), 225);
    EXPECT_FALSE(dialog.preview()->grab().isNull());
}

TEST(AhnenConfigDlgTest, ALongTextIsCutToTheLimitAndEndsInDots)
{
    const QFontMetrics metrics{QFont()};
    // A text that fits within the limit comes back unchanged.
    EXPECT_EQ(cutText("Horazius", metrics, 500), "Horazius");
    const QString cut = cutText(QString(60, 'W'), metrics, 150);
    EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
    int fitting = 60;
    while (metrics.horizontalAdvance(QString(fitting, 'W')) > 150)
        --fitting;
    // The loop finds the most W's that fit within 150. The cut keeps four fewer and adds "...": if
    // 14 W's fit, the result is 10 W's and the dots.
    EXPECT_EQ(cut, QString(fitting - 4, 'W') + "...");
}

} // namespace
