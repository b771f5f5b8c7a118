/*
 * Tests the husbandry photo calls against the stamm fixture. addPhoto and setPhoto write rows of
 * npho.dbf keyed by an animal id. getPhotoList reads them back with the picture folder put in
 * front of each path, and the stock's picture marker selects one stored photo. Each test checks
 * both what the calls return and, through photoRows, what the table itself holds.
 */
#include "StammFixture.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"

#include "AppPaths.h"
#include "PHOTO_.h"

namespace {

// Photos through the store, whose stock animals own them.
class PhotoTest : public StammTest
{
protected:
    // Paths inside this folder are expected to be stored without it and returned with it.
    QString pix() const { return AppPaths::instance().pixDir(); }
    // The expected strings below show each row's columns joined by "|" in the order listed here,
    // so an empty slot appears as "||".
    QStringList photoRows() { return storedRows("npho.dbf", {"ID", "P1", "P2", "P3", "T1", "T2", "T3", "COL"}); }
};

} // namespace

TEST_F(PhotoTest, APathInsideThePictureFolderIsStoredBareAndReadBackWhole)
{
    // The last two arguments land in COL and in the slot, as the raw rows show: (1, 0) fills P1/T1
    // with COL 1, and (1, 2) fills P3/T3.
    store().husbandry().addPhoto("12", pix() + "a.jpg", "Flocke", 1, 0);
    store().husbandry().addPhoto("12", "/elsewhere/b.jpg", "Schnee", 1, 2);
    const QList<PHOTO_> photos = store().husbandry().getPhotoList("12");
    ASSERT_EQ(photos.size(), 2) << "adding twice gives two rows";
    // The id comes back padded to 40 characters, the ID width of npho.dbf.
    EXPECT_EQ(photos[0].id, QString("12").leftJustified(40));
    EXPECT_EQ(photos[0].p1, pix() + "a.jpg");
    EXPECT_EQ(photos[0].p2, "");
    EXPECT_EQ(photos[0].t1, "Flocke");
    EXPECT_EQ(photos[0].col, 1);
    // A path outside the folder is stored as given, yet reading still prefixes the folder, which
    // gives pix() + "/elsewhere/b.jpg".
    EXPECT_EQ(photos[1].p3, pix() + "/elsewhere/b.jpg");
    // getPhotoPaths returns the stored bare paths in row order and drops the empty slots.
    EXPECT_EQ(store().husbandry().getPhotoPaths("12"), (QStringList{"a.jpg", "/elsewhere/b.jpg"}));
    EXPECT_EQ(photoRows(), (QStringList{"12|a.jpg|||Flocke|||1", "12|||/elsewhere/b.jpg|||Schnee|1"}));
}

TEST_F(PhotoTest, SettingAPictureKeepsTheCaptionAndAppendsAMissingRow)
{
    store().husbandry().addPhoto("12", pix() + "a.jpg", "Flocke", 0, 0);
    // COL 0 slot 0 already exists, so only P1 becomes b.jpg and T1 keeps "Flocke" instead of
    // taking "neu".
    store().husbandry().setPhoto("12", pix() + "b.jpg", "neu", 0, 0);
    // No row has COL 1, so a new row is appended with c.jpg in P2 and its caption in T2.
    store().husbandry().setPhoto("12", pix() + "c.jpg", "zweite", 1, 1);
    // Slot 5 has no column, since only P1 to P3 exist, and the expected rows show that nothing is
    // written.
    store().husbandry().setPhoto("12", pix() + "d.jpg", "keiner", 0, 5);
    EXPECT_EQ(photoRows(), (QStringList{"12|b.jpg|||Flocke|||0", "12||c.jpg|||zweite||1"}));
}

TEST_F(PhotoTest, TheCurrentAnimalsPictureTakesPathAndCaption)
{
    const QString key = add(animal("Flocke", "weiblich"), true);
    store().husbandry().setCurrentStammPhoto(pix() + "a.jpg", "erste", 0, 0);
    // Unlike setPhoto, the second call at the same position replaces the caption as well as the
    // path.
    store().husbandry().setCurrentStammPhoto(pix() + "b.jpg", "zweite", 0, 0);
    // COL -1 is a row of its own, so the animal ends with two rows.
    store().husbandry().setCurrentStammPhoto(pix() + "c.jpg", "dritte", -1, 1);
    const QList<PHOTO_> photos = store().husbandry().getPhotoList(key);
    ASSERT_EQ(photos.size(), 2);
    EXPECT_EQ(std::pair(photos[0].p1, photos[0].t1), std::pair(pix() + "b.jpg", QString("zweite")));
    EXPECT_EQ(std::pair(photos[1].p2, photos[1].col), std::pair(pix() + "c.jpg", -1));
}

TEST_F(PhotoTest, TheDefaultPictureMarkerGivesNoPath)
{
    const QString key = add(animal("Flocke", "weiblich"));
    store().husbandry().addPhoto(key, pix() + "a.jpg", "Flocke", 0, 0);
    // Before the marker is set, both parts read as -1 and no path is resolved.
    EXPECT_EQ(store().stock().getStammPixList(key), (QList<int>{-1, -1}));
    EXPECT_TRUE(store().stock().getStammPicturePath(key).isNull());
    // Field 8 is PIX, counting from zero in basis.dbf's layout. "0,0" then points at the photo
    // added at COL 0, slot 0.
    store().stock().setStammField(key, "0,0", 8);
    EXPECT_EQ(store().stock().getStammPicturePath(key), pix() + "a.jpg");
}
