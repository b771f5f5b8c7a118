/*
 * Produces the list of young animals that died, grouped by year of death. Before build() runs, the
 * constructor reads the year text into m_year and the Wurfsalter setting into m_withAge. That
 * setting adds an age to the death column and to its caption. head(), section() and closing() each
 * build the same six-column ListDocument.
 */
#include "TodJungParser.h"

#include "COLORDATA_.h"
#include "DateArithmetic.h"
#include "DatePicture.h"
#include "HtmlTemplate.h"
#include "ListDocument.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreLitters.h"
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
    // The subtitle appears only for all years (m_year -1).
    const HtmlFragment subtitle = m_year == -1 ? HtmlTemplate(tr("<br>- eine Übersicht -")).fill() : HtmlFragment();
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Verstorbene "
                           "Jungtiere - eine Übersicht</title></head><body><table width=%1 border=0 bgcolor=#FFFFFF>"
                           "<tr><td><table width=100% bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\">"
                           "<font size=+2>Verstorbene Jungtiere</font>%2</td></tr></table></td></tr>"))
               .fill({widthText(width()), subtitle})
           + listDocument().opening();
}

ListDocument TodJungParser::listDocument() const
{
    // Six columns, in the order in which section() fills each row.
    return ListDocument(YoungByYearList::look(),
                        {{.caption = tr("geboren")}, {.caption = tr("Name")}, {.caption = tr("Geschlecht")},
                         {.caption = tr("Farbschlag")},
                         {.caption = tr("Todesdatum") + (m_withAge ? tr(" (Alter)") : QString())},
                         {.caption = tr("Todesursache")}});
}

// A young counts when it has a date or a cause of death; a stillbirth
// without a date is in the group without a year.
HtmlFragment TodJungParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QList<JUNGTIER_> died;
    for (const JUNGTIER_ &young : store.litters().getJungtierRows()) {
        if (young.death.isValid() || !young.cause.simplified().isEmpty())
            died.append(young);
    }
    ListDocument list = listDocument();
    const QString none = tr("keine Angabe");
    // byYear groups the young by their death date; shows() checks each year key against m_year.
    const QMap<int, QList<JUNGTIER_>> years = YoungByYearList::byYear(died, &JUNGTIER_::death);
    for (auto it = years.cbegin(); it != years.cend(); ++it) {
        if (!YoungByYearList::shows(it.key(), m_year))
            continue;
        list.addGroup(YoungByYearList::label(it.key(), none));
        for (const JUNGTIER_ &young : it.value()) {
            QString death = young.deathText;
            // The age is added only when the death date is valid, so a young with only a cause
            // keeps its bare death text.
            if (m_withAge && young.death.isValid())
                death += ageText(DatePicture::fromDate(young.birth), DatePicture::fromDate(young.death));
            // The colour names are looked up in the store for each young by its tid.
            list.addRow({young.birthText, young.name, young.sex, store.litters().getJungtierColor(young.tid).namesText, death,
                         young.cause});
            // Counted per listed row, not per young read.
            rowBuilt();
        }
    }
    return list.takeBody();
}

HtmlFragment TodJungParser::closing()
{
    return listDocument().closing();
}

#include "moc_TodJungParser.cpp"
