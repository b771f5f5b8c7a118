/*
 * Draws a sample of one certificate box in the chosen design, placing sample text with the
 * alignment and side spacing stored for that box's style. absRenderKind maps the kind to the
 * sample box rectangle and the style base handed to BoxPreview. The spacing key is derived from
 * the style's alignment key. The setAlign and setSpace slots change the text area live and
 * repaint.
 */
#include "AbsRenderArea.h"

#include "AbstammDesign.h"

#include <QPainter>

namespace {
struct AbsRenderKind
{
    QRect box;
    int base;
};

// Kinds other than 19 to 22 fall to the unknown-ancestor box with StyleU.
AbsRenderKind absRenderKind(int kind)
{
    switch (kind) {
    case 19: return {QRect(40, 30, 160, 30), AbstammDesign::StyleB};
    case 20: return {QRect(50, 30, 140, 30), AbstammDesign::StyleB};
    case 21: return {QRect(30, 10, 190, 100), AbstammDesign::StyleC};
    case 22: return {QRect(30, 10, 190, 100), AbstammDesign::StyleM};
    default: return {QRect(40, 35, 140, 40), AbstammDesign::StyleU};
    }
}
} // namespace

AbsRenderArea::AbsRenderArea(QWidget *parent, int kind, int design)
    : BoxPreview(parent, absRenderKind(kind).box, &AbstammDesign::ofDesign(design), absRenderKind(kind).base)
    , m_kind(kind)
    , m_design(AbstammDesign::ofDesign(design))
    , m_spacingKey(AbstammDesign::alignmentKey(AbstammDesign::StyleBase(absRenderKind(kind).base)) + 1)
{
    if (kind == 23)
        m_text = m_design.stringValue(AbstammDesign::UnknownText);
    setAlign(m_design.intValue(m_spacingKey - 1));
    setMinimumSize(240, 120);
}

// Alignment 0 keeps the stored spacing on the left only, 1 keeps it on the right only, and any
// other value centres the text with no spacing.
void AbsRenderArea::setAlign(int alignment)
{
    m_leftSpacing = 0;
    m_rightSpacing = 0;
    if (alignment == 0) {
        m_alignment = Qt::AlignLeft;
        m_leftSpacing = m_design.intValue(m_spacingKey);
    } else if (alignment == 1) {
        m_alignment = Qt::AlignRight;
        m_rightSpacing = m_design.intValue(m_spacingKey);
    } else {
        m_alignment = Qt::AlignHCenter;
    }
    update();
}

// Sets both sides at once whatever the alignment, so a centred text is narrowed as well.
void AbsRenderArea::setSpace(int spacing)
{
    m_leftSpacing = spacing;
    m_rightSpacing = spacing;
    update();
}

QRect AbsRenderArea::textArea() const
{
    return QRect(QPoint(m_box.left() + m_leftSpacing, m_box.top()), QPoint(m_box.right() - m_rightSpacing, m_box.bottom()));
}

void AbsRenderArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSample(painter, QSize(240, 140));
    const QRect area = textArea();
    const int flags = int(m_alignment | Qt::AlignVCenter);
    auto band = [&area](int top, int height) { return QRect(area.left(), top, area.width(), height); };
    if (m_kind == 19 || m_kind == 20) {
        const QString word = m_kind == 20 ? tr("Der Name") : tr("Großmutter");
        // For kind 20 the box runs from 30 to 59, so the 30-pixel band starts at (30 + 59) / 2 -
        // 15 = 29.
        painter.drawText(band((m_box.top() + m_box.bottom()) / 2 - 15, 30), flags, word);
        return;
    }
    if (m_kind == 23) {
        painter.drawText(area, flags, m_text);
        return;
    }
    const QString lines[] = {QStringLiteral("Phantasio"), QStringLiteral("vom Beispielhof"), tr("01. Januar 2008"),
                             tr("Texel, Schwarz-Rot-Weiß"), QStringLiteral("Max Beispiel")};
    for (int i = 0; i < 5; ++i) {
        QFont font = m_style.font;
        if (i == 0)
            font.setWeight(QFont::Bold);
        painter.setFont(font);
        // Rows are 20 pixels apart, starting one pixel below the box top; for the ancestor boxes
        // (top 10) they start at 11, 31, 51, 71 and 91.
        painter.drawText(band(m_box.top() + 1 + 20 * i, 20), flags, lines[i]);
    }
}

#include "moc_AbsRenderArea.cpp"
