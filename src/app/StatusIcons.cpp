/*
 * Draws the animal-list status pixmaps with QPainter on first use and keeps each one in a
 * function-local hash, so every internal key is painted at most once per run. The public calls
 * turn a status code plus the colouring and sex flags into an internal key: 0-5 for the plain
 * icons, 10-13 for the sex-coloured variants of 0 and 1, and 99 for everything else. markerColour
 * picks the matching cell fill without drawing anything.
 */
#include "StatusIcons.h"

#include <QHash>
#include <QPainter>

namespace {
const QColor Grey(128, 128, 128);
const QColor Red(200, 20, 20);
const QColor Blue(40, 60, 220);

QPixmap blank(int width, int height)
{
    QPixmap pixmap(width, height);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

void disc(QPainter &p, const QRectF &r, const QColor &fill)
{
    p.setPen(fill.darker(140));
    p.setBrush(fill);
    p.drawEllipse(r);
}

QPixmap draw(int key)
{
    const bool wide = key >= 5;
    // Size by key: 99 gives 12x12, keys from 5 upward (5 and 10-13) give 22x16 for their wider
    // shapes, and keys 0-4 give 16x16. Key 99 is tested first because it would also pass the wide
    // test.
    QPixmap pixmap = blank(key == 99 ? 12 : (wide ? 22 : 16), key == 99 ? 12 : 16);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    switch (key) {
    case 0: // standard
        disc(p, QRectF(2, 2, 12, 12), QColor(30, 160, 30));
        break;
    case 1: // breeding
        p.setPen(QColor(120, 0, 0));
        p.setBrush(QColor(255, 250, 200));
        p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 3, 3);
        disc(p, QRectF(4, 4, 8, 8), QColor(140, 0, 0));
        break;
    case 2: // handed over
        p.setPen(QPen(Blue, 2));
        p.drawLine(QPointF(2, 8), QPointF(13, 8));
        p.drawLine(QPointF(9, 4), QPointF(13, 8));
        p.drawLine(QPointF(9, 12), QPointF(13, 8));
        break;
    case 3: // deceased
        disc(p, QRectF(2, 2, 12, 12), Grey);
        p.setPen(QPen(Red, 2));
        p.drawLine(QPointF(8, 4), QPointF(8, 12));
        p.drawLine(QPointF(5, 7), QPointF(11, 7));
        break;
    case 4: // handed over and deceased
        disc(p, QRectF(1, 1, 9, 9), Grey);
        p.setPen(QPen(Red, 1.5));
        p.drawLine(QPointF(5.5, 2.5), QPointF(5.5, 8.5));
        p.setPen(QPen(Blue, 2));
        p.drawLine(QPointF(6, 13), QPointF(15, 13));
        p.drawLine(QPointF(12, 10), QPointF(15, 13));
        break;
    case 5: // for sale
        p.setPen(QColor(40, 40, 140));
        p.setBrush(QColor(225, 225, 255));
        p.drawRoundedRect(QRectF(1.5, 3.5, 19, 9), 2, 2);
        p.drawText(QRectF(1, 2, 20, 12), Qt::AlignCenter, QStringLiteral("€"));
        break;
    case 10: // coloured standard, female / male
    case 11: {
        const QColor c = key == 10 ? QColor(0xFF, 0x17, 0x17) : QColor(0x32, 0x1A, 0xE0);
        disc(p, QRectF(3, 2, 12, 12), c);
        break;
    }
    case 12: // coloured breeding, female / male
    case 13: {
        const QColor c = key == 12 ? QColor(0xFF, 0x17, 0x17) : QColor(0x32, 0x1A, 0xE0);
        p.setPen(c.darker(140));
        p.setBrush(c);
        p.drawRoundedRect(QRectF(2.5, 2.5, 16, 11), 3, 3);
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(7.5, 5, 6, 6));
        break;
    }
    // Reached through key 99, the key icon uses for codes outside 0-5; the small disc fits the
    // 12x12 pixmap.
    default: // any other status
        disc(p, QRectF(2, 2, 8, 8), Qt::lightGray);
        break;
    }
    return pixmap;
}

// Returns a reference into the static hash, which only grows by one entry per distinct key; icon
// and listIcon copy the pixmap out at once by returning it by value.
const QPixmap &cached(int key)
{
    static QHash<int, QPixmap> pixmaps;
    auto it = pixmaps.find(key);
    if (it == pixmaps.end())
        it = pixmaps.insert(key, draw(key));
    return *it;
}
} // namespace

namespace StatusIcons {

QPixmap icon(int status)
{
    // Every code below 0 or above 5 shares the one fallback key, so -1 and 7 get the same pixmap.
    return cached(status >= 0 && status <= 5 ? status : 99);
}

QPixmap listIcon(int status, bool colouring, bool female)
{
    // Key arithmetic: status 0 gives 10 for a female and 11 for a male, and status 1 gives 12 and
    // 13, matching the draw cases.
    if (colouring && (status == 0 || status == 1))
        return cached(10 + 2 * status + (female ? 0 : 1));
    return icon(status);
}

QColor markerColour(int status, bool colouring, bool female)
{
    switch (status) {
    case 0:
    case 1:
        if (colouring)
            return female ? QColor(255, 223, 223) : QColor(217, 236, 255);
        // Without colouring, 0 and 1 get their status fills; the default branch below reuses the
        // status-0 fill.
        return status == 0 ? QColor(213, 255, 213) : QColor(255, 217, 217);
    case 2:
    case 5:
        return QColor(225, 225, 255);
    case 3:
        return QColor(108, 108, 108);
    case 4:
        return QColor(157, 79, 79);
    default:
        return QColor(213, 255, 213);
    }
}

} // namespace StatusIcons
