#include "PaintedTablePages.h"

#include "ColumnSizes.h"
#include "LineBreaks.h"
#include "PaintedListPages.h"
#include "StepProgress.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <numeric>

namespace {

using Cell = PaintedTables::Cell;
using Row = PaintedTables::Row;

// Measured texts kept by face, shaped for painting: a sheet of 20,000 animals holds some 100,000 texts.
constexpr qsizetype KeptTextWidths = 400000;

double tableUnits(double pixels)
{
    return PaintedListPages::units(pixels);
}

// The cell's lines as PaintedTables keeps them: spaces run together.
QStringList cellParagraphs(const QString &text)
{
    return text.contains(QLatin1Char('\n')) ? text.split(QLatin1Char('\n')) : QStringList{text};
}

} // namespace

PaintedTablePages::PaintedTablePages(const PaintedTables &tables, const QFont &font, const QSizeF &page)
    : m_tables(tables)
    , m_font(font)
    , m_page(page)
{
}

PaintedTablePages::~PaintedTablePages() = default;

int PaintedTablePages::progressSteps(const PaintedTables &tables)
{
    return 2 * (int(tables.rows.size()) / RowsPerStep + 1);
}

std::unique_ptr<PaintedTablePages> PaintedTablePages::layOut(const PaintedTables &tables, const QFont &font,
                                                             const QSizeF &page, StepProgress *progress)
{
    std::unique_ptr<PaintedTablePages> pages(new PaintedTablePages(tables, font, page));
    pages->m_widths.resize(tables.tables.size());
    pages->m_longest.resize(tables.tables.size());
    pages->m_widestWords.resize(tables.tables.size());
    std::vector<std::vector<const PaintedTables::Row *>> rowsOf(tables.tables.size());
    pages->m_firstCells.reserve(tables.rows.size());
    std::size_t cells = 0;
    for (const PaintedTables::Row &row : tables.rows) {
        rowsOf[std::size_t(row.table)].push_back(&row);
        pages->m_firstCells.push_back(cells);
        cells += std::size_t(row.cells.size());
    }
    pages->m_textWidths.resize(cells);
    pages->m_cellFaces.reserve(cells);
    for (const PaintedTables::Row &row : tables.rows) {
        for (const Cell &cell : row.cells)
            pages->m_cellFaces.push_back(pages->faceIndex(cell));
    }
    for (std::size_t table = 0; table < tables.tables.size(); ++table)
        pages->measureTable(int(table), rowsOf[table]);
    pages->widenForWords();
    for (std::size_t table = 0; table < tables.tables.size(); ++table)
        pages->fitTable(int(table));
    if (progress) {
        progress->setStep(progressSteps(tables) / 2);
        if (progress->wasCanceled())
            return nullptr;
    }
    if (!pages->paginate(progress, progressSteps(tables) / 2))
        return nullptr;
    return pages;
}

int PaintedTablePages::faceKey(const Cell &cell)
{
    return (cell.bold ? 1 : 0) + 2 * qRound(cell.scale * 100);
}

std::size_t PaintedTablePages::faceIndex(const Cell &cell) const
{
    const int key = faceKey(cell);
    if (const auto found = m_faceIndexes.find(key); found != m_faceIndexes.end())
        return found->second;
    Face made;
    made.font = PaintedListPages::sizedFont(m_font, cell.scale, cell.bold);
    made.metrics = std::make_shared<QFontMetricsF>(made.font);
    made.lineHeight = made.metrics->height();
    m_faces.push_back(made);
    m_batches.push_back(std::make_unique<GlyphBatch>(made.font, KeptTextWidths));
    m_faceIndexes.emplace(key, m_faces.size() - 1);
    return m_faces.size() - 1;
}

double PaintedTablePages::spaceWidth(Face &face) const
{
    return wordWidth(face, QStringLiteral(" "));
}

// Words are only measured, not painted alone: they are not shaped for painting.
double PaintedTablePages::wordWidth(Face &face, const QString &word) const
{
    const auto found = face.wordWidths.constFind(word);
    if (found != face.wordWidths.constEnd())
        return *found;
    const double width = face.metrics->horizontalAdvance(word);
    if (face.wordWidths.size() < KeptTextWidths)
        face.wordWidths.insert(word, width);
    return width;
}

QStringList PaintedTablePages::linesOf(const Cell &cell, double width) const
{
    const std::size_t faceNumber = faceIndex(cell);
    Face &shown = m_faces[faceNumber];
    QStringList lines;
    for (const QString &paragraph : cellParagraphs(cell.text)) {
        if (widthOf(faceNumber, paragraph) <= width + LineBreaks::Dot) {
            lines.append(paragraph);
            continue;
        }
        // Long texts repeat in a column (an address, a remark): each is wrapped once.
        const std::pair<QString, double> key(paragraph, width);
        auto wrapped = shown.wraps.constFind(key);
        if (wrapped == shown.wraps.constEnd()) {
            if (shown.wraps.size() >= KeptTextWidths)
                shown.wraps.clear();
            wrapped = shown.wraps.insert(key, LineBreaks::wrapped(paragraph, width, *shown.metrics));
        }
        lines.append(*wrapped);
    }
    return lines;
}

// The lines of the cell of that index: one when its text fits, else kept for its painting.
int PaintedTablePages::lineCount(const Cell &cell, std::size_t index, double width)
{
    const double textWidth = m_textWidths[index];
    if (textWidth >= 0 && textWidth <= width + LineBreaks::Dot)
        return 1;
    const QStringList lines = linesOf(cell, width);
    m_cellLines.insert(index, lines);
    m_textWidths[index] = -1;
    return int(lines.size());
}

std::size_t PaintedTablePages::firstCell(const Row &row) const
{
    return m_firstCells[std::size_t(&row - m_tables.rows.data())];
}

double PaintedTablePages::left(int table) const
{
    return tableUnits(m_tables.tables[std::size_t(table)].inset);
}

// The least and most widths of a cell: its widest word and its longest line.
// Its words are looked at only when a line is wider than the widest word
// known, which its column's other cells may have told already.
PaintedTablePages::CellSize PaintedTablePages::measureCell(const Cell &cell, std::size_t index, double known)
{
    const QStringList paragraphs = cellParagraphs(cell.text);
    const std::size_t faceNumber = m_cellFaces[index];
    Face &shown = m_faces[faceNumber];
    CellSize size;
    double width = 0;
    for (const QString &paragraph : paragraphs) {
        width = widthOf(faceNumber, paragraph);
        size.most = std::max(size.most, width);
        // No word of a paragraph is wider than the paragraph.
        if (width <= std::max(size.least, known))
            continue;
        for (const QString &word : LineBreaks::words(paragraph))
            size.least = std::max(size.least, wordWidth(shown, word));
    }
    if (cell.endsInSpace)
        size.most = std::max(size.most, width + spaceWidth(shown));
    m_textWidths[index] = paragraphs.size() == 1 ? width : -1;
    return size;
}

// The longest texts and words of a table's columns, a row's missing cells
// empty ones, as the rich-text layout fills a table's rows.
void PaintedTablePages::measureTable(int table, const std::vector<const Row *> &rows)
{
    const PaintedTables::Table &shape = m_tables.tables[std::size_t(table)];
    ColumnSizes sizes(shape.columns, tableUnits(2 * shape.padding));
    std::vector<double> widest(std::size_t(shape.columns), 0.0); // by column, of its cells so far
    for (const Row *row : rows) {
        int column = 0;
        std::size_t index = firstCell(*row);
        for (const Cell &cell : row->cells) {
            const bool alone = cell.span == 1 && column < shape.columns;
            const CellSize size = measureCell(cell, index++, alone ? widest[std::size_t(column)] : 0);
            if (alone)
                widest[std::size_t(column)] = std::max(widest[std::size_t(column)], size.least);
            sizes.add(column, cell.span, size.least, size.most);
            column += cell.span;
        }
        for (; column < shape.columns; ++column)
            sizes.add(column, 1, 0, 0);
    }
    sizes.measure();
    m_longest[std::size_t(table)] = sizes.most();
    m_widestWords[std::size_t(table)] = sizes.least();
}

// What a table's spacing, padding and place take of the width.
double PaintedTablePages::frameWidth(int table) const
{
    const PaintedTables::Table &shape = m_tables.tables[std::size_t(table)];
    const double columns = shape.columns;
    return 2 * left(table) + tableUnits((columns + 1) * shape.spacing + columns * 2 * shape.padding);
}

// The columns of a table share its width as PaintedListPages shares a list's.
void PaintedTablePages::fitTable(int table)
{
    m_widths[std::size_t(table)] = ColumnSizes::fittedWidths(
        m_longest[std::size_t(table)], m_widestWords[std::size_t(table)], m_page.width() - frameWidth(table));
}

// A table whose longest words do not fit side by side widens the page, which
// is then painted smaller, as the rich-text layout shows such a table.
void PaintedTablePages::widenForWords()
{
    double width = m_page.width();
    for (std::size_t table = 0; table < m_longest.size(); ++table) {
        const std::vector<double> &words = m_widestWords[table];
        width = std::max(width, std::accumulate(words.begin(), words.end(), 0.0) + frameWidth(int(table)));
    }
    m_page = QSizeF(width, m_page.height() * width / m_page.width());
}

double PaintedTablePages::cellWidth(int table, int column, int span) const
{
    const std::vector<double> &widths = m_widths[std::size_t(table)];
    const PaintedTables::Table &shape = m_tables.tables[std::size_t(table)];
    double width = 0;
    for (int c = column; c < column + span && c < int(widths.size()); ++c)
        width += widths[std::size_t(c)];
    return width + (span - 1) * tableUnits(2 * shape.padding + shape.spacing);
}

double PaintedTablePages::rowHeight(const Row &row)
{
    const PaintedTables::Table &shape = m_tables.tables[std::size_t(row.table)];
    double height = face(Cell{}).lineHeight;
    int column = 0;
    std::size_t index = firstCell(row);
    for (const Cell &cell : row.cells) {
        const int lines = lineCount(cell, index++, cellWidth(row.table, column, cell.span));
        height = std::max(height, (cell.text.isEmpty() ? 1 : lines) * face(cell).lineHeight);
        column += cell.span;
    }
    return height + tableUnits(2 * shape.padding + shape.spacing);
}

// A row goes on the next page when it would reach under the page; a page
// takes one row at least. As in the rich-text layout, no head is repeated:
// a repeated head cost a page in fifty.
bool PaintedTablePages::paginate(StepProgress *progress, int stepsBefore)
{
    m_heights.resize(m_tables.rows.size());
    m_pageStarts.assign(1, 0);
    double top = 0;
    for (std::size_t row = 0; row < m_tables.rows.size(); ++row) {
        const double height = rowHeight(m_tables.rows[row]);
        m_heights[row] = height;
        if (top + height > m_page.height() && int(row) > m_pageStarts.back()) {
            m_pageStarts.push_back(int(row));
            top = 0;
        }
        top += height;
        if (progress && (row + 1) % RowsPerStep == 0) {
            progress->setStep(stepsBefore + int((row + 1) / RowsPerStep));
            if (progress->wasCanceled())
                return false;
        }
    }
    return true;
}

void PaintedTablePages::addFill(std::vector<Fill> &fills, QRgb colour, const QRectF &box)
{
    auto fill = std::find_if(fills.begin(), fills.end(), [colour](const Fill &known) { return known.first == colour; });
    if (fill == fills.end())
        fill = fills.insert(fills.end(), Fill{colour, {}});
    fill->second.append(box);
}

// The row's table colour shows in the spacing, the row's or the cell's in the cell.
void PaintedTablePages::placeRow(const Row &row, double top, Fills &fills, QList<QLineF> &rules) const
{
    static const QRgb White = QColor(Qt::white).rgb();
    const PaintedTables::Table &shape = m_tables.tables[std::size_t(row.table)];
    const double x0 = left(row.table);
    const double height = m_heights[std::size_t(&row - m_tables.rows.data())];
    if (shape.background.isValid())
        addFill(fills.tables, shape.background.rgb(), QRectF(x0, top, m_page.width() - 2 * x0, height));
    const double spacing = tableUnits(shape.spacing);
    const double padding = tableUnits(shape.padding);
    double x = x0 + spacing;
    int column = 0;
    std::size_t index = firstCell(row);
    for (const Cell &cell : row.cells) {
        const double width = cellWidth(row.table, column, cell.span);
        const QRectF box(x, top + spacing, width + 2 * padding, height - spacing);
        const QColor &colour = cell.background.isValid() ? cell.background : row.background;
        // The paper is white already.
        if (colour.isValid()) {
            const QRgb rgb = colour.rgb();
            if (rgb != White || shape.background.isValid())
                addFill(fills.cells, rgb, box);
        }
        if (cell.rule && cell.text.isEmpty()) {
            const double y = box.center().y();
            rules.append(QLineF(box.left() + padding, y, box.right() - padding, y));
        }
        const std::size_t faceNumber = m_cellFaces[index];
        const Face &shown = m_faces[faceNumber];
        GlyphBatch &batch = *m_batches[faceNumber];
        double lineTop = box.top() + padding;
        const double textLeft = box.left() + padding;
        const auto addLine = [&](const QString &line, double lineWidth) {
            double offset = 0;
            if (cell.alignment & (Qt::AlignHCenter | Qt::AlignRight)) {
                const double spare = std::max(0.0, width - lineWidth);
                offset = cell.alignment & Qt::AlignHCenter ? spare / 2 : spare;
            }
            if (!line.isEmpty())
                batch.add(line, QPointF(textLeft + offset, lineTop));
            lineTop += shown.lineHeight;
        };
        if (m_textWidths[index] >= 0) {
            addLine(cell.text, m_textWidths[index]);
        } else {
            for (const QString &line : m_cellLines.value(index))
                addLine(line, widthOf(faceNumber, line));
        }
        ++index;
        x += width + 2 * padding + spacing;
        column += cell.span;
    }
}

QStringList PaintedTablePages::lines() const
{
    QStringList shown;
    std::size_t index = 0;
    for (const Row &row : m_tables.rows) {
        for (const Cell &cell : row.cells) {
            if (m_textWidths[index] < 0)
                shown += m_cellLines.value(index);
            else if (!cell.text.isEmpty())
                shown += cell.text;
            ++index;
        }
    }
    return shown;
}

// A page's fills go out in one call per colour and its texts in one glyph
// run per font, as PaintedListPages paints them.
void PaintedTablePages::paintPage(QPainter &painter, const QRectF &content, int page) const
{
    if (page < 1 || page > pageCount())
        return;
    painter.save();
    painter.translate(content.topLeft());
    painter.scale(content.width() / m_page.width(), content.height() / m_page.height());
    for (const auto &batch : m_batches)
        batch->clear();
    Fills fills;
    QList<QLineF> rules;
    const std::size_t first = std::size_t(m_pageStarts[std::size_t(page - 1)]);
    const std::size_t end = page < pageCount() ? std::size_t(m_pageStarts[std::size_t(page)]) : m_tables.rows.size();
    double top = 0;
    for (std::size_t row = first; row < end; ++row) {
        placeRow(m_tables.rows[row], top, fills, rules);
        top += m_heights[row];
    }
    painter.setPen(Qt::NoPen);
    for (const std::vector<Fill> *layer : {&fills.tables, &fills.cells}) {
        for (const auto &[colour, boxes] : *layer) {
            painter.setBrush(QColor::fromRgb(colour));
            painter.drawRects(boxes);
        }
    }
    painter.setBrush(Qt::NoBrush);
    if (!rules.isEmpty()) {
        painter.setPen(QPen(QGuiApplication::palette().color(QPalette::Dark), 0));
        painter.drawLines(rules);
    }
    painter.setPen(Qt::black);
    for (const auto &[key, face] : m_faceIndexes) {
        for (const QGlyphRun &run : m_batches[face]->runs())
            painter.drawGlyphRun(QPointF(), run);
    }
    painter.restore();
}
