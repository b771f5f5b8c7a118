/*
 * Builds the week plan of running medications as HTML through ReportSheet's head, section and
 * closing parts. Today's date is read once, at construction, and fixes the week. The head's seven
 * date and weekday columns and the section's day marks therefore always refer to the same seven
 * days. The section turns each running treatment into one row: animal, drug, dose and seven day
 * cells, with the two row colours in turn.
 */
#include "MedParser.h"

#include "AlternatingRows.h"
#include "Clock.h"
#include "HtmlTemplate.h"
#include "MEDIKATION_.h"
#include "ObjectDataStore.h"
#include "StoreAnimals.h"
#include "StoreHusbandry.h"

#include <QLocale>

#include <algorithm>

MedParser::MedParser(int width) : ReportSheet(width), m_today(Clock::today())
{
    build();
}

QString MedParser::forChoice(const SheetChoice &)
{
    // The choice is not used, because the sheet always covers the current week. The temporary
    // sheet is built in its constructor and only its HTML is kept.
    return MedParser(-1).htmlText();
}

QString MedParser::dayName(const QDate &day)
{
    // dayOfWeek numbers Monday as 1 through Sunday as 7, the same numbering QLocale::dayName
    // expects.
    return QLocale(QLocale::German, QLocale::Germany).dayName(day.dayOfWeek(), QLocale::ShortFormat);
}

HtmlFragment MedParser::head()
{
    const QString shortDay = QStringLiteral("dd.MM.");
    QList<HtmlTemplate::Value> days;
    QList<HtmlTemplate::Value> names;
    // There are seven days from today: k = 0 is today and k = 6 the last day of the week named in
    // the title.
    for (int k = 0; k < 7; ++k) {
        days.append(m_today.addDays(k).toString(shortDay));
        names.append(dayName(m_today.addDays(k)));
    }
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Dauermedikationen"
                           "</title></head><body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table bgcolor="
                           "#F5F5F5 border=0 width=100%><tr><td><font size=+2>Dauermedikationen</font> ...für die "
                           "Woche vom  %2 bis %3</td></tr></table></td></tr>"))
               .fill({widthText(width()), m_today.toString(shortDay),
                      m_today.addDays(6).toString(QStringLiteral("dd.MM.yyyy"))})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill() + HtmlTemplate(tr("<tr><td></td></tr>")).fill()
           + HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=3 cellspacing=0><tr><td></td><td></td>"
                             "<td></td><td align=\"center\">%2</td><td align=\"center\">%3</td><td align=\"center\">"
                             "%4</td><td align=\"center\">%5</td><td align=\"center\">%6</td><td align=\"center\">%7"
                             "</td><td align=\"center\">%8</td></tr>"))
                 .fill(days)
           + HtmlTemplate(tr("<tr><td><b>Tier</b></td><td><b>Arzneimittel</b></td><td><b>Dosierung</b></td><td "
                             "align=\"center\"><b>%2</b></td><td align=\"center\"><b>%3</b></td><td align=\"center\">"
                             "<b>%4</b></td><td align=\"center\"><b>%5</b></td><td align=\"center\"><b>%6</b></td><td "
                             "align=\"center\"><b>%7</b></td><td align=\"center\"><b>%8</b></td></tr>"))
                 .fill(names);
}

// By animal; a day is marked while the treatment still runs on it.
HtmlFragment MedParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The illness tables are opened before the running medications are read from the husbandry
    // store.
    store.openKrankheitTables();
    // The days' cells tinted in turn, in the colours of their row.
    AlternatingRows rows(tr("<tr ><td>%1</td><td>%2</td><td>%3</td><td align=\"center\" bgcolor=#efefef>%4</td>"
                            "<td align=\"center\" >%5</td><td align=\"center\" bgcolor=#efefef>%6</td>"
                            "<td align=\"center\" >%7</td><td align=\"center\" bgcolor=#efefef>%8</td>"
                            "<td align=\"center\" >%9</td><td align=\"center\" bgcolor=#efefef>%10</td></tr>"),
                         tr("<tr bgcolor=#FAFBCA><td>%1</td><td>%2</td><td>%3</td>"
                            "<td align=\"center\" bgcolor=#ffffaa>%4</td><td align=\"center\" >%5</td>"
                            "<td align=\"center\" bgcolor=#ffffaa>%6</td><td align=\"center\" >%7</td>"
                            "<td align=\"center\" bgcolor=#ffffaa>%8</td><td align=\"center\" >%9</td>"
                            "<td align=\"center\" bgcolor=#ffffaa>%10</td></tr>"));
    HtmlFragment html;
    for (const MEDIKATION_ &treatment : store.husbandry().getLaufendeMedikationen(m_today)) {
        // This is the number of days from today to the treatment's end. It is at least 1, so today
        // is always marked, even for a treatment that ends today or has already ended.
        const qint64 remaining = std::max<qint64>(1, m_today.daysTo(treatment.end));
        // The dose text holds fields split by "§§", and the first two are shown joined by "; ".
        // For example, "1 ml§§abends" becomes "1 ml; abends", while a text without the marker
        // shows in full followed by "; ".
        const QString dose = treatment.dos.section(QStringLiteral("§§"), 0, 0) + QStringLiteral("; ")
                             + treatment.dos.section(QStringLiteral("§§"), 1, 1);
        // Three text values, followed by the seven day marks appended below, fill the ten
        // placeholders of the row templates.
        QList<HtmlTemplate::Value> values{store.animals().getTierName(treatment.tid), treatment.arzn.trimmed(), dose};
        // A day column gets an x while remaining > day. A treatment ending in 3 days marks today
        // and the next two days and leaves four cells blank.
        for (int day = 0; day < 7; ++day)
            values.append(remaining > day ? QStringLiteral("x") : QString());
        // Each call to rows.next switches between the plain and the tinted template.
        html += rows.next(values);
        rowBuilt();
    }
    return html;
}

HtmlFragment MedParser::closing()
{
    return HtmlTemplate(tr("</table>")).fill();
}

#include "moc_MedParser.cpp"
