/*
 * Drives the income and expense dialogs and their list views against KassenFixture's data folder
 * and checks what lands in the stock and booking tables. Booked holds what a user would type;
 * type() fills a dialog with it, and save() presses OK and returns the booking's ID, or an empty
 * one when the dialog refuses. SetUp fixes today at 10 March 2026 and stocks hay with 10 worth
 * 40.00 and straw with 5 worth 10.00, and TearDown resets the clock. Message boxes are collected
 * in m_boxes and answered from m_answers, which is how refusals and questions are checked.
 */
#include "AUSGABE_.h"
#include "AusKontoDlg.h"
#include "AusKontoListView.h"
#include "BestandBewertung.h"
#include "BestandBuchung.h"
#include "Clock.h"
#include "DateEdit.h"
#include "EINNAHME_.h"
#include "InKontoDlg.h"
#include "InKontoListView.h"
#include "KassenBuchung.h"
#include "KassenFixture.h"
#include "DateTyping.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PeriodChoice.h"
#include "PostenSave.h"
#include "QStringPrinter.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreCashBook.h"
#include "WhenShown.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {

// An empty category leaves the dialog's article choice as loaded; the day defaults to a date in
// the current month.
struct Booked
{
    QString category;
    QString article;
    QString quantity;
    QString price;
    QString day = QStringLiteral("05.03.2026");
    bool ownUse = false;
    bool usedUp = false;
};

void choose(KassenBuchungDlg &dialog, const QString &category, const QString &article)
{
    auto *kat = dialog.findChild<QComboBox *>("category");
    // The text is set first, then each slot is invoked by name, so the article list follows the
    // category before the article is chosen.
    kat->setCurrentText(category);
    QMetaObject::invokeMethod(&dialog, "kategorieClicked", Q_ARG(QString, category));
    dialog.findChild<QComboBox *>("article")->setCurrentText(article);
    QMetaObject::invokeMethod(&dialog, "postenClicked", Q_ARG(QString, article));
}

void type(KassenBuchungDlg &dialog, const Booked &b)
{
    if (!b.category.isEmpty())
        choose(dialog, b.category, b.article);
    dialog.findChild<DateEdit *>("date")->setDateText(b.day);
    dialog.findChild<QLineEdit *>("quantity")->setText(b.quantity);
    dialog.findChild<QLineEdit *>("price")->setText(b.price);
    // Clicked only when its state differs, so the box ends equal to ownUse; a dialog without it is
    // left alone.
    if (auto *own = dialog.findChild<QCheckBox *>("ownUse"); own && own->isChecked() != b.ownUse)
        own->click();
    // The box is clicked once when usedUp is wanted and never unchecked.
    if (auto *usedUp = dialog.findChild<QCheckBox *>("usedUp"); usedUp && b.usedUp)
        usedUp->click();
}

class BuchungenTest : public KassenFixture
{
protected:
    void SetUp() override
    {
        KassenFixture::SetUp();
        Clock::setToday(QDate(2026, 3, 10));
        m_hay = addArticle("Heu", "Straw/Hay");
        m_straw = addArticle("Stroh", "Straw/Hay");
        BestandBuchung(ObjectDataStore::instance()).book(purchase(m_hay, "10", "40.00"));
        BestandBuchung(ObjectDataStore::instance()).book(purchase(m_straw, "5", "10.00"));
    }
    void TearDown() override
    {
        Clock::reset();
        KassenFixture::TearDown();
    }

    static AUSGABE_ purchase(const QString &article, const QString &quantity, const QString &price)
    {
        return booking<AUSGABE_>(article, quantity, price);
    }

    // Saves a booking through its dialog; the booking's ID, empty when refused.
    template <typename Dialog> QString save(const Booked &b, const QString &id = QString())
    {
        // An empty ID makes a new booking, while a booking's ID opens it for editing.
        Dialog dialog(nullptr, id);
        type(dialog, b);
        dialog.ok_pressed();
        return dialog.result() == QDialog::Accepted ? dialog.bookingId() : QString();
    }

    // "quantity|value" of both articles, as python3-dbfread reads them.
    QString stocks() const
    {
        QStringList shown;
        // Rows come in file order, hay first since it was added first.
        for (const QString &row : dbfRows("bestman.dbf", {"MENGE", "WERT"}))
            shown << row;
        return shown.join(", ");
    }

    QString m_hay;
    QString m_straw;
};

} // namespace

TEST_F(BuchungenTest, BookingsThroughTheDialogsKeepTheStockRight)
{
    // Own consumption of 2 of 8 worth 40.00 is priced at the unit value.
    BestandBuchung(ObjectDataStore::instance()).book(purchase(m_hay, "-2", "0"));
    ASSERT_EQ(stocks(), "8.00|40.00, 5.00|10.00");
    const QString used = save<InKontoDlg>({"Straw/Hay", "Heu", "2", "", "05.03.2026", true});
    ASSERT_FALSE(used.isEmpty()) << m_boxes.join('\n').toStdString();
    EXPECT_EQ(store().cashBook().getEinnahme(used).preis, "10.00");
    EXPECT_EQ(stocks(), "6.00|30.00, 5.00|10.00");

    // A purchase of 3 at 12.00 onto 10 worth 40.00.
    BestandBuchung(ObjectDataStore::instance()).book(purchase(m_hay, "4", "10.00"));
    const QString bought = save<AusKontoDlg>({"Straw/Hay", "Heu", "3", "12.00"});
    ASSERT_FALSE(bought.isEmpty()) << m_boxes.join('\n').toStdString();
    EXPECT_EQ(stocks(), "13.00|52.00, 5.00|10.00");

    // Moved to the other article and back: both stocks follow.
    ASSERT_EQ(save<AusKontoDlg>({"Straw/Hay", "Stroh", "3", "12.00"}, bought), bought);
    EXPECT_EQ(stocks(), "10.00|40.00, 8.00|22.00");
    ASSERT_EQ(save<AusKontoDlg>({"Straw/Hay", "Heu", "3", "12.00"}, bought), bought);
    EXPECT_EQ(stocks(), "13.00|52.00, 5.00|10.00");
    // The booking keeps its ID and ends on hay again, with KORR 0.
    EXPECT_EQ(dbfRows("ausbu.dbf", {"ID", "POSID", "MENGE", "PREIS", "KORR"}).last(),
              bought + "|" + m_hay + "|3.00|12.00|0");
}

TEST_F(BuchungenTest, AnUnchangedBookingThatEmptiedTheStockSavesAgain)
{
    // Selling all 5 straw for 20.00 takes the stock's 10.00 away, not the 20.00 paid, so it ends
    // at 0.00|0.00.
    const QString all = save<InKontoDlg>({"Straw/Hay", "Stroh", "5", "20.00"});
    ASSERT_FALSE(all.isEmpty()) << m_boxes.join('\n').toStdString();
    EXPECT_EQ(stocks(), "10.00|40.00, 0.00|0.00");
    // Opened and saved unchanged, the booking is accepted, because its own 5 count back.
    InKontoDlg again(nullptr, all);
    again.ok_pressed();
    EXPECT_EQ(again.result(), QDialog::Accepted) << m_boxes.join('\n').toStdString();
    EXPECT_EQ(stocks(), "10.00|40.00, 0.00|0.00");
    m_boxes.clear();
    // The category stays empty so straw stays chosen; 5.01 is more than the 5 counted back, so it
    // is refused.
    EXPECT_TRUE(save<InKontoDlg>({"", "", "5.01", "20.00"}, all).isEmpty());
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.first().startsWith("Fehlmenge..."));
}

struct BuchungRefusal
{
    const char *name;
    Booked input;
    const char *box;
};

TEST_F(BuchungenTest, ADialogRefusesWhatItCannotBook)
{
    // Each case is refused with a box starting as given; "no date" clears the day and "more than
    // the stock" asks for 10.01 of the 10 hay.
    const BuchungRefusal cases[] = {
        {"no article", {"Straw/Hay", "", "1", "1.00"}, "Posten/Artikel"},
        {"no date", {"Straw/Hay", "Heu", "1", "1.00", ""}, "Kein Datum"},
        {"no quantity", {"Straw/Hay", "Heu", "", "1.00"}, "Keine Mengenangabe..."},
        {"quantity with a comma", {"Straw/Hay", "Heu", "1,5", "1.00"}, "Format..."},
        {"quantity with letters", {"Straw/Hay", "Heu", "1.5 kg", "1.00"}, "Format..."},
        {"price with a comma", {"Straw/Hay", "Heu", "1", "12,50"}, "Format..."},
        {"more than the stock", {"Straw/Hay", "Heu", "10.01", "1.00"}, "Fehlmenge..."},
    };
    for (const BuchungRefusal &c : cases) {
        m_boxes.clear();
        EXPECT_TRUE(save<InKontoDlg>(c.input).isEmpty()) << c.name;
        ASSERT_FALSE(m_boxes.isEmpty()) << c.name;
        EXPECT_TRUE(m_boxes.first().startsWith(QString::fromUtf8(c.box))) << c.name << ": " << m_boxes.first().toStdString();
    }
    // None of the refused cases wrote an income row.
    EXPECT_TRUE(dbfRows("einbu.dbf", {"ID"}).isEmpty());
}

// A sale deleted from its list gives the stock back at its unit value, whatever the buyer paid.
TEST_F(BuchungenTest, DeletedBookingsGiveBackWhatTheyMoved)
{
    // The sale takes 2 at the unit value 4.00, that is 8.00, whatever the buyer paid.
    const QString sale = save<InKontoDlg>({"Straw/Hay", "Heu", "2", "5.00"});
    ASSERT_FALSE(sale.isEmpty()) << m_boxes.join('\n').toStdString();
    EXPECT_EQ(stocks(), "8.00|32.00, 5.00|10.00");
    InKontoListView income;
    income.loadData();
    ASSERT_EQ(income.model()->rowCount(), 1);
    // delInput works on the current row, so one is selected first.
    income.tree()->setCurrentIndex(income.model()->index(0, 0));
    income.delInput();
    EXPECT_EQ(stocks(), "10.00|40.00, 5.00|10.00");

    const QString wrong = save<AusKontoDlg>({"Straw/Hay", "Heu", "3", "30.00"});
    // A purchase adds what was paid: 40.00 + 30.00 = 70.00 for 13 units.
    EXPECT_EQ(stocks(), "13.00|70.00, 5.00|10.00");
    AusKontoListView expenses;
    expenses.loadData();
    ASSERT_EQ(expenses.model()->rowCount(), 1);
    // The row is found by its ID column; if nothing matches, value(0) gives an invalid index.
    expenses.tree()->setCurrentIndex(expenses.model()->match(expenses.model()->index(0, AusKontoListView::Id),
                                                             Qt::DisplayRole, wrong).value(0));
    expenses.delInput();
    // Deleting the purchase takes off exactly the 3 for 30.00 it added.
    EXPECT_EQ(stocks(), "10.00|40.00, 5.00|10.00");
    EXPECT_TRUE(dbfRows("ausbu.dbf", {"ID"}).isEmpty());
}

// Used up at once, a purchase leaves the stock alone; deleting it offers the pair.
TEST_F(BuchungenTest, APurchaseUsedUpAtOnceGoesWithItsCounterBooking)
{
    Booked usedUp{"Straw/Hay", "Heu", "3", "12.00"};
    usedUp.usedUp = true;
    // A used-up purchase moves no stock and writes a counter-booking: an own-use income of the
    // same 3 for 12.00.
    const QString bought = save<AusKontoDlg>(usedUp);
    ASSERT_FALSE(bought.isEmpty());
    EXPECT_EQ(stocks(), "10.00|40.00, 5.00|10.00");
    EXPECT_EQ(dbfRows("einbu.dbf", {"POSID", "MENGE", "PREIS", "VERBRAUCH", "KORR", "DESC"}),
              QStringList{m_hay + "|3.00|12.00|1|0|Sofortverbrauch (automatische Gegenbuchung!)"});
    AusKontoListView expenses;
    expenses.loadData();
    expenses.tree()->setCurrentIndex(expenses.model()->match(expenses.model()->index(0, AusKontoListView::Id),
                                                             Qt::DisplayRole, bought).value(0));
    m_boxes.clear();
    // Both boxes are answered with their first button; the second one is the question about the
    // counter-booking.
    m_answers = {0, 0};
    expenses.delInput();
    ASSERT_EQ(m_boxes.size(), 2);
    EXPECT_TRUE(m_boxes[1].startsWith("Sofortverbrauch..."));
    EXPECT_TRUE(dbfRows("einbu.dbf", {"ID"}).isEmpty());
    EXPECT_TRUE(dbfRows("ausbu.dbf", {"ID"}).isEmpty());
    EXPECT_EQ(stocks(), "10.00|40.00, 5.00|10.00");
}

// Deleting the counter-booking deletes its purchase: the question says so.
TEST_F(BuchungenTest, DeletingTheCounterBookingAsksForItsPurchaseToo)
{
    AUSGABE_ usedUp = purchase(m_hay, "3", "12.00");
    usedUp.datum = "05.03.2026";
    // Booked straight through KassenBuchung with used-up set, not through the dialog.
    const QString bought = KassenBuchung(store()).savePurchase(usedUp, true).value();
    ASSERT_FALSE(bought.isEmpty());
    InKontoListView income;
    income.loadData();
    ASSERT_EQ(income.model()->rowCount(), 1);
    income.tree()->setCurrentIndex(income.model()->index(0, 0));
    m_boxes.clear();
    // Answered "no", so the counter-booking and its purchase both stay.
    m_answers = {1}; // "&Nein"
    income.delInput();
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_EQ(m_boxes[0], "Löschen | Sie beabsichtigen die automatische Gegenbuchung eines Einkaufs mit "
                          "Sofortverbrauch zu löschen!\nDer Einkauf wird mit ihr gelöscht.\nDiese Daten sind "
                          "unwiderruflich verloren!\nTrotzdem löschen?");
    EXPECT_EQ(dbfRows("ausbu.dbf", {"ID"}).size(), 1);
    m_answers = {0}; // "&Ja"
    income.delInput();
    EXPECT_TRUE(dbfRows("einbu.dbf", {"ID"}).isEmpty());
    EXPECT_TRUE(dbfRows("ausbu.dbf", {"ID"}).isEmpty());
    EXPECT_EQ(stocks(), "10.00|40.00, 5.00|10.00");
}

TEST_F(BuchungenTest, TheListsShowTheirPeriodAndTotals)
{
    // These bookings go straight into the table and leave the stock alone.
    const auto income = [&](const QString &article, const QString &price, const QString &day, bool ownUse) {
        EINNAHME_ issue = booking<EINNAHME_>(article, "1.00", price, day);
        issue.verbrauch = ownUse;
        store().cashBook().addEinnahme(issue);
    };
    const QString food = addArticle("Pellets", "Food");
    // With today in 2026 the list shows this year: 01.01, 31.12 and 10.03 count, while 31.12.2025
    // and the undated straw do not.
    income(m_hay, "0.10", "01.01.2026", false);
    income(m_hay, "0.20", "31.12.2026", true);
    income(food, "1.00", "10.03.2026", false);
    income(m_hay, "5.00", "31.12.2025", false);
    income(m_straw, "7.00", "", true);
    InKontoListView list;
    list.loadData();
    EXPECT_EQ(list.model()->rowCount(), 3);
    // 0.10 + 0.20 + 1.00 = 1.30 in all, of which 0.20 is own use and 1.10 is income.
    EXPECT_EQ(list.totals()->text(),
              "<nobr><font size=+1><b>1.30 Euro</b></font> (Gesamt),  davon <font color=red><b>0.20</b></font> Euro "
              "(eigener Verbrauch) und <font color=blue><b>1.10</b></font> Euro (Einnahmen)</nobr>");
    list.categoryBox()->setCurrentText("Straw/Hay");
    list.setKategorie("Straw/Hay");
    EXPECT_EQ(list.model()->rowCount(), 2);
    // Hay alone gives 0.10 + 0.20 = 0.30; with a category chosen the totals come without markup.
    EXPECT_EQ(list.totals()->text(), "0.30 Euro (Gesamt), davon 0.20 Euro (eigener Verbrauch) und 0.10 Euro (Einnahmen)");
    EXPECT_EQ(list.model()->index(0, InKontoListView::Datum).data().toString(), "01.01.2026");
    list.periodChoice()->combo()->setCurrentIndex(BookingPeriod::Undated);
    list.newZeitraum(BookingPeriod::Undated);
    list.categoryBox()->setCurrentIndex(0);
    // The undated choice with the first category entry leaves only the straw booking without a
    // date, shown as own use.
    list.setKategorie(list.categoryBox()->currentText());
    ASSERT_EQ(list.model()->rowCount(), 1);
    EXPECT_EQ(list.model()->index(0, InKontoListView::Posten).data().toString(), "Stroh");
    EXPECT_EQ(list.model()->index(0, InKontoListView::Partner).data().toString(), "eigener Verbrauch");
}

// The price from the article's standard purchase; a standard quantity of 0 gives none.
TEST_F(BuchungenTest, ThePriceIsCalculatedFromTheStandardPurchase)
{
    const auto article = [&](const QString &name, const QString &quantity, const QString &price) {
        POSTEN_ item;
        item.bez = name;
        item.kat = "Food";
        item.suffix = "kg";
        item.menge = quantity;
        item.preis = price;
        // Each article gets 10 units for 0.00 through PostenSave, so an issue of 3 is covered.
        BestandBuchung(ObjectDataStore::instance()).book(purchase(PostenSave(ObjectDataStore::instance()).save(QString(), item).value().id, "10", "0"));
    };
    // 12.00 for a standard 4.00 is 3.00 per unit, so 3 units cost 9.00.
    article("Pellets", "4.00", "12.00");
    // A standard quantity of 0.00 gives no unit price: the price stays empty and "Fehlende
    // Angabe..." comes up.
    article("Ohne Menge", "0.00", "10.00");
    AusKontoDlg purchaseDialog(nullptr, QString());
    type(purchaseDialog, {"Food", "Pellets", "3", ""});
    purchaseDialog.calculate();
    EXPECT_EQ(purchaseDialog.findChild<QLineEdit *>("price")->text(), "9.00");
    InKontoDlg sale(nullptr, QString());
    type(sale, {"Food", "Ohne Menge", "3", ""});
    sale.calculate();
    EXPECT_EQ(sale.findChild<QLineEdit *>("price")->text(), "");
    ASSERT_EQ(m_boxes.size(), 1);
    EXPECT_TRUE(m_boxes.first().startsWith("Fehlende Angabe..."));
}

// An article of a category none of the seven, whose standard purchase is
// written with commas (as another installation keeps it), is offered, chosen
// by keys, priced and booked.
TEST_F(BuchungenTest, AnArticleOfAnotherInstallationIsChosenPricedAndBooked)
{
    POSTEN_ item;
    item.bez = "Kraftfutter";
    item.kat = "Zucht und Schau";
    item.suffix = "Sack";
    // Written with commas: 5 units of a standard 2.5 at 12.5 cost 5 / 2.5 × 12.5 = 25.00.
    item.menge = "2,5";
    item.preis = "12,5";
    const QString id = store().cashBook().addPosten(item).trimmed();
    AusKontoDlg dialog(nullptr, QString());
    auto *category = dialog.findChild<QComboBox *>("category");
    // The unknown category is offered as the last entry, after the known ones.
    EXPECT_EQ(category->itemText(category->count() - 1), "Zucht und Schau");
    QTest::keyClicks(category, "Zucht");
    QTest::keyClicks(dialog.findChild<QComboBox *>("article"), "Kraft");
    ASSERT_EQ(dialog.findChild<QComboBox *>("article")->currentText(), "Kraftfutter");
    typeDate(*dialog.findChild<DateEdit *>("date"), "05.03.2026");
    QTest::keyClicks(dialog.findChild<QLineEdit *>("quantity"), "5");
    dialog.calculate();
    EXPECT_EQ(dialog.findChild<QLineEdit *>("price")->text(), "25.00");
    dialog.ok_pressed();
    ASSERT_EQ(dialog.result(), QDialog::Accepted) << m_boxes.join(", ").toStdString();
    // The booking stores the article's ID and the amounts with points, 5.00 and 25.00.
    EXPECT_EQ(dbfRows("ausbu.dbf", {"POSID", "MENGE", "PREIS"}).last(), id + "|5.00|25.00");
}
