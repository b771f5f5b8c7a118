/*
 * Builds a sunken panel with a two-pixel frame whose own palette fills its background light blue;
 * the parent owns it.
 */
#include "GroupPanel.h"

#include <QColor>
#include <QFrame>
#include <QPalette>

QFrame *makeGroupPanel(QWidget *parent)
{
    auto *panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel->setLineWidth(2);
    QPalette shade = panel->palette();
    shade.setColor(QPalette::Window, QColor(189, 212, 255));
    panel->setPalette(shade);
    panel->setAutoFillBackground(true);
    return panel;
}
