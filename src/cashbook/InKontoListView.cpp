/*
 * Lists the issue bookings of a period, optionally limited to one category, as rows with their
 * partner and a total line. fill reads article and buyer names, filters the bookings and sums all
 * prices and the own-use part. Income is the difference between the two. Bookings are changed
 * through InKontoDlg and deleted through KassenBuchung::deleteIssue. A counter-booking created for
 * a purchase that was used up at once is never opened in the dialog, and the delete question warns
 * that its purchase goes with it. The follower reloads the list on changes to the cash-book and
 * buyer tables.
 */
#include "InKontoListView.h"

#include "AnzeigeDataField.h"
#include "KassenBuchung.h"
#include "EINNAHME_.h"
#include "FollowStore.h"
#include "InKontoDlg.h"
#include "KassenAmount.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "MessageBoxes.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"
#include "TextWidth.h"

#include <QHash>
#include <QLabel>

InKontoListView::InKontoListView(QWidget *parent)
    : KassenBuchungListView(parent, tr("Kunde"), tr("Gesamteinahmen/Verbrauch:  "),
                            QStringLiteral("color: black;background-color: white;border: 2px solid green;"
                                           "border-radius: 4px;padding: 4px;"),
                            false)
{
    // Store changes in the cash-book or buyer groups reload the list.
    setFollower(followStore(this, ObjectDataStore::instance(), {store::TableGroup::Kassen, store::TableGroup::Abnehmer},
                            [this] { reload(); }));
}

void InKontoListView::fill(const BookingPeriod &period, const QString &category, bool byRange)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QHash<QString, POSTEN_> articles;
    // The articles are indexed by id once, so each booking finds its category and name without
    // another store read.
    for (const POSTEN_ &article : store.cashBook().getPostenRows())
        articles.insert(article.id, article);
    QHash<QString, QString> buyers;
    const QString correction = tr("KORREKTURBUCHUNG");
    const QString ownUse = tr("eigener Verbrauch");
    qint64 total = 0;
    qint64 own = 0;
    QList<QList<QStandardItem *>> rows;
    // The date prefix narrows what is read from the store. period.contains then drops anything
    // still outside the exact period.
    for (const EINNAHME_ &booking : store.cashBook().getEinnahmeRows(datePrefix(period))) {
        if (!period.contains(booking.date))
            continue;
        const POSTEN_ article = articles.value(booking.posid);
        // A booking whose article is unknown gets an empty default article. With a category
        // chosen, its empty category never matches, so it is left out.
        if (!category.isEmpty() && article.kat != category)
            continue;
        // The partner column takes the correction mark first, then own use, and only otherwise the
        // buyer's name.
        QString partner = booking.korr ? correction : booking.verbrauch ? ownUse : QString();
        if (partner.isEmpty() && !booking.kunde.isEmpty()) {
            auto known = buyers.find(booking.kunde);
            // Each buyer's name is looked up once and cached by id for later bookings.
            if (known == buyers.end())
                known = buyers.insert(booking.kunde, store.addresses().getAbnehmerName(booking.kunde));
            partner = *known;
        }
        rows.append(rowCells(booking.date, booking.datum, article.kat, article.bez, booking.menge, booking.preis,
                             partner, booking.id));
        // Every booking adds to the total. Only own use adds to the own part. For example, a 30.00
        // sale and 10.00 own use give 40.00 total, 10.00 own use and 30.00 income.
        const qint64 price = KassenAmount::stored(booking.preis);
        total += price;
        if (booking.verbrauch)
            own += price;
    }
    showRows(rows);
    const QString currency = ProgramSettings::instance().readString(SettingId::Curry);
    // One category without a range gives a plain-text line with the currency as it is. Every other
    // case gives rich text with the currency HTML-escaped.
    const bool plain = !category.isEmpty() && !byRange;
    const QString line =
        plain ? tr("%1 %2 (Gesamt), davon %3 %4 (eigener Verbrauch) und %5 %6 (Einnahmen)")
              : tr("<nobr><font size=+1><b>%1 %2</b></font> (Gesamt),  davon <font color=red><b>%3</b></font> %4 "
                   "(eigener Verbrauch) und <font color=blue><b>%5</b></font> %6 (Einnahmen)</nobr>");
    m_total->setTextFormat(plain ? Qt::PlainText : Qt::RichText);
    const QString unit = plain ? currency : currency.toHtmlEscaped();
    m_total->setText(line.arg(KassenAmount::text(total), unit, KassenAmount::text(own), unit,
                              KassenAmount::text(total - own), unit));
    TextWidth::atLeast(m_total); // the sums stay whole; the window grows to them
}

void InKontoListView::runDialog(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // A booking that purchaseOf links to a purchase is refused here. An empty id opens the dialog
    // for a new booking.
    if (!id.isEmpty() && !KassenBuchung(store).purchaseOf(store.cashBook().getEinnahme(id)).isEmpty()) {
        // The counter-booking follows its purchase; changed alone, the pair would no longer match.
        MessageBoxes::information(this, tr("Sofortverbrauch..."),
                                  tr("Diese Buchung ist die automatische Gegenbuchung eines Einkaufs mit "
                                     "Sofortverbrauch.\n\nBitte bearbeiten Sie den Einkauf im Bereich "
                                     "Einkauf/Ausgaben; die Gegenbuchung folgt ihm."));
        return;
    }
    InKontoDlg dialog(this, id);
    dialog.exec();
}

QString InKontoListView::deleteQuestion(const QString &id)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    // Bookings that are not linked to a purchase get the base class's usual question.
    if (KassenBuchung(store).purchaseOf(store.cashBook().getEinnahme(id)).isEmpty())
        return KassenBuchungListView::deleteQuestion(id);
    return tr("Sie beabsichtigen die automatische Gegenbuchung eines Einkaufs mit Sofortverbrauch zu löschen!\n"
              "Der Einkauf wird mit ihr gelöscht.\nDiese Daten sind unwiderruflich verloren!\nTrotzdem löschen?");
}

// The goods come back: a sale at the stock's unit value, own consumption and
// corrections with their price; the counter-booking of a purchase used up at
// once goes with its purchase.
void InKontoListView::deleteBooking(const QString &id)
{
    KassenBuchung(ObjectDataStore::instance()).deleteIssue(id);
}

int InKontoListView::cardKind() const
{
    return AnzeigeDataField::Consumption;
}

QString InKontoListView::showMissingTitle() const
{
    return tr("Welcher Verbrauch...");
}

QString InKontoListView::showMissingText() const
{
    return tr("Welcher Verbrauch soll angezeigt werden?\n\nBitte markieren Sie den Eintrag, den Sie betrachten "
              "wollen.");
}

#include "moc_InKontoListView.cpp"
