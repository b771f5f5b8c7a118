/*
 * Tests PictureImport::import, which copies a picture into the picture folder. It returns either a
 * result carrying the file's bare name and the flags reused and sameFile, or an error with a text.
 * A free name is found by adding "_2", "_3" and so on before the extension. A byte-identical file
 * already in the folder is reused under whichever name it has, and a file already inside the
 * folder is its own import.
 */
#include "AnimalsFixture.h"

#include "PictureImport.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {
using PictureImporting = AnimalsTest;

bool cmpEqual(const QString &a, const QString &b)
{
    // cmp -s exits with 0 only when both files have the same bytes. If cmp cannot be started, the
    // result is not 0 and the comparison fails.
    return QProcess::execute(QStringLiteral("cmp"), {QStringLiteral("-s"), a, b}) == 0;
}

TEST_F(PictureImporting, CopiesTheFileAndGivesItsBareName)
{
    const QString source = writePicture(folder() + "camera/tier.jpg", {64, 48});
    const auto imported = PictureImport::import(source);
    ASSERT_TRUE(imported) << imported.error().text.toStdString();
    EXPECT_EQ(imported->name, "tier.jpg");
    EXPECT_FALSE(imported->reused);
    EXPECT_TRUE(cmpEqual(source, pixDir() + "tier.jpg"));
}

TEST_F(PictureImporting, ADifferentPictureOfTheSameNameGetsAFreeName)
{
    const QString old = writePicture(pixDir() + "tier.jpg", {64, 48}, Qt::red);
    const QString oldCopy = folder() + "old-copy.jpg";
    ASSERT_TRUE(QFile::copy(old, oldCopy));
    // tier.jpg and tier_2.jpg are both taken by other pictures, so the import must reach
    // tier_3.jpg. The existing tier.jpg is compared with a copy made beforehand to show it was not
    // overwritten.
    writePicture(pixDir() + "tier_2.jpg", {64, 48}, Qt::blue); // taken as well
    const QString source = writePicture(folder() + "camera/tier.jpg", {64, 48}, Qt::green);

    const auto imported = PictureImport::import(source);
    ASSERT_TRUE(imported);
    EXPECT_EQ(imported->name, "tier_3.jpg");
    EXPECT_FALSE(imported->reused);
    EXPECT_TRUE(cmpEqual(source, pixDir() + "tier_3.jpg"));
    EXPECT_TRUE(cmpEqual(oldCopy, pixDir() + "tier.jpg"));
}

TEST_F(PictureImporting, AnIdenticalFileIsReusedWhateverItsNumber)
{
    const QString source = writePicture(folder() + "camera/tier.jpg", {64, 48}, Qt::green);
    ASSERT_TRUE(PictureImport::import(source));
    auto again = PictureImport::import(source);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->name, "tier.jpg");
    EXPECT_TRUE(again->reused);

    // b.png in the folder differs from the new b.png, so the first import gets b_2.png. The second
    // import finds b_2.png identical and reuses it. In the end the folder holds three files:
    // tier.jpg, b.png and b_2.png.
    writePicture(pixDir() + "b.png", {10, 10}, Qt::red);
    const QString second = writePicture(folder() + "camera/b.png", {10, 10}, Qt::blue);
    ASSERT_EQ(PictureImport::import(second)->name, "b_2.png");
    again = PictureImport::import(second);
    EXPECT_EQ(again->name, "b_2.png");
    EXPECT_TRUE(again->reused);
    EXPECT_EQ(QDir(pixDir()).entryList(QDir::Files).size(), 3);
}

TEST_F(PictureImporting, AFileInThePictureFolderIsItsOwnImport)
{
    const QString inside = writePicture(pixDir() + "tier.jpg", {64, 48});
    const auto imported = PictureImport::import(inside);
    ASSERT_TRUE(imported);
    EXPECT_TRUE(imported->sameFile);
    EXPECT_EQ(imported->name, "tier.jpg");
}

TEST_F(PictureImporting, AFailedCopyIsReported)
{
    // The source does not exist. The import fails and leaves no file of that name in the picture
    // folder.
    const auto imported = PictureImport::import(folder() + "camera/none.jpg");
    EXPECT_FALSE(imported);
    EXPECT_FALSE(QFile::exists(pixDir() + "none.jpg"));
}
} // namespace
