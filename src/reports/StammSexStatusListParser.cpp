#include "StammSexStatusListParser.h"

#include "DateArithmetic.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StammListRow.h"
#include "StammSexListParser.h"
#include "StockListCells.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"
#include "YoungByYearList.h"

#include <QMap>

StammSexStatusListParser::StammSexStatusListParser(int width, int sex, int kind, const QString &year)
    : ReportSheet(width), m_sex(sex), m_kind(kind), m_year(YoungByYearList::yearValue(year))
{
    build();
}

QString StammSexStatusListParser::runFor(int sex, int kind, const SheetChoice &choice)
{
    return StammSexStatusListParser(-1, sex, kind, YoungByYearList::yearText(choice)).htmlText();
}

HtmlFragment StammSexStatusListParser::head()
{
    const QString status = m_kind == Deceased       ? tr("Verstorben")
                           : m_kind == CurrentStock ? tr("Aktueller Bestand")
                                                    : StockListCells::statusText(m_kind);
    const QString sex = m_sex == -1 ? QString() : m_sex == 1 ? tr("Weibliche ") : tr("Männliche ");
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Übersicht - "
                           "Stammtiere</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table "
                           "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Übersicht - "
                           "%2Stammtiere mit Status: %3</td></tr></table></td></tr>"))
               .fill({widthText(width()), sex, status})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

bool StammSexStatusListParser::sexMatches(const StammListRow &animal) const
{
    return m_sex == -1 || StockListCells::isFemale(animal.sex) == (m_sex == 1);
}

HtmlFragment StammSexStatusListParser::section(int)
{
    StockListCells cells(ProgramSettings::instance().readInt(SettingId::LiNum) != 0);
    if (m_kind == Deceased)
        return deceased(cells);
    HtmlFragment html = StammSexListParser::columnHeader(cells);
    for (const StammListRow &animal : ObjectDataStore::instance().stock().getStammListRows()) {
        const bool kept = m_kind == CurrentStock ? animal.status == 0 || animal.status == 1 : animal.status == m_kind;
        if (kept && sexMatches(animal))
            html += StammSexListParser::row(cells, animal);
    }
    return html;
}

// Grouped by the year of death in one pass, each death looked up by key.
HtmlFragment StammSexStatusListParser::deceased(StockListCells &cells)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    HtmlFragment html =
        HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr>%1<td><b>Name</b></td>"
                        "<td><b>geboren</b></td><td><b>Farbschlag</b></td><td><b>Herkunft</b></td><td><b>Todesdatum"
                        "</b></td><td><b>Ursache</b></td><td><b>ZB-Nr.</b></td></tr>"))
            .fill({cells.headerCell()});
    struct Death
    {
        StammListRow animal;
        TOD_ death;
    };
    QMap<int, QList<Death>> years;
    for (const StammListRow &animal : store.stock().getStammListRows()) {
        if ((animal.status != 3 && animal.status != 4) || !sexMatches(animal))
            continue;
        const TOD_ death = store.sales().getTod(animal.id);
        const QDate day = parseDate(death.dateText);
        years[day.isValid() ? day.year() : 0].append({animal, death});
    }
    const HtmlTemplate group(tr("<tr><td bgcolor=#FFFF80 colspan=7 align=\"center\"><b>%1</b></td></tr>"));
    const HtmlTemplate blue(tr("<tr>%1<td bgcolor=\"#e2eaff\">%2</td><td bgcolor=\"#e2eaff\">%3</td><td "
                               "bgcolor=\"#e2eaff\">%5</td><td bgcolor=\"#e2eaff\">%6</td><td bgcolor=\"#e2eaff\">%7"
                               "</td><td bgcolor=\"#e2eaff\">%8</td><td bgcolor=\"#e2eaff\">%9</td></tr>"));
    const HtmlTemplate white(tr("<tr>%1<td bgcolor=white>%2</td><td bgcolor=white>%3</td><td bgcolor=white>%5</td><td "
                                "bgcolor=white>%6</td><td bgcolor=white>%7</td><td bgcolor=white>%8</td><td "
                                "bgcolor=white>%9</td></tr>"));
    const QString none = tr("keine Angabe");
    for (auto it = years.cbegin(); it != years.cend(); ++it) {
        const bool shown = (m_year < 2 && m_year != 0) || it.key() == m_year;
        if (!shown)
            continue;
        html += group.fill({YoungByYearList::label(it.key(), none)});
        for (const Death &d : it.value()) {
            const bool tinted = cells.count() % 2 == 0;
            const HtmlFragment number = cells.numberCell();
            html += (tinted ? blue : white)
                        .fill({number, d.animal.name, StockListCells::birthText(d.animal), d.animal.colourNames,
                               cells.origin(d.animal.herkunft), d.death.dateText, d.death.cause, d.animal.code});
        }
    }
    return html;
}

HtmlFragment StammSexStatusListParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr></table></body>")).fill();
}
