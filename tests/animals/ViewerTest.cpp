/*
 * Tests the picture view, which loads a file by name from the picture folder, fits large pictures
 * into its frame with a 20 pixel margin and steps the zoom size by 20 pixels per side within
 * limits. It also tests the full-size viewer window, which asks before closing on a click and
 * holds a pointing hand cursor while it exists.
 */
#include "AnimalsFixture.h"

#include "FullPix.h"
#include "Pixi.h"

#include <QApplication>
#include <QTest>

namespace {
class Viewer : public AnimalsTest
{
protected:
    void TearDown() override
    {
        // Override cursors stack, so one left by a viewer is popped until none remain and cannot
        // leak into the next test.
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        AnimalsTest::TearDown();
    }
};

TEST_F(Viewer, ASmallPictureIsShownAtItsOwnSize)
{
    writePicture(pixDir() + "small.png", {200, 100});
    Pixi pixi(nullptr);
    pixi.resize(600, 400);
    // Only the file name counts: the foreign folder is ignored, and the picture is found in the
    // picture folder. A picture smaller than the frame is shown unscaled.
    EXPECT_EQ(pixi.setPixPath("C:\\old\\small.png"), 1);
    EXPECT_EQ(pixi.shownSize(), QSize(200, 100));
    EXPECT_EQ(pixi.zoomSize(), QSize(200, 100));
}

TEST_F(Viewer, ALargePictureIsFittedLessTwenty)
{
    writePicture(pixDir() + "large.png", {1600, 1200});
    Pixi pixi(nullptr);
    pixi.resize(600, 400);
    EXPECT_EQ(pixi.setPixPath(pixDir() + "large.png"), 0);
    // The height binds: 400 − 20 gives 380, and 1600 × 380 / 1200 ≈ 506.7 is cut to 506, well
    // within 600 − 20 = 580 for the width.
    EXPECT_EQ(pixi.shownSize(), QSize(506, 380));
}

TEST_F(Viewer, AMissingPictureIsReported)
{
    Pixi pixi(nullptr);
    pixi.resize(600, 400);
    EXPECT_EQ(pixi.setPixPath("C:\\old\\gone.png"), 0);
    EXPECT_EQ(pixi.text(), "Fehler beim Laden des Bildes!");
}

TEST_F(Viewer, ZoomStepsStayInsideTheirLimits)
{
    writePicture(pixDir() + "p.png", {200, 100});
    Pixi pixi(nullptr);
    pixi.resize(400, 300);
    pixi.setPixPath("p.png");
    for (int i = 0; i < 40; ++i) {
        pixi.zoomIn();
        EXPECT_LT(pixi.zoomSize().width(), 400);
        EXPECT_LT(pixi.zoomSize().height(), 300);
        EXPECT_LT(pixi.shownSize().width(), 400);
    }
    // Each zoomIn adds 20 to both sides until the next step would reach the frame less 20, so 200
    // × 100 stops at 380 × 280.
    EXPECT_EQ(pixi.zoomSize(), QSize(380, 280)); // the last step that fits
    for (int i = 0; i < 40; ++i) {
        pixi.zoomOut();
        EXPECT_GT(pixi.zoomSize().width(), 40);
        EXPECT_GT(pixi.zoomSize().height(), 20);
    }
    // Both sides shrink together by 20. The height stops at 40, since one more step would reach
    // its limit of 20, and by then the width has come down 240 from 380 to 140.
    EXPECT_EQ(pixi.zoomSize(), QSize(140, 40));
    EXPECT_GE(pixi.shownSize().width(), 40);
}

TEST_F(Viewer, StepsScaleToTheZoomSidesByTheirRatio)
{
    writePicture(pixDir() + "p.png", {200, 100});
    Pixi pixi(nullptr);
    pixi.resize(400, 300);
    pixi.setPixPath("p.png");
    pixi.zoomIn(); // 220 x 120: relatively wider than the frame, so to the width
    // At 220 × 120 the 2:1 picture is scaled to the 220 width, and its height of 110 stays within
    // 120.
    EXPECT_EQ(pixi.shownSize(), QSize(220, 110));
}

TEST_F(Viewer, OriginalAndMaximumSizes)
{
    writePicture(pixDir() + "p.png", {200, 100});
    Pixi pixi(nullptr);
    pixi.resize(400, 300);
    pixi.setPixPath("p.png");
    pixi.fitToMaximum();
    // The frame less 20 gives 380 × 280. The width binds, which halves to 190, and the widget
    // itself keeps its size.
    EXPECT_EQ(pixi.shownSize(), QSize(380, 190));
    EXPECT_EQ(pixi.size(), QSize(400, 300));
    pixi.showOriginal();
    EXPECT_EQ(pixi.shownSize(), QSize(200, 100));
}

TEST_F(Viewer, APressOnTheWindowAsksBeforeClosing)
{
    writePicture(pixDir() + "p.png", {200, 100});
    FullPix viewer(nullptr, QString());
    viewer.setPixPath("p.png");
    answerBoxes(1);
    // Answer 1 to the question keeps the window open. The second click, answered with 0, goes to
    // the window itself and closes it.
    QTest::mouseClick(viewer.pixi(), Qt::LeftButton);
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes.at(0), "Schließen? | Fenster schließen?");
    EXPECT_EQ(viewer.result(), QDialog::Rejected);
    EXPECT_TRUE(viewer.isVisible());
    answerBoxes(0);
    QTest::mouseClick(&viewer, Qt::LeftButton);
    EXPECT_FALSE(viewer.isVisible());
}

TEST_F(Viewer, TheHandCursorGoesWithTheViewer)
{
    writePicture(pixDir() + "p.png", {200, 100});
    {
        FullPix viewer(nullptr, QString());
        viewer.setPixPath("p.png");
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    }
    // Destroying the viewer removes the override cursor it set.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}
} // namespace
