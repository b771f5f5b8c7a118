/*
 * Draws a preview of one title bar that never writes to its design. The constructor picks the
 * variant and the width from the code and reads the three switches and the text once. reloadDesign
 * then reads the box style, the text alignment and the picture keys. Each slot changes one field
 * of the in-memory style or one switch and calls update(). paintEvent fills white, then draws the
 * styled bar when framed, then the picture, then the text when framed, so the text lies over the
 * picture.
 */
#include "TitleRenderArea.h"

#include "PageBox.h"
#include "TitleCodes.h"
#include "TitleDesign.h"

#include <QPainter>
#include <QPainterPath>

namespace {

constexpr int TitlePreviewHeight = 40;

// Stored alignment 0 maps to left and 1 to right, and vertical centring keeps the text in the
// middle of the 40-pixel bar.
Qt::Alignment titlePreviewAlignment(int code)
{
    // A stored value outside 0-2 is centred, as the pages draw it.
    const Qt::Alignment horizontal = code == 0 ? Qt::AlignLeft : code == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    return horizontal | Qt::AlignVCenter;
}

} // namespace

TitleRenderArea::TitleRenderArea(QWidget *parent, int code)
    : QWidget(parent)
    , m_design(TitleCodes::titleVariant(code))
    , m_width(TitleCodes::previewBarWidth(code))
{
    m_noTitle = m_design.intValue(17) != 0;
    m_frame = m_design.intValue(18) != 0;
    m_text = m_design.stringValue(20);
    reloadDesign();
    setBackgroundRole(QPalette::Base);
    setMinimumSize(720, 70);
}

void TitleRenderArea::reloadDesign()
{
    m_picture = m_design.intValue(19) != 0;
    m_style = BoxStyle::read(m_design, 0);
    m_textAlignment = m_design.intValue(12);
    readPicture();
    update();
}

void TitleRenderArea::readPicture()
{
    m_picturePath = m_design.stringValue(28);
    m_pictureAlignment = m_design.intValue(26);
    m_pictureSize = m_design.intValue(27);
    // An empty path gives a null image, which shownPicture and pictureRect treat as no picture; a
    // path that does not load also leaves QImage null.
    m_image = m_picturePath.isEmpty() ? QImage() : QImage(m_picturePath);
}

void TitleRenderArea::setFillRule(Qt::FillRule rule) { m_fillRule = rule; update(); }

void TitleRenderArea::setShape(int rounded, int roundness)
{
    m_style.rounded = rounded != 0;
    m_style.roundness = roundness;
    update();
}

void TitleRenderArea::setRound(int roundness) { m_style.roundness = roundness; update(); }

void TitleRenderArea::setGradient(int kind) { m_style.gradient = kind; update(); }

void TitleRenderArea::setFillGradient(const QColor &first, const QColor &second)
{
    m_style.colour1 = first;
    m_style.colour2 = second;
    update();
}

void TitleRenderArea::setDensity(int pattern) { m_style.pattern = pattern; update(); }

void TitleRenderArea::setGradPos(int direction) { m_style.gradientDirection = direction; update(); }

void TitleRenderArea::setPenWidth(int width) { m_style.frameWidth = width; update(); }

void TitleRenderArea::setPenColor(const QColor &colour) { m_style.frameColour = colour; update(); }

void TitleRenderArea::setPenLine(int style) { m_style.frameStyle = style; update(); }

void TitleRenderArea::setTheFont(const QFont &font) { m_style.font = font; update(); }

void TitleRenderArea::setFontColor(const QColor &colour) { m_style.textColour = colour; update(); }

void TitleRenderArea::setTextFor(const QString &text) { m_text = text; update(); }

void TitleRenderArea::setAtAll(int state) { m_noTitle = state != 0; update(); }

// Turning the picture on rereads the picture keys, so a path changed in the design since
// construction appears here.
void TitleRenderArea::setPic(int state)
{
    m_picture = state != 0;
    readPicture();
    update();
}

void TitleRenderArea::setFrame(int state) { m_frame = state != 0; update(); }

QImage TitleRenderArea::shownPicture() const
{
    if (m_image.isNull())
        return {};
    // Mode 0 scales to the 40-pixel bar height keeping the aspect ratio, so a 200x80 image becomes
    // 100x40. Mode 2 stretches the image over the whole bar, and any other mode keeps the loaded
    // size.
    if (m_pictureSize == 0)
        return m_image.scaledToHeight(TitlePreviewHeight, Qt::FastTransformation);
    if (m_pictureSize == 2)
        return m_image.scaled(m_width, TitlePreviewHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    return m_image;
}

QRect TitleRenderArea::pictureRect() const
{
    if (m_noTitle || !m_picture)
        return {};
    const QImage picture = shownPicture();
    if (picture.isNull())
        return {};
    const int iw = picture.width();
    int x = 10;
    // Alignment 0 centres the picture on the bar, 2 puts it flush right, and any other value keeps
    // it at the bar's left edge, x = 10. With width 700 and a 100-wide picture, mode 0 gives x =
    // 350 - 50 + 10 = 310.
    if (m_pictureAlignment == 0)
        x = m_width / 2 - iw / 2 + 10;
    else if (m_pictureAlignment == 2)
        x = m_width - iw + 10;
    // The rectangle is cut to the bar's width and to 40 pixels, and paintEvent copies only that
    // part, starting at the picture's top-left corner.
    return QRect(x, 10, std::min(iw, m_width), std::min(picture.height(), TitlePreviewHeight));
}

void TitleRenderArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(QRect(QPoint(0, 0), QPoint(739, 69)), Qt::white);
    if (m_noTitle)
        return;
    if (m_frame) {
        // A nonzero gradient direction runs the gradient line down the bar's 40-pixel height; zero
        // runs it across the width.
        const QLineF line(0, 0, m_style.gradientDirection != 0 ? 0 : m_width,
                          m_style.gradientDirection != 0 ? TitlePreviewHeight : 0);
        // Computed in integers: for width 700 the centre is (359, 29), handed to the brush with
        // radius 350.
        const QPointF centre((10 + m_width + 9) / 2, (10 + 49) / 2);
        PageBox::paint(painter, bar(), m_style, PageBox::brush(m_style, line, centre, m_width / 2));
    }
    const QRect picture = pictureRect();
    if (!picture.isEmpty())
        painter.drawImage(picture.topLeft(), shownPicture(), QRect(QPoint(0, 0), picture.size()));
    if (m_frame) {
        painter.setFont(m_style.font);
        painter.setPen(m_style.textColour);
        painter.drawText(bar(), titlePreviewAlignment(m_textAlignment), m_text);
    }
}

#include "moc_TitleRenderArea.cpp"
