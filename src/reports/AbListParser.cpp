/*
 * Builds the buyers sheet in one of two modes. For all buyers, the constructor gathers every buyer
 * with a nonblank designation, and each becomes one section holding its address block. For one
 * buyer, the constructor resolves the designation to a buyer id, the head carries that buyer's
 * address, and two sections follow: young animals, then stock animals handed over to that id.
 * build runs last in the constructor, after the tables are opened and the members are filled,
 * because the section methods read them.
 */
#include "AbListParser.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "AddressListBlock.h"
#include "AlternatingRows.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "HtmlTemplate.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"

namespace {

AlternatingRows abListRows()
{
    // Each call gives a fresh alternation, so every animal table starts with the uncoloured row.
    return AlternatingRows(
        AbListParser::tr("<tr><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>"),
        AbListParser::tr("<tr bgcolor=#D6E9ED><td>%1</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td></tr>"));
}

} // namespace

AbListParser::AbListParser(int width, const SheetChoice &selection) : ReportSheet(width), m_selection(selection)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Opens the buyer tables before any lookup below.
    store.openAbnehmerTables();
    if (isOne()) {
        // With no buyer to name, a blank key would gather every animal without one.
        m_buyerId = store.addresses().getAbnehmerIdByName(m_selection.name).trimmed();
    } else {
        for (const ADRESSE_ &buyer : store.addresses().getAbnehmerList())
            if (!buyer.bez.simplified().isEmpty())
                m_buyers.append(buyer);
    }
    build();
}

QString AbListParser::forChoice(const SheetChoice &choice)
{
    return AbListParser(-1, choice).htmlText();
}

QList<SheetChoice> AbListParser::choices()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    store.openAbnehmerTables();
    // Opens the tables itself, so the choices can be listed without a sheet having been built.
    return SheetChoice::names(store.addresses().getAbnehmerNames());
}

HtmlFragment AbListParser::head()
{
    const HtmlFragment table =
        HtmlTemplate(tr("<tr><td><table bgcolor=#E9E9E9 width=100% border=0 cellpadding=2 cellspacing=2>")).fill();
    // The list of all buyers leaves the inner table open for the sections' address blocks; closing
    // ends it.
    if (!isOne())
        return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Abnehmerliste"
                               "</title></head><body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table "
                               "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Liste aller "
                               "Abnehmer</font></td></tr></table></td></tr>"))
                   .fill({widthText(width())})
               + table;
    // One buyer's head places the address block inside the inner table and closes it, so the
    // animal sections follow outside it.
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Abnehmer</title>"
                           "</head><body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table bgcolor=#E2E2E2 "
                           "border=0 width=100%><tr><td align=\"center\"><font size=+2>Abnehmer: %2</font></td></tr>"
                           "</table></td></tr>"))
               .fill({widthText(width()), m_selection.name})
           + table + addressBlock(ObjectDataStore::instance().addresses().getAbnehmerByName(m_selection.name))
           + HtmlTemplate(tr("</table></td></tr>")).fill();
}

int AbListParser::sectionCount() const
{
    // One buyer always has two sections, even when one or both come out empty.
    return isOne() ? 2 : static_cast<int>(m_buyers.size());
}

HtmlFragment AbListParser::section(int index)
{
    if (!isOne())
        return addressBlock(m_buyers.at(index));
    return index == 0 ? youngAnimals() : stockAnimals();
}

HtmlFragment AbListParser::closing()
{
    return HtmlTemplate(tr("</table></td></tr>")).fill() + HtmlTemplate(tr("</table></body>")).fill();
}

// The list of all buyers is long in a big folder; one buyer's sheet is quick.
ReportSheet::Progress AbListParser::progress() const
{
    if (isOne())
        return {};
    return {.steps = static_cast<int>(m_buyers.size()) + 1, .minimumDuration = 1000, .cancel = {}};
}

HtmlFragment AbListParser::addressBlock(const ADRESSE_ &buyer)
{
    const HtmlTemplate head(tr(
        "<tr bgcolor=#FFFFFF><td colspan=4><hr></td></tr><tr bgcolor=#E6FFE6><td colspan=4><font size=+1><blockquote>"
        "<b>%0</b></font></td></tr><tr bgcolor=#FFFFFF><td><b>Anrede:</b></td><td>%1</td><td><b>Tel.privat:</b></td>"
        "<td>%2</td></tr><tr bgcolor=#FFFFFF><td><b>Name:</b></td><td>%3 %4</td><td><b>Tel.dienstl.:</b></td><td>%5"
        "</td></tr><tr bgcolor=#FFFFFF><td><b>Strasse:</b></td><td>%6</td><td><b>Fax:</b></td><td>%7</td></tr>"));
    // Eight fields fill %0 to %7 in order, each with its inner whitespace collapsed; postcode,
    // place, mail and web address go unsimplified to the shared address lines.
    return head.fill({buyer.bez.simplified(), buyer.anrede.simplified(), buyer.telp.simplified(),
                      buyer.vorname.simplified(), buyer.nachname.simplified(), buyer.teld.simplified(),
                      buyer.strasse.simplified(), buyer.fax.simplified()})
           + AddressListBlock::lines(buyer.plz, buyer.ort, buyer.mail, buyer.http);
}

HtmlFragment AbListParser::youngAnimals()
{
    // Without a buyer id nothing is looked up, so a designation that no buyer has yields an empty
    // section.
    if (m_buyerId.isEmpty())
        return {};
    ObjectDataStore &store = ObjectDataStore::instance();
    AlternatingRows rows = abListRows();
    HtmlFragment html;
    for (const QString &id : store.litters().getJungtierIdsByAbnehmer(m_buyerId)) {
        const JUNGTIER_ young = store.litters().getJungtier(id);
        if (!young.sid.trimmed().isEmpty())
            continue; // taken into the stock: it is listed there
        // The caption and column headers are written only before the first listed row, so a buyer
        // with no such animals gets no table at all.
        if (html.isEmpty())
            html = HtmlTemplate(tr("<tr><td><hr></tr></td><tr bgcolor=#FFFFE1><td><b>Abgegebene Jungtiere</b></tr>"
                                   "</td><tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr><td><b>"
                                   "Name</b></td><td><b>geboren</b></td><td><b>m/w</b></td><td><b>Abgabe am</b></td>"
                                   "<td><b>Farbschlag</b></td><td><b>Farberbformel</b></td></tr>"))
                       .fill();
        const COLORDATA_ colour = store.litters().getJungtierColor(id);
        const QString name = young.name.simplified();
        // Sex under "m/w", the hand-over day under "Abgabe am", as for the stock animals.
        html += rows.next({name.isEmpty() ? tr("Unbenannt") : name, young.birthText, young.sex, young.handOverText,
                           colour.namesText, colour.codesText});
        rowBuilt();
    }
    // The inner table is closed only when it was opened.
    return html.isEmpty() ? html : html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

HtmlFragment AbListParser::stockAnimals()
{
    if (m_buyerId.isEmpty())
        return {};
    ObjectDataStore &store = ObjectDataStore::instance();
    AlternatingRows rows = abListRows();
    HtmlFragment html;
    for (const ABGABE_ &handOver : store.sales().getAbgabenOfAbnehmer(m_buyerId)) {
        // Every hand-over row is listed; unlike the young animals, none is skipped.
        if (html.isEmpty())
            html = HtmlTemplate(tr("<tr><td><hr></tr></td><tr bgcolor=#FFE3D7><td><b>Abgegebene Stammtiere</b></tr>"
                                   "</td><tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr><td><b>"
                                   "Name</b></td><td><b>geboren</b></td><td><b>m/w</b></td><td><b>Abgabe am</b></td>"
                                   "<td><b>Farbschlag</b></td><td><b>Farberbformel</b></td></tr>"))
                       .fill();
        // The animal and its colour are looked up by the hand-over's id, while the date comes from
        // the hand-over itself.
        const STAMMTIER_ animal = store.stock().getStammtier(handOver.id);
        const COLOR_ colour = store.stock().getStammColor(handOver.id, true);
        html += rows.next({animal.name, animal.birthText, animal.sex, handOver.dateText, colour.namesText,
                           colour.codesText});
        rowBuilt();
    }
    return html.isEmpty() ? html : html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

#include "moc_AbListParser.cpp"
