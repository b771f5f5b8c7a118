/*
 * Builds the program's HTML lists from a Look and its Columns. The markup of a data row is made
 * once, in the constructor, as one template per colour with a marker for each column. addRow,
 * addGroup and addLine then append filled lines to the body and count them. The head is set on its
 * own. html() joins the head, opening(), the body, closing() and the tail, while a list written in
 * steps takes opening(), takeBody() and closing() itself.
 */
#include "ListDocument.h"

#include "TemplateText.h"

#include <utility>

namespace {

// The markup of one data cell. marker is the column's number from 1, so the value goes in at
// %marker when the row is filled. The colour goes on the cell only when the row does not carry it
// and the column takes one.
QString listDocumentCell(const ListDocument::Column &column, const QString &colour, bool colourRows, int marker)
{
    QString cell = QStringLiteral("<td");
    if (!colourRows && !colour.isEmpty() && !column.uncoloured)
        cell += QStringLiteral(" bgcolor=") + colour;
    if (column.align == ListDocument::Align::Center)
        cell += QStringLiteral(" align=\"center\"");
    else if (column.align == ListDocument::Align::Right)
        cell += QStringLiteral(" align=\"right\"");
    if (column.noWrap)
        cell += QStringLiteral(" style=\"white-space:nowrap\"");
    QString value = QLatin1Char('%') + QString::number(marker);
    if (!column.textColour.isEmpty())
        value = QStringLiteral("<font color=") + column.textColour + QLatin1Char('>') + value + QStringLiteral("</font>");
    return cell + QLatin1Char('>') + value + QStringLiteral("</td>");
}

QString listDocumentRow(const ListDocument::Look &look, const QList<ListDocument::Column> &columns,
                        const QString &colour)
{
    // With colourRows the colour goes on the tr, and each cell is passed colourRows so that it
    // sets none. An empty colour gives a bare row.
    QString row = look.colourRows && !colour.isEmpty() ? QStringLiteral("<tr bgcolor=") + colour + QLatin1Char('>')
                                                       : QStringLiteral("<tr>");
    // The markers run from 1 to n in column order: a three-column row holds %1, %2 and %3.
    for (int column = 0; column < columns.size(); ++column)
        row += listDocumentCell(columns[column], colour, look.colourRows, column + 1);
    return row + QStringLiteral("</tr>") + look.rowEnd;
}

} // namespace

ListDocument::Look ListDocument::cashBookLook()
{
    Look look;
    // %3 falls inside the table of the centred heading, so each sub-heading line becomes one more
    // row of that table.
    look.head = QStringLiteral("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>%1</title>"
                               "</head><body><table width=100%><tr><td><table bgcolor=#FFFFFF border=0 width=100%>"
                               "<tr><td align=\"center\"><font size=+4>%2</td></tr>%3</table></td></tr>");
    look.subHeading = QStringLiteral("<tr><td><table bgcolor=#FFFFFF border=0 width=100%><tr><td align=\"center\">"
                                     "<font size=+2>%1</td></tr></table></td></tr>");
    look.belowHead = QStringLiteral("<tr><td><hr></td></tr><tr><td></td></tr>");
    look.table = QStringLiteral("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>");
    look.captionRow = QStringLiteral("<tr bgcolor=#F9FACF>");
    look.firstColour = QStringLiteral("white");
    // Colours are put after "bgcolor=" as they stand, so a value that needs quotes carries them
    // itself, as this one does.
    look.secondColour = QStringLiteral("\"#e2eaff\"");
    look.rowEnd = QStringLiteral("\n");
    // Two markers: %1 makes the group line span all columns, so addGroup fills it with the column
    // count before the label.
    look.groupLine = QStringLiteral("<tr bgcolor=\"#FCE9CD\"><td colspan=%1><b>%2</b></td></tr>\n");
    look.closing = QStringLiteral("</table></td></tr></table>");
    return look;
}

ListDocument::Look ListDocument::orderBookLook()
{
    Look look;
    look.head = QStringLiteral("<html><head><title>%1</title></head><body><table bgcolor=#FFFFFF width=100%><tr><td "
                               "align=\"center\"><font size=+3>%2</td></tr>");
    look.belowHead = QStringLiteral("<tr><td><hr></td></tr>");
    look.table = QStringLiteral("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>");
    look.captionTag = QStringLiteral("th");
    look.ruleBelowCaptions = true;
    look.firstColour = QStringLiteral("white");
    look.secondColour = QStringLiteral("#e2eaff");
    // One marker only: addGroup fills in just the label, and the colspans of this line are fixed.
    look.groupLine = QStringLiteral("<tr><td><hr></td><td colspan=2 align=\"center\" bgcolor=#EAEAEA><font size=+1>"
                                    "<b>%1</b></font></td><td colspan=5><hr></td></tr>");
    look.closing = QStringLiteral("</table></td></tr></td></tr></table></body></html>");
    return look;
}

ListDocument::Look ListDocument::sheetLook()
{
    Look look;
    look.belowHead = QStringLiteral("<tr><td><hr></td></tr>");
    look.closing = QStringLiteral("</table></td></tr></table>");
    return look;
}

// m_rows is declared after m_look and m_columns, so both are already moved in when the two row
// templates are built from them.
ListDocument::ListDocument(Look look, QList<Column> columns)
    : m_look(std::move(look)), m_columns(std::move(columns)),
      m_rows(listDocumentRow(m_look, m_columns, m_look.firstColour),
             listDocumentRow(m_look, m_columns, m_look.secondColour))
{
}

void ListDocument::setHead(const QString &title, const QString &heading, const QStringList &subHeadings)
{
    const HtmlTemplate line(m_look.subHeading);
    HtmlFragment below;
    for (const QString &subHeading : subHeadings)
        below += line.fill({subHeading});
    m_head = HtmlTemplate(m_look.head).fill({title, heading, below});
}

void ListDocument::addRow(const QList<HtmlTemplate::Value> &values)
{
    // Missing values are padded with empty texts so that the marker of every column is filled.
    QList<HtmlTemplate::Value> filled = values;
    while (filled.size() < m_columns.size())
        filled.append(QString());
    m_body += m_rows.next(filled);
    ++m_lines;
}

void ListDocument::addGroup(const QString &label)
{
    const HtmlTemplate line(m_look.groupLine);
    // The template decides the form. With two markers, as in the cash book's look, a five-column
    // list gets colspan=5 and the label. With one marker it gets the label alone.
    m_body += TextTemplate(m_look.groupLine).valueCount() > 1 ? line.fill({columnCount(), label}) : line.fill({label});
    if (!m_look.coloursRunOn)
        m_rows.restart();
    ++m_lines;
}

void ListDocument::addLine(const HtmlFragment &line)
{
    m_body += line;
    ++m_lines;
}

HtmlFragment ListDocument::opening() const
{
    // In both caption templates, %1 is the cell tag ("td" or "th", from the look), %2 the width
    // attribute or nothing, and %3 the caption text.
    static const HtmlTemplate boldCaption(QStringLiteral("<%1%2><b>%3</b></%1>"));
    static const HtmlTemplate plainCaption(QStringLiteral("<%1%2>%3</%1>"));
    HtmlFragment captions;
    for (const Column &column : m_columns) {
        // The width and the tag are markup, so they go in as fragments filled from templates
        // without markers. The caption goes in as text.
        const HtmlFragment width = column.width.isEmpty()
                                       ? HtmlFragment()
                                       : HtmlTemplate(QStringLiteral(" width=") + column.width).fill();
        const HtmlFragment tag = HtmlTemplate(m_look.captionTag).fill();
        captions += (column.boldCaption ? boldCaption : plainCaption).fill({tag, width, column.caption});
    }
    HtmlFragment rule;
    if (m_look.ruleBelowCaptions)
        rule = HtmlTemplate(QStringLiteral("<tr><td colspan=%1><hr></td></tr>")).fill({columnCount()});
    // The look's belowHead, table row and caption-row tag form one fragment. The captions' row is
    // closed after the captions, and the rule follows it.
    return HtmlTemplate(m_look.belowHead + m_look.table + m_look.captionRow).fill() + captions
           + HtmlTemplate(QStringLiteral("</tr>")).fill() + rule;
}

HtmlFragment ListDocument::takeBody()
{
    // The body is handed out and emptied, so the next call returns only the rows added since.
    // m_lines is not reset, so isEmpty() stays false.
    return std::exchange(m_body, HtmlFragment());
}

HtmlFragment ListDocument::closing() const
{
    return HtmlTemplate(m_look.closing).fill();
}

QString ListDocument::html() const
{
    // The body is read here, not taken, so repeated calls give the same text until more is added.
    return (m_head + opening() + m_body + closing() + m_tail).html();
}
