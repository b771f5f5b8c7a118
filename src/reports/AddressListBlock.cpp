/*
 * Fills the two table rows under an address head, collapsing the white space of all four values.
 * The second row leaves its first two cells empty so that the homepage lines up under the e-mail
 * address.
 */
#include "AddressListBlock.h"

#include "HtmlTemplate.h"

HtmlFragment AddressListBlock::lines(const QString &plz, const QString &ort, const QString &mail, const QString &http)
{
    return HtmlTemplate(tr("<tr bgcolor=#FFFFFF><td><b>PLZ/Ort:</b></td><td>%1 %2</td><td><b>E-Mail:</b></td><td>%3"
                           "</td></tr><tr bgcolor=#FFFFFF><td><b></b></td><td></td><td><b>Homepage:</b></td><td>%4"
                           "</td></tr>"))
        .fill({plz.simplified(), ort.simplified(), mail.simplified(), http.simplified()});
}
