/*
 * Paints the cash book's overview in layers, each later one over the earlier: panels, calculation
 * lines, heading, the first ten entry boxes with captions and icons, the red hover frame, then the
 * arrows. Entry positions come from KassenMainView::entryRect, and their looks from one table
 * indexed by page number. The enabled callback decides whether captions and icons are drawn grey.
 * Each step sets its own font and pen, so the order of steps decides only what covers what.
 */
#include "KassenOverviewPainter.h"

#include "KassenIcons.h"
#include "KassenMainView.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <array>

namespace {

// Uses the same context as the QT_TRANSLATE_NOOP marks in looks(), so the marked captions
// translate when tr() is called here.
struct KassenOverviewTexts
{
    Q_DECLARE_TR_FUNCTIONS(KassenMainView)
};

// Both corners are included: box(30, 25, 829, 624) is 800 x 600.
QRect box(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

struct EntryLook
{
    const char *caption;
    QColor fill;
    bool bold;
    int iconSize;
};

const QColor Green(190, 239, 191);
const QColor Calculation(188, 201, 250);

// Indexed by page number. The Statistics row has an empty caption, so that entry shows only its
// icon.
const std::array<EntryLook, KassenMainView::EntryCount> &looks()
{
    static const std::array<EntryLook, KassenMainView::EntryCount> table{{
        {QT_TRANSLATE_NOOP("KassenMainView", "Tiere"), Green, true, 32},
        {QT_TRANSLATE_NOOP("KassenMainView", "Verkauf/Einnahmen"), Qt::white, false, 22},
        {QT_TRANSLATE_NOOP("KassenMainView", "Einkauf/Ausgaben"), Qt::white, false, 22},
        {QT_TRANSLATE_NOOP("KassenMainView", "Posten/Artikel"), Green, true, 32},
        {QT_TRANSLATE_NOOP("KassenMainView", "Verbrauch/Verkauf"), Qt::white, false, 22},
        {QT_TRANSLATE_NOOP("KassenMainView", "Einkauf/Ausgaben"), Qt::white, false, 22},
        {QT_TRANSLATE_NOOP("KassenMainView", "Bestand"), Qt::white, false, 32},
        {QT_TRANSLATE_NOOP("KassenMainView", "Bestellen"), Qt::white, false, 32},
        {QT_TRANSLATE_NOOP("KassenMainView", "Verkäufer/Züchter"), Qt::white, false, 32},
        {QT_TRANSLATE_NOOP("KassenMainView", "Kunden/Abnehmer"), Qt::white, false, 32},
        {QT_TRANSLATE_NOOP("KassenMainView", "Kalkulation"), Calculation, false, 32},
        {"", Calculation, false, 32},
    }};
    return table;
}

const QRect Background = box(30, 25, 829, 624);

// Pixels kept free inside an edge: an entry's icon sits this far inside its
// top-left corner, and a caption keeps this far from the icon and the edges.
constexpr int Inset = 3;

// The room of an entry's caption: the whole entry, where the centred caption
// clears the icon; else the part right of the icon, where a caption too wide
// for one line breaks after its slash.
std::pair<QRect, QString> captionPlace(const QRect &entry, int iconSize, const QFontMetrics &metrics,
                                       const QString &caption)
{
    const int iconRight = entry.left() + Inset + iconSize;
    // Example: an entry from 120 to 269 has its centre at 194; with a 22-pixel icon, iconRight is
    // 145. An 80-pixel caption starts at 154, which is more than 148, so it is centred over the
    // whole entry.
    if (entry.center().x() - metrics.horizontalAdvance(caption) / 2 > iconRight + Inset)
        return {entry, caption};
    const QRect beside = entry.adjusted(Inset + iconSize + Inset, 0, -Inset, 0);
    QString lines = caption;
    // slash > 0 excludes a leading slash. The break goes after the slash, so "Verkauf/Einnahmen"
    // becomes "Verkauf/" and "Einnahmen".
    if (const qsizetype slash = caption.indexOf(QLatin1Char('/'));
        slash > 0 && metrics.horizontalAdvance(caption) > beside.width())
        lines.insert(slash + 1, QLatin1Char('\n'));
    return {beside, lines};
}

// Midpoints use integer division, so an odd span rounds down.
QPoint topCentre(const QRect &r) { return QPoint((r.left() + r.right()) / 2, r.top()); }
QPoint bottomCentre(const QRect &r) { return QPoint((r.left() + r.right()) / 2, r.bottom()); }
QPoint leftMiddle(const QRect &r) { return QPoint(r.left(), (r.top() + r.bottom()) / 2); }

} // namespace

KassenOverviewPainter::KassenOverviewPainter(QPainter &painter, const QFont &font, std::function<bool(int)> enabled)
    : m_painter(painter), m_font(font), m_enabled(std::move(enabled))
{
}

void KassenOverviewPainter::paint(int hover)
{
    paintPanels();
    paintCalculationTexts();
    paintHeading();
    // Only entries 0 to 9 are boxed here; the Calculation and Statistics boxes come from
    // paintPanels, and their icons and caption from paintCalculationTexts.
    for (int entry = 0; entry < 10; ++entry)
        paintEntry(entry);
    if (hover >= 0 && hover < KassenMainView::EntryCount) {
        m_painter.setBrush(Qt::NoBrush);
        m_painter.setPen(QPen(Qt::red, 4));
        m_painter.drawRect(KassenMainView::entryRect(hover).adjusted(-5, -5, 5, 5));
    }
    // The arrows are painted last, so they cross over the boxes and the hover frame.
    paintArrows();
}

void KassenOverviewPainter::paintPanels()
{
    // The default pen outlines every panel, including the two calculation boxes, which paintEntry
    // does not frame.
    const QPen outline;
    const std::array<std::pair<QRect, QColor>, 7> panels{{
        {Background, QColor(Qt::lightGray)},
        {box(340, 195, 749, 474), QColor(237, 209, 167)},
        {box(90, 195, 299, 474), QColor(225, 215, 200)},
        {box(235, 115, 404, 174), QColor(231, 172, 137)},
        {box(235, 495, 404, 554), QColor(231, 172, 137)},
        {KassenMainView::entryRect(KassenMainView::Calculation), Calculation},
        {KassenMainView::entryRect(KassenMainView::Statistics), Calculation},
    }};
    m_painter.setPen(outline);
    for (const auto &[rect, colour] : panels) {
        m_painter.setBrush(colour);
        m_painter.drawRect(rect);
    }
}

void KassenOverviewPainter::paintCalculationTexts()
{
    const bool calculation = m_enabled(KassenMainView::Calculation);
    m_painter.setFont(m_font);
    // A disabled calculation entry greys its explanatory lines as well.
    m_painter.setPen(calculation ? Qt::black : Qt::gray);
    // The first line starts at 114; the next starts at 134 when the first fits on one line.
    int top = 114;
    for (const QString &line : {KassenOverviewTexts::tr("* Einnahme/Überschuß-Berechnung"),
                                KassenOverviewTexts::tr("* Einnahme/Ausgabe/eigener Verbrauch")})
        top = calculationLine(line, top);
    icon(KassenMainView::Calculation, QPoint(543, 68), 32);
    icon(KassenMainView::Statistics, QPoint(713, 69), 32);
    caption(KassenMainView::Calculation);
}

// A line under the calculation entry, 20 pixels high; one too wide for the
// grey background wraps inside it and pushes the next line down. The top of the next line.
int KassenOverviewPainter::calculationLine(const QString &text, int top)
{
    const QRect room(QPoint(555, top), QPoint(Background.right() - Inset, Background.bottom()));
    const int flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    const QRect needed = m_painter.fontMetrics().boundingRect(room, flags, text);
    // A line that fits in 20 pixels and inside the room is centred vertically in a fixed 20-pixel
    // box. Otherwise it is wrapped in the room down to the background's bottom, and the next line
    // starts below the height it needed.
    if (needed.height() <= 20 && needed.right() <= room.right()) {
        m_painter.drawText(box(555, top, 854, top + 19), Qt::AlignLeft | Qt::AlignVCenter, text);
        return top + 20;
    }
    m_painter.drawText(room, flags, text);
    return needed.bottom() + 1;
}

void KassenOverviewPainter::paintHeading()
{
    QFont heading = m_font;
    // Only the heading is bold at 14 points; the entries use the view's font.
    heading.setWeight(QFont::Bold);
    heading.setPointSize(14);
    m_painter.setFont(heading);
    m_painter.setPen(Qt::black);
    m_painter.drawText(box(70, 35, 369, 64), Qt::AlignCenter, KassenOverviewTexts::tr("Grafische Schnellübersicht"));
}

void KassenOverviewPainter::paintEntry(int entry)
{
    const EntryLook &look = looks()[size_t(entry)];
    const QRect rect = KassenMainView::entryRect(entry);
    const QPen frame(Qt::darkBlue, 2);
    m_painter.setBrush(look.fill);
    m_painter.setPen(frame);
    m_painter.drawRect(rect);
    QFont font = m_font;
    font.setBold(look.bold);
    m_painter.setFont(font);
    // An enabled Customers entry keeps the dark blue frame pen, so its caption is drawn in dark
    // blue, not black.
    if (!m_enabled(entry))
        m_painter.setPen(Qt::gray);
    else if (entry != KassenMainView::Customers)
        m_painter.setPen(Qt::black);
    caption(entry);
    icon(entry, rect.topLeft() + QPoint(Inset, Inset), look.iconSize);
}

void KassenOverviewPainter::caption(int entry)
{
    const EntryLook &look = looks()[size_t(entry)];
    // The caption is translated at draw time, because the table holds only the untranslated text.
    const auto [room, text] = captionPlace(KassenMainView::entryRect(entry), look.iconSize, m_painter.fontMetrics(),
                                           KassenOverviewTexts::tr(look.caption));
    m_painter.drawText(room, Qt::AlignCenter, text);
}

void KassenOverviewPainter::paintArrows()
{
    using V = KassenMainView;
    const QRect animals = V::entryRect(V::Animals);
    const QRect articles = V::entryRect(V::Articles);
    m_painter.setPen(QPen(Qt::black, 1));
    // Each arrow points from Animals or Articles to the entry it leads to; the head is drawn at
    // the target.
    arrow(topCentre(animals), bottomCentre(V::entryRect(V::Sold)));
    arrow(bottomCentre(animals), topCentre(V::entryRect(V::Bought)));
    arrow(topCentre(articles), bottomCentre(V::entryRect(V::Consumption)));
    arrow(bottomCentre(articles), topCentre(V::entryRect(V::Purchases)));
    arrow(articles.topRight(), leftMiddle(V::entryRect(V::Stock)));
    arrow(articles.bottomRight(), leftMiddle(V::entryRect(V::Orders)));
}

void KassenOverviewPainter::arrow(const QPoint &from, const QPoint &to)
{
    m_painter.drawLine(from, to);
    // Equal end points give no direction, so no head is drawn.
    if (from == to)
        return;
    // back points from the tip towards the start; the two head strokes are 20 pixels long, 15
    // degrees to either side of it.
    const double back = std::atan2(from.y() - to.y(), from.x() - to.x());
    for (const double side : {-1.0, 1.0}) {
        const double angle = back + side * qDegreesToRadians(15.0);
        m_painter.drawLine(QPointF(to), QPointF(to.x() + 20 * std::cos(angle), to.y() + 20 * std::sin(angle)));
    }
}

void KassenOverviewPainter::icon(int entry, const QPoint &topLeft, int size)
{
    // A disabled entry's icon uses the icon's Disabled mode, so it matches the grey caption.
    const QIcon::Mode mode = m_enabled(entry) ? QIcon::Normal : QIcon::Disabled;
    m_painter.drawPixmap(topLeft, kassenIcon(entry).pixmap(size, size, mode));
}
