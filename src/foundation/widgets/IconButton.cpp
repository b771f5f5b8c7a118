/*
 * Makes push and tool buttons through one template, so both kinds get icon, sizes and tooltip the
 * same way; flat adds auto-raise to a tool button that its layout sizes.
 */
#include "IconButton.h"

#include <QIcon>
#include <QPushButton>
#include <QToolButton>

namespace {
template <typename Button>
Button *iconButtonOf(QWidget *parent, const QIcon &icon, int iconSize, const QString &tip, int buttonSize)
{
    auto *button = new Button(parent);
    button->setIcon(icon);
    // Zero or a negative size leaves the style's icon size and the layout's button size untouched;
    // an empty tip sets no tooltip.
    if (iconSize > 0)
        button->setIconSize(QSize(iconSize, iconSize));
    if (buttonSize > 0)
        button->setFixedSize(buttonSize, buttonSize);
    if (!tip.isEmpty())
        button->setToolTip(tip);
    return button;
}
} // namespace

QPushButton *IconButton::push(QWidget *parent, const QIcon &icon, int iconSize, const QString &tip, int buttonSize)
{
    return iconButtonOf<QPushButton>(parent, icon, iconSize, tip, buttonSize);
}

QToolButton *IconButton::tool(QWidget *parent, const QIcon &icon, int iconSize, const QString &tip, int buttonSize)
{
    return iconButtonOf<QToolButton>(parent, icon, iconSize, tip, buttonSize);
}

QToolButton *IconButton::flat(QWidget *parent, const QIcon &icon, int iconSize, const QString &tip)
{
    QToolButton *button = tool(parent, icon, iconSize, tip);
    button->setAutoRaise(true);
    return button;
}
