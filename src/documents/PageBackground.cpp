/*
 * Paints a page's background in layers: a light grey box in a black outline, then either the
 * design's colour over the whole page, or an optional colour layer with the picture drawn in one
 * of four modes on top. Pictures come through the PagePictures cache, so a repaint only looks up
 * images that are already decoded and scaled.
 */
#include "PageBackground.h"

#include "BackgroundAttr.h"
#include "PagePictures.h"

#include <QPainter>

namespace PageBackground {

namespace {
void drawPicture(QPainter &painter, const QRect &page, const BackgroundAttr &background, PagePictures &pictures)
{
    const QImage picture = pictures.image(background.path);
    if (picture.isNull())
        return;
    const int w = page.width();
    const int h = page.height();
    switch (background.mode) {
    // Mode 0 draws the picture at its own size, centred on the page.
    case 0:
        painter.drawImage(w / 2 - picture.width() / 2, h / 2 - picture.height() / 2, picture);
        break;
    case 1: {
        // The tile width follows the page's proportions. A picture 200 wide on a 600 by 800 page
        // gives 150. The height bound of 64 widths leaves the width as the limit of the scale.
        const int width = int(double(picture.width()) * w / h);
        const QImage tile = pictures.scaled(background.path, QSize(width, width * 64), Qt::KeepAspectRatio);
        // A texture brush tiles from the page origin as a tiled pixmap would, without
        // turning the large tile into a pixmap at every paint.
        if (!tile.isNull())
            painter.fillRect(page, QBrush(tile));
        break;
    }
    case 2:
        painter.drawImage(page, pictures.scaled(background.path, page.size(), Qt::IgnoreAspectRatio));
        break;
    case 3:
        // Integer division gives 1 or more exactly when the picture is at least as wide as it is
        // high, and such a picture is fitted to the page width. A 300 by 400 picture gives 0 and
        // is fitted to the page height instead.
        if (picture.width() / std::max(1, picture.height()) >= 1) {
            const QImage scaled = pictures.scaled(background.path, QSize(w, w * 64), Qt::KeepAspectRatio);
            painter.drawImage(0, h / 2 - scaled.height() / 2, scaled);
        } else {
            const QImage scaled = pictures.scaled(background.path, QSize(h * 64, h), Qt::KeepAspectRatio);
            painter.drawImage(w / 2 - scaled.width() / 2, 0, scaled);
        }
        break;
    default:
        break;
    }
}
} // namespace

void paint(QPainter &painter, const QRect &page, const BackgroundAttr &background, PagePictures &pictures)
{
    painter.setPen(Qt::black);
    painter.setBrush(QBrush(Qt::lightGray, Qt::SolidPattern));
    // The rectangle is one pixel smaller on the right and bottom, so the outline stays inside the
    // page.
    painter.drawRect(page.adjusted(0, 0, -1, -1));
    if (!background.showPicture) {
        // The colour fills the whole page, covering the grey and the outline.
        painter.fillRect(page, background.colour);
        painter.setPen(Qt::NoPen);
        return;
    }
    if (background.colourUnderPicture) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QBrush(background.colour, Qt::SolidPattern));
        painter.drawRect(page);
    }
    drawPicture(painter, page, background, pictures);
}

} // namespace PageBackground
