/*
 * Paints a QPushButton turned by a quarter or half turn, and reports size hints that match the
 * turned shape. Size hints come from the base button in horizontal form and are transposed for the
 * vertical orientation. m_askingBase keeps the base minimum hint from getting the transposed hint
 * back through the virtual sizeHint(). paintEvent rotates the painter, then fills a style option
 * by hand in the widget's unturned size and lets the style draw it.
 */
#include "VerticalButton.h"

#include <QMenu>
#include <QStyleOptionButton>
#include <QStylePainter>

VerticalButton::VerticalButton(const QIcon &icon, const QString &text, QWidget *parent)
    : QPushButton(icon, text, parent)
{
}

void VerticalButton::setOrientation(int orientation)
{
    m_orientation = orientation;
    // Any other orientation value is stored but leaves the size policy as it was. Vertical fixes
    // the width; horizontal fixes the height.
    if (orientation == Horizontal)
        setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Fixed);
    else if (orientation == Vertical)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Minimum);
}

void VerticalButton::setMirrored(bool mirrored)
{
    m_mirrored = mirrored;
}

QSize VerticalButton::horizontalHint(bool minimum) const
{
    // The flag is mutable so a const hint can set it; while it is set, sizeHint() answers with the
    // untransposed base hint.
    m_askingBase = true;
    const QSize hint = minimum ? QPushButton::minimumSizeHint() : QPushButton::sizeHint();
    m_askingBase = false;
    return hint;
}

QSize VerticalButton::sizeHint() const
{
    if (m_askingBase)
        return QPushButton::sizeHint();
    const QSize hint = horizontalHint(false);
    return m_orientation == Vertical ? hint.transposed() : hint;
}

QSize VerticalButton::minimumSizeHint() const
{
    const QSize hint = horizontalHint(true);
    return m_orientation == Vertical ? hint.transposed() : hint;
}

void VerticalButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    // Each branch moves the origin back into the widget after rotating. For example, a vertical
    // button 30 wide and 100 high is rotated by 90 degrees and translated by (0, -30), so its 100
    // by 30 option rect lands on the widget.
    if (m_orientation == Horizontal && m_mirrored) {
        painter.rotate(180);
        painter.translate(-width(), -height());
    } else if (m_orientation == Vertical && m_mirrored) {
        painter.rotate(-90);
        painter.translate(-height(), 0);
    } else if (m_orientation == Vertical) {
        painter.rotate(90);
        painter.translate(0, -width());
    }

    QStyleOptionButton option;
    option.initFrom(this);
    // The style draws into the option rect in painter coordinates, so a vertical button needs the
    // transposed size there.
    if (m_orientation == Vertical)
        option.rect.setSize(option.rect.size().transposed());
    // initFrom() fills only the general widget state, so the push-button features and states are
    // set here from the button's own properties.
    option.features = QStyleOptionButton::None;
    if (isFlat())
        option.features |= QStyleOptionButton::Flat;
    if (menu())
        option.features |= QStyleOptionButton::HasMenu;
    if (autoDefault() || isDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (isDown() || (menu() && menu()->isVisible()))
        option.state |= QStyle::State_Sunken;
    if (isChecked())
        option.state |= QStyle::State_On;
    if (!isFlat() && !isDown())
        option.state |= QStyle::State_Raised;
    option.text = text();
    option.icon = icon();
    option.iconSize = iconSize();
    painter.drawControl(QStyle::CE_PushButton, option);
}
