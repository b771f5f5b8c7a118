#include "TodJungParser.h"

#include "AlternatingRows.h"
#include "COLORDATA_.h"
#include "DateArithmetic.h"
#include "DatePicture.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "YoungByYearList.h"

TodJungParser::TodJungParser(int width, const QString &year)
    : ReportSheet(width), m_year(YoungByYearList::yearValue(year)),
      m_withAge(ProgramSettings::instance().readInt(SettingId::Wurfsalter) != 0)
{
    build();
}

QString TodJungParser::forChoice(const SheetChoice &choice)
{
    return TodJungParser(-1, YoungByYearList::yearText(choice)).htmlText();
}

HtmlFragment TodJungParser::head()
{
    const HtmlFragment subtitle = m_year == -1 ? HtmlTemplate(tr("<br>- eine Übersicht -")).fill() : HtmlFragment();
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Verstorbene "
                           "Jungtiere - eine Übersicht</title></head><body><table width=%1 border=0 bgcolor=#FFFFFF>"
                           "<tr><td><table width=100% bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\">"
                           "<font size=+2>Verstorbene Jungtiere</font>%2</td></tr></table></td></tr>"))
               .fill({widthText(width()), subtitle})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill()
           + HtmlTemplate(tr("<tr><td><table width=100% bgcolor=#C0C0C0 border=0 cellpadding=2 cellspacing=2><tr><td>"
                             "<b>geboren</b></td><td><b>Name</b></td><td><b>Geschlecht</b></td><td><b>Farbschlag</b>"
                             "</td><td><b>Todesdatum%1</b></td><td><b>Todesursache</b></td></tr>"))
                 .fill({m_withAge ? tr(" (Alter)") : QString()});
}

// A young counts when it has a date or a cause of death; a stillbirth
// without a date is in the group without a year.
HtmlFragment TodJungParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QList<JUNGTIER_> died;
    for (const JUNGTIER_ &young : store.getJungtierRows()) {
        if (young.death.isValid() || !young.cause.simplified().isEmpty())
            died.append(young);
    }
    const HtmlTemplate group(tr("<tr><td bgcolor=#FFFF80 colspan=6 align=\"center\"><b>%1</b></td></tr>"));
    AlternatingRows rows(tr("<tr><td bgcolor=white>%1</td><td bgcolor=white>%2</td><td bgcolor=white>%3</td><td "
                            "bgcolor=white>%4</td><td bgcolor=white>%5</td><td bgcolor=white>%6</td></tr>"),
                         tr("<tr><td bgcolor=#D5E8FF>%1</td><td bgcolor=#D5E8FF>%2</td><td bgcolor=#D5E8FF>%3</td><td "
                            "bgcolor=#D5E8FF>%4</td><td bgcolor=#D5E8FF>%5</td><td bgcolor=#D5E8FF>%6</td></tr>"));
    const QString none = tr("keine Angabe");
    HtmlFragment html;
    const QMap<int, QList<JUNGTIER_>> years = YoungByYearList::byYear(died, &JUNGTIER_::death);
    for (auto it = years.cbegin(); it != years.cend(); ++it) {
        if (!YoungByYearList::shows(it.key(), m_year))
            continue;
        html += group.fill({YoungByYearList::label(it.key(), none)});
        for (const JUNGTIER_ &young : it.value()) {
            QString death = young.deathText;
            if (m_withAge && young.death.isValid())
                death += ageText(DatePicture::fromDate(young.birth), DatePicture::fromDate(young.death));
            html += rows.next({young.birthText, young.name, young.sex, store.getJungtierColor(young.tid).namesText,
                               death, young.cause});
        }
    }
    return html;
}

HtmlFragment TodJungParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr></table>")).fill();
}
