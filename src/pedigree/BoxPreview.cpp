/*
 * Shows a sample of a page box in one style and draws small icons of box styles. The constructor
 * reads a BoxStyle from a DesignStore at a base index. Each setter then changes one field of that
 * style (or the text or fill rule) and calls update() for a repaint. paintBox derives the gradient
 * line and the box centre and hands the drawing to PageBox.
 */
#include "BoxPreview.h"

#include "DesignFont.h"
#include "DesignStore.h"
#include "PageBox.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

namespace {
// The store's own font read, which only its subclasses show.
struct BoxPreviewStoreView
{
    const DesignStore &store;
    int intValue(int index) const { return store.intValue(index); }
    QColor color(int index) const { return store.color(index); }
    // Fonts are stored as strings and parsed through DesignFont; integers and colours pass
    // straight through.
    QFont font(int index) const { return DesignFont::parse(store.stringValue(index)).toQFont(); }
};
} // namespace

BoxStyle readBoxStyle(const DesignStore &store, int base)
{
    return BoxStyle::read(BoxPreviewStoreView{store}, base);
}

BoxPreview::BoxPreview(QWidget *parent, const QRect &box, const DesignStore *store, int base)
    : QWidget(parent)
    , m_box(box)
{
    // Without a store the default BoxStyle is kept.
    if (store)
        m_style = readBoxStyle(*store, base);
    setBackgroundRole(QPalette::Base);
}

void BoxPreview::setFillRule(Qt::FillRule rule)
{
    m_fillRule = rule;
    update();
}

void BoxPreview::setShape(int rounded, int roundness)
{
    m_style.rounded = rounded != 0;
    // Turning rounding off keeps the old roundness, while setRound below always switches rounding
    // on.
    if (m_style.rounded)
        m_style.roundness = roundness;
    update();
}

void BoxPreview::setRound(int roundness)
{
    m_style.roundness = roundness;
    m_style.rounded = true;
    update();
}

void BoxPreview::setGradient(int kind)
{
    m_style.gradient = kind;
    update();
}

void BoxPreview::setFillGradient(const QColor &first, const QColor &second)
{
    m_style.colour1 = first;
    m_style.colour2 = second;
    update();
}

void BoxPreview::setDensity(int pattern)
{
    m_style.pattern = pattern;
    update();
}

void BoxPreview::setGradPos(int direction)
{
    m_style.gradientDirection = direction;
    update();
}

void BoxPreview::setPenWidth(int width)
{
    m_style.frameWidth = width;
    update();
}

void BoxPreview::setPenColor(const QColor &colour)
{
    m_style.frameColour = colour;
    update();
}

void BoxPreview::setPenLine(int line)
{
    m_style.frameStyle = line;
    update();
}

void BoxPreview::setTheFont(const QFont &font)
{
    m_style.font = font;
    update();
}

void BoxPreview::setFontColor(const QColor &colour)
{
    m_style.textColour = colour;
    update();
}

void BoxPreview::setTheText(const QString &text)
{
    m_text = text;
    update();
}

void BoxPreview::paintBox(QPainter &painter) const
{
    // Direction 0 gives a horizontal line across the box width; any other value gives a vertical
    // line down its height. A 200×80 box with direction 0 gives (0,0)–(200,0).
    const QLineF line(0, 0, m_style.gradientDirection == 0 ? m_box.width() : 0,
                      m_style.gradientDirection == 0 ? 0 : m_box.height());
    // Integer division: left 10 and right 109 give a centre x of 59.
    const QPointF centre((m_box.left() + m_box.right()) / 2, (m_box.top() + m_box.bottom()) / 2);
    PageBox::paint(painter, m_box, m_style, PageBox::brush(m_style, line, centre, m_box.width()));
}

void BoxPreview::paintSample(QPainter &painter, const QSize &area) const
{
    painter.fillRect(QRect(QPoint(0, 0), area), Qt::white);
    paintBox(painter);
    painter.setPen(m_style.textColour);
    painter.setFont(m_style.font);
}

QIcon boxStyleIcon(const BoxStyle &style)
{
    QPixmap pixmap(38, 20);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    BoxStyle small = style;
    // The frame is capped at 2 px, and the box is inset 2 px on every side of the 38×20 pixmap.
    small.frameWidth = std::min(style.frameWidth, 2);
    const QRect box(2, 2, 34, 16);
    PageBox::paint(painter, box, small, PageBox::brush(small, box, box.width()));
    return QIcon(pixmap);
}

#include "moc_BoxPreview.cpp"
