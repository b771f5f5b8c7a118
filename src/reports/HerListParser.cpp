/*
 * Builds the origins sheet in three sections, in order: addresses, stock animals received from the
 * origin, and foreign-bred animals the origin bred or owns. The constructor opens the origin
 * tables before any lookup. For a single-origin choice, it then resolves the chosen designation to
 * the trimmed key that both animal sections depend on. With all origins chosen, that key stays
 * empty, and only the addresses are printed. choices() offers every designation except the own
 * breeding, as SheetChoice entries.
 */
#include "HerListParser.h"

#include "AddressListBlock.h"
#include "AlternatingRows.h"
#include "COLOR_.h"
#include "FREMDTIER_.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "StringTables.h"

namespace {

QString herListBirthText(const QString &text)
{
    // Birth text is kept only when it begins with a digit, as in a date such as 12.03.2020. Any
    // other text is shown as an empty cell.
    return !text.isEmpty() && text.at(0).isDigit() ? text : QString();
}

} // namespace

HerListParser::HerListParser(int width, const SheetChoice &selection) : ReportSheet(width), m_selection(selection)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The tables must be open before the designation is resolved below.
    store.openHerkunftTables();
    // With no origin to name, a blank key would gather every animal without one.
    if (m_selection.scope == SheetChoice::Scope::One)
        m_originId = store.addresses().getHerkunftIdByName(m_selection.name).trimmed();
    build();
}

QString HerListParser::forChoice(const SheetChoice &choice)
{
    return HerListParser(-1, choice).htmlText();
}

QList<SheetChoice> HerListParser::choices()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // choices() is static and may run before any sheet exists, so it opens the tables itself.
    store.openHerkunftTables();
    QStringList names = store.addresses().getHerkunftNames();
    // Removes only entries exactly equal to the own designation. addresses() compares after
    // simplifying whitespace.
    names.removeAll(MyBreeding);
    return SheetChoice::names(names);
}

HtmlFragment HerListParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Herkunftsliste"
                           "</title></head><body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table "
                           "bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\"><font size=+2>Herkunftsliste"
                           "</font></td></tr></table></td></tr>"))
               .fill({widthText(width())})
           + HtmlTemplate(tr("<tr><td><table bgcolor=#F1F1F1 width=100% border=0 cellpadding=2 cellspacing=2>")).fill();
}

HtmlFragment HerListParser::section(int index)
{
    // Index 0 gives the addresses and 1 the received animals. Any other index gives the
    // foreign-bred animals.
    switch (index) {
    case 0:
        return addresses();
    case 1:
        return receivedAnimals();
    default:
        return foreignBredAnimals();
    }
}

HtmlFragment HerListParser::closing()
{
    return HtmlTemplate(tr("</table></body>")).fill();
}

HtmlFragment HerListParser::addresses()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    HtmlFragment html;
    if (m_selection.scope == SheetChoice::Scope::One) {
        html += addressBlock(store.addresses().getHerkunftByName(m_selection.name));
    } else {
        // For all origins, every address is printed except the one whose simplified designation is
        // the own breeding.
        for (const HERKUNFT_ &origin : store.addresses().getHerkunftList())
            if (origin.bez.simplified() != MyBreeding)
                html += addressBlock(origin);
    }
    // Closes the grey table opened in head().
    return html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

HtmlFragment HerListParser::addressBlock(const HERKUNFT_ &origin)
{
    // The store has read a too long e-mail or web address from its memo already.
    const HtmlTemplate head(tr(
        "<tr bgcolor=#FFFFFF><td colspan=4><hr></td></tr><tr><td colspan=2 bgcolor=#FFE8DD><font size=+1><blockquote>"
        "<b>%0</b></font></td><td colspan=2 bgcolor=#FFFFFF><font color=#ffaa00><b>%1</b></font></td></tr><tr "
        "bgcolor=#FFFFFF><td><b>Anrede:</b></td><td>%2</td><td><b>Tel.privat:</b></td><td>%3</td></tr><tr "
        "bgcolor=#FFFFFF><td><b>Name:</b></td><td>%4 %5</td><td><b>Tel.dienstl.:</b></td><td>%6</td></tr><tr "
        "bgcolor=#FFFFFF><td><b>Strasse:</b></td><td>%7</td><td><b>Fax:</b></td><td>%8</td></tr>"));
    // The nine values fill the markers %0 to %8 in order, each with its whitespace simplified.
    // Postcode, town, mail and web address go to AddressListBlock unchanged.
    return head.fill({origin.bez.simplified(), origin.clan.simplified(), origin.anrede.simplified(),
                      origin.telp.simplified(), origin.vorname.simplified(), origin.nachname.simplified(),
                      origin.teld.simplified(), origin.strasse.simplified(), origin.fax.simplified()})
           + AddressListBlock::lines(origin.plz, origin.ort, origin.mail, origin.http);
}

HtmlFragment HerListParser::receivedAnimals()
{
    // An empty key covers both the all-origins choice and a designation that matched no origin.
    if (m_originId.isEmpty())
        return {};
    ObjectDataStore &store = ObjectDataStore::instance();
    const QStringList ids = store.stockNames().getStammIdsByHerkunft(m_originId);
    // With no received animals, not even the separator and heading are written.
    if (ids.isEmpty())
        return {};
    HtmlFragment html = HtmlTemplate(tr("<tr><td><hr><td></tr>")).fill()
                        + HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr><td "
                                          "colspan=4 bgcolor=#FFFFD7><b>Erworbene Tiere:</b></td></tr>"))
                              .fill()
                        + HtmlTemplate(tr("<tr><th><b>Name</b></th><th><b>geboren</b></th><th><b>erhalten am</b></th>"
                                          "<th><b>Anmerkungen</b></th></tr>"))
                              .fill();
    AlternatingRows rows(tr("<tr><td bgcolor=#e2eaff>%0</td><td bgcolor=#e2eaff>%1</td><td bgcolor=#e2eaff>%2</td>"
                            "<td bgcolor=#e2eaff>%3</td></tr>"),
                         tr("<tr><td bgcolor=white>%0</td><td bgcolor=white>%1</td><td bgcolor=white>%2</td><td "
                            "bgcolor=white>%3</td></tr>"));
    // For each animal, name and birth come from the stock record. The date received and the remark
    // come from its purchase record. Rows alternate between the two colours.
    for (const QString &id : ids) {
        const STAMMTIER_ animal = store.stock().getStammtier(id);
        const HERKUNFTTIER_ bought = store.addresses().getHerkunftTier(id);
        html += rows.next({animal.name, animal.birthText, bought.got, bought.bem});
        rowBuilt();
    }
    return html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

HtmlFragment HerListParser::foreignBredAnimals()
{
    if (m_originId.isEmpty())
        return {};
    ObjectDataStore &store = ObjectDataStore::instance();
    AlternatingRows rows(tr("<tr><td bgcolor=#e2eaff>%0</td><td bgcolor=#e2eaff>%1</td><td bgcolor=#e2eaff>%2</td>"
                            "<td bgcolor=#e2eaff>%3</td><td bgcolor=#e2eaff>%4</td><td bgcolor=#e2eaff>%5</td></tr>"),
                         tr("<tr><td bgcolor=white>%0</td><td bgcolor=white>%1</td><td bgcolor=white>%2</td><td "
                            "bgcolor=white>%3</td><td bgcolor=white>%4</td><td bgcolor=white>%5</td></tr>"));
    HtmlFragment html;
    for (const QString &key : store.foreign().getFremdtierIdsByHerkunft(m_originId)) {
        const FREMDTIER_ animal = store.foreign().getFremdtier(key);
        // The lookup by origin is checked again: an animal counts only if its trimmed code or
        // trimmed clan equals the key.
        const bool owner = animal.code.trimmed() == m_originId;
        const bool breeder = animal.clan.trimmed() == m_originId;
        if (!owner && !breeder)
            continue;
        // The separator and heading are written with the first matching animal. If none match, the
        // section stays empty.
        if (html.isEmpty())
            html = HtmlTemplate(tr("<tr><td><hr><td></tr>")).fill()
                   + HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr "
                                     "bgcolor=#E8FFE8><td colspan=6><b>Züchter/Besitzer folgender Tiere in der "
                                     "Datenbank:</b></td></tr>"))
                         .fill();
        // The role follows the two checks: the code match means owner, the clan match means
        // breeder, and both give the combined label.
        const QString role = owner && breeder ? tr("Besitzer/Züchter") : owner ? tr("Besitzer") : tr("Züchter");
        const COLOR_ colour = store.foreign().getFremdtierColor(key);
        html += rows.next({animal.name.simplified(), animal.sex.simplified(), herListBirthText(animal.birthText),
                           colour.rasse, colour.farbe, role});
        rowBuilt();
    }
    return html;
}

#include "moc_HerListParser.cpp"
