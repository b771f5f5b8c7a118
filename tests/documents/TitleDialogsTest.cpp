/*
 * Drives the title-bar, picture, breeder-block and title-style dialogs the way a user would, and
 * checks both their widgets and what reaches the design files on disk. Each test builds a dialog
 * for a design code, changes controls, presses OK or Cancel, and reads the result back through
 * designfiles: keyLines for chosen key=value lines and fingerprint for comparing a whole file.
 * Preview checks grab the TitleRenderArea as an image and test single pixels. Nested modal dialogs
 * are answered by ModalAnswers handlers, and file choosers by the fixture's answer and requests
 * members. TitleDesign objects come by reference from static accessors, so sync() calls decide
 * when their values reach disk before a comparison.
 */
#include "AppPaths.h"
#include "ConfigBaumWidget.h"
#include "DesignDialogKit.h"
#include "DesignFiles.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "ModalAnswers.h"
#include "PicInsertDlg.h"
#include "TestEnvironment.h"
#include "TitleBackConfDialog.h"
#include "TitleBaumDlg.h"
#include "TitleDesign.h"
#include "TitleRenderArea.h"
#include "ZuchterConfDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The fixture's answer and requests members, used below, come from designkit::DialogTest: answer
// is what the next file chooser returns, and requests records each chooser that was opened.
class TitleDialogsTest : public designkit::DialogTest
{
protected:
    static QImage previewImage(TitleRenderArea *preview)
    {
        // 740 by 70 holds a 700-pixel bar that starts at x = 10, and leaves white columns past its
        // right end at x = 710 for the checks at 715 and beyond.
        preview->resize(740, 70);
        return preview->grab().toImage();
    }
    // An exact colour match, so a gradient or antialiased pixel that is nearly white counts as not
    // white.
    static bool isWhite(const QImage &image, int x, int y) { return image.pixelColor(x, y) == QColor(Qt::white); }
    // Square corners, thicker frame, left-aligned text: a change on every kind of control.
    static void restyle(ConfigBaumWidget *page)
    {
        page->roundedBox()->setChecked(false);
        page->thicknessBox()->setValue(3);
        page->orientationBox()->setCurrentIndex(0);
    }
    // Read back in this order, and compared with the values restyle produces: TSHADE=0,
    // TTHICKNESS=3, TALFONT=0.
    static const inline QStringList styleKeys{"TSHADE", "TTHICKNESS", "TALFONT"};
};

} // namespace

TEST_F(TitleDialogsTest, DesignOneOpensOnItsDefaultsWithA700PixelRadialBar)
{
    TitleBaumDlg dialog(nullptr, 10);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Titelleiste f. Abstammungsnachweis..."));
    EXPECT_FALSE(dialog.noTitleBox()->isChecked());
    EXPECT_TRUE(dialog.group()->isEnabled());
    EXPECT_TRUE(dialog.frameBox()->isChecked());
    EXPECT_FALSE(dialog.pictureBox()->isChecked());
    EXPECT_FALSE(dialog.pictureButton()->isEnabled());
    EXPECT_EQ(dialog.textEdit()->text(), QStringLiteral("f.e. \"Your BREEDING NAME\" "));
    EXPECT_EQ(dialog.preview()->barWidth(), 700);

    // The preview is grabbed at a fixed size, so the pixel coordinates below do not depend on the
    // dialog's layout.
    const QImage image = previewImage(dialog.preview());
    // Radial: the first colour at the centre of the bar, towards the second at its ends.
    const QColor inner = image.pixelColor(359, 14);
    // The inner sample lies near the bar's horizontal middle (10 + 700 / 2 = 360); the outer
    // sample lies 20 pixels inside its left end.
    const QColor outer = image.pixelColor(30, 30);
    EXPECT_GT(inner.green(), outer.green()) << "#80FFFF in the middle, #62B0FF outwards";
    EXPECT_TRUE(isWhite(image, 715, 30));
    // With a rounded frame, the pixel just inside the bar's top-left corner falls outside the
    // rounded outline.
    EXPECT_TRUE(isWhite(image, 11, 11)) << "the corner is rounded";
    // An empty design folder after construction shows that only OK writes anything.
    EXPECT_TRUE(designfiles::names().isEmpty()) << "opening wrote a file";
}

TEST_F(TitleDialogsTest, EachTitleCodeHasItsBarWidth)
{
    // Codes 11 and 12 give a 500-pixel bar; every other code listed gives 700.
    const struct { int code; int width; } cases[] = {{0, 700}, {10, 700}, {11, 500}, {12, 500}, {100, 700}, {101, 700}};
    for (const auto &c : cases) {
        TitleBaumDlg dialog(nullptr, c.code);
        const QImage image = previewImage(dialog.preview());
        EXPECT_EQ(dialog.preview()->barWidth(), c.width) << c.code;
        // Probes 5 pixels either side of the right edge at 10 + width; for width 500 these are x =
        // 505 (coloured) and x = 515 (white).
        EXPECT_FALSE(isWhite(image, 10 + c.width - 5, 30)) << c.code;
        EXPECT_TRUE(isWhite(image, 10 + c.width + 5, 30)) << c.code;
    }
}

TEST_F(TitleDialogsTest, NoTitleDisablesTheGroupAndBlanksThePreviewAndUncheckingRestoresTheStoredText)
{
    TitleBaumDlg dialog(nullptr, 10);
    dialog.textEdit()->setText(QStringLiteral("Vom Rosenhang"));
    EXPECT_EQ(dialog.preview()->text(), QStringLiteral("Vom Rosenhang")) << "the preview follows the typing";
    dialog.noTitleBox()->setChecked(true);
    EXPECT_FALSE(dialog.group()->isEnabled());
    EXPECT_FALSE(dialog.preview()->isEnabled());
    const QImage blank = previewImage(dialog.preview());
    EXPECT_TRUE(isWhite(blank, 359, 30));
    // Unchecking reloads the stored default text, not the "Vom Rosenhang" typed earlier.
    dialog.noTitleBox()->setChecked(false);
    EXPECT_EQ(dialog.textEdit()->text(), QStringLiteral("f.e. \"Your BREEDING NAME\" "));
}

TEST_F(TitleDialogsTest, AStoredNoTitleOpensDisabledWithTheStoredValuesAndOkWritesThemBack)
{
    // The values are set on the design object and synced to disk before the dialog is built, so
    // the dialog opens from them; the assertions below show which control each value reaches.
    TitleDesign &design = TitleDesign::abs2Title();
    design.setInt(17, 1);
    design.setInt(18, 0);
    design.setInt(19, 1);
    design.setString(20, QStringLiteral("Zucht vom Bach"));
    design.sync();
    TitleBaumDlg dialog(nullptr, 11);
    EXPECT_TRUE(dialog.noTitleBox()->isChecked());
    EXPECT_FALSE(dialog.group()->isEnabled());
    EXPECT_FALSE(dialog.frameBox()->isChecked());
    EXPECT_TRUE(dialog.pictureBox()->isChecked());
    EXPECT_EQ(dialog.textEdit()->text(), QStringLiteral("Zucht vom Bach"));
    // Snapshot of the four title keys written by the sync above; OK must write them back
    // unchanged.
    const QStringList before = designfiles::keyLines(QStringLiteral("ABSII_Title"), {"TNAALL", "TSFRAME", "TSPIC", "TTTEXT"});
    designkit::clickOk(&dialog);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(designfiles::keyLines(QStringLiteral("ABSII_Title"), {"TNAALL", "TSFRAME", "TSPIC", "TTTEXT"}), before);
    // Guards against an empty snapshot, since two empty lists would compare equal.
    EXPECT_EQ(before.size(), 4);
}

TEST_F(TitleDialogsTest, CancelLeavesTheTitleFileAsItWas)
{
    TitleDesign::absTitle().setString(20, QStringLiteral("Alt"));
    TitleDesign::absTitle().sync();
    // Fingerprint of the whole file, so any changed byte fails the test, not only the keys the
    // dialog edits.
    const QByteArray before = designfiles::fingerprint(QStringLiteral("ABS_Title"));
    TitleBaumDlg dialog(nullptr, 10);
    dialog.textEdit()->setText(QStringLiteral("Neu"));
    dialog.frameBox()->setChecked(false);
    dialog.findChild<DialogButtons *>()->cancel()->click();
    // Syncing after the cancel would push any in-memory change the dialog made to disk, so the
    // file comparison also covers the in-memory design.
    TitleDesign::absTitle().sync();
    EXPECT_EQ(designfiles::fingerprint(QStringLiteral("ABS_Title")), before);
    EXPECT_EQ(TitleDesign::absTitle().stringValue(20), QStringLiteral("Alt"));
}

TEST_F(TitleDialogsTest, WithoutTheBoxOnlyThePictureIsDrawnScaledToTheBarAndRightAligned)
{
    TitleDesign &design = TitleDesign::absTitle();
    // Set without a sync: the dialog reads these values from the shared design object in memory.
    design.setString(28, designkit::pictureFile(QStringLiteral("logo.png"), QSize(20, 10), Qt::red));
    design.setInt(19, 1);
    design.setInt(26, 2);
    design.setInt(27, 0);
    TitleBaumDlg dialog(nullptr, 10);
    // The 20x10 picture scaled to 40 high becomes 80 wide; its right edge at 700 + 10 = 710 puts
    // its left edge at 630.
    EXPECT_EQ(dialog.preview()->pictureRect(), QRect(630, 10, 80, 40)) << "40 high, its right edge at W + 10";
    dialog.frameBox()->setChecked(false);
    const QImage image = previewImage(dialog.preview());
    // x = 700 lies inside the picture's 630 to 710 span, so it shows the picture's red.
    EXPECT_EQ(image.pixelColor(700, 30), QColor(Qt::red));
    EXPECT_TRUE(isWhite(image, 300, 30)) << "no box and no text";
    EXPECT_FALSE(dialog.textEdit()->isEnabled());
}

TEST_F(TitleDialogsTest, APictureThatDoesNotLoadDrawsNothing)
{
    TitleDesign &design = TitleDesign::absTitle();
    // A file whose bytes are not an image, so loading it fails.
    QFile broken(testenv::home() + QStringLiteral("/broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    design.setString(28, broken.fileName());
    design.setInt(19, 1);
    TitleBaumDlg dialog(nullptr, 10);
    EXPECT_TRUE(dialog.preview()->pictureRect().isEmpty());
    // A failed load still yields a preview image; only the picture area is empty.
    EXPECT_FALSE(previewImage(dialog.preview()).isNull());
}

TEST_F(TitleDialogsTest, PictureDialogDefaultsAndOkWritesAlignmentSizeAndPath)
{
    // An empty path and code 10, so OK writes into ABS_Title.
    PicInsertDlg dialog(nullptr, QString(), 10);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Bilderposition/-eigenschaften bearbeiten..."));
    EXPECT_EQ(dialog.alignmentBox()->currentText(), QStringLiteral("Linksbündig"));
    EXPECT_EQ(dialog.sizeBox()->currentText(), QStringLiteral("Original"));
    EXPECT_TRUE(dialog.pathField()->text().isEmpty());
    designkit::clickOk(&dialog);
    // With no file chosen, the path key is written with an empty value.
    EXPECT_EQ(designfiles::keyLines(QStringLiteral("ABS_Title"), {"TSPATT", "TLINEFRA", "TTHICK", "TALIGNER", "TSIZERS", "TPICCERP"}),
              (QStringList{"TSPATT=1", "TLINEFRA=1", "TTHICK=1", "TALIGNER=1", "TSIZERS=1", "TPICCERP="}));
}

TEST_F(TitleDialogsTest, PictureDialogStoresTheChosenFileNotATypedPath)
{
    const QString logo = designkit::pictureFile(QStringLiteral("logo.png"), QSize(8, 8), Qt::blue);
    PicInsertDlg dialog(nullptr, QString(), 11);
    // The next file chooser returns this path, as if the user had picked it.
    answer = logo;
    dialog.findChild<QPushButton *>(QStringLiteral("browse"))->click();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).caption, QStringLiteral("Wählen Sie ein Bild..."));
    // The second request below shows that the start folder follows the last chosen file.
    EXPECT_EQ(requests.at(0).directory, AppPaths::instance().basePath()) << "an empty path starts in the data folder";
    EXPECT_EQ(requests.at(0).filter, QStringLiteral("Bildformate (*.bmp;*.png;*.jpg;*.xpm)"));
    EXPECT_EQ(dialog.pathField()->text(), logo);
    dialog.pathField()->setText(QStringLiteral("/typed/by/hand.png"));
    // An empty answer makes the second chooser return nothing, so the typed path is the only text
    // left to store.
    answer.clear();
    dialog.findChild<QPushButton *>(QStringLiteral("browse"))->click();
    // The chooser starts at the file picked earlier, not at the path typed into the field.
    EXPECT_EQ(requests.at(1).directory, logo) << "the next choice starts at the chosen file";
    designkit::clickOk(&dialog);
    EXPECT_EQ(dialog.picturePath(), logo);
    // Code 11 writes to abs2Title's path entry, and it holds the chosen file, not the typed one.
    EXPECT_EQ(TitleDesign::abs2Title().stringValue(28), logo);
}

TEST_F(TitleDialogsTest, PictureOkStaysWhenTheTitleDialogIsCancelledAndTheTitleKeysStayUnchanged)
{
    const QString logo = designkit::pictureFile(QStringLiteral("logo.png"), QSize(8, 8), Qt::blue);
    TitleBaumDlg dialog(nullptr, 10);
    dialog.pictureBox()->setChecked(true);
    ModalAnswers answers;
    // The handler runs once the modal PicInsertDlg opens: it chooses the logo, picks alignment
    // index 2 and accepts.
    answers.then<PicInsertDlg>([&](PicInsertDlg *pictures) {
        answer = logo;
        pictures->findChild<QPushButton *>(QStringLiteral("browse"))->click();
        pictures->alignmentBox()->setCurrentIndex(2);
        designkit::clickOk(pictures);
    });
    dialog.pictureButton()->click();
    // Fails if the picture dialog never opened, which would leave the handler unused.
    EXPECT_TRUE(answers.allUsed());
    EXPECT_EQ(dialog.picturePath(), logo);
    // The 8x8 logo at original size, aligned to the right edge at 710, starts at x = 702.
    EXPECT_EQ(dialog.preview()->pictureRect().topLeft(), QPoint(702, 10)) << "the preview took the new picture";
    dialog.textEdit()->setText(QStringLiteral("Neu"));
    // FindDirectChildrenOnly picks the title dialog's own buttons, not a DialogButtons further
    // down its object tree.
    dialog.findChild<DialogButtons *>(QString(), Qt::FindDirectChildrenOnly)->cancel()->click();

    EXPECT_EQ(designfiles::keyLines(QStringLiteral("ABS_Title"), {"TALIGNER", "TSIZERS", "TPICCERP"}),
              (QStringList{"TALIGNER=2", "TSIZERS=1", "TPICCERP=" + logo}));
    // An empty list means no title key was written: the title dialog's cancel kept its text and
    // flags out of the file, while the picture dialog's OK had already written its own keys.
    EXPECT_EQ(designfiles::keyLines(QStringLiteral("ABS_Title"), {"TNAALL", "TSFRAME", "TSPIC", "TTTEXT"}), QStringList());
}

TEST_F(TitleDialogsTest, BreederBlockPadsAShortListAndOkWritesTheSixFlags)
{
    // Only two of the six line flags are stored; the assertions below show the missing four
    // opening checked.
    TitleDesign::absZuchter().setString(21, QStringLiteral("0&1"));
    TitleDesign::absZuchter().sync();
    ZuchterConfDialog dialog(nullptr, 200);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Züchterdaten-Feld..."));
    QStringList texts;
    QList<bool> checked;
    for (int line = 0; line < 6; ++line) {
        texts.append(dialog.lineBox(line)->text());
        checked.append(dialog.lineBox(line)->isChecked());
    }
    EXPECT_EQ(texts, (QStringList{"Name", "Street", "ZIP/City", "E-mail", "Homepage", "Phone"}));
    EXPECT_EQ(checked, (QList<bool>{false, true, true, true, true, true}));
    designkit::clickOk(&dialog);
    // OK always writes six flags, padding included.
    EXPECT_EQ(designfiles::keyLines(QStringLiteral("ABSZ_Title"), {"TCONTENT"}), QStringList{"TCONTENT=0&1&1&1&1&1"});
}

TEST_F(TitleDialogsTest, BreederBlockIgnoresExtraFlagsAndCancelLeavesItsFile)
{
    // Seven flags: the seventh has no line box and is dropped.
    TitleDesign::deckblattZuchter().setString(21, QStringLiteral("1&0&1&0&1&0&0"));
    TitleDesign::deckblattZuchter().sync();
    const QByteArray before = designfiles::fingerprint(QStringLiteral("DBLATT_Zuchter"));
    ZuchterConfDialog dialog(nullptr, 1000);
    EXPECT_FALSE(dialog.lineBox(5)->isChecked());
    EXPECT_TRUE(dialog.lineBox(4)->isChecked());
    dialog.lineBox(0)->setChecked(false);
    dialog.findChild<DialogButtons *>()->cancel()->click();
    TitleDesign::deckblattZuchter().sync();
    EXPECT_EQ(designfiles::fingerprint(QStringLiteral("DBLATT_Zuchter")), before);
    // A fresh dialog reloads the untouched file, so its OK writes the first six stored flags.
    ZuchterConfDialog again(nullptr, 1000);
    designkit::clickOk(&again);
    EXPECT_EQ(designfiles::keyLines(QStringLiteral("DBLATT_Zuchter"), {"TCONTENT"}), QStringList{"TCONTENT=1&0&1&0&1&0"});
}

TEST_F(TitleDialogsTest, StyleDialogEditsTheKindOfItsCodeAndOkWritesAndSyncsTheStyleKeys)
{
    // Each title code's page kind and the file its style keys go to.
    const struct { int code; int kind; const char *application; } cases[] = {
        {0, 10, "QB2_Title"}, {10, 21, "ABS_Title"}, {11, 22, "ABSII_Title"}, {12, 23, "ABSIII_Title"},
        {100, 100, "DBLATT_Title"}, {101, 101, "DBLATT_SubTitle"}};
    for (const auto &c : cases) {
        TitleBackConfDialog dialog(nullptr, c.code);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Titel-Design...")) << c.code;
        EXPECT_EQ(dialog.page()->kind(), c.kind) << c.code;
        // The style dialog's page has no preview attached.
        EXPECT_EQ(dialog.page()->preview(), nullptr) << c.code;
        restyle(dialog.page());
        designkit::clickOk(&dialog);
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.code;
        // Read from disk without a sync of our own: the dialog synced.
        EXPECT_EQ(designfiles::keyLines(QString::fromLatin1(c.application), styleKeys),
                  (QStringList{"TSHADE=0", "TTHICKNESS=3", "TALFONT=0"})) << c.code;
        // The style dialog writes only style keys, never the title text or the no-title flag.
        EXPECT_EQ(designfiles::keyLines(QString::fromLatin1(c.application), {"TNAALL", "TTTEXT"}), QStringList()) << c.code;
    }
}

TEST_F(TitleDialogsTest, StyleDialogCancelLeavesTheTitleFileByteForByte)
{
    TitleDesign::abs3Title().setString(20, QStringLiteral("Alt"));
    TitleDesign::abs3Title().sync();
    const QByteArray before = designfiles::fingerprint(QStringLiteral("ABSIII_Title"));
    TitleBackConfDialog dialog(nullptr, 12);
    restyle(dialog.page());
    designkit::clickCancel(&dialog);
    // Synced after the cancel so that any in-memory edit would reach disk and show up in the
    // fingerprint.
    TitleDesign::abs3Title().sync();
    EXPECT_EQ(designfiles::fingerprint(QStringLiteral("ABSIII_Title")), before);
}

TEST_F(TitleDialogsTest, StyleButtonFollowsTheFrameAndItsOkRedrawsThePreviewAndOutlivesACancel)
{
    TitleBaumDlg dialog(nullptr, 10);
    EXPECT_TRUE(dialog.styleButton()->isEnabled());
    dialog.frameBox()->setChecked(false);
    EXPECT_FALSE(dialog.styleButton()->isEnabled());
    dialog.frameBox()->setChecked(true);
    // A baseline for the pixel check after the style change.
    EXPECT_TRUE(isWhite(previewImage(dialog.preview()), 11, 11)) << "rounded before";

    ModalAnswers answers;
    // Gives the modal style dialog square corners, a thicker frame and left alignment, then
    // accepts it.
    answers.then<TitleBackConfDialog>([](TitleBackConfDialog *style) {
        restyle(style->page());
        designkit::clickOk(style);
    });
    dialog.styleButton()->click();
    EXPECT_TRUE(answers.allUsed());
    // The style dialog's OK redraws the open title dialog's preview at once, so the corner pixel
    // is no longer white.
    EXPECT_FALSE(isWhite(previewImage(dialog.preview()), 11, 11)) << "the preview took the square corners";
    dialog.textEdit()->setText(QStringLiteral("Neu"));
    designkit::clickCancel(&dialog);

    // The style keys stay on disk after the title dialog is cancelled, since the style dialog
    // wrote and synced them on its own OK.
    EXPECT_EQ(designfiles::keyLines(QStringLiteral("ABS_Title"), styleKeys),
              (QStringList{"TSHADE=0", "TTHICKNESS=3", "TALFONT=0"}));
    EXPECT_EQ(designfiles::keyLines(QStringLiteral("ABS_Title"), {"TNAALL", "TSFRAME", "TSPIC", "TTTEXT"}), QStringList());
}

TEST_F(TitleDialogsTest, BreederStylePageHasTheKindOfItsCodeAndOkWritesStyleAndLinesTogether)
{
    // Breeder codes with their page kinds and target files; code 0 uses kind 12 and its own
    // QB2_Zuchter file.
    const struct { int code; int kind; const char *application; } cases[] = {
        {0, 12, "QB2_Zuchter"}, {200, 200, "ABSZ_Title"}, {201, 201, "ABSIIZ_Title"},
        {202, 202, "ABSIIIZ_Title"}, {1000, 1000, "DBLATT_Zuchter"}};
    for (const auto &c : cases) {
        ZuchterConfDialog dialog(nullptr, c.code);
        EXPECT_EQ(dialog.page()->kind(), c.kind) << c.code;
        EXPECT_TRUE(dialog.page()->orientationBox()->isVisibleTo(&dialog)) << c.code;
        restyle(dialog.page());
        // Turns off the fourth line, so the written TCONTENT has 0 in its fourth place.
        dialog.lineBox(3)->setChecked(false);
        designkit::clickOk(&dialog);
        EXPECT_EQ(designfiles::keyLines(QString::fromLatin1(c.application), styleKeys + QStringList{"TCONTENT"}),
                  (QStringList{"TSHADE=0", "TTHICKNESS=3", "TALFONT=0", "TCONTENT=1&1&1&0&1&1"})) << c.code;
    }
}

TEST_F(TitleDialogsTest, BreederDialogCancelLeavesAStyledFileByteForByte)
{
    {
        ZuchterConfDialog first(nullptr, 201);
        designkit::clickOk(&first);
    }
    const QByteArray before = designfiles::fingerprint(QStringLiteral("ABSIIZ_Title"));
    // A value other than "no file" shows that the first dialog's OK created the file, so the
    // comparison below is between two real files.
    ASSERT_NE(before, QByteArray("no file"));
    ZuchterConfDialog dialog(nullptr, 201);
    restyle(dialog.page());
    dialog.lineBox(0)->setChecked(false);
    designkit::clickCancel(&dialog);
    // abs2Zuchter is synced before the comparison so that any unwritten in-memory change would be
    // caught.
    TitleDesign::abs2Zuchter().sync();
    EXPECT_EQ(designfiles::fingerprint(QStringLiteral("ABSIIZ_Title")), before);
}
