// Starts the program's main window on a real X server (run under xvfb-run with
// a 1024 x 768 screen), photographs it and checks the picture.
#include "DataFolderBuilder.h"
#include "MausMain.h"
#include "ProgramSettings.h"
#include "StartUp.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

int fail(const QString &why)
{
    std::fprintf(stderr, "screenshot: %s\n", qPrintable(why));
    return 1;
}

void useHome(const QString &home)
{
    qputenv("HOME", home.toLocal8Bit());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = home + "/" + name;
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(name, dir.toLocal8Bit());
    }
}

// Neither blank nor one colour. The pages of the stack are still empty, so the
// background covers most of the window.
QString judge(const QImage &image)
{
    if (image.isNull() || image.width() < 100 || image.height() < 100)
        return QStringLiteral("no picture");
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    }
    int largest = 0;
    for (const int n : std::as_const(counts))
        largest = std::max(largest, n);
    const double share = double(largest) / (image.width() * image.height());
    if (counts.size() < 16 || share > 0.995)
        return QStringLiteral("%1 colours, the commonest covers %2 %").arg(counts.size()).arg(share * 100, 0, 'f', 1);
    return QString();
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useHome(home.path());
    QApplication app(argc, argv);
    const QString target = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("main-window.png");

    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeSystemInt(SettingId::Pfclose, 1);
    settings.writeSystemInt(SettingId::Splash, 0);
    DataFolderBuilder herd;
    const QStringList ids = herd.addSampleHerd();
    if (!herd.close())
        return fail("the data folder could not be written");
    settings.writeSystemString(SettingId::Nager, ids.first());

    StartUp startUp;
    const std::unique_ptr<MausMain> window = startUp.start(app, QCoreApplication::applicationDirPath());
    if (!window)
        return fail("the start stopped");
    if (!QTest::qWaitForWindowExposed(window.get()))
        return fail("the window was never shown");
    QTest::qWait(500);

    if (window->screen()->size() != QSize(1024, 768))
        return fail("the screen is not 1024 x 768");
    // Placed for 786 x 520; the window grows to what the animal list and the base-data page need.
    const QSize size = QSize(786, 520).expandedTo(window->minimumSizeHint());
    if (window->geometry() != QRect(QPoint((1024 - 786) / 2, (768 - 520) / 2 + 20), size) || window->isMaximized())
        return fail(QStringLiteral("not placed for 786 x 520: %1,%2 %3 x %4")
                        .arg(window->x()).arg(window->y()).arg(window->width()).arg(window->height()));
    if (window->windowTitle() != QStringLiteral("Squeakbook II **Bella**"))
        return fail("title " + window->windowTitle());

    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    QDir().mkpath(QFileInfo(target).absolutePath());
    if (!shot.save(target))
        return fail("could not save " + target);
    if (const QString wrong = judge(shot); !wrong.isEmpty())
        return fail(wrong);
    if (!window->exitus())
        return fail("the program did not end");
    std::printf("screenshot: %s\n", qPrintable(target));
    return 0;
}
