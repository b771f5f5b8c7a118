#include "PaintedTablePages.h"

#include "ColumnSizes.h"
#include "PaintedListPages.h"
#include "StepProgress.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLineF>
#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cmath>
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

// A table's spacing between its cells in whole dots, and its cells' padding,
// as the rich-text layout takes them.
double spacingOf(const PaintedTables::Table &table)
{
    return std::round(tableUnits(table.spacing));
}

double paddingOf(const PaintedTables::Table &table)
{
    return ColumnSizes::fixed(tableUnits(table.padding));
}

// The cell's lines as PaintedTables keeps them: spaces run together.
QStringList cellParagraphs(const QString &text)
{
    return text.contains(QLatin1Char('\n')) ? text.split(QLatin1Char('\n')) : QStringList{text};
}

// The lines of a text between its line breaks, as ranges of its characters.
QList<LineBreaks::Range> paragraphRanges(const QString &text)
{
    QList<LineBreaks::Range> out;
    qsizetype from = 0;
    for (qsizetype at = text.indexOf(QLatin1Char('\n')); at >= 0; at = text.indexOf(QLatin1Char('\n'), from)) {
        out.append({from, at});
        from = at + 1;
    }
    out.append({from, text.size()});
    return out;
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
    pages->m_firstCells.reserve(tables.rows.size());
    std::size_t cells = 0;
    for (const PaintedTables::Row &row : tables.rows) {
        pages->m_firstCells.push_back(cells);
        cells += std::size_t(row.cells.size());
    }
    pages->m_textWidths.resize(cells);
    pages->m_cellFaces.reserve(cells);
    for (const PaintedTables::Row &row : tables.rows) {
        for (const Cell &cell : row.cells)
            pages->m_cellFaces.push_back(pages->faceIndex(cell));
    }
    pages->findParts();
    if (!pages->measure(progress))
        return nullptr;
    if (!pages->paginate(progress, progressSteps(tables) / 2))
        return nullptr;
    return pages;
}

const std::vector<double> &PaintedTablePages::columnWidths(int table, int part) const
{
    return m_columns.at(std::size_t(table)).at(std::size_t(part)).widths;
}

int PaintedTablePages::faceKey(bool bold, double scale)
{
    return (bold ? 1 : 0) + 2 * qRound(scale * 100);
}

std::size_t PaintedTablePages::faceIndex(bool bold, double scale) const
{
    const int key = faceKey(bold, scale);
    if (const auto found = m_faceIndexes.find(key); found != m_faceIndexes.end())
        return found->second;
    Face made;
    made.font = PaintedListPages::sizedFont(m_font, scale, bold);
    made.metrics = std::make_shared<QFontMetricsF>(made.font);
    made.lineHeight = made.metrics->height();
    made.ascent = made.metrics->ascent();
    made.descent = made.metrics->descent();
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
        if (widthOf(faceNumber, paragraph) <= width) {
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
    if (!cell.runs.isEmpty()) {
        const QList<LineBreaks::Range> lines = mixedLines(cell, width);
        QStringList texts;
        for (const auto &[from, to] : lines)
            texts.append(cell.text.mid(from, to - from));
        m_mixedLines.insert(index, lines);
        m_cellLines.insert(index, texts);
        m_textWidths[index] = -1;
        return int(lines.size());
    }
    const double textWidth = m_textWidths[index];
    if (textWidth >= 0 && textWidth <= width)
        return 1;
    const QStringList lines = linesOf(cell, width);
    m_cellLines.insert(index, lines);
    m_textWidths[index] = -1;
    return int(lines.size());
}

std::size_t PaintedTablePages::firstCell(const Row &row) const
{
    return m_firstCells[rowIndex(row)];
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
    if (!cell.runs.isEmpty()) {
        m_textWidths[index] = -1;
        return measureMixed(cell);
    }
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

// Each row takes the widths of the window's page that holds it; what a row
// holding a table shows around it goes with the page of the rows after it.
void PaintedTablePages::findParts()
{
    const int pageRows = m_tables.pageRows;
    m_partOf.assign(m_tables.rows.size(), 0);
    m_partWidths.assign(1, m_page.width());
    if (pageRows <= 0)
        return;
    int next = -1;
    for (std::size_t row = m_tables.rows.size(); row-- > 0;) {
        if (const int leaf = m_tables.rows[row].leaf; leaf >= 0)
            next = leaf / pageRows;
        m_partOf[row] = next;
    }
    // What follows the last counted row goes with its page.
    int last = 0;
    for (int &part : m_partOf) {
        if (part < 0)
            part = last;
        last = part;
    }
    if (!m_partOf.empty())
        m_partWidths.assign(std::size_t(*std::max_element(m_partOf.begin(), m_partOf.end()) + 1), m_page.width());
}

// Each table's columns for each page of the window that holds its rows, from
// those rows and the table's first row, which the window shows over each of
// its pages; then the room of each shared out.
bool PaintedTablePages::measure(StepProgress *progress)
{
    const std::size_t tableCount = m_tables.tables.size();
    std::vector<std::map<int, std::vector<const Row *>>> rowsOf(tableCount);
    std::vector<std::vector<const Row *>> heads(tableCount);
    for (std::size_t row = 0; row < m_tables.rows.size(); ++row) {
        const Row &shown = m_tables.rows[row];
        if (shown.heads)
            heads[std::size_t(shown.table)].push_back(&shown);
        rowsOf[std::size_t(shown.table)][m_partOf[row]].push_back(&shown);
    }
    m_columns.assign(tableCount, {});
    const int halfway = progressSteps(m_tables) / 2;
    std::size_t measured = 0;
    for (std::size_t table = 0; table < tableCount; ++table) {
        for (auto &[part, rows] : rowsOf[table]) {
            std::vector<const Row *> all;
            for (const Row *head : heads[table]) {
                if (m_partOf[rowIndex(*head)] != part)
                    all.push_back(head);
            }
            all.insert(all.end(), rows.begin(), rows.end());
            if (m_columns[table].size() <= std::size_t(part))
                m_columns[table].resize(std::size_t(part) + 1);
            measureTable(int(table), part, all);
            const std::size_t before = measured;
            measured += all.size();
            if (progress && measured / RowsPerStep != before / RowsPerStep) {
                progress->setStep(std::min(halfway - 1, int(measured / RowsPerStep)));
                if (progress->wasCanceled())
                    return false;
            }
        }
    }
    widenForWords();
    for (std::size_t table = 0; table < tableCount; ++table) {
        for (Columns &columns : m_columns[table]) {
            if (!columns.longest.empty())
                columns.widths = ColumnSizes::fittedWidths(columns.longest, columns.widestWords,
                                                           room(int(table), int(&columns - m_columns[table].data()),
                                                                columns.count));
        }
    }
    if (progress) {
        progress->setStep(halfway);
        if (progress->wasCanceled())
            return false;
    }
    return true;
}

// The longest texts and words of a table's columns, a row's missing cells
// empty ones, as the rich-text layout fills a table's rows.
void PaintedTablePages::measureTable(int table, int part, const std::vector<const Row *> &rows)
{
    const PaintedTables::Table &shape = m_tables.tables[std::size_t(table)];
    // A page whose rows fill fewer columns than the table's others is a table of fewer columns.
    int count = 1;
    for (const Row *row : rows) {
        int filled = 0;
        for (const Cell &cell : row->cells)
            filled += cell.span;
        count = std::max(count, filled);
    }
    ColumnSizes sizes(count, 2 * paddingOf(shape));
    std::vector<double> widest(std::size_t(count), 0.0); // by column, of its cells so far
    for (const Row *row : rows) {
        int column = 0;
        std::size_t index = firstCell(*row);
        for (const Cell &cell : row->cells) {
            const bool alone = cell.span == 1 && column < count;
            const CellSize size = measureCell(cell, index++, alone ? widest[std::size_t(column)] : 0);
            if (alone)
                widest[std::size_t(column)] = std::max(widest[std::size_t(column)], size.least);
            sizes.add(column, cell.span, size.least, size.most);
            column += cell.span;
        }
        for (; column < count; ++column)
            sizes.add(column, 1, 0, 0);
    }
    sizes.measure();
    Columns &columns = m_columns[std::size_t(table)][std::size_t(part)];
    columns.count = count;
    columns.longest = sizes.most();
    columns.widestWords = sizes.least();
}

// The width a table takes as the rich-text layout counts it: the page's to
// the 64th of a dot; a table in the one column of another that column's, in
// whole dots, less its cells' padding.
double PaintedTablePages::contentWidth(int table, int part) const
{
    const PaintedTables::Table &shape = m_tables.tables[std::size_t(table)];
    if (shape.parent < 0)
        return ColumnSizes::fixed(pageWidth(part));
    const PaintedTables::Table &around = m_tables.tables[std::size_t(shape.parent)];
    return std::round(contentWidth(shape.parent, part) - 2 * spacingOf(around)) - 2 * paddingOf(around);
}

// The width a table's columns share: its own, less the spacing between its
// cells (in whole dots, as the rich-text layout rounds it) and their padding.
double PaintedTablePages::room(int table, int part, int columns) const
{
    const PaintedTables::Table &shape = m_tables.tables[std::size_t(table)];
    return contentWidth(table, part) - (columns + 1) * spacingOf(shape) - columns * 2 * paddingOf(shape);
}

// A table whose widest words do not fit side by side widens the pages of the
// window's page that holds it, which are then painted smaller, as the
// rich-text layout shows such a table.
void PaintedTablePages::widenForWords()
{
    for (std::size_t table = 0; table < m_columns.size(); ++table) {
        for (std::size_t part = 0; part < m_columns[table].size(); ++part) {
            const Columns &columns = m_columns[table][part];
            if (columns.widestWords.empty())
                continue;
            const double words = std::accumulate(columns.widestWords.begin(), columns.widestWords.end(), 0.0);
            const double frame = m_page.width() - room(int(table), int(part), columns.count);
            double &width = m_partWidths[part];
            width = std::max(width, words + frame);
        }
    }
}

double PaintedTablePages::cellWidth(const Row &row, int column, int span) const
{
    const std::vector<double> &widths = m_columns[std::size_t(row.table)][std::size_t(m_partOf[rowIndex(row)])].widths;
    const PaintedTables::Table &shape = m_tables.tables[std::size_t(row.table)];
    double width = 0;
    for (int c = column; c < column + span && c < int(widths.size()); ++c)
        width += widths[std::size_t(c)];
    return width + (span - 1) * (2 * paddingOf(shape) + spacingOf(shape));
}

double PaintedTablePages::rowHeight(const Row &row)
{
    const PaintedTables::Table &shape = m_tables.tables[std::size_t(row.table)];
    double height = face(Cell{}).lineHeight;
    int column = 0;
    std::size_t index = firstCell(row);
    for (const Cell &cell : row.cells) {
        const int lines = lineCount(cell, index, cellWidth(row, column, cell.span));
        if (!cell.runs.isEmpty()) {
            const std::vector<Segment> parts = segments(cell);
            double text = 0;
            for (const LineBreaks::Range &line : m_mixedLines.value(index))
                text += lineHeight(parts, line);
            height = std::max(height, text);
        } else {
            height = std::max(height, (cell.text.isEmpty() ? 1 : lines) * face(cell).lineHeight);
        }
        ++index;
        column += cell.span;
    }
    return height + 2 * paddingOf(shape) + spacingOf(shape);
}

// A row goes on the next page when it would reach under the page; a page
// takes one row at least. As in the rich-text layout, no head is repeated:
// a repeated head cost a page in fifty.
bool PaintedTablePages::paginate(StepProgress *progress, int stepsBefore)
{
    m_heights.resize(m_tables.rows.size());
    m_pageStarts.assign(1, 0);
    m_pageWidths.assign(1, m_tables.rows.empty() ? m_page.width() : pageWidth(m_partOf.front()));
    double top = 0;
    for (std::size_t row = 0; row < m_tables.rows.size(); ++row) {
        const double height = rowHeight(m_tables.rows[row]);
        m_heights[row] = height;
        // Rows of a wider page, shown smaller, begin a page of their own.
        const double width = pageWidth(m_partOf[row]);
        const double pageHeight = m_page.height() * width / m_page.width();
        if ((top + height > pageHeight || width != m_pageWidths.back()) && int(row) > m_pageStarts.back()) {
            m_pageStarts.push_back(int(row));
            m_pageWidths.push_back(width);
            top = 0;
        }
        m_pageWidths.back() = width;
        top += height;
        if (progress && (row + 1) % RowsPerStep == 0) {
            progress->setStep(stepsBefore + int((row + 1) / RowsPerStep));
            if (progress->wasCanceled())
                return false;
        }
    }
    return true;
}

std::vector<PaintedTablePages::Segment> PaintedTablePages::segments(const Cell &cell) const
{
    std::vector<Segment> parts;
    qsizetype from = 0;
    for (const PaintedTables::Run &run : cell.runs) {
        parts.push_back({from, from + run.length, faceIndex(run.bold, run.scale)});
        from += run.length;
    }
    return parts;
}

double PaintedTablePages::segmentsWidth(const std::vector<Segment> &parts, const QString &text, qsizetype from,
                                        qsizetype to) const
{
    double width = 0;
    for (const Segment &part : parts) {
        const qsizetype start = std::max(from, part.from);
        const qsizetype end = std::min(to, part.to);
        if (start < end)
            width += widthOf(part.face, text.mid(start, end - start));
    }
    return width;
}

// A line as high as the highest face on it; an empty line that of the face it stands in.
double PaintedTablePages::lineHeight(const std::vector<Segment> &parts, const LineBreaks::Range &line) const
{
    double ascent = 0;
    double descent = 0;
    for (const Segment &part : parts) {
        const bool on = part.from < line.second && part.to > line.first;
        const bool holdsEmpty = line.first == line.second && part.from <= line.first && line.first <= part.to;
        if (on || holdsEmpty) {
            ascent = std::max(ascent, m_faces[part.face].ascent);
            descent = std::max(descent, m_faces[part.face].descent);
        }
    }
    return ascent + descent;
}

PaintedTablePages::CellSize PaintedTablePages::measureMixed(const Cell &cell) const
{
    const std::vector<Segment> parts = segments(cell);
    CellSize size;
    for (const auto &[from, to] : paragraphRanges(cell.text)) {
        size.most = std::max(size.most, segmentsWidth(parts, cell.text, from, to));
        const QString paragraph = cell.text.mid(from, to - from);
        // The rich-text layout measures its widest word within each part of one face.
        qsizetype start = from;
        for (const QString &piece : LineBreaks::pieces(paragraph)) {
            for (const Segment &part : parts) {
                const qsizetype begin = std::max(start, part.from);
                const qsizetype end = std::min(start + piece.size(), part.to);
                const qsizetype shownFrom = LineBreaks::shownStart(cell.text, begin, end);
                const qsizetype shownTo = LineBreaks::shownEnd(cell.text, shownFrom, end);
                if (shownFrom < shownTo)
                    size.least = std::max(size.least, widthOf(part.face, cell.text.mid(shownFrom, shownTo - shownFrom)));
            }
            start += piece.size();
        }
    }
    return size;
}

QList<LineBreaks::Range> PaintedTablePages::mixedLines(const Cell &cell, double width) const
{
    const std::vector<Segment> parts = segments(cell);
    QList<LineBreaks::Range> lines;
    for (const auto &[from, to] : paragraphRanges(cell.text)) {
        const QString paragraph = cell.text.mid(from, to - from);
        const qsizetype offset = from;
        const auto measured = [&](qsizetype start, qsizetype end) {
            return segmentsWidth(parts, cell.text, offset + start, offset + end);
        };
        for (const auto &[start, end] : LineBreaks::lines(paragraph, width, measured))
            lines.append({offset + start, offset + end});
    }
    return lines;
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
    const double height = m_heights[rowIndex(row)];
    if (shape.background.isValid())
        addFill(fills.tables, shape.background.rgb(),
                QRectF(x0, top, pageWidth(m_partOf[rowIndex(row)]) - 2 * x0, height));
    const double spacing = spacingOf(shape);
    const double padding = paddingOf(shape);
    double x = x0 + spacing;
    int column = 0;
    std::size_t index = firstCell(row);
    for (const Cell &cell : row.cells) {
        const double width = cellWidth(row, column, cell.span);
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
        const QPointF textTopLeft(box.left() + padding, box.top() + padding);
        if (!cell.runs.isEmpty()) {
            placeMixed(cell, width, textTopLeft);
        } else {
            const std::size_t faceNumber = m_cellFaces[index];
            const Face &shown = m_faces[faceNumber];
            GlyphBatch &batch = *m_batches[faceNumber];
            double lineTop = textTopLeft.y();
            const auto addLine = [&](const QString &line, double lineWidth) {
                double offset = 0;
                if (cell.alignment & (Qt::AlignHCenter | Qt::AlignRight)) {
                    const double spare = std::max(0.0, width - lineWidth);
                    offset = cell.alignment & Qt::AlignHCenter ? spare / 2 : spare;
                }
                if (!line.isEmpty())
                    batch.add(line, QPointF(textTopLeft.x() + offset, lineTop));
                lineTop += shown.lineHeight;
            };
            if (m_textWidths[index] >= 0) {
                addLine(cell.text, m_textWidths[index]);
            } else {
                for (const QString &line : m_cellLines.value(index))
                    addLine(line, widthOf(faceNumber, line));
            }
        }
        ++index;
        x += width + 2 * padding + spacing;
        column += cell.span;
    }
}

// Each line's parts in their faces on one baseline, under the highest face on the line.
void PaintedTablePages::placeMixed(const Cell &cell, double width, const QPointF &topLeft) const
{
    const std::vector<Segment> parts = segments(cell);
    double lineTop = topLeft.y();
    for (const LineBreaks::Range &line : mixedLines(cell, width)) {
        const double lineWidth = segmentsWidth(parts, cell.text, line.first, line.second);
        double x = topLeft.x();
        if (cell.alignment & (Qt::AlignHCenter | Qt::AlignRight)) {
            const double spare = std::max(0.0, width - lineWidth);
            x += cell.alignment & Qt::AlignHCenter ? spare / 2 : spare;
        }
        double ascent = 0;
        for (const Segment &part : parts) {
            if (part.from < line.second && part.to > line.first)
                ascent = std::max(ascent, m_faces[part.face].ascent);
        }
        for (const Segment &part : parts) {
            const qsizetype start = std::max(line.first, part.from);
            const qsizetype end = std::min(line.second, part.to);
            if (start >= end)
                continue;
            const QString text = cell.text.mid(start, end - start);
            m_batches[part.face]->add(text, QPointF(x, lineTop + ascent - m_faces[part.face].ascent));
            x += widthOf(part.face, text);
        }
        lineTop += lineHeight(parts, line);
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
    const double width = m_pageWidths[std::size_t(page - 1)];
    painter.scale(content.width() / width, content.height() / (m_page.height() * width / m_page.width()));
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
