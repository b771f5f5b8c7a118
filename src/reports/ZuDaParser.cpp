/*
 * Builds the central breeding figures sheet. Its sections alternate between counting and writing:
 * index 0 counts every young into per-sex group counts, index 6 counts litter sizes and index 8
 * colour names, each filling members that later indices read, so section() must be called in
 * ascending order. Settings switch each block on or off. The young rows fetched at index 0 are
 * reused by both later counts, so index 0 counts whatever the settings are. sum() totals one field
 * over the three groups.
 */
#include "ZuDaParser.h"

#include "AlternatingRows.h"
#include "COLORDATA_.h"
#include "HtmlTemplate.h"
#include "JUNGTIER_.h"
#include "NameOrder.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreStockNames.h"
#include "StringTables.h"
#include "WURF_.h"

#include <QHash>

#include <algorithm>

namespace {

// Ages in days, compared with the days from birth to death: males need 35, other young 30.
constexpr int MaleHandOverAge = 35;
constexpr int OtherHandOverAge = 30;

bool zuDaOn(SettingId key)
{
    return ProgramSettings::instance().readInt(key) != 0;
}

// Truncates toward zero: 12.9 shows as "12".
QString zuDaCount(double value)
{
    return QString::number(static_cast<qint64>(value));
}

QString zuDaFixed(double value)
{
    // Always two decimals, so 3.75 and 25.00 are written alike.
    return QString::number(value, 'f', 2);
}

// part / (whole × 0.01); nothing to divide by gives 0.00.
QString zuDaShare(double part, double whole)
{
    // A percentage: 3 of 12 gives 3 / 0.12 = 25.00.
    return whole == 0 ? zuDaFixed(0) : zuDaFixed(part / (whole * 0.01));
}

QString zuDaAverage(double total, double litters)
{
    // E.g. 30 young in 8 litters give 3.75.
    return litters == 0 ? zuDaFixed(0) : zuDaFixed(total / litters);
}

} // namespace

ZuDaParser::ZuDaParser(int width) : ReportSheet(width)
{
    build();
}

QString ZuDaParser::forChoice(const SheetChoice &)
{
    return ZuDaParser(-1).htmlText();
}

bool ZuDaParser::diedBeforeHandOverAge(const QDate &birth, const QDate &death, bool male)
{
    // A missing or invalid date counts as an early death.
    if (!birth.isValid() || !death.isValid())
        return true;
    // E.g. a male dead 34 days after birth died early, one dead after 35 did not; for other young
    // the line is 30.
    return birth.daysTo(death) < (male ? MaleHandOverAge : OtherHandOverAge);
}

ReportSheet::Progress ZuDaParser::progress() const
{
    Progress wanted;
    wanted.steps = 12;
    wanted.minimumDuration = 1000;
    wanted.stopsOnCancel = false;
    return wanted;
}

HtmlFragment ZuDaParser::head()
{
    // Without a kennel name the plain title is used.
    const QString kennel = ObjectDataStore::instance().addresses().getHerkunftClanByName(MyBreeding);
    // The title is HTML of ours around the kennel name, which is escaped.
    const HtmlFragment title = kennel.isEmpty() ? HtmlTemplate(tr("Zentrale Zuchtdaten")).fill()
                                                : HtmlTemplate(tr("Zentrale Daten<br>für die Zucht: %1")).fill({kennel});
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Zucht - Daten"
                           "</title></head><body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table "
                           "bgcolor=#E2E2E2 width=100% border=0 align=\"center\"><tr><th><font size=+2>%2</font></th>"
                           "</tr></table></td></tr>"))
               .fill({widthText(width()), title})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

// The sections are cut where the progress dialog moves on.
HtmlFragment ZuDaParser::section(int index)
{
    const HtmlFragment rule = HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
    // The young-data setting is read once per call and governs sections 2 to 5 alike.
    const bool young = zuDaOn(SettingId::Zdjung);
    switch (index) {
    case 0:
        // Fills the counts and m_youngRows for every later section, whatever the settings; writes
        // nothing.
        countYoung();
        return {};
    case 1:
        // The rule is added even when the general data are off.
        return (zuDaOn(SettingId::Zdallg) ? generalData() : HtmlFragment()) + rule;
    case 2:
        // The young tables are cut over sections 2 to 5: section 4 opens the second table and
        // section 5 closes it, so they stand or fall together.
        return young ? youngTableHead() : HtmlFragment();
    case 3:
        return young ? youngTableMiddle() : HtmlFragment();
    case 4:
        return young ? youngTableEnd() : HtmlFragment();
    case 5: { // the rest of the second table, the breeding stock
        HtmlFragment html;
        if (young) {
            const HtmlTemplate female(tr("<tr><td>Weibchen:</td><td  align=\"center\">%1</td><td align=\"center\">%2"
                                         "</td><td  align=\"center\">%3</td><td align=\"center\">%4</td></tr>"));
            const HtmlTemplate unknown(tr("<tr bgcolor=#e2eaff><td>unbekannt:</td><td  align=\"center\">%1</td><td "
                                          "align=\"center\">%2</td><td  align=\"center\">%3</td><td "
                                          "align=\"center\">%4</td></tr>"));
            // Columns in the order taken, handed over, died, open, filled from t, h, d and o.
            const auto row = [](const HtmlTemplate &t, const GroupCounts &g) {
                return t.fill({zuDaCount(g.t), zuDaCount(g.h), zuDaCount(g.d), zuDaCount(g.o)});
            };
            html += row(female, m_groups[Female]) + row(unknown, m_groups[Unknown]);
            html += HtmlTemplate(tr("<tr bgcolor=#cfcfcf><td><i>Gesamt:</i></td><td  align=\"center\">%1</td><td "
                                    "align=\"center\">%2</td><td  align=\"center\">%3</td><td  align=\"center\">%4"
                                    "</td></tr></table></td></tr>"))
                        .fill({zuDaCount(sum(&GroupCounts::t)), zuDaCount(sum(&GroupCounts::h)),
                               zuDaCount(sum(&GroupCounts::d)), zuDaCount(sum(&GroupCounts::o))});
        }
        html += rule;
        // The breeding stock block sits between two rules and appears only with its setting.
        if (zuDaOn(SettingId::Zdzucht))
            html += HtmlFragment::breedingStockBlock(ObjectDataStore::instance().stockNames().getZuchttierStatistikHtml());
        return html + rule;
    }
    case 6:
        // Counts only when the setting is on, the same one section 7 checks before writing.
        if (zuDaOn(SettingId::Zdwurf))
            countLitterSizes();
        return {};
    case 7:
        return (zuDaOn(SettingId::Zdwurf) ? litterSizes() : HtmlFragment()) + rule;
    case 8:
        // Likewise for colours, which the default case writes.
        if (zuDaOn(SettingId::Zdfarb))
            countColours();
        return {};
    default:
        // Any index past 8 writes the colour table.
        return zuDaOn(SettingId::Zdfarb) ? colourRows() : HtmlFragment();
    }
}

HtmlFragment ZuDaParser::closing()
{
    return HtmlTemplate(tr("</table>")).fill();
}

// Every young once: its sex group, then taken, handed over, open or died, the first that holds.
void ZuDaParser::countYoung()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The record counts, not the rows fetched below, are the bases of the percentages and
    // averages.
    m_litters = store.countRecords(ObjectDataStore::TableId::Litter);
    m_young = store.countRecords(ObjectDataStore::TableId::Litanim);
    m_youngRows = store.litters().getJungtierRows();
    const QString male = tr("m");
    const QString female = tr("w");
    const QString stillborn = tr("Totgeburt");
    for (const JUNGTIER_ &young : std::as_const(m_youngRows)) {
        // A sex text starting with the translated "m" is male, with "w" female, and any other,
        // empty included, unknown.
        const Group group = young.sex.startsWith(male) ? Male : young.sex.startsWith(female) ? Female : Unknown;
        GroupCounts &counts = m_groups[group];
        ++counts.n;
        // Only a cause equal to the translated "Totgeburt" counts as stillborn; this tally is
        // independent of the group outcome.
        if (young.cause == stillborn)
            ++m_stillborn;
        // The first test that holds wins: taken, then handed over, then open when there is no
        // death date, then early death. A young with a death date that lived to the hand-over age
        // is counted in n only, e.g. a female dead on day 40.
        if (!young.sid.trimmed().isEmpty())
            ++counts.t;
        else if (!young.handOverText.isEmpty())
            ++counts.h;
        else if (young.deathText.isEmpty())
            ++counts.o;
        else if (diedBeforeHandOverAge(young.birth, young.death, group == Male))
            ++counts.d;
    }
}

double ZuDaParser::sum(double GroupCounts::*member) const
{
    // E.g. sum(&GroupCounts::d) gives all early deaths over male, female and unknown.
    double total = 0;
    for (const GroupCounts &g : m_groups)
        total += g.*member;
    return total;
}

HtmlFragment ZuDaParser::generalData() const
{
    const double lost = sum(&GroupCounts::d);
    // Either count zero gives 0.00 without dividing.
    const QString stillbornShare =
        m_young == 0 || m_stillborn == 0 ? zuDaFixed(0) : zuDaFixed(m_stillborn / m_young * 100);
    return HtmlTemplate(
               tr("<tr><td><table cellpadding=2 cellspacing=1><tr><td colspan=2 bgcolor=#FFFFFF><font size=+2><b>"
                  "Allgemeine Daten</b></font></td></tr><tr bgcolor=#e2eaff><td>Gesamtzahl an Würfen:</td><td "
                  "align=\"right\">%1</td></tr><tr><td>Gesamtzahl an Jungtieren:</td><td align=\"right\">%2</td>"
                  "</tr><tr bgcolor=#e2eaff><td>Jungensterblichkeit (%)</td><td align=\"right\">%3</td></tr><tr><td>"
                  "Totgeburten (%)</td><td align=\"right\">%4</td></tr><tr bgcolor=#e2eaff><td>Durchschnittl. "
                  "Wurfgröße:</td><td align=\"right\">%5</td></tr><tr><td>Durchschnittl. Wurfgröße (Abgabealter "
                  "erreicht):</td><td align=\"right\">%6</td></tr></table></td></tr>"))
        .fill({zuDaCount(m_litters), zuDaCount(m_young), zuDaShare(lost, m_young), stillbornShare,
               zuDaAverage(m_young, m_litters), zuDaAverage(m_young - lost, m_litters)});
}

// The first table's head with the male row.
HtmlFragment ZuDaParser::youngTableHead() const
{
    // Each share has its own base: the group's young of all young, its survivors of all survivors,
    // its early deaths of all early deaths; males 12 of 30 with 2 of 6 lost give 40.00, 41.67 and
    // 33.33.
    const double lost = sum(&GroupCounts::d);
    const GroupCounts &g = m_groups[Male];
    return HtmlTemplate(
               tr("<tr><td><table width=100% cellpadding=2 cellspacing=1><tr><td colspan=7 bgcolor=#FFFFFF><font "
                  "size=+2><b>Jungtierdaten</b></font></td></tr><tr><td></td><td colspan=2 align=\"center\"><b>Gesamt"
                  "</b></td><td colspan=2 align=\"center\"><b>Abgabealter erreicht</b></td><td colspan=2 "
                  "align=\"center\"><b>verstorben</b></td></tr><tr><td></td><td align=\"center\">Zahl</td><td "
                  "align=\"center\">Prozent</td><td align=\"center\">Zahl</td><td align=\"center\">Prozent</td><td "
                  "align=\"center\">Zahl</td><td align=\"center\">Prozent</td></tr><tr bgcolor=#e2eaff><td>Männchen:"
                  "</td><td align=\"center\">%1</td><td align=\"center\">%2 %</td><td align=\"center\">%3</td><td "
                  "align=\"center\">%4 %</td><td align=\"center\">%5</td><td align=\"center\">%6 %</td></tr>"))
        .fill({zuDaCount(g.n), zuDaShare(g.n, m_young), zuDaCount(g.n - g.d), zuDaShare(g.n - g.d, m_young - lost),
               zuDaCount(g.d), zuDaShare(g.d, lost)});
}

// The first table's female and undetermined rows.
HtmlFragment ZuDaParser::youngTableMiddle() const
{
    const double lost = sum(&GroupCounts::d);
    // The same formulas as the male row, so the three rows of a column share one base.
    const auto row = [&](const HtmlTemplate &t, const GroupCounts &g) {
        return t.fill({zuDaCount(g.n), zuDaShare(g.n, m_young), zuDaCount(g.n - g.d),
                       zuDaShare(g.n - g.d, m_young - lost), zuDaCount(g.d), zuDaShare(g.d, lost)});
    };
    return row(HtmlTemplate(tr("<tr><td>Weibchen:</td><td  align=\"center\">%1</td><td align=\"center\">%2 %</td>"
                               "<td  align=\"center\">%3</td><td align=\"center\">%4 %</td><td  align=\"center\">%5"
                               "</td><td align=\"center\">%6 %</td></tr>")),
               m_groups[Female])
           + row(HtmlTemplate(tr("<tr bgcolor=#e2eaff><td>unbekannt:</td><td  align=\"center\">%1</td><td "
                                 "align=\"center\">%2 %</td><td  align=\"center\">%3</td><td align=\"center\">%4 %"
                                 "</td><td  align=\"center\">%5</td><td align=\"center\">%6 %</td></tr>")),
                 m_groups[Unknown]);
}

// The first table's total row, then the second table's head with the male row.
HtmlFragment ZuDaParser::youngTableEnd() const
{
    // The total row sums n over the groups instead of using the record count behind the shares.
    const double all = sum(&GroupCounts::n);
    const double lost = sum(&GroupCounts::d);
    const GroupCounts &g = m_groups[Male];
    return HtmlTemplate(tr("<tr bgcolor=#cfcfcf><td><i>Gesamt:</i></td><td  align=\"center\" colspan=2>%1</td><td "
                           "align=\"center\" colspan=2>%2</td><td  align=\"center\" colspan=2>%3</td></tr></table>"
                           "</td></tr>"))
               .fill({zuDaCount(all), zuDaCount(all - lost), zuDaCount(lost)})
           + HtmlTemplate(tr("<tr><td><table width=80% cellpadding=2 cellspacing=1><tr><td></td><td "
                             "align=\"center\"><b>Übernommen</b></td><td align=\"center\"><b>Abgegeben</b></td><td "
                             "align=\"center\"><b>Verstorben</b></td><td align=\"center\"><b>Offen</b></td></tr><tr "
                             "bgcolor=#e2eaff><td>Männchen:</td><td align=\"center\">%1</td><td align=\"center\">%2"
                             "</td><td align=\"center\">%3</td><td align=\"center\">%4</td></tr>"))
                 .fill({zuDaCount(g.t), zuDaCount(g.h), zuDaCount(g.d), zuDaCount(g.o)});
}

// Litter sizes from the young counted once per litter key; the counters grow
// with the largest litter.
void ZuDaParser::countLitterSizes()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QHash<QString, int> youngPerLitter;
    for (const JUNGTIER_ &young : std::as_const(m_youngRows))
        ++youngPerLitter[young.wid.trimmed()];
    // Restarts with one zero entry, the count of litters without young.
    m_sizes = {0};
    for (const WURF_ &litter : store.litters().getWurfRows()) {
        // A litter with no young counts under size 0; young whose litter id matches no litter are
        // counted nowhere.
        const int size = youngPerLitter.value(litter.id.trimmed());
        // Grows with zeros: with only entry 0, a litter of 5 resizes the list to 6 entries.
        if (size >= m_sizes.size())
            m_sizes.resize(size + 1, 0);
        ++m_sizes[size];
    }
    // Recounted here as the base of the size shares.
    m_litters = store.countRecords(ObjectDataStore::TableId::Litter);
}

HtmlFragment ZuDaParser::litterSizes() const
{
    HtmlFragment html = HtmlTemplate(tr("<tr><td><table width=60% cellpadding=2 cellspacing=1><tr><td colspan=2 "
                                        "bgcolor=#FFFFFF><font size=+2><b>Wurfstärken</b></font></td></tr><tr><td "
                                        "align=\"center\"><b>Stärke</b></td><td align=\"center\"><b>Anzahl</b></td>"
                                        "<td align=\"center\"><b>Prozent</b></td></tr>"))
                            .fill();
    AlternatingRows rows(tr("<tr bgcolor=#e2eaff><td align=\"center\">%1</td><td align=\"center\">%2</td><td "
                            "align=\"center\">%3</td></tr>"),
                         tr("<tr><td align=\"center\">%1</td><td align=\"center\">%2</td><td align=\"center\">%3"
                            "</td></tr>"));
    // Rows run from size 0 up to the largest litter, including sizes no litter has.
    for (int size = 0; size < m_sizes.size(); ++size) {
        const int number = m_sizes[size];
        // A size no litter has shows 0.00 directly; e.g. 3 of 12 litters give 25.00.
        html += rows.next({size, number, number == 0 ? zuDaFixed(0) : zuDaShare(number, m_litters)});
    }
    return html + HtmlTemplate(tr("<tr bgcolor=#cfcfcf><td><i>Gesamt:</i></td><td colspan=2 align=\"center\">%1</td>"
                                  "</tr></table></td></tr>"))
                      .fill({zuDaCount(m_litters)});
}

// The names of every young's colour, counted in a hash; "???" for none.
void ZuDaParser::countColours()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QHash<QString, int> counts;
    for (const JUNGTIER_ &young : std::as_const(m_youngRows)) {
        const QString names = store.litters().getJungtierColor(young.tid).namesText;
        ++counts[names.isEmpty() ? QStringLiteral("???") : names];
    }
    QList<QPair<QString, int>> colours;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        colours.append({it.key(), it.value()});
    // Stored in name order, which the sorted listing writes as is.
    m_colours = NameOrder::sortedBy(colours, [](const QPair<QString, int> &colour) { return colour.first; });
}

HtmlFragment ZuDaParser::colourRows() const
{
    HtmlFragment html = HtmlTemplate(tr("<tr><td><table border=0 cellpadding=2 cellspacing=1><tr><td colspan=2 "
                                        "bgcolor=#FFFFFF><font size=+2><b>Gefallene Farbschläge</b></font></td></tr>"
                                        "<tr><td><b>Farb-/Fellvarietät</b></td><td align=\"center\"><b>Anzahl</b>"
                                        "</td></tr>"))
                            .fill();
    AlternatingRows rows(tr("<tr bgcolor=#e2eaff><td>%1</td><td align=\"center\">%2</td></tr>"),
                         tr("<tr><td>%1</td><td align=\"center\">%2</td></tr>"));
    // With the sort setting on, the colours come in name order.
    if (zuDaOn(SettingId::Zdsort)) {
        for (const auto &[name, number] : m_colours)
            html += rows.next({name, number});
    } else {
        // By number, then by text, written from the last: the most frequent first;
        // the tint follows the position in the ascending order.
        QList<QPair<QString, int>> byNumber = m_colours;
        // Ascending by count, names kept in order among equals; read backwards, counts A 2, B 5, C
        // 2 become B, C, A.
        std::stable_sort(byNumber.begin(), byNumber.end(),
                         [](const auto &a, const auto &b) { return a.second < b.second; });
        rows.countBackFrom(byNumber.size());
        for (qsizetype i = byNumber.size() - 1; i >= 0; --i)
            html += rows.next({byNumber[i].first, byNumber[i].second});
    }
    return html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

#include "moc_ZuDaParser.cpp"
