/*
 * Photographs widgets for the screenshot programs and rejects pictures that look undrawn. useHome
 * has to run before the application starts, so that the program's settings land in a fresh folder.
 * shoot shows, grabs and hides a window, then passes the picture to keep. keep saves the picture
 * and judges it with blankness. Every problem is printed on stderr, and the boolean results and
 * fail's exit code let main report failure.
 */
#include "Screenshot.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace screenshot {

void useHome(const QString &home)
{
    qputenv("HOME", home.toLocal8Bit());
    // Each XDG folder is made under the new home with its own variable name, and readable only by
    // its owner.
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = home + QLatin1Char('/') + QLatin1String(name);
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(name, dir.toLocal8Bit());
    }
}

QImage grab(QWidget &window)
{
    QPixmap picture;
    // The screen grab by window id comes first; the widget paints itself only when there is no
    // screen or the grab comes back null.
    if (QScreen *screen = window.screen())
        picture = screen->grabWindow(window.winId());
    if (picture.isNull())
        picture = window.grab();
    return picture.toImage();
}

QString blankness(const QImage &image, double maxShare)
{
    // Pictures smaller than 100 pixels in either direction count as missing.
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
    // With 200 × 200 = 40000 pixels, a colour covering 39900 of them gives 0.9975, which is above
    // the default 0.995 and counts as blank, as does any picture with fewer than 16 colours.
    const double share = double(largest) / (double(image.width()) * image.height());
    if (counts.size() < 16 || share > maxShare)
        return QStringLiteral("%1 colours, the commonest covers %2 %")
            .arg(QString::number(counts.size()), QString::number(share * 100, 'f', 1));
    return QString();
}

bool keep(const QImage &image, const QString &path, double maxShare)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // The folder is made first so that saving does not fail for a missing path.
    if (image.isNull() || !image.save(path, "PNG")) {
        std::fprintf(stderr, "screenshot: %s: not saved\n", qPrintable(path));
        return false;
    }
    // A blank picture stays on disk for inspection, but the call still reports failure.
    if (const QString wrong = blankness(image, maxShare); !wrong.isEmpty()) {
        std::fprintf(stderr, "screenshot: %s: %s\n", qPrintable(path), qPrintable(wrong));
        return false;
    }
    std::printf("screenshot: %s (%dx%d on %s)\n", qPrintable(path), image.width(), image.height(),
                qPrintable(QGuiApplication::platformName()));
    return true;
}

bool shoot(QWidget &window, const QString &path)
{
    window.show();
    // A window that is never exposed is only reported; the grab is still tried and judged.
    if (!QTest::qWaitForWindowExposed(&window))
        std::fprintf(stderr, "screenshot: %s: never exposed\n", qPrintable(path));
    // The pause gives the window time to finish painting before the grab.
    QTest::qWait(200);
    const QImage image = grab(window);
    window.hide();
    return keep(image, path);
}

int fail(const QString &why)
{
    std::fprintf(stderr, "screenshot: %s\n", qPrintable(why));
    return 1;
}

} // namespace screenshot
