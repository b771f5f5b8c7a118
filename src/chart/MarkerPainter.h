#pragma once

#include <QColor>
#include <QRect>

class QPainter;

// The square mark of a data point and of a line chart's legend entry; its
// half size comes from the settings.
class MarkerPainter
{
public:
    MarkerPainter(int x, int y, const QColor &color);
    MarkerPainter(int x, int y, const QColor &color, int size);

    // From x - size to x + size and y - size to y + size.
    QRect rect() const;
    // Every shape number draws the filled square; the charts ask for shape 0 only.
    void draw(QPainter &painter, int shape = 0) const;

private:
    int m_x;
    int m_y;
    QColor m_color;
    int m_size;
};
