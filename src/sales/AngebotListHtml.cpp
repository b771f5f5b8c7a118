/*
 * Builds the printed HTML list from rows of cell texts, under nine captions in the order of Cell
 * and a title and heading.
 */
#include "AngebotListHtml.h"

#include "ListDocument.h"

QString AngebotListHtml::build(const QList<QStringList> &rows)
{
    ListDocument list(ListDocument::orderBookLook(),
                      {{.caption = tr("Status")}, {.caption = tr("Name")}, {.caption = tr("Geschlecht")},
                       {.caption = tr("Rasse/Farbe")}, {.caption = tr("abgf. [Tage]")}, {.caption = tr("reserv. für")},
                       {.caption = tr("Termin"), .boldCaption = false}, {.caption = tr("geboren")},
                       {.caption = tr("ZB-Nr.")}});
    list.setHead(tr("Abgabetiere"), tr("Aktuelle Abgabetiere"));
    for (const QStringList &row : rows)
        list.addRow({row.cbegin(), row.cend()});
    return list.html();
}
