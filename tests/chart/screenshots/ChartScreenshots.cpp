// Shows each page of the chart window with a small statistic and saves a
// screenshot of it into the folder given as argument. Fails when a picture
// stays blank. Run under Xvfb where it is available.
#include "AppPaths.h"
#include "MainWindow.h"
#include "Screenshot.h"
#include "ShowChart.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {
// Statistic text for showChart: labelled title, subtitle and footer lines, then a tab-separated
// header row and one row per category. The sexes table has one value column; the ages table has
// two.
const char *const sexesText = "Title: Sexes\nSubTitle: of the stock\nFooter: Date: 12.12.2026\n"
                              "Sex/Animals\tAnimals\nfemale\t12\nmale\t5\ncastrate\t2\n";
const char *const agesText = "Title: Age Structure\nSubTitle: of the stock\nFooter: Date: 12.12.2026\n"
                             "Age/Months\tFemales\tMales\n0-6\t4\t2\n7-12\t6\t3\n13-24\t5\t4\n25-36\t2\t1\n"
                             ">36\t1\t0\n";

// Switches the window to the page and waits 200 ms before grabbing. It returns keep's result, so a
// rejected or unsaved picture makes it false.
bool shoot(MainWindow &window, MainWindow::Page page, const QString &path)
{
    window.chartChanged(page);
    QTest::qWait(200);
    return screenshot::keep(screenshot::grab(window), path);
}
} // namespace

int main(int argc, char **argv)
{
    // Static, so the temporary home is removed only after main returns, when the QApplication is
    // already gone.
    static QTemporaryDir home;
    screenshot::useHome(home.path());
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("chart-screenshots");
    QDir().mkpath(folder);
    AppPaths::instance().init(home.path() + QStringLiteral("/Quiekhaus"));

    MainWindow &window = MainWindow::instance();
    window.resize(700, 520);
    showChart(QString::fromUtf8(sexesText));
    // Grabbing a window that was never exposed gives nothing useful, so the program exits with 1
    // before any shot.
    if (!QTest::qWaitForWindowExposed(&window)) {
        std::fprintf(stderr, "the chart window was not shown\n");
        return 1;
    }
    bool ok = shoot(window, MainWindow::PiePage, folder + QStringLiteral("/pie.png"));
    showChart(QString::fromUtf8(agesText));
    // Calling shoot before "&& ok" means every page is still shot after an earlier failure; "ok &&
    // shoot" would short-circuit and skip the remaining pages.
    ok = shoot(window, MainWindow::LinePage, folder + QStringLiteral("/line.png")) && ok;
    ok = shoot(window, MainWindow::ColPage, folder + QStringLiteral("/column.png")) && ok;
    ok = shoot(window, MainWindow::TablePage, folder + QStringLiteral("/table.png")) && ok;
    return ok ? 0 : 1;
}
