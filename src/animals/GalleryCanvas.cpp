/*
 * Sizes the gallery frame to its rows: three rows make it 640 by 750 pixels.
 */
#include "GalleryCanvas.h"

GalleryCanvas::GalleryCanvas(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
}

void GalleryCanvas::setRowCount(int rows)
{
    m_height = rows * RowHeight;
    resize(Width, m_height);
    setMinimumHeight(m_height);
    updateGeometry();
}
