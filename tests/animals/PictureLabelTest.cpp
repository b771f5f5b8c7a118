/*
 * Tests PicturePath::resolve and PixLabel. A stored path that exists is taken as it is. Otherwise
 * resolve takes the bare name after the last backslash or slash and looks in the picture folder.
 * There the exact name wins over a name differing only in case, and a missing name still gives the
 * folder path. PixLabel shows the resolved file fitted to its size but keeps the path as given. It
 * shows an escaped message for a missing file, and its clicks emit showFull or workOn depending on
 * the number passed to its constructor.
 */
#include "AnimalsFixture.h"

#include "PicturePath.h"
#include "PixLabel.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTest>

namespace {
using PictureLabel = AnimalsTest;

TEST_F(PictureLabel, WindowsPathsResolveToThePictureFolder)
{
    const QString file = writePicture(pixDir() + "tier.jpg", {40, 30});
    // Windows backslashes, a drive with forward slashes, and a bare name all end in the same
    // picture-folder file.
    EXPECT_EQ(PicturePath::resolve("C:\\old\\pix\\tier.jpg"), file);
    EXPECT_EQ(PicturePath::resolve("D:/x/tier.jpg"), file);
    EXPECT_EQ(PicturePath::resolve("tier.jpg"), file);
    // A path that exists is taken as it stands.
    const QString elsewhere = writePicture(folder() + "other/tier.jpg", {40, 30});
    EXPECT_EQ(PicturePath::resolve(elsewhere), elsewhere);
}

TEST_F(PictureLabel, NamesDifferingInCaseAreFoundWhenTheExactNameIsMissing)
{
    const QString copied = writePicture(pixDir() + "Tier.JPG", {40, 30});
    EXPECT_EQ(PicturePath::resolve("C:\\old\\pix\\tier.jpg"), copied);
    // The exact name wins over one differing in case.
    const QString exact = writePicture(pixDir() + "tier.jpg", {40, 30});
    EXPECT_EQ(PicturePath::resolve("C:\\old\\pix\\tier.jpg"), exact);
    // With no file of either case, the result is the picture-folder path even though nothing
    // exists there.
    EXPECT_EQ(PicturePath::resolve("C:\\old\\pix\\missing.jpg"), pixDir() + "missing.jpg");
}

TEST_F(PictureLabel, ShowsThePictureFolderFileForAStoredWindowsPath)
{
    writePicture(pixDir() + "tier.jpg", {1600, 1200});
    PixLabel label(nullptr, 0);
    label.resize(300, 200);
    label.setPixPath("C:\\old\\pix\\tier.jpg");
    ASSERT_TRUE(label.showsPicture());
    // Fitted into 300 × 200: 188 high (200 less 12), and 188 × 1600 / 1200 = 250.7 wide, shown as
    // 250.
    EXPECT_EQ(label.pixmap().size(), QSize(250, 188));
    EXPECT_EQ(label.pixPath(), "C:\\old\\pix\\tier.jpg"); // kept as given
}

TEST_F(PictureLabel, AMissingFileShowsTheTextAndTheBareName)
{
    PixLabel label(nullptr, 0);
    label.resize(300, 200);
    label.setPixPath("C:\\old\\pix\\<b>tier.jpg");
    EXPECT_FALSE(label.showsPicture());
    // Only the part after the last backslash is shown, HTML-escaped, so "<b>" appears as text
    // instead of turning the name bold.
    EXPECT_EQ(label.text(), "<qt>ungültiger Pfad:<p>&lt;b&gt;tier.jpg</p></qt>");
}

TEST_F(PictureLabel, AFileThatIsNoPictureLeavesTheLabelAsItWas)
{
    writePicture(pixDir() + "a.png", {100, 100});
    QFile junk(pixDir() + "junk.jpg");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no picture");
    junk.close();
    PixLabel label(nullptr, 0);
    label.resize(300, 200);
    label.setPixPath(pixDir() + "a.png");
    const QSize before = label.pixmap().size();
    // An unreadable file leaves the previous pixmap in place, and showsPicture stays true.
    label.setPixPath(pixDir() + "junk.jpg");
    EXPECT_TRUE(label.showsPicture());
    EXPECT_EQ(label.pixmap().size(), before);
}

TEST_F(PictureLabel, AnEmptyPathClearsTheLabel)
{
    writePicture(pixDir() + "a.png", {100, 100});
    PixLabel label(nullptr, 0);
    label.resize(300, 200);
    label.setPixPath(pixDir() + "a.png");
    label.setPixPath(QString());
    EXPECT_FALSE(label.showsPicture());
    EXPECT_TRUE(label.pixmap().isNull());
}

TEST_F(PictureLabel, ClicksAskToViewOrToEdit)
{
    writePicture(pixDir() + "a.png", {100, 100});
    PixLabel viewing(nullptr, 0);
    viewing.resize(300, 200);
    QSignalSpy full(&viewing, &PixLabel::showFull);
    QSignalSpy edit(&viewing, &PixLabel::workOn);

    // Mode 0: a left click emits showFull only while a picture is shown, carrying the path as it
    // was set.
    QTest::mouseClick(&viewing, Qt::LeftButton); // nothing shown yet
    EXPECT_EQ(full.count(), 0);
    viewing.setPixPath("a.png");
    QTest::mouseClick(&viewing, Qt::LeftButton);
    ASSERT_EQ(full.count(), 1);
    EXPECT_EQ(full.at(0).at(0).toString(), "a.png");
    QTest::mouseClick(&viewing, Qt::RightButton);
    QTest::mouseClick(&viewing, Qt::MiddleButton);
    // Of the right and the middle click, exactly one emits workOn.
    EXPECT_EQ(edit.count(), 1);

    // Mode 1: both the left and the middle click emit workOn, and nothing emits showFull.
    PixLabel editing(nullptr, 1);
    QSignalSpy editingFull(&editing, &PixLabel::showFull);
    QSignalSpy editingEdit(&editing, &PixLabel::workOn);
    editing.setPixPath("a.png");
    QTest::mouseClick(&editing, Qt::LeftButton);
    QTest::mouseClick(&editing, Qt::MiddleButton);
    EXPECT_EQ(editingEdit.count(), 2);
    EXPECT_EQ(editingFull.count(), 0);
}
TEST(PictureFormats, EveryFormatOfThePictureFilterCanBeRead)
{
    // supportedImageFormats lists lower-case names. Each extension in the dialog's picture filter
    // must have a reader plugin, or those files could not be previewed.
    const QList<QByteArray> formats = QImageReader::supportedImageFormats();
    for (const char *format : {"jpg", "png", "mng", "tiff", "svg", "gif", "bmp"})
        EXPECT_TRUE(formats.contains(format)) << format;
}
} // namespace
