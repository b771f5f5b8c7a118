/*
 * Drives the chart main window as a user would, with hooks answering in place of the file,
 * message, font and colour dialogs. The ChartWindow fixture points the paths at the test
 * installation and records every message box in a shared list, answering each with button 0. Tests
 * load chart texts through showChart or files through recreateDia and openDia, and trigger menu
 * and toolbar actions by their visible texts. They then check the stored settings, the current
 * page, the drawn pictures and the files written. The window is a singleton, and
 * SingletonRegistry::resetAll stands for a new run of the program.
 */
#include "ChartDialogs.h"
#include "ChartFixture.h"
#include "ChartSettings.h"
#include "ColChart.h"
#include "DataTable.h"
#include "DiaData.h"
#include "FileDialogs.h"
#include "LegacyText.h"
#include "MainWindow.h"
#include "MessageBoxes.h"
#include "OptionsColorDlg.h"
#include "ShowChart.h"
#include "SingletonRegistry.h"
#include "WidgetForCol.h"
#include "WidgetForLine.h"
#include "WidgetForPie.h"
#include "XPieWidget.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

using chartfixture::chartText;

namespace {
// The entry of a menu, found by the titles on the way ("&Optionen", "Schriftart für", "Titel").
QAction *menuAction(const QStringList &path)
{
    // Each title is looked up among the actions of the level reached so far, starting at the menu
    // bar, and the first match wins. A missing title gives nullptr, as does a further title under
    // an entry without a submenu.
    QList<QAction *> actions = MainWindow::instance().menuBar()->actions();
    QAction *found = nullptr;
    for (const QString &text : path) {
        found = nullptr;
        for (QAction *action : actions) {
            if (action->text() == text) {
                found = action;
                break;
            }
        }
        if (!found)
            return nullptr;
        actions = found->menu() ? found->menu()->actions() : QList<QAction *>();
    }
    return found;
}

QList<MessageRequest> &boxes()
{
    // A function-local static, so the hook lambda, which captures nothing, can still reach the
    // list.
    static QList<MessageRequest> list;
    return list;
}

void answerBoxes()
{
    boxes().clear();
    // Every box is recorded in order and answered with 0. The list is cleared first, so counts
    // start from zero in each test.
    MessageBoxes::setHook([](const MessageRequest &request) {
        boxes().append(request);
        return 0;
    });
}

void answerFiles(const QString &path)
{
    // Every file dialog gets the same path, whatever it asks for.
    FileDialogs::setHook([path](const FileRequest &) { return path; });
}

// Whether the column chart, drawn into a picture, uses the colour.
bool columnsUse(const QColor &colour)
{
    // Returns false when the column page holds no chart. Otherwise the chart is drawn into a 400
    // by 300 white image, and a single exactly matching pixel is enough.
    ColChart *chart = MainWindow::instance().colPage()->chart();
    if (!chart)
        return false;
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    chart->draw(painter);
    painter.end();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                return true;
        }
    }
    return false;
}

// Two rows with two series, and one row with one series; the one-row case is the one that enables
// the pie menu.
const QString twoByTwo = chartText(QStringLiteral("Month/Euro\tIncome\tExpense"), {"Jan\t3\t4", "Feb\t5\t1"});
const QString oneRow = chartText(QStringLiteral("Sex\tAnimals"), {"female\t4"});
} // namespace

class ChartWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Points the paths at the test installation and starts every test with an empty box list.
        m_graphics = chartfixture::useInstallation();
        answerBoxes();
    }

    MainWindow &window() { return MainWindow::instance(); }

    // Runs the colour dialog of the window, chooses (1, 2, 3) for the first series and closes it.
    void changeFirstSeriesColour(bool accept)
    {
        // The colour hook answers (1, 2, 3) whatever colour it is offered.
        ChartDialogs::setColorHook([](const QColor &) { return QColor(1, 2, 3); });
        // The zero-delay timer fires only once colorOptions has opened its modal dialog and is
        // running its event loop. The lambda can then press the first series button and accept or
        // reject from inside.
        QTimer::singleShot(0, [accept] {
            auto *dialog = qobject_cast<OptionsColorDlg *>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->colorButton(1)->click();
            if (accept)
                dialog->ok_pressed();
            else
                dialog->reject();
        });
        // Returns only after the timer lambda has closed the dialog.
        window().colorOptions();
    }

    QString m_graphics;
};

TEST_F(ChartWindow, EmptyTextShowsTheEmptyWindowWithThePieMenuDisabled)
{
    // An empty text opens the window on the pie page. The pie menu and page action are disabled,
    // though the action stays checked.
    showChart(QString());
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(window().stack()->currentWidget(), window().piePage());
    EXPECT_FALSE(window().pieMenu()->isEnabled());
    EXPECT_FALSE(window().pageAction(MainWindow::PiePage)->isEnabled());
    EXPECT_TRUE(window().pageAction(MainWindow::PiePage)->isChecked());
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Squeakchart - Diagrams/Charts"));
    EXPECT_EQ(window().pos(), QPoint(40, 40));
}

TEST_F(ChartWindow, OpensWideEnoughForEveryMenuOfItsBar)
{
    showChart(QString());
    QCoreApplication::processEvents();
    QMenuBar *bar = window().menuBar();
    EXPECT_GE(window().width(), 450);
    // Qt's menu bar shows this extension button when menus do not fit. It must be absent or
    // hidden, and every menu must lie inside the bar.
    const auto *fold = bar->findChild<QToolButton *>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_TRUE(!fold || !fold->isVisible()) << "no menu behind the extension button";
    for (QAction *menu : bar->actions()) {
        const QRect place = bar->actionGeometry(menu);
        EXPECT_TRUE(place.isValid() && bar->rect().contains(place)) << menu->text().toStdString();
    }
}

struct LoadCase
{
    const char *name;
    QStringList rows;
    bool pie;
    bool line;
    bool column;
};

class ChartWindowLoads : public ChartWindow, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(ChartWindowLoads, ChoosesThePagesAndShowsTheColumns)
{
    // Every case opens on the column page, and the table's source is whatever the window currently
    // shows.
    showChart(chartText(QStringLiteral("A/B\tS1\tS2"), GetParam().rows));
    EXPECT_EQ(window().pieMenu()->isEnabled(), GetParam().pie);
    EXPECT_EQ(window().pageAction(MainWindow::PiePage)->isEnabled(), GetParam().pie);
    EXPECT_EQ(window().lineLoaded(), GetParam().line);
    EXPECT_EQ(window().linePage()->holdsChart(), GetParam().line);
    EXPECT_EQ(window().colLoaded(), GetParam().column);
    EXPECT_EQ(window().stack()->currentWidget(), window().colPage());
    EXPECT_TRUE(window().pageAction(MainWindow::ColPage)->isChecked());
    EXPECT_EQ(window().dataTable()->source(), window().currentSource());
}

// Only a single row enables the pie, while sixteen rows still load the line and column charts. A
// decimal comma in row three leaves the column chart loaded but not the line chart.
INSTANTIATE_TEST_SUITE_P(Cases, ChartWindowLoads, ::testing::Values(
    LoadCase{"TwoRowsTwoValues", {"a\t1\t2", "b\t3\t4"}, false, true, true},
    LoadCase{"SixteenRows", chartfixture::numberedRows(16), false, true, true},
    LoadCase{"CommaInRowThree", {"a\t1", "b\t2", "c\t2,5"}, false, false, true},
    LoadCase{"OneRow", {"a\t1"}, true, false, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(ChartWindow, ToolbarSwitchesPages)
{
    showChart(oneRow);
    window().pageAction(MainWindow::TablePage)->trigger();
    EXPECT_EQ(window().stack()->currentWidget(), window().dataTable());
    window().pageAction(MainWindow::PiePage)->trigger();
    EXPECT_EQ(window().stack()->currentWidget(), window().piePage());
}

TEST_F(ChartWindow, MenuEntriesStoreTheirSettings)
{
    showChart(twoByTwo);
    ChartSettings &settings = ChartSettings::instance();

    // The stored marker size is not the number in the entry's label. Picking a line chart entry
    // also switches to the line page.
    menuAction({"&Liniendiagramm", "&Marker", "Größe 5"})->trigger();
    EXPECT_EQ(settings.intValue(ChartSettings::MarkerSize), 7);
    EXPECT_EQ(window().stack()->currentWidget(), window().linePage());

    QAction *columnTitle = menuAction({"&Säulendiagramm", "Titel"});
    ASSERT_TRUE(columnTitle->isChecked());
    // The title entry toggles: the first trigger stores 0 and the second stores 1 again.
    columnTitle->trigger();
    EXPECT_EQ(settings.intValue(ChartSettings::ColTitle), 0);
    columnTitle->trigger();
    EXPECT_EQ(settings.intValue(ChartSettings::ColTitle), 1);

    menuAction({"&Liniendiagramm", "Horizontale Gitternetzlinie"})->trigger();
    EXPECT_EQ(settings.intValue(ChartSettings::LineHorizontalGrid), 0);

    // The x-label entry stores 0, and the column page still holds a chart afterwards.
    menuAction({"&Optionen", "x-Achsen Beschriftung", "links anzeigen"})->trigger();
    EXPECT_EQ(settings.intValue(ChartSettings::XLabelsHorizontal), 0);
    EXPECT_TRUE(window().colPage()->holdsChart());
}

TEST_F(ChartWindow, PieMenuStoresAndPassesItsFlags)
{
    showChart(oneRow);
    ChartSettings &settings = ChartSettings::instance();
    menuAction({"&Kreisdiagramm", "&Segmentabstand", "stark"})->trigger();
    EXPECT_EQ(settings.intValue(ChartSettings::PieGap), 3);
    menuAction({"&Kreisdiagramm", "&Beschreibung", "Prozente"})->trigger();
    EXPECT_EQ(settings.intValue(ChartSettings::PieLabels), 3);
    menuAction({"&Kreisdiagramm", "&Legende", "ausblenden"})->trigger();
    EXPECT_EQ(settings.intValue(ChartSettings::PieLegend), 2);
    // The three choices, stored as 3, 3 and 2, combine into GapStrong, LabelPercent and LegendNone
    // on the pie of the pie page.
    EXPECT_EQ(window().piePage()->chart()->flags(), PieLayout::GapStrong | PieLayout::LabelPercent | PieLayout::LegendNone);
}

TEST_F(ChartWindow, MenuEntriesStartFromTheSettings)
{
    // Settings written before the window is first looked up decide which entries start checked.
    ChartSettings::instance().setInt(ChartSettings::ColUnits, 0);
    ChartSettings::instance().setInt(ChartSettings::MarkerSize, 9);
    EXPECT_FALSE(menuAction({"&Säulendiagramm", "Einheiten d. Achsen"})->isChecked());
    EXPECT_TRUE(menuAction({"&Säulendiagramm", "Titel"})->isChecked());
    EXPECT_TRUE(menuAction({"&Liniendiagramm", "&Marker", "Größe 6"})->isChecked());
    EXPECT_TRUE(menuAction({"&Kreisdiagramm", "&Beschreibung", "Werte"})->isChecked());
}

TEST_F(ChartWindow, FontEntriesStoreAndApplyTheFont)
{
    showChart(twoByTwo);
    const QFont chosen(QStringLiteral("Liberation Serif"), 17);
    // The caption entry stores the chosen font, and the column document's unit font takes it too.
    // The pie label font stays at 9.
    ChartDialogs::setFontHook([&chosen](const QFont &) { return chosen; });
    menuAction({"&Optionen", "Schriftart für", "Beschriftung"})->trigger();
    EXPECT_EQ(ChartSettings::instance().font(ChartSettings::AxisCaptionFont).pointSize(), 17);
    EXPECT_EQ(window().colPage()->document()->unitFont().pointSize(), 17);
    EXPECT_EQ(ChartSettings::instance().font(ChartSettings::PieLabelFont).pointSize(), 9);

    // A hook returning nullopt means no font was chosen, so the title font stays at its default
    // size of 12.
    ChartDialogs::setFontHook([](const QFont &) { return std::nullopt; });
    menuAction({"&Optionen", "Schriftart für", "Titel"})->trigger();
    EXPECT_EQ(ChartSettings::instance().font(ChartSettings::TitleFont).pointSize(), 12);
}

TEST_F(ChartWindow, ColourChangeThenCancelKeepsTheColourButNotTheCharts)
{
    showChart(twoByTwo);
    // Cancelling keeps the colour already written to setting 15, yet the drawn columns stay in
    // their previous red.
    changeFirstSeriesColour(false);
    EXPECT_EQ(ChartSettings::instance().color(15), QColor(1, 2, 3));
    EXPECT_TRUE(columnsUse(QColor(255, 0, 0)));
    EXPECT_FALSE(columnsUse(QColor(1, 2, 3)));
}

TEST_F(ChartWindow, AcceptedColourChangeRebuildsTheCharts)
{
    const QString path = chartfixture::writeFile("c.adg", LegacyText::encode(twoByTwo));
    // Loading from a file makes the path the source, and the source survives the rebuild after the
    // accepted change.
    window().recreateDia(path, false);
    changeFirstSeriesColour(true);
    EXPECT_TRUE(columnsUse(QColor(1, 2, 3)));
    EXPECT_TRUE(window().linePage()->holdsChart());
    EXPECT_EQ(window().colPage()->source(), path);
}

TEST_F(ChartWindow, ReopensAtItsStoredSize)
{
    showChart(QString());
    // Closing stores the size. After resetAll a new window reopens at 600 by 400 but at the fixed
    // position (40, 40).
    window().resize(600, 400);
    window().close();
    EXPECT_FALSE(window().isVisible());
    EXPECT_EQ(ChartSettings::instance().intValue(ChartSettings::WindowWidth), 600);
    EXPECT_EQ(ChartSettings::instance().intValue(ChartSettings::WindowHeight), 400);
    SingletonRegistry::resetAll(); // a new run
    showChart(QString());
    EXPECT_EQ(window().size(), QSize(600, 400));
    EXPECT_EQ(window().pos(), QPoint(40, 40));
}

TEST_F(ChartWindow, PictureWithUpperCaseEndingGetsPngAppended)
{
    showChart(twoByTwo);
    window().resize(500, 400);
    // The upper-case ending does not count as .png, so .png is appended and one format box
    // appears. The later y.bmp keeps its name and shows no box.
    answerFiles(m_graphics + QStringLiteral("x.PNG"));
    window().saveAsPix();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first().title, QStringLiteral("Grafikformat"));
    QFile file(m_graphics + QStringLiteral("x.PNG.png"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The first eight bytes must be the standard PNG signature.
    EXPECT_TRUE(file.read(8).startsWith("\x89PNG\r\n\x1a\n"));
    file.close();
    EXPECT_FALSE(QImage(file.fileName(), "PNG").isNull());

    answerFiles(m_graphics + QStringLiteral("y.bmp"));
    window().saveAsPix();
    EXPECT_FALSE(QImage(m_graphics + QStringLiteral("y.bmp"), "BMP").isNull());
    EXPECT_EQ(boxes().size(), 1);
}

TEST_F(ChartWindow, PictureOfAnEmptyPageIsReportedAsAFailure)
{
    showChart(QString());
    // A picture of the empty pie page brings the error box and writes no file.
    answerFiles(m_graphics + QStringLiteral("empty.png"));
    window().saveAsPix();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first().text, QStringLiteral("Beim Erstellen der Grafik ist ein Fehler aufgetreten!"));
    EXPECT_FALSE(QFile::exists(m_graphics + QStringLiteral("empty.png")));
}

TEST_F(ChartWindow, SavingValuesWritesTheLoadedText)
{
    answerFiles(m_graphics + QStringLiteral("werte"));
    // With nothing loaded, saving only shows a box.
    window().saveAs();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first().title, QStringLiteral("Oupss..."));

    showChart(twoByTwo);
    window().saveAs();
    const Result<QString> saved = LegacyText::readFile(m_graphics + QStringLiteral("werte.adg"));
    ASSERT_TRUE(saved);
    EXPECT_EQ(*saved, twoByTwo);

    // An existing file is replaced.
    showChart(oneRow);
    // Replacing the file adds no box, so the count stays at one.
    window().saveAs();
    EXPECT_EQ(*LegacyText::readFile(m_graphics + QStringLiteral("werte.adg")), oneRow);
    EXPECT_EQ(boxes().size(), 1);

    // A path in a missing folder fails with a second box, titled as an error.
    answerFiles(QStringLiteral("/nonexistent/folder/werte.adg"));
    window().saveAs();
    ASSERT_EQ(boxes().size(), 2);
    EXPECT_EQ(boxes().last().title, QStringLiteral("Fehler"));
}

TEST_F(ChartWindow, SavingValuesCopiesAnOpenedFile)
{
    // The file holds single-byte text, and the saved copy must hold exactly these bytes.
    const QString path = chartfixture::writeFile("opened.adg", "Title:Gr\xf6\xdf" "e\nSubTitle:\nFooter:\nA\tS\na\t1\n");
    answerFiles(path);
    window().openDia();
    EXPECT_EQ(window().currentSource(), path);
    answerFiles(m_graphics + QStringLiteral("copy.adg"));
    window().saveAs();
    QFile copy(m_graphics + QStringLiteral("copy.adg"));
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), QByteArray("Title:Gr\xf6\xdf" "e\nSubTitle:\nFooter:\nA\tS\na\t1\n"));
}

TEST_F(ChartWindow, DeletingAChartFile)
{
    const QString path = chartfixture::writeFile("old.adg", "x");
    answerFiles(path);
    // The first delete removes the file without a box. Deleting the same path again fails and
    // shows one error box.
    window().deleteDia();
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(boxes().isEmpty());
    window().deleteDia();
    ASSERT_EQ(boxes().size(), 1);
    EXPECT_EQ(boxes().first().title, QStringLiteral("Fehler"));
}

TEST_F(ChartWindow, EditedTableRedrawsTheChartsFromTheTempFile)
{
    showChart(twoByTwo);
    DataTable *table = window().dataTable();
    table->titleField()->setText(QStringLiteral("Edited"));
    // refreshDias writes the temp file, and the column document then shows the edited title
    // without the space that a typed title would lack anyway.
    table->refreshDias();
    EXPECT_EQ(window().colPage()->document()->title(), QStringLiteral("Edited"));
    // The table keeps its edits; it is not loaded again from the file it wrote.
    EXPECT_TRUE(table->isModified());
}

TEST_F(ChartWindow, MissingFileIsIgnored)
{
    showChart(oneRow);
    // A missing file leaves the text loaded before as the current source.
    window().recreateDia(QStringLiteral("/nonexistent/x.adg"), false);
    EXPECT_EQ(window().currentSource(), oneRow);
}
