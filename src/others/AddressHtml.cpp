/*
 * Turns address records into HTML fragments. Fields gathers the values of either record type.
 * postalTable and linkTable hold translatable templates with numbered markers, and fillTemplate
 * puts the values into them. pane wraps both tables in a <qt> document for the on-screen panes.
 * block wraps them in one row of an enclosing table for printed output. animalList builds the look
 * of the animal table that follows such a block in the same outer table.
 */
#include "AddressHtml.h"

#include "ADRESSE_.h"
#include "ContactLinks.h"
#include "HERKUNFT_.h"
#include "HtmlText.h"
#include "PageCuts.h"
#include "TemplateText.h"

namespace {
struct Fields
{
    QString kennel;
    QString anrede, vorname, nachname, strasse, plz, ort, telp, teld, fax, mail, http, bem;
};

template <typename Record>
Fields fieldsOf(const Record &r)
{
    // The kennel name is left empty here; only originPane fills it in.
    return Fields{QString(), r.anrede, r.vorname, r.nachname, r.strasse, r.plz, r.ort,
                  r.telp,    r.teld,   r.fax,     r.mail,     r.http,    r.bem};
}

QStringList escaped(const QStringList &values)
{
    QStringList out;
    out.reserve(values.size());
    for (const QString &v : values)
        out.append(v.toHtmlEscaped());
    return out;
}

QStringList postalValues(const Fields &f)
{
    // The order fixes the markers: salutation, first name and last name go to %1 %2 %3, street to
    // %4, postcode and town to %5 %6, then private phone %7, office phone %8 and fax %9.
    return escaped({f.anrede, f.vorname, f.nachname, f.strasse, f.plz, f.ort, f.telp, f.teld, f.fax});
}

// The mail and web rows: the href and the shown text of each link differ, the
// one encoded for the attribute, the other escaped for the page.
QStringList linkValues(const Fields &f)
{
    // The order gives %1 the mail href, %2 the mail text, %3 the web href, %4 the web text and %5
    // the remarks.
    return {ContactLinks::mailHref(f.mail), f.mail.toHtmlEscaped(), ContactLinks::webHref(f.http),
            f.http.toHtmlEscaped(), htmlLineBreaks(f.bem)};
}

QString postalTable(bool withKennel)
{
    // The kennel row uses %10, which is filled by the tenth value that pane appends after the nine
    // postal ones.
    const QString kennelRow = withKennel ? AddressHtml::tr("<tr><td>Zuchtname:</td><td style=\"white-space:nowrap\"><nobr><font color=#770000><b>"
                                                           "%10</b></font></nobr></td></tr>")
                                         : QString();
    return AddressHtml::tr("<tr><td width=50%><table><tr><td>Name:</td><td style=\"white-space:nowrap\"><nobr><b>%1 %2 %3</b></nobr></td></tr>")
           + kennelRow
           + AddressHtml::tr("<tr><td>Straße:</td><td style=\"white-space:nowrap\"><nobr><b>%4</b></nobr></td><tr><td>PLZ/Wohnort:</td><td style=\"white-space:nowrap\"><nobr>"
                             "<b>%5 %6</b></nobr></td></tr></table></td><td width=50%><table><tr><td>Fon(privat):"
                             "</td><td style=\"white-space:nowrap\"><nobr><b>%7</b></nobr></td></tr><tr><td>Fon(office):</td><td style=\"white-space:nowrap\"><nobr><b>%8</b>"
                             "</nobr></td></tr><tr><td>Fax:</td><td width=20% style=\"white-space:nowrap\"><nobr><b>%9</b></nobr></td></tr>"
                             "</table></td></tr>");
}

QString linkTable(const QString &remarksCell)
{
    return AddressHtml::tr("<tr><td colspan=2><table><tr><td>E-Mail:</td><td><b><a href=\"%1\">%2</a></b></td></tr>"
                           "<tr><td>Homepage:</td><td><b><a href=\"%3\">%4</a></b></td></tr><tr><td>Bemerkungen:"
                           "</td>")
           + remarksCell + QStringLiteral("</tr></table></td></tr>");
}

QString pane(const Fields &f, bool withKennel, const QString &remarksCell)
{
    // The kennel name takes the last marker of the postal part, so one fill covers it.
    QStringList postal = postalValues(f);
    if (withKennel)
        postal.append(f.kennel.toHtmlEscaped());
    return QStringLiteral("<qt><h3>") + AddressHtml::tr("Anschrift") + QStringLiteral("</h3><table>")
           + fillTemplate(postalTable(withKennel), postal) + fillTemplate(linkTable(remarksCell), linkValues(f))
           + QStringLiteral("</table></qt>");
}

// One row of the list holding the card, so that a page break never parts it.
QString block(const Fields &f)
{
    // block always passes false to postalTable, so an origin's kennel name does not appear in the
    // printed block.
    return QStringLiteral("<tr><td colspan=2>%1<table width=100%>").arg(PageCuts::keptWholeMark())
           + AddressHtml::tr("<tr bgcolor=#F2F2F2><td colspan=2><font size=+1><b>Anschrift</b></font></td></tr>")
           + QStringLiteral("<tr><td colspan=2><hr></td></tr>") + fillTemplate(postalTable(false), postalValues(f))
           + fillTemplate(linkTable(QStringLiteral("<td>%5</td>")), linkValues(f)) + QStringLiteral("</table></td></tr>");
}
} // namespace

QString AddressHtml::originPane(const HERKUNFT_ &origin)
{
    Fields f = fieldsOf(origin);
    f.kennel = origin.clan;
    return pane(f, true, QStringLiteral("<td>%5</td>"));
}

QString AddressHtml::buyerPane(const ADRESSE_ &buyer)
{
    return pane(fieldsOf(buyer), false, QStringLiteral("<td>%5</td>"));
}

QString AddressHtml::addressPane(const ADRESSE_ &address)
{
    return pane(fieldsOf(address), false, QStringLiteral("<td bgcolor=#F5F5F5>%5</td>"));
}

QString AddressHtml::outputBlock(const HERKUNFT_ &origin)
{
    return block(fieldsOf(origin));
}

QString AddressHtml::outputBlock(const ADRESSE_ &address)
{
    return block(fieldsOf(address));
}

ListDocument AddressHtml::animalList(const QStringList &captions)
{
    ListDocument::Look look;
    look.table = QStringLiteral("<tr><td colspan=2><table width=100% border=0 cellpadding=2 cellspacing=2>");
    look.captionTag = QStringLiteral("th");
    look.ruleBelowCaptions = true;
    look.firstColour = QStringLiteral("white");
    look.secondColour = QStringLiteral("#e2eaff");
    // look.table opens inside a row of an outer table, so the closing string ends that table, the
    // outer one and the whole document.
    look.closing = QStringLiteral("</table></td></tr></table></body></html>");
    QList<ListDocument::Column> columns;
    for (const QString &caption : captions)
        columns.append({.caption = caption,
                        .align = columns.isEmpty() ? ListDocument::Align::Left : ListDocument::Align::Center});
    return ListDocument(look, columns);
}
