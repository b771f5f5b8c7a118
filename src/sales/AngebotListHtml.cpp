#include "AngebotListHtml.h"

#include "SalesListHtml.h"

QString AngebotListHtml::build(const QList<QStringList> &rows)
{
    const QString opening =
        tr("<html><head><title>Abgabetiere</title></head><body><table bgcolor=#FFFFFF width=100%><tr>"
           "<td align=\"center\"><font size=+3>Aktuelle Abgabetiere</td></tr><tr><td><hr></td></tr>");
    const QString header =
        tr("<tr><th><b>Status</b></th><th><b>Name</b></th><th><b>Geschlecht</b></th><th><b>Rasse/Farbe</b></th>"
           "<th><b>abgf. [Tage]</b></th><th><b>reserv. für</b></th><th>Termin</th><th><b>geboren</b></th>"
           "<th><b>ZB-Nr.</b></th></tr>");
    return SalesListHtml::build(opening, header, CellCount, SalesListHtml::escaped(rows));
}
