#pragma once

#include <QIcon>
#include <QString>

// The program's pictures: the desktop theme's icons where one fits, and the
// pictures drawn for this program, which are copied into the icons folder.
namespace AppIcons {

// Breeze stands in when the desktop names no theme of its own.
void useDesktopTheme();
// An icon of the desktop theme (breeze's icons need Qt's SVG plugins).
QIcon themeIcon(const QString &name);
// The program's own mark, embedded in the program.
QIcon windowIcon();
// Copies every picture of the program that the folder lacks; files already
// there are left as the user has them. False when a copy failed.
bool installMissing(const QString &iconsDir);

} // namespace AppIcons
