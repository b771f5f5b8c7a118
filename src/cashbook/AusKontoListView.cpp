/*
 * Lists the purchase and expense bookings of a period, optionally narrowed to one category, and
 * sums their prices into the total label. The base list view calls fill to load rows, runDialog to
 * add or edit through AusKontoDlg, and deleteBooking to remove a purchase through KassenBuchung. A
 * store follower calls reload whenever the Kassen, Herkunft, Arzt or ExtraAdresse table groups
 * change, so the articles and partner names shown stay current.
 */
#include "AusKontoListView.h"

#include "AUSGABE_.h"
#include "AnzeigeDataField.h"
#include "AusKontoDlg.h"
#include "BESTAND_.h"
#include "KassenBuchung.h"
#include "EINNAHME_.h"
#include "FollowStore.h"
#include "KassenAmount.h"
#include "KassenMainView.h"
#include "MessageBoxes.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"

#include <QHash>
#include <QLabel>

AusKontoListView::AusKontoListView(QWidget *parent)
    : KassenBuchungListView(parent, tr("Verkäufer"), tr("Gesamtausgaben:  "),
                            QStringLiteral("color: black;background-color: white;border: 2px solid red;"
                                           "border-radius: 4px;padding: 4px;"),
                            true)
{
    // The total starts at 0.00 with the currency from the settings, HTML-escaped because the label
    // renders rich text.
    m_total->setText(QStringLiteral("<html><b>0.00</b> %1</html>")
                         .arg(ProgramSettings::instance().readString(SettingId::Curry).toHtmlEscaped()));
    setFollower(followStore(this, ObjectDataStore::instance(),
                            {store::TableGroup::Kassen, store::TableGroup::Herkunft, store::TableGroup::Arzt,
                             store::TableGroup::ExtraAdresse},
                            [this] { reload(); }));
}

void AusKontoListView::fill(const BookingPeriod &period, const QString &category, bool)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Articles are indexed by id once, so each booking's category and designation cost one hash
    // lookup; a booking whose article is not found gets a default-constructed POSTEN_.
    QHash<QString, POSTEN_> articles;
    for (const POSTEN_ &article : store.cashBook().getPostenRows())
        articles.insert(article.id, article);
    // Partner names are cached per handler key, so each distinct seller is looked up in the
    // address store only once per fill.
    QHash<QString, QString> sellers;
    const QString correction = tr("KORREKTURBUCHUNG");
    qint64 total = 0;
    QList<QList<QStandardItem *>> rows;
    // The store query is narrowed by datePrefix, and contains rechecks each date, so only bookings
    // inside the period are listed and summed.
    for (const AUSGABE_ &booking : store.cashBook().getAusgabeRows(datePrefix(period))) {
        if (!period.contains(booking.date))
            continue;
        const POSTEN_ article = articles.value(booking.posid);
        if (!category.isEmpty() && article.kat != category)
            continue;
        QString partner = correction;
        // A correction booking has no seller and shows the translated correction marker in the
        // partner column instead.
        if (!booking.korr) {
            auto known = sellers.find(booking.handler);
            if (known == sellers.end())
                known = sellers.insert(booking.handler, store.addresses().getPartnerName(booking.handler));
            partner = *known;
        }
        rows.append(rowCells(booking.date, booking.datum, article.kat, article.bez, booking.menge, booking.preis,
                             partner, booking.id));
        // The total is summed in stored hundredths, not as text or floating point, so it stays
        // exact: prices 12.50 and 3.25 add 1250 + 325 = 1575, shown as 15.75.
        total += KassenAmount::stored(booking.preis);
    }
    showRows(rows);
    m_total->setText(QStringLiteral("<html><b>%1</b> %2</html>")
                         .arg(KassenAmount::text(total),
                              ProgramSettings::instance().readString(SettingId::Curry).toHtmlEscaped()));
}

void AusKontoListView::runDialog(const QString &id)
{
    AusKontoDlg dialog(this, id);
    dialog.exec();
}

void AusKontoListView::deleteBooking(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    KassenBuchung buchung(store);
    const AUSGABE_ booking = store.cashBook().getAusgabe(id);
    // A purchase with an own-consumption counter-booking asks to delete both. Otherwise the
    // article's stock minus this purchase's quantity is checked: with a stock of 2.00 and a
    // purchase of 5.00, 200 - 500 = -300, and the warning shows -3.00.
    if (!buchung.counterOf(booking).isEmpty()) {
        // Used up at once, it never reached the stock: the pair goes, the stock stays.
        const int answer = MessageBoxes::question(
            this, tr("Sofortverbrauch..."),
            tr("Zu diesem Einkauf gehört die automatische Gegenbuchung des Sofortverbrauchs.\n\nSollen beide "
               "Buchungen gelöscht werden?"),
            {tr("&Ja, beide löschen"), tr("&Abbrechen")});
        // Any answer other than the first button cancels the delete.
        if (answer != 0)
            return;
    } else {
        const qint64 left =
            KassenAmount::stored(store.cashBook().getBestand(booking.posid).menge) - KassenAmount::stored(booking.menge);
        if (left < 0
            && MessageBoxes::warning(this, tr("Bestand..."),
                                     tr("Nach dem Löschen dieses Einkaufs wäre der Bestand des Artikels kleiner als "
                                        "Null (%1).\n\nTrotzdem löschen?")
                                         .arg(KassenAmount::text(left)),
                                     {tr("&Ja"), tr("&Nein")})
                   != 0)
            return;
    }
    // Reached only when the user agreed or no question was needed.
    buchung.deletePurchase(id);
}

int AusKontoListView::cardKind() const
{
    return AnzeigeDataField::Expense;
}

QString AusKontoListView::showMissingTitle() const
{
    return tr("Welche Ausgabe...");
}

QString AusKontoListView::showMissingText() const
{
    return tr("Welche Ausgabe soll angezeigt werden?\n\nBitte markieren Sie den Eintrag, den Sie betrachten wollen.");
}

#include "moc_AusKontoListView.cpp"
