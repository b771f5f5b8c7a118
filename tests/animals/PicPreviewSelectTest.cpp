/*
 * Tests PicPreviewSelect, which lists the photos of one animal id as buttons. Photos are added
 * through the husbandry store as (animal, path, text, row, slot). Clicking a picture accepts the
 * dialog and makes chosenPix "row,slot". With no photos the dialog offers the gallery instead, and
 * accepting that way sets wantsGallery. The last test checks how photo rows are stored in npho.dbf
 * and read back.
 */
#include "AnimalsFixture.h"
#include "StoreHusbandry.h"

#include "PicPreviewSelect.h"
#include "PHOTO_.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {
class PictureChoice : public AnimalsTest
{
protected:
    // Matches the button text exactly, mnemonic ampersand included, and gives nullptr when no
    // button matches.
    QPushButton *button(const PicPreviewSelect &dialog, const QString &text)
    {
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text() == text)
                return b;
        return nullptr;
    }
    // Picture buttons are recognised by their empty text, which sets them apart from the labelled
    // gallery and close buttons.
    QList<QPushButton *> pictureButtons(const PicPreviewSelect &dialog)
    {
        QList<QPushButton *> found;
        for (QPushButton *b : dialog.findChildren<QPushButton *>())
            if (b->text().isEmpty())
                found.append(b);
        return found;
    }
};

TEST_F(PictureChoice, WithoutPhotosItOffersTheGallery)
{
    PicPreviewSelect dialog(nullptr, "12");
    // The dialog is shown because isVisible() reports false for every child of a window that has
    // not been shown.
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Bildauswahl...");
    const QString text = dialog.findChild<QLabel *>()->text();
    EXPECT_TRUE(text.startsWith("<qt><u>Keine Bilder</u> zur Auswahl vorhanden...")) << text.toStdString();
    QPushButton *gallery = button(dialog, "&Zur Photogalerie");
    ASSERT_NE(gallery, nullptr);
    EXPECT_TRUE(gallery->isVisible());
    EXPECT_TRUE(button(dialog, "&Schließen")->isVisible());
    gallery->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.wantsGallery());
    EXPECT_TRUE(dialog.chosenPix().isEmpty());
}

TEST_F(PictureChoice, AClickedPictureGivesRowAndSlot)
{
    const QString a = writePicture(pixDir() + "a.png", {120, 80});
    const QString b = writePicture(pixDir() + "b.png", {80, 120});
    // Animal 12 has photos in (row 0, slot 0) and (row 4, slot 2). The photo of animal 13 must not
    // appear.
    store().husbandry().addPhoto("12", a, "erstes", 0, 0);
    store().husbandry().addPhoto("12", b, "", 4, 2); // only its third slot
    store().husbandry().addPhoto("13", a, "", 0, 1); // another animal's

    PicPreviewSelect dialog(nullptr, "12");
    dialog.show();
    EXPECT_TRUE(dialog.findChild<QLabel *>()->text().contains("Klicken Sie das Bild an"));
    EXPECT_FALSE(button(dialog, "&Zur Photogalerie")->isVisible());
    const QList<QPushButton *> pictures = pictureButtons(dialog);
    ASSERT_EQ(pictures.size(), 2);
    // Each picture button is 90 × 90 with an 80 × 80 icon.
    EXPECT_EQ(pictures.at(1)->size(), QSize(90, 90));
    EXPECT_EQ(pictures.at(1)->iconSize(), QSize(80, 80));
    QTest::mouseClick(pictures.at(1), Qt::LeftButton);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // The second button belongs to the photo in row 4, slot 2.
    EXPECT_EQ(dialog.chosenPix(), "4,2");
    EXPECT_FALSE(dialog.wantsGallery());
}

TEST_F(PictureChoice, PicturesFillFiveInTheFirstRowThenTheSecond)
{
    const QString a = writePicture(pixDir() + "a.png", {30, 20});
    // Four rows of three slots each give 12 photos for animal 7.
    for (int row = 0; row < 4; ++row)
        for (int slot = 0; slot < 3; ++slot)
            store().husbandry().addPhoto("7", a, "", row, slot);
    PicPreviewSelect dialog(nullptr, "7");
    ASSERT_EQ(dialog.pictureCount(), 12);
    const auto *grid = dialog.findChild<QGridLayout *>();
    ASSERT_NE(grid, nullptr);
    QList<QPoint> cells;
    for (int i = 0; i < grid->count(); ++i) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(i, &row, &column, &rows, &columns);
        cells.append({column, row});
    }
    // Items 0 to 4 fill row 0. From item 5 on, everything goes into row 1, so item 11 sits in
    // column 6.
    EXPECT_EQ(cells.at(4), QPoint(4, 0));
    EXPECT_EQ(cells.at(5), QPoint(0, 1));
    EXPECT_EQ(cells.at(11), QPoint(6, 1)); // the eleventh and later go on in the second row
}

TEST_F(PictureChoice, ClosingChoosesNothing)
{
    store().husbandry().addPhoto("12", writePicture(pixDir() + "a.png", {30, 20}), "", 0, 0);
    PicPreviewSelect dialog(nullptr, "12");
    // Closing rejects the dialog and leaves chosenPix empty.
    button(dialog, "&Schließen")->click();
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(dialog.chosenPix().isEmpty());
}

TEST_F(PictureChoice, PhotoRowsAreStoredByBareNameAndReadBackWhole)
{
    // Slot 1 fills the p2 and t2 columns, and the row's col field takes the row number 3. The
    // second photo has an empty path.
    store().husbandry().addPhoto("12", pixDir() + "a.png", "Kopf", 3, 1);
    store().husbandry().addPhoto("12", "", "", 3, 0);
    const QList<PHOTO_> photos = store().husbandry().getPhotoList("12");
    ASSERT_EQ(photos.size(), 2);
    // Read back through the store, the path is whole again: the picture folder plus the bare name.
    EXPECT_EQ(photos.at(0).p2, pixDir() + "a.png");
    EXPECT_EQ(photos.at(0).t2, "Kopf");
    EXPECT_EQ(photos.at(0).col, 3);
    EXPECT_TRUE(photos.at(1).p1.isEmpty());
    // npho.dbf is read directly only after closeDatabase succeeds. The file holds the bare name
    // "a.png", not the full path.
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_EQ(dbfRows("npho.dbf", {"ID", "P2", "T2", "COL"}).value(0), "12|a.png|Kopf|3");
}
} // namespace
