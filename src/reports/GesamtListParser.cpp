/*
 * Builds the current-stock sheet as HTML and, from the same rows, a painted list with a title,
 * captions and one string list per row. Stock animals come first, sorted by name. They are
 * followed by the young that are still present, in the order the store returns them. The HTML
 * table and the painted list share one set of column definitions. head(), section() and closing()
 * each build a fresh ListDocument from them and use its opening, body and closing. m_list is
 * filled as a side effect of section(), so it is complete only after build().
 */
#include "GesamtListParser.h"

#include "COLORDATA_.h"
#include "HtmlTemplate.h"
#include "JUNGTIER_.h"
#include "NameOrder.h"
#include "ObjectDataStore.h"
#include "PaintedList.h"
#include "SheetChoice.h"
#include "StammListRow.h"
#include "StockListCells.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreStockNames.h"

#include <QHash>

GesamtListParser::GesamtListParser(int width, bool numbering) : ReportSheet(width), m_numbering(numbering)
{
    m_list.title = tr("Aktueller Tierbestand (Stamm- und Jungtiere)");
    // The captions come from the same columns as the HTML, so the painted list lines up with the
    // printed one.
    for (const ListDocument::Column &column : columns())
        m_list.captions.append(column.caption);
    build();
}

QString GesamtListParser::forChoice(const SheetChoice &choice)
{
    return GesamtListParser(-1, choice.numbering).htmlText();
}

ListSheet GesamtListParser::withList(const SheetChoice &choice)
{
    // One sheet serves both results, so the HTML and the painted list come from one pass over the
    // store.
    const GesamtListParser sheet(-1, choice.numbering);
    return {sheet.htmlText(), sheet.paintedList()};
}

HtmlFragment GesamtListParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Kompletter "
                           "Tierbestand</title></head><body><table bgcolor=#FFFFFF width=%1><tr><td><table "
                           "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Aktueller "
                           "Tierbestand (Stamm- und Jungtiere)</td></tr></table></td></tr>"))
               .fill({widthText(width())})
           + listDocument().opening();
}

QList<ListDocument::Column> GesamtListParser::columns() const
{
    return StockListCells::columns(m_numbering, {tr("Name"), tr("Geschlecht"), tr("geboren"), tr("Farbschlag"), tr("Status")},
                                   true);
}

ListDocument GesamtListParser::listDocument() const
{
    // Carries no rows. Each call gives a new document, so the head, body and closing are produced
    // from equal but separate objects.
    return ListDocument(StockListCells::look(QStringLiteral("</table></td></tr></table>")), columns());
}

HtmlFragment GesamtListParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Counts the rows as they are numbered. The painted list reads that count after numbered() has
    // handled the row.
    StockListCells cells(m_numbering);
    ListDocument list = listDocument();
    // Each row also goes into the painted list, cell by cell as printed.
    const auto row = [&](const QString &name, const QString &sex, const QString &born, const QString &colour,
                         const QString &status) {
        list.addRow(cells.numbered({name, sex, born, colour, status}));
        rowBuilt();
        m_list.rows.append(m_numbering ? QStringList{QString::number(cells.count()), name, sex, born, colour, status}
                                       : QStringList{name, sex, born, colour, status});
    };
    // In the order a German reader looks the names up, not in the bytes of the name index.
    const QList<StammListRow> stock =
        NameOrder::sortedBy(store.stockNames().getStammListRows(), [](const StammListRow &animal) { return animal.name; });
    for (const StammListRow &animal : stock) {
        // Stock animals with status 2, 3 or 4 are left out. Every other status is listed with its
        // status text.
        if (animal.status != 2 && animal.status != 3 && animal.status != 4)
            row(animal.name, animal.sex, StockListCells::birthText(animal), animal.colourNames,
                StockListCells::statusText(animal.status));
    }
    // Young still here: not in the stock, with no buyer that exists, no hand-over, no death.
    QHash<QString, bool> knownBuyers;
    const QString youngStatus = tr("Jungtier");
    for (const JUNGTIER_ &young : store.litters().getJungtierRows()) {
        // A young animal is skipped if it has a stock id, a hand-over date, a cause or a death
        // date. Each of these counts as set if its text is not empty.
        if (!young.sid.simplified().isEmpty() || !young.handOverText.isEmpty() ||
            !young.cause.simplified().isEmpty() || !young.deathText.isEmpty())
            continue;
        // A buyer key alone does not hide a young animal. It is hidden only when the key resolves
        // to a non-empty buyer name. The answer for each key is cached.
        if (!young.abnehmer.isEmpty()) {
            auto known = knownBuyers.constFind(young.abnehmer);
            if (known == knownBuyers.constEnd())
                known = knownBuyers.insert(young.abnehmer, !store.addresses().getAbnehmerName(young.abnehmer).isEmpty());
            if (*known)
                continue;
        }
        row(young.name.simplified(), young.sex.simplified(), young.birthText,
            store.litters().getJungtierColor(young.tid).namesText, youngStatus);
    }
    // Only the rows: the opening and the closing come from head() and closing().
    return list.takeBody();
}

HtmlFragment GesamtListParser::closing()
{
    return listDocument().closing();
}

#include "moc_GesamtListParser.cpp"
