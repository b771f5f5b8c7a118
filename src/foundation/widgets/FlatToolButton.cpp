#include "FlatToolButton.h"

#include "ThemeIcon.h"

#include <QToolButton>

QToolButton *FlatToolButton::create(QWidget *parent, const char *icon, QStyle::StandardPixmap fallback,
                                    const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(themeIcon(icon, fallback));
    button->setIconSize(QSize(25, 25));
    button->setToolTip(tip);
    return button;
}
