/*
 * Gives out the program's icons: theme icons, always looked up after the desktop theme has been
 * applied, the embedded window mark, and the copying of the bundled pictures into a user folder.
 */
#include "AppIcons.h"

#include "ThemeIcon.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>

namespace {
const QString InstalledPictures = QStringLiteral(":/quiek/icons/");
}

namespace AppIcons {

void useDesktopTheme()
{
    useDesktopIconTheme();
}

QIcon themeIcon(const QString &name)
{
    // Applies the theme on every lookup, so a call made before any other setup still finds theme
    // icons.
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
        // iconsDir is joined to the file name directly, so it must end in a separator.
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
