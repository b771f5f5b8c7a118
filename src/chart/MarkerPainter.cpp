/*
 * Draws a filled square mark centred on a point in a given colour. Its half size comes from the
 * chart settings unless one is passed, and a negative half size is raised to 0.
 */
#include "MarkerPainter.h"

#include "ChartSettings.h"

#include <QPainter>

MarkerPainter::MarkerPainter(int x, int y, const QColor &color)
    : MarkerPainter(x, y, color, ChartSettings::instance().intValue(ChartSettings::MarkerSize))
{
}

MarkerPainter::MarkerPainter(int x, int y, const QColor &color, int size)
    : m_x(x), m_y(y), m_color(color), m_size(qMax(size, 0))
{
}

QRect MarkerPainter::rect() const
{
    return QRect(QPoint(m_x - m_size, m_y - m_size), QPoint(m_x + m_size, m_y + m_size));
}

void MarkerPainter::draw(QPainter &painter, int shape) const
{
    Q_UNUSED(shape);
    // The caller's brush is saved and put back after drawing, so a marker leaves the painter's
    // brush as it found it.
    const QBrush brush = painter.brush();
    painter.setBrush(QBrush(m_color, Qt::SolidPattern));
    // A half size of 0 draws a single point instead of a square.
    if (m_size == 0)
        painter.drawPoint(m_x, m_y);
    else
        painter.drawRect(QRect(m_x - m_size, m_y - m_size, 2 * m_size, 2 * m_size));
    painter.setBrush(brush);
}
