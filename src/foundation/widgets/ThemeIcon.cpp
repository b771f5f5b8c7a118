/*
 * Finds icons for buttons. Before the first lookup, the theme search paths gain the system's icon
 * directories, and breeze becomes the theme where none usable is named. A name the theme lacks
 * gives a drawn printer for "document-print", else the style's standard picture.
 */
#include "ThemeIcon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>

namespace {
// A printer seen from the front: paper going in at the top, coming out in front.
QIcon drawnPrinter()
{
    // One pixmap each at 16, 22 and 32 pixels, drawn on a 16-unit grid scaled by u, so the
    // 32-pixel one has u = 2.
    QIcon icon;
    for (const int size : {16, 22, 32}) {
        QPixmap picture(size, size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal u = size / 16.0;
        painter.setPen(QPen(QColor(60, 60, 60), u));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4 * u, 1.5 * u, 8 * u, 5 * u));   // the sheet going in
        painter.setBrush(QColor(150, 155, 165));
        painter.drawRoundedRect(QRectF(1.5 * u, 6 * u, 13 * u, 6 * u), u, u); // the body
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(4 * u, 10 * u, 8 * u, 4.5 * u)); // the sheet coming out
        painter.setPen(QPen(QColor(40, 160, 60), u));
        painter.drawPoint(QPointF(12.5 * u, 8 * u));
        icon.addPixmap(picture);
    }
    return icon;
}
} // namespace

void useDesktopIconTheme()
{
    // Without a desktop platform theme Qt looks only into its own resources.
    QStringList paths = QIcon::themeSearchPaths();
    // Each icons directory under the generic data locations is appended once, after the paths
    // already set.
    for (const QString &dir : QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                                        QStandardPaths::LocateDirectory)) {
        if (!paths.contains(dir))
            paths.append(dir);
    }
    if (paths != QIcon::themeSearchPaths())
        QIcon::setThemeSearchPaths(paths);
    const QString theme = QIcon::themeName();
    // An empty name or hicolor counts as no theme and becomes breeze; any other named theme stays,
    // with breeze as its fallback.
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
}

QIcon themeIcon(const char *name, QStyle::StandardPixmap fallback)
{
    // The comma expression runs useDesktopIconTheme once, on the first call, before any icon is
    // looked up.
    static const bool themeSet = (useDesktopIconTheme(), true);
    Q_UNUSED(themeSet);
    const QString themed = QLatin1String(name);
    if (QIcon::hasThemeIcon(themed))
        return QIcon::fromTheme(themed);
    if (themed == QLatin1String("document-print"))
        return drawnPrinter();
    return QApplication::style()->standardIcon(fallback);
}
