/*
 * Paints the parts that certificate pages share into rectangles the caller gives: title bars read
 * from a title design, a grey bar for a foreign-bred animal, the breeder block and picture areas.
 * Pictures come through PagePictures. The text, placeholder and shadow steps wrap their pen, brush
 * and font changes in save and restore. The only state kept is a TitleBar's text, cut for the last
 * width it was painted at.
 */
#include "PageElements.h"

#include "AppFonts.h"
#include "PageBox.h"
#include "PagePictures.h"
#include "PageText.h"
#include "TitleDesign.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetrics>
#include <QPainter>

namespace PageElements {

namespace {
struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(PageElements)
};

Qt::Alignment alignmentOf(int code)
{
    // Code 0 aligns left, 1 aligns right and any other value centres. The text is always centred
    // vertically in the bar.
    const Qt::Alignment horizontal = code == 0 ? Qt::AlignLeft : code == 1 ? Qt::AlignRight : Qt::AlignHCenter;
    return horizontal | Qt::AlignVCenter;
}

void paintTitlePicture(QPainter &painter, const QRect &bar, const TitleBar &title, PagePictures &pictures)
{
    const QImage original = pictures.image(title.picturePath);
    if (original.isNull())
        return;
    QImage picture = original;
    // Size 0 fits the bar's height, because the bound of 64 bar widths leaves the height as the
    // limit. Size 1 keeps the stored size, and any other value stretches the picture to the bar.
    if (title.pictureSize == 0)
        picture = pictures.scaled(title.picturePath, QSize(bar.width() * 64, bar.height()), Qt::KeepAspectRatio);
    else if (title.pictureSize != 1)
        picture = pictures.scaled(title.picturePath, bar.size(), Qt::IgnoreAspectRatio);
    if (picture.isNull())
        return;
    int left = bar.left();
    // Alignment 0 centres the picture and 2 puts it at the right edge. Any other value leaves it
    // at the bar's left. The picture always sits on the bar's top.
    if (title.pictureAlignment == 0)
        left = bar.left() + bar.width() / 2 - picture.width() / 2;
    else if (title.pictureAlignment == 2)
        left = bar.left() + bar.width() - picture.width();
    painter.drawImage(left, bar.top(), picture);
}

void placeholder(QPainter &painter, const QRect &area, const QString &text)
{
    // Save and restore keep the caller's pen and brush for the steps that follow the placeholder.
    painter.save();
    painter.setPen(QPen(QBrush(Qt::gray), 1, Qt::DashDotDotLine, Qt::SquareCap, Qt::BevelJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
    painter.drawText(area, Qt::AlignCenter, text);
    painter.restore();
}
} // namespace

TitleBar TitleBar::read(const TitleDesign &design)
{
    // Each value is read afresh, so shownText and shownWidth start unset and the cut text is made
    // at the first paint.
    TitleBar title;
    title.style = BoxStyle::read(design, 0);
    title.alignment = design.intValue(12);
    title.none = design.intValue(17) != 0;
    title.frame = design.intValue(18) != 0;
    title.picture = design.intValue(19) != 0;
    title.text = design.stringValue(20);
    title.pictureAlignment = design.intValue(26);
    title.pictureSize = design.intValue(27);
    title.picturePath = design.stringValue(28);
    return title;
}

bool paintTitleBar(QPainter &painter, const QRect &bar, const TitleBar &title, int gradientHeight,
                   PagePictures &pictures)
{
    if (title.none)
        return false;
    if (title.frame) {
        // Direction 0 runs the gradient across the bar's width from x 0. Any other direction runs
        // it down from y 0 over gradientHeight.
        const QLineF line(0, 0, title.style.gradientDirection == 0 ? bar.width() : 0,
                          title.style.gradientDirection == 0 ? 0 : gradientHeight);
        PageBox::paint(painter, bar, title.style,
                       PageBox::brush(title.style, line, QRectF(bar).center(), bar.width() / 2));
    }
    // The order matters: the box goes first, the picture over it, then the text over both.
    if (title.picture)
        paintTitlePicture(painter, bar, title, pictures);
    if (title.frame) {
        painter.save();
        painter.setFont(title.style.font);
        painter.setPen(title.style.textColour);
        // The cut is redone only when the bar's width changes, and 10 pixels are left free of
        // text. The cache fields are mutable, so a const bar can hold them.
        if (title.shownWidth != bar.width()) {
            title.shownText = PageText::cutToWidth(QFontMetrics(title.style.font), title.text, bar.width() - 10);
            title.shownWidth = bar.width();
        }
        painter.drawText(bar, alignmentOf(title.alignment), title.shownText);
        painter.restore();
    }
    return true;
}

void paintForeignBar(QPainter &painter, const QRect &bar)
{
    painter.save();
    painter.setBrush(QColor(230, 230, 230));
    // The outline uses the caller's pen; the text pen is set only inside save and restore.
    painter.drawRect(bar);
    painter.setFont(boldFontSized(16));
    painter.setPen(Qt::black);
    painter.drawText(bar, Qt::AlignCenter, Texts::tr("FREMDZUCHT-Abstammungsnachweis"));
    painter.restore();
}

QRect breederRect(int m, int W, int H, int lines)
{
    // Each line takes 20 pixels above the bottom margin. For example, m 20, W 690, H 1040 and 3
    // lines give the corners (20, 960) and (229, 1019).
    return QRect(QPoint(m, H - m - 20 * lines), QPoint(W / 3 - 1, H - m - 1));
}

void paintBreederBlock(QPainter &painter, const QRect &block, const BoxStyle &style, const QStringList &lines)
{
    PageBox::paint(painter, block, style, PageBox::brush(style, block, block.width()));
    painter.save();
    painter.setFont(style.font);
    painter.setPen(style.textColour);
    // Line i gets the 20-pixel strip starting 20 * i below the block's top, matching breederRect's
    // height per line.
    for (int i = 0; i < lines.size(); ++i)
        painter.drawText(QRect(block.left(), block.top() + 20 * i, block.width(), 20), Qt::AlignCenter, lines.at(i));
    painter.restore();
}

void paintPictureArea(QPainter &painter, const QRect &area, const PictureArea &values, bool output,
                      PagePictures &pictures)
{
    if (values.hidden) {
        if (!output)
            placeholder(painter, area, values.hiddenText);
        return;
    }
    const QFileInfo file(values.source);
    if (values.source.isEmpty() || !file.exists()) {
        if (!output)
            placeholder(painter, area, values.emptyText);
        return;
    }
    // The absolute path, not the path as typed, is the cache key for the picture.
    const QString path = file.absoluteFilePath();
    QImage picture = pictures.image(path);
    if (picture.isNull())
        return;
    // Small means smaller than the area in both directions. A picture that is not small is always
    // scaled to fit inside the area less 2 pixels, whatever the placement.
    const bool small = picture.width() < area.width() && picture.height() < area.height();
    if (!small || values.placement == 1)
        picture = pictures.scaled(path, QSize(area.width() - 2, area.height() - 2), Qt::KeepAspectRatio);
    else if (values.placement != 0)
        return;
    if (picture.isNull())
        return;
    // Integer halves of the leftover space centre the picture in the area.
    const QPoint at(area.left() + (area.width() - picture.width()) / 2,
                    area.top() + (area.height() - picture.height()) / 2);
    if (values.shadow) {
        painter.save();
        painter.setBrush(QBrush(Qt::black, Qt::SolidPattern));
        // The shadow is the picture's rectangle moved by the offset in both directions, outlined
        // with the caller's pen. The picture drawn after it covers all of the shadow except the
        // offset strip.
        painter.drawRect(QRect(at + QPoint(values.shadowOffset, values.shadowOffset), picture.size()));
        painter.restore();
    }
    painter.drawImage(at, picture);
}

} // namespace PageElements
