/*
 * Tests the read-only card AnzeigeDataField builds for an article, an income booking, an expense
 * booking or an article's stock, picked by ID and kind. Each test starts from one article whose
 * designation looks like markup, with a stock row of zero. The card's HTML is turned into the
 * plain text a user would read, and a value is read as the line that follows its label. sale()
 * books an income entry of that article, as own use or as a sale to a given customer, so one card
 * can be built per case.
 */
#include "ADRESSE_.h"
#include "AUSGABE_.h"
#include "AnzeigeDataField.h"
#include "BESTAND_.h"
#include "DataFolderBuilder.h"
#include "EINNAHME_.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

class AnzeigeDataFieldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The cash-book tables are opened before the article and its stock row are added to them.
        store().openKassenTables();
        POSTEN_ article;
        article.bez = QStringLiteral("<b>Heu</b>");
        article.kat = QStringLiteral("Straw/Hay");
        article.suffix = QStringLiteral("kg");
        article.menge = QStringLiteral("25.00");
        article.preis = QStringLiteral("12.50");
        article.nach = QStringLiteral("1");
        article.mindest = QStringLiteral("5");
        // The stored ID is trimmed once here, and every card and booking in the tests uses this
        // form.
        m_article = store().cashBook().addPosten(article).trimmed();
        BESTAND_ stock;
        stock.id = m_article;
        stock.menge = QStringLiteral("0.00");
        stock.wert = QStringLiteral("0.00");
        // The stock starts at 0.00 for 0.00 whatever the article's standard quantity of 25.00
        // says, so the article card must show "0.00 kg" and "0.00 Euro".
        store().cashBook().addBestand(stock);
    }

    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    // The card as the user reads it.
    static QString shown(const AnzeigeDataField &card)
    {
        QTextDocument document;
        document.setHtml(card.text());
        // toPlainText turns entities back into characters, so value checks compare what is shown
        // while the raw-HTML check reads card.text() directly.
        return document.toPlainText();
    }

    // The value beside a label: table cells come out as lines of their own.
    static QString value(const AnzeigeDataField &card, const QString &label)
    {
        const QStringList lines = shown(card).split(QLatin1Char('\n'));
        // indexOf needs a whole line equal to the label, colon included; a missing label yields
        // "<no label>" so a failed check names it, and a label on the last line gives an empty
        // value.
        const qsizetype at = lines.indexOf(label);
        return at < 0 ? QStringLiteral("<no %1>").arg(label) : lines.value(at + 1);
    }

    // Each call adds a new booking of 2.00 at 4.00 dated 03.02.2026; ownUse goes into verbrauch
    // and customer into kunde.
    QString sale(bool ownUse, const QString &customer)
    {
        EINNAHME_ booking;
        booking.posid = m_article;
        booking.menge = QStringLiteral("2.00");
        booking.preis = QStringLiteral("4.00");
        booking.verbrauch = ownUse;
        booking.kunde = customer;
        booking.datum = QStringLiteral("03.02.2026");
        return store().cashBook().addEinnahme(booking).trimmed();
    }

    // Built with the fixture, before SetUp runs, so the data folder exists before the tables are
    // opened.
    DataFolderBuilder m_herd;
    QString m_article;
};

} // namespace

// A designation that looks like markup shows as typed; a new article shows
// its stock as stored when it was made.
TEST_F(AnzeigeDataFieldTest, AnArticleCardShowsItsValuesAsText)
{
    AnzeigeDataField card(nullptr, m_article, AnzeigeDataField::Article);
    // The raw HTML holds the designation escaped, so "<b>Heu</b>" is shown as typed and is never
    // read as bold markup.
    EXPECT_TRUE(card.text().contains("&lt;b&gt;Heu&lt;/b&gt;"));
    EXPECT_EQ(value(card, "Bezeichnung:"), "<b>Heu</b>");
    EXPECT_EQ(value(card, "Kategorie:"), "Straw/Hay");
    EXPECT_EQ(value(card, "aktueller Bestand:"), "0.00 kg");
    EXPECT_EQ(value(card, "aktueller Wert:"), "0.00 Euro");
    // The standard price pairs the article's quantity and suffix with its price: "25.00 kg / 12.50
    // Euro".
    EXPECT_EQ(value(card, "Standardpreis:"), "25.00 kg / 12.50 Euro");
    // A reorder flag of "1" is shown as "ja".
    EXPECT_EQ(value(card, "Nachbestellen?"), "ja");
}

// One booking to book: the own-use flag and the customer text the card must show for it.
struct CustomerCase
{
    bool ownUse;
    const char *expected;
};

// Own consumption says so whatever customer the booking names; a sale names
// its buyer; a renamed article shows its current name.
TEST_F(AnzeigeDataFieldTest, AConsumptionCardNamesItsCustomer)
{
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Familie Kunz");
    // The buyer's ID is trimmed like the article's before the bookings store it as their customer.
    const QString buyerId = store().addresses().addAbnehmer(buyer, true).trimmed();
    POSTEN_ renamed = store().cashBook().getPosten(m_article);
    renamed.bez = QStringLiteral("Bergheu");
    // The article is renamed before any booking exists, so every card must look the name up anew
    // to show "Bergheu".
    store().cashBook().modPosten(renamed);
    // Both cases name the same buyer, so only the own-use flag decides between "eigener Verbrauch"
    // and the buyer's name.
    for (const CustomerCase c : {CustomerCase{true, "eigener Verbrauch"}, CustomerCase{false, "Familie Kunz"}}) {
        AnzeigeDataField card(nullptr, sale(c.ownUse, buyerId), AnzeigeDataField::Consumption);
        EXPECT_EQ(value(card, "Kunde:"), QString::fromUtf8(c.expected));
        EXPECT_EQ(value(card, "Bezeichnung:"), "Bergheu");
        EXPECT_EQ(value(card, "Buchungsdatum:"), "03.02.2026");
        // The quantity carries the article's suffix, as on the article card.
        EXPECT_EQ(value(card, "Menge:"), "2.00 kg");
        EXPECT_EQ(value(card, "Buchungsart:"), "Standard");
    }
}

TEST_F(AnzeigeDataFieldTest, AnExpenseCardShowsACorrectionAndTheStockCardTheOpenOrder)
{
    AUSGABE_ booking;
    booking.posid = m_article;
    booking.menge = QStringLiteral("1.00");
    booking.preis = QStringLiteral("3.00");
    booking.korr = true;
    // The comment holds an ampersand, which must come through the HTML as the plain text "a & b".
    booking.desc = QStringLiteral("a & b");
    AnzeigeDataField expense(nullptr, store().cashBook().addAusgabe(booking).trimmed(), AnzeigeDataField::Expense);
    // A booking with korr set is shown as a correction, where a plain booking shows "Standard".
    EXPECT_EQ(value(expense, "Buchungsart:"), "Korrekturbuchung");
    EXPECT_EQ(value(expense, "Kommentar:"), "a & b");

    // Reordering is on and the stock (0) lies below the minimum (5).
    AnzeigeDataField stock(nullptr, m_article, AnzeigeDataField::Stock);
    EXPECT_EQ(value(stock, "Offene Bestellung?"), "ja");
    // 12.50 Euro for the standard 25.00 kg gives 12.50 / 25.00 = 0.50 Euro per unit.
    EXPECT_EQ(value(stock, "Verrechnungswert:"), "0.50 Euro") << "the article's price per standard quantity";

    // A kind the card does not handle leaves its text empty.
    AnzeigeDataField unknown(nullptr, m_article, 7);
    EXPECT_TRUE(unknown.text().isEmpty());
}

TEST_F(AnzeigeDataFieldTest, APressClosesTheCardAndItIsGone)
{
    QWidget list;
    // The QPointer becomes null once the card is deleted, which is how the test tells that the
    // card is gone.
    QPointer<AnzeigeDataField> card = new AnzeigeDataField(&list, m_article, AnzeigeDataField::Article);
    card->show();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(card, &press);
    // Posted deferred deletions are dispatched here, so a deletion asked for during the press
    // takes effect before the check.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(card.isNull());
}
