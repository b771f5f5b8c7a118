/*
 * Builds the inbreeding report as a QTextDocument through a cursor, instead of parsing one HTML
 * string. First comes the title and the calculator's summary rows as HTML. Then the path pairs are
 * written cell by cell into tables of at most rowsPerTable pairs each, and only the first table
 * has a heading row. A table with a merged row follows for pairs not listed, then the closing
 * note. Each ancestor's name is an anchor "AB:" plus its key, which the dialog's link handler
 * reads.
 */
#include "InzReportDocument.h"

#include "ParentSource.h"
#include "PureInzCalc.h"

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <algorithm>

namespace {

// Table and column widths are percentages of the width the document is laid out in.
QTextLength columnShare(qreal value) { return QTextLength(QTextLength::PercentageLength, value); }

// The look of the report's table of pairs: ancestor, dam's line, sire's line, share.
QTextTableFormat pairTableFormat()
{
    QTextTableFormat format;
    format.setWidth(columnShare(100));
    format.setBorder(1);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setCellPadding(4);
    format.setCellSpacing(1);
    format.setMargin(0);
    format.setBackground(QColor(0xFF, 0xE6, 0xD9));
    // Four columns: the ancestor takes 40 and the dam's line, the sire's line and the share take
    // 20 each, which adds up to 100.
    format.setColumnWidthConstraints({columnShare(40), columnShare(20), columnShare(20), columnShare(20)});
    return format;
}

void putCellText(QTextTable *table, int row, int column, const QString &text, const QTextCharFormat &format,
             bool centred)
{
    // Writes at the cell's first cursor position. The centring is set on that block before the
    // text goes in, so the text takes the alignment.
    QTextCursor cell = table->cellAt(row, column).firstCursorPosition();
    if (centred) {
        QTextBlockFormat block = cell.blockFormat();
        block.setAlignment(Qt::AlignHCenter);
        cell.setBlockFormat(block);
    }
    cell.insertText(text, format);
}

} // namespace

std::unique_ptr<QTextDocument> InzReportDocument::build(const PureInzCalc &calc)
{
    auto document = std::make_unique<QTextDocument>();
    // The document is built once and only shown, so undo history would only cost memory.
    document->setUndoRedoEnabled(false);
    QTextCursor cursor(document.get());
    // All insertions form one edit block, closed at the end of build.
    cursor.beginEditBlock();
    cursor.insertHtml(QStringLiteral("<table width=100% border=0 cellpadding=6><tr><td colspan=4><h2><center>")
                      + tr("Inzuchtkoeffizient") + QStringLiteral("</center></h2></td></tr><tr><td colspan=4><hr></td></tr>")
                      + calc.summaryRows(false) + QStringLiteral("</table>"));
    // Moves past the inserted HTML so the first pair table follows the summary instead of landing
    // inside it.
    cursor.movePosition(QTextCursor::End);

    QTextCharFormat plain;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat link;
    // One anchor format serves every name cell; only its href is changed per row.
    link.setAnchor(true);
    link.setForeground(QColor(Qt::blue));
    link.setFontUnderline(true);
    QTextCharFormat italic;
    italic.setFontItalic(true);

    const QTextTableFormat format = pairTableFormat();
    const QList<InzPathPair> &pairs = calc.pairs();
    ParentSource &source = calc.source();
    // For example, 70 pairs with rowsPerTable 32 give tables of 33 rows (heading plus 32), 32 rows
    // and 6 rows.
    for (qsizetype first = 0; first < pairs.size(); first += rowsPerTable) {
        const int heading = first == 0 ? 1 : 0;
        const int count = int(std::min<qsizetype>(rowsPerTable, pairs.size() - first));
        // The table is sized for its heading row plus its share of pairs, and every cell is
        // reached through cellAt.
        QTextTable *table = cursor.insertTable(heading + count, 4, format);
        if (heading) {
            // The dam's line comes before the sire's, matching damPath in column 1 and sirePath in
            // column 2.
            const QString titles[] = {tr("Gemeinsamer Vorfahre"), tr("Mutterlinie"), tr("Vaterlinie"),
                                      tr("Koeffizient")};
            for (int column = 0; column < 4; ++column)
                putCellText(table, 0, column, titles[column], bold, true);
        }
        for (int i = 0; i < count; ++i) {
            const InzPathPair &pair = pairs.at(first + i);
            const int row = heading + i;
            // The key after "AB:" is what the link handler uses to find the ancestor.
            link.setAnchorHref(QStringLiteral("AB:") + pair.ancestor);
            putCellText(table, row, 0, source.name(pair.ancestor), link, false);
            putCellText(table, row, 1, pair.damPath, plain, true);
            putCellText(table, row, 2, pair.sirePath, plain, true);
            putCellText(table, row, 3, PureInzCalc::numberText(pair.coefficient), plain, true);
        }
        // After filling a table, moves to the document's end so the next table is placed after it
        // and not inside it.
        cursor.movePosition(QTextCursor::End);
    }
    if (!calc.isComplete()) {
        QTextTable *rest = cursor.insertTable(1, 4, format);
        // The first three cells are merged for the explanatory text, and the share stays in column
        // 3 under the other shares.
        rest->mergeCells(0, 0, 1, 3);
        putCellText(rest, 0, 0, PureInzCalc::restText(), italic, false);
        putCellText(rest, 0, 3, PureInzCalc::numberText(calc.rest()), plain, true);
        cursor.movePosition(QTextCursor::End);
    }
    cursor.insertHtml(QStringLiteral("<table width=100% border=0 cellpadding=6><tr><td><hr></td></tr><tr><td>")
                      + PureInzCalc::noteText() + QStringLiteral("</td></tr></table>"));
    cursor.endEditBlock();
    // The caller owns the returned document.
    return document;
}
