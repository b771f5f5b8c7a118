#pragma once

#include <QIcon>
#include <QStyle>

// An icon of the desktop theme, or the style's standard picture where the theme
// has none, so that icon-only buttons never stay blank.
QIcon themeIcon(const char *name, QStyle::StandardPixmap fallback);
