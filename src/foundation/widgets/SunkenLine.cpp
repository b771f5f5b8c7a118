#include "SunkenLine.h"

#include <QFrame>

QFrame *SunkenLine::create(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}
