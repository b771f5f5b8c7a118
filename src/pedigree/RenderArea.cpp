/*
 * Draws a sample pedigree box with the shared design: the unknown-ancestor kind shows its
 * configured text, and the other kinds show four fixed sample lines.
 */
#include "RenderArea.h"

#include "BaumDesign.h"

#include <QPainter>

namespace {
QRect renderAreaBox(int kind)
{
    return kind == 3 ? QRect(60, 25, 100, 16) : QRect(10, 10, 200, 47);
}

int renderAreaBase(int kind)
{
    // The base passed to BoxPreview steps by 12 per kind, so kind 2 gives 24.
    return 12 * std::clamp(kind, 0, 3);
}
} // namespace

RenderArea::RenderArea(QWidget *parent, int kind)
    : BoxPreview(parent, renderAreaBox(kind), &BaumDesign::instance(), renderAreaBase(kind))
    , m_kind(kind)
{
    if (kind == 3)
        m_text = BaumDesign::instance().stringValue(48);
    setMinimumSize(240, 70);
}

void RenderArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintSample(painter, QSize(240, 70));
    if (m_kind == 3) {
        painter.drawText(m_box, Qt::AlignCenter, m_text);
        return;
    }
    const QString lines[] = {QStringLiteral("Frederik, vom Beispielhof"), tr("01. Januar 2008"),
                             tr("Texel, Schwarz-Rot-Weiß"), QStringLiteral("Max Beispiel")};
    for (int i = 0; i < 4; ++i)
        painter.drawText(QRect(m_box.left(), m_box.top() + 1 + 10 * i, m_box.width(), 14), Qt::AlignCenter, lines[i]);
}

#include "moc_RenderArea.cpp"
