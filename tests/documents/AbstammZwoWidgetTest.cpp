/*
 * Checks that the design II pedigree page and the cover page paint what they should. Each test
 * builds a herd in its own data folder, loads an animal into a fresh page widget and paints it
 * onto a recording device. The recorded texts, paths, rects and images are then compared with
 * pixel figures worked out for a 794 x 1123 page. The output flag picks between screen painting,
 * where empty areas get dash-dot-dot placeholder frames, and output painting, where they stay
 * blank. Export and print tests replace the file and print dialogs with hooks and read the
 * collected user messages.
 */
#include "AbstammDesign.h"
#include "AbstammZwoWidget.h"
#include "AppPaths.h"
#include "CertificatePageFixture.h"
#include "DataFolderBuilder.h"
#include "DeckblattWidget.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "NachweisLabels.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "PdfTools.h"
#include "PrintDialogs.h"
#include "RecordingDevice.h"
#include "StorePedigree.h"
#include "TestEnvironment.h"
#include "TitleDesign.h"

#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class AbstammZwoWidgetTest : public CertificatePageFixture
{
protected:
    // The page painted on a recording device, on the 794 x 1123 page the
    // figures below are worked out for.
    static std::unique_ptr<RecordingDevice> recorded(DesignPage &page, bool output)
    {
        // Passing output as true paints as for print or export, and false paints as on screen; the
        // tests use both to tell placeholders from real content.
        return paintedOn(page, QRect(0, 0, 794, 1123), output);
    }
    // Placeholder frames are told apart only by their dash-dot-dot pen, so any other rect is
    // ignored whatever its size. The rects keep their paint order, which the exact list
    // comparisons below depend on.
    static QList<QRect> placeholders(const RecordingDevice &device)
    {
        QList<QRect> all;
        for (const Shape &shape : device.ofKind(Shape::Rect)) {
            if (shape.pen.style() == Qt::DashDotDotLine)
                all.append(shape.rect.toRect());
        }
        return all;
    }
};

} // namespace

// Nine data rows of a stock animal (mode 1 gives two) end the block at
// f = 89 + 19 + 180 = 288; the box height is (1123 - 40 - 288 - 146) / 4 = 162.
TEST_F(AbstammZwoWidgetTest, AFullPedigreeShowsFourteenBoxesAndAMissingGrandparentTakesItsParents)
{
    const QString zora = herd.addStammtier("Zora", "weiblich").trimmed();
    // Four generations are named from the prefix, with v for each father step and m for each
    // mother step, so Qmv is the dam's father and Qmvm his mother.
    herd.addAncestors(zora, "Q", 4);
    const struct Case
    {
        const char *name;
        bool cut;
        QList<int> counts; // captions 13 to 18
    } cases[] = {
        {"complete", false, {1, 1, 2, 2, 4, 4}},
        {"the dam's father is n", true, {1, 1, 2, 1, 3, 3}},
    };
    // Both cases share one herd and the cut is stored, so the complete case has to run first.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        if (c.cut) {
            // The dam's record keeps her mother and gets n as father, which the page has to show
            // as no animal.
            const QString mother = ObjectDataStore::instance().pedigree().getEltern(zora).mother.trimmed();
            ParentsRecord parents(ObjectDataStore::instance(), mother);
            parents.setEltern(parents.eltern.mother.trimmed(), QStringLiteral("n"));
            // If the save failed, the second case would quietly test the complete pedigree again.
            ASSERT_TRUE(parents.save());
        }
        // A new page for each case, so loadAnimal reads the changed record.
        AbstammZwoWidget page;
        page.loadAnimal(zora);
        const auto device = recorded(page, true);
        const QStringList texts = device->texts();
        QList<int> counts;
        // Cutting the dam's father removes one grandfather caption and both of his parents'
        // captions, so the counts fall from 1,1,2,2,4,4 to 1,1,2,1,3,3 and the boxes from 14 to
        // 11.
        for (int k = 13; k <= 18; ++k)
            counts.append(int(texts.count(label(k))));
        EXPECT_EQ(counts, c.counts);
        for (const QString &name : QStringList{"Qmv", "Qmvm", "Qmvv"})
            EXPECT_EQ(texts.contains(name), !c.cut) << qPrintable(name);
        // Four generations are stored, but only three are painted.
        EXPECT_FALSE(texts.contains(QStringLiteral("Qmvvv"))) << "three generations";

        // Each box is recorded as two paths, a caption part and a body part.
        const QList<QRect> paths = rectsOf(*device, Shape::Path);
        // The dam's box [401, 298]-[755, 459] in a caption part of 162 / 7 = 23 rows.
        EXPECT_TRUE(paths.contains(corners(401, 298, 755, 320)));
        // The body starts just below the caption, at 321, and ends at the box bottom, 298 + 162 -
        // 1 = 459.
        EXPECT_TRUE(paths.contains(corners(401, 321, 755, 459)));
        EXPECT_TRUE(paths.contains(corners(40, 298, 394, 320))) << "the sire's caption";
        // Under the dam (a = 177): her mother right, her father left, each
        // grandparent's father above its mother.
        EXPECT_TRUE(paths.contains(corners(580, 461, 755, 483))) << "grandmother";
        // The grandfather's box, on the left under the dam, exists only while he is known.
        EXPECT_EQ(paths.contains(corners(401, 461, 576, 483)), !c.cut) << "grandfather";
        EXPECT_EQ(paths.contains(corners(401, 624, 576, 646)), !c.cut) << "its father";
        EXPECT_EQ(paths.contains(corners(401, 786, 576, 808)), !c.cut) << "its mother";
        // Only the cut line goes; the grandmother's mother keeps her place in the right column.
        EXPECT_TRUE(paths.contains(corners(580, 786, 755, 808))) << "the grandmother's mother stays";
        // Worked: 2 * 14 + 2 = 30 paths when complete, 2 * 11 + 2 = 24 after the cut.
        EXPECT_EQ(paths.size(), 2 * (c.cut ? 11 : 14) + 2) << "two parts a box, the title bar and the breeder block";
    }
}

TEST_F(AbstammZwoWidgetTest, TitleBarAreaAAndTheDataBlockHaveTheirEdges)
{
    const QString bella = herd.addStammtier("Bella", "weiblich", "Glatthaar", "schwarz").trimmed();
    AbstammZwoWidget page;
    page.loadAnimal(bella);
    EXPECT_EQ(page.rowCount(), 10) << "the stock animal counts its young-only rows";
    // Screen painting, so the placeholder frames of areas A and B are recorded.
    const auto device = recorded(page, false);
    EXPECT_TRUE(rectsOf(*device, Shape::Path).contains(corners(40, 40, 522, 79))) << "the title bar";
    // Area A: [2 * 264 + 4, 40]-[3 * 264 - 40 + 3, 40 + 200 + 49]; area B beside
    // the breeder block whose right edge is 263.
    EXPECT_EQ(placeholders(*device), (QList<QRect>{corners(532, 40, 755, 289), corners(283, 963, 753, 1082)}));
    EXPECT_TRUE(device->findText(QStringLiteral("BEREICH A")));
    EXPECT_TRUE(device->findText(QStringLiteral("BEREICH B")));

    // The first caption cell: a third of 483 or the width the captions need.
    const QList<QRect> rects = rectsOf(*device, Shape::Rect);
    // The first cell sits at the margin, 40, and ten below the title bar's bottom edge, 79 + 10 =
    // 89.
    const auto first = std::find_if(rects.begin(), rects.end(), [](const QRect &r) { return r.topLeft() == QPoint(40, 89); });
    ASSERT_NE(first, rects.end());
    EXPECT_EQ(first->height(), 20);
    // The value cell is taken as the next recorded rect, so this relies on each caption cell being
    // drawn just before its value cell.
    const QRect value = *(first + 1);
    EXPECT_EQ(value.left(), first->right()) << "the cells share a column";
    // 40 + 483 - 2 = 521, one pixel inside the title bar's right edge of 522.
    EXPECT_EQ(value.right(), 40 + 483 - 2) << "the value cell ends where the shared column leaves it";

    const auto hidden = recorded(page, true);
    EXPECT_TRUE(placeholders(*hidden).isEmpty()) << "output leaves empty areas blank";
}

TEST_F(AbstammZwoWidgetTest, TheBreedAndColourRowFollowsItsModeAndAMissingGeneCodeStaysEmpty)
{
    const QString bella = herd.addStammtier("Bella", "weiblich", "Glatthaar", "schwarz").trimmed();
    AbstammZwoWidget page;
    page.loadAnimal(bella);
    // SkipEmptyParts drops the empty gene-code part, so the fixture's animal leaves just breed and
    // colour.
    const QStringList parts = page.data().row(4).split(QStringLiteral("$$"), Qt::SkipEmptyParts);
    ASSERT_EQ(parts.size(), 2) << "the fixture's animal has no gene codes";
    const struct Case
    {
        int mode;
        QStringList captions;
    } cases[] = {
        {0, {}},
        {1, {" Breed:", " Color:"}},
        {2, {" Breed/ Color:"}},
        {3, {" Breed/ Color:", " Gencode:"}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.mode);
        // setBasisRow returns the row modes after the change; value(4) reads back the mode just
        // set.
        EXPECT_EQ(page.setBasisRow(4, c.mode).value(4), c.mode);
        const QStringList texts = recorded(page, true)->texts();
        QStringList captions;
        for (const QString &caption : QStringList{" Breed:", " Color:", " Breed/ Color:", " Gencode:"}) {
            if (texts.contains(caption))
                captions.append(caption);
        }
        EXPECT_EQ(captions, c.captions);
        if (c.mode >= 2) {
            const qsizetype at = texts.indexOf(QStringLiteral(" Breed/ Color:"));
            // Mode 2 and up join both parts with a comma into one value, for example "Glatthaar,
            // schwarz".
            EXPECT_EQ(texts.value(at + 1), parts.at(0) + QStringLiteral(", ") + parts.at(1));
        }
        if (c.mode == 3) {
            // With no gene code, the text recorded after the Gencode caption is already the next
            // row's caption, so no value was drawn for it.
            EXPECT_EQ(texts.value(texts.indexOf(QStringLiteral(" Gencode:")) + 1), QStringLiteral(" Date of sale:"))
                << "no value, and nothing read past the parts";
        }
    }
}

TEST_F(AbstammZwoWidgetTest, OnlyAYoungAnimalShowsSeparationWeightAndLitterSize)
{
    const QString mother = herd.addStammtier("Mia", "weiblich").trimmed();
    const QString father = herd.addStammtier("Max", "männlich").trimmed();
    const QString litter = herd.addWurf(mother, father, "01.05.2024").trimmed();
    // A young with no name, which the page shows as "---".
    const QString young = herd.addJungtier(litter, "1", "", "weiblich").trimmed();
    const QString foreign = herd.addFremdtier("Fremdling", "männlich").trimmed();
    const struct Case
    {
        QString key;
        bool youngRows;
        QString name;
    } cases[] = {
        {young, true, "---"},
        {foreign, false, "Fremdling"},
        {mother, false, "Mia"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.key.toStdString());
        AbstammZwoWidget page;
        page.loadAnimal(c.key);
        // Switching them on again must not bring them to a grown animal.
        page.setBasisRow(5, 1);
        page.setBasisRow(8, 1);
        const auto device = recorded(page, true);
        const QStringList texts = device->texts();
        EXPECT_EQ(texts.contains(QStringLiteral(" Weight at separation:")), c.youngRows);
        EXPECT_EQ(texts.contains(QStringLiteral(" Size of litter:")), c.youngRows);
        EXPECT_TRUE(texts.contains(c.name));
        // A foreign animal shows AUS FREMDZUCHT as its breeding number and gets the foreign title
        // text.
        EXPECT_EQ(texts.contains(QStringLiteral("AUS FREMDZUCHT")), c.key == foreign);
        EXPECT_EQ(device->findText(QStringLiteral("FREMDZUCHT-Abstammungsnachweis")) != nullptr, c.key == foreign);
        if (c.key == foreign) {
            // For a foreign animal the title bar is a filled rect at the same corners where other
            // animals get a path.
            EXPECT_TRUE(rectsOf(*device, Shape::Rect).contains(corners(40, 40, 522, 79))) << "the grey bar";
        }
    }
}

TEST_F(AbstammZwoWidgetTest, WithoutATitleBarTheDataStartsAtTheMarginPlusTen)
{
    // With the title bar dropped, the data block starts at 40 + 10 = 50 instead of 89.
    TitleDesign::abs2Title().setInt(17, 1);
    const QString bella = herd.addStammtier("Bella", "weiblich").trimmed();
    AbstammZwoWidget page;
    page.loadAnimal(bella);
    const auto device = recorded(page, true);
    EXPECT_FALSE(rectsOf(*device, Shape::Path).contains(corners(40, 40, 522, 79)));
    const QList<QRect> rects = rectsOf(*device, Shape::Rect);
    EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [](const QRect &r) { return r.topLeft() == QPoint(40, 50); }));
}

TEST_F(AbstammZwoWidgetTest, AnImageAtAnyZoomHoldsTheWholePageAndFailuresSayFehler)
{
    const QString bella = herd.addStammtier("Bella", "weiblich").trimmed();
    AbstammZwoWidget page;
    page.loadAnimal(bella);
    // setZoom takes a step: 5 gives 0.5 here and 9 gives 1.0 further down.
    page.setZoom(5);
    EXPECT_DOUBLE_EQ(page.zoom(), 0.5);
    // A second page reads the same zoom without being set, so the zoom is shared by design II
    // pages.
    AbstammZwoWidget other;
    EXPECT_DOUBLE_EQ(other.zoom(), 0.5) << "one zoom for every design II page";
    // The hook answers the save dialog with a file in the test folder.
    FileDialogs::setHook([this](const FileRequest &) { return path("x.png"); });
    ASSERT_TRUE(page.exportImage());
    QImageReader reader(path("x.png"));
    // The exported image has the full page size even at zoom 0.5.
    EXPECT_EQ(reader.size(), QSize(page.geometry().W, page.geometry().H));
    EXPECT_EQ(reader.read(), page.pageImage()) << "the same page as a full-size render";

    EXPECT_NEAR(page.scale(QRect(0, 0, 600, 800)), 1.0, 1e-9) << "from a zoom below 100 % back to 100 %";
    // A second call with the same rect fits the page into it less 40 each way, 600 - 40 = 560 by
    // 800 - 40 = 760, keeping proportions through the smaller factor.
    EXPECT_NEAR(page.scale(QRect(0, 0, 600, 800)), std::min(560.0 / page.geometry().W, 760.0 / page.geometry().H),
                1e-9);
    page.setZoom(9);
    EXPECT_DOUBLE_EQ(page.zoom(), 1.0);

    // A folder that does not exist makes each export fail, and each failure adds one Fehler
    // message.
    FileDialogs::setHook([](const FileRequest &) { return QStringLiteral("/nonexistent-folder/x.png"); });
    EXPECT_FALSE(page.exportImage());
    FileDialogs::setHook([](const FileRequest &) { return QStringLiteral("/nonexistent-folder/x.pdf"); });
    EXPECT_FALSE(page.exportPdf());
    EXPECT_EQ(messages, (QStringList{"Fehler", "Fehler"}));

    // The hook accepts the dialog but names an unknown printer in native format, so printing has
    // to fail.
    PrintDialogs::setHook([](QPrinter &printer) {
        printer.setPrinterName(QStringLiteral("no-such-printer"));
        printer.setOutputFormat(QPrinter::NativeFormat);
        return true;
    });
    EXPECT_FALSE(page.printPage());
    EXPECT_EQ(messages, (QStringList{"Fehler", "Fehler", "Fehler"})) << "a printer that cannot print says so";
}

TEST_F(AbstammZwoWidgetTest, APdfIsOnePortraitA4PageWithTheAnimalAndItsParents)
{
    const QString zora = herd.addStammtier("Zora", "weiblich").trimmed();
    herd.addAncestors(zora, "P", 1);
    AbstammZwoWidget page;
    QSignalSpy spy(&page, &AbstammZwoWidget::popMe);
    // A right click emits popMe once, even before an animal is loaded.
    QTest::mouseClick(&page, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(spy.count(), 1);
    page.loadAnimal(zora);
    const QString pdf = path("zwo.pdf");
    ASSERT_TRUE(page.writePdf(pdf));
    EXPECT_EQ(pdftools::pageCount(pdf), 1);
    EXPECT_EQ(pdftools::pageSizeName(pdf), QStringLiteral("A4"));
    EXPECT_LT(pdftools::pageSizePoints(pdf).width(), pdftools::pageSizePoints(pdf).height());
    const QString text = pdftools::pageText(pdf, 1);
    // Pm and Pv are the one generation named from the prefix; Dam and Sire are the box captions.
    for (const QString &word : QStringList{"Zora", "Pm", "Pv", "Dam", "Sire"})
        EXPECT_TRUE(text.contains(word)) << qPrintable(word);
    EXPECT_TRUE(messages.isEmpty());
}

namespace {
// Reuses the recording and placeholder helpers under a suite of its own.
class DeckblattWidgetTest : public AbstammZwoWidgetTest
{
};
} // namespace

TEST_F(DeckblattWidgetTest, BarsAndAreasHaveTheirEdgesAndTheLogoAreaTakesAHiddenBreederBlocksPlace)
{
    TitleDesign::deckblattSubTitle().setString(20, QStringLiteral("Meerschweinchen z.B. RMZ"));
    for (const bool hideBreeder : {false, true}) {
        SCOPED_TRACE(hideBreeder);
        // Hiding the breeder block removes its path and widens area B to start at the margin, 40,
        // instead of 283.
        AbstammDesign::deckblatt().setInt(AbstammDesign::HideBreeder, hideBreeder ? 1 : 0);
        DeckblattWidget page;
        page.loadAnimal(QStringLiteral("12"));
        const auto device = recorded(page, false);
        const QList<QRect> paths = rectsOf(*device, Shape::Path);
        EXPECT_TRUE(paths.contains(corners(40, 40, 753, 79))) << "title";
        EXPECT_TRUE(paths.contains(corners(40, 903, 753, 942))) << "subtitle";
        EXPECT_EQ(paths.contains(corners(40, 963, 263, 1082)), !hideBreeder) << "six breeder lines";
        EXPECT_EQ(placeholders(*device),
                  (QList<QRect>{corners(40, 100, 753, 882), corners(hideBreeder ? 40 : 283, 963, 753, 1082)}));
        EXPECT_TRUE(device->findText(QStringLiteral("...Untertitel...")));
        EXPECT_FALSE(device->texts().contains(QStringLiteral("FREMDZUCHT-Abstammungsnachweis")));
        // Output painting leaves both areas blank.
        EXPECT_TRUE(placeholders(*recorded(page, true)).isEmpty()) << "blank paper in output";
    }
}

TEST_F(DeckblattWidgetTest, AForeignBredAnimalsCoverShowsTheForeignBarTwice)
{
    DeckblattWidget page;
    page.loadAnimal(QStringLiteral("u3"));
    const auto device = recorded(page, true);
    // On a foreign animal's cover, both the title bar and the subtitle bar carry the foreign
    // title, each drawn as a filled rect.
    EXPECT_EQ(device->texts().count(QStringLiteral("FREMDZUCHT-Abstammungsnachweis")), 2);
    const QList<QRect> rects = rectsOf(*device, Shape::Rect);
    EXPECT_TRUE(rects.contains(corners(40, 40, 753, 79)));
    EXPECT_TRUE(rects.contains(corners(40, 903, 753, 942)));
}

TEST_F(DeckblattWidgetTest, AChosenMainPictureShowsInEveryModeUntilTheDesignIsReadAgain)
{
    QImage blue(100, 50, QImage::Format_RGB32);
    blue.fill(Qt::blue);
    const QString chosen = path("main.png");
    ASSERT_TRUE(blue.save(chosen));
    const QRect main = corners(40, 100, 753, 882);
    // Scaled into 712 x 781 with its proportions: 712 x 356, centred.
    const QRect drawn(40 + (714 - 712) / 2, 100 + (783 - 356) / 2, 712, 356);
    for (const int mode : {0, 2}) {
        SCOPED_TRACE(mode);
        AbstammDesign::deckblatt().setInt(AbstammDesign::Logo, mode);
        AbstammDesign::deckblatt().setInt(AbstammDesign::LogoPlacementB, 1);
        DeckblattWidget page;
        page.loadAnimal(QStringLiteral("12"));
        page.setMainPicture(chosen);
        EXPECT_TRUE(rectsOf(*recorded(page, false), Shape::Image).contains(drawn));
        // After the design is read again, mode 0 still draws the chosen picture, while mode 2
        // drops it and the main area shows its placeholder frame.
        page.reloadDesign();
        const auto device = recorded(page, false);
        EXPECT_EQ(rectsOf(*device, Shape::Image).contains(drawn), mode == 0);
        EXPECT_EQ(placeholders(*device).contains(main), mode == 2) << "mode 2 returns to the stored picture";
    }
}

TEST_F(DeckblattWidgetTest, AnImageAtHalfZoomHasTheFullPageSize)
{
    DeckblattWidget page;
    page.loadAnimal(QStringLiteral("12"));
    page.setZoom(5);
    EXPECT_DOUBLE_EQ(page.zoom(), 0.5);
    AbstammZwoWidget other;
    // The design II zoom is not moved by the cover's setZoom.
    EXPECT_DOUBLE_EQ(other.zoom(), 1.0) << "the cover keeps a zoom of its own";
    FileDialogs::setHook([this](const FileRequest &) { return path("cover.jpg"); });
    ASSERT_TRUE(page.exportImage());
    QImageReader reader(path("cover.jpg"));
    // The .jpg name alone makes the export write JPEG.
    EXPECT_EQ(reader.format(), QByteArray("jpeg"));
    EXPECT_EQ(reader.size(), QSize(page.geometry().W, page.geometry().H));
    const QString pdf = path("cover.pdf");
    ASSERT_TRUE(page.writePdf(pdf));
    EXPECT_EQ(pdftools::pageSizeName(pdf), QStringLiteral("A4"));
    EXPECT_TRUE(messages.isEmpty());
    // Sets the cover zoom back so it does not carry over.
    page.setZoom(0);
}
