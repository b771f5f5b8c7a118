#include "AppIcons.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStandardPaths>

namespace {
const QString InstalledPictures = QStringLiteral(":/quiek/icons/");
}

namespace AppIcons {

void useDesktopTheme()
{
    // Without a desktop platform theme Qt looks only into its own resources.
    QStringList paths = QIcon::themeSearchPaths();
    for (const QString &dir :
         QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                   QStandardPaths::LocateDirectory)) {
        if (!paths.contains(dir))
            paths.append(dir);
    }
    if (paths != QIcon::themeSearchPaths())
        QIcon::setThemeSearchPaths(paths);
    const QString theme = QIcon::themeName();
    if (theme.isEmpty() || theme == QLatin1String("hicolor"))
        QIcon::setThemeName(QStringLiteral("breeze"));
    QIcon::setFallbackThemeName(QStringLiteral("breeze"));
}

QIcon themeIcon(const QString &name)
{
    useDesktopTheme();
    return QIcon::fromTheme(name);
}

QIcon windowIcon()
{
    return QIcon(QStringLiteral(":/quiek/quiek32.png"));
}

bool installMissing(const QString &iconsDir)
{
    bool ok = true;
    QDirIterator it(InstalledPictures, QDir::Files);
    while (it.hasNext()) {
        it.next();
        const QString target = iconsDir + it.fileName();
        if (QFile::exists(target))
            continue;
        // Copies of resources are read-only; the user may replace them later.
        ok = QFile::copy(it.filePath(), target)
             && QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                  | QFileDevice::ReadGroup | QFileDevice::ReadOther)
             && ok;
    }
    return ok;
}

} // namespace AppIcons
