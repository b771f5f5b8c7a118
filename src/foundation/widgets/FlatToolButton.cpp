/*
 * Builds the button through IconButton::tool with a 25-pixel theme icon, then lets it raise only
 * under the mouse.
 */
#include "FlatToolButton.h"

#include "IconButton.h"
#include "ThemeIcon.h"

#include <QToolButton>

QToolButton *FlatToolButton::create(QWidget *parent, const char *icon, QStyle::StandardPixmap fallback,
                                    const QString &tip)
{
    QToolButton *button = IconButton::tool(parent, themeIcon(icon, fallback), 25, tip);
    button->setAutoRaise(true);
    return button;
}
