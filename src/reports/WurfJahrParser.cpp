/*
 * Builds the litters-per-year overview. The constructor reads the chosen year, and no year means
 * every year. section groups the litter rows of the litters store by year through
 * LitterYears::byYear. It prints a rule and a yearSection for each year, or only for the chosen
 * one. yearSection takes its year heading and figure rows from ZBWurfJahrParser and feeds the
 * figures a LitterYearStats filled from the same litters it prints.
 */
#include "WurfJahrParser.h"

#include "AlternatingRows.h"
#include "DateArithmetic.h"
#include "HtmlTemplate.h"
#include "LitterSizeText.h"
#include "LitterYearStats.h"
#include "LitterYears.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SexWords.h"
#include "StoreAnimals.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURFTEXT_.h"
#include "WURF_.h"
#include "ZBWurfJahrParser.h"

#include <QMap>

WurfJahrParser::WurfJahrParser(int width, const QString &year)
    : ReportSheet(width), m_year(LitterYears::chosenYear(year))
{
    build();
}

QString WurfJahrParser::forChoice(const SheetChoice &choice)
{
    return WurfJahrParser(-1, LitterYears::yearText(choice)).htmlText();
}

HtmlFragment WurfJahrParser::head()
{
    // With a chosen year the title names that year; otherwise it uses the general per-year title.
    if (m_year)
        return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Übersicht - "
                               "Würfe/Jahr</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table "
                               "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Übersicht - "
                               "Würfe im Jahr <b>%2</b></font></td></tr></table></td></tr>"))
            .fill({widthText(width()), *m_year});
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Übersicht - "
                           "Würfe/Jahr</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table "
                           "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Übersicht - "
                           "Würfe/Jahr</font></td></tr></table></td></tr>"))
        .fill({widthText(width())});
}

HtmlFragment WurfJahrParser::section(int)
{
    const QMap<int, QList<WURF_>> years = LitterYears::byYear(ObjectDataStore::instance().litters().getWurfRows());
    const HtmlTemplate rule(tr("<tr><td><hr></td></tr>"));
    if (m_year)
        return rule.fill() + yearSection(*m_year, years.value(*m_year));
    HtmlFragment html;
    // Years come in the ascending key order of the QMap.
    for (auto it = years.cbegin(); it != years.cend(); ++it)
        html += rule.fill() + yearSection(it.key(), it.value());
    return html;
}

HtmlFragment WurfJahrParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr></table>")).fill();
}

// Only litters of a female stock animal count, in the rows and in the figures.
HtmlFragment WurfJahrParser::yearSection(int year, const QList<WURF_> &litters)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    HtmlFragment html = ZBWurfJahrParser::yearRow(year)
                        + HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr><td>"
                                          "<b>vom</b></td><td><b>Stärke (m/w/tgb)</b></td><td><b>Zuchtsau</b></td>"
                                          "<td><b>Bock</b></td><td><b>Bezeichnung</b></td></tr>"))
                              .fill();
    const HtmlTemplate cells(tr("<td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>\n"));
    QMap<QString, HtmlFragment> rows;
    LitterYearStats stats;
    for (const WURF_ &litter : litters) {
        const STAMMTIER_ mother = store.stock().getStammtier(litter.mother);
        // A mother key of "nf", or a mother that is not female, drops the litter from both the
        // rows and the figures.
        if (mother.id == QLatin1String("nf") || !SexWords::isFemale(mother.sex))
            continue;
        const QList<int> counts = store.litters().getWurfCounts(litter.id);
        // Only kept litters reach the figures.
        stats.addLitter(counts);
        // A Julian day of 0 leaves the date cell blank.
        const QString day = litter.julianDay == 0 ? QString() : userDateText(QDate::fromJulianDay(litter.julianDay));
        // Rows are keyed by day key plus litter key, so the QMap prints them by day and, within
        // one day, by key. Inserting a key that is already present replaces that row.
        rows.insert(LitterYears::dayKey(litter) + litter.id.trimmed(),
                    cells.fill({day,
                                litterSizeText(true, counts.value(0), counts.value(1), counts.value(2),
                                               counts.value(4), counts.value(5), 0),
                                mother.name, store.animals().getTierName(litter.father),
                                store.litters().getWurfTextRaw(litter.id).bez.trimmed()}));
    }
    // Colours are given only after the rows are sorted, so the stripes follow the printed order.
    AlternatingRows colours(tr("<tr bgcolor=#E1F5FF>%1"), tr("<tr bgcolor=#FFFFFF>%1"));
    for (const HtmlFragment &row : std::as_const(rows)) {
        html += colours.next({row});
        rowBuilt();
    }
    // The figures row comes after the closed table, built from the stats of the kept litters.
    return html + HtmlTemplate(tr("</table></td></tr>")).fill() + ZBWurfJahrParser::yearSums(year, stats);
}

#include "moc_WurfJahrParser.cpp"
