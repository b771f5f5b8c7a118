/*
 * Small system queries: the system's name from QSysInfo, a fixed answer for old Windows, and
 * priority icon paths in the icons folder.
 */
#include "SystemInfo.h"

#include "AppPaths.h"

#include <QSysInfo>

QString windowsVersionName()
{
    return QSysInfo::prettyProductName();
}

bool isOldWindows()
{
    return false;
}

QString priorityIconPath(int priority)
{
    const int icon = (priority >= 1 && priority <= 4) ? priority : 0;
    return AppPaths::instance().iconsDir() + QStringLiteral("prior_%1.xpm").arg(icon);
}
