/*
 * Checks the three-column landscape pedigree page by painting it on a recording device and
 * comparing the recorded text and shape rectangles with positions worked out from the 1123 x 794
 * page and its margin of 40. Each test seeds a herd through the fixture, sets switches in the
 * shared design-III or title settings, builds a page, loads an animal and inspects what was drawn.
 * The settings are process-wide singletons, so a page reads whatever earlier code left in them,
 * and tests set most switches back when they finish. The last test moves from the page to
 * geometry, zoom, image export and a PDF.
 */
#include "AbstammDesign.h"
#include "AbstammDreiWidget.h"
#include "CertificatePageFixture.h"
#include "DataFolderBuilder.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "NachweisLabels.h"
#include "StoredParents.h"
#include "PdfTools.h"
#include "RecordingDevice.h"
#include "TestEnvironment.h"
#include "TitleDesign.h"

#include <QImageReader>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// The landscape page of 1123 x 794 pixels with a margin of 40: the data block
// runs from 40 to 742, the picture area starts at 752, the pedigree is
// A = 3 * 374 + 3 - 80 = 1045 pixels wide.
class AbstammDreiWidgetTest : public CertificatePageFixture
{
protected:
    // Paints the page into a fixed 1123 x 794 rectangle. With output true it paints as for a file
    // or printer, which draws fewer rectangles than the screen painting because the dashed photo
    // placeholder is left out.
    static std::unique_ptr<RecordingDevice> recorded(AbstammDreiWidget &page, bool output = true)
    {
        return paintedOn(page, QRect(0, 0, 1123, 794), output);
    }
    // The left edge of every text shape that equals text.
    static QList<int> leftsOf(const RecordingDevice &device, const QString &text)
    {
        // Duplicates are kept, so the size of the list is how often the text was drawn; lefts are
        // truncated to whole pixels.
        QList<int> lefts;
        for (const Shape &shape : device.ofKind(Shape::Text)) {
            if (shape.text == text)
                lefts.append(int(shape.rect.left()));
        }
        return lefts;
    }
    // Captions of the data block come from the shared label table, looked up by row index.
    static QString caption(int k) { return NachweisLabels::instance().labelText(k); }
};

} // namespace

// Eight rows of a stock animal end the data block at d = 89 + 19 + 120 = 228;
// the sire's box is [40, 248]-[40 + c1 - 1, 510].
TEST_F(AbstammDreiWidgetTest, AFullPedigreeShowsFourGenerationsAndTheColumnsFollowTheirOption)
{
    // The key is trimmed before it is used to load the animal.
    const QString zora = herd.addStammtier("Zora", "weiblich").trimmed();
    // Builds four ancestor generations whose names grow from "Q" by one letter per generation, v
    // on the sire's side and m on the dam's, so "Qvvvv" is the sire line's
    // great-great-grandfather.
    herd.addAncestors(zora, "Q", 4);
    // c1 and c2 are the expected widths in pixels of the first two pedigree columns; equal
    // quarters of the 1045-pixel pedigree give 1045 / 4 = 261 after truncation, option 1 gives
    // 234, and option 3 falls back to the same widths as option 0.
    const struct Case
    {
        const char *name;
        int proportions;
        bool justThree;
        int c1;
        int c2;
    } cases[] = {
        {"equal quarters", 0, false, 261, 261},
        {"option 1", 1, false, 9 * 26, 261},
        {"option 3 as 0", 3, false, 261, 261},
        {"three generations", 0, true, 280, 360},
        {"three generations, option 1", 1, true, 240, 380},
    };
    // The switches are written before the page is built so that the new page reads them when it
    // loads the animal.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        AbstammDesign::design3().setInt(AbstammDesign::ColumnProportions, c.proportions);
        AbstammDesign::design3().setInt(AbstammDesign::JustThree, c.justThree ? 1 : 0);
        AbstammDreiWidget page;
        page.loadAnimal(zora);
        const auto device = recorded(page);
        const QStringList texts = device->texts();
        QList<int> counts;
        // Ancestor captions 13 to 19 double with each generation: one each for sire and dam, then
        // 2, 2, 4, 4 and 8; with three generations the last caption is absent.
        for (int k = 13; k <= 19; ++k)
            counts.append(int(texts.count(label(k))));
        EXPECT_EQ(counts, (QList<int>{1, 1, 2, 2, 4, 4, c.justThree ? 0 : 8}));
        EXPECT_EQ(texts.contains(QStringLiteral("Qvvv")), true);
        // A fourth-generation box line starts with the name followed by a comma, because further
        // fields are joined to the name on the same line.
        const bool greatGreat = std::any_of(texts.begin(), texts.end(),
                                            [](const QString &t) { return t.startsWith(QStringLiteral("Qvvvv, ")); });
        EXPECT_EQ(greatGreat, !c.justThree) << "the great-great-grandfather's line";

        // Each caption strip is 20 pixels high, 248 to 267, and the next column starts one pixel
        // after the previous one ends; with equal quarters the second column runs from 40 + 261 +
        // 1 = 302 to 562.
        const QList<QRect> paths = rectsOf(*device, Shape::Path);
        EXPECT_TRUE(paths.contains(corners(40, 248, 40 + c.c1 - 1, 267))) << "the sire's caption strip";
        EXPECT_TRUE(paths.contains(corners(40, 510, 40 + c.c1 - 1, 529))) << "the dam's strip under the sire's box";
        // The sire's father above, his mother below, in the second column.
        EXPECT_TRUE(paths.contains(corners(40 + c.c1 + 1, 248, 40 + c.c1 + c.c2, 267)));
        // The sire's box spans 248 to 510, so its mother's half starts at 248 + 262 / 2 = 379.
        EXPECT_TRUE(paths.contains(corners(40 + c.c1 + 1, 379, 40 + c.c1 + c.c2, 398)));
    }
    // Puts the two switches back to 0 so the pages below and later tests get four generations and
    // equal quarters.
    AbstammDesign::design3().setInt(AbstammDesign::ColumnProportions, 0);
    AbstammDesign::design3().setInt(AbstammDesign::JustThree, 0);

    // The fourth column beside the sire's father's father [564, 248]-[824, 312].
    AbstammDreiWidget page;
    page.loadAnimal(zora);
    const auto device = recorded(page);
    const QList<QRect> paths = rectsOf(*device, Shape::Path);
    // The fourth column starts at 825 = 564 + 261, and its box of 64 pixels splits into the
    // 20-pixel caption strip and two parts of 22 pixels each.
    EXPECT_TRUE(paths.contains(corners(825, 248, 1085, 267))) << "the caption strip";
    EXPECT_TRUE(paths.contains(corners(825, 267, 1085, 289))) << "the father's part";
    EXPECT_TRUE(paths.contains(corners(825, 289, 1085, 311))) << "the mother's part";

    AbstammDesign::design3().setInt(AbstammDesign::JustThree, 1);
    // updateJustThree applies the changed switch to a page that already holds an animal, without
    // loading it again.
    page.updateJustThree();
    EXPECT_FALSE(recorded(page)->texts().contains(label(19))) << "the switch is read again";
    AbstammDesign::design3().setInt(AbstammDesign::JustThree, 0);
    page.updateJustThree();
    EXPECT_TRUE(recorded(page)->texts().contains(QStringLiteral("Qvvvv, - - -")))
        << "name and birth; the empty breeding name and breed are left out with their commas";
    AbstammDesign::design3().setString(AbstammDesign::AncestorRows4, QStringLiteral("9$9$9$0"));
    // With this row setting for the fourth generation the name stands on a line of its own, so the
    // exact text "Qvvvv" is found once reloadAncestorLines has read the setting.
    page.reloadAncestorLines();
    EXPECT_TRUE(recorded(page)->texts().contains(QStringLiteral("Qvvvv"))) << "the lines are read again";
}

TEST_F(AbstammDreiWidgetTest, TheDataBlockFillsItsLeftColumnFirstAndHalvesForManyRows)
{
    // A litter needs a stock mother and father, and the young animal gets an empty name.
    const QString mother = herd.addStammtier("Mia", "weiblich").trimmed();
    const QString father = herd.addStammtier("Max", "männlich").trimmed();
    const QString litter = herd.addWurf(mother, father, "01.05.2024").trimmed();
    const QString young = herd.addJungtier(litter, "1", "", "weiblich").trimmed();
    // Halved: c = 351 / 3 = 117, the right column's captions start at 40 + 351 + 28.
    const struct Case
    {
        const char *name;
        // key is the animal to load; switches, when not empty, replace the shown data rows; left
        // and right list the row indices expected in each half of the data block.
        QString key;
        QList<int> switches;
        QList<int> left;
        QList<int> right;
    } cases[] = {
        {"stock animal", mother, {}, {0, 1, 2, 3, 4, 6}, {7, 9}},
        {"young animal", young, {}, {0, 1, 2, 3, 4, 5}, {6, 7, 8, 9}},
        {"remark shown", mother, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 2, 3, 4, 6}, {7, 9, 10}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // An empty list leaves the switches as earlier cases set them, so the third case's list
        // stays in force afterwards.
        if (!c.switches.isEmpty())
            AbstammDesign::design3().setIntList(AbstammDesign::BasisRows, c.switches);
        AbstammDreiWidget page;
        page.loadAnimal(c.key);
        const auto device = recorded(page);
        // Row 10 is captioned with the remark label instead of its own index, so it is looked up
        // separately.
        for (int k = 0; k < CertificateData::RowCount; ++k) {
            const QList<int> lefts = leftsOf(*device, caption(k == 10 ? NachweisLabels::RemarkLabel : k));
            if (c.left.contains(k)) {
                // The left column starts at the margin, the right one at 40 + 351 + 28 = 419, 351
                // being half of the 702-pixel data block.
                EXPECT_EQ(lefts, QList<int>{40}) << k;
            } else if (c.right.contains(k)) {
                EXPECT_EQ(lefts, QList<int>{419}) << k;
            } else {
                EXPECT_TRUE(lefts.isEmpty()) << k;
            }
        }
        // Every second line is shaded, counted over both columns.
        int shaded = 0;
        for (const Shape &shape : device->ofKind(Shape::Rect))
            shaded += shape.brush == QColor(240, 240, 240) ? 1 : 0;
        // The expected count is the number of shown rows rounded down to an even number: 8 for the
        // stock animal's 8 rows, 10 for the young animal's 10 and 8 for the 9 rows with the
        // remark.
        EXPECT_EQ(shaded, 2 * int((c.left.size() + c.right.size()) / 2));
    }
    // Four rows keep the full width; the signature line stands in the right half.
    AbstammDesign::design3().setIntList(AbstammDesign::BasisRows, {1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0});
    AbstammDreiWidget page;
    page.loadAnimal(mother);
    // With these switches a stock animal still has six rows.
    EXPECT_EQ(page.rowCount(), 6);
    // Row 5 appears only for young animals, as the cases above show, so switching it on changes
    // nothing here.
    page.setBasisRow(5, true);
    EXPECT_EQ(page.rowCount(), 6) << "a stock animal's young-only rows stay as they are";
    // setBasisRow returns the stored switch list, so the call and its check go together.
    EXPECT_EQ(page.setBasisRow(3, true).value(3), 1);
    EXPECT_EQ(page.rowCount(), 6) << "a row shown again counts once";
    const auto device = recorded(page);
    // d = 89 + 19 + 80 = 188: the line from 40 + 351 + 50 to 741 at d - 39.
    const QList<Shape> lines = device->ofKind(Shape::Line);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(),
                            [](const Shape &line) { return line.line == QLineF(441, 149, 741, 149); }));
    // Caption 21 belongs to the signature line, which reloadDesign removes once HideSignature is
    // set.
    EXPECT_TRUE(device->findText(label(21)));
    AbstammDesign::design3().setInt(AbstammDesign::HideSignature, 1);
    page.reloadDesign();
    EXPECT_FALSE(recorded(page)->findText(label(21)));
}

TEST_F(AbstammDreiWidgetTest, UnknownParentsGiveTwoUnknownStripsAndTheHidingSwitchNone)
{
    // Lone has no stored parents at all, while Strayed gets a stored parent key that belongs to no
    // animal in the herd; both must end up with unknown parents.
    const QString lone = herd.addStammtier("Lone", "weiblich").trimmed();
    const QString strayed = herd.addStammtier("Strayed", "männlich").trimmed();
    storeParents(QStringLiteral("u999"), QStringLiteral("n"), strayed);
    for (const QString &key : {lone, strayed}) {
        // Each animal is painted once with unknown parents shown and once hidden.
        for (const bool hide : {false, true}) {
            SCOPED_TRACE(key.toStdString() + (hide ? " hidden" : ""));
            AbstammDesign::design3().setInt(AbstammDesign::HideUnknown, hide ? 1 : 0);
            AbstammDreiWidget page;
            page.loadAnimal(key);
            const auto device = recorded(page);
            const QStringList texts = device->texts();
            // Label 20 marks an unknown parent and appears once in the sire's place and once in
            // the dam's.
            EXPECT_EQ(texts.count(label(20)), hide ? 0 : 2);
            EXPECT_EQ(texts.contains(label(14) + QLatin1Char(':')), !hide);
            EXPECT_EQ(texts.contains(label(13) + QLatin1Char(':')), !hide);
            // No grandparent captions appear, since nothing is known beyond the parents.
            for (int k = 15; k <= 19; ++k)
                EXPECT_FALSE(texts.contains(label(k))) << k;
            // The sire's place [40, 248]-[300, 510]: its strip centred at 248 + 121.
            const QList<QRect> paths = rectsOf(*device, Shape::Path);
            // The box of 262 pixels centres the 20-pixel strip at 248 + (262 - 20) / 2 = 369, and
            // the strip's right half starts at 40 + 130 = 170.
            EXPECT_EQ(paths.contains(corners(40, 369, 300, 388)), !hide);
            EXPECT_EQ(paths.contains(corners(170, 369, 299, 388)), !hide) << "the right half in the unknown style";
            // Hidden, only the title bar remains as a path.
            EXPECT_EQ(paths.size(), hide ? 1 : 5) << "the title bar and two strips of two parts";
        }
    }
    AbstammDesign::design3().setInt(AbstammDesign::HideUnknown, 0);
}

TEST_F(AbstammDreiWidgetTest, SchweizerBecomesCHWhereItStands)
{
    const struct Case
    {
        QString breed;
        QString line;
    } cases[] = {
        {"Schweizer Teddy", "CH-Teddy Dalmatiner"},
        {"Rex Schweizer Teddy", "Rex CH-Teddy Dalmatiner"},
        {"Schweizer", "CH- Dalmatiner"},
        {"Glatthaar", "Glatthaar Dalmatiner"},
        {"schweizer Teddy", "schweizer Teddy Dalmatiner"},
    };
    // Only a capitalised "Schweizer" becomes "CH-" and the space after it is dropped; the breed
    // and the second argument are joined with a space, so a lone "Schweizer" gives "CH-
    // Dalmatiner".
    for (const Case &c : cases)
        EXPECT_EQ(AbstammDreiWidget::breedLine(c.breed, QStringLiteral("Dalmatiner")), c.line) << qPrintable(c.breed);

    // On the page: the grandparents' boxes show the breed line.
    const QString zora = herd.addStammtier("Zora", "weiblich").trimmed();
    const QString mother = herd.addStammtier("Mama", "weiblich").trimmed();
    const QString grandmother = herd.addStammtier("Oma", "weiblich", "Rex Schweizer Teddy").trimmed();
    // The mother is stored as Zora's parent and the grandmother as the mother's, so the
    // grandmother lands in a grandparent box.
    storeParents(mother, QStringLiteral("n"), zora);
    storeParents(grandmother, QStringLiteral("n"), mother);
    AbstammDreiWidget page;
    page.loadAnimal(zora);
    // The grandmother has only a breed, so the expected text ends with the joining space and
    // nothing after it.
    EXPECT_TRUE(recorded(page)->texts().contains(QStringLiteral("Rex CH-Teddy ")));
}

TEST_F(AbstammDreiWidgetTest, BoxesWithAllLinesHiddenKeepTheirStripsAndShowNoText)
{
    // Every ancestor row setting is replaced to hide all lines in every box of all four
    // generations.
    AbstammDesign::design3().setString(AbstammDesign::AncestorRows, QStringLiteral("10$10$10$10$10$10"));
    AbstammDesign::design3().setString(AbstammDesign::AncestorRows2, QStringLiteral("10$10$10$10$10"));
    AbstammDesign::design3().setString(AbstammDesign::AncestorRows3, QStringLiteral("9$10$9$10"));
    AbstammDesign::design3().setString(AbstammDesign::AncestorRows4, QStringLiteral("10$9$10$9"));
    const QString zora = herd.addStammtier("Zora", "weiblich").trimmed();
    herd.addAncestors(zora, "Q", 4);
    AbstammDreiWidget page;
    page.loadAnimal(zora);
    const auto device = recorded(page);
    const QStringList texts = device->texts();
    // Captions still appear once per box as before.
    EXPECT_EQ(texts.count(label(13)), 1);
    EXPECT_EQ(texts.count(label(18)), 4);
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const QString &t) { return t.startsWith('Q'); }));
    // The sire's data part keeps its full size from under the strip at 267 to the box end at 509
    // even with no text in it.
    EXPECT_TRUE(rectsOf(*device, Shape::Path).contains(corners(40, 267, 300, 509))) << "the sire's data part";
}

TEST_F(AbstammDreiWidgetTest, TheParentsLinesTakeTheirCaptionsAndTheSexMarkItsOwnKeys)
{
    // Zora gets only a mother, who has no birth date, so her birth line reads "- - -".
    const QString zora = herd.addStammtier("Zora", "weiblich").trimmed();
    const QString mother = herd.addStammtier("Mama", "weiblich").trimmed();
    storeParents(mother, QStringLiteral("n"), zora);
    AbstammDesign &design = AbstammDesign::design3();
    const struct Case
    {
        const char *name;
        // captions is the CaptionsInParents switch; shown, form and position are the sex switches;
        // the two lines are what the dam's box should show.
        int captions; // key 128
        int shown, form, position;
        QString nameLine;
        QString birthLine;
    } cases[] = {
        {"defaults", 1, 0, 1, 0, "Mama", "- - -"},
        {"sex text on the birth line", 1, 1, 0, 0, "Mama", "- - -, weiblich"},
        {"0/1 on the name", 1, 1, 1, 3, "Mama, 0/1", "- - -"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case sets all four switches, so no case depends on the one before.
        design.setInt(AbstammDesign::CaptionsInParents, c.captions);
        design.setInt(AbstammDesign::SexShown, c.shown);
        design.setInt(AbstammDesign::SexForm, c.form);
        design.setInt(AbstammDesign::SexPosition, c.position);
        AbstammDreiWidget page;
        page.loadAnimal(zora);
        const auto device = recorded(page);
        // The dam's box [40, 510]-[300, 772].
        EXPECT_EQ(leftsOf(*device, c.nameLine).size(), 1);
        EXPECT_EQ(leftsOf(*device, c.birthLine).size(), 1);
        // With CaptionsInParents at 1 no line of the box carries the breeding-name caption.
        EXPECT_TRUE(leftsOf(*device, QStringLiteral("Zuchtname: ")).isEmpty());
    }
    design.setInt(AbstammDesign::CaptionsInParents, 0);
    design.setInt(AbstammDesign::SexShown, 0);
    AbstammDreiWidget page;
    page.loadAnimal(zora);
    const auto device = recorded(page);
    // With the switch at 0 the breeding-name caption appears, placed 4 pixels inside the dam's box
    // that starts at 40.
    EXPECT_EQ(leftsOf(*device, QStringLiteral("Zuchtname: ")), QList<int>{44});
    EXPECT_TRUE(leftsOf(*device, QStringLiteral("Name: ")).isEmpty()) << "the name line has no caption";
    // Puts back the value the defaults case uses; the sex form and position stay as the last case
    // left them.
    design.setInt(AbstammDesign::CaptionsInParents, 1);
}

TEST_F(AbstammDreiWidgetTest, TitleBarPictureAreaAndTheForeignBar)
{
    const QString bella = herd.addStammtier("Bella", "weiblich").trimmed();
    const QString foreign = herd.addFremdtier("Fremdling", "männlich").trimmed();
    AbstammDreiWidget page;
    page.loadAnimal(bella);
    // Screen painting, the only mode that draws the dashed placeholder.
    auto device = recorded(page, false);
    EXPECT_TRUE(rectsOf(*device, Shape::Path).contains(corners(40, 40, 742, 79))) << "the title bar";
    QList<QRect> placeholders;
    for (const Shape &shape : device->ofKind(Shape::Rect)) {
        if (shape.pen.style() == Qt::DashDotDotLine)
            placeholders.append(shape.rect.toRect());
    }
    // A stock animal with eight rows ends the data block at d = 228, so the picture area runs from
    // 752 down to 228 - 21 = 207.
    EXPECT_EQ(placeholders, QList<QRect>{corners(752, 40, 1085, 207)}) << "down to d - 21";
    EXPECT_TRUE(recorded(page, true)->ofKind(Shape::Rect).size() < device->ofKind(Shape::Rect).size())
        << "no placeholder in output";

    AbstammDesign::design3().setInt(AbstammDesign::HidePhoto, 1);
    page.reloadDesign();
    const QStringList hidden = recorded(page, false)->texts();
    // Hidden on screen, the photo area carries a notice instead of the picture.
    EXPECT_TRUE(std::any_of(hidden.begin(), hidden.end(), [](const QString &t) { return t.contains("AUSGEBLENDET"); }));
    AbstammDesign::design3().setInt(AbstammDesign::HidePhoto, 0);

    // The second data line is shaded: [40, t + 30]-[156, t + 49] under the title's bottom t.
    EXPECT_TRUE(rectsOf(*recorded(page), Shape::Rect).contains(corners(40, 109, 156, 128)));
    // Title setting 17 removes the title bar, so the data block begins at the margin, 40 + 30 = 70
    // for the second line.
    TitleDesign::abs3Title().setInt(17, 1);
    page.reloadDesign();
    EXPECT_TRUE(rectsOf(*recorded(page), Shape::Rect).contains(corners(40, 70, 156, 89))) << "from the margin";
    EXPECT_FALSE(rectsOf(*recorded(page), Shape::Path).contains(corners(40, 40, 742, 79)));

    // A foreign-bred animal gets its own title bar, drawn as a plain rectangle, even with setting
    // 17 still at 1.
    page.loadAnimal(foreign);
    device = recorded(page);
    EXPECT_TRUE(device->findText(QStringLiteral("FREMDZUCHT-Abstammungsnachweis"))) << "whatever the title says";
    EXPECT_TRUE(rectsOf(*device, Shape::Rect).contains(corners(40, 40, 742, 79)));
    EXPECT_TRUE(device->texts().contains(QStringLiteral("AUS FREMDZUCHT")));
    // Resets the title switch for later tests.
    TitleDesign::abs3Title().setInt(17, 0);
}

TEST_F(AbstammDreiWidgetTest, ThePageIsLandscapeA4AndItsImageIsFullSizeAtAnyZoom)
{
    // page is the page rectangle handed to geometryFor; printable and paper are the expected
    // printable and paper sizes.
    const struct Case
    {
        QPageLayout::Orientation orientation;
        QSize page;
        QSize printable;
        QSize paper;
    } cases[] = {
        {QPageLayout::Landscape, {1123, 794}, {1123, 794}, {1123, 794}},
        {QPageLayout::Landscape, {1049, 794}, {931, 522}, {1040, 690}},
        {QPageLayout::Portrait, {794, 1123}, {794, 1123}, {794, 1123}},
        {QPageLayout::Portrait, {1049, 794}, {522, 931}, {690, 1040}},
    };
    for (const Case &c : cases) {
        const QRect rect(QPoint(0, 0), c.page);
        // A full A4 page keeps its size; a page that does not match gets the fixed 931 x 522
        // printable area on 1040 x 690 paper, swapped for portrait.
        const DesignPage::Geometry g = DesignPage::geometryFor(c.orientation, rect, rect, 40);
        EXPECT_EQ(QSize(g.printW, g.printH), c.printable);
        EXPECT_EQ(QSize(g.W, g.H), c.paper);
    }

    const QString zora = herd.addStammtier("Zora", "weiblich").trimmed();
    herd.addAncestors(zora, "P", 1);
    AbstammDreiWidget page;
    QSignalSpy spy(&page, &AbstammDreiWidget::popMe);
    // Only the right button asks for the design menu.
    QTest::mouseClick(&page, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(page.size(), QSize(1123, 793)) << "A4 across at 96 dpi";
    page.loadAnimal(zora);
    // The zoom is shared by every design III page, so a page built afterwards starts with it.
    page.setZoom(5);
    AbstammDreiWidget other;
    EXPECT_DOUBLE_EQ(other.zoom(), 0.5) << "one zoom for every design III page";
    // The file dialog hook answers with a path in the test folder instead of opening a dialog.
    FileDialogs::setHook([this](const FileRequest &) { return path("drei.png"); });
    ASSERT_TRUE(page.exportImage());
    // The image is the full page at the widget's size whatever the zoom is.
    EXPECT_EQ(QImageReader(path("drei.png")).size(), page.size());
    // Sets the shared zoom back to step 0 so later tests start from it.
    page.setZoom(0);

    const QString pdf = path("drei.pdf");
    ASSERT_TRUE(page.writePdf(pdf));
    EXPECT_EQ(pdftools::pageCount(pdf), 1);
    EXPECT_EQ(pdftools::pageSizeName(pdf), QStringLiteral("A4"));
    EXPECT_GT(pdftools::pageSizePoints(pdf).width(), pdftools::pageSizePoints(pdf).height());
    const QString text = pdftools::pageText(pdf, 1);
    // The PDF's text holds the animal, a parent from each side and the captions for dam, sire and
    // signature.
    for (const QString &word : QStringList{"Zora", "Pm", "Pv", "Dam", "Sire", "Signature"})
        EXPECT_TRUE(text.contains(word)) << qPrintable(word);
    // An empty list means no message box was shown during export.
    EXPECT_TRUE(messages.isEmpty());
}
