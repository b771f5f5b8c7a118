// Starts the program's main window on a real X server (run under xvfb-run with
// a 1024 x 768 screen), photographs it and checks the picture.
#include "DataFolderBuilder.h"
#include "MausMain.h"
#include "ProgramSettings.h"
#include "Screenshot.h"
#include "StartUp.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    // The temporary directory and everything written into it are deleted when main returns.
    QTemporaryDir home;
    screenshot::useHome(home.path());
    QApplication app(argc, argv);
    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("main-window.png");

    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeSystemInt(SettingId::Pfclose, 1);
    settings.writeSystemInt(SettingId::Splash, 0);
    DataFolderBuilder herd;
    const QStringList ids = herd.addSampleHerd();
    if (!herd.close())
        return screenshot::fail("the data folder could not be written");
    // Stores the first sample animal's id under SettingId::Nager before the start runs; the title
    // check below expects Bella.
    settings.writeSystemString(SettingId::Nager, ids.first());

    StartUp startUp;
    // A null window means the start ended without a main window.
    const std::unique_ptr<MausMain> window = startUp.start(app, QCoreApplication::applicationDirPath());
    if (!window)
        return screenshot::fail("the start stopped");
    if (!QTest::qWaitForWindowExposed(window.get()))
        return screenshot::fail("the window was never shown");
    // QTest::qWait keeps handling events for half a second after exposure, so pending layout and
    // paint events are processed before the window is measured.
    QTest::qWait(500);

    if (window->screen()->size() != QSize(1024, 768))
        return screenshot::fail("the screen is not 1024 x 768");
    // Placed for 786 x 520; the window grows to what the animal list and the base-data page need.
    const QSize size = QSize(786, 520).expandedTo(window->minimumSizeHint());
    // Worked numbers: x = (1024 - 786) / 2 = 119 and y = (768 - 520) / 2 + 20 = 144. The size
    // stays 786 x 520 unless the minimum size hint is larger in either dimension, and a maximised
    // window fails as well.
    if (window->geometry() != QRect(QPoint((1024 - 786) / 2, (768 - 520) / 2 + 20), size) || window->isMaximized())
        return screenshot::fail(QStringLiteral("not placed for 786 x 520: %1,%2 %3 x %4")
                        .arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height()));
    if (window->windowTitle() != QStringLiteral("Squeakbook II **Bella**"))
        return screenshot::fail("title " + window->windowTitle());

    // Grabbing by winId photographs the window as the X server shows it.
    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    // A failed keep ends with exit code 1 without calling fail.
    if (!screenshot::keep(shot, target))
        return 1;
    // The run counts as passed only if exitus reports that the program ended.
    if (!window->exitus())
        return screenshot::fail("the program did not end");
    return 0;
}
