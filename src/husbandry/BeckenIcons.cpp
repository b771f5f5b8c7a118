/*
 * Draws the cage window icons with QPainter onto transparent pixmaps. Each icon is kept in a
 * function-local static, so it is drawn on the first call and the same QIcon is returned after
 * that. drawn sets up the pixmap and antialiasing and runs a drawing function. The house, animal
 * and ball helpers give it fixed shapes in a chosen colour or variant.
 */
#include "BeckenIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {
QIcon drawn(int width, int height, const std::function<void(QPainter &)> &draw)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    // The painter is ended before the pixmap is wrapped, so the QIcon gets the finished drawing.
    painter.end();
    return QIcon(pixmap);
}

QIcon houseIn(const QColor &colour)
{
    return drawn(20, 14, [colour](QPainter &p) {
        p.setPen(QPen(colour, 1.5));
        p.setBrush(Qt::NoBrush);
        QPainterPath path;
        // The roof is two strokes, from (3,6) up to the peak at (10,1) and down to (17,6). It sits
        // on a 10x7 body that runs from y 6 to y 13.
        path.moveTo(3, 6);
        path.lineTo(10, 1);
        path.lineTo(17, 6);
        p.drawPath(path);
        p.drawRect(QRectF(5, 6, 10, 7));
    });
}

QIcon guineaPig(bool badge)
{
    return drawn(20, 14, [badge](QPainter &p) {
        p.setPen(QPen(QColor(120, 70, 20), 1));
        p.setBrush(QColor(205, 150, 90));
        // A body ellipse and a smaller head ellipse that overlaps its upper right, with a black
        // eye drawn in the head.
        p.drawEllipse(QRectF(2, 4, 13, 9));
        p.drawEllipse(QRectF(11, 3, 6, 6));
        p.setBrush(Qt::black);
        p.drawEllipse(QRectF(14.5, 5, 1.5, 1.5));
        if (badge) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(30, 90, 200));
            // The badge is a blue 8x8 circle in the top left corner, with a white, bold, 7-pixel
            // "J" centred in it.
            p.drawEllipse(QRectF(0, 0, 8, 8));
            p.setPen(Qt::white);
            QFont font = p.font();
            font.setPixelSize(7);
            font.setBold(true);
            p.setFont(font);
            p.drawText(QRectF(0, 0, 8, 8), Qt::AlignCenter, QStringLiteral("J"));
        }
    });
}

QIcon ball(const QColor &colour)
{
    return drawn(16, 16, [colour](QPainter &p) {
        // The gradient is centred at (6,6), up and to the left of the ball's centre at (8,8). This
        // gives a lighter highlight there that fades to the plain colour at radius 8.
        QRadialGradient gradient(QPointF(6, 6), 8);
        gradient.setColorAt(0, colour.lighter(170));
        gradient.setColorAt(1, colour);
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawEllipse(QRectF(2, 2, 12, 12));
    });
}
} // namespace

QIcon BeckenIcons::house()
{
    static const QIcon icon = houseIn(QColor(30, 60, 190));
    return icon;
}

QIcon BeckenIcons::dueHouse()
{
    static const QIcon icon = houseIn(Qt::red);
    return icon;
}

QIcon BeckenIcons::animal()
{
    static const QIcon icon = guineaPig(false);
    return icon;
}

QIcon BeckenIcons::young()
{
    static const QIcon icon = guineaPig(true);
    return icon;
}

QIcon BeckenIcons::wiper()
{
    static const QIcon icon = drawn(16, 16, [](QPainter &p) {
        p.setPen(QPen(QColor(110, 70, 30), 2));
        // A brown handle stroke, then a blue head at its lower end.
        p.drawLine(QPointF(12, 1), QPointF(6, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(40, 120, 200));
        p.drawRect(QRectF(1, 9, 10, 5));
    });
    return icon;
}

QIcon BeckenIcons::greenBall()
{
    static const QIcon icon = ball(QColor(20, 150, 40));
    return icon;
}

QIcon BeckenIcons::greyBall()
{
    static const QIcon icon = ball(Qt::gray);
    return icon;
}
