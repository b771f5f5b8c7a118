/*
 * Paints small status icons at runtime with QPainter into transparent pixmaps and returns them as
 * QIcons. One helper sets up an antialiased pixmap and runs a drawing callback. Small shape
 * helpers (ball, heart, slanted line, arrow, coin) are combined per YoungStatus code.
 * LitterIcons::status picks a drawing for a code and caches the result. stillborn and toggle build
 * their icons once, in function-local statics.
 */
#include "LitterIcons.h"

#include "YoungStatus.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <functional>

namespace {

using Draw = std::function<void(QPainter &)>;

QIcon drawn(int width, int height, const Draw &draw)
{
    // The transparent fill keeps unpainted areas see-through. The painter is ended before the icon
    // is built, so painting is finished when the pixmap is handed over.
    QPixmap picture(width, height);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    return QIcon(picture);
}

// Draws a 9-pixel circle with its top at 1.5. The default x of 4 is used by the single-ball
// statuses; TakenBack shifts it to 9 to make room for its arrow.
void ball(QPainter &p, const QColor &fill, qreal x = 4)
{
    p.setPen(QPen(Qt::darkGray, 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(x, 1.5, 9, 9));
}

void heart(QPainter &p, qreal x, qreal y, qreal size)
{
    QPainterPath path;
    // Starts at the bottom tip and runs one curve up the left lobe to the dip at (x+size/2,
    // y+size/4), then another down the right lobe back to the tip. With (5, 1, 10) the tip is (10,
    // 11) and the dip is (10, 3.5).
    path.moveTo(x + size / 2, y + size);
    path.cubicTo(x - size / 4, y + size / 2, x + size / 8, y - size / 4, x + size / 2, y + size / 4);
    path.cubicTo(x + size * 7 / 8, y - size / 4, x + size * 5 / 4, y + size / 2, x + size / 2, y + size);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 20, 30));
    p.drawPath(path);
}

void greyLine(QPainter &p, qreal x)
{
    p.setPen(QPen(QColor(120, 120, 120), 1.5));
    // Runs from the bottom-left up to x+9, so called with the same x as a heart it strikes across
    // it.
    p.drawLine(QPointF(x, 11), QPointF(x + 9, 1));
}

void arrowRight(QPainter &p, const QColor &colour, qreal from, qreal to)
{
    p.setPen(QPen(colour, 2));
    // The shaft stops at to-3, so its 2-pixel end is covered by the arrowhead, which spans to-4 to
    // its point at to.
    p.drawLine(QPointF(from, 6), QPointF(to - 3, 6));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF{QPointF(to - 4, 2), QPointF(to, 6), QPointF(to - 4, 10)});
}

void coin(QPainter &p, qreal x, const QColor &fill)
{
    p.setPen(QPen(QColor(120, 90, 0), 1));
    p.setBrush(fill);
    p.drawEllipse(QRectF(x, 2, 8, 8));
}

// Unknown codes get an empty Draw, which status turns into a null icon.
Draw statusDrawing(int code)
{
    switch (code) {
    case YoungStatus::Available:
        return [](QPainter &p) { ball(p, Qt::white); };
    case YoungStatus::TakenBack:
        return [](QPainter &p) {
            ball(p, Qt::white, 9);
            p.setPen(QPen(QColor(130, 40, 160), 2));
            // A hand-mirrored arrowRight pointing left, toward x=0.
            p.drawLine(QPointF(9, 6), QPointF(3, 6));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(130, 40, 160));
            p.drawPolygon(QPolygonF{QPointF(4, 2), QPointF(0, 6), QPointF(4, 10)});
        };
    case YoungStatus::InStock:
        return [](QPainter &p) {
            const QColor green(30, 150, 40);
            p.setPen(QPen(green, 2));
            p.setBrush(Qt::NoBrush);
            // Qt angles are in sixteenths of a degree: the arc starts at 90° (top) and sweeps 90°
            // counter-clockwise, giving the upper-left quarter. The arrowhead sits at its top end.
            p.drawArc(QRectF(3, 3, 10, 14), 90 * 16, 90 * 16);
            p.setPen(Qt::NoPen);
            p.setBrush(green);
            p.drawPolygon(QPolygonF{QPointF(7, 0), QPointF(12, 3), QPointF(7, 6)});
        };
    case YoungStatus::Reserved:
        return [](QPainter &p) { ball(p, QColor(240, 90, 30)); };
    case YoungStatus::Paid:
        return [](QPainter &p) {
            p.setPen(QPen(QColor(20, 110, 40), 1));
            p.setBrush(QColor(150, 210, 150));
            p.drawRect(QRectF(1.5, 2.5, 17, 7));
            coin(p, 6, QColor(240, 200, 40));
        };
    case YoungStatus::DepositPaid:
        return [](QPainter &p) {
            coin(p, 2, QColor(240, 200, 40));
            coin(p, 10, QColor(200, 200, 200));
        };
    case YoungStatus::GivenAway:
        return [](QPainter &p) { arrowRight(p, QColor(30, 80, 200), 2, 19); };
    case YoungStatus::GivenAwayLost:
        return [](QPainter &p) {
            arrowRight(p, QColor(30, 80, 200), 0, 10);
            heart(p, 10, 1, 9);
            greyLine(p, 10);
        };
    case YoungStatus::Lost:
        return [](QPainter &p) {
            heart(p, 5, 1, 10);
            greyLine(p, 5);
        };
    default:
        return {};
    }
}

} // namespace

QIcon LitterIcons::status(int code)
{
    // Shared by all calls and keyed by code. Null icons for unknown codes are stored too, so each
    // code is resolved only once.
    static QHash<int, QIcon> made;
    const auto found = made.constFind(code);
    if (found != made.constEnd())
        return *found;
    const Draw draw = statusDrawing(code);
    const QIcon icon = draw ? drawn(Width, Height, draw) : QIcon();
    made.insert(code, icon);
    return icon;
}

QIcon LitterIcons::stillborn()
{
    // Built on the first call only.
    static const QIcon icon = drawn(Width, Height, [](QPainter &p) {
        QFont font = p.font();
        font.setPixelSize(10);
        font.setBold(true);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRectF(0, 0, 13, 12), Qt::AlignCenter, QStringLiteral("SB"));
        heart(p, 13, 3, 6);
    });
    return icon;
}

QIcon LitterIcons::toggle(bool shown)
{
    static const QIcon up = drawn(32, 16, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        p.drawPolygon(QPolygonF{QPointF(10, 12), QPointF(16, 3), QPointF(22, 12)});
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.drawLine(QPointF(4, 13.5), QPointF(28, 13.5));
    });
    static const QIcon down = drawn(32, 16, [](QPainter &p) {
        p.setPen(QPen(QColor(60, 60, 60), 1.5));
        p.drawLine(QPointF(4, 2.5), QPointF(28, 2.5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(60, 60, 60));
        p.drawPolygon(QPolygonF{QPointF(10, 4), QPointF(22, 4), QPointF(16, 13)});
    });
    // true gives a triangle pointing up over a bottom bar; false gives a top bar over a triangle
    // pointing down.
    return shown ? up : down;
}
