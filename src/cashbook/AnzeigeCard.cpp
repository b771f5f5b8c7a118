/*
 * Builds the rich text of an info card for one cash-book record. html dispatches on the kind to
 * one of four builders. Each builder reads its records from the store by key and formats
 * quantities with the article's unit and amounts with the configured currency. It then hands a
 * picture, a heading and ordered label/value pairs to card, which fills two static HTML templates,
 * one row per pair.
 */
#include "AnzeigeCard.h"

#include "AUSGABE_.h"
#include "AppPaths.h"
#include "AnzeigeDataField.h"
#include "BESTAND_.h"
#include "EINNAHME_.h"
#include "HtmlTemplate.h"
#include "KassenOrderRule.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

// This struct only gives tr() the AnzeigeDataField translation context, so the card texts are
// looked up under that class.
struct AnzeigeCardTexts
{
    Q_DECLARE_TR_FUNCTIONS(AnzeigeDataField)
};

QString withUnit(const QString &quantity, const POSTEN_ &article)
{
    // For example, quantity "12" and suffix "kg" give "12 kg".
    return quantity + QLatin1Char(' ') + article.suffix;
}

QString withCurrency(const QString &amount)
{
    // The currency setting is read on every call, so a changed setting shows on the next card.
    return amount + QLatin1Char(' ') + ProgramSettings::instance().readString(SettingId::Curry);
}

// The folder's picture, or the program's own where the folder has none.
QString picture(const QString &folder, const QString &name)
{
    const QString file = folder + name;
    // Falls back to the program's resource folder whenever no such file exists in the given
    // folder.
    return QFileInfo::exists(file) ? file : QStringLiteral(":/quiek/icons/") + name;
}

QString yesNo(bool yes)
{
    return yes ? AnzeigeCardTexts::tr("ja") : AnzeigeCardTexts::tr("nein");
}

QString bookingKind(bool correction)
{
    return correction ? AnzeigeCardTexts::tr("Korrekturbuchung") : AnzeigeCardTexts::tr("Standard");
}

} // namespace

QString AnzeigeCard::html(const QString &key, int kind)
{
    switch (kind) {
    case AnzeigeDataField::Article:
        return article(key);
    case AnzeigeDataField::Consumption:
        return consumption(key);
    case AnzeigeDataField::Expense:
        return expense(key);
    case AnzeigeDataField::Stock:
        return stock(key);
    default:
        // An unknown kind gives an empty card.
        return QString();
    }
}

QString AnzeigeCard::article(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const POSTEN_ article = store.cashBook().getPosten(id);
    // The stock record shares the article's ID as its key.
    const BESTAND_ stock = store.cashBook().getBestand(id);
    return card(picture(AppPaths::instance().iconsDir(), QStringLiteral("posten_picer.xpm")), AnzeigeCardTexts::tr("Posten/Artikel:"),
                {{AnzeigeCardTexts::tr("Bezeichnung:"), article.bez},
                 {AnzeigeCardTexts::tr("Kategorie:"), article.kat},
                 {AnzeigeCardTexts::tr("aktueller Bestand:"), withUnit(stock.menge, article)},
                 {AnzeigeCardTexts::tr("aktueller Wert:"), withCurrency(stock.wert)},
                 {AnzeigeCardTexts::tr("Standardpreis:"),
                  withUnit(article.menge, article) + QStringLiteral(" / ") + withCurrency(article.preis)},
                 {AnzeigeCardTexts::tr("bevorzugter Händler:"), store.addresses().getPartnerName(article.haendler)},
                 {AnzeigeCardTexts::tr("Bemerkungen:"), article.desc.simplified()},
                 {AnzeigeCardTexts::tr("Nachbestellen?"), yesNo(article.nach.trimmed().toDouble() != 0)}});
}

QString AnzeigeCard::consumption(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const EINNAHME_ booking = store.cashBook().getEinnahme(id);
    const POSTEN_ article = store.cashBook().getPosten(booking.posid);
    // For the user's own consumption, that text replaces the customer's name, and no customer
    // lookup is done.
    const QString customer =
        booking.verbrauch ? AnzeigeCardTexts::tr("eigener Verbrauch") : store.addresses().getAbnehmerName(booking.kunde);
    return card(picture(AppPaths::instance().pixDir(), QStringLiteral("verbrauch.xpm")), AnzeigeCardTexts::tr("Verbrauch/Verkauf:"),
                {{AnzeigeCardTexts::tr("Buchungsdatum:"), booking.datum},
                 {AnzeigeCardTexts::tr("Bezeichnung:"), article.bez},
                 {AnzeigeCardTexts::tr("Kategorie:"), article.kat},
                 {AnzeigeCardTexts::tr("Menge:"), withUnit(booking.menge, article)},
                 {AnzeigeCardTexts::tr("Preis:"), withCurrency(booking.preis)},
                 {AnzeigeCardTexts::tr("Kunde:"), customer},
                 {AnzeigeCardTexts::tr("Buchungsart:"), bookingKind(booking.korr)},
                 {AnzeigeCardTexts::tr("Kommentar:"), booking.desc.simplified()}});
}

QString AnzeigeCard::expense(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const AUSGABE_ booking = store.cashBook().getAusgabe(id);
    const POSTEN_ article = store.cashBook().getPosten(booking.posid);
    return card(picture(AppPaths::instance().pixDir(), QStringLiteral("delete_nk_pic.xpm")), AnzeigeCardTexts::tr("Einkauf/Ausgabe:"),
                {{AnzeigeCardTexts::tr("Buchungsdatum:"), booking.datum},
                 {AnzeigeCardTexts::tr("Bezeichnung:"), article.bez},
                 {AnzeigeCardTexts::tr("Kategorie:"), article.kat},
                 {AnzeigeCardTexts::tr("Menge:"), withUnit(booking.menge, article)},
                 {AnzeigeCardTexts::tr("Preis:"), withCurrency(booking.preis)},
                 {AnzeigeCardTexts::tr("Händler:"), store.addresses().getPartnerName(booking.handler)},
                 {AnzeigeCardTexts::tr("Buchungsart:"), bookingKind(booking.korr)},
                 {AnzeigeCardTexts::tr("Kommentar:"), booking.desc.simplified()}});
}

QString AnzeigeCard::stock(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const BESTAND_ stock = store.cashBook().getBestand(id);
    const POSTEN_ article = store.cashBook().getPosten(id);
    // Both flags come from KassenOrderRule: automatic reordering from the article alone, an open
    // order from the article together with the current stock quantity.
    const bool reorder = KassenOrderRule::reorders(article);
    const bool ordered = KassenOrderRule::isOpenOrder(article, stock.menge);
    return card(picture(AppPaths::instance().pixDir(), QStringLiteral("bestand_pic.xpm")), AnzeigeCardTexts::tr("Bestand:"),
                {{AnzeigeCardTexts::tr("Bezeichnung:"), article.bez},
                 {AnzeigeCardTexts::tr("Kategorie:"), article.kat},
                 {AnzeigeCardTexts::tr("Bestand:"), withUnit(stock.menge, article)},
                 {AnzeigeCardTexts::tr("Wert:"), withCurrency(stock.wert)},
                 {AnzeigeCardTexts::tr("Verrechnungswert:"), withCurrency(QString::number(stock.unitValue, 'f', 2))},
                 {AnzeigeCardTexts::tr("Automatisch nachbestellen?"), yesNo(reorder)},
                 {AnzeigeCardTexts::tr("Mindestbestand:"), article.mindest},
                 {AnzeigeCardTexts::tr("Offene Bestellung?"), yesNo(ordered)}});
}

QString AnzeigeCard::card(const QString &picture, const QString &heading, const Lines &lines)
{
    // The templates are built once and reused. In the head, %1 is the picture path and %2 the
    // heading, and it opens the table that the rows fill.
    static const HtmlTemplate head(QStringLiteral("<table><tr><td><img src=\"%1\"></td>"
                                                  "<td><b><font size=\"+2\">%2</font></b></td></tr></table><hr><table>"));
    static const HtmlTemplate line(QStringLiteral("<tr><td><b>%1</b></td><td>%2</td></tr>"));
    HtmlFragment html = head.fill({picture, heading});
    // Rows appear in the order the builder listed them.
    for (const auto &[label, value] : lines)
        html += line.fill({label, value});
    // Closes the table opened at the end of the head template.
    return html.html() + QStringLiteral("</table>");
}
