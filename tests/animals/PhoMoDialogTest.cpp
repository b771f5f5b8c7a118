/*
 * Tests PhoMoDialog, the dialog that picks one picture for an animal. The PictureDialog fixture
 * replaces the file dialog with a hook that records each request and returns a fixed path. setPix
 * asks for a file and previews it, and ok_pressed accepts and settles the path. pixPath then gives
 * a bare name for a copied or missing picture, and the full picture-folder path when that file is
 * used as it is. Message boxes go through the fixture's answerBoxes and m_boxes.
 */
#include "AnimalsFixture.h"

#include "FileDialogs.h"
#include "PhoMoDialog.h"
#include "ProgramSettings.h"

#include <QFile>
#include <QLabel>
#include <QProcess>

namespace {
class PictureDialog : public AnimalsTest
{
protected:
    void choose(const QString &path)
    {
        // The path is captured by value, so a later choose() replaces the answer for all following
        // requests. m_requests keeps every request in order.
        FileDialogs::setHook([this, path](const FileRequest &request) {
            m_requests.append(request);
            return path;
        });
    }
    QList<FileRequest> m_requests;
};

// The request starts in the picture folder and offers both lower- and upper-case extensions.
// Choosing stores the picture's folder under SettingId::Jupho, without a trailing slash.
TEST_F(PictureDialog, AChosenPictureIsCopiedAndItsBareNameReturned)
{
    answerBoxes(0);
    const QString source = writePicture(folder() + "camera/tier.jpg", {300, 200});
    choose(source);
    PhoMoDialog dialog(nullptr, QString());
    dialog.setPix();
    ASSERT_EQ(m_requests.size(), 1);
    EXPECT_EQ(m_requests.at(0).caption, "Wählen Sie ein Bild...");
    EXPECT_EQ(m_requests.at(0).directory, pixDir());
    EXPECT_TRUE(m_requests.at(0).filter.contains("*.jpg *.png *.mng *.tiff *.svg *.gif *.bmp"));
    EXPECT_TRUE(m_requests.at(0).filter.contains("*.JPG"));
    EXPECT_EQ(ProgramSettings::instance().readString(SettingId::Jupho), folder() + "camera");

    // Accepting copies the chosen file into the picture folder. cmp -s exits with 0 only for
    // byte-identical files.
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.pixPath(), "tier.jpg");
    EXPECT_EQ(QProcess::execute("cmp", {"-s", source, pixDir() + "tier.jpg"}), 0);
    EXPECT_TRUE(m_boxes.isEmpty()); // no message about the folder on every preview

    // The next choice starts in the folder of the last one.
    PhoMoDialog next(nullptr, QString());
    next.setPix();
    // The new dialog's request starts in the folder stored by the first choice.
    EXPECT_EQ(m_requests.at(1).directory, folder() + "camera");
}

TEST_F(PictureDialog, ADifferentPictureOfTheSameNameIsKeptApart)
{
    answerBoxes(0);
    // Same name and size but a different colour, so the two files differ. The import therefore
    // gets the "_2" name and the red file stays.
    writePicture(pixDir() + "tier.jpg", {64, 48}, Qt::red);
    const QString source = writePicture(folder() + "camera/tier.jpg", {64, 48}, Qt::green);
    choose(source);
    PhoMoDialog dialog(nullptr, QString());
    dialog.setPix();
    dialog.ok_pressed();
    EXPECT_EQ(dialog.pixPath(), "tier_2.jpg");
    EXPECT_TRUE(m_boxes.isEmpty());
}

TEST_F(PictureDialog, TheSamePictureAlreadyThereIsTakenAndTold)
{
    answerBoxes(0);
    const QString source = writePicture(folder() + "camera/tier.jpg", {64, 48});
    // The picture folder already holds a byte-identical copy. That file is used by its full path,
    // and one box says so.
    ASSERT_TRUE(QFile::copy(source, pixDir() + "tier.jpg"));
    choose(source);
    PhoMoDialog dialog(nullptr, QString());
    dialog.setPix();
    dialog.ok_pressed();
    EXPECT_EQ(dialog.pixPath(), pixDir() + "tier.jpg");
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.at(0).startsWith("Ohhh... | Kann es sein"));
}

TEST_F(PictureDialog, AMissingPictureIsToldAndItsNameKept)
{
    answerBoxes(0);
    // The stored Windows path has no file behind it, even in the picture folder. The constructor
    // shows one box, and accepting keeps only the bare name.
    PhoMoDialog dialog(nullptr, "C:\\old\\pix\\tier.jpg");
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.at(0), "Pfad ungültig... | Das Bild konnte nicht gefunden werden.\n"
                             "Bitte überprüfen Sie den gesetzten Pfad.");
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(dialog.pixPath(), "tier.jpg");
}

TEST_F(PictureDialog, AStoredWindowsPathOpensThePictureFolderFile)
{
    answerBoxes(0);
    writePicture(pixDir() + "tier.jpg", {64, 48});
    // The Windows path resolves to the file of that name in the picture folder. pixPath gives that
    // full path, and accepting neither copies nor asks.
    PhoMoDialog dialog(nullptr, "C:\\old\\pix\\tier.jpg");
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(dialog.pixPath(), pixDir() + "tier.jpg");
    dialog.ok_pressed(); // the file itself: nothing copied, nothing asked
    EXPECT_TRUE(m_boxes.isEmpty());
    EXPECT_EQ(dialog.pixPath(), pixDir() + "tier.jpg");
}

TEST_F(PictureDialog, RemovingGivesAnEmptyPath)
{
    writePicture(pixDir() + "tier.jpg", {64, 48});
    PhoMoDialog dialog(nullptr, "tier.jpg");
    // Removing and then accepting gives an empty path, with the dialog accepted.
    dialog.delPix();
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.pixPath().isEmpty());
}

TEST_F(PictureDialog, AFileThatIsNoPictureCannotBeChosen)
{
    QFile junk(folder() + "junk.jpg");
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("no picture");
    junk.close();
    writePicture(pixDir() + "tier.jpg", {64, 48});
    // The chosen file cannot be read as a picture, so setPix keeps the picture loaded from the
    // constructor's path.
    choose(folder() + "junk.jpg");
    PhoMoDialog dialog(nullptr, "tier.jpg");
    dialog.setPix();
    EXPECT_EQ(dialog.pixPath(), pixDir() + "tier.jpg");
}

TEST_F(PictureDialog, ThePreviewIsFittedTo238)
{
    const QString tall = writePicture(folder() + "tall.png", {100, 400});
    const QString square = writePicture(folder() + "square.png", {500, 500});
    PhoMoDialog dialog(nullptr, QString());
    // The preview is taken to be the last QLabel among the dialog's children.
    auto *preview = dialog.findChildren<QLabel *>().last();
    choose(tall);
    dialog.setPix();
    // The tall picture is fitted by its height: 238 high, and 100 × 238 / 400 = 59.5 wide, shown
    // as 59. The square picture becomes 238 × 238.
    EXPECT_EQ(preview->pixmap().size(), QSize(59, 238));
    choose(square);
    dialog.setPix();
    EXPECT_EQ(preview->pixmap().size(), QSize(238, 238));
}
} // namespace
