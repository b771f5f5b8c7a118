/*
 * Draws the whole design III page from the state held in memory, in a fixed order: background,
 * title bar, data block, picture area, pedigree and signature. The bottom d returned by
 * paintDataBlock fixes where the picture area ends, where the pedigree starts and where the
 * signature line sits, so the data block must be painted before them. The painter's state is saved
 * at the start and restored at the end, so the caller gets it back unchanged.
 */
#include "AbstammDreiWidget.h"

#include "AppFonts.h"
#include "BackgroundAttr.h"
#include "DataBlockRows.h"
#include "NachweisLabels.h"
#include "PageBackground.h"

#include <QColor>
#include <QPainter>

void AbstammDreiWidget::render(QPainter &painter, bool output)
{
    const Geometry &g = geometry();
    const int W = g.W;
    const int m = g.m;
    painter.save();
    painter.setFont(font());
    // The brush in effect before the background is put back after it, so later fills start from
    // it.
    const QBrush brush = painter.brush();
    PageBackground::paint(painter, QRect(0, 0, W, g.H), BackgroundAttr::design3(), m_pictures);
    painter.setBrush(brush);

    // The bar spans from the margin to two thirds of the width less 6, and is 40 rows tall.
    const QRect bar(QPoint(m, m), QPoint(2 * (W / 3) - 6, m + 39));
    int t = bar.bottom();
    if (m_data->isForeign())
        PageElements::paintForeignBar(painter, bar);
    else if (!PageElements::paintTitleBar(painter, bar, m_title, 2 * bar.height(), m_pictures))
        t = m;
    // The data block's right edge matches the bar's.
    const int d = paintDataBlock(painter, m, t + 10, 2 * (W / 3) - 6);
    const int left = 2 * (W / 3) + 4;
    // The picture area fills the last third beside the data block: W = 1100 and m = 30 give
    // columns 737 to 1072, ending 21 rows above d.
    PageElements::paintPictureArea(painter, QRect(QPoint(left, m), QPoint(left + W / 3 - m - 1, d - 21)),
                                   pictureArea(), output, m_pictures);
    paintPedigree(painter, d);
    paintSignature(painter, d);
    painter.restore();
}

// Up to six rows in the left column, the rest in the right one; every second
// line is shaded. Returns the bottom the rest of the page starts from.
int AbstammDreiWidget::paintDataBlock(QPainter &painter, int left, int top, int right)
{
    const NachweisLabels &labels = NachweisLabels::instance();
    int w = right - left + 1;
    // Seven or more rows, or a hidden signature, halve the width; c is a third of what remains.
    if (m_rowCount >= 7 || m_hideSignature)
        w /= 2;
    const int c = w / 3;
    QFont captionFont = m_dataFont;
    captionFont.setWeight(QFont::Bold);

    painter.save();
    painter.setPen(Qt::black);
    int y[2] = {top, top};
    int n = 0;
    Alternating<QColor> shades = DataBlockRows::shades(Qt::transparent);
    for (int k = 0; k < CertificateData::RowCount; ++k) {
        // The same rule as the young-only rows counted for the design III page: both are skipped
        // unless the animal is young.
        const bool youngOnly = k == CertificateData::SeparationWeight || k == CertificateData::LitterSize;
        if (m_basis.value(k) == 0 || (youngOnly && !m_data->isYoung()))
            continue;
        // The first six shown rows go into the left column, all others into the right; w = 700
        // halved to 350 gives c = 116, the left value ending at left + 376 and the right column
        // ending at left + 692.
        const int column = n < 6 ? 0 : 1;
        const int at = y[column];
        const QRect caption = column == 0 ? QRect(QPoint(left, at), QPoint(left + c - 1, at + 19))
                                          : QRect(QPoint(left + 3 * c + 28, at), QPoint(left + 4 * c + 27, at + 19));
        const QRect value = column == 0 ? QRect(QPoint(left + c - 1, at), QPoint(left + 3 * c + 28, at + 19))
                                        : QRect(QPoint(left + 4 * c + 27, at), QPoint(left + 6 * c - 4, at + 19));
        // The shade advances for every painted row, so shading alternates down the rows; a fully
        // transparent shade is not filled.
        if (const QColor &shade = shades.next(); shade.alpha() != 0) {
            painter.fillRect(caption, shade);
            painter.fillRect(value, shade);
        }
        QString text = m_data->row(k);
        if (k == CertificateData::BreedColour) {
            // A text without "$$" still gets ", " after it.
            const QStringList parts = text.split(QStringLiteral("$$"));
            text = parts.value(0) + QStringLiteral(", ") + parts.value(1);
        }
        painter.setFont(captionFont);
        painter.drawText(caption, Qt::AlignLeft | Qt::AlignVCenter,
                         labels.labelText(k == CertificateData::Remark ? NachweisLabels::RemarkLabel : k));
        painter.setFont(m_dataFont);
        painter.drawText(value, Qt::AlignLeft | Qt::AlignVCenter, text);
        y[column] += 20;
        ++n;
    }
    painter.restore();
    // Only the left column's rows give the height: four rows at top 60 end at 60 + 19 + 80 = 159.
    return top + 19 + 20 * std::min(n, 6);
}

void AbstammDreiWidget::paintSignature(QPainter &painter, int d)
{
    if (m_hideSignature)
        return;
    const int m = geometry().m;
    const int right = 2 * (geometry().W / 3) - 6;
    const int half = (right - m + 1) / 2;
    const int x1 = m + half + 50;
    const int x2 = m + 2 * half - 1;
    // The line lies in the right half of the data area, 50 pixels in and 39 rows above d: W = 1100
    // and m = 30 give half = 349 and a line from 429 to 727, with label 21 beneath it.
    const int y = d - 39;
    painter.save();
    painter.setFont(appFont());
    painter.setPen(Qt::black);
    painter.drawLine(x1, y, x2, y);
    painter.drawText(QRect(QPoint(x1, y), QPoint(x2, y + 18)), Qt::AlignCenter, NachweisLabels::instance().label(21));
    painter.restore();
}
