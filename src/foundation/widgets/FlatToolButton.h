#pragma once

#include <QStyle>
#include <QString>

class QToolButton;
class QWidget;

// An icon-only button of a window's own tool bar: raised under the mouse, a
// 25-pixel icon of the theme (or the style's fallback), the tip as tooltip.
class FlatToolButton
{
public:
    static QToolButton *create(QWidget *parent, const char *icon, QStyle::StandardPixmap fallback, const QString &tip);
};
