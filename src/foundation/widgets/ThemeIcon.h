#pragma once

#include <QIcon>
#include <QStyle>

// An icon of the desktop theme, or the style's standard picture where the theme
// has none, so that icon-only buttons never stay blank. A desktop that names no
// theme gets breeze's icons; a printer the themes lack is drawn, since no
// standard picture shows one.
QIcon themeIcon(const char *name, QStyle::StandardPixmap fallback);

// Breeze stands in when the desktop names no theme of its own (breeze's icons
// need Qt's SVG plugins). themeIcon does this on its first call.
void useDesktopIconTheme();
