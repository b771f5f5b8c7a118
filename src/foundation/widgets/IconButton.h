#pragma once

#include <QString>

class QIcon;
class QPushButton;
class QToolButton;
class QWidget;

// A button that shows an icon at a size, its tip as tooltip: the one shape of
// every icon button, so that sizes are the only thing a window chooses. An
// icon size of 0 keeps the style's; a button size of 0 leaves the button to
// its layout, any other makes it that many pixels square.
class IconButton
{
public:
    static QPushButton *push(QWidget *parent, const QIcon &icon, int iconSize, const QString &tip = QString(),
                             int buttonSize = 0);
    static QToolButton *tool(QWidget *parent, const QIcon &icon, int iconSize, const QString &tip = QString(),
                             int buttonSize = 0);
    // A flat button of a window's own tool bar: raised only under the mouse.
    static QToolButton *flat(QWidget *parent, const QIcon &icon, int iconSize, const QString &tip);
};
