#include "AppFixture.h"

#include "AppPaths.h"
#include "ControlUnit.h"
#include "EditorTyping.h"
#include "GalleryCanvas.h"
#include "MausData.h"
#include "NewPixLabel.h"
#include "NoPicture.h"
#include "ObjectDataStore.h"
#include "PhotoWidget.h"
#include "PixLabel.h"
#include "Remarks.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "TROPHY_.h"
#include "TrophyWidget.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QStackedWidget>
#include <QTextEdit>

namespace {

class AnimalPagesTest : public AppTest
{
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        cleanlyEnded();
        bella = herd.addStammtier("Bella", "weiblich");
        bruno = herd.addStammtier("Bruno", "männlich");
    }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    DataFolderBuilder herd;
    QString bella, bruno;
};

} // namespace

TEST_F(AnimalPagesTest, PhotosAndTrophiesArePagesOfTheStack)
{
    MausMain window(1024, 768);
    ASSERT_NE(window.photosPage(), nullptr);
    ASSERT_NE(window.trophiesPage(), nullptr);
    EXPECT_EQ(window.pageStack()->widget(MausMain::Photos), window.photosPage());
    EXPECT_EQ(window.pageStack()->widget(MausMain::Trophies), window.trophiesPage());

    TROPHY_ result;
    result.tid = bruno;
    result.extra = "Pokal";
    store().husbandry().addTrophy(result);
    window.setViewsEnabled(true);
    window.openKunden(bruno);
    window.showView(MausMain::Trophies);
    ASSERT_EQ(window.trophiesPage()->model()->rowCount(), 1);
    EXPECT_EQ(window.trophiesPage()->model()->item(0, TrophyWidget::PlatzPreis)->text(), "Pokal");

    // Edited remarks are asked about before another animal opens.
    window.trophiesPage()->remarks()->editor()->setPlainText("kräftig");
    answers = {0}; // "&Ja, speichern"
    window.openKunden(bella);
    EXPECT_TRUE(titles().contains("Änderungen..."));
    EXPECT_EQ(store().husbandry().getBemerkung(bruno), "kräftig");
    EXPECT_EQ(window.trophiesPage()->model()->rowCount(), 0) << "Bella has no results";
}

// Neither page tells the other: both follow what the store holds.
TEST_F(AnimalPagesTest, TheMarkedGalleryPictureIsShownOnTheBaseDataPage)
{
    MausMain window(1024, 768);
    window.show();
    window.setViewsEnabled(true);
    window.openKunden(bella);
    QDir().mkpath(AppPaths::instance().pixDir());
    const QString picture = AppPaths::instance().picturePath("bella.png");
    QImage image(300, 200, QImage::Format_RGB32);
    image.fill(Qt::darkRed);
    ASSERT_TRUE(image.save(picture));
    store().husbandry().setCurrentStammPhoto(picture, "Bella", 0, 0);

    window.showView(MausMain::Photos);
    PhotoWidget *gallery = window.photosPage();
    ASSERT_EQ(gallery->frames().size(), 3);
    EXPECT_EQ(gallery->frame("0,0")->path(), picture);
    EXPECT_EQ(gallery->markedFrame(), nullptr);

    // What the gallery's edit dialog does once the box is ticked.
    store().stock().setCurrentStammPix(0, 0);
    emit gallery->frame("0,0")->reloadPixer("0,0");
    EXPECT_EQ(gallery->markedFrame(), gallery->frame("0,0"));
    QCoreApplication::processEvents();
    window.showView(MausMain::BaseData);
    auto *shown = window.baseDataPage()->findChild<PixLabel *>("picture");
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->showsPicture());
    EXPECT_EQ(shown->pixPath(), picture);

    // "&Kein Bild" on the base-data page takes the mark from the gallery.
    store().stock().setCurrentStammPix(-1, -1);
    QCoreApplication::processEvents();
    EXPECT_EQ(shown->pixmap().toImage(), noPicturePixmap().toImage());
    window.showView(MausMain::Photos);
    EXPECT_EQ(gallery->markedFrame(), nullptr);

    // Another animal: the gallery is cleared to its blank row.
    window.openKunden(bruno);
    EXPECT_EQ(gallery->frames().size(), 3);
    EXPECT_TRUE(gallery->frame("0,0")->path().isEmpty());
}

// Remarks whose save is refused on the way to another animal keep the animal:
// the main window stays on it with the input. Given up, they are asked about once.
TEST_F(AnimalPagesTest, ShowRemarksWhoseSaveIsRefusedKeepTheAnimal)
{
    MausMain window(1024, 768);
    window.setViewsEnabled(true);
    window.openKunden(bruno);
    window.showView(MausMain::Trophies);
    QTextEdit *remarks = window.trophiesPage()->remarks()->editor();
    remarks->setFocus();
    editor::type(remarks, "Łódź");
    answers = {0}; // "&Ja, speichern", then the refusal
    window.openKunden(bella);
    EXPECT_EQ(titles(), (QStringList{"Änderungen...", "Nicht speicherbare Zeichen"}));
    EXPECT_EQ(window.control().currentAnimal(), bruno);
    EXPECT_EQ(remarks->toPlainText(), "Łódź");
    EXPECT_EQ(store().husbandry().getBemerkung(bruno), "");

    answers = {1}; // "&Nein, weiter"
    window.openKunden(bella);
    EXPECT_EQ(titles().size(), 3) << titles().join(", ").toStdString();
    EXPECT_EQ(window.control().currentAnimal(), bella);
    EXPECT_EQ(remarks->toPlainText(), "");
    EXPECT_EQ(store().husbandry().getBemerkung(bruno), "");
}
