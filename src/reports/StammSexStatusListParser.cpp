/*
 * Produces the stock lists filtered by sex and status, or the deceased list grouped by year of
 * death. The constructor turns the year text into m_year and reads the numbering setting before
 * build(). head(), section() and closing() each make their own ListDocument through
 * listDocument(), so all three use the columns of the kind.
 */
#include "StammSexStatusListParser.h"

#include "DateArithmetic.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "StammListRow.h"
#include "StammSexListParser.h"
#include "StockListCells.h"
#include "StoreSales.h"
#include "StoreStockNames.h"
#include "TOD_.h"
#include "YoungByYearList.h"

#include <QMap>

StammSexStatusListParser::StammSexStatusListParser(int width, int sex, int kind, const QString &year)
    : ReportSheet(width), m_sex(sex), m_kind(kind), m_year(YoungByYearList::yearValue(year)),
      m_numbering(StammSexListParser::numbering())
{
    build();
}

QString StammSexStatusListParser::runFor(int sex, int kind, const SheetChoice &choice)
{
    return StammSexStatusListParser(-1, sex, kind, YoungByYearList::yearText(choice)).htmlText();
}

HtmlFragment StammSexStatusListParser::head()
{
    // Kinds 7 and 10 get their own words; any other kind is a status code, named through
    // StockListCells::statusText.
    const QString status = m_kind == Deceased       ? tr("Verstorben")
                           : m_kind == CurrentStock ? tr("Aktueller Bestand")
                                                    : StockListCells::statusText(m_kind);
    // The sex word keeps its trailing space because the template writes %2Stammtiere. Sex -1
    // leaves it empty, and any sex other than -1 or 1 reads as male.
    const QString sex = m_sex == -1 ? QString() : m_sex == 1 ? tr("Weibliche ") : tr("Männliche ");
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Übersicht - "
                           "Stammtiere</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table "
                           "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Übersicht - "
                           "%2Stammtiere mit Status: %3</td></tr></table></td></tr>"))
               .fill({widthText(width()), sex, status})
           + listDocument().opening();
}

ListDocument StammSexStatusListParser::listDocument() const
{
    if (m_kind != Deceased)
        return StammSexListParser::listDocument(StammSexListParser::columns(m_numbering));
    // The deceased columns are seven captions, with Todesdatum and Ursache where the other lists
    // have Status.
    return StammSexListParser::listDocument(StockListCells::columns(
        m_numbering,
        {tr("Name"), tr("geboren"), tr("Farbschlag"), tr("Herkunft"), tr("Todesdatum"), tr("Ursache"), tr("ZB-Nr.")},
        false));
}

bool StammSexStatusListParser::sexMatches(const StammListRow &animal) const
{
    return m_sex == -1 || StockListCells::isFemale(animal.sex) == (m_sex == 1);
}

HtmlFragment StammSexStatusListParser::section(int)
{
    StockListCells cells(m_numbering);
    ListDocument list = listDocument();
    if (m_kind == Deceased) {
        addDeceased(list, cells);
        return list.takeBody();
    }
    for (const StammListRow &animal : ObjectDataStore::instance().stockNames().getStammListRows()) {
        // Current stock keeps status 0 and 1; any other kind keeps the animals whose status equals
        // the kind.
        const bool kept = m_kind == CurrentStock ? animal.status == 0 || animal.status == 1 : animal.status == m_kind;
        if (kept && sexMatches(animal))
            list.addRow(StammSexListParser::row(cells, animal));
        // Counted for every animal scanned, whether it is kept or not.
        rowBuilt();
    }
    return list.takeBody();
}

// Grouped by the year of death in one pass, each death looked up by key.
void StammSexStatusListParser::addDeceased(ListDocument &list, StockListCells &cells)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    struct Death
    {
        StammListRow animal;
        TOD_ death;
    };
    // QMap iterates its keys in ascending order, so the groups follow year order, e.g. 0, 2019,
    // 2021.
    QMap<int, QList<Death>> years;
    for (const StammListRow &animal : store.stockNames().getStammListRows()) {
        // Only animals with status 3 or 4 and of the asked sex are listed.
        if ((animal.status != 3 && animal.status != 4) || !sexMatches(animal))
            continue;
        const TOD_ death = store.sales().getTod(animal.id);
        const QDate day = parseDate(death.dateText);
        // A death date that fails to parse puts the animal under key 0.
        years[day.isValid() ? day.year() : 0].append({animal, death});
    }
    const QString none = tr("keine Angabe");
    for (auto it = years.cbegin(); it != years.cend(); ++it) {
        // With m_year -1 every group shows; a year shows only its own group, and 0 shows only the
        // undated one.
        const bool shown = (m_year < 2 && m_year != 0) || it.key() == m_year;
        if (!shown)
            continue;
        list.addGroup(YoungByYearList::label(it.key(), none));
        for (const Death &d : it.value()) {
            list.addRow(cells.numbered({d.animal.name, StockListCells::birthText(d.animal), d.animal.colourNames,
                                        cells.origin(d.animal.herkunft), d.death.dateText, d.death.cause,
                                        d.animal.code}));
            // Here rowBuilt counts only the listed rows, not every animal scanned.
            rowBuilt();
        }
    }
}

HtmlFragment StammSexStatusListParser::closing()
{
    return listDocument().closing();
}

#include "moc_StammSexStatusListParser.cpp"
