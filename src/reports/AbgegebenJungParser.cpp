/*
 * Writes the sheet of young animals handed over as HTML: head opens the page and the list, section
 * fills the rows, and closing ends the list. head, section and closing each build a fresh
 * ListDocument from listDocument(), so all three parts share the same columns. section reads every
 * young row and replaces each buyer key with the buyer's name. It keeps the young with a hand-over
 * date or a buyer, sorts them by buyer name and groups them by hand-over year, and m_year decides
 * which year groups are shown.
 */
#include "AbgegebenJungParser.h"

#include "COLORDATA_.h"
#include "HtmlTemplate.h"
#include "ListDocument.h"
#include "NameOrder.h"
#include "ObjectDataStore.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "YoungByYearList.h"

#include <QHash>

AbgegebenJungParser::AbgegebenJungParser(int width, const QString &year)
    : ReportSheet(width), m_year(YoungByYearList::yearValue(year))
{
    // build() runs in the body, after the initializer list has set m_year, so every part it builds
    // can already read the chosen year.
    build();
}

QString AbgegebenJungParser::forChoice(const SheetChoice &choice)
{
    // The sheet is built in a temporary that is passed a width of -1, and only its HTML text is
    // kept.
    return AbgegebenJungParser(-1, YoungByYearList::yearText(choice)).htmlText();
}

HtmlFragment AbgegebenJungParser::head()
{
    // Only a year value of -1 adds the subtitle line under the heading; any other year value
    // leaves the heading alone.
    const HtmlFragment subtitle = m_year == -1 ? HtmlTemplate(tr("<br>- eine Übersicht -")).fill() : HtmlFragment();
    return HtmlTemplate(tr("<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>Abgegebene "
                           "Jungtiere - eine Übersicht</title></head><body><table width=%1 border=0 bgcolor=#FFFFFF>"
                           "<tr><td><table width=100% bgcolor=#E2E2E2 border=0 width=100%><tr><td align=\"center\">"
                           "<font size=+2>Abgegebene Jungtiere</font>%2</td></tr></table></td></tr>"))
               .fill({widthText(width()), subtitle})
           + listDocument().opening();
}

ListDocument AbgegebenJungParser::listDocument() const
{
    return ListDocument(YoungByYearList::look(),
                        {{.caption = tr("geboren")}, {.caption = tr("Name")}, {.caption = tr("Geschlecht")},
                         {.caption = tr("Farbschlag")}, {.caption = tr("Preis")}, {.caption = tr("Abgabedatum")},
                         {.caption = tr("Abnehmer")}});
}

// A young counts when it has a hand-over date or a buyer that exists; the
// young come in the order of their buyer's name, each buyer looked up once.
HtmlFragment AbgegebenJungParser::section(int)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QHash<QString, QString> buyers;
    // Caches each buyer key's name so each distinct key costs one store lookup; for example, five
    // young sold to key "A7" call getAbnehmerName once. An empty key maps to an empty name without
    // any lookup.
    const auto buyerName = [&](const QString &key) {
        auto found = buyers.constFind(key);
        if (found == buyers.constEnd())
            found = buyers.insert(key, key.isEmpty() ? QString() : store.addresses().getAbnehmerName(key).simplified());
        return *found;
    };
    QList<JUNGTIER_> handedOver;
    for (JUNGTIER_ &young : store.litters().getJungtierRows()) {
        // The key is overwritten with the simplified name, so the test below checks the name. A
        // key whose name comes back empty or blank does not count as a buyer.
        young.abnehmer = buyerName(young.abnehmer);
        if (!young.handOverText.isEmpty() || !young.abnehmer.isEmpty())
            handedOver.append(young);
    }
    // Sorting happens before grouping, so the rows arrive at byYear already in buyer-name order.
    handedOver = NameOrder::sortedBy(handedOver, [](const JUNGTIER_ &young) { return young.abnehmer; });

    ListDocument list = listDocument();
    const QString none = tr("keine Angabe");
    // QMap keeps its keys ascending, so the year groups are written from the earliest year onward.
    const QMap<int, QList<JUNGTIER_>> years = YoungByYearList::byYear(handedOver, &JUNGTIER_::handOver);
    for (auto it = years.cbegin(); it != years.cend(); ++it) {
        // shows() compares each group's year with m_year, and groups it rejects get neither a
        // label nor rows.
        if (!YoungByYearList::shows(it.key(), m_year))
            continue;
        // The 'keine Angabe' text goes to label together with the year key.
        list.addGroup(YoungByYearList::label(it.key(), none));
        for (const JUNGTIER_ &young : it.value()) {
            list.addRow({young.birthText, young.name, young.sex, store.litters().getJungtierColor(young.tid).namesText,
                         young.ex3, young.handOverText, young.abnehmer});
            // Each written row is reported to the sheet through rowBuilt.
            rowBuilt();
        }
    }
    // Only the rows are returned, because the list's opening comes from head and its closing from
    // closing.
    return list.takeBody();
}

HtmlFragment AbgegebenJungParser::closing()
{
    return listDocument().closing();
}

#include "moc_AbgegebenJungParser.cpp"
