/*
 * Builds the data sheet of one litter in three sections after the title. litterData shows the
 * date, designation and size. parents shows both parents from the export store's records.
 * youngRows shows one row per young with its buyer and address. Each section reads again by
 * m_litterId from the store, so the sections share only that key.
 */
#include "WurfSheetParser.h"

#include "ABSTAMMUNG_.h"
#include "ADRESSE_.h"
#include "AlternatingRows.h"
#include "COLORDATA_.h"
#include "Clock.h"
#include "DateArithmetic.h"
#include "HtmlTemplate.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreExport.h"
#include "StoreLitters.h"
#include "WURFTEXT_.h"
#include "WURF_.h"

WurfSheetParser::WurfSheetParser(int width, const QString &litterId) : ReportSheet(width), m_litterId(litterId)
{
    build();
}

HtmlFragment WurfSheetParser::head()
{
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Wurf</title></head>"
                           "<body><table width=%1 border=0 bgcolor=#FFFFFF><tr><td><table bgcolor=#FFFFFF border=0 "
                           "width=100%><tr><td bgcolor=#F1F1F8 align=\"center\"><font size=+2>Wurf-Datenblatt</font>"
                           "</td></tr></table></td></tr>"))
               .fill({widthText(width())})
           + HtmlTemplate(tr("<tr><td><hr></td></tr>")).fill();
}

HtmlFragment WurfSheetParser::section(int index)
{
    // Index 0 gives the litter data and index 1 the parents. Every higher index gives the young
    // rows.
    switch (index) {
    case 0:
        return litterData();
    case 1:
        return parents();
    default:
        return youngRows();
    }
}

HtmlFragment WurfSheetParser::closing()
{
    return HtmlTemplate(tr("</table>")).fill();
}

// The designation carries the litter's own year, so an old litter printed
// today keeps its year; a litter without a date takes today's.
HtmlFragment WurfSheetParser::litterData()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const WURF_ litter = store.litters().getWurf(m_litterId);
    const QString designation = store.litters().getWurfText(m_litterId).bez.trimmed();
    const QDate date = parseDate(litter.dateText);
    // A litter dated in 2019 with designation "A" prints "A - 2019". An empty designation prints
    // "---" with no year.
    const int year = date.isValid() ? date.year() : Clock::today().year();
    const QString designationText =
        designation.isEmpty() ? tr("---") : designation + QStringLiteral(" - ") + QString::number(year);
    // The details cell holds the litter size text from the litters store.
    return HtmlTemplate(tr("<tr><td><table width=100% border=0 cellpadding=2 cellspacing=2><tr><td width=150><font "
                           "size=+1><b>Wurftag:</b></font></td><td align=\"left\"><font size=+1>%1</font></td></tr><tr>"
                           "<td width=150><font size=+1><b>Wurfbezeichnung:</b></font></td><td align=\"left\"><font "
                           "size=+1>%2</font></td></tr><tr><td><font size=+1><b>Details:</b></font></td><td><font "
                           "size=+1>%3</font></td></tr>"))
               .fill({litter.dateText, designationText, store.litters().getWurfStaerkeText(m_litterId)})
           + HtmlTemplate(tr("</table><br>")).fill() + HtmlTemplate(tr("<hr><br>")).fill();
}

HtmlFragment WurfSheetParser::parents()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const WURF_ litter = store.litters().getWurf(m_litterId);
    // An unknown litter, shown by an empty id, skips both parent lookups. Its parent cells print
    // empty.
    const bool found = !litter.id.isEmpty();
    const ABSTAMMUNG_ mother = found ? store.exports().getTierAbstammungRecord(litter.mother) : ABSTAMMUNG_();
    const ABSTAMMUNG_ father = found ? store.exports().getTierAbstammungRecord(litter.father) : ABSTAMMUNG_();
    // Row one pairs the two names; the rows below pair sex, birth text and colour names, mother on
    // the left and father on the right.
    return HtmlTemplate(tr("<tr><td><table width=100% border=o cellpadding=2 cellspacing=2><tr><td><font size=+1><b>"
                           "Eltern:</b></font></td><td>%1</td><td><b>x</b></td><td>%2</td><td></td></tr>"))
               .fill({mother.name, father.name})
           + HtmlTemplate(tr("<tr><td></td><td>%1</td><td></td><td>%2</td><td></td></tr><tr><td></td><td>%3</td><td>"
                             "</td><td>%4</td><td></td></tr><tr><td></td><td>%5</td><td></td><td>%6</td><td></td>"
                             "</tr>"))
                 .fill({mother.sex, father.sex, mother.birthText, father.birthText, mother.colorNames,
                        father.colorNames})
           + HtmlTemplate(tr("</table></td></tr><tr><td><hr></td></tr>")).fill();
}

// The young in the order they were entered; a buyer's address as a small table.
HtmlFragment WurfSheetParser::youngRows()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    HtmlFragment html =
        HtmlTemplate(tr("<tr><td><table width=100% border=0 cellspacing=0 cellpadding=2><tr><td colspan=9><font "
                        "size=+1><b>Jungtiere:</b></font></td></tr><tr><td colspan=9></td></tr><tr><td><b>ZB-Nr.</b>"
                        "</td><td><b>Name</b></td><td><b>Rasse</b></td><td><b>Farbe</b></td><td><b>m/w</b></td><td>"
                        "<b>Abgabedatum</b></td><td><b>Abnehmer</b></td><td><b>Anschrift</b></td><td><b>Preis [%1]"
                        "</b></td></tr>"))
            .fill({ProgramSettings::instance().readString(SettingId::Curry)});
    AlternatingRows rows(tr("<tr bgcolor=#FFE8DD><td>%0</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td>"
                            "<td>%7</td><td>%8</td><td>%9</td></tr>"),
                         tr("<tr><td>%0</td><td>%2</td><td>%3</td><td>%4</td><td>%5</td><td>%6</td><td>%7</td><td>"
                            "%8</td><td>%9</td></tr>"));
    // The address cell puts the street on one line and the postcode and town on the next.
    const HtmlTemplate addressTable(tr("<table border=0 cellpadding=0 cellspacing=0><tr><td>%1</td></tr><tr><td>%2 %3"
                                       "</td></tr></table>"));
    const QString unknown = tr("unbekannt");
    // Young are printed in the order getJungtierIds returns their keys.
    for (const QString &key : store.litters().getJungtierIds(m_litterId)) {
        const JUNGTIER_ young = store.litters().getJungtier(key);
        const COLORDATA_ colour = store.litters().getJungtierColorPlain(key);
        const QString handOver = userDateText(young.handOver);
        const QString buyer = young.abnehmer.trimmed();
        // The buyer is matched by name, not by key. A blank buyer gets an empty address without a
        // lookup.
        const ADRESSE_ address = buyer.isEmpty() ? ADRESSE_() : store.addresses().getAbnehmerByName(buyer);
        // The address's display name is used when it has one; otherwise the stored buyer text
        // prints.
        const QString buyerName = address.displayName.trimmed().isEmpty() ? buyer : address.displayName.trimmed();
        // Only when street, postcode and town are all blank does the address cell say unknown.
        const bool noAddress = address.strasse.trimmed().isEmpty() && address.plz.trimmed().isEmpty()
                               && address.ort.trimmed().isEmpty();
        const HtmlFragment addressCell =
            noAddress ? HtmlTemplate(QStringLiteral("%1")).fill({unknown})
                      : addressTable.fill({address.strasse.trimmed(), address.plz.trimmed(), address.ort.trimmed()});
        // A hand-over text that does not start with a digit prints blank. An empty buyer prints
        // unknown, and the price prints as its stored text.
        html += rows.next({young.colorAdd.trimmed(), young.name.trimmed(), colour.rasse, colour.farbe,
                           young.sex.trimmed(), handOver.isEmpty() || !handOver.at(0).isDigit() ? QString() : handOver,
                           buyerName.isEmpty() ? unknown : buyerName, addressCell, young.ex3.trimmed()});
        // rowBuilt is called once per young.
        rowBuilt();
    }
    return html;
}

#include "moc_WurfSheetParser.cpp"
