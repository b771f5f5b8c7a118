#include "AngebotListHtml.h"

#include "TemplateText.h"

QString AngebotListHtml::build(const QList<QStringList> &rows)
{
    QString html = tr("<html><head><title>Abgabetiere</title></head><body><table bgcolor=#FFFFFF width=100%><tr>"
                      "<td align=\"center\"><font size=+3>Aktuelle Abgabetiere</td></tr><tr><td><hr></td></tr>");
    html += QStringLiteral("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>");
    html += tr("<tr><th><b>Status</b></th><th><b>Name</b></th><th><b>Geschlecht</b></th><th><b>Rasse/Farbe</b></th>"
               "<th><b>abgf. [Tage]</b></th><th><b>reserv. für</b></th><th>Termin</th><th><b>geboren</b></th>"
               "<th><b>ZB-Nr.</b></th></tr>");
    html += QStringLiteral("<tr><td colspan=9><hr></td></tr>");
    const QString white = QStringLiteral("<tr><td bgcolor=white>%1</td><td bgcolor=white>%2</td><td bgcolor=white>%3"
                                         "</td><td bgcolor=white>%4</td><td bgcolor=white>%5</td><td bgcolor=white>%6"
                                         "</td><td bgcolor=white>%7</td><td bgcolor=white>%8</td><td bgcolor=white>%9"
                                         "</td></tr>");
    QString blue = white;
    blue.replace(QLatin1String("bgcolor=white"), QLatin1String("bgcolor=#e2eaff"));
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList cells;
        for (int cell = 0; cell < CellCount; ++cell)
            cells.append(rows[i].value(cell).toHtmlEscaped());
        html += fillTemplate(i % 2 == 0 ? white : blue, cells);
    }
    html += QStringLiteral("</table></td></tr></td></tr></table></body></html>");
    return html;
}
