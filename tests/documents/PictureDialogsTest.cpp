/*
 * Tests the picture dialogs of the pedigree designs: the sex-mark dialog, the logo and picture
 * areas, the background dialog and its preview label. Each test builds a dialog, drives its
 * widgets, closes it with designkit::clickOk or clickCancel, and then reads the design files back
 * as key lines or as fingerprints. SetUp installs a colour hook, so no real colour dialog opens.
 * The hook records the colour each request starts from and answers with colourAnswer. File choices
 * are answered through answer, and each file request is kept in requests for checking.
 * LogoAreasTest adds a data folder whose current animal has two photos.
 */
#include "AbstammDesign.h"
#include "AppPaths.h"
#include "BackgroundAttr.h"
#include "BackgroundAttrDlg.h"
#include "ChartDialogs.h"
#include "DataFolderBuilder.h"
#include "DesignDialogKit.h"
#include "DesignFiles.h"
#include "DialogButtons.h"
#include "FileDialogs.h"
#include "LogoConfDialog.h"
#include "ObjectDataStore.h"
#include "PrePixLabel.h"
#include "SexAbsDialog.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "TestEnvironment.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <gtest/gtest.h>

namespace {

// The seven keys that the sex-mark dialog writes, in the order that the expected lines of the OK
// test follow.
const QStringList SexKeyNames{"SECKSVISION", "SECKSPOS", "SECKSSTRING", "SYMPO", "SYMST", "SYMSI", "SYMCO"};
// Keys that belong only to picture area B; a dialog without an area B must leave every one of them
// out of its file.
const QStringList AreaBKeyNames{"LOGOB", "OPB", "LOGOPOSB", "LOGOSHADB", "LOGOSHWB", "LOGOBAB"};

// Base fixture for the picture dialogs: it captures colour requests and returns a scripted answer.
class PictureDialogsTest : public designkit::DialogTest
{
protected:
    void SetUp() override
    {
        designkit::DialogTest::SetUp();
        // The lambda captures this, so colourAsked and colourAnswer are per test. An empty
        // colourAnswer acts as a cancelled choice: the swatch keeps its colour.
        ChartDialogs::setColorHook([this](const QColor &initial) {
            colourAsked = initial;
            return colourAnswer;
        });
    }
    // Returns the entry texts in index order, empty entries included, so a test can compare a
    // whole photo list, leading blank and all.
    static QStringList items(const QComboBox *box)
    {
        QStringList texts;
        for (int i = 0; i < box->count(); ++i)
            texts.append(box->itemText(i));
        return texts;
    }

    // Initial colour of the most recent colour request; it stays an invalid QColor until a request
    // is made.
    QColor colourAsked;
    // The hook's reply; it is empty by default, which reads as cancelling the colour dialog.
    std::optional<QColor> colourAnswer;
};

// The picture areas list the photos of the data store's current animal.
class LogoAreasTest : public PictureDialogsTest
{
protected:
    // The base fixture is torn down first, and the data folder is closed only after that.
    void TearDown() override
    {
        PictureDialogsTest::TearDown();
        herd.close();
    }

    // The current stock animal of the main window, with two photos.
    QString currentAnimalWithPhotos()
    {
        // The returned key is trimmed before it is used as the photo owner and as the
        // current-animal id.
        const QString id = herd.addStammtier(QStringLiteral("Flocke"), QStringLiteral("weiblich")).trimmed();
        ObjectDataStore &store = ObjectDataStore::instance();
        // Both photos lie in the pixDir folder, but the dialog lists only their file names, for
        // example "flocke1.jpg".
        store.husbandry().addPhoto(id, AppPaths::instance().pixDir() + QStringLiteral("flocke1.jpg"), QStringLiteral("a"), 1, 0);
        store.husbandry().addPhoto(id, AppPaths::instance().pixDir() + QStringLiteral("flocke2.jpg"), QStringLiteral("b"), 2, 0);
        // The logo dialog offers the photos of the current animal only; without this call its
        // lists hold just the blank entry, as the area-B-less test shows.
        EXPECT_TRUE(store.stock().loadCurrentStammtier(id));
        return id;
    }
    // Test data folder that supplies the stock animals; TearDown closes it.
    DataFolderBuilder herd;
};

} // namespace

// Dialog code 0 opens design one. Everything starts unchecked with the kind and position frames
// disabled, and merely opening the dialog creates no design file.
TEST_F(PictureDialogsTest, SexMarkOpensOnItsDefaults)
{
    SexAbsDialog dialog(nullptr, 0);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Zusatzanzeige: Geschlecht"));
    EXPECT_FALSE(dialog.shownBox()->isChecked());
    EXPECT_FALSE(dialog.kindFrame()->isEnabled());
    EXPECT_FALSE(dialog.positionFrame()->isEnabled());
    EXPECT_EQ(dialog.kinds()->checkedButton()->text(), QStringLiteral("Anzeige: weiblich vs. männlich"));
    EXPECT_EQ(dialog.positions()->checkedButton()->text(), QStringLiteral("hinter NAME"));
    EXPECT_FALSE(dialog.symbolFrame()->isVisibleTo(&dialog));
    EXPECT_TRUE(designfiles::names().isEmpty());
}

// Checking the box enables the kinds. Kind 2 reveals the symbol frame with its defaults, and kind
// 0 hides it again. The colour request starts from black, and a cancelled answer keeps black. OK
// writes all seven keys together, the colour as lower-case #aa3300.
TEST_F(PictureDialogsTest, SexMarkSymbolShowsItsFrameAndOkWritesTheSevenKeysAtOnce)
{
    SexAbsDialog dialog(nullptr, 0);
    dialog.shownBox()->setChecked(true);
    EXPECT_TRUE(dialog.kindFrame()->isEnabled());
    dialog.kinds()->button(2)->click();
    EXPECT_TRUE(dialog.symbolFrame()->isVisibleTo(&dialog));
    EXPECT_EQ(dialog.corners()->checkedButton()->text(), QStringLiteral("Position: rechts oben"));
    EXPECT_EQ(dialog.sizeBox()->currentText(), QStringLiteral("groß"));
    EXPECT_EQ(dialog.strengthBox()->currentText(), QStringLiteral("2"));
    EXPECT_EQ(dialog.swatch()->palette().color(QPalette::Window), QColor(Qt::black));
    dialog.kinds()->button(0)->click();
    EXPECT_FALSE(dialog.symbolFrame()->isVisibleTo(&dialog));
    dialog.kinds()->button(2)->click();

    colourAnswer.reset();
    // The colour button is found by its caption, because the dialog offers no accessor for it.
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Farbe"))
            button->click();
    }
    EXPECT_EQ(colourAsked, QColor(Qt::black));
    // colourAnswer was reset, so the hook returned nothing and the swatch must keep its black.
    EXPECT_EQ(dialog.swatch()->palette().color(QPalette::Window), QColor(Qt::black)) << "a cancelled choice";
    colourAnswer = QColor(QStringLiteral("#AA3300"));
    for (QPushButton *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == QStringLiteral("Farbe"))
            button->click();
    }
    dialog.positions()->button(1)->click();
    dialog.corners()->button(1)->click();
    dialog.sizeBox()->setCurrentIndex(0);
    dialog.shownBox()->setChecked(false);
    // Turning the mark off greys out the frames but keeps the chosen kind, and that kind is saved
    // as SECKSSTRING=2.
    EXPECT_EQ(dialog.kinds()->checkedId(), 2) << "unchecking keeps the kind";
    designkit::clickOk(&dialog);
    // Read from the file itself: OK has synced the store.
    EXPECT_EQ(designfiles::keyLines(QStringLiteral("rurozededo_vo1"), SexKeyNames),
              (QStringList{"SECKSVISION=0", "SECKSPOS=1", "SECKSSTRING=2", "SYMPO=1", "SYMST=1", "SYMSI=0",
                           "SYMCO=#aa3300"}));
}

// SexShown=1 is stored and synced before the fingerprint is taken, so the dialog opens with its
// kind frame enabled. After Cancel, a second sync would flush any value the dialog had set, so
// equal fingerprints show that nothing was written.
TEST_F(PictureDialogsTest, SexMarkCancelLeavesTheDesignFile)
{
    AbstammDesign::design1().setInt(AbstammDesign::SexShown, 1);
    AbstammDesign::design1().sync();
    const QByteArray before = designfiles::fingerprint(QStringLiteral("rurozededo_vo1"));
    SexAbsDialog dialog(nullptr, 0);
    EXPECT_TRUE(dialog.kindFrame()->isEnabled());
    dialog.kinds()->button(0)->click();
    designkit::clickCancel(&dialog);
    AbstammDesign::design1().sync();
    EXPECT_EQ(designfiles::fingerprint(QStringLiteral("rurozededo_vo1")), before);
}

// Code 1 opens design two. Area A starts on the other graphic with its path enabled; area B starts
// on the photo choice. Both areas have their shadow off, width 10 greyed out, and the path
// read-only. The base-picture box disables B's photo list only while it is checked. With both
// areas on the photo choice, photoBits reports 3.
TEST_F(LogoAreasTest, LogoAreasOfDesignTwoOpenOnTheOtherGraphicForAAndThePhotoForB)
{
    currentAnimalWithPhotos();
    LogoConfDialog dialog(nullptr, 1);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Logo/Bild/Grafik - Konfiguration"));
    const LogoConfDialog::Area &a = dialog.areaA();
    const LogoConfDialog::Area &b = dialog.areaB();
    EXPECT_TRUE(a.other->isChecked());
    EXPECT_TRUE(a.pathFrame->isEnabled());
    EXPECT_FALSE(a.photoFrame->isEnabled());
    EXPECT_TRUE(b.photo->isChecked());
    EXPECT_FALSE(b.pathFrame->isEnabled());
    EXPECT_TRUE(b.photos->isEnabled());
    for (const LogoConfDialog::Area *area : {&a, &b}) {
        EXPECT_FALSE(area->shadowBox->isChecked());
        EXPECT_EQ(area->widthBox->value(), 10);
        EXPECT_FALSE(area->widthBox->isEnabled());
        EXPECT_TRUE(area->path->isReadOnly()) << "only the browse button changes the path";
        EXPECT_EQ(items(area->photos), (QStringList{"", "flocke1.jpg", "flocke2.jpg"}));
    }
    b.basePicture->setChecked(true);
    EXPECT_FALSE(b.photos->isEnabled());
    b.basePicture->setChecked(false);
    EXPECT_TRUE(b.photos->isEnabled());
    a.photo->click();
    EXPECT_EQ(dialog.photoBits(), 3);
    EXPECT_FALSE(a.pathFrame->isEnabled());
}

// A stored photo name that the current animal lacks leaves area A on the blank entry. A stored
// name it has goes in front of the list in place of the blank, giving {"flocke2.jpg",
// "flocke1.jpg", "flocke2.jpg"}. OK then writes OPA empty, OPB=flocke2.jpg and LOGO=2.
TEST_F(LogoAreasTest, AStoredPhotoTheAnimalNoLongerHasIsNotOffered)
{
    currentAnimalWithPhotos();
    AbstammDesign &design = AbstammDesign::design2();
    design.setString(AbstammDesign::PictureA, QStringLiteral("verloren.jpg"));
    design.setString(AbstammDesign::PictureB, QStringLiteral("flocke2.jpg"));
    LogoConfDialog dialog(nullptr, 1);
    EXPECT_EQ(dialog.areaA().photos->currentText(), QString());
    EXPECT_EQ(items(dialog.areaB().photos), (QStringList{"flocke2.jpg", "flocke1.jpg", "flocke2.jpg"}));
    designkit::clickOk(&dialog);
    EXPECT_EQ(designfiles::keyLines(QStringLiteral("rurozededo_vo2"), {"OPA", "OPB", "LOGO"}),
              (QStringList{"OPA=", "OPB=flocke2.jpg", "LOGO=2"}));
}

// Codes 2 and 10 write rurozededo_vo3 and rurozededo_vod; neither has an area B, so there are only
// two radio buttons. The first browse starts in pixDir with the image filter, and the second
// starts at the file chosen before. OK writes no area-B key, and the area-A keys carry the path,
// the shadow and width 7.
TEST_F(LogoAreasTest, LogoAreasWithoutAreaBWriteNoAreaBKeys)
{
    const QString logo = designkit::pictureFile(QStringLiteral("logo.png"), QSize(4, 4), Qt::green);
    // Each pair holds a dialog code and the design file that this code writes.
    for (const auto &[code, application] : {std::pair{2, "rurozededo_vo3"}, std::pair{10, "rurozededo_vod"}}) {
        SCOPED_TRACE(code);
        LogoConfDialog dialog(nullptr, code);
        EXPECT_FALSE(dialog.hasAreaB());
        EXPECT_EQ(dialog.findChildren<QRadioButton *>().size(), 2);
        // No animal is current in this fixture's data folder, so area A's photo list holds only
        // the blank entry.
        EXPECT_EQ(items(dialog.areaA().photos), QStringList{QString()}) << "no current animal, no photos";
        answer = logo;
        requests.clear();
        dialog.setLogoAPath();
        ASSERT_EQ(requests.size(), 1);
        EXPECT_EQ(requests.at(0).directory, AppPaths::instance().pixDir());
        EXPECT_EQ(requests.at(0).filter, QStringLiteral("Bildformate (*.bmp;*.png;*.jpg;*.mng)"));
        dialog.setLogoAPath();
        // After a file has been chosen, the next browse opens at that file instead of at pixDir.
        EXPECT_EQ(requests.at(1).directory, logo) << "an existing file is the next start";
        dialog.areaA().shadowBox->setChecked(true);
        dialog.areaA().widthBox->setValue(7);
        designkit::clickOk(&dialog);
        const QString file = QString::fromLatin1(application);
        EXPECT_EQ(designfiles::keyLines(file, AreaBKeyNames), QStringList());
        EXPECT_EQ(designfiles::keyLines(file, {"LOGO", "LOGOA", "LOGOSHA", "LOGOSHWA"}),
                  (QStringList{"LOGO=0", "LOGOA=" + logo, "LOGOSHA=1", "LOGOSHWA=7"}));
    }
}

// Code 0 with a 100 by 100 page. The preview is fixed at 150 pixels square and painted white at
// its centre. Choosing the picture enables the path frame, but with no stored picture the preview
// keeps showing the colour.
TEST_F(PictureDialogsTest, BackgroundOpensOnAWhiteColour)
{
    BackgroundAttrDlg dialog(0, nullptr, 100, 100);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Hintergrund...."));
    EXPECT_TRUE(dialog.colourChoice()->isChecked());
    EXPECT_FALSE(dialog.pathFrame()->isEnabled());
    EXPECT_FALSE(dialog.colourUnderBox()->isEnabled());
    EXPECT_EQ(dialog.preview()->size(), QSize(150, 150));
    const QImage image = dialog.preview()->grab().toImage();
    EXPECT_EQ(image.pixelColor(75, 75), QColor(Qt::white));
    dialog.pictureChoice()->click();
    EXPECT_TRUE(dialog.pathFrame()->isEnabled());
    EXPECT_FALSE(dialog.preview()->pictureShown()) << "no stored picture: the preview stays";
}

// Code 1 writes rurozededo_vo2. Choosing a colour repaints the preview and writes only BGROUND and
// BPIC. The in-memory BackgroundAttr for design two takes the new colour as well.
TEST_F(PictureDialogsTest, BackgroundColourWritesOnlyItsTwoKeys)
{
    BackgroundAttrDlg dialog(1, nullptr, 100, 100);
    colourAnswer = QColor(QStringLiteral("#336699"));
    dialog.colourButton()->click();
    EXPECT_EQ(dialog.preview()->grab().toImage().pixelColor(75, 75), QColor(QStringLiteral("#336699")));
    designkit::clickOk(&dialog);
    EXPECT_EQ(designfiles::lines(QStringLiteral("rurozededo_vo2")),
              (QStringList{"[General]", "BGROUND=#336699", "BPIC=0"}));
    EXPECT_EQ(BackgroundAttr::design2().colour, QColor(QStringLiteral("#336699"))) << "the page's copy follows";
}

// A 40 by 80 picture on a 100 by 100 page shown at 1.5 times scale. When it fills the 150-pixel
// height it is 75 pixels wide and centred, spanning columns 37.5 to 112.5. So column 20 stays
// uncovered while rows 2 and 147 at column 75 are red. OK writes only the mode, path and the two
// picture flags.
TEST_F(PictureDialogsTest, BackgroundPictureWritesOnlyItsFourKeysAndAPortraitScaledFillsTheHeight)
{
    const QString portrait = designkit::pictureFile(QStringLiteral("hoch.png"), QSize(40, 80), Qt::red);
    BackgroundAttrDlg dialog(10, nullptr, 100, 100);
    dialog.pictureChoice()->click();
    answer = portrait;
    // The second push button of the dialog is the one that raises the file request, as the single
    // entry in requests confirms.
    dialog.findChildren<QPushButton *>().at(1)->click();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.at(0).directory, AppPaths::instance().templatesDir());
    dialog.placementBox()->setCurrentIndex(3);
    // QComboBox::setCurrentIndex does not emit activated, so the signal is emitted here to let the
    // dialog react as it would to a user's choice.
    emit dialog.placementBox()->activated(3);
    const QImage image = dialog.preview()->grab().toImage();
    EXPECT_EQ(image.pixelColor(75, 2), QColor(Qt::red)) << "top edge";
    EXPECT_EQ(image.pixelColor(75, 147), QColor(Qt::red)) << "bottom edge";
    EXPECT_NE(image.pixelColor(20, 75), QColor(Qt::red)) << "centred across";
    designkit::clickOk(&dialog);
    EXPECT_EQ(designfiles::lines(QStringLiteral("rurozededo_vod")),
              (QStringList{"[General]", "BMODE=3", "BPATH=" + portrait, "BPIC=1", "BPLUSIC=0"}));
    EXPECT_TRUE(BackgroundAttr::deckblatt().showPicture);
}

// The stored picture does not exist. For each of the four placements, the dialog keeps the picture
// choice selected but the preview shows the stored green colour.
TEST_F(PictureDialogsTest, ABackgroundPictureThatDoesNotLoadLeavesTheColour)
{
    AbstammDesign &design = AbstammDesign::design3();
    design.setInt(AbstammDesign::BackgroundPicture, 1);
    design.setString(AbstammDesign::BackgroundColour, QStringLiteral("#00ff00"));
    design.setString(AbstammDesign::BackgroundPath, testenv::home() + QStringLiteral("/missing.png"));
    design.setInt(AbstammDesign::BackgroundUnderPicture, 1);
    // BackgroundAttr holds its own copy of the design values, so it is reloaded after each change
    // before a dialog reads it.
    BackgroundAttr::design3().reload();
    for (int placement = 0; placement < 4; ++placement) {
        design.setInt(AbstammDesign::BackgroundMode, placement);
        BackgroundAttr::design3().reload();
        BackgroundAttrDlg dialog(2, nullptr, 100, 100);
        EXPECT_TRUE(dialog.pictureChoice()->isChecked());
        EXPECT_EQ(dialog.preview()->grab().toImage().pixelColor(75, 75), QColor(Qt::green)) << placement;
    }
}

TEST_F(PictureDialogsTest, ThePreviewPlacesThePictureAtTheScaleOfTheCallersPage)
{
    struct Case
    {
        const char *name;
        int placement;
        QSize picture;
        QList<QPoint> red;
        QList<QPoint> background;
    };
    // Page width 100 on a 150-pixel preview: the scale is 1.5.
    const Case cases[] = {
        {"centred and cut at the edges", 0, QSize(200, 20), {{2, 75}, {147, 75}}, {{75, 55}, {75, 95}}},
        {"centred at 1.5 times", 0, QSize(20, 10), {{61, 69}, {88, 81}}, {{57, 75}, {92, 75}, {75, 66}}},
        {"tiled from the corner", 1, QSize(20, 10), {{2, 2}, {75, 75}, {147, 147}}, {}},
        {"stretched", 2, QSize(20, 10), {{2, 2}, {147, 147}}, {}},
        {"landscape scaled across", 3, QSize(20, 10), {{2, 75}, {147, 75}}, {{75, 20}, {75, 130}}},
    };
    const QColor white(Qt::white);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        PrePixLabel preview(0, nullptr, 100, 100);
        preview.setFixedSize(150, 150);
        // The argument is evaluated first, so the picture file is created before the later
        // showPicture call names it under testenv::home(). The colour is set while the picture is
        // off, so uncovered pixels show it.
        preview.showPicture(false, c.placement, designkit::pictureFile(QStringLiteral("bild.png"), c.picture, Qt::red));
        preview.showColour(white);
        preview.showPicture(true, c.placement, testenv::home() + QStringLiteral("/bild.png"));
        const QImage image = preview.grab().toImage();
        for (const QPoint &point : c.red)
            EXPECT_EQ(image.pixelColor(point), QColor(Qt::red)) << point.x() << ',' << point.y();
        for (const QPoint &point : c.background)
            EXPECT_EQ(image.pixelColor(point), white) << point.x() << ',' << point.y();
    }
}

// All four dialog codes get Logo=1 and a sync, so exactly four design files exist. The logo and
// background dialogs are changed and then cancelled. After a fresh sync, every fingerprint matches
// its earlier value, and design one's background copy is still white.
TEST_F(LogoAreasTest, CancelledPictureAndBackgroundDialogsLeaveEveryDesignFile)
{
    currentAnimalWithPhotos();
    for (const int code : {0, 1, 2, 10}) {
        AbstammDesign::ofDialogCode(code).setInt(AbstammDesign::Logo, 1);
        AbstammDesign::ofDialogCode(code).sync();
    }
    QStringList before;
    for (const QString &name : designfiles::names())
        before.append(name + QLatin1Char(' ') + designfiles::fingerprint(name.chopped(4)));
    ASSERT_EQ(before.size(), 4);

    LogoConfDialog logos(nullptr, 1);
    logos.areaB().other->click();
    logos.areaA().shadowBox->setChecked(true);
    designkit::clickCancel(&logos);
    BackgroundAttrDlg background(0, nullptr, 100, 100);
    colourAnswer = QColor(Qt::red);
    background.colourButton()->click();
    designkit::clickCancel(&background);

    for (const int code : {0, 1, 2, 10})
        AbstammDesign::ofDialogCode(code).sync(); // anything written would reach the files now
    QStringList after;
    for (const QString &name : designfiles::names())
        after.append(name + QLatin1Char(' ') + designfiles::fingerprint(name.chopped(4)));
    EXPECT_EQ(after, before);
    EXPECT_EQ(BackgroundAttr::design1().colour, QColor(Qt::white));
}
