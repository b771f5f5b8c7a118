/*
 * Shows a preview of a page background: either a plain colour, or a picture file placed the way
 * the page would place it, drawn over the colour or on its own. showPicture and showColour only
 * store the choice and repaint. paintEvent loads the file again on every paint and passes it to
 * paintPicture, which scales it by the ratio of the label's width to the page width.
 */
#include "PrePixLabel.h"

#include "AbstammDesign.h"

#include <QImage>
#include <QPainter>

PrePixLabel::PrePixLabel(int code, QWidget *parent, int pageWidth, int pageHeight)
    : QLabel(parent)
    , m_pageWidth(pageWidth)
    , m_pageHeight(pageHeight)
    , m_colour(AbstammDesign::ofDialogCode(code).color(AbstammDesign::BackgroundColour))
{
    setAutoFillBackground(true);
}

void PrePixLabel::showPicture(bool withColour, int placement, const QString &path)
{
    clear();
    m_placement = placement;
    m_path = path;
    m_withColour = withColour;
    m_picture = true;
    repaint();
}

void PrePixLabel::showColour(const QColor &colour)
{
    clear();
    m_colour = colour;
    m_picture = false;
    repaint();
}

void PrePixLabel::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before the base label paints its own text or pixmap on
        // top.
        QPainter painter(this);
        // The colour fills the whole label for a colour preview, but under a picture only when
        // withColour was set.
        if (!m_picture || m_withColour)
            painter.fillRect(rect(), m_colour);
        if (m_picture) {
            // A file that names no readable picture draws nothing.
            const QImage image(m_path);
            if (!image.isNull())
                paintPicture(painter, image);
        }
    }
    QLabel::paintEvent(event);
}

void PrePixLabel::paintPicture(QPainter &painter, const QImage &image)
{
    const int W = width();
    const int H = height();
    // A page width of zero or less counts as 1, so there is no division by zero. Example: a
    // 200-pixel label for an 800-wide page gives f = 0.25, so a 400-pixel picture is drawn 100
    // pixels wide.
    const double f = double(W) / (m_pageWidth > 0 ? m_pageWidth : 1);
    switch (m_placement) {
    case 0: {
        // Placement 0 centres the picture at page scale; std::max keeps the scaled width at least
        // 1 pixel.
        const QImage scaled = image.scaledToWidth(std::max(1, int(image.width() * f)), Qt::FastTransformation);
        painter.drawImage(W / 2 - scaled.width() / 2, H / 2 - scaled.height() / 2, scaled);
        break;
    }
    case 1: {
        const QImage scaled = image.scaledToWidth(std::max(1, int(image.width() * f)), Qt::FastTransformation);
        painter.drawTiledPixmap(rect(), QPixmap::fromImage(scaled));
        break;
    }
    case 2:
        // Placement 2 stretches the picture over the whole label and ignores its aspect ratio.
        painter.drawImage(rect(), image);
        break;
    case 3:
        // This is integer division: a 500x400 picture gives 1 and is fitted to the width, while a
        // 300x400 one gives 0 and is fitted to the height, centred across.
        if (image.width() / image.height() >= 1) {
            const QImage scaled = image.scaledToWidth(W, Qt::FastTransformation);
            painter.drawImage(0, H / 2 - scaled.height() / 2, scaled);
        } else {
            const QImage scaled = image.scaledToHeight(H, Qt::FastTransformation);
            painter.drawImage(W / 2 - scaled.width() / 2, 0, scaled);
        }
        break;
    default:
        break;
    }
}

#include "moc_PrePixLabel.cpp"
