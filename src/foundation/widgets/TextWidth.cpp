#include "TextWidth.h"

#include <QWidget>

namespace TextWidth {

void fix(QWidget *widget, int width)
{
    widget->setFixedWidth(qMax(width, widget->sizeHint().width()));
}

void fix(QWidget *widget, const QSize &size)
{
    widget->setFixedSize(qMax(size.width(), widget->sizeHint().width()), size.height());
}

void atLeast(QWidget *widget, int width)
{
    widget->setMinimumWidth(qMax(width, widget->sizeHint().width()));
}

} // namespace TextWidth
