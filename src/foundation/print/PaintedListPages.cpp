/*
 * Lays a PaintedList out on pages in units of Dpi and paints those pages on any painter. layOut
 * first measures each column's longest text, and each column's widest word when the longest texts
 * overflow the text room, and shares the room out with ColumnSizes. It then paginates, counting
 * each row's wrapped lines. Measuring and paginating each report one half of progressSteps and
 * stop when the window is cancelled. paintPage and lines() reuse the widths, page starts and line
 * counts kept by those two passes, so they rely on layOut having finished.
 */
#include "PaintedListPages.h"

#include "Alternating.h"
#include "ColumnSizes.h"
#include "LineBreaks.h"
#include "StepProgress.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHash>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// The rich-text lengths of the HTML lists, in pixels of 96 dpi.
constexpr double ListSpacing = 2;   // between the cells, and around the table's cell
constexpr double ListPadding = 2;   // around a cell's text
constexpr double TitleScale = 1.5;  // a title of font size +2
// Once a column holds this many distinct texts, new texts are still measured but no longer stored,
// which bounds the memory a column of all-different texts takes.
constexpr qsizetype KeptWidths = 4096; // the measured texts kept by column

double listUnits(double pixels)
{
    return PaintedListPages::units(pixels);
}

QFont listFont(const QFont &font, double scale, bool bold)
{
    return PaintedListPages::sizedFont(font, scale, bold);
}

} // namespace

// Gives the font a pixel size at Dpi, so the same metrics hold on screen and printer. For example,
// 10 pt at scale 1.5 gives 10 × 1.5 × 1200 / 72 = 250 pixels.
QFont PaintedListPages::sizedFont(const QFont &font, double scale, bool bold)
{
    QFont sized(font);
    // A font with no point size is sized in pixels, which are taken as 96 dpi: 12 px counts as 9
    // pt. The result is at least one pixel.
    const double points = font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 72.0 / 96.0;
    sized.setPixelSize(std::max(1, qRound(points * scale * Dpi / 72.0)));
    sized.setBold(bold || font.bold());
    return sized;
}

// The three faces and the line height are fixed here, once. The glyph batch is built on the body
// font, which all cell texts use.
PaintedListPages::PaintedListPages(const PaintedList &list, const QSizeF &page)
    : m_list(list)
    , m_page(page)
    , m_font(listFont(list.font, 1.0, false))
    , m_bold(listFont(list.font, 1.0, true))
    , m_titleFont(listFont(list.font, TitleScale, false))
    , m_lineHeight(QFontMetricsF(m_font).height())
    , m_text(m_font)
{
}

PaintedListPages::~PaintedListPages() = default;

int PaintedListPages::progressSteps(const PaintedList &list)
{
    // There are two halves, one for measuring and one for paginating, each of rows / RowsPerStep +
    // 1 steps. For 2500 rows that gives 2 × (2 + 1) = 6 steps, and paginating's steps start after
    // the first 3.
    return 2 * (int(list.rows.size()) / RowsPerStep + 1);
}

std::unique_ptr<PaintedListPages> PaintedListPages::layOut(const PaintedList &list, const QSizeF &page,
                                                           StepProgress *progress)
{
    std::unique_ptr<PaintedListPages> pages(new PaintedListPages(list, page));
    // Paginating needs the widths that measuring sets, and either pass returns false when the user
    // cancelled.
    if (!pages->measure(progress) || !pages->paginate(progress, progressSteps(list) / 2))
        return nullptr;
    return pages;
}

int PaintedListPages::rowsOn(int page) const
{
    // A page ends where the next one starts; the last page ends at the row count. Page is counted
    // from 1, so index page is the following page's start.
    const int end = page < pageCount() ? m_pageStarts.at(std::size_t(page)) : int(m_list.rows.size());
    return end - firstRow(page);
}

// The longest text of each column first; its words only when the longest
// texts do not fit side by side.
bool PaintedListPages::measure(StepProgress *progress)
{
    const int columns = int(m_list.captions.size());
    const QFontMetricsF metrics(m_font);
    const QFontMetricsF bold(m_bold);
    std::vector<double> longest(std::size_t(columns), 0.0);
    // Captions are measured in the bold face, so a column is at least as wide as its caption.
    for (int column = 0; column < columns; ++column)
        longest[std::size_t(column)] = bold.horizontalAdvance(m_list.captions.at(column).simplified());
    // Most columns repeat a few texts (the sexes, the colours): each is measured once.
    std::vector<QHash<QString, double>> measured(static_cast<std::size_t>(columns));
    for (qsizetype row = 0; row < m_list.rows.size(); ++row) {
        const QStringList &cells = m_list.rows.at(row);
        for (int column = 0; column < columns && column < cells.size(); ++column) {
            QHash<QString, double> &known = measured[std::size_t(column)];
            const QString &text = cells.at(column);
            auto found = known.constFind(text);
            double width = 0;
            if (found != known.constEnd()) {
                width = *found;
            } else {
                // Simplified as it is painted, so runs of spaces count as one.
                width = metrics.horizontalAdvance(text.simplified());
                if (known.size() < KeptWidths)
                    known.insert(text, width);
            }
            double &widest = longest[std::size_t(column)];
            widest = std::max(widest, width);
        }
        // Every RowsPerStep rows the step is reported and the cancel checked. On cancel m_widths
        // stays unset.
        if (progress && (row + 1) % RowsPerStep == 0) {
            progress->setStep(int((row + 1) / RowsPerStep));
            if (progress->wasCanceled())
                return false;
        }
    }
    std::vector<double> widestWord = longest;
    // Words are measured only when the longest texts overflow. Otherwise each column's widest word
    // is taken as its longest text.
    if (std::accumulate(longest.begin(), longest.end(), 0.0) > textRoom()) {
        std::fill(widestWord.begin(), widestWord.end(), 0.0);
        const auto widen = [&](int column, const QString &text, const QFontMetricsF &font) {
            for (const QString &word : LineBreaks::words(text))
                widestWord[std::size_t(column)] = std::max(widestWord[std::size_t(column)], font.horizontalAdvance(word));
        };
        for (int column = 0; column < columns; ++column)
            widen(column, m_list.captions.at(column), bold);
        for (const QStringList &cells : m_list.rows) {
            for (int column = 0; column < columns && column < cells.size(); ++column)
                widen(column, cells.at(column), metrics);
        }
    }
    // In whole units, as the widths are shared.
    for (std::vector<double> *widths : {&longest, &widestWord})
        std::transform(widths->begin(), widths->end(), widths->begin(), [](double width) { return std::ceil(width); });
    m_widths = ColumnSizes::fittedWidths(longest, widestWord, textRoom());
    // Kept so linesOf and placeRow skip wrapping any column whose width holds its longest text.
    m_longest = std::move(longest);
    return true;
}

// The page's width less the spacing around the table and its cells and the
// cells' padding: the list stands in the one column of a table across the
// page, whose width the rich-text layout rounds to whole dots.
double PaintedListPages::textRoom() const
{
    // For 3 columns the cells take (4 × 2 + 3 × 4) = 20 px, or 250 units, besides the 50 units of
    // the table's own spacing.
    const auto columns = double(m_list.captions.size());
    return std::round(ColumnSizes::fixed(m_page.width()) - listUnits(2 * ListSpacing))
           - listUnits((columns + 1) * ListSpacing + columns * 2 * ListPadding);
}

int PaintedListPages::linesOf(const QStringList &row, const QFontMetricsF &metrics) const
{
    // A row takes at least one line, even when all its cells are empty.
    int lines = 1;
    for (qsizetype column = 0; column < row.size() && column < qsizetype(m_widths.size()); ++column) {
        const double width = m_widths[std::size_t(column)];
        if (width >= m_longest[std::size_t(column)])
            continue; // every text of the column fits on one line
        const QString text = row.at(column).simplified();
        if (metrics.horizontalAdvance(text) > width)
            lines = std::max(lines, int(LineBreaks::wrapped(text, width, metrics).size()));
    }
    // Capped to fit the unsigned char kept per row in m_lines.
    return std::min(lines, 255);
}

double PaintedListPages::headHeight() const
{
    // Sums the same lengths paintHead steps through, so the first row starts just under the
    // captions.
    const double title = QFontMetricsF(m_titleFont).height();
    // The title band, the rule's line, the captions' row, each with the spacing around.
    return listUnits(ListSpacing) + listUnits(2 * ListSpacing) + title + listUnits(ListSpacing) + m_lineHeight
           + listUnits(ListSpacing) + listUnits(ListSpacing) + m_lineHeight + listUnits(2 * ListPadding)
           + listUnits(ListSpacing);
}

// A row goes on the next page when its cells would reach under the page; a
// page takes one row at least.
bool PaintedListPages::paginate(StepProgress *progress, int stepsBefore)
{
    const QFontMetricsF metrics(m_font);
    // Only the first page starts under the head. Later pages start one spacing down.
    double top = headHeight();
    m_lines.resize(std::size_t(m_list.rows.size()));
    m_pageStarts.assign(1, 0);
    for (qsizetype row = 0; row < m_list.rows.size(); ++row) {
        const int lines = linesOf(m_list.rows.at(row), metrics);
        // Kept for painting and lines(), so the cells are not wrapped again.
        m_lines[std::size_t(row)] = static_cast<unsigned char>(lines);
        // For example, a row of 2 lines is 2 × line height + 50 units high.
        const double height = lines * m_lineHeight + listUnits(2 * ListPadding);
        // Testing against the page's first row keeps at least one row per page, so a row taller
        // than the page stands alone instead of opening empty pages.
        if (top + height > m_page.height() && row > m_pageStarts.back()) {
            m_pageStarts.push_back(int(row));
            top = listUnits(ListSpacing);
        }
        top += height + listUnits(ListSpacing);
        if (progress && (row + 1) % RowsPerStep == 0) {
            // Steps continue after measuring's half.
            progress->setStep(stepsBefore + int((row + 1) / RowsPerStep));
            if (progress->wasCanceled())
                return false;
        }
    }
    return true;
}

QStringList PaintedListPages::lines() const
{
    // The title, the captions, then every cell's lines, in the order painted. Empty cells add
    // nothing.
    QStringList shown{m_list.title.simplified()};
    for (const QString &caption : m_list.captions)
        shown += caption.simplified();
    const QFontMetricsF metrics(m_font);
    for (qsizetype row = 0; row < m_list.rows.size(); ++row) {
        const QStringList &cells = m_list.rows.at(row);
        for (std::size_t column = 0; column < m_widths.size() && column < std::size_t(cells.size()); ++column) {
            const QString text = cells.at(qsizetype(column)).simplified();
            // A text is wrapped only in a row of several lines and when it is wider than its
            // column, as placeRow does.
            if (m_lines[std::size_t(row)] > 1 && metrics.horizontalAdvance(text) > m_widths[column])
                shown += LineBreaks::wrapped(text, m_widths[column], metrics);
            else if (!text.isEmpty())
                shown += text;
        }
    }
    return shown;
}

// A page's cells go out in one fill per colour and its texts in one glyph run
// per font: a PDF page of a few hundred separate texts and fills took seconds.
void PaintedListPages::paintPage(QPainter &painter, const QRectF &content, int page) const
{
    // Pages outside 1 to pageCount paint nothing.
    if (page < 1 || page > pageCount())
        return;
    painter.save();
    painter.translate(content.topLeft());
    // Maps layout units onto the content rectangle. The save and restore keep this transform off
    // the caller's painter.
    painter.scale(content.width() / m_page.width(), content.height() / m_page.height());
    // The head stands on the first page only, as in the rich-text layout.
    if (page == 1)
        paintHead(painter);
    const QFontMetricsF metrics(m_font);
    // The shared batch is emptied, so it holds this page's texts only.
    m_text.clear();
    QList<QRectF> tinted[2];
    double top = page == 1 ? headHeight() : listUnits(ListSpacing);
    const int first = firstRow(page);
    const int end = first + rowsOn(page);
    // The turns go on over the pages as over the rows.
    Alternating<QList<QRectF> *> turns(&tinted[0], &tinted[1]);
    // The first of a page's rows advances the turns once when its index is odd, so a row's colour
    // follows its index across page breaks.
    if (first % 2 != 0)
        turns.next();
    for (int row = first; row < end; ++row) {
        const int lines = m_lines[std::size_t(row)];
        placeRow(m_list.rows.at(row), top, lines, metrics, *turns.next(), m_text);
        // The same advance paginate counted, so rows land where the page breaks were chosen.
        top += lines * m_lineHeight + listUnits(2 * ListPadding + ListSpacing);
    }
    painter.setPen(Qt::NoPen);
    const QColor colours[2] = {m_list.firstRowColour, m_list.secondRowColour};
    for (int kind = 0; kind < 2; ++kind) {
        // The paper is white already.
        if (!tinted[kind].isEmpty() && colours[kind] != QColor(Qt::white)) {
            painter.setBrush(colours[kind]);
            painter.drawRects(tinted[kind]);
        }
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(Qt::black);
    for (const QGlyphRun &run : m_text.runs())
        painter.drawGlyphRun(QPointF(), run);
    painter.restore();
}

// The grey title band, the rule under it and the captions in bold.
void PaintedListPages::paintHead(QPainter &painter) const
{
    const double left = listUnits(ListSpacing);
    // The band spans the page less one spacing on each side.
    const double width = m_page.width() - 2 * left;
    const QFontMetricsF titleMetrics(m_titleFont);
    const double bandTop = listUnits(ListSpacing);
    const double bandHeight = titleMetrics.height() + listUnits(2 * ListSpacing);
    painter.fillRect(QRectF(left, bandTop, width, bandHeight), QColor(0xe2, 0xe2, 0xe2));
    painter.setFont(m_titleFont);
    painter.setPen(Qt::black);
    const QString title = m_list.title.simplified();
    const double titleWidth = titleMetrics.horizontalAdvance(title);
    // The title is centred across the band, its baseline one spacing below the band's top.
    painter.drawText(QPointF(left + (width - titleWidth) / 2, bandTop + listUnits(ListSpacing) + titleMetrics.ascent()),
                     title);

    const double ruleTop = bandTop + bandHeight + listUnits(ListSpacing);
    // The rule sits midway in a slot one body line high, which headHeight counts.
    const double ruleY = ruleTop + m_lineHeight / 2;
    painter.save();
    // A pen of width 0 is cosmetic, one device pixel wide at any scale.
    painter.setPen(QPen(QGuiApplication::palette().color(QPalette::Dark), 0));
    painter.drawLine(QPointF(left, ruleY), QPointF(left + width, ruleY));
    painter.restore();

    const double captionsTop = ruleTop + m_lineHeight + listUnits(ListSpacing);
    painter.setFont(m_bold);
    // Captions start at two spacings, the table's and the cell's, and step by the same cell
    // advance as placeRow, so they stand over their columns.
    double x = listUnits(2 * ListSpacing);
    const double baseline = captionsTop + listUnits(ListSpacing + ListPadding) + QFontMetricsF(m_bold).ascent();
    for (std::size_t column = 0; column < m_widths.size(); ++column) {
        painter.drawText(QPointF(x + listUnits(ListPadding), baseline),
                         m_list.captions.value(qsizetype(column)).simplified());
        x += m_widths[column] + listUnits(2 * ListPadding + ListSpacing);
    }
}

void PaintedListPages::placeRow(const QStringList &cells, double top, int lines, const QFontMetricsF &metrics,
                                QList<QRectF> &fills, GlyphBatch &text) const
{
    // Starts like the captions: the table's spacing, then the cell's.
    double x = listUnits(2 * ListSpacing);
    const double height = lines * m_lineHeight + listUnits(2 * ListPadding);
    for (std::size_t column = 0; column < m_widths.size(); ++column) {
        const double width = m_widths[column];
        // The filled cell is the text width plus padding on both sides, and every column gets a
        // fill, even when its cell is missing.
        const double cell = width + listUnits(2 * ListPadding);
        fills.append(QRectF(x, top, cell, height));
        // A row shorter than the captions shows its missing cells empty.
        const QString shown = column < std::size_t(cells.size()) ? cells.at(qsizetype(column)).simplified() : QString();
        double lineTop = top + listUnits(ListPadding);
        // Wrapping runs only when all three hold, so most cells are drawn as one line without
        // calling LineBreaks.
        if (lines > 1 && width < m_longest[column] && metrics.horizontalAdvance(shown) > width) {
            for (const QString &line : LineBreaks::wrapped(shown, width, metrics)) {
                text.add(line, QPointF(x + listUnits(ListPadding), lineTop));
                lineTop += m_lineHeight;
            }
        } else if (!shown.isEmpty()) {
            text.add(shown, QPointF(x + listUnits(ListPadding), lineTop));
        }
        x += cell + listUnits(ListSpacing);
    }
}
