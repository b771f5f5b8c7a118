/*
 * Draws the four pedigree state icons at run time on 14-pixel transparent pixmaps: two are centred
 * coloured letters made by a shared helper, two are drawn as vector shapes. Each public function
 * builds its icon once, on its first call, into a function-local static, and every later call
 * hands back that same icon.
 */
#include "PedigreeIcons.h"

#include "AppFonts.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

constexpr int PedigreeIconSize = 14;

// The canvas starts transparent so that only the painted strokes show in the icon.
QPixmap pedigreeCanvas()
{
    QPixmap pixmap(PedigreeIconSize, PedigreeIconSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

QIcon pedigreeLetter(const QString &letter, const QColor &colour)
{
    QPixmap pixmap = pedigreeCanvas();
    QPainter painter(&pixmap);
    QFont font = boldFont();
    // A pixel size rather than a point size keeps the glyph's height tied to the 14-pixel canvas
    // whatever the screen's resolution.
    font.setPixelSize(13);
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    return QIcon(pixmap);
}

} // namespace

namespace PedigreeIcons {

QIcon decided()
{
    static const QIcon icon = [] {
        QPixmap pixmap = pedigreeCanvas();
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(230, 180, 0), 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath tick;
        // The tick runs from the left middle (2, 7.5) down to (5.5, 11) and then up to the top
        // right (12, 3), in canvas pixels.
        tick.moveTo(2, 7.5);
        tick.lineTo(5.5, 11);
        tick.lineTo(12, 3);
        painter.drawPath(tick);
        return QIcon(pixmap);
    }();
    return icon;
}

QIcon open()
{
    static const QIcon icon = pedigreeLetter(QStringLiteral("?"), QColor(210, 0, 0));
    return icon;
}

QIcon markNew()
{
    static const QIcon icon = pedigreeLetter(QStringLiteral("N"), QColor(0, 150, 0));
    return icon;
}

QIcon noPedigree()
{
    static const QIcon icon = [] {
        QPixmap pixmap = pedigreeCanvas();
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 0, 0));
        // The disc is inset by half a pixel on each side, 13 by 13 from (0.5, 0.5), so that its
        // antialiased edge stays inside the 14-pixel canvas.
        painter.drawEllipse(QRectF(0.5, 0.5, PedigreeIconSize - 1, PedigreeIconSize - 1));
        painter.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
        // Two white diagonals, from (4.5, 4.5) to (9.5, 9.5) and from (9.5, 4.5) to (4.5, 9.5),
        // cross at (7, 7), the middle of the disc.
        painter.drawLine(QPointF(4.5, 4.5), QPointF(9.5, 9.5));
        painter.drawLine(QPointF(9.5, 4.5), QPointF(4.5, 9.5));
        return QIcon(pixmap);
    }();
    return icon;
}

} // namespace PedigreeIcons
