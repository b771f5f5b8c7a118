#include "IllSheetParser.h"

#include "AlternatingRows.h"
#include "Clock.h"
#include "DateArithmetic.h"
#include "HtmlTemplate.h"
#include "KRANKHEIT_.h"
#include "MEDIKATION_.h"
#include "ObjectDataStore.h"
#include "StammField.h"

IllSheetParser::IllSheetParser(int width, const QString &animalId) : ReportSheet(width), m_animalId(animalId)
{
    build();
}

HtmlFragment IllSheetParser::head()
{
    const QString name = ObjectDataStore::instance().getStammField(m_animalId, StammField::Name).simplified();
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Krankenakte</title>"
                           "</head><body><table bgcolor=#FFFFFF width=%1><tr><td><table bgcolor=#FFFFFF border=0 "
                           "width=100% align=\"center\"><tr bgcolor=#EEEEEE><td><font size=+3>Krankenakte von %2</td>"
                           "</tr></table></td></tr>"))
               .fill({widthText(width()), name})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill() + HtmlTemplate(tr("<tr><td></td></tr>")).fill()
           + HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=3 cellspacing=2><tr><td width=20%><b>"
                             "Datum</b></td><td width=30%><b>Befund</b></td><td width=20%><b>Arzt</b></td><td "
                             "width=30%><b>Medikation</b></td></tr>"))
                 .fill();
}

// A treatment that still runs after today adds its end to the date.
HtmlFragment IllSheetParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    store.openKrankheitTables();
    AlternatingRows rows(tr("<tr><td bgcolor=\"#e2eaff\">%2</td><td bgcolor=\"#e2eaff\">%3</td><td "
                            "bgcolor=\"#e2eaff\">%5</td><td bgcolor=\"#e2eaff\">%6</td></tr>"),
                         tr("<tr><td bgcolor=white>%2</td><td bgcolor=white>%3</td><td bgcolor=white>%5</td><td "
                            "bgcolor=white>%6</td></tr>"));
    const QDate today = Clock::today();
    HtmlFragment html;
    for (const KRANKHEIT_ &illness : store.getKrankheitenOfTier(m_animalId)) {
        QString date = userDateText(illness.date);
        const int days = store.getMedikation(illness.id).dauer;
        if (days >= 1 && illness.date.isValid() && illness.date.addDays(days) > today)
            date += QStringLiteral("-\n") + userDateText(illness.date.addDays(days));
        html += rows.next({date.trimmed(), illness.bem.trimmed(), store.getArztName(illness.azid).trimmed(),
                           illness.med.trimmed()});
    }
    return html;
}

HtmlFragment IllSheetParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr></table>")).fill();
}
