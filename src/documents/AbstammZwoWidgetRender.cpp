/*
 * Paints the second certificate design onto a QPainter: the page background, a title or foreign
 * bar, a two-column data block, picture area A beside it, a four-row pedigree below, and a breeder
 * block with picture area B at the foot. render() lays these out from top to bottom.
 * paintDataBlock returns the y where the data block ends, and that y becomes the top of the
 * pedigree. paintParent and paintAncestor draw each known ancestor as a caption strip over a data
 * part through paintPart. An ancestor missing from the certificate data also removes the boxes of
 * all its own ancestors.
 */
#include "AbstammZwoWidget.h"

#include "AbstammDesign.h"
#include "BackgroundAttr.h"
#include "DataBlockRows.h"
#include "NachweisLabels.h"
#include "PageBackground.h"
#include "PageBox.h"
#include "PageText.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

namespace {
// Label numbers passed to NachweisLabels for the two deepest pedigree rows; the nearer rows pass
// 13 to 16 directly.
constexpr int GreatGrandmother = 17;
constexpr int GreatGrandfather = 18;
} // namespace

void AbstammZwoWidget::render(QPainter &painter, bool output)
{
    const Geometry &g = geometry();
    const int W = g.W;
    const int H = g.H;
    const int m = g.m;
    painter.save();
    painter.setFont(font());
    // The brush is taken before the background is painted and set again afterwards, so the boxes
    // painted next start with the brush the caller left in the painter, whatever the background
    // painting set.
    const QBrush brush = painter.brush();
    PageBackground::paint(painter, QRect(0, 0, W, H), BackgroundAttr::design2(), m_pictures);
    painter.setBrush(brush);

    // The bar spans the left two thirds less 6 px and is 40 px tall (m to m + 39). For W = 900 and
    // m = 20 it runs from x 20 to 2 * 300 - 6 = 594.
    const QRect bar(QPoint(m, m), QPoint(2 * (W / 3) - 6, m + 39));
    int b = bar.bottom();
    // A foreign animal always gets the foreign bar and keeps b at the bar bottom. For other
    // animals, when paintTitleBar reports that it painted nothing, b drops back to m and the data
    // block moves up to m + 10.
    if (m_data->isForeign())
        PageElements::paintForeignBar(painter, bar);
    else if (!PageElements::paintTitleBar(painter, bar, m_title, 2 * bar.height(), m_pictures))
        b = m;
    // The data block has the bar's width and starts 10 px under it; f is the y that paintDataBlock
    // returns below its last row.
    const int f = paintDataBlock(painter, m, b + 10, 2 * (W / 3) - 6);
    // Picture area A fills the right third beside the bar and the data block, and its height grows
    // by 20 px for each m_rowCount, plus 49 px.
    PageElements::paintPictureArea(painter,
                                   QRect(QPoint(2 * (W / 3) + 4, m), QPoint(3 * (W / 3) - m + 3, m + 20 * m_rowCount + 49)),
                                   areaA(), output, m_pictures);
    // Four rows of pedigree boxes share the height between f and the bottom margin, less 146 px.
    // For example, H = 1000, m = 20 and f = 300 give (1000 - 20 - 300 - 146) / 4 = 133 px per row.
    paintPedigree(painter, f, (H - m - f - 146) / 4);

    // With the breeder block hidden, picture area B starts 20 px right of the left margin;
    // otherwise it starts 20 px right of the block.
    int r = m;
    if (!m_hideBreeder) {
        const QRect block = PageElements::breederRect(m, W, H, int(m_breederLines.size()));
        PageElements::paintBreederBlock(painter, block, m_breeder, m_breederLines);
        r = block.right();
    }
    // Area B is a strip 120 px tall at the bottom, running from r + 20 to the right margin.
    PageElements::paintPictureArea(painter, QRect(QPoint(r + 20, H - m - 120), QPoint(W - m - 1, H - m - 1)), areaB(),
                                   output, m_pictures);
    painter.restore();
}

int AbstammZwoWidget::paintDataBlock(QPainter &painter, int left, int top, int right)
{
    const QList<std::pair<QString, QString>> rows = DataBlockRows::build(*m_data, m_basis);

    QFont captionFont = m_dataFont;
    captionFont.setWeight(QFont::Bold);
    const int w = right - left + 1;
    int c = w / 3;
    int v = 2 * c;
    // The bold width of a sample caption decides whether a third of the width is too narrow. If it
    // is, the caption column gets that width plus 4, capped at 180 once the need reaches 180, and
    // the value column gets the rest. For example, w = 400 gives c = 133, and a need of 150 gives
    // c = 154 and v = 246.
    const int need = QFontMetrics(captionFont).horizontalAdvance(QStringLiteral("Breeding NUmber:W"));
    if (need > c) {
        c = need >= 180 ? 180 : need + 4;
        v = w - c;
    }
    painter.save();
    painter.setPen(Qt::black);
    // Each row takes the next colour of the alternating pair, and its caption and value cells
    // share that colour.
    Alternating<QColor> shades = DataBlockRows::shades();
    for (int n = 0; n < rows.size(); ++n) {
        const int y = top + 20 * n;
        const QRect caption(QPoint(left, y), QPoint(left + c - 1, y + 19));
        // The value cell starts one pixel inside the caption cell, so the two fills meet with no
        // gap.
        const QRect value(QPoint(left + c - 1, y), QPoint(left + c + v - 2, y + 19));
        const QColor &shade = shades.next();
        painter.fillRect(caption, shade);
        painter.fillRect(value, shade);
        painter.setFont(captionFont);
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter, rows.at(n).first);
        painter.setFont(m_dataFont);
        painter.drawText(value, Qt::AlignLeft | Qt::AlignVCenter, rows.at(n).second);
    }
    painter.restore();
    // Returns a y 20 px below the bottom of the last row; with no rows it returns top + 19. For
    // example, top 60 with 8 rows gives 60 + 19 + 160 = 239, while the last row ends at 219.
    return top + 19 + 20 * int(rows.size());
}

void AbstammZwoWidget::paintPedigree(QPainter &painter, int f, int boxHeight)
{
    const Geometry &g = geometry();
    // The dam takes the right half and the sire the left half of the first pedigree row, each 10
    // px under f and boxHeight tall. Slot 0 is the animal itself, so its dam and sire are the
    // parents, captioned by labels 13 and 14.
    const QRect dam(QPoint(g.W / 2 + 4, f + 10), QPoint(2 * (g.W / 2) - g.m + 1, f + 9 + boxHeight));
    const QRect sire(QPoint(g.m, f + 10), QPoint(g.W / 2 - 3, f + 9 + boxHeight));
    paintParent(painter, CertificateData::damOf(0), 13, dam, boxHeight);
    paintParent(painter, CertificateData::sireOf(0), 14, sire, boxHeight);
}

// A parent with its parents side by side under it, and under each of them its
// parents one above the other; a missing animal takes its ancestors with it.
void AbstammZwoWidget::paintParent(QPainter &painter, int slot, int label, const QRect &box, int boxHeight)
{
    // An unknown parent draws nothing and returns before any grandparent box is placed.
    if (!paintAncestor(painter, slot, box, label))
        return;
    // The grandparents split the parent box into halves in the next row, 2 px lower: grandmother
    // on the right and grandfather on the left, as in the parent row, with a small gap between
    // them. Each is boxHeight tall.
    const int a = box.width() / 2;
    const int top = box.bottom() + 2;
    const QRect grandmother(QPoint(box.left() + a + 2, top), QPoint(box.left() + 2 * a, box.bottom() + boxHeight + 1));
    const QRect grandfather(QPoint(box.left(), top), QPoint(box.left() + a - 2, box.bottom() + boxHeight + 1));
    const std::pair<int, QRect> grandparents[] = {{CertificateData::damOf(slot), grandmother},
                                                  {CertificateData::sireOf(slot), grandfather}};
    for (const auto &[grand, rect] : grandparents) {
        // A grandparent gets label 15 when it is the dam and 16 when it is the sire. An unknown
        // grandparent skips its two great-grandparents.
        if (!paintAncestor(painter, grand, rect, grand == CertificateData::damOf(slot) ? 15 : 16))
            continue;
        // Great-grandparents stack in their grandparent's column: the great-grandfather in the row
        // right under it, the great-grandmother one row lower. That makes the four rows the
        // pedigree height was divided into.
        paintAncestor(painter, CertificateData::damOf(grand),
                      QRect(QPoint(rect.left(), rect.bottom() + boxHeight + 2),
                            QPoint(rect.right(), rect.bottom() + 2 * boxHeight + 1)),
                      GreatGrandmother);
        paintAncestor(painter, CertificateData::sireOf(grand),
                      QRect(QPoint(rect.left(), rect.bottom() + 2), QPoint(rect.right(), rect.bottom() + boxHeight + 1)),
                      GreatGrandfather);
    }
}

void AbstammZwoWidget::paintPart(QPainter &painter, const QRect &part, Style style, qreal radius)
{
    // Fills and frames the part with one style; radius goes to PageBox::brush together with the
    // part to build the fill.
    PageBox::paint(painter, part, m_styles.at(style), PageBox::brush(m_styles.at(style), part, radius));
}

bool AbstammZwoWidget::paintAncestor(QPainter &painter, int slot, const QRect &box, int label)
{
    const CertificateData::Ancestor &ancestor = m_data->slot(slot);
    // An unknown slot paints nothing and returns false, which tells paintParent to leave out this
    // ancestor's own ancestors.
    if (!ancestor.known)
        return false;
    // The box is cut into m_lineCount strips of equal height h: the caption takes the first strip
    // and the data lines follow, one per strip. For example, a 133 px box with m_lineCount 7 gives
    // h = 19.
    const int h = box.height() / m_lineCount;
    const QRect caption(QPoint(box.left(), box.top()), QPoint(box.right(), box.top() + h - 1));
    const QRect data(QPoint(box.left(), box.top() + h), box.bottomRight());
    paintPart(painter, caption, B, 110);
    const BoxStyle &captionStyle = m_styles.at(B);
    const TextPlace &captionPlace = m_places.at(B);
    painter.save();
    painter.setFont(captionStyle.font);
    painter.setPen(captionStyle.textColour);
    painter.drawText(caption.adjusted(captionPlace.left, 0, -captionPlace.right, 0), captionPlace.alignment,
                     NachweisLabels::instance().label(label));
    painter.restore();

    // Female ancestors use style C and pass the box width as the radius; all others use style M
    // with 110.
    const Style style = ancestor.female ? C : M;
    paintPart(painter, data, style, ancestor.female ? box.width() : 110);
    const BoxStyle &dataStyle = m_styles.at(style);
    const TextPlace &place = m_places.at(style);
    QFont bold = dataStyle.font;
    bold.setWeight(QFont::Bold);
    const AbstammDesign &design = AbstammDesign::design2();
    painter.save();
    painter.setPen(dataStyle.textColour);
    // o moves down by h only for lines actually drawn, so negative codes in m_lines leave no gap.
    // Only the entry at index 0 is bold, and only when it is not negative.
    int o = 0;
    for (int i = 0; i < m_lines.size(); ++i) {
        if (m_lines.at(i) < 0)
            continue;
        const QFont &font = i == 0 ? bold : dataStyle.font;
        painter.setFont(font);
        // Each line is shortened to the box width less 10 px before it is drawn.
        const QString text = PageText::cutToWidth(QFontMetrics(font),
                                                  CertificateData::itemText(ancestor, m_lines.at(i), design),
                                                  box.width() - 10);
        const QRect line(QPoint(box.left() + place.left, box.top() + h + o),
                         QPoint(box.right() - place.right, box.top() + h + o + h - 1));
        painter.drawText(line, place.alignment, text);
        o += h;
    }
    painter.restore();
    return true;
}
