/*
 * Builds the list of due mating days as HTML through ReportSheet's head, section and closing
 * parts. The section walks the breeding females and turns each one into an Entry: her last litter
 * plus a pause, or, for a female without a litter, her first mating age when young females are
 * wanted. It sorts the entries and writes one row each, in alternating colours. Today's date, read
 * once at construction, decides which young females are listed.
 */
#include "NDListParser.h"

#include "AlternatingRows.h"
#include "Clock.h"
#include "HtmlTemplate.h"
#include "NameOrder.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "StoreAnimals.h"
#include "StoreBreeding.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "TemplateText.h"

#include <algorithm>
#include <tuple>

namespace {

// A last-litter date in this year is taken as no litter at all.
constexpr int NoLitterYear = 1900;

QString ndListDay(const QDate &day)
{
    return day.toString(QStringLiteral("dd.MM.yyyy"));
}

} // namespace

NDListParser::NDListParser(int width) : ReportSheet(width), m_today(Clock::today())
{
    build();
}

QString NDListParser::forChoice(const SheetChoice &)
{
    return NDListParser(-1).htmlText();
}

HtmlFragment NDListParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Anstehende "
                           "Decktermine</title></head><body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table "
                           "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Anstehende "
                           "Decktermine</font></td></tr></table></td></tr>"))
               .fill({widthText(width())})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

// Mothers are due a pause after their last litter unless they are paired
// again already; young females from their first mating age on, for a while.
HtmlFragment NDListParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // This is the pause after a litter, in days, which is added to the last litter's date.
    const int pause = ProgramSettings::instance().readInt(SettingId::ModNd);
    // Young females without a litter are listed only when this setting is non-zero.
    const bool withYoung = ProgramSettings::instance().readInt(SettingId::Jushow) != 0;
    QList<Entry> entries;
    for (const QString &id : store.stockNames().getZuchtWeibchenIds()) {
        const QDate last = store.litters().getLastWurfDate(id);
        if (last.year() == NoLitterYear) {
            Entry entry;
            if (withYoung && youngFemaleEntry(id, entry))
                entries.append(entry);
            continue;
        }
        // A female already paired again since her last litter needs no reminder and is left out.
        if (store.breeding().hasOpenZuchtpaar(id, last))
            continue;
        // Example: a last litter on 1.3. and a pause of 60 days give a due day of 30.4. The row
        // shows the last litter's day and the pause.
        entries.append({last.addDays(pause), store.animals().getTierName(id), ndListDay(last), pause});
    }
    // By day; the names of a day as a German reader orders them.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry &a, const Entry &b) {
        if (a.day != b.day)
            return a.day < b.day;
        const QString left = NameOrder::sortKey(a.name);
        const QString right = NameOrder::sortKey(b.name);
        return std::tie(left, a.shownDate) < std::tie(right, b.shownDate);
    });
    // A list without entries yields no fragment at all, not even the column header.
    if (entries.isEmpty())
        return {};

    // The column header stands over every list with rows, young females only too.
    HtmlFragment html =
        HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr>%1<td><b>Zuchtsau</b>"
                        "</td><td><b>letzter Wurf am</b></td><td><b>Zuchtpause</b></td><td><b>neuer Decktermin</b>"
                        "</td></tr>"))
            .fill({QString()});
    AlternatingRows rows(tr("<tr bgcolor=#FFF2EC><td>%1</td><td>%2</td><td>%3 Tage</td><td>%4</td></tr>"),
                         tr("<tr><td>%1</td><td>%2</td><td>%3 Tage</td><td>%4</td></tr>"));
    for (const Entry &entry : entries) {
        html += rows.next({entry.name, entry.shownDate, entry.pause, ndListDay(entry.day)});
        rowBuilt();
    }
    // This closes the inner table and the row that holds it, and closing() then closes the outer
    // table.
    return html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

HtmlFragment NDListParser::closing()
{
    return HtmlTemplate(tr("</table>")).fill();
}

// Listed from the day after her first mating age for as long as setting 103 says.
bool NDListParser::youngFemaleEntry(const QString &id, Entry &entry) const
{
    const STAMMTIER_ female = ObjectDataStore::instance().stock().getStammtier(id);
    // A female without a valid birth day cannot be given an age and is not listed.
    if (!female.birth.isValid())
        return false;
    const ProgramSettings &settings = ProgramSettings::instance();
    const int firstMating = settings.readInt(SettingId::Hypocolor);
    const qint64 age = female.birth.daysTo(m_today);
    // A female is listed only strictly between the two ages: with a first mating age of 180 days
    // and a span of 60, ages 181 to 239 days qualify.
    if (age <= firstMating || age >= firstMating + settings.readInt(SettingId::Maxju))
        return false;
    // The due day is the birth day plus the first mating age. The birth day stands in the litter
    // column with the "geb. *" prefix, and the first mating age stands in the pause column.
    entry = {female.birth.addDays(firstMating), female.name, fillTemplate(tr("geb. *%1"), {ndListDay(female.birth)}),
             firstMating};
    return true;
}

#include "moc_NDListParser.cpp"
