/*
 * Checks the text that KassenStatistik::chartText builds for a chart: heading lines for title,
 * subtitle, footer and column header, followed by tab-separated rows, in a period reckoned from a
 * given day. The cases cover bookings by category or by month, and animal purchases and sales.
 * Bookings are written straight into the cash book through book(), and animals through the test
 * folder and the address, litter and sales stores. The last test drives StatSelectDialog, which
 * builds the same text from the choices made in its widgets.
 */
#include "KassenFixture.h"

#include "ABGABE_.h"
#include "AUSGABE_.h"
#include "EINNAHME_.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "KassenStatistik.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "RESERVIERUNG_.h"
#include "SettingIds.h"
#include "StatSelectDialog.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StringTables.h"

#include <QButtonGroup>
#include <QComboBox>

namespace {

class KassenStatistikTest : public KassenFixture
{
protected:
    // Kind 2 books an expense, kind 1 an income marked as consumption, and any other kind a plain
    // income; each booking is for one unit.
    static void book(const QString &article, const QString &price, const QString &day, int kind)
    {
        if (kind == 2) {
            AUSGABE_ booking;
            booking.posid = article;
            booking.menge = "1.00";
            booking.preis = price;
            booking.datum = day;
            store().cashBook().addAusgabe(booking);
            return;
        }
        EINNAHME_ booking;
        booking.posid = article;
        booking.menge = "1.00";
        booking.preis = price;
        booking.datum = day;
        booking.verbrauch = kind == 1;
        store().cashBook().addEinnahme(booking);
    }
    // Empty lines are dropped, so the indexes count only lines with text.
    static QStringList lines(const QString &text) { return text.split('\n', Qt::SkipEmptyParts); }

    // The reference day for the periods; ThisYear therefore means 2026.
    const QDate m_today{2026, 5, 20};
};

TEST_F(KassenStatistikTest, CategoryAndMonthTextsHoldEveryRow)
{
    const QString hay = addArticle("Heu", "Straw/Hay");
    const QString advert = addArticle("Anzeige", "Advertisement");
    book(hay, "12.50", "01.01.2026", 0);
    // 31.12.2026 still falls in this year and lands in December.
    book(hay, "4.00", "31.12.2026", 1);
    book(advert, "30.00", "03.05.2026", 2);
    book(hay, "99.00", "03.05.2025", 2); // last year

    const QStringList categories = lines(KassenStatistik::chartText(KassenStatistik::ByCategory,
                                                                    KassenStatistik::ThisYear, m_today));
    // Four heading lines plus seven category rows.
    ASSERT_EQ(categories.size(), 4 + 7);
    EXPECT_EQ(categories[0], "Title: Balance Sheet");
    EXPECT_EQ(categories[1], "SubTitle: by Categories");
    EXPECT_EQ(categories[3], "Category/Price\tIncome\tExpense\tConsumption");
    EXPECT_EQ(categories[4], "Food\t0\t0\t0");
    // Income of 12.5 and consumption of 4 both come from hay; last year's expense of 99 is left
    // out.
    EXPECT_EQ(categories[5], "Straw/Hay\t12.5\t0\t4");
    EXPECT_EQ(categories[10], "Advertisement\t0\t30\t0");

    const QStringList months =
        lines(KassenStatistik::chartText(KassenStatistik::ByMonth, KassenStatistik::AllYears, m_today));
    ASSERT_EQ(months.size(), 4 + 12);
    EXPECT_EQ(months[1], "SubTitle: by Months");
    EXPECT_EQ(months[4], "January\t12.5\t0\t0");
    // Under AllYears the 30 of 2026 and the 99 of 2025 add up to 129.
    EXPECT_EQ(months[8], "May\t0\t129\t0"); // both years add up
    EXPECT_EQ(months[15], "December\t0\t0\t4");

    // With no bookings in 2019, all twelve month rows are still listed.
    const QStringList empty =
        lines(KassenStatistik::chartText(KassenStatistik::ByMonth, KassenStatistik::LastYear, QDate(2020, 1, 1)));
    EXPECT_EQ(empty.size(), 4 + 12);
}

// Own-bred animals are no purchases; reserved young and young without a
// hand-over date are no sales. The footer date takes the user's whole picture.
TEST_F(KassenStatistikTest, AnimalTextCountsPurchasesAndSales)
{
    HERKUNFT_ dealer;
    dealer.bez = "Zucht Sonnenschein";
    const QString other = store().addresses().addHerkunft(dealer, true);
    const QString own = store().addresses().getHerkunftIdByName(MyBreeding).simplified();
    // One animal bought from a dealer for 25 and one from own breeding for 99; only the 25 counts
    // as a purchase.
    for (const auto &[origin, price] : {std::pair{other, "25"}, std::pair{own, "99"}}) {
        HERKUNFTTIER_ bought;
        bought.id = origin;
        bought.tid = m_folder.addStammtier("Gustav", "m");
        bought.got = "03.05.2026";
        bought.euro = price;
        store().addresses().addHerkunftTier(bought);
    }
    const QString litter =
        m_folder.addWurf(m_folder.addStammtier("Mutter", "w"), m_folder.addStammtier("Vater", "m"), "01.01.2026");
    const QString sold = m_folder.addJungtier(litter, "1", "Anni", "w");
    const QString reserved = m_folder.addJungtier(litter, "2", "Berta", "w");
    const QString undated = m_folder.addJungtier(litter, "3", "Cora", "w");
    for (const QString &young : {sold, reserved, undated}) {
        ABGABE_ handOver;
        // Cora is left without a hand-over date.
        handOver.dateText = young == undated ? QString() : "15.05.2026";
        handOver.price = "45";
        store().litters().setJungtierAbgabe(young, handOver);
    }
    RESERVIERUNG_ reservation;
    reservation.animal = reserved;
    reservation.reserved = true;
    store().sales().addReservierung(reservation);

    ProgramSettings &settings = ProgramSettings::instance();
    const QString picture = settings.readString(SettingId::Ddmmccyy);
    // The date picture is switched only for this call and restored right after, so later tests see
    // the original.
    settings.writeString(SettingId::Ddmmccyy, "MM/DD/CCYY");
    const QStringList text =
        lines(KassenStatistik::chartText(KassenStatistik::Animals, KassenStatistik::ThisYear, m_today));
    settings.writeString(SettingId::Ddmmccyy, picture);
    const QString currency = settings.readString(SettingId::Curry);
    ASSERT_EQ(text.size(), 6);
    EXPECT_EQ(text[0], "Title: Sales/Purchasing Cavies");
    // The footer writes m_today in the switched picture.
    EXPECT_EQ(text[2], "Footer: Date: 05/20/2026");
    EXPECT_EQ(text[3], "Purchasing,Sales/Price,Amount/" + currency + "\t" + currency);
    EXPECT_EQ(text[4], "Ankauf\t25\t1");
    // Only Anni counts as a sale: Berta is reserved and Cora undated.
    EXPECT_EQ(text[5], "Verkauf\t45\t1");
}

TEST_F(KassenStatistikTest, DialogBuildsTheChosenText)
{
    StatSelectDialog dialog;
    // Button 1 of the kinds group together with period index 2 yields the month chart, as its
    // subtitle shows.
    dialog.kinds()->button(1)->click();
    dialog.periodCombo()->setCurrentIndex(2);
    dialog.ok_pressed();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(dialog.chartText().startsWith("Title: Balance Sheet\nSubTitle: by Months\n"));
}

} // namespace
