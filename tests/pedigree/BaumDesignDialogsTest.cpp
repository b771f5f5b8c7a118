/*
 * Tests the tree-box design dialog, its pages and box preview, the box-width dialog, and the sheet
 * preview that opens both through its actions. Settings live in the numbered BaumDesign and
 * TitleDesign stores and are synced to ini files. The designfiles helpers read those files back,
 * so the tests can check the keys written and that a cancel leaves the file hashes unchanged.
 * ChartDialogs hooks stand in for the colour and font pickers, and ModalAnswers answers the modal
 * dialogs an action opens.
 */
#include "BaumConfDialog.h"
#include "BaumDesign.h"
#include "BaumSizeDialog.h"
#include "BaumWidget.h"
#include "BoxPreview.h"
#include "ChartDialogs.h"
#include "ConfigBaumWidget.h"
#include "DataFolderBuilder.h"
#include "DesignFileHashes.h"
#include "ModalAnswers.h"
#include "PreBaumWidget.h"
#include "RenderArea.h"
#include "TitleDesign.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// grab() renders the widget without showing it; the fixed format makes two grabs comparable pixel
// by pixel.
QImage baumDesignShot(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The stored text under key's name in the tree design's file on disk, empty when absent.
QString baumDesignOnDisk(const char *name)
{
    // Returns the trimmed value of the first line starting with "NAME=".
    const QString prefix = QString::fromLatin1(name) + QLatin1Char('=');
    for (const QString &line : designfiles::lines(QStringLiteral("QB2_Tree"))) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed();
    }
    return {};
}

TEST(BaumConfDialogTest, EmptySettingsShowTheFactoryStylesAndTheGradientRuleGovernsTheControls)
{
    BaumConfDialog dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Ahnen-Design...");
    QStringList tabs;
    for (int tab = 0; tab < dialog.tabs()->count(); ++tab)
        tabs.append(dialog.tabs()->tabText(tab));
    // One base page and one page each for males, females and unknown animals.
    EXPECT_EQ(tabs, (QStringList{"Basis", "Männchen", "Weibchen", "Unbek."}));

    ConfigBaumWidget *base = dialog.page(0);
    EXPECT_FALSE(base->roundedBox()->isChecked());
    // Roundness keeps its value of 50 but stays disabled while the rounded box is unchecked.
    EXPECT_EQ(base->roundnessBox()->value(), 50);
    EXPECT_FALSE(base->roundnessBox()->isEnabled());
    EXPECT_EQ(base->gradientBox()->currentText(), "linear");
    EXPECT_EQ(base->directionBox()->currentText(), "links/rechts");
    EXPECT_EQ(base->colour1(), QColor("#FFFF33"));
    EXPECT_EQ(base->colour2(), QColor("#33FFFF"));
    EXPECT_EQ(base->patternBox()->currentText(), "standard");
    EXPECT_EQ(base->patternBox()->count(), 15);
    EXPECT_EQ(base->lineBox()->currentText(), "standard");
    EXPECT_EQ(base->thicknessBox()->value(), 1);
    // The base page starts with a linear gradient, so the pattern is off and the direction on; the
    // male and female pages start with "kein" and the reverse.
    EXPECT_FALSE(base->patternBox()->isEnabled());
    EXPECT_TRUE(base->directionBox()->isEnabled());
    EXPECT_FALSE(base->orientationBox()->isVisibleTo(base));
    ASSERT_NE(base->preview(), nullptr);
    EXPECT_FALSE(base->textField()->isVisibleTo(base));
    EXPECT_EQ(base->fontSample()->text(), "aBc");

    for (int tab : {1, 2}) {
        ConfigBaumWidget *page = dialog.page(tab);
        EXPECT_EQ(page->gradientBox()->currentText(), "kein") << tab;
        EXPECT_TRUE(page->patternBox()->isEnabled()) << tab;
        EXPECT_FALSE(page->directionBox()->isEnabled()) << tab;
        EXPECT_FALSE(page->colour2Button()->isEnabled()) << tab;
    }
    // Only the unknown page shows its text field, which holds "unknown" by default.
    EXPECT_EQ(dialog.page(3)->textField()->text(), "unknown");
    EXPECT_TRUE(dialog.page(3)->textField()->isVisibleTo(dialog.page(3)));

    // "kein" disables the direction and the second colour; a gradient enables them again.
    struct Case { int index; bool gradientControls; };
    // Index 0 is "kein" and 1 and 2 are gradients. activated is emitted by hand because
    // setCurrentIndex does not emit it, and the page reacts to activated. The preview's gradient
    // follows the index each time.
    for (const Case c : {Case{0, false}, Case{2, true}, Case{0, false}, Case{1, true}}) {
        base->gradientBox()->setCurrentIndex(c.index);
        emit base->gradientBox()->activated(c.index);
        EXPECT_EQ(base->directionBox()->isEnabled(), c.gradientControls) << c.index;
        EXPECT_EQ(base->colour2Button()->isEnabled(), c.gradientControls) << c.index;
        EXPECT_EQ(base->patternBox()->isEnabled(), !c.gradientControls) << c.index;
        EXPECT_EQ(base->preview()->style().gradient, c.index);
    }
}

TEST(BaumConfDialogTest, CancelLeavesTheFilesByteForByteAndAcceptWritesAllKeysAndSyncs)
{
    // Both stores are seeded and synced so that two files exist to hash. Index 11 holds a font
    // whose family is not installed.
    BaumDesign::instance().setString(11, "Nowhere Sans#9#50#0");
    BaumDesign::instance().setString(3, "#FFFF33");
    BaumDesign::instance().sync();
    TitleDesign::absTitle().setInt(12, 0);
    TitleDesign::absTitle().sync();
    const auto before = designfiles::hashes();
    ASSERT_EQ(before.size(), 2);

    // Every colour pick answers #123456 and every font pick Courier 11, without showing a picker.
    ChartDialogs::setColorHook([](const QColor &) { return std::optional<QColor>(QColor("#123456")); });
    ChartDialogs::setFontHook([](const QFont &) { return std::optional<QFont>(QFont("Courier", 11)); });
    auto edit = [](BaumConfDialog &dialog) {
        for (int tab = 0; tab < 4; ++tab) {
            ConfigBaumWidget *page = dialog.page(tab);
            page->roundedBox()->setChecked(true);
            page->thicknessBox()->setValue(4);
            page->frameColourButton()->click();
            page->lineBox()->setCurrentIndex(3);
        }
        dialog.page(2)->fontButton()->click();
        dialog.page(3)->textField()->setText("?");
    };
    {
        BaumConfDialog dialog(nullptr);
        edit(dialog);
        // Rejecting after these edits must leave both files byte for byte as they were.
        dialog.reject();
    }
    EXPECT_EQ(designfiles::hashes(), before) << "cancelled";

    BaumConfDialog dialog(nullptr);
    EXPECT_EQ(dialog.page(0)->fontSample()->font().family(), "Nowhere Sans");
    EXPECT_EQ(dialog.page(0)->designFont().family(), "Nowhere Sans");
    edit(dialog);
    dialog.page(1)->patternBox()->setCurrentIndex(14); // "cross diagonals" on "Männchen"
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    ChartDialogs::setColorHook({});
    ChartDialogs::setFontHook({});

    // On disk at once: the file is synced, every style key is written.
    QStringList names;
    for (const QString &line : designfiles::lines("QB2_Tree"))
        names.append(line.section('=', 0, 0));
    // The file prefixes map to the tabs: B is base, M is male (the pattern 14 set on page 1), C is
    // female (the font chosen on page 2) and U is unknown (the text "?"). There are twelve keys
    // under each of the four prefixes.
    for (const char *prefix : {"B", "C", "M", "U"}) {
        for (const char *name : {"SHADE", "ROUNDNESS", "THICKNESS", "COL1", "COL2", "RCOL", "TCOL", "GRADIENT",
                                 "GRADPOS", "PATT", "DOT", "FONT"})
            EXPECT_TRUE(names.contains(QString::fromLatin1(prefix) + name)) << prefix << name;
    }
    EXPECT_EQ(baumDesignOnDisk("UTTEXT"), "?");
    EXPECT_EQ(baumDesignOnDisk("MPATT"), "14");
    EXPECT_EQ(baumDesignOnDisk("CPATT"), "1");
    EXPECT_EQ(baumDesignOnDisk("BSHADE"), "1");
    EXPECT_EQ(baumDesignOnDisk("URCOL"), "#123456");
    // The line style of index 3 is stored as "3"; colours are written in lower case, as "#ffff33"
    // shows.
    EXPECT_EQ(baumDesignOnDisk("CDOT"), "3");
    EXPECT_EQ(baumDesignOnDisk("BCOL1"), "#ffff33");
    // The base font's family is not installed: unchanged, it stays as stored.
    EXPECT_EQ(baumDesignOnDisk("BFONT"), "Nowhere Sans#9#50#0");
    EXPECT_TRUE(baumDesignOnDisk("CFONT").startsWith("Courier#11#")) << "the chosen font on \"Weibchen\"";
    // Index 48 holds the unknown page's text.
    EXPECT_EQ(BaumDesign::instance().stringValue(48), "?");
    EXPECT_EQ(designfiles::hashes().value("ABS_Title.ini"), before.value("ABS_Title.ini")) << "one store only";
}

TEST(BaumConfDialogTest, ThePreviewFollowsThePageAndACancelledChoiceChangesNothing)
{
    ConfigBaumWidget page(nullptr, 0);
    BoxPreview *preview = page.preview();
    ASSERT_NE(preview, nullptr);
    // Page 0's box is 200×47 at (10,10) inside a preview of at least 240×70.
    EXPECT_EQ(preview->box(), QRect(10, 10, 200, 47));
    EXPECT_EQ(preview->minimumSize(), QSize(240, 70));

    page.roundedBox()->setChecked(true);
    EXPECT_TRUE(page.roundnessBox()->isEnabled());
    EXPECT_TRUE(preview->style().rounded);
    page.roundnessBox()->setValue(80);
    EXPECT_EQ(preview->style().roundness, 80);
    page.roundedBox()->setChecked(false);
    EXPECT_FALSE(page.roundnessBox()->isEnabled());
    EXPECT_FALSE(preview->style().rounded) << "a plain rectangle";
    page.roundedBox()->setChecked(true);
    EXPECT_TRUE(preview->style().rounded);
    // Unchecking draws a plain box without changing the spin box, so rechecking restores 80.
    EXPECT_EQ(preview->style().roundness, 80) << "the spin box's value comes back";

    // Hooks that return no value act as cancelled pickers: colour, text colour and font stay at
    // their defaults.
    ChartDialogs::setColorHook([](const QColor &) { return std::optional<QColor>(); });
    ChartDialogs::setFontHook([](const QFont &) { return std::optional<QFont>(); });
    page.colour1Button()->click();
    page.textColourButton()->click();
    page.fontButton()->click();
    EXPECT_EQ(page.colour1(), QColor("#FFFF33"));
    EXPECT_EQ(preview->style().colour1, QColor("#FFFF33"));
    EXPECT_EQ(page.designFont().family(), "Arial");
    ChartDialogs::setColorHook([](const QColor &) { return std::optional<QColor>(QColor("#00ff00")); });
    page.textColourButton()->click();
    EXPECT_EQ(preview->style().textColour, QColor("#00ff00"));
    // A chosen text colour reaches both the preview and the font sample.
    EXPECT_EQ(page.fontSample()->palette().color(QPalette::Text), QColor("#00ff00"));
    ChartDialogs::setColorHook({});
    ChartDialogs::setFontHook({});

    ConfigBaumWidget unknown(nullptr, 3);
    // The unknown kind previews a smaller box, 100×16 at (60,25), and shows the page's text.
    EXPECT_EQ(unknown.preview()->box(), QRect(60, 25, 100, 16));
    unknown.textField()->setText("n.b.");
    EXPECT_EQ(unknown.preview()->text(), "n.b.");
}

TEST(BaumConfDialogTest, RoundnessHundredDrawsAsNinetyNine)
{
    BaumDesign::instance().setInt(0, 1);
    BaumDesign::instance().setInt(2, 3);
    // All three areas have the same size, so their grabs can be compared.
    RenderArea hundred(nullptr, 0);
    hundred.resize(240, 70);
    hundred.setRound(100);
    RenderArea ninetyNine(nullptr, 0);
    ninetyNine.resize(240, 70);
    ninetyNine.setRound(99);
    RenderArea fifty(nullptr, 0);
    fifty.resize(240, 70);
    fifty.setRound(50);
    const QImage drawn = baumDesignShot(hundred);
    EXPECT_EQ(drawn, baumDesignShot(ninetyNine));
    EXPECT_NE(drawn, baumDesignShot(fifty));
}

TEST(BaumConfDialogTest, TitleKindsEditTheirVariantWithOrientationAndOtherKindsNothing)
{
    // Kind 21 is a title page: it has no preview, shows the orientation box and starts centred,
    // radial and rounded.
    ConfigBaumWidget title(nullptr, 21);
    EXPECT_EQ(title.preview(), nullptr);
    EXPECT_TRUE(title.orientationBox()->isVisibleTo(&title));
    EXPECT_EQ(title.orientationBox()->currentText(), "zentriert");
    EXPECT_EQ(title.gradientBox()->currentText(), "radial");
    EXPECT_TRUE(title.roundedBox()->isChecked());
    EXPECT_EQ(title.frameShape(), QFrame::Box);
    title.orientationBox()->setCurrentIndex(1);
    title.saveDesign();
    // After the save, absTitle's index 12 holds the chosen orientation index 1, and abs2Title's
    // index 12 holds 2.
    EXPECT_EQ(TitleDesign::absTitle().intValue(12), 1);
    EXPECT_EQ(TitleDesign::abs2Title().intValue(12), 2);

    ConfigBaumWidget stray(nullptr, 5);
    stray.roundedBox()->setChecked(true);
    stray.saveDesign();
    TitleDesign::absTitle().sync();
    // After syncing, only the title file exists, so kind 5 stored nothing.
    EXPECT_EQ(designfiles::names(), QStringList{"ABS_Title.ini"}) << "an unknown kind writes nothing";
}

TEST(BaumSizeDialogTest, ShowsTheStoredWidthsAndWritesBothAncestorKeysAsText)
{
    {
        BaumSizeDialog dialog(nullptr);
        EXPECT_EQ(dialog.windowTitle(), "Ahnenfelder-Breite...");
        EXPECT_EQ(dialog.baseBox()->currentText(), "200");
        EXPECT_EQ(dialog.ancestorBox()->currentText(), "200");
        EXPECT_EQ(dialog.unknownBox()->currentText(), "100");
        EXPECT_EQ(dialog.unknownBox()->count(), 7);
        dialog.unknownBox()->setCurrentIndex(6);
        dialog.reject();
        // Before any change, the defaults are 200, 200 and 100, with seven widths offered for
        // unknown animals; cancelling creates no file.
        EXPECT_TRUE(designfiles::names().isEmpty()) << "cancelled";
    }
    BaumDesign &design = BaumDesign::instance();
    // Index 49 is the base width, 50 and 51 the ancestor widths and 52 the unknown width. "230" is
    // not offered, so the base box shows 200.
    design.setString(49, "230");
    design.setString(50, "250");
    design.setString(52, "175");
    BaumSizeDialog dialog(nullptr);
    EXPECT_EQ(dialog.baseBox()->currentText(), "200") << "a width not offered";
    EXPECT_EQ(dialog.unknownBox()->currentText(), "175");
    dialog.ancestorBox()->setCurrentText("275");
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(baumDesignOnDisk("BSIZE"), "200");
    EXPECT_EQ(baumDesignOnDisk("MSIZE"), "275");
    // The one ancestor box writes both MSIZE and CSIZE, and indices 50 and 51 agree afterwards.
    EXPECT_EQ(baumDesignOnDisk("CSIZE"), "275");
    EXPECT_EQ(baumDesignOnDisk("USIZE"), "175");
    EXPECT_EQ(design.stringValue(51), design.stringValue(50));
}

TEST(BaumSizeDialogTest, TheSheetPreviewOpensBothDialogsAndRepaintsWhenAccepted)
{
    DataFolderBuilder folder;
    const QString animal = folder.addStammtier("Bella", "weiblich");
    folder.addAncestors(animal, "A", 1);
    PreBaumWidget preview(nullptr, animal);
    ASSERT_TRUE(preview.action(PreBaumWidget::BoxDesign)->isEnabled());
    ASSERT_TRUE(preview.action(PreBaumWidget::BoxSize)->isEnabled());
    // Draws the whole sheet into an image, then reads the width of the second drawn box, which is
    // an ancestor box.
    auto ancestorWidth = [&preview] {
        QImage image(preview.sheet()->size(), QImage::Format_RGB32);
        QPainter painter(&image);
        preview.sheet()->drawSheet(painter);
        return preview.sheet()->drawnBoxes().at(1).width();
    };
    // After the size dialog is accepted, the box is 75 wider, the step from 200 to 275.
    const int before = ancestorWidth();
    {
        // The answers are checked and dropped at the end of each block, so each action gets only
        // its own answer.
        ModalAnswers answers;
        answers.then<BaumSizeDialog>([](BaumSizeDialog *dialog) {
            dialog->ancestorBox()->setCurrentText("275");
            dialog->ok_pressed();
        });
        preview.action(PreBaumWidget::BoxSize)->trigger();
        EXPECT_TRUE(answers.allUsed());
    }
    EXPECT_EQ(ancestorWidth(), before + 75);
    {
        ModalAnswers answers;
        answers.then<BaumConfDialog>([](BaumConfDialog *dialog) {
            dialog->page(0)->roundedBox()->setChecked(true);
            dialog->ok_pressed();
        });
        preview.action(PreBaumWidget::BoxDesign)->trigger();
        EXPECT_TRUE(answers.allUsed());
    }
    // The base page's checked rounded box is stored as 1 at index 0.
    EXPECT_EQ(BaumDesign::instance().intValue(0), 1);
    folder.close();
}

} // namespace
