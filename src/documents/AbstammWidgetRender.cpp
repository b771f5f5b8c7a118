#include "AbstammWidget.h"

#include "AbstammDesign.h"
#include "AppFonts.h"
#include "BackgroundAttr.h"
#include "DataBlockRows.h"
#include "Genicus.h"
#include "NachweisLabels.h"
#include "PageBackground.h"
#include "PageBox.h"
#include "PageText.h"

#include <QColor>
#include <QFontMetrics>
#include <QPainter>

namespace {
// Widths in page units of the base box, of each known ancestor box and of each placeholder for an
// unknown ancestor.
constexpr int BaseWidth = 140;
constexpr int BoxWidth = 190;
constexpr int UnknownWidth = 141;

// Black lines from an anchor to the points of the sire (upper) and the dam (lower).
std::pair<QPoint, QPoint> bracket(QPainter &painter, const QPoint &anchor, int depth)
{
    // Draws a 5-unit stub to the right, a vertical line of depth units up and down, and a 5-unit
    // stub at each end; for example anchor (100, 200) with depth 75 returns (110, 125) and (110,
    // 275).
    const int x = anchor.x();
    const int y = anchor.y();
    const QLine lines[] = {QLine(x, y, x + 5, y), QLine(x + 5, y, x + 5, y - depth), QLine(x + 5, y, x + 5, y + depth),
                           QLine(x + 5, y - depth, x + 10, y - depth), QLine(x + 5, y + depth, x + 10, y + depth)};
    painter.drawLines(lines, 5);
    return {QPoint(x + 10, y - depth), QPoint(x + 10, y + depth)};
}
} // namespace

int AbstammWidget::generationOf(int slot)
{
    // Slots up to 2 count as generation 1, slots 3 to 6 as generation 2, and every higher slot as
    // generation 3.
    return slot <= 2 ? 1 : slot <= 6 ? 2 : 3;
}

int AbstammWidget::shownCount(const QList<int> &rows)
{
    // Hidden rows are stored as negative items, so {0, -1, 3} gives 2.
    return int(std::count_if(rows.begin(), rows.end(), [](int item) { return item >= 0; }));
}

void AbstammWidget::readBoxTexts()
{
    const AbstammDesign &design = AbstammDesign::design1();
    // Slot 0 is skipped because the base box shows only the name row; an unknown slot keeps an
    // empty list.
    for (int slot = 1; slot < CertificateData::Slots; ++slot) {
        QStringList &texts = m_boxTexts.at(slot);
        texts.clear();
        const int generation = generationOf(slot);
        if (generation > 3 || !m_data->slot(slot).known)
            continue;
        // Third-generation boxes use their own row list. A hidden item becomes a null text so that
        // the list positions still match the stored rows.
        for (const int item : generation == 3 ? m_rows3 : m_rows12)
            texts.append(item < 0 ? QString() : CertificateData::itemText(m_data->slot(slot), item, design));
    }
    // Cached cuts are keyed by text, so after a rebuild they would only pile up; clearing keeps
    // the hash to the texts still in use.
    m_cuts.clear();
}

QString AbstammWidget::cut(const QFont &font, const QString &text, int width)
{
    // The key joins font, width and text, e.g. "<font key>|180|Text", so the same text cut for
    // another box or font is measured again.
    QString key = font.key();
    key += QLatin1Char('|') + QString::number(width) + QLatin1Char('|') + text;
    const auto found = m_cuts.constFind(key);
    if (found != m_cuts.constEnd())
        return *found;
    const QString result = PageText::cutToWidth(QFontMetrics(font), text, width);
    m_cuts.insert(key, result);
    return result;
}

void AbstammWidget::render(QPainter &painter, bool output)
{
    const Geometry &g = geometry();
    painter.save();
    painter.setFont(font());
    PageBackground::paint(painter, QRect(0, 0, g.W, g.H), BackgroundAttr::design1(), m_pictures);
    const int top = paintTitle(painter);
    // The data table starts 10 units below the title bar, or 10 below the margin when there is no
    // title.
    const int tableBottom = paintBaseTable(painter, top + 10);
    const int blockTop = paintBreederBlock(painter);
    const int generations = m_data->generationCount();
    // The tree moves further left the more generations it needs: 570 units from the printable
    // right edge less the margin for one generation, 640 for two, and 710 for three or more.
    const int xB = g.printW - g.m - (generations == 1 ? 570 : generations == 2 ? 640 : 710);
    const int yB = g.printH / 2 + 40;
    // The base box is 140 by 30 units and sits 40 units below the vertical middle of the printable
    // height.
    const QRect baseBox(QPoint(xB, yB), QPoint(xB + BaseWidth - 1, yB + 29));
    // The photo fills the gap between the table and the breeder block: 20 units below one and 21
    // above the other, ending 11 units left of the base box.
    paintPhoto(painter, QRect(QPoint(g.m, tableBottom + 20), QPoint(xB - 11, blockTop - 21)), output);
    paintTree(painter, baseBox);
    painter.restore();
}

int AbstammWidget::paintTitle(QPainter &painter)
{
    const Geometry &g = geometry();
    const QRect bar(QPoint(g.m, g.m), QPoint(g.W - g.m - 1, g.m + 39));
    // A foreign-bred animal always gets this fixed grey bar and text, whatever the design's title
    // settings are.
    if (m_data->isForeign()) {
        painter.save();
        painter.setPen(Qt::black);
        painter.setBrush(QColor(230, 230, 230));
        painter.drawRect(bar);
        painter.setFont(boldFontSized(16));
        painter.drawText(bar, Qt::AlignCenter, tr("FREMDZUCHT-Abstammungsnachweis"));
        painter.restore();
        return bar.bottom();
    }
    // Returning the margin lets the table start near the top edge.
    if (m_noTitle)
        return g.m;
    if (m_titleFrame) {
        // The linear gradient runs in page coordinates, as the bar always did.
        const QLineF line(0, 0, m_title.gradientDirection != 0 ? 0 : bar.width(),
                          m_title.gradientDirection != 0 ? 2 * 40 : 0);
        // A non-zero direction makes the gradient vertical over 80 units, otherwise horizontal
        // over the bar's width; the radial centre is the bar's middle with half its width as
        // radius.
        PageBox::paint(painter, bar, m_title, PageBox::brush(m_title, line, QRectF(bar).center(), bar.width() / 2.0));
    }
    // The picture is drawn after the frame and before the text, so the title text lies on top of
    // it.
    if (m_titlePicture)
        paintTitlePicture(painter, bar);
    if (m_titleFrame) {
        painter.save();
        painter.setFont(m_title.font);
        painter.setPen(m_title.textColour);
        painter.drawText(bar, alignmentOf(m_titleAlignment), cut(m_title.font, m_titleText, bar.width() - 10));
        painter.restore();
    }
    return bar.bottom();
}

void AbstammWidget::paintTitlePicture(QPainter &painter, const QRect &bar)
{
    const QImage original = m_pictures.image(m_titlePicturePath);
    if (original.isNull())
        return;
    QImage picture = original;
    // Size 0 scales to a height of 40 with the width kept in proportion: a 300 by 120 picture
    // becomes 100 by 40. The 64-bit product and the minimum of 1 keep a huge or zero-height image
    // from overflowing or dividing by zero.
    if (m_titlePictureSize == 0) {
        const int width = std::max(1, int(qint64(original.width()) * 40 / std::max(1, original.height())));
        picture = m_pictures.scaled(m_titlePicturePath, QSize(width, 40), Qt::IgnoreAspectRatio);
    } else if (m_titlePictureSize == 2) {
        // Size 2 stretches the picture over the whole bar, 40 units high; any other size draws it
        // unscaled.
        picture = m_pictures.scaled(m_titlePicturePath, QSize(bar.width(), 40), Qt::IgnoreAspectRatio);
    }
    // Alignment 0 centres the picture, 2 puts it on the right and any other value on the left.
    int left = bar.left();
    if (m_titlePictureAlignment == 0)
        left = bar.left() + (bar.width() - picture.width()) / 2;
    else if (m_titlePictureAlignment == 2)
        left = bar.left() + bar.width() - picture.width();
    painter.drawImage(left, bar.top(), picture);
}

int AbstammWidget::paintBaseTable(QPainter &painter, int top)
{
    const QList<std::pair<QString, QString>> rows = DataBlockRows::build(*m_data, m_basis);

    const int m = geometry().m;
    QFont labelFont = m_dataFont;
    labelFont.setWeight(QFont::Bold);
    painter.save();
    painter.setPen(Qt::black);
    Alternating<QColor> shades = DataBlockRows::shades();
    for (int i = 0; i < rows.size(); ++i) {
        const int y = top + 20 * i;
        // Each row is 20 units high, with a 150-unit bold label cell and a 230-unit value cell
        // painted in alternating shades.
        const QRect label(QPoint(m, y), QPoint(m + 149, y + 19));
        const QRect value(QPoint(m + 150, y), QPoint(m + 379, y + 19));
        const QColor &shade = shades.next();
        painter.fillRect(label, shade);
        painter.fillRect(value, shade);
        painter.setFont(labelFont);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, rows.at(i).first);
        painter.setFont(m_dataFont);
        // A long remark would run over the photo: it ends at its cell.
        painter.drawText(value, Qt::AlignLeft | Qt::AlignVCenter, cut(m_dataFont, rows.at(i).second, value.width()));
    }
    painter.restore();
    // The result lies 20 units below the last row's bottom edge: three rows from top 60 end at 119
    // and give 139.
    return top + 19 + 20 * int(rows.size());
}

int AbstammWidget::paintBreederBlock(QPainter &painter)
{
    const Geometry &g = geometry();
    const int n = int(m_breederLines.size());
    // The block's height is 20 units per breeder line, and it ends 30 units above the printable
    // height less the margin.
    const QRect block(QPoint(g.m, g.printH - g.m - 30 - 20 * n), QPoint(g.m + 379, g.printH - g.m - 31));
    // With the block hidden, the photo area reaches down to just above the signature line.
    int top = g.printH - g.m;
    if (!m_hideBreeder) {
        PageBox::paint(painter, block, m_breeder, PageBox::brush(m_breeder, block, block.width()));
        painter.save();
        painter.setFont(m_breeder.font);
        painter.setPen(m_breeder.textColour);
        for (int i = 0; i < n; ++i)
            painter.drawText(QRect(block.left(), block.top() + 20 * i, block.width(), 20), Qt::AlignCenter,
                             m_breederLines.at(i));
        painter.restore();
        top = block.top();
    }
    if (!m_hideSignature) {
        painter.save();
        painter.setFont(boldFont());
        painter.setPen(Qt::black);
        // The signature line is drawn even when the breeder block is hidden; it is label 21
        // followed by 48 underscores.
        painter.drawText(QRect(QPoint(g.m, g.printH - g.m), QPoint(g.m + 424, g.printH - g.m + 29)), Qt::AlignLeft,
                         NachweisLabels::instance().label(21) + QLatin1Char(' ') + QString(48, QLatin1Char('_')));
        painter.restore();
    }
    return top;
}

void AbstammWidget::paintPhoto(QPainter &painter, const QRect &area, bool output)
{
    // The photo is drawn only when it is not hidden and its image loads; it is scaled into the
    // area with its aspect ratio kept.
    if (!m_hidePhoto && !m_pictures.image(m_photo).isNull()) {
        const QImage photo = m_pictures.scaled(m_photo, area.size(), Qt::KeepAspectRatio);
        if (photo.isNull())
            return;
        // The black rectangle is painted first and offset by 4, so it shows as a shadow on the
        // right and at the bottom.
        painter.fillRect(QRect(area.topLeft() + QPoint(4, 4), photo.size()), Qt::black);
        painter.drawImage(area.topLeft(), photo);
        return;
    }
    // On output an empty area stays blank; only the screen shows the dashed placeholder with its
    // hint.
    if (output)
        return;
    painter.save();
    painter.fillRect(area, BackgroundAttr::design1().colour);
    painter.setPen(QPen(QBrush(Qt::gray), 1, Qt::DashDotDotLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    painter.setFont(font());
    painter.drawText(area, Qt::AlignCenter, tr("Photo/Logo\n\nZugang über\nPhoto ausblenden/ändern"));
    painter.restore();
}

void AbstammWidget::paintBox(QPainter &painter, const QRect &box, Style style, qreal radius)
{
    PageBox::paint(painter, box, m_styles.at(style), PageBox::brush(m_styles.at(style), box, radius));
}

void AbstammWidget::paintTree(QPainter &painter, const QRect &baseBox)
{
    if (!m_hideBaseBox) {
        paintBox(painter, baseBox, B, 110);
        const BoxStyle &style = m_styles.at(B);
        const TextPlace &place = m_places.at(B);
        const QString name = m_data->row(CertificateData::Name);
        painter.save();
        painter.setFont(style.font);
        painter.setPen(style.textColour);
        painter.drawText(baseBox.adjusted(place.left, 0, -place.right, 0), place.alignment,
                         cut(style.font, name.isEmpty() ? QStringLiteral("---") : name, baseBox.width() - 8));
        painter.restore();
    }
    painter.setPen(Qt::black);
    // The parents are 150 units above and below the middle of the base box; each paintAncestor
    // call recurses into its own parents.
    const auto [sire, dam] = bracket(painter, Genicus::rectRightCenter(baseBox), 150);
    paintAncestor(painter, CertificateData::sireOf(0), sire);
    paintAncestor(painter, CertificateData::damOf(0), dam);
}

void AbstammWidget::paintAncestor(QPainter &painter, int slot, const QPoint &point)
{
    const int generation = generationOf(slot);
    const CertificateData::Ancestor &ancestor = m_data->slot(slot);
    // The placeholder ends this branch, so the parents of an unknown ancestor are never drawn.
    if (!ancestor.known) {
        if (!m_hideUnknown)
            paintUnknown(painter, point);
        return;
    }
    QRect box;
    const int rows3 = shownCount(m_rows3);
    if (generation < 3) {
        // Boxes of generations 1 and 2 are 20 units high per shown row and centred on the point:
        // with 4 rows the box runs from 40 above the point to 39 below it.
        const int h = 20 * shownCount(m_rows12);
        box = QRect(QPoint(point.x(), point.y() - h / 2), QPoint(point.x() + BoxWidth - 1, point.y() - h / 2 + h - 1));
    } else {
        // The third-generation brackets are 36 units deep, so sibling points lie 72 units apart.
        // With exactly four rows the box is 70 units high instead of 80, keeping its top 40 units
        // above the point, and its rows step by 15 units to fit.
        const int top = point.y() - 10 * rows3;
        box = QRect(QPoint(point.x(), top),
                    QPoint(point.x() + BoxWidth - 1, top + 20 * rows3 - (rows3 == 4 ? 11 : 1)));
    }
    const Style style = ancestor.female ? C : M;
    // Dams use the C style with the box width as gradient radius; sires use the M style with 110.
    paintBox(painter, box, style, ancestor.female ? box.width() : 110);
    if (m_sexSymbol)
        paintSexSymbol(painter, box, ancestor.female);

    const BoxStyle &boxStyle = m_styles.at(style);
    const TextPlace &place = m_places.at(style);
    const QStringList &texts = m_boxTexts.at(slot);
    const int step = generation == 3 && rows3 == 4 ? 15 : 19;
    QFont bold = boxStyle.font;
    bold.setWeight(QFont::Bold);
    painter.save();
    painter.setPen(boxStyle.textColour);
    int y = box.top() + 5;
    // Null texts are skipped without moving y, so a hidden row leaves no gap. Only the first list
    // entry is bold, and only when it is shown.
    for (int i = 0; i < texts.size(); ++i) {
        if (texts.at(i).isNull())
            continue;
        const QFont &font = i == 0 ? bold : boxStyle.font;
        painter.setFont(font);
        const QRect row(QPoint(box.left() + place.left, y), QPoint(box.right() - place.right, y + 13));
        // Each line is 14 units high and cut to 10 units less than the box width.
        painter.drawText(row, place.alignment, cut(font, texts.at(i), box.width() - 10));
        y += step;
    }
    painter.restore();

    // The recursion ends at the third generation.
    if (generation == 3)
        return;
    painter.setPen(Qt::black);
    // The brackets are 75 units deep from a parent and 36 units from a grandparent.
    const auto [sire, dam] = bracket(painter, Genicus::rectRightCenter(box), generation == 1 ? 75 : 36);
    paintAncestor(painter, CertificateData::sireOf(slot), sire);
    paintAncestor(painter, CertificateData::damOf(slot), dam);
}

void AbstammWidget::paintUnknown(QPainter &painter, const QPoint &point)
{
    // The placeholder is 141 by 40 units and centred on the bracket point.
    const QRect box(point.x(), point.y() - 20, UnknownWidth, 40);
    paintBox(painter, box, U, box.width());
    const BoxStyle &style = m_styles.at(U);
    const TextPlace &place = m_places.at(U);
    painter.save();
    painter.setFont(style.font);
    painter.setPen(style.textColour);
    painter.drawText(box.adjusted(place.left, 0, -place.right, 0), place.alignment, m_unknownText);
    painter.restore();
    painter.setPen(Qt::black);
}

void AbstammWidget::paintSexSymbol(QPainter &painter, const QRect &box, bool female)
{
    // The symbol's circle is 11 units across, or 15 when large. It sits 8 units from the left for
    // corner 1; otherwise it sits 20 or 24 units from the right edge.
    const int s = m_symbolLarge ? 15 : 11;
    const int x0 = m_symbolCorner == 1 ? box.left() + 8 : box.right() - (m_symbolLarge ? 24 : 20);
    const int top = box.top();
    // cx is the circle's horizontal centre, x0 plus half of s rounded down: 5 for the small
    // symbol.
    const int cx = (2 * x0 + s) / 2;
    painter.save();
    painter.setPen(QPen(QBrush(m_symbolColour), m_symbolWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QRect(QPoint(x0, top + 6), QPoint(x0 + s, top + 6 + s)));
    if (female) {
        // The female cross has a stem from the circle's bottom to 26 or 32 units below the box
        // top, and a bar 5 or 6 units below the circle.
        const int bar = top + 6 + s + (m_symbolLarge ? 6 : 5);
        painter.drawLine(cx + 1, top + 7 + s, cx + 1, top + (m_symbolLarge ? 32 : 26));
        if (m_symbolLarge)
            painter.drawLine(cx - 4, bar, cx + 6, bar);
        else
            painter.drawLine(cx - 3, bar, cx + 5, bar);
    } else {
        // cy is the circle's vertical centre; the male arrow leaves it towards the upper right
        // with a two-line head.
        const int cy = (2 * top + 12 + s) / 2;
        if (m_symbolLarge) {
            painter.drawLine(cx + 7, cy - 5, cx + 13, cy - 10);
            painter.drawLine(cx + 5, cy - 10, cx + 13, cy - 10);
            painter.drawLine(cx + 13, cy - 10, cx + 13, cy - 2);
        } else {
            painter.drawLine(cx + 5, cy - 3, cx + 11, cy - 8);
            painter.drawLine(cx + 4, cy - 8, cx + 11, cy - 8);
            painter.drawLine(cx + 11, cy - 8, cx + 11, cy - 2);
        }
    }
    painter.restore();
}
