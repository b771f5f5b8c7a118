/*
 * Checks that themeIcon prefers a theme picture over the style fallback it is given. On the test
 * platform, which names no theme, breeze supplies document-print under that name, and its picture
 * must differ from the save button. With the search paths pointed at an empty directory, the
 * printer still gets its own picture, while any other name takes the standard style icon.
 */
#include "ThemeIcon.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Icons are compared as 16 by 16 images, so equal means equal pixels.
QImage pictureOf(const QIcon &icon) { return icon.pixmap(16, 16).toImage(); }

} // namespace

TEST(ThemeIcon, WithoutADesktopThemeBreezeStandsInAndAPrinterIsNeverAFloppyDisk)
{
    const QIcon saveButton = QApplication::style()->standardIcon(QStyle::SP_DialogSaveButton);
    const QIcon print = themeIcon("document-print", QStyle::SP_DialogSaveButton);
    EXPECT_EQ(QIcon::themeName(), QStringLiteral("breeze")) << "the test platform names no theme";
    EXPECT_EQ(print.name(), QStringLiteral("document-print"));
    EXPECT_NE(pictureOf(print), pictureOf(saveButton));

    // No theme at all: the printer is drawn, anything else takes the style's picture.
    const QStringList paths = QIcon::themeSearchPaths();
    QTemporaryDir empty;
    QIcon::setThemeSearchPaths({empty.path()});
    const QIcon drawn = themeIcon("document-print", QStyle::SP_DialogSaveButton);
    const QImage other = pictureOf(themeIcon("image-x-generic", QStyle::SP_DesktopIcon));
    const QImage desktop = pictureOf(QApplication::style()->standardIcon(QStyle::SP_DesktopIcon));
    QIcon::setThemeSearchPaths(paths);
    EXPECT_FALSE(drawn.isNull());
    EXPECT_NE(pictureOf(drawn), pictureOf(saveButton));
    EXPECT_EQ(other, desktop);
}
