/*
 * Holds the section writers of the data sheet. Each one reads its data for m_animal from the store
 * and returns table rows that the sheet's head and closing enclose. baseData adds purchase only
 * for an animal without a young key, keeping wraps cage and status, and condition wraps illnesses.
 * Some parts open an inner table and leave the closing tags to their caller, so the order in which
 * fragments are appended matters.
 */
#include "DataPageParser.h"

#include "ABGABE_.h"
#include "BECKENTIER_.h"
#include "COLOR_.h"
#include "ELTERN_.h"
#include "Genicus.h"
#include "HERKUNFTTIER_.h"
#include "HtmlTemplate.h"
#include "InzCalc.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGE_.h"
#include "KRANKHEIT_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "STAMMEXTRA_.h"
#include "SettingIds.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StringTables.h"
#include "TOD_.h"

namespace {

QString currency()
{
    // Prices are followed by the text of the currency setting, for example "45" becomes "45 " plus
    // that text.
    return ProgramSettings::instance().readString(SettingId::Curry);
}

// Weighed at birth only in an own litter: the young's key and its birth-weighing mark.
QString birthWeight(const STAMMTIER_ &animal)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // wid is the key of the young this stock animal was, and an empty key leaves the birth-weight
    // cell empty.
    const QString young = animal.wid.simplified();
    if (young.isEmpty())
        return {};
    // The weighing is looked up by a key made from the young's key and that young's ex1 mark, and
    // its grams value is shown.
    return store.husbandry().getJungWaage(JUNGWAAGE_::keyOf(young, store.litters().getJungtier(young).ex1)).gramm;
}

// Beyond the table of sub-status names there is no name to show.
QString subStatusName(int number)
{
    // A negative number or one past the end of SubStatusNamesGerman gives an empty name.
    return number >= 0 && number < int(SubStatusNamesGerman.size()) ? SubStatusNamesGerman[std::size_t(number)]
                                                                   : QString();
}

bool isUnknownParent(const QString &key)
{
    const QString trimmed = key.trimmed();
    // A key that is blank or, once trimmed, just "n" counts as unknown; " n " therefore counts as
    // unknown too.
    return trimmed.isEmpty() || trimmed == QLatin1String("n");
}

} // namespace

HtmlFragment DataPageParser::baseData()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = m_animal.id;
    const COLOR_ colour = store.stock().getStammColor(id, false);
    HtmlFragment html = HtmlTemplate(tr("<tr bgcolor=#FFF0E1><td><font size=+2><b>Stammdaten</b></font></td></tr>"))
                            .fill();
    // Fills breeding-book number, the clan name of the origin under 'Zuchtname', sex, birth, the
    // origin's full name, colour names, gene codes and eye colour, in that order.
    html += HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=1><tr><td width=20%><b>"
                            "Zuchtbuch-Nr.:</b></td><td width=80%>%1</td></tr><tr><td><b>Zuchtname:</b></td><td>%2"
                            "</td></tr><tr><td><b>Geschlecht:</b></td><td>%4</td></tr><tr><td><b>geboren:</b></td>"
                            "<td>%5</td></tr><tr><td><b>Herkunft:</b></td><td>%6</td></tr><tr><td><b>Farbschlag:</b>"
                            "</td><td>%7</td></tr><tr><td><b>Gencode:</b></td><td>%8</td></tr><tr><td><b>Augenfarbe:"
                            "</b></td><td>%9</td></tr>"))
                .fill({m_animal.code, store.addresses().getHerkunftClan(m_animal.herkunft), m_animal.sex, m_animal.birthText,
                       store.addresses().getHerkunftFullName(m_animal.herkunft), colour.namesText, colour.codesText,
                       colour.zcode});
    // The error remark is read under the animal's id with an 'E' appended, and the breeding group
    // is named from the animal's line.
    html += HtmlTemplate(tr("<tr><td><b>Chipcode:</b></td><td>%1</td></tr><tr><td><b>Fehler:</b></td><td>%2</td>"
                            "</tr><tr><td><b>Zuchtgruppe:</b></td><td>%3</td></tr><tr><td><b>Geburtsgewicht:</b>"
                            "</td><td>%4</td></tr>"))
                .fill({store.stock().getStammExtra(id).chip, store.husbandry().getBemerkung2(id + QLatin1Char('E')),
                       store.breeding().getZuchtgruppeName(m_animal.linie), birthWeight(m_animal)});
    // Purchase rows are added only for an animal without a young key.
    if (m_animal.wid.trimmed().isEmpty())
        html += purchase();
    // The detail table is closed before the rule and the photo row.
    html += HtmlTemplate(tr("</table></td></tr>")).fill() + ruleRow();
    const QString picture = store.stock().getStammPicturePath(id);
    // An empty picture path leaves out the photo row.
    if (!picture.isEmpty())
        html += HtmlTemplate(tr("<tr><td align=\"center\" valign=\"middle\"><img src=\"%1\"/></td></tr>"))
                    .fill({picture});
    return html;
}

// Only an animal that came from elsewhere has a purchase to show.
HtmlFragment DataPageParser::purchase()
{
    const HERKUNFTTIER_ bought = ObjectDataStore::instance().addresses().getHerkunftTier(m_animal.id);
    // A blank euro field leaves the price empty, so no currency text appears alone.
    const QString price = bought.euro.trimmed().isEmpty() ? QString() : bought.euro + QLatin1Char(' ') + currency();
    // The first row is a rule across both columns, which separates the purchase from the base data
    // inside the same table.
    return HtmlTemplate(tr("<tr><td colspan=2><hr></td></tr><tr><td><b>erhalten am:</b></td><td>%2</td></tr><tr><td>"
                           "<b>Preis:</b></td><td>%3</td></tr><tr><td><b>Anmerkungen:</b></td><td>%5</td></tr>"))
        .fill({bought.got, price, bought.bem});
}

HtmlFragment DataPageParser::keeping()
{
    return ruleRow() + HtmlTemplate(tr("<tr><td bgcolor=#FFF0E1><font size=+2><b>Haltung</b></font></td></tr>")).fill()
           + cage() + HtmlTemplate(tr("</table></td></tr>")).fill() + ruleRow() + status();
}

// The animals of the cage whatever their status, the animal itself left out;
// the header stands even when it lives alone.
HtmlFragment DataPageParser::cage()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Each of the two branches below opens a table without closing it, and keeping closes it after
    // cage returns.
    const QString cage = store.stock().getStammField(m_animal.id, StammField::Becken).trimmed();
    if (cage.isEmpty())
        return HtmlTemplate(tr("<tr><td><table border=0 cellpadding=3 cellspacing=1><tr><td bgcolor=#F8FFEA colspan=2>"
                               "<b>Käfig/Becken:</b></td><td bgcolor=#F8FFEA colspan=2>nicht festgelegt</td></tr>"))
            .fill();
    HtmlFragment html = HtmlTemplate(tr("<tr><td><table border=0 width=100% cellpadding=3 cellspacing=1><tr><td><b>"
                                        "Käfig/Becken:</b></td><td colspan=2 align=\"left\"> %1</td></tr><tr><td "
                                        "colspan=4></td></tr>"))
                            .fill({store.cages().getBeckenName(cage)});
    // When no stock animal names the cage, only the cage-name row is written.
    const QList<BECKENTIER_> animals = store.cages().getBeckenStammtiere(cage, true);
    if (animals.isEmpty())
        return html;
    html += HtmlTemplate(tr("<tr><td><b>zusammen mit:</b></td><td><b>Farbschlag</b></td><td><b>Geschlecht</b></td>"
                            "</tr>"))
                .fill();
    const HtmlTemplate row(tr("<tr><td bgcolor=#FFFFFF>%1</td><td bgcolor=#FFFFFF>%2</td><td bgcolor=#FFFFFF>%4</td>"
                              "</tr>"));
    // Ids are compared after simplifying, so the animal itself is left out even when its two ids
    // differ only in white space.
    const QString self = m_animal.id.simplified();
    for (const BECKENTIER_ &mate : animals)
        if (mate.id.simplified() != self)
            html += row.fill({mate.name.simplified(), mate.colour, mate.sex.simplified()});
    return html;
}

HtmlFragment DataPageParser::detailRow(const QString &label, const QString &value)
{
    return HtmlTemplate(tr("<tr><td bgcolor=#FFFFFF colspan=2><b>%1</b></td><td bgcolor=#FFFFFF colspan=2>%2</td>"
                           "</tr>"))
        .fill({label, value});
}

// By the status code: standard with its sub-status, breeding, handed over,
// deceased, or deceased at the buyer's; for sale and unknown codes show no row.
HtmlFragment DataPageParser::status()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString id = m_animal.id;
    // toUInt gives 0 for a field that is not a number, so such a status shows as standard with its
    // sub-status; codes above 4 add no status row.
    const uint code = store.stock().getStammField(id, StammField::Status).trimmed().toUInt();
    HtmlFragment html = HtmlTemplate(tr("<tr><td><table border=0 cellpadding=3 cellspacing=1 width=100%>")).fill();
    const QString label = tr("Status:");
    if (code == 0)
        html += detailRow(label, subStatusName(store.stock().getStammSubStatus(id)));
    else if (code == 1)
        html += detailRow(label, tr("Zucht"));
    else if (code == 2)
        html += detailRow(label, tr("Abgegeben"));
    else if (code == 3)
        html += detailRow(label, tr("Verstorben"));
    else if (code == 4)
        html += detailRow(label, tr("Abgegeben, dort verstorben"));
    // Codes 2 and 4 both show the buyer and the date, but only code 2 shows a price.
    if (code == 2 || code == 4) {
        const ABGABE_ handOver = store.sales().getAbgabe(id, true);
        html += detailRow(tr("Abnehmer:"), store.addresses().getAbnehmerName(handOver.buyer));
        html += detailRow(tr("am:"), handOver.dateText);
        if (code == 2)
            html += HtmlTemplate(tr("<tr><td bgcolor=#FFFFFF colspan=2><b>Preis:</b></td><td bgcolor=#FFFFFF "
                                    "colspan=2>%1 %2</td></tr>"))
                        .fill({handOver.price, currency()});
    }
    // Codes 3 and 4 both show the date of death and its cause.
    if (code == 3 || code == 4) {
        const TOD_ death = store.sales().getTod(id);
        html += detailRow(tr("verstorben am:"), death.dateText);
        html += detailRow(tr("Ursache:"), death.cause);
    }
    return html + HtmlTemplate(tr("</table></td></tr>")).fill();
}

HtmlFragment DataPageParser::condition()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The body size goes into the table raw from its field, followed by ' mm'.
    HtmlFragment html =
        ruleRow() + HtmlTemplate(tr("<tr><td bgcolor=#FFF0E1><font size=+2><b>Kondition</b></font></td></tr>")).fill()
        + HtmlTemplate(tr("<tr><td><table border=0 cellpadding=3 cellspacing=1 width=100%><tr><td><b>Körpergröße:"
                          "</b></td><td colspan=2> %1 mm</td></tr><tr><td colspan=4></td></tr>"))
              .fill({store.stock().getStammField(m_animal.id, StammField::BodySize)})
        + illnesses() + HtmlTemplate(tr("</table></td></tr>")).fill();
    // The remark keeps its text; markup it holds prints as written.
    const QString remark = store.husbandry().getBemerkung(m_animal.id);
    // An empty remark adds no remark table.
    if (!remark.isEmpty())
        html += HtmlTemplate(tr("<tr><td><table border=0 cellpadding=3 cellspacing=1 width=100%>")).fill()
                + HtmlTemplate(tr("<tr><td></td></tr><tr><td><b>Anmerkungen zu Körperbau/Körpermerkmale:</b></td>"
                                  "</tr><tr><td>%1<td></tr>"))
                      .fill({remark})
                + HtmlTemplate(tr("</table></td></tr>")).fill();
    return html;
}

HtmlFragment DataPageParser::illnesses()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The illness tables are opened before they are read.
    store.openKrankheitTables();
    const QList<KRANKHEIT_> found = store.husbandry().getKrankheitenOfTier(m_animal.id);
    // Without illnesses nothing is added, so the condition table shows only the body size.
    if (found.isEmpty())
        return {};
    HtmlFragment html = HtmlTemplate(tr("<tr><td colspan=4><b>Krankheiten:</b></td></tr><tr><td><b>Datum:</b></td>"
                                        "<td><b>Befund</b></td><td><b>Arzt</b></td><td><b>Medikation</b></td></tr>"))
                            .fill();
    const HtmlTemplate row(tr("<tr><td bgcolor=#FFFFFF>%1</td><td bgcolor=#FFFFFF>%2</td><td bgcolor=#FFFFFF>%3</td>"
                              "<td bgcolor=#FFFFFF>%4</td></tr>"));
    // Each row collapses the white space of the finding, the doctor's name looked up by azid, and
    // the medication; the date is shown as stored.
    for (const KRANKHEIT_ &illness : found)
        html += row.fill({illness.dateText, illness.bem.simplified(), store.addresses().getArztName(illness.azid).simplified(),
                          illness.med.simplified()});
    return html;
}

// The parents' coefficient and paths come from the calculator unchanged.
HtmlFragment DataPageParser::inbreeding()
{
    const ELTERN_ parents = ObjectDataStore::instance().pedigree().getEltern(m_animal.id);
    HtmlFragment html =
        ruleRow()
        + HtmlTemplate(tr("<tr><td bgcolor=#FFF0E1><font size=+2><b>Inzuchtkoeffizient</b></font></td></tr>")).fill()
        + HtmlTemplate(tr("<tr><td><table border=0 cellpadding=3 cellspacing=1 width=100%><tr><td>")).fill();
    // If either parent is unknown, the message takes the place of the calculation.
    if (isUnknownParent(parents.mother) || isUnknownParent(parents.father)) {
        html += HtmlTemplate(tr("Aufgrund fehlender Ahnendaten kann kein Inzuchtkoeffizient errechnet werden!")).fill();
    } else {
        // The calculator is built with the mother and father and then run with the same pair, and
        // only its HTML report is used.
        InzCalc calculator(parents.mother, parents.father);
        calculator.calculate(parents.mother, parents.father);
        html += HtmlFragment::inbreedingBlock(calculator.htmlReport());
    }
    return html + HtmlTemplate(tr("</td></tr></table></td></tr>")).fill();
}

// The picture row stands even when the chart could not be saved; the chart says so itself.
HtmlFragment DataPageParser::pedigree()
{
    {
        // The chart lives in its own block, so it is destroyed right after saving and before the
        // picture row is built.
        Genicus chart;
        chart.saveImage(m_animal.id);
    }
    // The image source comes from Genicus::imagePath(), which takes no animal key.
    return ruleRow()
           + HtmlTemplate(tr("<tr><td><table width=100% cellspacing=1 cellpadding=3><tr><td bgcolor=#FFF0E1><font "
                             "size=+2><b>Stammbaum</b></font></td></tr><tr><td><center><img src=\"%2\"/></center></td>"
                             "</tr></table></td></tr>"))
                 .fill({Genicus::imagePath()});
}
