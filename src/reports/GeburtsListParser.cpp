/*
 * Lists the litters still expected from breeding females: each female's latest pairing that has no
 * litter yet, with the day the litter is due and how many days it is overdue. The constructor
 * fixes today's date before build(), so every row is measured against the same day. section()
 * gathers the pairings into a map keyed so that the rows come out by expected day. Pairings
 * overdue beyond the configured limit are dropped. If no pairing is left, the section produces no
 * table at all.
 */
#include "GeburtsListParser.h"

#include "AlternatingRows.h"
#include "Clock.h"
#include "DateArithmetic.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAnimals.h"
#include "StoreBreeding.h"
#include "StoreStockNames.h"
#include "ZUCHTPAAR_.h"

#include <QMap>

GeburtsListParser::GeburtsListParser(int width) : ReportSheet(width), m_today(Clock::today())
{
    build();
}

QString GeburtsListParser::forChoice(const SheetChoice &)
{
    return GeburtsListParser(-1).htmlText();
}

HtmlFragment GeburtsListParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Ausstehende Würfe"
                           "</title></head><body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table "
                           "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Ausstehende "
                           "Würfe</font></td></tr></table></td></tr>"))
               .fill({widthText(width())})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

// A pair without any date has no expected day: it counts as due today
// (0 days overdue) and comes first.
HtmlFragment GeburtsListParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const ProgramSettings &settings = ProgramSettings::instance();
    // Gestation is added in days to the mating or pairing date. The limit is the greatest number
    // of overdue days a pairing may have and still be listed.
    const int gestation = settings.readInt(SettingId::ModGeb);
    const int overdueLimit = settings.readInt(SettingId::NachdeckMax);
    struct Expected
    {
        ZUCHTPAAR_ pair;
        QDate day;
        qint64 overdue = 0;
    };
    QMap<QString, Expected> expected;
    for (const QString &id : store.stockNames().getZuchtWeibchenIds()) {
        const ZUCHTPAAR_ pair = store.breeding().getLatestZuchtpaar(id);
        // Skips a female whose latest pairing is blank, and one whose pairing already names a
        // litter.
        if (pair.id.trimmed().isEmpty() || !pair.wurf.trimmed().isEmpty())
            continue;
        // The mating date is preferred, and the day the pair was put together is the fallback. For
        // example, mated on 1 March with a gestation of 31 gives 1 April. On 5 April that is 4
        // days overdue.
        const QDate base = pair.mated.isValid() ? pair.mated : pair.together;
        const QDate day = base.isValid() ? base.addDays(gestation) : QDate();
        // A negative value means the litter is still that many days ahead. It is listed and never
        // highlighted.
        const qint64 overdue = day.isValid() ? day.daysTo(m_today) : 0;
        if (overdue > overdueLimit)
            continue;
        // The QMap orders keys as strings, so the yyyyMMdd prefix sorts by expected day. Appending
        // the female's id keeps two females due on the same day as separate rows.
        expected.insert((day.isValid() ? day.toString(QStringLiteral("yyyyMMdd")) : QString()) + id,
                        {pair, day, overdue});
    }
    // With nothing expected, the section adds neither headings nor table.
    if (expected.isEmpty())
        return {};

    HtmlFragment html =
        HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr>%1<td><b>Weibchen</b>"
                        "</td><td><b>zusammen seit</b></td><td><b>gedeckt am</b></td><td><b>Wurf ab (berechnet)</b>"
                        "</td><td><b>überfällig [Tage]</b></td><td><b>Partner</b></td></tr>"))
            .fill({QString()});
    AlternatingRows rows(tr("<tr bgcolor=#DFEFFF><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td%7>%5</td>"
                            "<td>%6</td></tr>"),
                         tr("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td%7>%5</td><td>%6</td></tr>"));
    // Only a positive overdue count colours the cell. Due today or undated (0) stays plain.
    const HtmlFragment highlight = HtmlTemplate(tr(" bgcolor=yellow")).fill();
    // as_const lets the loop read the map without making it detach.
    for (const Expected &e : std::as_const(expected)) {
        // Values go in the order of the markers: %1 to %6, then the cell's colour %7.
        html += rows.next({store.animals().getTierName(e.pair.female), e.pair.togetherText, e.pair.matedText,
                           userDateText(e.day), int(e.overdue), store.animals().getTierName(e.pair.male),
                           e.overdue > 0 ? highlight : HtmlFragment()});
        rowBuilt();
    }
    // Closes the inner table opened with the column headings.
    return html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

HtmlFragment GeburtsListParser::closing()
{
    return HtmlTemplate(tr("</table>")).fill();
}

#include "moc_GeburtsListParser.cpp"
