/*
 * Writes the address book as HTML: head opens the page and an inner table, section adds one block
 * per other address, and closing shuts both tables and the body. Each address gets a rule row, a
 * heading row with its designation, three rows for salutation, name, street, phones and fax, and
 * finally the rows from AddressListBlock.
 */
#include "AdressListParser.h"

#include "ADRESSE_.h"
#include "AddressListBlock.h"
#include "HtmlTemplate.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"

AdressListParser::AdressListParser(int width) : ReportSheet(width)
{
    build();
}

QString AdressListParser::forChoice(const SheetChoice &)
{
    return AdressListParser(-1).htmlText();
}

HtmlFragment AdressListParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Adressliste</title>"
                           "</head><body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table bgcolor=#E2E2E2 "
                           "border=0 width=100%><tr><td align=\"center\"><font size=+2>Liste anderer Adressen</font>"
                           "</td></tr></table></td></tr>"))
               .fill({widthText(width())})
           + HtmlTemplate(tr("<tr><td><table bgcolor=#D8D8D8 width=100% border=0 cellpadding=2 cellspacing=2>")).fill();
}

HtmlFragment AdressListParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The extra address tables are opened before the list is read from them.
    store.openExtraAdresseTables();
    // Placeholders %0 to %7 take the designation, salutation, private phone, first name, surname,
    // work phone, street and fax, in that order, matching the fill list below.
    const HtmlTemplate head(tr(
        "<tr bgcolor=#FFFFFF><td colspan=4><hr></td></tr><tr><td colspan=4 bgcolor=#F7EEEE><font size=+1><b>%0</b>"
        "</font></td></tr><tr bgcolor=#FFFFFF><td><b>Anrede:</b></td><td>%1</td><td><b>Tel.privat:</b></td><td>%2"
        "</td></tr><tr bgcolor=#FFFFFF><td><b>Name:</b></td><td>%3 %4</td><td><b>Tel.dienstl.:</b></td><td>%5</td>"
        "</tr><tr bgcolor=#FFFFFF><td><b>Strasse:</b></td><td>%6</td><td><b>Fax:</b></td><td>%7</td></tr>"));
    HtmlFragment html;
    for (const ADRESSE_ &address : store.addresses().getExtraAdresseList())
        html += head.fill({address.bez.simplified(), address.anrede.simplified(), address.telp.simplified(),
                           address.vorname.simplified(), address.nachname.simplified(), address.teld.simplified(),
                           address.strasse.simplified(), address.fax.simplified()})
                + AddressListBlock::lines(address.plz, address.ort, address.mail, address.http);
    // With no other addresses the fragment stays empty, so the inner table opened by head has no
    // rows.
    return html;
}

HtmlFragment AdressListParser::closing()
{
    // Closes the inner table, its cell and row, then the outer table and the body.
    return HtmlTemplate(tr("</table></td></tr></table></body>")).fill();
}

#include "moc_AdressListParser.cpp"
