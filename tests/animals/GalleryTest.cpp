/*
 * Drives the photo gallery of the current animal through its real dialogs and checks both the
 * widgets and the dbf files behind them. The fixture adds the animal "Mara", makes it the current
 * stock animal and shows an 800 x 600 PhotoWidget. edit opens a frame's PhotoModDialog, answers
 * the file request through a FileDialogs hook and fills in the dialog from a zero-delay timer.
 * Stored results are read back as '|'-joined rows of npho.dbf (photo rows) and of basis.dbf (the
 * animal's main-picture mark).
 */
#include "BaseDataFixture.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"

#include "EachWriteFailing.h"
#include "FileDialogs.h"
#include "GallerySlotSave.h"
#include "GalleryCanvas.h"
#include "NewPixLabel.h"
#include "NoPicture.h"
#include "PhotoModDialog.h"
#include "PhotoWidget.h"
#include "PixLabel.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <optional>

#include <functional>

namespace {

// Column order of a photo row: animal id, gallery row, three picture names, then three captions.
// For example, m_key|0||tier.png|||Sommer| is row 0 with only the second picture "tier.png" and
// its caption "Sommer".
const QStringList PhotoFields = {"ID", "COL", "P1", "P2", "P3", "T1", "T2", "T3"};

class Gallery : public BaseDataTest
{
protected:
    void SetUp() override
    {
        BaseDataTest::SetUp();
        m_key = addAnimal("Mara", "weiblich").trimmed();
        // The gallery reads the current stock animal, so the animal must be loaded as current
        // before any frame is shown.
        EXPECT_TRUE(store().stock().loadCurrentStammtier(m_key));
        m_gallery = std::make_unique<PhotoWidget>();
        m_gallery->resize(800, 600);
        m_gallery->show();
    }
    void TearDown() override
    {
        // The file-dialog hook is global, so it is cleared here to keep one test's answer from
        // reaching the next test before the gallery goes away.
        FileDialogs::setHook({});
        m_gallery.reset();
        BaseDataTest::TearDown();
    }

    // The main window's order: clear on the change of animal, load when shown.
    void showAnimal()
    {
        m_gallery->clearAnimal();
        m_gallery->loadAnimal(m_key);
    }

    // Edits a frame: the file chosen (none for an empty text), the caption, the main-picture box.
    void edit(const QString &key, const QString &file, const QString &caption = QString(),
              std::optional<bool> main = std::nullopt)
    {
        NewPixLabel *frame = m_gallery->frame(key);
        ASSERT_NE(frame, nullptr) << key.toStdString();
        // The hook makes the file request return the given file without a real dialog; an empty
        // string stands for no file chosen.
        FileDialogs::setHook([file](const FileRequest &) { return file; });
        bool seen = false;
        // editPicture runs the dialog modally and does not return until it closes, so the answers
        // are queued on a zero-delay timer. That timer fires inside the modal event loop while the
        // dialog is the active modal widget, and ok_pressed then closes it.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<PhotoModDialog *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            seen = true;
            if (!file.isEmpty())
                dialog->setPix();
            // Only a non-null caption is typed, so the default QString() leaves the caption as the
            // dialog shows it, while an empty but non-null text would clear it.
            if (!caption.isNull())
                dialog->findChild<QLineEdit *>("caption")->setText(caption);
            if (main)
                dialog->findChild<QCheckBox *>()->setChecked(*main);
            dialog->ok_pressed();
        });
        frame->editPicture();
        // seen proves the timer actually found and answered the dialog; without it a dialog that
        // never opened would go unnoticed.
        EXPECT_TRUE(seen);
    }

    QString outside(const QString &name, Qt::GlobalColor colour = Qt::darkGreen)
    {
        return writePicture(m_elsewhere.path() + "/" + name, {400, 300}, colour);
    }
    QStringList photoRows() const { return dbfRows("npho.dbf", PhotoFields); }
    QString pix() const
    {
        for (const QString &row : dbfRows("basis.dbf", {"ID", "PIX"}))
            if (row.section('|', 0, 0) == m_key)
                return row.section('|', 1);
        return "<none>";
    }
    QStringList captions() const
    {
        QStringList texts;
        for (const NewPixLabel *frame : m_gallery->frames())
            texts.append(NewPixLabel::galleryKey(frame->row(), frame->slot()) + "=" + frame->caption());
        return texts;
    }

    QString m_key;
    QTemporaryDir m_elsewhere;
    std::unique_ptr<PhotoWidget> m_gallery;
};

TEST_F(Gallery, AnAnimalWithoutPhotosShowsThreeBlankFrames)
{
    showAnimal();
    // Blank frames show "---" as their caption, and one row of frames gives a canvas height of
    // 250.
    EXPECT_EQ(captions(), (QStringList{"0,0=---", "0,1=---", "0,2=---"}));
    EXPECT_EQ(m_gallery->canvas()->sizeHint().height(), 250);
    for (const NewPixLabel *frame : m_gallery->frames()) {
        EXPECT_TRUE(frame->path().isEmpty());
        EXPECT_EQ(frame->size(), QSize(200, 230));
        EXPECT_FALSE(frame->picture()->pixmap().isNull()) << "the placeholder";
    }
}

TEST_F(Gallery, APictureInTheSecondFrameIsStoredUnderItsBareName)
{
    showAnimal();
    edit("0,1", outside("tier.png"), "Sommer");
    EXPECT_EQ(photoRows(), QStringList{m_key + "|0||tier.png|||Sommer|"});
    EXPECT_TRUE(QFile::exists(pixDir() + "tier.png"));
    NewPixLabel *frame = m_gallery->frame("0,1");
    EXPECT_EQ(frame->path(), pixDir() + "tier.png");
    // The 400 x 300 picture is scaled by 188 / 400 = 0.47 to fit the frame, which makes it 188 x
    // 141.
    EXPECT_EQ(frame->picture()->pixmap().width(), 188) << "fitted to the frame, 400 x 300 at 188 x 141";
    EXPECT_EQ(frame->caption(), "Sommer");
    EXPECT_EQ(m_gallery->frames().size(), 3) << "blank frames remain: no new row";
}

TEST_F(Gallery, AnotherPictureOfTheSameNameIsCopiedUnderAFreeName)
{
    // A different red picture already named tier.png sits in the picture folder, so copying the
    // blue one in must not overwrite it.
    writePicture(pixDir() + "tier.png", {400, 300}, Qt::red);
    showAnimal();
    edit("0,0", outside("tier.png", Qt::blue));
    EXPECT_EQ(photoRows(), QStringList{m_key + "|0|tier_2.png|||---||"});
    EXPECT_EQ(m_gallery->frame("0,0")->path(), pixDir() + "tier_2.png");
    EXPECT_EQ(QImage(pixDir() + "tier.png").pixelColor(5, 5), QColor(Qt::red)) << "the other picture is untouched";
    EXPECT_EQ(m_gallery->frame("0,0")->picture()->pixmap().toImage().pixelColor(50, 50), QColor(Qt::blue));
    // The very same picture chosen again is taken as it is, with the message of the same name.
    answerBoxes(0);
    // The file chosen now is already in the picture folder, so it is used in place rather than
    // copied, and the primed answer is not needed because no box is expected.
    edit("0,1", pixDir() + "tier.png");
    EXPECT_EQ(m_gallery->frame("0,1")->path(), pixDir() + "tier.png");
    EXPECT_TRUE(m_boxes.isEmpty()) << "the picture folder's own file";
}

TEST_F(Gallery, FillingTheLastBlankFrameAddsABlankRow)
{
    showAnimal();
    edit("0,0", outside("a.png"));
    edit("0,2", outside("c.png"));
    EXPECT_EQ(m_gallery->frames().size(), 3);
    // A new row appears only once every frame of the last row holds a picture, which is why
    // filling 0,1 last adds row 1 and doubles the canvas height to 500.
    edit("0,1", outside("b.png"));
    EXPECT_EQ(captions(), (QStringList{"0,0=---", "0,1=---", "0,2=---", "1,0=---", "1,1=---", "1,2=---"}));
    EXPECT_EQ(m_gallery->canvas()->sizeHint().height(), 500);
    edit("1,0", outside("d.png"), "Winter");
    // Pictures added without a caption are stored with "---" as their caption, and row 1 holds
    // d.png in its first slot with the caption "Winter".
    EXPECT_EQ(photoRows(), (QStringList{m_key + "|0|a.png|b.png|c.png|---|---|---", m_key + "|1|d.png|||Winter||"}));
    EXPECT_EQ(m_gallery->frames().size(), 6);

    // Loaded again: the two rows read, and their blank frames do not need another row.
    showAnimal();
    EXPECT_EQ(m_gallery->frames().size(), 6);
    EXPECT_EQ(m_gallery->frame("1,0")->caption(), "Winter");
}

TEST_F(Gallery, AFullStoredRowIsFollowedByABlankRowNumberedAfterIt)
{
    const QString a = writePicture(pixDir() + "a.png", {40, 30});
    const QString other = addAnimal("Lina", "weiblich").trimmed();
    // A photo row starts with addPhoto and is filled with setPhoto, leaving stored row 0 full with
    // empty captions.
    store().husbandry().addPhoto(other, a, "", 0, 0);
    store().husbandry().setPhoto(other, a, "", 0, 1);
    store().husbandry().setPhoto(other, a, "", 0, 2);
    m_key = other;
    ASSERT_TRUE(store().stock().loadCurrentStammtier(other));
    showAnimal();
    // After the full stored row 0 the blank row is keyed 2 and rowMarker reports 2, yet the canvas
    // still holds only two rows of height 250 each.
    EXPECT_EQ(captions(), (QStringList{"0,0=", "0,1=", "0,2=", "2,0=---", "2,1=---", "2,2=---"}));
    EXPECT_EQ(m_gallery->rowMarker(), 2);
    EXPECT_EQ(m_gallery->canvas()->sizeHint().height(), 500);
}

// The base-data page follows the store's change of the main picture; nobody tells it.
TEST_F(Gallery, TheMarkedPhotoIsTheBaseDataPicture)
{
    showAnimal();
    // Opening the base-data page before the edit is what lets the test see that page follow the
    // change without being told.
    openPage(m_key);

    edit("0,1", outside("haupt.png"), QString(), true);
    // The mark is stored in basis.dbf as "row,slot" of the main picture.
    EXPECT_EQ(pix(), "0,1");
    EXPECT_EQ(m_gallery->markedFrame(), m_gallery->frame("0,1"));
    // The base-data page is updated through queued events, so they are delivered before its
    // picture is checked.
    QCoreApplication::processEvents();
    EXPECT_TRUE(field<PixLabel>("picture")->showsPicture());
    EXPECT_EQ(field<PixLabel>("picture")->pixPath(), pixDir() + "haupt.png");

    // Loaded again, the mark stays; unmarking stores "-1,-1".
    showAnimal();
    ASSERT_EQ(m_gallery->markedFrame(), m_gallery->frame("0,1"));
    // An empty file keeps the stored picture, and only the main-picture box is cleared.
    edit("0,1", QString(), QString(), false);
    EXPECT_EQ(pix(), "-1,-1");
    EXPECT_EQ(m_gallery->markedFrame(), nullptr);
    EXPECT_FALSE(m_gallery->frame("0,1")->isMarked());
    QCoreApplication::processEvents();
    EXPECT_EQ(field<PixLabel>("picture")->pixmap().toImage(), noPicturePixmap().toImage());
}

// A picture becoming the main picture is one change: each failed write leaves
// the gallery row and the animal's mark as they were.
TEST_F(Gallery, EachFailedWriteLeavesThePhotoAndTheMarkAsTheyWere)
{
    const QString picture = outside("haupt.png");
    const int failed = checkEachWriteFailing(
        [&] { return GallerySlotSave(store()).save(picture, "Kopf", 0, 1, GallerySlotSave::Main::Becomes); });
    EXPECT_GT(failed, 1);
    // Once the helper returns, the stored state must be that of exactly one completed save: the
    // mark "0,1" and a single row holding the caption "Kopf".
    EXPECT_EQ(pix(), "0,1");
    EXPECT_EQ(photoRows().filter("Kopf").size(), 1) << photoRows().join("\n").toStdString();
}

TEST_F(Gallery, RemovingTheMainPictureAlsoUnmarksIt)
{
    showAnimal();
    edit("0,0", outside("haupt.png"), QString(), true);
    ASSERT_EQ(pix(), "0,0");
    NewPixLabel *frame = m_gallery->frame("0,0");
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto *dialog = qobject_cast<PhotoModDialog *>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        seen = true;
        dialog->delPix(); // the box stays ticked
        dialog->ok_pressed();
    });
    frame->editPicture();
    ASSERT_TRUE(seen);
    EXPECT_EQ(pix(), "-1,-1");
    EXPECT_EQ(m_gallery->markedFrame(), nullptr);
    // Removing the picture leaves row 0 with empty picture names, and the first slot keeps "---"
    // as its caption.
    EXPECT_EQ(photoRows(), QStringList{m_key + "|0||||---||"});
}

TEST_F(Gallery, TheBaseDataPageResetsTheMark)
{
    const QString a = writePicture(pixDir() + "a.png", {40, 30});
    store().husbandry().addPhoto(m_key, a, "", 0, 0);
    store().husbandry().setPhoto(m_key, a, "", 0, 2);
    // setCurrentStammPix sets the current animal's mark directly as row and slot, here row 0 and
    // slot 2, without the gallery being told.
    store().stock().setCurrentStammPix(0, 2);
    showAnimal();
    EXPECT_EQ(m_gallery->markedFrame(), m_gallery->frame("0,2"));
    store().stock().setCurrentStammPix(0, 0);
    // resetStammPicture makes the gallery read the mark again and move the marking to the matching
    // frame.
    m_gallery->resetStammPicture();
    EXPECT_EQ(m_gallery->markedFrame(), m_gallery->frame("0,0"));
    EXPECT_FALSE(m_gallery->frame("0,2")->isMarked());
    store().stock().setCurrentStammPix(3, 1); // names no frame
    m_gallery->resetStammPicture();
    EXPECT_EQ(m_gallery->markedFrame(), nullptr);
}

TEST_F(Gallery, ACaptionIsShownAsWrittenNotAsMarkup)
{
    const QString picture = writePicture(pixDir() + "a.png", {400, 300});
    const QString caption = "<b>x</b> <img src=a.png>";
    store().husbandry().addPhoto(m_key, picture, caption, 0, 0);
    showAnimal();
    const NewPixLabel *frame = m_gallery->frame("0,0");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->caption(), caption);
    const QLabel *shown = nullptr;
    for (const QLabel *label : frame->findChildren<QLabel *>())
        if (label->text() == caption)
            shown = label;
    ASSERT_NE(shown, nullptr);
    // Laid out as its characters: as markup it would be one bold letter and a picture.
    EXPECT_GE(shown->sizeHint().width(), shown->fontMetrics().horizontalAdvance(caption));
}

TEST_F(Gallery, AMissingFileNamesItsPathAndAClickAsksFirst)
{
    store().husbandry().addPhoto(m_key, pixDir() + "weg<1>.png", "", 0, 0);
    showAnimal();
    NewPixLabel *frame = m_gallery->frame("0,0");
    // The missing path is shown HTML-escaped inside the rich-text message, so "<1>" in the file
    // name shows as characters and is not taken as a tag.
    EXPECT_EQ(frame->picture()->text(), "<qt>ungültiger Pfad:<p>" + (pixDir() + "weg<1>.png").toHtmlEscaped() + "</p></qt>");
    // Answering -1 dismisses the question, so the click must leave the stored row unchanged.
    answerBoxes(-1); // Escape: nothing
    QTest::mouseClick(frame, Qt::LeftButton);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.at(0),
              "Photo... | <html>Möchten Sie das Bild bearbeiten oder in der erweiterten Ansicht öffnen?");
    // Although addPhoto was given the full path inside the picture folder, the row stores only the
    // bare file name.
    EXPECT_EQ(photoRows(), QStringList{m_key + "|0|weg<1>.png|||||"});
}

} // namespace

TEST_F(Gallery, ManyRowsStandOneBelowTheOther)
{
    const QString a = writePicture(pixDir() + "a.png", {40, 30});
    const QString other = addAnimal("Lina", "weiblich").trimmed();
    // Each of the 25 rows holds a picture only in slot 0, so every row is a stored row rather than
    // a blank one.
    for (int row = 0; row < 25; ++row)
        store().husbandry().addPhoto(other, a, "", row, 0);
    m_key = other;
    ASSERT_TRUE(store().stock().loadCurrentStammtier(other));
    showAnimal();
    m_gallery->resize(800, 600);
    m_gallery->show();
    // Resizing and showing again and then processing events makes the layout place all frames
    // before their geometry is read.
    QCoreApplication::processEvents();
    QList<int> tops;
    for (int row = 0; row < 25; ++row) {
        const NewPixLabel *frame = m_gallery->frame(NewPixLabel::galleryKey(row, 0));
        ASSERT_NE(frame, nullptr) << row;
        tops.append(frame->geometry().top());
    }
    // The gap between the first two rows is the reference; every later row must sit the same
    // distance below the row before it.
    const int step = tops[1] - tops[0];
    EXPECT_GT(step, 0);
    for (int row = 1; row < 25; ++row)
        EXPECT_EQ(tops[row] - tops[row - 1], step) << "no gap before row " << row;
}
