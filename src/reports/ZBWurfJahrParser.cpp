/*
 * Builds the sheet of young animals by year. The constructor turns the year text into an optional
 * year and calls build(). section() loads all litters grouped by year and all young grouped by
 * their trimmed litter id, then writes one yearSection per year, or only the chosen one.
 * yearSection gathers a row per young, sorts the rows and closes the year with litter figures from
 * LitterYearStats. parentName caches each parent's name in m_names for the whole sheet.
 */
#include "ZBWurfJahrParser.h"

#include "AlternatingRows.h"
#include "COLORDATA_.h"
#include "DatePicture.h"
#include "FREMDTIER_.h"
#include "HtmlTemplate.h"
#include "JUNGTIER_.h"
#include "LitterYearStats.h"
#include "LitterYears.h"
#include "ObjectDataStore.h"
#include "StammField.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURF_.h"

#include <QDate>

#include <algorithm>

ZBWurfJahrParser::ZBWurfJahrParser(int width, const QString &year)
    : ReportSheet(width), m_year(LitterYears::chosenYear(year))
{
    build();
}

// Builds a temporary sheet with width -1 and returns its finished HTML.
QString ZBWurfJahrParser::forChoice(const SheetChoice &choice)
{
    return ZBWurfJahrParser(-1, LitterYears::yearText(choice)).htmlText();
}

HtmlFragment ZBWurfJahrParser::head()
{
    // With a chosen year the heading names it; without one it reads per year.
    if (m_year)
        return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Übersicht - "
                               "Jungtiere/Jahr</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table "
                               "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Übersicht - "
                               "Jungtiere im Jahr %2</font></td></tr></table></td></tr>"))
            .fill({widthText(width()), *m_year});
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Übersicht - "
                           "Jungtiere/Jahr</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table "
                           "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Übersicht - "
                           "Jungtiere/Jahr</font></td></tr></table></td></tr>"))
        .fill({widthText(width())});
}

// One pass groups the litters by year and the young by litter.
HtmlFragment ZBWurfJahrParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // A QMap, so the years come out ascending when every year is written.
    const QMap<int, QList<WURF_>> years = LitterYears::byYear(store.litters().getWurfRows());
    QHash<QString, QList<JUNGTIER_>> young;
    // Young are keyed by their trimmed litter id, matched below against each litter's trimmed id.
    for (const JUNGTIER_ &animal : store.litters().getJungtierRows())
        young[animal.wid.trimmed()].append(animal);

    const HtmlTemplate rule(tr("<tr><td><hr></td></tr>"));
    // A chosen year without litters gets an empty list, so its year row, an empty table and its
    // figures still appear; "keine Daten" only shows when no year is chosen and no litter exists.
    if (m_year)
        return rule.fill() + yearSection(*m_year, years.value(*m_year), young);
    if (years.isEmpty())
        return HtmlTemplate(tr("<tr><td>keine Daten...</td></tr>")).fill();
    HtmlFragment html;
    for (auto it = years.cbegin(); it != years.cend(); ++it)
        html += rule.fill() + yearSection(it.key(), it.value(), young);
    return html;
}

HtmlFragment ZBWurfJahrParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr>")).fill();
}

HtmlFragment ZBWurfJahrParser::yearRow(int year)
{
    return HtmlTemplate(tr("<tr><td bgcolor=#FFFFDD align=\"center\"><font size=+2><b>%1</b></font></td></tr>"))
        .fill({year});
}

HtmlFragment ZBWurfJahrParser::yearSums(int year, const LitterYearStats &stats)
{
    // Placeholders: %1 litters, %2 young, %3 average size, %4 stillborn share, %5 male share, %6
    // female share, each share followed by a percent sign.
    return HtmlTemplate(tr("<tr><td bgcolor=#FFFFFF><font size=+1><b>Summe der Daten %1</b></font></td></tr>"))
               .fill({year})
           + HtmlTemplate(tr("<tr><td><table bgcolor=#7C7C7C width=100% cellspacing=1 cellpadding=5><tr "
                             "bgcolor=#FFFFFF><td>Gesamtzahl an Würfen: %1</td><td colspan=3>Durchschnittl. "
                             "Wurfgröße: %3</td></tr><tr bgcolor=#FFFFFF><td>Gesamtzahl an Jungtieren: %2</td><td>"
                             "Männchen: %5%</td><td>Weibchen: %6%</td><td>Totgeburten: %4%</td></tr></table></td>"
                             "</tr>"))
                 .fill({stats.litters(), stats.young(), stats.averageSize(), stats.stillbornShare(),
                        stats.maleShare(), stats.femaleShare()});
}

// Rows under the studbook number, or "ZZZ_" and the young's running number
// within the year; sorted as text, equal keys in walk order.
HtmlFragment ZBWurfJahrParser::yearSection(int year, const QList<WURF_> &litters,
                                           const QHash<QString, QList<JUNGTIER_>> &young)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    HtmlFragment html = yearRow(year)
                        + HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr><td>"
                                          "<b>ZBNr.</b></td><td><b>Name</b></td><td><b>geboren</b></td><td><b>Farbe"
                                          "</b></td><td><b>Mutter</b></td><td><b>Vater</b></td></tr>"))
                              .fill();
    struct Row
    {
        QString key;
        QString number;
        JUNGTIER_ animal;
        // Points into the litters list, which outlives the rows since both end with this call.
        const WURF_ *litter;
    };
    QList<Row> rows;
    LitterYearStats stats;
    // Counts across all litters of the year, not per litter, so each ZZZ_ key is unique within the
    // year.
    int running = 0;
    for (const WURF_ &litter : litters) {
        stats.addLitter(store.litters().getWurfCounts(litter.id));
        for (const JUNGTIER_ &animal : young.value(litter.id.trimmed())) {
            ++running;
            const QString number = animal.colorAdd.simplified();
            // The sort key is text: "ZZZ_10" precedes "ZZZ_2", and "100" precedes "99"; the shown
            // number stays empty for a young without one.
            rows.append({number.isEmpty() ? QStringLiteral("ZZZ_") + QString::number(running) : number, number,
                         animal, &litter});
        }
    }
    std::stable_sort(rows.begin(), rows.end(), [](const Row &a, const Row &b) { return a.key < b.key; });

    AlternatingRows lines(tr("<tr bgcolor=#EAF9FF><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6"
                             "</td></tr>\n"),
                          tr("<tr bgcolor=#FFFFFF><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6"
                             "</td></tr>\n"));
    for (const Row &row : rows) {
        // A litter with julian day 0 shows no birth date; otherwise its day key is formatted as
        // day, month and four-digit year.
        const QString born = row.litter->julianDay == 0
                                 ? QString()
                                 : DatePicture::format(LitterYears::dayKey(*row.litter).toLatin1(),
                                                       QStringLiteral("DD.MM.CCYY"));
        html += lines.next({row.number, row.animal.name.simplified(),
                            born, store.litters().getJungtierColor(row.animal.tid).namesText, parentName(row.litter->mother),
                            parentName(row.litter->father)});
        rowBuilt();
    }
    return html + HtmlTemplate(tr("</table></td></tr>")).fill() + yearSums(year, stats);
}

// Foreign-bred parents by their "u" key, the others from the stock; empty when unknown.
QString ZBWurfJahrParser::parentName(const QString &id)
{
    // Each id reaches the store once per sheet; empty names are cached too.
    const auto known = m_names.constFind(id);
    if (known != m_names.constEnd())
        return *known;
    ObjectDataStore &store = ObjectDataStore::instance();
    QString name;
    if (id.startsWith(QLatin1Char('u'))) {
        const FREMDTIER_ animal = store.foreign().getFremdtier(id);
        // A record whose id is "nf" gives an empty name instead of its name field.
        name = animal.id == QLatin1String("nf") ? QString() : animal.name;
    } else {
        name = store.stock().getStammField(id, StammField::Name);
    }
    // A null name is stored as an empty string, so the text returned is empty, not null.
    m_names.insert(id, name.isNull() ? QStringLiteral("") : name);
    return m_names.value(id);
}

#include "moc_ZBWurfJahrParser.cpp"
