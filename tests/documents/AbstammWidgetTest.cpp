/*
 * Checks the standard landscape pedigree page: its geometry, PDF, image and print output, the
 * title bar and the foreign-bred banner, unknown parents and their bracket lines, box heights, the
 * breeder block and photo area, data row modes, the background fallback, the shared zoom, failing
 * output, the right-click signal, sex symbols, litter rows and updates from the store. Each test
 * builds herd data through the fixture, sets switches in the shared design-I or title settings,
 * and then either paints the page on a recording device or writes a file. Results are compared
 * with positions worked out from W = 1123, H = 794 and m = 40. The settings are singletons shared
 * by every page, so a switch left set carries into later tests.
 */
#include "AbstammDesign.h"
#include "AbstammWidget.h"
#include "AppPaths.h"
#include "CertificatePageFixture.h"
#include "DataFolderBuilder.h"
#include "FileDialogs.h"
#include "COLOR_.h"
#include "MessageBoxes.h"
#include "NachweisWidget.h"
#include "ObjectDataStore.h"
#include "PdfTools.h"
#include "PrintDialogs.h"
#include "ProgramSettings.h"
#include "RecordingDevice.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "StoreStock.h"
#include "TestEnvironment.h"
#include "TitleDesign.h"

#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AbstammWidgetTest : public CertificatePageFixture
{
protected:
    // The page painted on a recording device, on the 1123 x 794 page the
    // figures below are worked out for (Qt rounds A4 at 96 dpi to 793).
    static std::unique_ptr<RecordingDevice> recorded(AbstammWidget &page, bool output)
    {
        // The page's own paper size is passed as well, so the recording uses the same W and H as
        // the page's geometry.
        return paintedOn(page, QRect(0, 0, 1123, 794), output, QSize(page.geometry().W, page.geometry().H));
    }

    // Boxes are painted as paths.
    static QList<QRect> boxes(const RecordingDevice &device) { return rectsOf(device, Shape::Path); }
    // Plain rectangles hold cell shading, placeholders and shadows, while boxes are paths.
    static QList<QRect> rects(const RecordingDevice &device) { return rectsOf(device, Shape::Rect); }
    static QList<QRect> images(const RecordingDevice &device) { return rectsOf(device, Shape::Image); }

    // Collects every drawn line in painting order, so a test can compare the whole list.
    static QList<QLineF> lines(const RecordingDevice &device)
    {
        QList<QLineF> all;
        for (const Shape &shape : device.ofKind(Shape::Line))
            all.append(shape.line);
        return all;
    }
};

} // namespace

TEST_F(AbstammWidgetTest, ThePageIsLandscapeA4At96DpiAndAFailingDeviceGetsTheFixedPage)
{
    AbstammWidget page;
    // The geometry reference stays tied to the page, so it reads the page's current values.
    const AbstammWidget::Geometry &g = page.geometry();
    // 297 x 210 mm at 96 dpi, whatever the screen says.
    EXPECT_EQ(g.W, 1123);
    EXPECT_NEAR(g.H, 794, 1);
    EXPECT_EQ(QSize(g.printW, g.printH), QSize(g.W, g.H)) << "full page";
    EXPECT_EQ(g.m, 40) << "setting 160 plus 20";
    EXPECT_EQ(page.size(), QSize(g.W, g.H));

    const struct Case
    {
        QRect page;
        QRect paper;
        AbstammWidget::Geometry expected;
    } cases[] = {
        {QRect(0, 0, 1085, 756), QRect(0, 0, 1123, 794), {1085, 756, 1123, 794, 40}},
        {QRect(0, 0, 900, 600), QRect(0, 0, 1000, 700), {900, 600, 1000, 700, 40}},
        {QRect(0, 0, 799, 600), QRect(0, 0, 900, 700), {931, 522, 1040, 690, 40}},
        {QRect(), QRect(), {931, 522, 1040, 690, 40}},
    };
    for (const Case &c : cases) {
        // A page rectangle that fits the paper is kept; one 799 pixels wide or an empty rectangle
        // gets the fixed 931 x 522 printable area on 1040 x 690 paper, while 900 x 600 on 1000 x
        // 700 is kept.
        const AbstammWidget::Geometry got = AbstammWidget::geometryFor(c.page, c.paper, 40);
        EXPECT_EQ(QList<int>({got.printW, got.printH, got.W, got.H}),
                  QList<int>({c.expected.printW, c.expected.printH, c.expected.W, c.expected.H}));
    }
    page.setPageRects(QRect(0, 0, 700, 500), QRect(0, 0, 700, 500));
    // A 700 x 500 page rectangle falls back to the fixed geometry, and the widget resizes to the
    // 1040 x 690 paper.
    EXPECT_EQ(page.size(), QSize(1040, 690));
}

TEST_F(AbstammWidgetTest, APdfOfAFourGenerationAnimalHoldsItsNameAndAllFourteenAncestors)
{
    const QString zora = herd.addStammtier("Zora", "weiblich").trimmed();
    // Four generations are stored, though the page draws only three.
    herd.addAncestors(zora, "Q", 4);
    AbstammWidget page;
    page.loadAnimal(zora);
    const QString pdf = path("x.pdf");
    ASSERT_TRUE(page.writePdf(pdf));
    EXPECT_EQ(pdftools::pageCount(pdf), 1);
    EXPECT_EQ(pdftools::pageSizeName(pdf), QStringLiteral("A4"));
    EXPECT_GT(pdftools::pageSizePoints(pdf).width(), pdftools::pageSizePoints(pdf).height());

    const QString text = pdftools::pageText(pdf, 1);
    EXPECT_TRUE(text.contains(QStringLiteral("Name:")));
    QStringList ancestors;
    // Builds the names of three generations, v for sire and m for dam: 2 + 4 + 8 = 14.
    for (const QString &g1 : QStringList{"Qv", "Qm"}) {
        ancestors << g1;
        for (const QString &g2 : QStringList{"v", "m"}) {
            ancestors << g1 + g2;
            for (const QString &g3 : QStringList{"v", "m"})
                ancestors << g1 + g2 + g3;
        }
    }
    ASSERT_EQ(ancestors.size(), 14);
    for (const QString &name : ancestors << QStringLiteral("Zora"))
        EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(name)))) << qPrintable(name);
    EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("\\bQvvvv\\b")))) << "three generations are drawn";
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AbstammWidgetTest, TheTitleBarTellsAForeignBredAnimalWhateverTheTitleSettings)
{
    // Setting 17 removes the title bar for ordinary animals; it is not set back afterwards.
    TitleDesign::absTitle().setInt(17, 1); // no title bar
    const QString stock = herd.addStammtier("Bella", "weiblich").trimmed();
    const QString foreign = herd.addFremdtier("Fremdling", "männlich").trimmed();
    for (const QString &key : {stock, foreign}) {
        AbstammWidget page;
        page.loadAnimal(key);
        const auto device = recorded(page, true);
        const Shape *title = device->findText(QStringLiteral("FREMDZUCHT-Abstammungsnachweis"));
        EXPECT_EQ(title != nullptr, key == foreign) << qPrintable(key);
        EXPECT_EQ(device->findText(QStringLiteral("AUS FREMDZUCHT")) != nullptr, key == foreign);
        if (title) {
            EXPECT_EQ(title->font.pixelSize(), 16);
            // The grey bar runs from the margin to W - m - 1 = 1082 across the page.
            EXPECT_TRUE(rects(*device).contains(corners(40, 40, 1082, 79))) << "the grey bar across the page";
        }
    }
}

TEST_F(AbstammWidgetTest, UnknownParentsGiveUnknownBoxesAndTheHidingSwitchLeavesOnlyTheBrackets)
{
    const QString lonely = herd.addStammtier("Lonely", "männlich").trimmed();
    for (const bool hide : {false, true}) {
        SCOPED_TRACE(hide);
        AbstammDesign::design1().setInt(AbstammDesign::HideUnknown, hide ? 1 : 0);
        AbstammWidget page;
        page.loadAnimal(lonely);
        // With no parents only one generation counts, which sets the base box position.
        ASSERT_EQ(page.data().generationCount(), 1);
        const auto device = recorded(page, true);
        // g = 1: the base box at W - m - 570 = 513, H/2 + 40 = 437; its anchor (652, 452).
        const QList<QRect> drawn = boxes(*device);
        EXPECT_TRUE(drawn.contains(corners(513, 437, 652, 466)));
        // Each unknown box is 141 x 40 pixels starting 10 pixels right of the base box, centred
        // 150 pixels above and below the anchor's height of 452.
        const QRect sireUnknown(662, 302 - 20, 141, 40);
        const QRect damUnknown(662, 602 - 20, 141, 40);
        EXPECT_EQ(drawn.contains(sireUnknown), !hide);
        EXPECT_EQ(drawn.contains(damUnknown), !hide);
        EXPECT_EQ(device->findText(QStringLiteral("unknown")) != nullptr, !hide);
        // The bracket stays in both cases: five pixels right from the anchor to 657, up and down
        // to 302 and 602, then five pixels to each unknown box at 662.
        EXPECT_EQ(lines(*device), (QList<QLineF>{QLineF(652, 452, 657, 452), QLineF(657, 452, 657, 302),
                                        QLineF(657, 452, 657, 602), QLineF(657, 302, 662, 302),
                                        QLineF(657, 602, 662, 602)}));
    }
}

TEST_F(AbstammWidgetTest, AncestorBoxesTakeTheirHeightFromTheShownRows)
{
    const QString anni = herd.addStammtier("Anni", "weiblich").trimmed();
    herd.addAncestors(anni, "A", 3);
    AbstammWidget page;
    page.loadAnimal(anni);
    ASSERT_EQ(page.data().generationCount(), 3);
    const auto device = recorded(page, true);
    // g >= 3: base box at x 373; parents at x 522, grandparents 721, great-grandparents 920.
    const QList<QRect> drawn = boxes(*device);
    EXPECT_TRUE(drawn.contains(corners(373, 437, 512, 466)));
    // Every column is 190 pixels wide, with 10 pixels between a column and the next; a box's
    // height is 20 pixels per shown row, centred on its line.
    EXPECT_TRUE(drawn.contains(corners(522, 302 - 60, 711, 302 + 59))) << "six rows: 120 pixels";
    EXPECT_TRUE(drawn.contains(corners(721, 227 - 60, 910, 227 + 59)));
    EXPECT_TRUE(drawn.contains(corners(920, 191 - 30, 1109, 191 + 29))) << "three rows: 60 pixels";
    // 17 paths: the title bar, the base box, 14 ancestor boxes in three generations and the
    // breeder block.
    EXPECT_EQ(drawn.size(), 1 + 1 + 14 + 1) << "title bar, base, ancestors and the breeder block";
    // Sires above dams.
    EXPECT_LT(device->findText(QStringLiteral("Av"))->rect.y(), device->findText(QStringLiteral("Am"))->rect.y());
    const Shape *sire = device->findText(QStringLiteral("Av"));
    EXPECT_EQ(sire->font.weight(), QFont::Bold) << "the first row is bold";
}

TEST_F(AbstammWidgetTest, TheBreederBlockAndThePhotoAreaHaveTheirEdges)
{
    const QString bella = herd.addStammtier("Bella", "weiblich").trimmed();
    // A 200 x 100 image, so its scaled size inside the area can be worked out.
    QImage photo(200, 100, QImage::Format_RGB32);
    photo.fill(Qt::blue);
    const QString photoPath = path("photo.png");
    ASSERT_TRUE(photo.save(photoPath));

    // Nine data rows of a stock animal end at Y = 89 + 19 + 180; six breeder lines
    // make the block (40, 604)-(419, 723); g = 1 puts the base box at 513.
    const QRect area = corners(40, 308, 502, 583);
    const struct Case
    {
        const char *name;
        bool hideBreeder;
        bool hidePhoto;
        bool withPhoto;
        bool output;
        QRect block;
        QRect placeholder;
        QRect image;
    } cases[] = {
        {"placeholder on screen", false, false, false, false, corners(40, 604, 419, 723), area, QRect()},
        {"nothing in output", false, false, false, true, corners(40, 604, 419, 723), QRect(), QRect()},
        {"hidden photo on screen", false, true, true, false, corners(40, 604, 419, 723), area, QRect()},
        {"photo scaled into the area", false, false, true, true, corners(40, 604, 419, 723), QRect(),
         QRect(40, 308, 463, 231)},
        {"no breeder block: the area reaches H - m - 21", true, false, false, false, QRect(),
         corners(40, 308, 502, 733), QRect()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Both hiding switches are written in every case, so no case inherits the one before.
        AbstammDesign::design1().setInt(AbstammDesign::HideBreeder, c.hideBreeder);
        AbstammDesign::design1().setInt(AbstammDesign::HidePhoto, c.hidePhoto);
        AbstammWidget page;
        page.loadAnimal(bella);
        // An empty path means the animal has no photo.
        page.setPhoto(c.withPhoto ? photoPath : QString());
        const auto device = recorded(page, c.output);
        const QList<QRect> drawn = boxes(*device);
        EXPECT_EQ(drawn.contains(corners(40, 604, 419, 723)), c.block.isValid());
        bool placeholder = false;
        for (const Shape &shape : device->ofKind(Shape::Rect))
            placeholder |= shape.rect.toRect() == c.placeholder && shape.pen.style() == Qt::DashDotDotLine;
        EXPECT_EQ(placeholder, c.placeholder.isValid());
        EXPECT_EQ(device->findText(QStringLiteral("Photo/Logo")) != nullptr, c.placeholder.isValid());
        EXPECT_EQ(images(*device), c.image.isValid() ? QList<QRect>{c.image} : QList<QRect>{});
        if (c.image.isValid()) {
            // The shadow is a rectangle of the image's size moved 4 pixels right and down.
            EXPECT_TRUE(rects(*device).contains(c.image.translated(4, 4))) << "the shadow";
        }
    }
}

TEST_F(AbstammWidgetTest, TheBreedAndColourRowFollowsItsMode)
{
    const QString bella = herd.addStammtier("Bella", "weiblich", "Glatthaar", "schwarz").trimmed();
    const struct Case
    {
        int mode;
        QStringList labels;
    } cases[] = {
        {0, {}},
        {1, {" Breed:", " Color:"}},
        {2, {" Breed/ Color:"}},
        {3, {" Breed/ Color:", " Gencode:"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        AbstammWidget page;
        page.loadAnimal(bella);
        // setBasisRow returns the stored switch list, so the stored value can be checked at once.
        const QList<int> stored = page.setBasisRow(4, c.mode);
        EXPECT_EQ(stored.value(4), c.mode);
        const QStringList texts = recorded(page, true)->texts();
        QStringList labels;
        // The labels are gathered in a fixed order so that the list compares equal to the case's
        // expected list.
        for (const QString &label : QStringList{" Breed:", " Color:", " Breed/ Color:", " Gencode:"}) {
            if (texts.contains(label))
                labels.append(label);
        }
        EXPECT_EQ(labels, c.labels);
        // The litter size row never appears for a stock animal, whatever the mode.
        EXPECT_EQ(texts.contains(QStringLiteral(" Size of litter:")), false) << "young animals only";
    }
    AbstammWidget page;
    // Values too large for a row are stored at its top: 7 for row 4 becomes 3 and 5 for row 2
    // becomes 1.
    EXPECT_EQ(page.setBasisRow(4, 7).value(4), 3);
    EXPECT_EQ(page.setBasisRow(2, 5).value(2), 1);
}

TEST_F(AbstammWidgetTest, AMissingBackgroundPictureLeavesLightGreyInABlackOutline)
{
    AbstammDesign &design = AbstammDesign::design1();
    // The background picture is switched on but pointed at a file that does not exist.
    design.setInt(AbstammDesign::BackgroundPicture, 1);
    design.setString(AbstammDesign::BackgroundPath, path("nowhere.png"));
    const QString bella = herd.addStammtier("Bella", "weiblich").trimmed();
    AbstammWidget page;
    page.loadAnimal(bella);
    const QImage image = page.pageImage();
    const QSize paper(page.geometry().W, page.geometry().H);
    ASSERT_EQ(image.size(), paper);
    // The corners are black from the outline, and points 10 pixels inside are light grey.
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(paper.width() - 1, paper.height() - 1)), QColor(Qt::black));
    EXPECT_EQ(QColor(image.pixel(10, 10)), QColor(Qt::lightGray));
    EXPECT_EQ(QColor(image.pixel(paper.width() - 10, paper.height() - 10)), QColor(Qt::lightGray));
}

TEST_F(AbstammWidgetTest, OneZoomServesEveryPageAndTheImageIsAlwaysFullSize)
{
    const QString bella = herd.addStammtier("Bella", "weiblich").trimmed();
    AbstammWidget first;
    first.loadAnimal(bella);
    const QImage full = first.pageImage();
    // The zoom is shared by every page of this kind, set here through the first page.
    first.setZoom(5);
    AbstammWidget second;
    EXPECT_DOUBLE_EQ(first.zoom(), 0.5) << "a new page keeps the zoom";
    // The page image stays full size whatever the zoom.
    EXPECT_EQ(first.pageImage(), full);

    second.setZoom(0);
    // Zoom step 0 fits the page into the given area less 40 pixels each way: min(760 / 1123, 560 /
    // 794) = 0.677, width bound.
    second.scale(QRect(0, 0, 800, 600));
    EXPECT_NEAR(first.zoom(), std::min(760.0 / 1123, 560.0 / 794), 1e-9) << "fit";
    // A second call with the same area goes back to 100 %.
    second.scale(QRect(0, 0, 800, 600));
    EXPECT_DOUBLE_EQ(first.zoom(), 1.0) << "back to 100 %";
    second.scale(QRect(0, 0, 2000, 1500));
    EXPECT_DOUBLE_EQ(first.zoom(), 1.0) << "a page that fits stays at 100 %";

    first.setZoom(7);
    FileDialogs::setHook([this](const FileRequest &request) {
        // The dialog is asked to open in the application's graphics folder.
        EXPECT_EQ(request.directory, AppPaths::instance().graphicsDir());
        return path("x.jpg");
    });
    ASSERT_TRUE(first.exportImage());
    QImageReader reader(path("x.jpg"));
    // The file's extension decides the format, here JPEG.
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(first.geometry().W, first.geometry().H)) << "the whole page at 30 %";
    EXPECT_DOUBLE_EQ(first.zoom(), 0.3) << "the user's zoom stays";
}

TEST_F(AbstammWidgetTest, OutputThatCannotBeWrittenSaysFehlerAndGivesFalse)
{
    const QString bella = herd.addStammtier("Bella", "weiblich").trimmed();
    AbstammWidget page;
    page.loadAnimal(bella);
    // A folder that does not exist, so writing the file fails.
    const QString unwritable = QStringLiteral("/nonexistent-folder/x");
    FileDialogs::setHook([&](const FileRequest &) { return unwritable + QStringLiteral(".png"); });
    EXPECT_FALSE(page.exportImage());
    FileDialogs::setHook([&](const FileRequest &) { return unwritable + QStringLiteral(".pdf"); });
    EXPECT_FALSE(page.exportPdf());
    // Each failed export shows one message box with "Fehler" and returns false.
    EXPECT_EQ(messages, (QStringList{"Fehler", "Fehler"}));

    // An empty path from the dialog means cancelled: the call returns false with no new message.
    FileDialogs::setHook([](const FileRequest &) { return QString(); });
    EXPECT_FALSE(page.exportPdf()) << "cancelled";
    EXPECT_FALSE(page.exportImage()) << "cancelled";
    EXPECT_EQ(messages.size(), 2);
}

TEST_F(AbstammWidgetTest, ARightClickAsksForTheDesignMenuAndAnEmptyPagePaintsNothing)
{
    AbstammWidget page;
    QSignalSpy spy(&page, &AbstammWidget::popMe);
    // A left click emits nothing; only the right click asks for the design menu.
    QTest::mouseClick(&page, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseClick(&page, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(spy.count(), 1);
    const QImage empty = page.grab().toImage();
    // Two distant points have the same colour because nothing is drawn without an animal.
    EXPECT_EQ(QColor(empty.pixel(0, 0)), QColor(empty.pixel(500, 400))) << "nothing before an animal is loaded";
}

TEST_F(AbstammWidgetTest, TheTitleBarFollowsItsSwitchesAndALongTitleEndsAtTheBar)
{
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::red);
    const QString logoPath = path("logo.png");
    ASSERT_TRUE(logo.save(logoPath));
    const QString bella = herd.addStammtier("Bella", "weiblich").trimmed();
    // A title far longer than the bar, so the text must be cut short.
    const QString title = QStringLiteral("Zucht vom Rosenhang ").repeated(1000);

    const QRect bar = corners(40, 40, 1082, 79);
    const struct Case
    {
        const char *name;
        int noBar;
        int frame;
        int picture;
        bool barDrawn;
        bool textDrawn;
        QRect image;
        // tableTop is the top of the first data row: 89 under the bar or at m + 10 = 50 without
        // it.
        int tableTop;
    } cases[] = {
        {"box with text", 0, 1, 0, true, true, QRect(), 89},
        {"no bar at all: the table starts at m + 10", 1, 1, 1, false, false, QRect(), 50},
        {"picture only, at its own size on the left", 0, 0, 1, false, false, QRect(40, 40, 60, 30), 89},
        {"box, picture and text", 0, 1, 1, true, true, QRect(40, 40, 60, 30), 89},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        TitleDesign &design = TitleDesign::absTitle();
        // Setting 17 removes the bar, 18 frames it, 19 shows the picture, 20 holds the title text
        // and 28 the logo's path.
        design.setInt(17, c.noBar);
        design.setInt(18, c.frame);
        design.setInt(19, c.picture);
        design.setString(20, title);
        design.setInt(26, 1);
        design.setInt(27, 1);
        design.setString(28, logoPath);
        AbstammWidget page;
        page.loadAnimal(bella);
        const auto device = recorded(page, true);
        EXPECT_EQ(boxes(*device).contains(bar), c.barDrawn);
        EXPECT_EQ(images(*device), c.image.isValid() ? QList<QRect>{c.image} : QList<QRect>{});
        // The first label cell is 150 pixels wide and 20 high.
        EXPECT_TRUE(rects(*device).contains(corners(40, c.tableTop, 189, c.tableTop + 19))) << "the first label cell";
        const QStringList texts = device->texts();
        const auto titleText = std::find_if(texts.begin(), texts.end(),
                                            [](const QString &text) { return text.startsWith("Zucht vom Rosenhang"); });
        ASSERT_EQ(titleText != texts.end(), c.textDrawn);
        if (c.textDrawn) {
            EXPECT_TRUE(titleText->endsWith(QStringLiteral("...")));
            // Without its three dots the shortened title fits the bar's width less 10 pixels in
            // font 11 of the title design.
            EXPECT_LE(QFontMetrics(design.font(11)).horizontalAdvance(titleText->chopped(3)), bar.width() - 10);
        }
    }
}

TEST_F(AbstammWidgetTest, TheSexSymbolSitsInItsCornerInItsSize)
{
    const QString anni = herd.addStammtier("Anni", "weiblich").trimmed();
    herd.addAncestors(anni, "A", 1);
    AbstammDesign &design = AbstammDesign::design1();
    design.setInt(AbstammDesign::SexShown, 1);
    // With the symbol shown and form 2, sexes are drawn as circles with stems and arrows.
    design.setInt(AbstammDesign::SexForm, 2);
    // Parents without parents: g = 1, the sire's box is (662, 242)-(851, 361), the dam's (662, 542)-(851, 661).
    const struct Case
    {
        int corner;
        int size;
        QList<QRect> circles;
    } cases[] = {
        {1, 1, {corners(670, 248, 685, 263), corners(670, 548, 685, 563)}},
        {0, 0, {corners(831, 248, 842, 259), corners(831, 548, 842, 559)}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.corner);
        design.setInt(AbstammDesign::SymbolCorner, c.corner);
        design.setInt(AbstammDesign::SymbolSize, c.size);
        AbstammWidget page;
        page.loadAnimal(anni);
        const auto device = recorded(page, true);
        // The sire's circle comes before the dam's; corner 1 at size 1 gives 16 pixels at 8 right
        // of the box and 6 below its top, corner 0 at size 0 gives 12 pixels ending 9 pixels
        // inside the right edge.
        EXPECT_EQ(rectsOf(*device, Shape::Ellipse), c.circles);
        const QList<QLineF> drawn = lines(*device);
        const int x0 = c.circles.first().left();
        const int s = c.circles.first().width() - 1;
        // The circle's centre, truncated: for 670 and s = 15 it is (1340 + 15) / 2 = 677.
        const int cx = (2 * x0 + s) / 2;
        EXPECT_TRUE(drawn.contains(QLineF(cx + 1, 542 + 7 + s, cx + 1, 542 + (c.size ? 32 : 26))))
            << "the female's stem";
        // The male's circle centre in height; with s = 15 it is (484 + 12 + 15) / 2 = 255.
        const int cy = (2 * 242 + 12 + s) / 2;
        EXPECT_TRUE(drawn.contains(c.size ? QLineF(cx + 13, cy - 10, cx + 13, cy - 2)
                                          : QLineF(cx + 11, cy - 8, cx + 11, cy - 2)))
            << "the male's arrow head";
    }
}

TEST_F(AbstammWidgetTest, APrintShowsThePageAtFullSizeOnThePrintersPage)
{
    const QString bella = herd.addStammtier("Bella", "weiblich").trimmed();
    AbstammWidget page;
    page.loadAnimal(bella);
    // The zoom reads 1.0 after the cancelled print.
    page.setZoom(4);
    // The print hook stands in for the print dialog; false means the user cancelled.
    PrintDialogs::setHook([](QPrinter &) { return false; });
    EXPECT_FALSE(page.printPage()) << "cancelled";
    EXPECT_DOUBLE_EQ(page.zoom(), 1.0);

    const QString pdf = path("printed.pdf");
    PrintDialogs::setHook([&](QPrinter &printer) {
        // Printing to a PDF file makes the printed page readable.
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    });
    ASSERT_TRUE(page.printPage());
    EXPECT_EQ(pdftools::pageCount(pdf), 1);
    EXPECT_TRUE(pdftools::pageText(pdf, 1).contains(QStringLiteral("Bella")));
    const AbstammWidget::Geometry &g = page.geometry();
    // The printer's printable area is smaller than its paper, and the page takes the paper's size.
    EXPECT_LT(g.printW, g.W) << "the printer's printable page inside its paper";
    EXPECT_EQ(page.size(), QSize(g.W, g.H));
    EXPECT_TRUE(messages.isEmpty());
}

TEST_F(AbstammWidgetTest, AYoungAnimalShowsItsLitterRows)
{
    const QString mother = herd.addStammtier("Mia", "weiblich").trimmed();
    const QString father = herd.addStammtier("Max", "männlich").trimmed();
    const QString litter = herd.addWurf(mother, father, "01.05.2024").trimmed();
    // The young animal gets its own name, so it shows in the pedigree.
    const QString young = herd.addJungtier(litter, "1", "Krümel", "weiblich").trimmed();
    AbstammWidget page;
    page.loadAnimal(young);
    const QStringList texts = recorded(page, true)->texts();
    // The litter rows appear alongside the young animal's name and both parents' names.
    const QStringList labels{" Weight at separation:", " Size of litter:", "Krümel", "Max", "Mia"};
    for (const QString &label : labels)
        EXPECT_TRUE(texts.contains(label)) << qPrintable(label);
}

TEST_F(AbstammWidgetTest, TheBreederBlockShowsTheOwnersAddressAndTheOpenPageFollowsTheStore)
{
    // The owner's name and street are the data the breeder block shows.
    ProgramSettings::instance().writeSystemString(SettingId::OwnerName, QStringLiteral("Eva Stein"));
    ProgramSettings::instance().writeSystemString(SettingId::OwnerStreet, QStringLiteral("Alter Weg 3"));
    const QString bella = herd.addStammtier("Bella", "weiblich").trimmed();
    // Design 0 opens the standard page as the dialog's first page.
    ProgramSettings::instance().writeInt(SettingId::DesignAbs, 0);
    NachweisWidget dialog(nullptr, bella, false);
    dialog.show();
    // The cast must succeed, since design 0 puts this page type first.
    auto &page = *qobject_cast<AbstammWidget *>(dialog.page(0)->widget());
    QStringList texts = recorded(page, true)->texts();
    EXPECT_TRUE(texts.contains(QStringLiteral("Eva Stein")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Alter Weg 3")));

    ObjectDataStore &store = ObjectDataStore::instance();
    STAMMTIER_ animal = store.stock().getStammtier(bella);
    animal.name = QStringLiteral("Bella II");
    // Renaming the animal through the store must reach the open page without loading it again.
    store.stock().modStammtier(animal, store.stock().getStammColor(bella, false));
    QCoreApplication::processEvents(); // the store tells its followers after the burst of writes
    texts = recorded(page, true)->texts();
    // After the store's notice the new name shows both in the data row and in the base box.
    EXPECT_EQ(texts.count(QStringLiteral("Bella II")), 2) << "the data row and the base box";
}
