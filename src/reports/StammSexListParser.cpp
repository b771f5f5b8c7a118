#include "StammSexListParser.h"

#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StammListRow.h"
#include "StockListCells.h"
#include "StoreStock.h"

StammSexListParser::StammSexListParser(int width, bool female) : ReportSheet(width), m_female(female)
{
    build();
}

QString StammSexListParser::forFemales(const SheetChoice &)
{
    return StammSexListParser(-1, true).htmlText();
}

QString StammSexListParser::forMales(const SheetChoice &)
{
    return StammSexListParser(-1, false).htmlText();
}

HtmlFragment StammSexListParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Übersicht - "
                           "Stammtiere</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table "
                           "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Übersicht - %2 "
                           "Stammtiere</td></tr></table></td></tr>"))
               .fill({widthText(width()), m_female ? tr("Weibliche") : tr("Männliche")})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

HtmlFragment StammSexListParser::columnHeader(const StockListCells &cells)
{
    return HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr>%1<td><b>Name</b></td>"
                           "<td><b>geboren</b></td><td><b>Farbschlag</b></td><td><b>Herkunft</b></td><td><b>Status"
                           "</b></td><td><b>ZB-Nr.</b></td></tr>"))
        .fill({cells.headerCell()});
}

HtmlFragment StammSexListParser::row(StockListCells &cells, const StammListRow &animal)
{
    const bool tinted = cells.count() % 2 == 0;
    const HtmlFragment number = cells.numberCell();
    const HtmlTemplate blue(tr("<tr>%1<td bgcolor=\"#e2eaff\">%2</td><td bgcolor=\"#e2eaff\">%3</td><td "
                               "bgcolor=\"#e2eaff\">%5</td><td bgcolor=\"#e2eaff\">%6</td><td bgcolor=\"#e2eaff\">%7"
                               "</td><td bgcolor=\"#e2eaff\">%8</td></tr>"));
    const HtmlTemplate white(tr("<tr>%1<td bgcolor=white>%2</td><td bgcolor=white>%3</td><td bgcolor=white>%5</td><td "
                                "bgcolor=white>%6</td><td bgcolor=white>%7</td><td bgcolor=white>%8</td></tr>"));
    return (tinted ? blue : white)
        .fill({number, animal.name, StockListCells::birthText(animal), animal.colourNames,
               cells.origin(animal.herkunft), StockListCells::statusText(animal.status), animal.code});
}

HtmlFragment StammSexListParser::section(int)
{
    StockListCells cells(ProgramSettings::instance().readInt(SettingId::LiNum) != 0);
    HtmlFragment html = columnHeader(cells);
    for (const StammListRow &animal : ObjectDataStore::instance().stock().getStammListRows()) {
        if (StockListCells::isFemale(animal.sex) == m_female)
            html += row(cells, animal);
    }
    return html;
}

HtmlFragment StammSexListParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr></table></body>")).fill();
}
