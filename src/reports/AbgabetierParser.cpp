/*
 * Lists the young animals still available, one table row each, with birth day, name, sex, colour
 * names, gene formula, and the days of weaning and of being ready to hand over. Both of those days
 * are the birth date plus a number of days read from the program settings when the rows are built.
 */
#include "AbgabetierParser.h"

#include "DatePicture.h"
#include "GenCodeNotation.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreLitters.h"
#include "VerfuegbarJungtierRow.h"

namespace {

// The sheet's dates are written day.month.four-digit year whatever the user's format.
QString dayText(const QDate &date)
{
    // Empty for an invalid date, so missing dates leave blank cells.
    return date.isValid() ? DatePicture::format(DatePicture::fromDate(date), QStringLiteral("DD.MM.CCYY")) : QString();
}

// Without a birth date there is nothing to count from: both computed days stay empty.
QString daysAfter(const QDate &birth, int days)
{
    // For example, a birth on 1 March plus 42 days gives 12 April of the same year.
    return birth.isValid() ? dayText(birth.addDays(days)) : QString();
}

QString geneFormula(const VerfuegbarJungtierRow &young)
{
    // The colour codes are converted to the display notation, with the skin added after a dash
    // when one is recorded.
    QString formula = convertGenCodeNotation(young.colourCodes);
    if (!young.skin.isEmpty())
        formula += QStringLiteral(" - ") + young.skin;
    return formula;
}

} // namespace

AbgabetierParser::AbgabetierParser(int width) : ReportSheet(width)
{
    build();
}

QString AbgabetierParser::forChoice(const SheetChoice &)
{
    return AbgabetierParser(-1).htmlText();
}

HtmlFragment AbgabetierParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Noch nicht "
                           "abgegebene Jungtiere - eine Übersicht</title></head><body><table width=%1 border=0 "
                           "bgcolor=#FFFFFF><tr><td><table width=100% bgcolor=#E2E2E2 border=0 width=100%><tr><td "
                           "align=\"center\"><font size=+2>Noch nicht abgegebene Jungtiere - eine Übersicht</font>"
                           "</td></tr></table></td></tr>"))
               .fill({widthText(width())})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill()
           + HtmlTemplate(tr("<tr><td><table width=100% bgcolor=#DFE7F9 border=0 cellpadding=2 cellspacing=2><tr><td>"
                             "<b>geboren</b></td><td><b>Name</b></td><td><b>Geschlecht</b></td><td><b>Farbschlag</b>"
                             "</td><td><b>Farberbformel</b></td><td><b>Absetzdatum</b></td><td><b>abgabefähig</b></td>"
                             "</tr>"))
                 .fill();
}

HtmlFragment AbgabetierParser::section(int)
{
    const ProgramSettings &settings = ProgramSettings::instance();
    // Read once per build, so changed settings affect only sheets built afterwards.
    const int weaning = settings.readInt(SettingId::ModTr);
    const int handOver = settings.readInt(SettingId::ModAb);
    const HtmlTemplate row(tr("<tr><td bgcolor=#FFFFFF>%1</td><td bgcolor=#FFFFFF>%2</td><td bgcolor=#FFFFFF>%4</td>"
                              "<td bgcolor=#FFFFFF>%5</td><td bgcolor=#FFFFFF>%6</td><td bgcolor=#FFFFFF>%7</td><td "
                              "bgcolor=#FFFFFF>%8</td></tr>"));
    HtmlFragment rows;
    // The index is ignored: every available young animal from the litters store is listed in this
    // one call.
    for (const VerfuegbarJungtierRow &young : ObjectDataStore::instance().litters().getVerfuegbareJungtierRows())
        rows += row.fill({dayText(young.birth), young.name, young.sex, young.colourNames, geneFormula(young),
                          daysAfter(young.birth, weaning), daysAfter(young.birth, handOver)});
    return rows;
}

HtmlFragment AbgabetierParser::closing()
{
    // Closes the column table and the outer page table opened in the head.
    return HtmlTemplate(tr("</table></td></tr></table>")).fill();
}

#include "moc_AbgabetierParser.cpp"
