/*
 * Builds the purchases sheet as HTML: one row per animal received from another origin, with a
 * price, group sums and a total. The constructor keeps the year twice: as text for the single-year
 * heading and as a number (see m_year) for filtering. It then calls build(). forChoice makes a
 * sheet with width -1 only to return its HTML. section() reads the purchase records once, in the
 * order the store returns them, and each origin's full name is looked up once.
 */
#include "EinkaufsParser.h"

#include "DatePicture.h"
#include "HERKUNFTTIER_.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SalesListRows.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreStock.h"
#include "StringTables.h"
#include "YoungByYearList.h"

#include <QHash>


EinkaufsParser::EinkaufsParser(int width, const QString &year)
    : ReportSheet(width), m_yearText(year), m_year(YoungByYearList::yearValue(year))
{
    build();
}

QString EinkaufsParser::forChoice(const SheetChoice &choice)
{
    // The sheet lives only for this call, and the HTML is taken from it before it goes.
    return EinkaufsParser(-1, YoungByYearList::yearText(choice)).htmlText();
}

HtmlFragment EinkaufsParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Einkäufe</title>"
                           "</head><body><table bgcolor=#FFFFFF width=%1><tr><td><table bgcolor=#E2E2E2 border=0 "
                           "width=100%><tr><td align=\"center\"><font size=+2>Einkäufe - gekaufte Tiere</td></tr>"
                           "</table></td></tr>"))
               .fill({widthText(width())})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

// Purchases in the order of the day obtained, undated first. The own
// breeding is found by its designation, whatever its key.
HtmlFragment EinkaufsParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    SalesListRows rows(ProgramSettings::instance().readInt(SettingId::Enum) != 0, tr("Herkunft/Züchter"),
                       tr("erhalten am"), tr("Geschl."));
    HtmlFragment html = rows.opening();
    // If the own designation resolves to an empty key, no row is skipped as own breeding.
    const QString own = store.addresses().getHerkunftIdByName(MyBreeding).simplified();
    const QString none = tr("keine Angabe");
    // Headings: any year below 1000, including 0 for an undated row, is shown as the "no details"
    // text.
    const auto groupLabel = [&](int year) { return year < 1000 ? none : QString::number(year); };
    // Sum rows: a group year below 100, such as 0 for undated rows, is shown as "---".
    const auto sumLabel = [](int year) { return year < 100 ? QStringLiteral("---") : QString::number(year); };
    // Maps an origin key to its full name, so each origin is looked up only once however many rows
    // it has.
    QHash<QString, QString> origins;
    qint64 total = 0;
    qint64 sum = 0;
    // A year heading stands only over rows: it is written with the first row it heads.
    bool headed = false;
    int group = 0; // the year of the heading, when headed
    for (const HERKUNFTTIER_ &bought : store.addresses().getHerkunftTierRows()) {
        const QString origin = bought.id.simplified();
        if (!own.isEmpty() && origin == own)
            continue;
        const int year = bought.gotDate.isValid() ? bought.gotDate.year() : 0;
        // For example, with m_year 2021 only rows obtained in 2021 pass. With 0, rows with year 0
        // (no valid date) pass, as do dates up to 1970 or from 2200 on.
        const bool passes = m_year == -1 || (m_year == 0 ? year <= 1970 || year >= 2200 : year == m_year);
        if (!passes)
            continue;
        // Only across all years: a change of year closes the previous group with its sum. A year
        // that comes back later gets a new heading and its own sum.
        if (m_year == -1 && headed && group != year) {
            if (sum > 0)
                html += rows.sumRow(sumLabel(group), sum, false);
            headed = false;
            sum = 0;
        }
        // All years and undated get one heading per year group. A single year gets a single
        // heading with the year text as given.
        if (!headed && (m_year == -1 || m_year == 0)) {
            html += rows.groupRow(groupLabel(year));
            headed = true;
            group = year;
        } else if (!headed && m_year > 1) {
            html += rows.groupRow(m_yearText);
            headed = true;
            group = m_year;
        }
        // Prices are added as cents: sum for the current group, total for the whole sheet.
        const qint64 price = SalesListRows::cents(bought.euro);
        sum += price;
        total += price;
        auto name = origins.constFind(origin);
        if (name == origins.constEnd())
            name = origins.insert(origin, store.addresses().getHerkunftFullName(origin));
        const STAMMTIER_ animal = store.stock().getStammtier(bought.tid);
        // A stock lookup that yields the id "nf" leaves the name, sex, birth and colour cells
        // empty.
        const bool known = animal.id != QLatin1String("nf");
        html += rows.dataRow(*name, DatePicture::format(DatePicture::fromDate(bought.gotDate), QStringLiteral("DD.MM.CCYY")),
                             price, known ? animal.name : QString(), known ? animal.sex : QString(),
                             known ? animal.birthText : QString(),
                             known ? store.stock().getStammColorNames(bought.tid) : QString());
        rowBuilt();
    }
    // The last group's sum is skipped when it equals the total. For example, a single year with
    // purchases of 100 and 50 euros gives only the total row of 15000 cents.
    if (headed && sum > 0 && sum != total)
        html += rows.sumRow(sumLabel(group), sum, false);
    // No rows, or only unpriced ones, leave out the total row.
    if (total > 0)
        html += rows.totalRow(total);
    return html;
}

HtmlFragment EinkaufsParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr></table>")).fill();
}

#include "moc_EinkaufsParser.cpp"
