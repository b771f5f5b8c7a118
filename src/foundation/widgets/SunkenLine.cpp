/*
 * A frame drawn as a sunken line, horizontal or vertical as asked, made under the given parent.
 */
#include "SunkenLine.h"

#include <QFrame>

QFrame *SunkenLine::create(QWidget *parent, Qt::Orientation orientation)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(orientation == Qt::Horizontal ? QFrame::HLine : QFrame::VLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
