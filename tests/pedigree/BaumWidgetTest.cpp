/*
 * Tests the pedigree sheet and its print preview against a temporary data folder: column placement
 * for several ancestor widths, depth and boxes for animals with and without parents, date
 * formatting, font fallback, PDF export, printing failures, and the preview's switches, colour
 * pickers and dialog entries. Each test fills m_folder with animals, points a BaumWidget or
 * PreBaumWidget at one of them, and reads back what the sheet drew or stored. Dialogs, message
 * boxes and colour pickers are replaced by hooks so nothing waits for a user. Design values are
 * written through the BaumDesign singleton before a sheet is built, so the sheet reads them when
 * it is created.
 */
#include "BaumDesign.h"
#include "BaumWidget.h"
#include "ChartDialogs.h"
#include "DataFolderBuilder.h"
#include "FileDialogs.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "ParentsRecord.h"
#include "PdfTools.h"
#include "PreBaumWidget.h"
#include "SheetTitleDialogs.h"
#include "StorePedigree.h"
#include "TestEnvironment.h"
#include "ELTERN_.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

class BaumWidgetTest : public ::testing::Test
{
protected:
    // Closing the builder after every test keeps one test's animals out of the next.
    void TearDown() override { m_folder.close(); }

    // Gives the animal a full line of ancestors for the given number of generations, named from
    // the given prefix.
    void complete(const QString &key, const QString &name, int generations)
    {
        m_folder.addAncestors(key, name, generations);
    }

    // Draws the sheet once into an off-screen image of the sheet's size, which fills drawnBoxes()
    // and baseLines() without showing a window.
    static void render(BaumWidget &sheet)
    {
        QImage image(sheet.size(), QImage::Format_RGB32);
        QPainter painter(&image);
        sheet.drawSheet(painter);
    }

    DataFolderBuilder m_folder;
};

TEST_F(BaumWidgetTest, columnEdgesFollowTheAncestorWidth)
{
    const QString animal = m_folder.addStammtier("Tier", "weiblich");
    complete(animal, "A", 4);
    // Each case pairs a value for design key 51 with the sorted distinct left edges of the
    // ancestor boxes and the rightmost right edge, both measured after subtracting 25 from the
    // drawn coordinates.
    struct Case { int width; QList<int> lefts; int end; };
    const Case cases[] = {
        {200, {93, 185, 277, 486}, 685},
        {225, {67, 146, 225, 459}, 683},
        {250, {43, 110, 177, 436}, 685},
        {275, {18, 73, 128, 412}, 686},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.width);
        BaumDesign::instance().setInt(51, c.width);
        // A new sheet is built per case so it picks up the design value just written.
        BaumWidget sheet;
        sheet.setAnimal(animal);
        EXPECT_EQ(sheet.depth(), 4);
        render(sheet);
        const QList<QRect> &boxes = sheet.drawnBoxes();
        // Four generations give 2 + 4 + 8 + 16 = 30 ancestor boxes, plus the animal's own box at
        // index 0, so 31.
        ASSERT_EQ(boxes.size(), 31) << "the own box and 30 ancestors";
        QSet<int> lefts;
        int end = 0;
        // Starts at 1 so the own box does not add its edge to the column set; only the four
        // ancestor columns remain, one distinct left edge per generation.
        for (qsizetype i = 1; i < boxes.size(); ++i) {
            lefts.insert(boxes.at(i).left() - 25);
            end = std::max(end, boxes.at(i).right() - 25);
        }
        // QSet has no order, so the edges are copied into a list and sorted before comparing with
        // the expected ascending list.
        QList<int> sorted(lefts.begin(), lefts.end());
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, c.lefts);
        EXPECT_EQ(end, c.end);
        const int middle = boxes.first().center().y();
        // The first ancestor box is centred 243 pixels above the own box's centre.
        EXPECT_EQ(boxes.at(1).center().y(), middle - 243) << "the sire first, above";
    }
}

TEST_F(BaumWidgetTest, animalWithoutParentsHasDepthOne)
{
    const QString animal = m_folder.addStammtier("Allein", "männlich");
    BaumWidget sheet;
    sheet.setAnimal(animal);
    // With no stored parents the sheet counts only the animal itself, so depth() is 1 and exactly
    // one box is drawn.
    EXPECT_EQ(sheet.depth(), 1);
    render(sheet);
    ASSERT_EQ(sheet.drawnBoxes().size(), 1);
    EXPECT_EQ(sheet.drawnBoxes().first().left(), 25 + 150);
    // The base lines begin with the name; the second line reads "- - -" here, where the animal has
    // no further data.
    EXPECT_EQ(sheet.baseLines().first(), "Allein");
    EXPECT_EQ(sheet.baseLines().at(1), "- - -");
    // sizeOffset is static, so these expectations hold regardless of the sheet built above: 200
    // gives 12 and 123 gives 10.
    EXPECT_EQ(BaumWidget::sizeOffset(200), 12);
    EXPECT_EQ(BaumWidget::sizeOffset(123), 10);
}

TEST_F(BaumWidgetTest, datesFollowTheUserFormat)
{
    // The formats use the program's own tokens, such as CCYY for a four-digit year and YY for two
    // digits; MMMM yields the German month name, as "März" shows.
    struct Case { const char *format; QDate date; const char *text; };
    const Case cases[] = {
        {"MM/dd/CCYY", QDate(1967, 9, 1), "09/01/1967"},
        {"dd.MM.YY", QDate(1967, 9, 1), "01.09.67"},
        {"dd. MMMM CCYY", QDate(2026, 3, 5), "05. März 2026"},
        {"dd.MM.CCYY", QDate(2026, 12, 24), "24.12.2026"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.format);
        // pedigreeDate is static and reads the format from the design store on each call, so
        // setting the key before each call is enough.
        BaumDesign::instance().setString(BaumDesign::DateFormatKey, c.format);
        EXPECT_EQ(BaumWidget::pedigreeDate(c.date), c.text);
    }
}

TEST_F(BaumWidgetTest, windowsFontsKeepTheirNameAndDrawWithLiberation)
{
    // The stored font entry holds family, size and a third field joined by "#".
    EXPECT_EQ(BaumDesign::instance().stringValue(11), "Arial#8#1");
    const QFont font = BaumDesign::instance().font(11);
    EXPECT_EQ(font.family(), "Arial");
    // The QFont keeps the stored family name, while the font actually matched on this system is
    // Liberation Sans.
    EXPECT_EQ(QFontInfo(font).family(), "Liberation Sans");
    // Reading the font must not rewrite the stored entry.
    EXPECT_EQ(BaumDesign::instance().stringValue(11), "Arial#8#1");
}

TEST_F(BaumWidgetTest, pdfIsOneA4PageWithTheSignature)
{
    const QString own = m_folder.addStammtier("Bella", "weiblich");
    const QString foreign = m_folder.addFremdtier("Fremdling", "männlich");
    QStringList titles;
    // Every message box is recorded by title and answered with 0, so a later comparison of titles
    // shows exactly which errors were reported.
    MessageBoxes::setHook([&](const MessageRequest &request) {
        titles.append(request.title);
        return 0;
    });
    struct Case { QString id; const char *file; bool foreignHeading; };
    // The own animal is saved to "eigen" without an extension and the foreign one to "fremd.pdf",
    // covering both the appended and the already present suffix.
    for (const Case &c : {Case{own, "eigen", false}, Case{foreign, "fremd.pdf", true}}) {
        SCOPED_TRACE(c.file);
        const QString path = testenv::home() + "/" + c.file;
        FileDialogs::setHook([path](const FileRequest &) { return path; });
        BaumWidget sheet;
        sheet.setAnimal(c.id);
        ASSERT_TRUE(sheet.savePdf());
        // A path without ".pdf" is expected to be saved with the suffix added.
        const QString pdf = path.endsWith(".pdf") ? path : path + ".pdf";
        EXPECT_EQ(pdftools::pageSizeName(pdf), "A4");
        EXPECT_EQ(pdftools::pageCount(pdf), 1);
        const QString text = pdftools::pageText(pdf, 1);
        EXPECT_TRUE(text.contains("Unterschrift:"));
        // Only the foreign-bred animal's page carries the foreign-breeding heading.
        EXPECT_EQ(text.contains("FREMDZUCHT-Stammbaum"), c.foreignHeading);
    }
    // Successful saves show no message box at all.
    EXPECT_TRUE(titles.isEmpty());

    BaumWidget sheet;
    sheet.setAnimal(own);
    // A path inside folders that do not exist makes the save fail with a single "Fehler" box.
    FileDialogs::setHook([](const FileRequest &) { return testenv::home() + "/fehlt/nicht/da.pdf"; });
    EXPECT_FALSE(sheet.savePdf());
    EXPECT_EQ(titles, QStringList({"Fehler"}));
    // An empty path from the file dialog counts as cancelling: savePdf returns false and shows
    // nothing.
    FileDialogs::setHook([](const FileRequest &) { return QString(); });
    EXPECT_FALSE(sheet.savePdf());
    EXPECT_EQ(titles.size(), 1) << "cancelled: nothing";
    // Without a printer, printSheet fails and reports a second "Fehler" box.
    EXPECT_FALSE(sheet.printSheet()) << "no printer here";
    EXPECT_EQ(titles, QStringList({"Fehler", "Fehler"}));
}

TEST_F(BaumWidgetTest, youngSheetStoresTheLitterParents)
{
    const QString mother = m_folder.addStammtier("Mutter", "weiblich");
    const QString father = m_folder.addStammtier("Vater", "männlich");
    const QString litter = m_folder.addWurf(mother, father, "01.03.2026");
    const QString young = m_folder.addJungtier(litter, "1", "Kleines", "weiblich");
    BaumWidget sheet;
    // Loading a young animal writes its litter's mother and father into the pedigree store, which
    // the next lines read back.
    sheet.setAnimal(young);
    const ELTERN_ stored = ObjectDataStore::instance().pedigree().getEltern(young);
    EXPECT_EQ(stored.mother, mother);
    EXPECT_EQ(stored.father, father);
    EXPECT_EQ(sheet.baseLines().first(), "Kleines");
    // The young animal's own depth stays 1, yet rendering draws three boxes: its own and those of
    // the two litter parents.
    EXPECT_EQ(sheet.depth(), 1);
    render(sheet);
    EXPECT_EQ(sheet.drawnBoxes().size(), 3);
}

TEST_F(BaumWidgetTest, previewSwitchesAndColoursAreStoredAtOnce)
{
    const QString animal = m_folder.addStammtier("Bella", "weiblich");
    PreBaumWidget preview(nullptr, animal);
    EXPECT_EQ(preview.windowTitle(), "Druckvorschau Stammbaum");
    BaumDesign &design = BaumDesign::instance();
    // Each action id is paired with the design key it switches, so one loop checks all three
    // switches.
    struct Case { PreBaumWidget::ActionId action; int key; };
    for (const Case &c : {Case{PreBaumWidget::UnknownSwitch, 57}, Case{PreBaumWidget::BreederSwitch, 55},
                          Case{PreBaumWidget::SignatureSwitch, 56}}) {
        SCOPED_TRACE(c.key);
        QAction *action = preview.action(c.action);
        // The switches start unchecked in a fresh design, and each trigger flips both the stored
        // value and the check mark.
        EXPECT_FALSE(action->isChecked());
        action->trigger();
        EXPECT_EQ(design.intValue(c.key), 1);
        EXPECT_TRUE(action->isChecked());
        action->trigger();
        EXPECT_EQ(design.intValue(c.key), 0);
        EXPECT_FALSE(action->isChecked());
    }
    // A switch value written directly to the design makes a newly opened preview start with that
    // action checked.
    design.setInt(57, 1);
    PreBaumWidget next(nullptr, animal);
    EXPECT_TRUE(next.action(PreBaumWidget::UnknownSwitch)->isChecked()) << "the stored state opens the next preview";

    // The colour hook stands in for the colour dialog; returning a colour chooses it and returning
    // an empty optional means the dialog was cancelled.
    ChartDialogs::setColorHook([](const QColor &) { return std::optional<QColor>(QColor("#ABCDEF")); });
    preview.action(PreBaumWidget::Branches)->trigger();
    // Chosen colours are stored as lowercase "#rrggbb" text, and the open sheet's branchColour
    // changes at once.
    EXPECT_EQ(design.stringValue(53), "#abcdef");
    EXPECT_EQ(preview.sheet()->branchColour, QColor("#abcdef"));
    ChartDialogs::setColorHook([](const QColor &) { return std::optional<QColor>(QColor(0x12, 0xAB, 0xFF)); });
    preview.action(PreBaumWidget::Background)->trigger();
    EXPECT_EQ(design.stringValue(54), "#12abff");
    ChartDialogs::setColorHook([](const QColor &) { return std::optional<QColor>(); });
    preview.action(PreBaumWidget::Background)->trigger();
    EXPECT_EQ(design.stringValue(54), "#12abff") << "cancelled: unchanged";
    // An empty hook is installed so later code does not reuse this test's colour answers.
    ChartDialogs::setColorHook({});

    // With no title or breeder dialog installed, both entries stay disabled.
    for (const auto id : {PreBaumWidget::Title, PreBaumWidget::BreederDesign})
        EXPECT_FALSE(preview.action(id)->isEnabled()) << "no dialog behind the entry";
}

TEST_F(BaumWidgetTest, TheTitleAndBreederEntriesRunTheirDialogsOnTheSheet)
{
    QList<QWidget *> parents;
    // The installed dialogs record the parent widget they are opened with; their return values
    // differ so both outcomes run through the preview.
    SheetTitleDialogs::titleBar.install([&](QWidget *parent) { parents.append(parent); return true; });
    SheetTitleDialogs::breederBlock.install([&](QWidget *parent) { parents.append(parent); return false; });
    PreBaumWidget preview(nullptr, m_folder.addStammtier("Bella", "weiblich"));
    EXPECT_TRUE(preview.action(PreBaumWidget::Title)->isEnabled());
    EXPECT_TRUE(preview.action(PreBaumWidget::BreederDesign)->isEnabled());
    preview.action(PreBaumWidget::Title)->trigger();
    preview.action(PreBaumWidget::BreederDesign)->trigger();
    // Both dialogs are opened on the sheet widget, not on the preview window.
    EXPECT_EQ(parents, (QList<QWidget *>{preview.sheet(), preview.sheet()}));
    // The installations are closed again at the end so they do not stay in place for the other
    // tests.
    SheetTitleDialogs::titleBar.close();
    SheetTitleDialogs::breederBlock.close();
}

TEST_F(BaumWidgetTest, ScreenshotOfTheSheetPreview)
{
    const QString animal = m_folder.addStammtier("Bella", "weiblich");
    // Two generations of ancestors give the screenshot branches and boxes to show.
    complete(animal, "B", 2);
    PreBaumWidget preview(nullptr, animal);
    preview.show();
    const QImage shot = preview.grab().toImage();
    // The image goes to a screenshots folder next to the test binary's folder, created first when
    // missing.
    const QString path = QCoreApplication::applicationDirPath() + "/../screenshots/pedigree-sheet-preview.png";
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(shot.save(path));
    QSet<QRgb> colours;
    // Every third pixel in both directions is sampled; more than five distinct colours means the
    // preview drew something.
    for (int y = 0; y < shot.height(); y += 3)
        for (int x = 0; x < shot.width(); x += 3)
            colours.insert(shot.pixel(x, y));
    EXPECT_GT(colours.size(), 5) << "not blank";
}

} // namespace
