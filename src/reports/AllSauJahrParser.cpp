/*
 * Writes the litter overview as HTML: for one year, or for every year in turn, a table of that
 * year's litters followed by a box of the year's totals. section groups every litter row by year
 * through LitterYears::byYear and passes each year to yearSection. An m_year below zero stands for
 * all years; forChoice picks it for the All scope and passes the chosen year otherwise.
 */
#include "AllSauJahrParser.h"

#include "DateArithmetic.h"
#include "HtmlTemplate.h"
#include "LitterYearStats.h"
#include "LitterYears.h"
#include "ObjectDataStore.h"
#include "SheetChoice.h"
#include "StoreAnimals.h"
#include "StoreLitters.h"
#include "WURFTEXT_.h"
#include "WURF_.h"

#include <QDate>
#include <QMap>

AllSauJahrParser::AllSauJahrParser(int width, int year) : ReportSheet(width), m_year(year)
{
    build();
}

QString AllSauJahrParser::forChoice(const SheetChoice &choice)
{
    // Only the All scope turns into -1; every other scope passes the chosen year.
    return AllSauJahrParser(-1, choice.scope == SheetChoice::Scope::All ? -1 : choice.year).htmlText();
}

// The list is of all breeding sows together, so the heading names the year only.
HtmlFragment AllSauJahrParser::head()
{
    const HtmlFragment heading = m_year < 0 ? HtmlTemplate(tr("Übersicht - Zuchtsauen: Würfe/Jahr")).fill()
                                            : HtmlTemplate(tr("Übersicht - Zuchtsauen: Würfe im Jahr %1")).fill({m_year});
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Übersicht - "
                           "Zuchtsau/Jahr</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table "
                           "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>%2 </font></td>"
                           "</tr></table></td></tr>"))
        .fill({widthText(width()), heading});
}

HtmlFragment AllSauJahrParser::section(int)
{
    const QMap<int, QList<WURF_>> years = LitterYears::byYear(ObjectDataStore::instance().litters().getWurfRows());
    // For a single year with no litters, value() gives an empty list, so only a rule and the
    // summary box are written.
    if (m_year >= 0)
        return yearSection(m_year, years.value(m_year));
    HtmlFragment html = HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
    // When all years are asked for and no litter exists, the sheet gets one rule and a 'keine
    // Daten' row.
    if (years.isEmpty())
        return html + HtmlTemplate(tr("<tr><td>keine Daten...</td></tr>")).fill();
    // QMap iterates years ascending, so the earliest year comes first.
    for (auto it = years.cbegin(); it != years.cend(); ++it)
        html += yearSection(it.key(), it.value());
    return html;
}

HtmlFragment AllSauJahrParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr>")).fill();
}

// Every litter of the year counts, whatever its mother; rows by date, then litter ID.
HtmlFragment AllSauJahrParser::yearSection(int year, const QList<WURF_> &litters)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const HtmlTemplate rule(tr("<tr><td><hr></td></tr>"));
    const HtmlTemplate row(tr("<tr><td bgcolor=\"#e2eaff\">%1</td><td bgcolor=\"#e2eaff\">%2</td><td "
                              "bgcolor=\"#e2eaff\">%3</td><td bgcolor=\"#e2eaff\">%4</td></tr>\n"));
    // The map orders rows by the combined day key and trimmed litter ID. insert replaces a row
    // with an equal key, but the stats above it still count every litter.
    QMap<QString, HtmlFragment> rows;
    LitterYearStats stats;
    for (const WURF_ &litter : litters) {
        // The whole count list feeds the totals, while only its first value, or 0 when the list is
        // empty, fills the litter size cell.
        const QList<int> counts = store.litters().getWurfCounts(litter.id);
        stats.addLitter(counts);
        // A Julian day of 0 leaves the date cell empty instead of turning it into a date.
        const QString day = litter.julianDay == 0 ? QString() : userDateText(QDate::fromJulianDay(litter.julianDay));
        rows.insert(LitterYears::dayKey(litter) + litter.id.trimmed(),
                    row.fill({day, counts.value(0), store.litters().getWurfTextRaw(litter.id).bez.trimmed(),
                              store.animals().getTierName(litter.father)}));
    }
    HtmlFragment html = rule.fill();
    // A year without litters skips the table and its header and goes straight to the totals.
    if (!rows.isEmpty()) {
        html += HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr><td><b>vom</b>"
                                "</td><td><b>Stärke (m/w/tgb)</b></td><td><b>Bezeichnung</b></td><td><b>Bock</b>"
                                "</td></tr>"))
                    .fill();
        // std::as_const keeps the loop from detaching the map's shared data.
        for (const HtmlFragment &line : std::as_const(rows))
            html += line;
        html += HtmlTemplate(tr("</table></td></tr>")).fill() + rule.fill();
    }
    // The year fills %0 in the summary heading; the six figures after it come from
    // LitterYearStats.
    return html + HtmlTemplate(tr("<tr><td><table bgcolor=white><tr><td colspan=2 bgcolor=#FFFFFF><b>Summe der Daten "
                                  "für %0</b></td></tr><tr bgcolor=#e2eaff><td>Gesamtzahl an Würfen:</td><td "
                                  "align=\"right\">%1</td></tr><tr><td>Gesamtzahl an Jungtieren:</td><td "
                                  "align=\"right\">%2</td></tr><tr bgcolor=#e2eaff><td>Durchschnittl. Wurfgröße:</td>"
                                  "<td align=\"right\">%3</td></tr><tr><td>Totgeburten (%)</td><td align=\"right\">%4"
                                  "</td></tr><tr><td colspan=2></td></tr><tr bgcolor=#e2eaff><td>Männchen (%)</td><td "
                                  "align=\"right\">%5</td></tr><tr><td>Weibchen (%)</td><td align=\"right\">%6</td>"
                                  "</tr></table></td></tr>"))
                      .fill({year, stats.litters(), stats.young(), stats.averageSize(), stats.stillbornShare(),
                             stats.maleShare(), stats.femaleShare()});
}

#include "moc_AllSauJahrParser.cpp"
