/*
 * Tests the page-drawing helpers by painting into fresh images and reading back single pixels or
 * strings. The helpers write a solid blue PNG into the test home directory and paint a background
 * or a box onto a known fill colour. The background cases check a corner pixel, a pixel near the
 * left edge and the centre pixel for each picture setting. The picture cache is checked by
 * deleting its file, the text cut against a one-character-at-a-time reference, the box against
 * roundness and gradient settings, and the breeder lines against a block width limit of 355.
 */
#include "AbstammDesign.h"
#include "BackgroundAttr.h"
#include "BreederLines.h"
#include "BoxStyle.h"
#include "PageBox.h"
#include "PageBackground.h"
#include "PagePictures.h"
#include "PageText.h"
#include "TestEnvironment.h"

#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Every call writes to the same path, so the file on disk always has the size from the latest
// call.
QString bluePicture(const QSize &size)
{
    const QString path = testenv::home() + QStringLiteral("/blue.png");
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    EXPECT_TRUE(image.save(path));
    return path;
}

// The green fill shows any pixel the background leaves unpainted. A new PagePictures per call
// keeps cached pictures from carrying over between cases.
QImage paintedPage(const BackgroundAttr &background)
{
    QImage page(200, 100, QImage::Format_RGB32);
    page.fill(Qt::green);
    PagePictures pictures;
    QPainter painter(&page);
    PageBackground::paint(painter, page.rect(), background, pictures);
    return page;
}

// The cut as the old painter made it, one character at a time.
QString cutStepByStep(const QFontMetrics &metrics, QString text, int width)
{
    // If 30 characters are the most that fit, the result is the first 26 plus "...", 29 characters
    // in all.
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    // The isEmpty check ends the loop at width 0, where nothing fits; chop(4) on the empty string
    // leaves it empty, so the result is just "...".
    while (!text.isEmpty() && metrics.horizontalAdvance(text) > width)
        text.chop(1);
    text.chop(4);
    return text + QStringLiteral("...");
}

} // namespace

TEST(PageBackground, ColourPictureAndMissingPicture)
{
    const QString blue = bluePicture(QSize(20, 10));
    // The case names pair each mode number with its expected layout. The 20x10 picture centred on
    // the 200x100 page covers x 90..109 and y 45..54. In "own size, centred" only the centre pixel
    // (100,50) turns blue, and the other two pixels match the missing-picture case.
    const struct Case
    {
        const char *name;
        bool picture;
        bool colourUnder;
        int mode;
        QString path;
        QColor corner;
        QColor inside;
        QColor centre;
    } cases[] = {
        {"colour only", false, false, 0, QString(), Qt::red, Qt::red, Qt::red},
        {"missing picture: grey page in a black outline", true, false, 0, "/nowhere/x.png", Qt::black, Qt::lightGray,
         Qt::lightGray},
        {"missing picture over the colour", true, true, 2, "/nowhere/x.png", Qt::red, Qt::red, Qt::red},
        {"own size, centred", true, false, 0, blue, Qt::black, Qt::lightGray, Qt::blue},
        {"stretched over the page", true, false, 2, blue, Qt::blue, Qt::blue, Qt::blue},
        {"scaled to the width", true, false, 3, blue, Qt::blue, Qt::blue, Qt::blue},
        {"tiled", true, false, 1, blue, Qt::blue, Qt::blue, Qt::blue},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        BackgroundAttr background(BackgroundAttr::Design1);
        background.showPicture = c.picture;
        background.colourUnderPicture = c.colourUnder;
        background.mode = c.mode;
        background.path = c.path;
        // The colour is red in every case, so red is expected wherever only the colour shows.
        background.colour = Qt::red;
        const QImage page = paintedPage(background);
        EXPECT_EQ(QColor(page.pixel(0, 0)), c.corner);
        EXPECT_EQ(QColor(page.pixel(1, 50)), c.inside);
        EXPECT_EQ(QColor(page.pixel(100, 50)), c.centre);
    }
}

TEST(PagePictures, APictureIsDecodedOnceAndScaledKeepingItsProportions)
{
    const QString path = bluePicture(QSize(100, 50));
    PagePictures pictures;
    EXPECT_EQ(pictures.image(path).size(), QSize(100, 50));
    // A 100x50 picture has ratio 2. At width 258 its height is 129, which fits inside 178, so the
    // width sets the scale.
    EXPECT_EQ(pictures.scaled(path, QSize(258, 178), Qt::KeepAspectRatio).size(), QSize(258, 129));
    QFile::remove(path);
    // The file is gone, so this size can only come from the copy decoded on the first call.
    EXPECT_EQ(pictures.image(path).size(), QSize(100, 50)) << "the file is not read again";
    EXPECT_EQ(pictures.scaled(path, QSize(50, 50), Qt::IgnoreAspectRatio).size(), QSize(50, 50));
    pictures.clear();
    // After clear() the deleted file can no longer be decoded, and an empty path gives a null
    // image too.
    EXPECT_TRUE(pictures.image(path).isNull());
    EXPECT_TRUE(pictures.image(QString()).isNull());
}

TEST(PageText, TheCutByHalvingIsTheOldStepwiseCut)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 8));
    const QString name = QStringLiteral("Aramis vom Rosenhang zu Wiesental-Oberhausen");
    for (const int width : {0, 10, 40, 90, 132, 200, 1000}) {
        SCOPED_TRACE(width);
        EXPECT_EQ(PageText::cutToWidth(metrics, name, width), cutStepByStep(metrics, name, width));
    }
    // The reference is too slow for 20000 characters, so it runs on a prefix only.
    const QString memo = QString(20000, QLatin1Char('x'));
    const QString cut = PageText::cutToWidth(metrics, memo, 300);
    EXPECT_TRUE(cut.endsWith(QStringLiteral("...")));
    EXPECT_LE(metrics.horizontalAdvance(cut.chopped(3)), 300);
    // If n characters fit, the cut has n-1 characters. The prefix then holds n+9, so the reference
    // still stops at the same n.
    EXPECT_EQ(cut, cutStepByStep(metrics, memo.left(cut.size() + 10), 300));
}

namespace {
// The box covers x 10..109 and y 10..49, and the brush is built for the same rectangle.
QImage paintedBox(const BoxStyle &style)
{
    QImage page(120, 60, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    const QRect box(10, 10, 100, 40);
    PageBox::paint(painter, box, style, PageBox::brush(style, box, 50));
    return page;
}
} // namespace

TEST(PageBox, RoundnessFillAndGradientFollowTheStyle)
{
    BoxStyle style = BoxStyle::read(AbstammDesign::design1(), AbstammDesign::StyleC);
    EXPECT_EQ(style.colour1, QColor(0xBB, 0xFF, 0xBB));
    EXPECT_EQ(style.gradient, 0);
    const QImage plain = paintedBox(style);
    EXPECT_EQ(QColor(plain.pixel(60, 30)), style.colour1);
    // A dark pixel at the box's top-left corner shows the outline reaches the very corner.
    EXPECT_LT(QColor(plain.pixel(10, 10)).lightness(), 100) << "a plain box has its corner";

    style.rounded = true;
    style.roundness = 0;
    // Setting rounded with roundness 0 must give an image identical to the plain box.
    EXPECT_EQ(paintedBox(style), plain) << "roundness 0 is a plain box";
    style.roundness = 100;
    const QImage rounded = paintedBox(style);
    EXPECT_EQ(QColor(rounded.pixel(10, 10)), QColor(Qt::white)) << "the corner is rounded off";
    style.roundness = 99;
    EXPECT_EQ(paintedBox(style), rounded) << "100 draws as 99";

    style.rounded = false;
    style.gradient = 1;
    style.colour1 = Qt::red;
    style.colour2 = Qt::blue;
    const QImage linear = paintedBox(style);
    // Pixels 12 and 107 lie just inside the left and right edges, so direction 0 runs red to blue
    // left to right.
    EXPECT_GT(QColor(linear.pixel(12, 30)).red(), 230);
    EXPECT_GT(QColor(linear.pixel(107, 30)).blue(), 230);
    style.gradientDirection = 1;
    const QImage downwards = paintedBox(style);
    // Direction 1 turns the gradient top to bottom; rows 12 and 48 lie just inside the box.
    EXPECT_GT(QColor(downwards.pixel(60, 12)).red(), 220);
    EXPECT_GT(QColor(downwards.pixel(60, 48)).blue(), 220);
}

// An overlong first line is cut; the block then allows the width it had, so a
// later long line stays whole.
TEST(BreederLines, AnOverlongLineIsCutAndALaterLongLineKept)
{
    const QFontMetrics metrics(QFont(QStringLiteral("Arial"), 10));
    // Builds the longest run of 'm' whose width stays within the given width.
    const auto ofWidth = [&metrics](int width) {
        QString text;
        while (metrics.horizontalAdvance(text + QLatin1Char('m')) <= width)
            text += QLatin1Char('m');
        return text;
    };
    const QString name = ofWidth(500);
    const QString street = ofWidth(450);
    const QString town = ofWidth(200);
    const QStringList fitted = BreederLines::fit(metrics, {name, street, town});
    ASSERT_EQ(fitted.size(), 3);
    EXPECT_TRUE(fitted[0].endsWith(QStringLiteral("...")));
    EXPECT_LE(metrics.horizontalAdvance(fitted[0].chopped(3)), 355);
    // One more 'm' would pass 355, so the cut keeps as much as fits.
    EXPECT_GT(metrics.horizontalAdvance(fitted[0].chopped(3) + QLatin1Char('m')), 355);
    EXPECT_EQ(fitted[1], street);
    EXPECT_EQ(fitted[2], town);

    const QStringList second = BreederLines::fit(metrics, {town, ofWidth(320), ofWidth(400)});
    EXPECT_EQ(second[1], ofWidth(320)) << "up to 380 a line widens the block";
    EXPECT_TRUE(second[2].endsWith(QStringLiteral("...")));
    // The 400-wide line is over the limit named above, so it is cut to 355 like the first case.
    EXPECT_LE(metrics.horizontalAdvance(second[2].chopped(3)), 355);
}
