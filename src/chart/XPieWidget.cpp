/*
 * Paints a pie chart from a PieData: titles, coloured segments that can be pushed apart by a gap,
 * rotated segment labels and a legend of colour boxes. One int flag word holds a legend group, a
 * label group and a gap group. The slots swap one group and call refresh, which recomputes
 * m_geometry through PieLayout and repaints. The caption and font setters only store their values,
 * so a caller must call refresh afterwards. draw reads m_geometry and m_flags and never changes
 * them.
 */
#include "XPieWidget.h"

#include "PieData.h"

#include <QFontMetrics>
#include <QPainter>

namespace {
// Draws with a font when one was set, else with the painter's.
class FontScope
{
public:
    // Keeps the painter's current font and puts it back in the destructor, so a caption font never
    // carries over into later drawing.
    FontScope(QPainter &painter, const std::optional<QFont> &font) : m_painter(painter), m_kept(painter.font())
    {
        if (font)
            m_painter.setFont(*font);
    }
    ~FontScope() { m_painter.setFont(m_kept); }

private:
    QPainter &m_painter;
    QFont m_kept;
};
} // namespace

XPieWidget::XPieWidget(QWidget *parent, Qt::WindowFlags flags, std::unique_ptr<PieData> data, int legendBit,
                       int labelBit, int gapBit)
    : ChartWidget(parent, flags), m_data(std::move(data)), m_legendTitle{tr("Legende"), std::nullopt},
      m_flags(legendBit | labelBit | gapBit)
{
    // A null data pointer is replaced by an empty PieData, so draw can always dereference m_data;
    // with no slices it paints only the titles.
    if (!m_data)
        m_data = std::make_unique<PieData>();
    layout();
}

XPieWidget::~XPieWidget() = default;

void XPieWidget::setTitle(const QString &text, const QFont &font)
{
    m_title = {text, font};
}

void XPieWidget::setSubTitle(const QString &text, const QFont &font)
{
    m_subTitle = {text, font};
}

void XPieWidget::setFooter(const QString &text, const QFont &font)
{
    m_footer = {text, font};
}

void XPieWidget::setLegendTitle(const QString &text, const QFont &font)
{
    m_legendTitle = {text, font};
}

void XPieWidget::setLabelFont(const QFont &font)
{
    m_labelFont = font;
}

void XPieWidget::setLegendFont(const QFont &font)
{
    m_legendFont = font;
}

void XPieWidget::refresh()
{
    layout();
    update();
}

void XPieWidget::legendsAlignFlag(int bit)
{
    // A legend beside the pie switches the segment labels to ratios.
    if (bit == PieLayout::LegendLeft || bit == PieLayout::LegendRight) {
        // Clears the legend group and the value, name and percent label bits before the new legend
        // bit and LabelRatio are set.
        m_flags &= ~(PieLayout::legendBits | PieLayout::LabelValue | PieLayout::LabelName | PieLayout::LabelPercent);
        m_flags |= bit | PieLayout::LabelRatio;
    } else if (bit == PieLayout::LegendNone) {
        m_flags &= ~(PieLayout::LegendLeft | PieLayout::LegendRight);
        m_flags |= PieLayout::LegendNone;
    }
    // Any bit other than the three legend values leaves the flags unchanged but still relayouts
    // and repaints.
    refresh();
}

void XPieWidget::showFlag(int bit)
{
    // Only the bits inside labelBits are taken from the argument; passing a gap bit here, for
    // example, clears the label group and sets nothing.
    m_flags = (m_flags & ~PieLayout::labelBits) | (bit & PieLayout::labelBits);
    refresh();
}

void XPieWidget::explodeFlag(int bit)
{
    m_flags = (m_flags & ~PieLayout::gapBits) | (bit & PieLayout::gapBits);
    refresh();
}

void XPieWidget::resizeEvent(QResizeEvent *event)
{
    ChartWidget::resizeEvent(event);
    // The geometry depends on the widget size, so it is recomputed on every resize; the previous
    // legend rectangle is passed back into PieLayout::layout.
    layout();
}

void XPieWidget::layout()
{
    m_geometry = PieLayout::layout(size(), m_flags, m_geometry.legend);
}

void XPieWidget::draw(QPainter &painter)
{
    drawTitles(painter);
    if (m_data->count() == 0)
        return;
    drawSegments(painter);
    // Labels are drawn only when some label bit other than LabelNone is set.
    if ((m_flags & PieLayout::labelBits) & ~PieLayout::LabelNone)
        drawLabels(painter);
    if (m_flags & (PieLayout::LegendLeft | PieLayout::LegendRight))
        drawLegend(painter);
}

void XPieWidget::drawCaption(QPainter &painter, const QRect &rect, int alignment, const Caption &caption)
{
    FontScope scope(painter, caption.font);
    painter.drawText(rect, alignment, caption.text);
}

void XPieWidget::drawTitles(QPainter &painter)
{
    drawCaption(painter, m_geometry.title, Qt::AlignCenter, m_title);
    drawCaption(painter, m_geometry.subTitle, Qt::AlignCenter, m_subTitle);
    drawCaption(painter, m_geometry.footer, Qt::AlignCenter, m_footer);
}

void XPieWidget::drawSegments(QPainter &painter)
{
    const QBrush kept = painter.brush();
    // The palette is reset here and in drawLegend, so segment i and legend row i get the same
    // colour on every paint.
    m_palette.reset();
    for (int i = 0; i < m_data->count(); ++i) {
        painter.setBrush(QBrush(m_palette.next(), Qt::SolidPattern));
        const QPoint offset = PieLayout::gapOffset(*m_data, i, m_geometry.radius, m_flags);
        // The gap offset has y pointing up, so its y is negated for screen coordinates; the second
        // translate undoes it before the next segment is drawn.
        painter.translate(offset.x(), -offset.y());
        painter.drawPie(m_geometry.pie, m_data->startAngle(i), m_data->spanAngle(i));
        painter.translate(-offset.x(), offset.y());
    }
    painter.setBrush(kept);
}

QStringList XPieWidget::labelTexts(int slice) const
{
    // The texts come in a fixed order: name, value, ratio, percent.
    QStringList texts;
    if (m_flags & PieLayout::LabelName)
        texts.append(m_data->label(slice));
    if (m_flags & PieLayout::LabelValue)
        texts.append(m_data->valueText(slice, 2));
    if (m_flags & PieLayout::LabelRatio)
        texts.append(m_data->fractionText(slice, 2));
    if (m_flags & PieLayout::LabelPercent)
        texts.append(m_data->percentText(slice));
    return texts;
}

void XPieWidget::drawLabels(QPainter &painter)
{
    FontScope scope(painter, m_labelFont);
    for (int i = 0; i < m_data->count(); ++i) {
        const QPoint offset = PieLayout::gapOffset(*m_data, i, m_geometry.radius, m_flags);
        const PieLayout::LabelBand label = PieLayout::labelBand(*m_data, i, m_geometry.radius, offset);
        // save and restore around the translate and rotate keep each slice's transform from adding
        // up into the next one.
        painter.save();
        painter.translate(m_geometry.centre);
        // A flipped band is turned by an extra half turn.
        painter.rotate(label.rotation + (label.flipped ? -180.0 : 0.0));
        for (const QString &text : labelTexts(i))
            painter.drawText(label.band, Qt::AlignCenter, text);
        painter.restore();
    }
}

void XPieWidget::drawLegend(QPainter &painter)
{
    // The legend title is drawn with its own caption font, before the legend font scope opens.
    drawCaption(painter, m_geometry.legendTitle, Qt::AlignLeft | Qt::AlignVCenter, m_legendTitle);
    FontScope scope(painter, m_legendFont);
    // The row height comes from the legend font on the painter's device, so the rows are spaced
    // for that font.
    const int lineHeight = QFontMetrics(painter.font(), painter.device()).height();
    const QBrush kept = painter.brush();
    m_palette.reset();
    const QList<PieLayout::LegendRow> rows = PieLayout::legendRows(m_geometry, m_data->count(), lineHeight);
    for (int i = 0; i < rows.size(); ++i) {
        painter.setBrush(QBrush(m_palette.next(), Qt::SolidPattern));
        painter.drawRect(rows.at(i).box);
        painter.drawText(rows.at(i).text, Qt::AlignLeft | Qt::AlignTop, m_data->label(i));
    }
    painter.setBrush(kept);
}

#include "moc_XPieWidget.cpp"
