/*
 * Writes the cage sheet as HTML with one section per entry of m_cageIds. The constructor opens the
 * cage tables, fixes the id list and then runs build. Each section writes a cage's data table, its
 * occupants and a rule. Because sectionCount is the size of that list, a chosen name that matches
 * no cage gives a sheet with only the head and the closing.
 */
#include "BeckenParser.h"

#include "BECKENTIER_.h"
#include "AlternatingRows.h"
#include "BECKEN_.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "SexWords.h"
#include "StoreCages.h"

BeckenParser::BeckenParser(const SheetChoice &selection, int width)
    : ReportSheet(width), m_all(selection.scope != SheetChoice::Scope::One)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    store.openBeckenTables();
    if (m_all) {
        // In the all-cages case the ids come in the store's order.
        m_cageIds = store.cages().getBeckenIds();
    } else {
        // A designation no cage has any more names no cage: a blank key would
        // gather every stock animal without one.
        const QString id = store.cages().getBeckenIdByName(selection.name).trimmed();
        if (!id.isEmpty())
            m_cageIds.append(id);
    }
    build();
}

QString BeckenParser::forChoice(const SheetChoice &choice)
{
    // The sheet is built in a temporary with width -1, and only its HTML text is kept.
    return BeckenParser(choice, -1).htmlText();
}

QList<SheetChoice> BeckenParser::choices()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    store.openBeckenTables();
    // Being static, choices opens the cage tables itself before reading the designations.
    return SheetChoice::names(store.cages().getBeckenNames());
}

HtmlFragment BeckenParser::head()
{
    const HtmlTemplate all(tr(
        "<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Übersicht - Käfigbelegung und -daten"
        "</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table bgcolor=#E2E2E2 border=0 width=100%><tr>"
        "<td align=\"center\"><font size=+2>Übersicht - Käfigbelegung und -daten</font></td></tr></table></td></tr>"));
    const HtmlTemplate one(tr(
        "<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Käfigbelegung und -daten</title></head>"
        "<body><table bgcolor=#FFFFFF width=%1><tr><td><table bgcolor=#E2E2E2 border=0 width=100%><tr><td "
        "align=\"center\"><font size=+2>Käfigbelegung und -daten</font></td></tr></table></td></tr>"));
    // The two templates differ only in their title and heading text; both take the width and are
    // followed by a rule row.
    return (m_all ? all : one).fill({widthText(width())}) + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

HtmlFragment BeckenParser::section(int index)
{
    // index runs from 0 to sectionCount() - 1, so it always falls inside m_cageIds.
    const QString &id = m_cageIds.at(index);
    const BECKEN_ cage = ObjectDataStore::instance().cages().getBecken(id);
    // The values fill name, size, bedding in litres, last cleaning and cycle in days, each with
    // its white space collapsed.
    return HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr bgcolor=#EFEFEF><td "
                           "colspan=4 align=\"center\"><font size=+1><b>%1</b></td></font></tr><tr><td><b>Größe</b>"
                           "</td><td><b>Streumenge</b></td><td><b>letzte Reinigung</b></td><td><b>Reinigungszyklus"
                           "</b></td></tr><tr><td>%2</td><td>%3 Liter</td><td>%4</td><td>%5 Tage</td></tr></table>"
                           "</td></tr>"))
               .fill({cage.bez.simplified(), cage.size.simplified(), cage.bedding.simplified(),
                      cage.cleanedText.simplified(), cage.cycle.simplified()})
           + occupants(id) + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

HtmlFragment BeckenParser::occupants(const QString &cageId)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Stock rows alternate between the two templates, a tinted one and a white one; young rows use
    // the fixed templates below.
    AlternatingRows stock(tr("<tr bgcolor=#F0F0FF><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>"),
                          tr("<tr bgcolor=#FFFFFF><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>"));
    const HtmlTemplate withMother(tr("<tr bgcolor=#FDFEEB><td align=\"center\">%1</td><td>%2</td><td>%3</td><td>%4"
                                     "</td><td>%5</td></tr>"));
    const HtmlTemplate ownCage(tr("<tr bgcolor=#F8FBCA><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td></tr>"));
    HtmlFragment rows;
    for (const BECKENTIER_ &animal : store.cages().getBeckenStammtiere(cageId, true)) {
        rows += stock.next({tr("Stamm:"), animal.name, animal.sex, animal.colour, animal.born});
        // rowBuilt is called for stock animals only; young rows are not reported.
        rowBuilt();
        // Only females get young listed, and their young come straight under their own row.
        if (!SexWords::isFemale(animal.sex.simplified()))
            continue;
        for (const BECKENTIER_ &young : store.cages().getMutterJungtiere(animal.id))
            rows += withMother.fill({tr("Jungtier:"), young.name, young.sex, young.colour, young.born});
    }
    // Young that have this cage as their own come after all the stock animals and their young.
    for (const BECKENTIER_ &young : store.cages().getBeckenJungtiere(cageId))
        rows += ownCage.fill({tr("Jungtier:"), young.name, young.sex, young.colour, young.born});
    // A cage with no occupants gets no 'Belegung' table at all.
    if (rows.isEmpty())
        return rows;
    return HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr><td colspan=5 "
                           "align=\"center\"><b>Belegung</b></td></tr><tr><td><b>Status</b></td><td><b>Name</b></td>"
                           "<td><b>Geschlecht</b></td><td><b>Farbschlag</b></td><td><b>geboren am</b></td></tr>"))
               .fill()
           + rows + HtmlTemplate(tr("</table></td></tr>")).fill();
}

HtmlFragment BeckenParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr></table>")).fill();
}

#include "moc_BeckenParser.cpp"
