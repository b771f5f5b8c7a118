/*
 * Wraps diary rows that are already built as HTML into a printable page. The constructor turns the
 * rows into a fragment once. head() reads the current stock animal's name, trimmed, at build time,
 * and section() sets the rows inside an inner full-width table.
 */
#include "TGBuchParser.h"

#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"

TGBuchParser::TGBuchParser(int width, const QString &rows) : ReportSheet(width), m_rows(HtmlFragment::diaryRows(rows))
{
    build();
}

HtmlFragment TGBuchParser::head()
{
    const QString name = ObjectDataStore::instance().stock().getCurrentStammtier().name.trimmed();
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Tagebuch</title>"
                           "</head><body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table bgcolor=#E2E2E2 "
                           "border=0 width=100%><tr><td align=\"center\"><font size=+2>Tagebuch für %2</font></td>"
                           "</tr></table></td></tr>"))
               .fill({widthText(width()), name})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill() + HtmlTemplate(tr("<tr><td></td></tr>")).fill();
}

HtmlFragment TGBuchParser::section(int)
{
    // Every call returns the same stored rows inside the inner table.
    return HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2>")).fill() + m_rows
           + HtmlTemplate(tr("</table></td></tr>")).fill();
}

HtmlFragment TGBuchParser::closing()
{
    // Closes only the outer table that head() opened.
    return HtmlTemplate(tr("</table>")).fill();
}

#include "moc_TGBuchParser.cpp"
