/*
 * Builds the show-results sheet. head writes the page title and the column heads, section walks
 * the results in the order getTrophiesByDate returns them and prints one row per result that has a
 * placing or a prize, and closing ends the table. The rows are made once, by build() in the
 * constructor, and forChoice returns the finished HTML.
 */
#include "TrophyParser.h"

#include "AlternatingRows.h"
#include "DatePicture.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "StoreAnimals.h"
#include "StoreHusbandry.h"
#include "TROPHY_.h"

// build() is called from this constructor, not from the base one, so the virtual calls it makes
// reach this class's head, section and closing.
TrophyParser::TrophyParser(int width) : ReportSheet(width)
{
    build();
}

// The choice is not read. The sheet is built with width -1 and its HTML is returned.
QString TrophyParser::forChoice(const SheetChoice &)
{
    return TrophyParser(-1).htmlText();
}

HtmlFragment TrophyParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Prädikate</title>"
                           "</head><body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table bgcolor=#E2E2E2 "
                           "border=0 width=100%><tr><td align=\"center\"><font size=+2>Tiere mit Platzierung/Preis"
                           "</font><br>auf Ausstellungen</td></tr></table></td></tr>"))
               .fill({widthText(width())})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill()
           + HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr><td><b>am</b></td><td>"
                             "<b>Tier</b></td><td><b>Platz/Preis</b></td><td align=\"center\"><b>Prädikat</b></td><td>"
                             "<b>Ausstellung</b></td></tr>"))
                 .fill();
}

HtmlFragment TrophyParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The trophy tables are opened before the husbandry store is asked for the trophies below.
    store.openTrophyTables();
    // The two row templates have five cells each and differ only in background colour.
    // AlternatingRows gets both, and its next() fills each printed row.
    AlternatingRows rows(tr("<tr bgcolor=#E3F8FD><td>%1</td><td>%2</td><td>%3</td><td align=\"center\">%4</td><td>%5"
                            "</td></tr>"),
                         tr("<tr bgcolor=white><td>%1</td><td>%2</td><td>%3</td><td align=\"center\">%4</td><td>%5"
                            "</td></tr>"));
    const QString picture = QStringLiteral("DD.MM.CCYY");
    HtmlFragment html;
    for (const TROPHY_ &result : store.husbandry().getTrophiesByDate()) {
        // Rows of "abs" and an animal key hold the award text of the pedigree certificate.
        if (result.tid.startsWith(QLatin1String("abs")))
            continue;
        const QString placing = result.platz.simplified();
        const QString prize = result.extra.simplified();
        // A result with neither a placing nor a prize prints no row.
        if (placing.isEmpty() && prize.isEmpty())
            continue;
        // An invalid date leaves the day cell blank instead of formatting it.
        const QString day = result.date.isValid() ? DatePicture::format(DatePicture::fromDate(result.date), picture)
                                                  : QString();
        // An animal no table knows prints as its key, a foreign-bred one too.
        const QString animal = result.tid.trimmed();
        const QString name = store.animals().getTierName(animal);
        // Placing and prize share one cell. Placing "1" with prize "Gold" gives "1 Gold"; an empty
        // placing gives the prize alone.
        html += rows.next({day.simplified(), name.isEmpty() ? animal : name,
                           placing.isEmpty() ? prize : placing + QLatin1Char(' ') + prize,
                           result.ausz.simplified(), result.verort.simplified()});
        // rowBuilt is called once per printed row. Skipped results are not counted.
        rowBuilt();
    }
    return html;
}

HtmlFragment TrophyParser::closing()
{
    return HtmlTemplate(tr("</table>")).fill();
}

#include "moc_TrophyParser.cpp"
