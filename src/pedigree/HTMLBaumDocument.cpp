/*
 * Builds a QTextDocument of the pedigree directly through one text cursor, giving the grid, the
 * cards, the rule with the credit and the card collection the formats the HTML reader would give
 * the widget's saved markup. The constructor opens one edit block on a cursor at the empty
 * document. appendGrid, appendCredit and appendCollection each insert at that cursor and leave it
 * at the document's end, so the parts appear in call order. take() closes the block and hands the
 * document over. Cards are nested two-column tables made by appendCard; the grid and the
 * collection are split into consecutive tables of at most rowsPerTable rows.
 */
#include "HTMLBaumDocument.h"

#include <QColor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

// The formats the HTML reader gives the saved file's markup, so that both look alike.
QTextTableFormat plainTable(const QTextLength &width, qreal cellPadding, qreal cellSpacing)
{
    // No border and no margin; only padding and spacing vary by caller: the grid uses 0 and 0, the
    // card 0 and 2, the collection 3 and 0.
    QTextTableFormat format;
    format.setWidth(width);
    format.setBorder(0);
    format.setCellPadding(cellPadding);
    format.setCellSpacing(cellSpacing);
    format.setMargin(0);
    return format;
}

// A trailing '%' gives a share of the page, anything else a fixed width in pixels: "100%" becomes
// 100 percent, "800" becomes 800 pixels.
QTextLength tableWidth(const QString &width)
{
    if (width.endsWith(QLatin1Char('%')))
        return QTextLength(QTextLength::PercentageLength, width.chopped(1).toDouble());
    return QTextLength(QTextLength::FixedLength, width.toDouble());
}

// A text as HTML shows it: runs of white space become one space, none at the start.
QString collapsed(const QString &text)
{
    // Trailing white space stays as one space and no-break spaces are kept, so "  a \n b " becomes
    // "a b ".
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c.isSpace() && c != QChar::Nbsp) {
            if (!result.isEmpty() && !result.endsWith(QLatin1Char(' ')))
                result += QLatin1Char(' ');
        } else {
            result += c;
        }
    }
    return result;
}

QTextLength percent(qreal value) { return QTextLength(QTextLength::PercentageLength, value); }

// The cell is a handle to the cell in the table, so setting the format on this copy changes the
// table.
void setBackground(QTextTableCell cell, const QString &colour)
{
    QTextCharFormat format = cell.format();
    format.setBackground(QColor(colour));
    cell.setFormat(format);
}

} // namespace

HTMLBaumDocument::HTMLBaumDocument(const QString &title)
    : m_document(std::make_unique<QTextDocument>())
{
    // Undo is off, so the many insertions below are not recorded for undo.
    m_document->setUndoRedoEnabled(false);
    m_document->setMetaInformation(QTextDocument::DocumentTitle, title);
    QTextFrameFormat root = m_document->rootFrame()->frameFormat();
    root.setBackground(Qt::white);
    m_document->rootFrame()->setFrameFormat(root);
    // On the empty document the cursor's start is also its end; the edit block opened here stays
    // open until take().
    m_cursor = QTextCursor(m_document.get());
    m_cursor.beginEditBlock();
    // Full-width card tables, name column 90 percent and marker column 10 percent, as in the HTML
    // card markup.
    m_cardFormat = plainTable(percent(100), 0, 2);
    m_cardFormat.setColumnWidthConstraints({percent(90), percent(10)});
    m_bold.setFontWeight(QFont::Bold);
}

HTMLBaumDocument::~HTMLBaumDocument() = default;

void HTMLBaumDocument::appendGrid(const QString &width, int columns, int rows, const CellAt &cellAt)
{
    // A grid with no rows or columns inserts nothing, not even an empty table.
    if (columns < 1 || rows < 1)
        return;
    QTextTableFormat grid = plainTable(tableWidth(width), 0, 0);
    grid.setBackground(Qt::white);
    // Every table gets the same equal shares, for example 25 percent each for 4 columns, so the
    // separate tables line up as one grid.
    grid.setColumnWidthConstraints(QList<QTextLength>(columns, percent(100.0 / columns)));
    // Rows are cut into tables of rowsPerTable: 70 rows give tables of 32, 32 and 6 rows.
    for (int first = 0; first < rows; first += rowsPerTable) {
        const int count = std::min(rowsPerTable, rows - first);
        QTextTable *table = m_cursor.insertTable(count, columns, grid);
        for (int row = 0; row < count; ++row) {
            for (int column = 0; column < columns; ++column) {
                // cellAt is asked with the row in the whole grid, while the table cell uses the
                // row inside this table.
                const Cell cell = cellAt(column, first + row);
                QTextTableCell tableCell = table->cellAt(row, column);
                // The tables are white already.
                if (!cell.colour.isEmpty() && cell.colour != QLatin1String("white") && cell.colour != QLatin1String("#ffffff"))
                    setBackground(tableCell, cell.colour);
                QTextCursor inside = tableCell.firstCursorPosition();
                if (cell.card)
                    appendCard(inside, *cell.card, false);
                else if (!cell.text.isEmpty())
                    inside.insertText(collapsed(cell.text), m_plain);
            }
        }
        // insertTable leaves the cursor in the new table's first cell; moving to the end puts the
        // next table, or whatever follows the grid, below this one.
        m_cursor.movePosition(QTextCursor::End);
    }
}

void HTMLBaumDocument::appendCard(QTextCursor &cursor, const Card &card, bool header)
{
    // Only collection cards get the header row with their ID, so a grid card has 5 rows and a
    // collection card 6.
    const int top = header ? 1 : 0;
    QTextTable *table = cursor.insertTable(top + 5, 2, m_cardFormat);
    if (header) {
        QTextTableCell th = table->cellAt(0, 0);
        QTextCharFormat format = th.format();
        format.setFontWeight(QFont::Bold);
        th.setFormat(format);
        QTextCursor inside = th.firstCursorPosition();
        QTextBlockFormat centred = inside.blockFormat();
        centred.setAlignment(Qt::AlignHCenter | Qt::AlignAbsolute);
        inside.setBlockFormat(centred);
        inside.insertText(collapsed(card.id), m_bold);
    }
    QTextTableCell name = table->cellAt(top, 0);
    setBackground(name, QStringLiteral("#ffffff"));
    name.firstCursorPosition().insertText(collapsed(card.name), m_bold);
    QTextCursor marker = table->cellAt(top, 1).firstCursorPosition();
    QTextBlockFormat right = marker.blockFormat();
    right.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
    marker.setBlockFormat(right);
    // The marker cell stays empty but right-aligned when the card has no marker.
    if (card.marker)
        marker.insertText(QStringLiteral(">>>"), m_bold);
    // The four detail lines fill rows top+1 to top+4 in this order; an empty line leaves its cell
    // empty, so the card keeps its row count.
    const QString *lines[] = {&card.sex, &card.birth, &card.colours, &card.origin};
    for (int i = 0; i < 4; ++i)
        if (const QString line = collapsed(*lines[i]); !line.isEmpty())
            table->cellAt(top + 1 + i, 0).firstCursorPosition().insertText(line, m_plain);
}

void HTMLBaumDocument::appendRule()
{
    QTextBlockFormat rule;
    rule.setTopMargin(0);
    rule.setBottomMargin(0);
    // The ruler property replaces the format of the block the cursor is in, so the line is drawn
    // with that block rather than in a new one.
    rule.setProperty(QTextFormat::BlockTrailingHorizontalRulerWidth, QTextLength(QTextLength::VariableLength, 0));
    m_cursor.setBlockFormat(rule);
}

void HTMLBaumDocument::appendCredit(const QString &creditHtml)
{
    appendRule();
    QTextBlockFormat paragraph;
    paragraph.setTopMargin(12);
    paragraph.setBottomMargin(12);
    // These blocks stand for "<p>  </p><br><p>credit</p>": an empty paragraph with margins, a
    // plain block holding one line break, then the credit paragraph, into which the markup is
    // inserted parsed.
    m_cursor.insertBlock(paragraph, QTextCharFormat());
    m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    m_cursor.insertText(QString(QChar::LineSeparator));
    m_cursor.insertBlock(paragraph, QTextCharFormat());
    m_cursor.insertHtml(creditHtml);
}

void HTMLBaumDocument::appendCollection(const QList<const Card *> &cards)
{
    // Between two tables the rule takes a paragraph of its own; an empty
    // collection is no table at all.
    if (!cards.isEmpty())
        m_cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    appendRule();
    if (cards.isEmpty())
        return;
    // A card, then a spacer after each of the first three cards of a row.
    const int columns = cards.size() >= 4 ? 7 : int(cards.size()) * 2;
    QTextTableFormat format = plainTable(percent(100), 3, 0);
    format.setBackground(Qt::white);
    QList<QTextLength> widths;
    for (int column = 0; column < columns; ++column)
        widths.append(percent(column % 2 ? 1 : 24));
    format.setColumnWidthConstraints(widths);
    // Card rows are rounded up: 10 cards make 3 rows, the last holding 2.
    const int cardRows = int((cards.size() + 3) / 4);
    // Each card row but the first brings a grey spacer row, so 16 card rows keep a table within
    // rowsPerTable rows.
    const int cardRowsPerTable = rowsPerTable / 2;
    for (int firstRow = 0; firstRow < cardRows; firstRow += cardRowsPerTable) {
        const int count = std::min(cardRowsPerTable, cardRows - firstRow);
        // A spacer row before every row of cards but the first.
        const int spacerFirst = firstRow > 0 ? 1 : 0;
        // With 20 card rows the first table has 16 card rows and 15 spacers, 31 rows; the second
        // starts with a spacer and has 4 card rows, 8 rows.
        QTextTable *table = m_cursor.insertTable(2 * count - 1 + spacerFirst, columns, format);
        int tableRow = 0;
        for (int cardRow = firstRow; cardRow < firstRow + count; ++cardRow) {
            if (cardRow > 0) {
                for (int column = 0; column < columns; ++column)
                    setBackground(table->cellAt(tableRow, column), QStringLiteral("#dfdfdf"));
                ++tableRow;
            }
            for (int slot = 0; slot < 4; ++slot) {
                // Stops at the last card, so a partial row leaves its remaining cells blank.
                const qsizetype index = qsizetype(cardRow) * 4 + slot;
                if (index >= cards.size())
                    break;
                QTextTableCell cell = table->cellAt(tableRow, slot * 2);
                setBackground(cell, QStringLiteral("#ffebe1"));
                QTextCursor inside = cell.firstCursorPosition();
                appendCard(inside, *cards.at(index), true);
                // A grey spacer cell only between cards, never after the fourth.
                if (slot < 3)
                    setBackground(table->cellAt(tableRow, slot * 2 + 1), QStringLiteral("#dfdfdf"));
            }
            ++tableRow;
        }
        m_cursor.movePosition(QTextCursor::End);
    }
}

std::unique_ptr<QTextDocument> HTMLBaumDocument::take()
{
    // Closes the edit block opened in the constructor and detaches the cursor before the document
    // leaves; m_document is empty afterwards.
    m_cursor.endEditBlock();
    m_cursor = QTextCursor();
    return std::move(m_document);
}
