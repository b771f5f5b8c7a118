/*
 * Tests ContentStyles, the per-column cell styles kept in an INI settings store, and
 * ContentDelegate, which paints list cells and shortens their text. It also tests ConOptionsDlg,
 * the dialog that edits those styles. styleStore opens the same store the styles read, so tests
 * can check the keys written and write values directly. paintCell renders one cell into an image
 * whose pixel colours are then checked. ScriptedOptionsDlg answers the font and colour choosers,
 * and the dialog tests show that nothing is stored before ok_pressed.
 */
#include "AnimalListRow.h"
#include "AppFixture.h"
#include "ConOptionsDlg.h"
#include "ContentDelegate.h"
#include "ContentStyles.h"
#include "ObjectDataStore.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QSettings>
#include <QStandardItemModel>

namespace {

QSettings styleStore()
{
    // Style n is kept under the keys BGn, TCn, CFn and CAn for background, text colour, font and
    // alignment.
    return QSettings(QSettings::IniFormat, QSettings::UserScope, "Nagerwerk", "CON_SETT");
}

// A delegate of the given column painted into a 200 x 20 cell.
QImage paintCell(const ContentDelegate &delegate, const QString &text, int status, bool colouring, bool female,
                 bool selected)
{
    QStandardItemModel model(1, 1);
    // A fresh QStandardItemModel holds no item, so one is created; setItem gives it to the model.
    QStandardItem *item = model.item(0, 0) ? model.item(0, 0) : new QStandardItem;
    model.setItem(0, 0, item);
    item->setText(text);
    // Status, colouring and sex travel to the delegate as item data under its own roles.
    item->setData(status, ContentDelegate::StatusRole);
    item->setData(colouring ? 1 : 0, ContentDelegate::ColouringRole);
    item->setData(female, ContentDelegate::FemaleRole);
    QImage image(200, 20, QImage::Format_ARGB32);
    // Magenta shows any pixel the delegate leaves unpainted.
    image.fill(Qt::magenta);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 20);
    option.state = selected ? QStyle::State_Selected : QStyle::State_None;
    QPainter painter(&image);
    delegate.paint(&painter, option, model.index(0, 0));
    return image;
}

} // namespace

TEST(ContentStyles, FreshInstallIsWhiteWithBlackArial8LeftAligned)
{
    for (int n = 0; n < 8; ++n) {
        const CellStyle s = ContentStyles::instance().style(n);
        EXPECT_EQ(s.background, QColor(Qt::white)) << n;
        EXPECT_EQ(s.textColor, QColor(Qt::black)) << n;
        EXPECT_EQ(s.font, (DesignFont{"Arial", 8, 0, false})) << n;
        // 129 is Qt::AlignLeft (1) plus Qt::AlignVCenter (128).
        EXPECT_EQ(s.alignment, 129) << n;
    }
}

TEST(ContentStyles, StylesRoundTripThroughTheirIniStore)
{
    CellStyle s;
    // 75 is the font weight.
    s.font = DesignFont{"Courier New", 11, 75, true};
    s.background = QColor(0x12, 0xab, 0xef);
    s.textColor = QColor(200, 0, 0);
    // 132 is Qt::AlignHCenter (4) plus Qt::AlignVCenter (128).
    s.alignment = 132;
    ContentStyles::instance().setStyle(4, s);
    QSettings store = styleStore();
    EXPECT_EQ(store.value("BG4").toString(), "#12abef");
    // Colours are stored as #rrggbb, so red 200 gives "#c80000".
    EXPECT_EQ(store.value("TC4").toString(), "#c80000");
    // Fonts are stored as family#size#weight#italic, with italic written as 1.
    EXPECT_EQ(store.value("CF4").toString(), "Courier New#11#75#1");
    EXPECT_EQ(store.value("CA4").toInt(), 132);
    EXPECT_EQ(ContentStyles::instance().style(4), s);
    EXPECT_EQ(ContentStyles::instance().style(3).alignment, 129) << "other styles keep theirs";
}

TEST(ContentStyles, EveryReadSeesTheStoreAndIndex8IsStyle1)
{
    ContentStyles &styles = ContentStyles::instance();
    QSettings store = styleStore();
    store.setValue("CF3", "Courier");
    store.setValue("BG1", "#00ff00");
    store.sync();
    // A font text with the family only leaves size and weight at 0; the value written a moment ago
    // is seen, so styles are read from the store on every call.
    EXPECT_EQ(styles.style(3).font, (DesignFont{"Courier", 0, 0, false}));
    // Index 8 reads the keys of style 1.
    EXPECT_EQ(styles.style(8).background, QColor(0, 255, 0));
    store.setValue("CF3", "");
    store.sync();
    EXPECT_EQ(styles.font(3), (DesignFont{"Arial", 8, 0, false})) << "an empty font text gives Arial 8";
}

TEST(ContentDelegate, ShortenedTextIsTheLongestFittingStartLessTwoCharacters)
{
    const QFontMetrics metrics(QFont("Arial", 10));
    const QString text = "Wunderhübsche Meerschweinchendame vom Lindenhof";
    // The rule of the step-by-step search the bisection replaces.
    auto stepwise = [&](int width) {
        if (metrics.horizontalAdvance(text) <= width)
            return text;
        QString t = text;
        while (!t.isEmpty() && metrics.horizontalAdvance(t) > width)
            t.chop(1);
        // After cutting to fit, two more characters go to make room for "...". At widths -5 and 0
        // everything is cut, so the result is "..." alone.
        t.chop(2);
        return t + "...";
    };
    // The full width must return the whole text, and one pixel less must shorten it.
    for (int width : {-5, 0, 3, 20, 57, 100, 171, 250, metrics.horizontalAdvance(text),
                      metrics.horizontalAdvance(text) - 1, 2000})
        EXPECT_EQ(ContentDelegate::shortened(text, metrics, width), stepwise(width)) << width;
    // An empty text stays empty rather than becoming "...".
    EXPECT_EQ(ContentDelegate::shortened(QString(), metrics, 10), QString());
}

struct MarkerCase
{
    const char *name;
    int status;
    bool colouring;
    bool female;
    QColor marker;
};

class DelegateMarkers : public ::testing::TestWithParam<MarkerCase>
{
};

TEST_P(DelegateMarkers, NameCellMarkerAndStripHaveTheStatusColour)
{
    const MarkerCase c = GetParam();
    // Column 0 is the name column, the one that draws the marker.
    ContentDelegate name(nullptr, 0);
    const QImage image = paintCell(name, QString(), c.status, c.colouring, c.female, false);
    // (19, 19) lies inside the square of the cell's 20-pixel height and (26, 10) lies outside it;
    // the strip is tested at row 1.
    EXPECT_EQ(image.pixelColor(19, 19), c.marker) << "corner square of the cell's height";
    EXPECT_EQ(image.pixelColor(150, 1), c.marker) << "strip across the top";
    EXPECT_EQ(image.pixelColor(150, 10), QColor(Qt::white)) << "background below the strip";
    EXPECT_EQ(image.pixelColor(26, 10), QColor(Qt::white)) << "the square ends at the cell height";
}

// Colouring changes the two cases shown for statuses 0 and 1. Statuses 2 and 5 share one colour, 3
// is grey either way, and an unknown status falls back to the standard green even with colouring
// on.
INSTANTIATE_TEST_SUITE_P(
    Statuses, DelegateMarkers,
    ::testing::Values(MarkerCase{"ColouredFemaleBreeding", 1, true, true, QColor(255, 223, 223)},
                      MarkerCase{"ColouredMaleStandard", 0, true, false, QColor(217, 236, 255)},
                      MarkerCase{"Standard", 0, false, true, QColor(213, 255, 213)},
                      MarkerCase{"Breeding", 1, false, false, QColor(255, 217, 217)},
                      MarkerCase{"HandedOver", 2, true, true, QColor(225, 225, 255)},
                      MarkerCase{"ForSale", 5, false, false, QColor(225, 225, 255)},
                      MarkerCase{"DeceasedColoured", 3, true, true, QColor(108, 108, 108)},
                      MarkerCase{"Deceased", 3, false, false, QColor(108, 108, 108)},
                      MarkerCase{"GoneAndDeceased", 4, false, true, QColor(157, 79, 79)},
                      MarkerCase{"Unknown", 9, true, true, QColor(213, 255, 213)}),
    [](const auto &info) { return std::string(info.param.name); });

TEST(ContentDelegate, SelectedCellsAreYellowWithDarkBlueTextWhateverTheStyle)
{
    CellStyle loud;
    loud.font = DesignFont{"DejaVu Sans", 14, 75, false};
    loud.background = Qt::black;
    loud.textColor = Qt::green;
    // A loud style on columns 0 and 3 shows that selection overrides both its background and its
    // text colour.
    ContentStyles::instance().setStyle(0, loud);
    ContentStyles::instance().setStyle(3, loud);
    for (int column : {0, 3}) {
        const ContentDelegate delegate(nullptr, column);
        const QImage image = paintCell(delegate, "IIIIIIII", 3, false, false, true);
        EXPECT_EQ(image.pixelColor(19, 19), QColor(Qt::yellow)) << column;
        EXPECT_EQ(image.pixelColor(195, 10), QColor(Qt::yellow)) << column;
        bool blue = false, green = false;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = 0; y < image.height(); ++y) {
                // The text "IIIIIIII" must show dark blue pixels and none of the style's green.
                blue = blue || image.pixelColor(x, y) == QColor(Qt::darkBlue);
                green = green || image.pixelColor(x, y) == QColor(Qt::green);
            }
        }
        EXPECT_TRUE(blue) << column;
        EXPECT_FALSE(green) << column;
        const QImage plain = paintCell(delegate, "", 3, false, false, false);
        // Unselected and with no text, the far right pixel shows the style's black background.
        EXPECT_EQ(plain.pixelColor(195, 10), QColor(Qt::black)) << "unselected: the style's background";
    }
}

TEST(ContentDelegate, RowsAre20PixelsTallerThanTheOption)
{
    const ContentDelegate delegate(nullptr, 2);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 80, 0);
    // The option's height of 0 plus 20 gives 20; the width of 80 is kept.
    EXPECT_EQ(delegate.sizeHint(option, QModelIndex()), QSize(80, 20));
}

namespace {

// The font and colour dialogs answered from the test.
class ScriptedOptionsDlg : public ConOptionsDlg
{
public:
    using ConOptionsDlg::ConOptionsDlg;
    // An invalid colour stands for a cancelled colour dialog.
    QColor colour;
    // An empty optional stands for a cancelled font dialog.
    std::optional<QFont> font;

protected:
    std::optional<QFont> chooseFont(const QFont &) override { return font; }
    QColor chooseColour(const QColor &) override { return colour; }
};

class ConOptionsDlgTest : public AppTest
{
protected:
    QStringList sampleNames(const ConOptionsDlg &dialog) const
    {
        QStringList names;
        // Names come from the Name column of each row of the dialog's sample model.
        for (int row = 0; row < dialog.sampleModel()->rowCount(); ++row)
            names.append(dialog.sampleModel()->item(row, AnimalListRow::Name)->text());
        return names;
    }
    DataFolderBuilder herd;
};

} // namespace

TEST_F(ConOptionsDlgTest, FewAnimalsGiveTheFourMadeUpSamples)
{
    herd.addStammtier("Bella", "weiblich");
    ConOptionsDlg dialog(nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Einstellungen - Inhaltsverzeichnis");
    // One stored animal is too few, so four made-up samples are shown instead.
    EXPECT_EQ(sampleNames(dialog), QStringList({"Jessy0", "Tassilo1", "Jessy2", "Tassilo9"}));
    QStringList dates, cages;
    for (int row = 0; row < 4; ++row) {
        dates.append(dialog.sampleModel()->item(row, AnimalListRow::Birth)->text());
        cages.append(dialog.sampleModel()->item(row, AnimalListRow::Cage)->text());
    }
    EXPECT_EQ(dates, QStringList({"2007/00/10", "2007/01/11", "2007/02/14", "2007/03/19"}));
    EXPECT_EQ(cages[0], "Stall, Nr.1, Hinterzimmer") << "row 0 overwrites the one stored animal";
    EXPECT_EQ(cages[3], "Stall, Nr.3, Hinterzimmer");
    // Row 2 is marked female, and row 1 carries status 0.
    EXPECT_TRUE(dialog.sampleModel()->item(2, AnimalListRow::Name)->data(ContentDelegate::FemaleRole).toBool());
    EXPECT_EQ(dialog.sampleModel()->item(1, AnimalListRow::Name)->data(ContentDelegate::StatusRole).toInt(), 0);
}

TEST_F(ConOptionsDlgTest, MoreAnimalsShowAtMostSixOfThem)
{
    for (const char *name : {"A", "B", "C", "D", "E", "F", "G"})
        herd.addStammtier(name, "weiblich");
    ConOptionsDlg dialog(nullptr);
    // Of seven animals, the first six are shown.
    EXPECT_EQ(sampleNames(dialog), QStringList({"A", "B", "C", "D", "E", "F"}));
}

TEST_F(ConOptionsDlgTest, AlignmentIsStoredForTheChosenColumnOnlyOnApply)
{
    ConOptionsDlg dialog(nullptr);
    dialog.colSelect(3);
    // Choosing entry 3 reports currentColumn() 4, yet the choice is stored under style 3.
    EXPECT_EQ(dialog.currentColumn(), 4);
    dialog.alignmentButtons()->button(1)->click();
    EXPECT_FALSE(styleStore().contains("CA3")) << "nothing is written before \"&Übernehmen\"";
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    QSettings store = styleStore();
    // Button 1 gives 132, centred. CA2 reads 129 rather than the 0 of a missing key, so applying
    // also stores the columns left untouched.
    EXPECT_EQ(store.value("CA3").toInt(), 132);
    EXPECT_EQ(store.value("CA2").toInt(), 129);
    EXPECT_EQ(ContentStyles::instance().style(3).alignment, 132);
}

TEST_F(ConOptionsDlgTest, ApplyWithoutChangesStoresNothing)
{
    ScriptedOptionsDlg dialog(nullptr);
    dialog.colour = QColor(); // cancelled
    dialog.setBgColor();
    dialog.colour = Qt::white; // the same colour again
    dialog.setBgColor();
    dialog.font.reset();
    dialog.setLVFont();
    dialog.ok_pressed();
    // A cancelled colour, the same colour again and a cancelled font count as no change: the
    // dialog is rejected and the store gets no key at all.
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_TRUE(styleStore().allKeys().isEmpty());
}

TEST_F(ConOptionsDlgTest, ColoursAndFontGoToTheCurrentColumn)
{
    ScriptedOptionsDlg dialog(nullptr);
    dialog.colSelect(1);
    // Selecting column 1 hides the Name column of the sample view and shows Birth.
    EXPECT_TRUE(dialog.sampleView()->isColumnHidden(AnimalListRow::Name));
    EXPECT_FALSE(dialog.sampleView()->isColumnHidden(AnimalListRow::Birth));
    dialog.colour = QColor(10, 20, 30);
    dialog.setBgColor();
    dialog.colour = QColor(200, 100, 0);
    dialog.setTxtColor();
    dialog.font = QFont("DejaVu Serif", 12, QFont::Bold);
    dialog.setLVFont();
    dialog.ok_pressed();
    const CellStyle s = ContentStyles::instance().style(1);
    EXPECT_EQ(s.background, QColor(10, 20, 30));
    EXPECT_EQ(s.textColor, QColor(200, 100, 0));
    // The bold font is stored with weight 75.
    EXPECT_EQ(s.font, (DesignFont{"DejaVu Serif", 12, 75, false}));
    // Column 0 keeps its white background.
    EXPECT_EQ(ContentStyles::instance().style(0).background, QColor(Qt::white));
}

TEST_F(ConOptionsDlgTest, RestoringTheDefaultsIsStoredOnlyOnApply)
{
    CellStyle loud;
    loud.background = Qt::black;
    loud.alignment = 130;
    ContentStyles::instance().setStyle(2, loud);
    ConOptionsDlg dialog(nullptr);
    // Resetting only changes the dialog; the stored style stays as it was until ok_pressed.
    dialog.resetAllEntries();
    EXPECT_EQ(ContentStyles::instance().style(2), loud) << "nothing stored yet";
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    // After applying, all eight styles equal a default CellStyle.
    for (int n = 0; n < 8; ++n)
        EXPECT_EQ(ContentStyles::instance().style(n), CellStyle()) << n;
}
