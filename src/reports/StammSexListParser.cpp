/*
 * Produces the HTML list of every stock animal of one sex. The numbering setting is read into
 * m_numbering before build() runs, so head(), section() and closing() all agree on whether there
 * is a Nr. column. StammSexStatusListParser also uses the static listDocument, columns and row
 * helpers for its lists of living animals.
 */
#include "StammSexListParser.h"

#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StammListRow.h"
#include "StockListCells.h"
#include "StoreStockNames.h"

StammSexListParser::StammSexListParser(int width, bool female)
    : ReportSheet(width), m_female(female), m_numbering(numbering())
{
    build();
}

// The choice is ignored: the list always covers every stock animal of the sex.
QString StammSexListParser::forFemales(const SheetChoice &)
{
    return StammSexListParser(-1, true).htmlText();
}

QString StammSexListParser::forMales(const SheetChoice &)
{
    return StammSexListParser(-1, false).htmlText();
}

bool StammSexListParser::numbering()
{
    return ProgramSettings::instance().readInt(SettingId::LiNum) != 0;
}

HtmlFragment StammSexListParser::head()
{
    // The title fills %1 with the width text and %2 with the sex word; the list's opening follows
    // it.
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Übersicht - "
                           "Stammtiere</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table "
                           "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Übersicht - %2 "
                           "Stammtiere</td></tr></table></td></tr>"))
               .fill({widthText(width()), m_female ? tr("Weibliche") : tr("Männliche")})
           + listDocument(columns(m_numbering)).opening();
}

ListDocument StammSexListParser::listDocument(const QList<ListDocument::Column> &columns)
{
    return ListDocument(StockListCells::look(QStringLiteral("</table></td></tr></table></body>")), columns);
}

QList<ListDocument::Column> StammSexListParser::columns(bool numbering)
{
    // Six captions. With numbering a Nr. column comes first, and it stays out of the row colours
    // because colouredNumber is false.
    return StockListCells::columns(
        numbering, {tr("Name"), tr("geboren"), tr("Farbschlag"), tr("Herkunft"), tr("Status"), tr("ZB-Nr.")}, false);
}

QList<HtmlTemplate::Value> StammSexListParser::row(StockListCells &cells, const StammListRow &animal)
{
    // The values follow the caption order; numbered puts the running count first when the list is
    // numbered.
    return cells.numbered({animal.name, StockListCells::birthText(animal), animal.colourNames,
                           cells.origin(animal.herkunft), StockListCells::statusText(animal.status), animal.code});
}

HtmlFragment StammSexListParser::section(int)
{
    // A fresh StockListCells per section starts the count at 0 and empties the origin cache.
    StockListCells cells(m_numbering);
    ListDocument list = listDocument(columns(m_numbering));
    for (const StammListRow &animal : ObjectDataStore::instance().stockNames().getStammListRows()) {
        if (StockListCells::isFemale(animal.sex) == m_female)
            list.addRow(row(cells, animal));
        // Counted for every animal read, including those of the other sex.
        rowBuilt();
    }
    return list.takeBody();
}

HtmlFragment StammSexListParser::closing()
{
    return listDocument(columns(m_numbering)).closing();
}

#include "moc_StammSexListParser.cpp"
