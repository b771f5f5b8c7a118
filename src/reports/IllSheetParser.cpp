/*
 * Builds the illness record of one stock animal as HTML through ReportSheet's head, section and
 * closing parts. The head names the animal and opens a four-column list. The single section adds
 * one row per illness, in the order the store returns them. The closing ends the list. Each part
 * makes its own ListDocument from listDocument(), so the opening, body and closing share one look
 * and one set of columns.
 */
#include "IllSheetParser.h"

#include "Clock.h"
#include "DateArithmetic.h"
#include "HtmlTemplate.h"
#include "KRANKHEIT_.h"
#include "ListDocument.h"
#include "MEDIKATION_.h"
#include "ObjectDataStore.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"

IllSheetParser::IllSheetParser(int width, const QString &animalId) : ReportSheet(width), m_animalId(animalId)
{
    // build() is called only after m_animalId is set, and head() and section() both read that id.
    build();
}

HtmlFragment IllSheetParser::head()
{
    // simplified() collapses runs of whitespace in the stored name before it goes into the title
    // cell.
    const QString name = ObjectDataStore::instance().stock().getStammField(m_animalId, StammField::Name).simplified();
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Krankenakte</title>"
                           "</head><body><table bgcolor=#FFFFFF width=%1><tr><td><table bgcolor=#FFFFFF border=0 "
                           "width=100% align=\"center\"><tr bgcolor=#EEEEEE><td><font size=+3>Krankenakte von %2</td>"
                           "</tr></table></td></tr>"))
               .fill({widthText(width()), name})
           + listDocument().opening();
}

// Rows light blue and white, in turn.
ListDocument IllSheetParser::listDocument() const
{
    ListDocument::Look look = ListDocument::sheetLook();
    look.belowHead += QStringLiteral("<tr><td></td></tr>");
    look.table = QStringLiteral("<tr><td><table width=100% border=0 cellpadding=3 cellspacing=2>");
    look.firstColour = QStringLiteral("\"#e2eaff\"");
    look.secondColour = QStringLiteral("white");
    return ListDocument(look, {{.caption = tr("Datum"), .width = QStringLiteral("20%")},
                               {.caption = tr("Befund"), .width = QStringLiteral("30%")},
                               {.caption = tr("Arzt"), .width = QStringLiteral("20%")},
                               {.caption = tr("Medikation"), .width = QStringLiteral("30%")}});
}

// A treatment that still runs after today adds its end to the date.
HtmlFragment IllSheetParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // The illness tables are opened before the husbandry and address lookups below read them.
    store.openKrankheitTables();
    ListDocument list = listDocument();
    const QDate today = Clock::today();
    for (const KRANKHEIT_ &illness : store.husbandry().getKrankheitenOfTier(m_animalId)) {
        QString date = userDateText(illness.date);
        const int days = store.husbandry().getMedikation(illness.id).dauer;
        // Example: an illness on the 1st treated for 10 days, seen on the 5th, ends on the 11th,
        // which is after today, so the cell reads the 1st, a dash and the 11th. A duration below 1
        // or an invalid date leaves the date alone.
        if (days >= 1 && illness.date.isValid() && illness.date.addDays(days) > today)
            date += QStringLiteral("-\n") + userDateText(illness.date.addDays(days));
        list.addRow({date.trimmed(), illness.bem.trimmed(), store.addresses().getArztName(illness.azid).trimmed(),
                     illness.med.trimmed()});
        rowBuilt();
    }
    // Only the body goes back here, because head() adds the list's opening and closing() its
    // closing.
    return list.takeBody();
}

HtmlFragment IllSheetParser::closing()
{
    return listDocument().closing();
}

#include "moc_IllSheetParser.cpp"
