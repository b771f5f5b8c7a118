#include "KassenListDocument.h"

#include "HtmlTemplate.h"

QString KassenListDocument::html() const
{
    QString text = head.html() + QStringLiteral("<tr><td><hr></td></tr><tr><td></td></tr>");
    if (!rows.isEmpty()) {
        text += headerRow.html();
        for (const HtmlFragment &row : rows)
            text += row.html();
    }
    return text + QStringLiteral("</table></td></tr></table>") + tail.html();
}

HtmlFragment KassenListDocument::dataRow(int index, const QStringList &cells)
{
    static const HtmlTemplate whiteCell(QStringLiteral("<td bgcolor=white>%1</td>"));
    static const HtmlTemplate blueCell(QStringLiteral("<td bgcolor=\"#e2eaff\">%1</td>"));
    static const HtmlTemplate row(QStringLiteral("<tr>%1</tr>\n"));
    HtmlFragment filled;
    for (const QString &cell : cells)
        filled += (index % 2 ? blueCell : whiteCell).fill({cell});
    return row.fill({filled});
}
