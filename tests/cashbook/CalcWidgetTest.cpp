/*
 * Checks the cash calculation widget against bookings, litters, stock animals and purchases put
 * into the store, with the clock fixed to 20.05.2026 so "Dieser Monat" means May 2026. The helpers
 * book one unit of income or expense, hand over young of one shared litter, set a stock animal's
 * status and record a purchase from an origin. Each test builds a widget, sets the period and the
 * option boxes, then calls loadData or setCalcArt. It reads the model column by column in row
 * order, the bold sums of the labels, or the printed document.
 */
#include "KassenFixture.h"

#include "ABGABE_.h"
#include "AUSGABE_.h"
#include "COLOR_.h"
#include "CalcWidget.h"
#include "Clock.h"
#include "EINNAHME_.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "PeriodChoice.h"
#include "ProgramSettings.h"
#include "RESERVIERUNG_.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreCashBook.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StringTables.h"
#include "SpecialClickTreeView.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTimer>

namespace {

class CalcWidgetTest : public KassenFixture
{
protected:
    void SetUp() override
    {
        KassenFixture::SetUp();
        // Every date below is chosen against this day: bookings dated in April fall outside
        // "Dieser Monat", and the printed heading reads "für  5/2026".
        Clock::setToday(QDate(2026, 5, 20));
    }
    void TearDown() override
    {
        // Reset before the base teardown, the reverse of SetUp, so no later test sees the fixed
        // day.
        Clock::reset();
        KassenFixture::TearDown();
    }

    // Always one unit; with own set the booking is own consumption, which the summaries show under
    // Verbrauch instead of Einnahmen.
    static void income(const QString &article, const QString &price, const QString &day, bool own = false)
    {
        EINNAHME_ booking;
        booking.posid = article;
        booking.menge = "1.00";
        booking.preis = price;
        booking.datum = day;
        booking.verbrauch = own;
        store().cashBook().addEinnahme(booking);
    }
    static void expense(const QString &article, const QString &price, const QString &day)
    {
        AUSGABE_ booking;
        booking.posid = article;
        booking.menge = "1.00";
        booking.preis = price;
        booking.datum = day;
        store().cashBook().addAusgabe(booking);
    }
    // A young of a fresh litter handed over on that day for that price.
    QString soldYoung(const QString &name, const QString &day, const QString &price)
    {
        // The parents and the litter are made on the first call only, so every young of a test
        // shares them; m_number gives each young its own number within the litter.
        if (m_litter.isEmpty()) {
            const QString mother = m_folder.addStammtier("Mutter", "w");
            const QString father = m_folder.addStammtier("Vater", "m");
            m_litter = m_folder.addWurf(mother, father, "01.01.2026");
        }
        const QString young = m_folder.addJungtier(m_litter, QString::number(++m_number), name, "w");
        ABGABE_ handOver;
        handOver.dateText = day;
        handOver.price = price;
        store().litters().setJungtierAbgabe(young, handOver);
        return young;
    }
    // Reads the stock animal, replaces only its status and writes it back with a default colour;
    // the test uses the values "2" and "0" as they stand.
    static void setStatus(const QString &id, const QString &status)
    {
        STAMMTIER_ animal = store().stock().getStammtier(id);
        animal.status = status;
        store().stock().modStammtier(animal, COLOR_());
    }
    static void purchase(const QString &origin, const QString &animal, const QString &day, const QString &price)
    {
        HERKUNFTTIER_ bought;
        bought.id = origin;
        bought.tid = animal;
        bought.got = day;
        bought.euro = price;
        store().addresses().addHerkunftTier(bought);
    }
    // Reads one column of every model row as text, so each expectation also fixes the order of the
    // rows.
    static QStringList column(const CalcWidget &calc, int column)
    {
        QStringList texts;
        for (int row = 0; row < calc.model()->rowCount(); ++row)
            texts << calc.model()->index(row, column).data().toString();
        return texts;
    }
    // Read from the settings so the expected printed document follows whatever currency is
    // configured.
    static QString currency() { return ProgramSettings::instance().readString(SettingId::Curry); }

    // Empty until the first soldYoung call creates the litter.
    QString m_litter;
    int m_number = 0;
};

// Which animals count as sold or bought: reserved young, young taken into the
// stock, hand-overs of animals no longer sold and the own breeding's rows do not.
TEST_F(CalcWidgetTest, AnimalRowsListOnlyRealSalesAndPurchases)
{
    // Only Anni should be listed: Berta gets a reservation, Cora is taken into the stock and Dora
    // is handed over in April.
    const QString sold = soldYoung("Anni", "15.05.2026", "45");
    const QString reserved = soldYoung("Berta", "15.05.2026", "50");
    RESERVIERUNG_ reservation;
    reservation.animal = reserved;
    reservation.reserved = true;
    store().sales().addReservierung(reservation);
    const QString kept = soldYoung("Cora", "15.05.2026", "60");
    store().litters().setJungtierStamm(kept, m_folder.addStammtier("Cora", "w"), "Cora");
    soldYoung("Dora", "15.04.2026", "70"); // last month

    // Both stock animals are handed over on 10.05 for 80.00; only Emil, whose status is then set
    // to "2", is expected as "Tier verkauft", and Fritz, set to "0", is not.
    const QString gone = m_folder.addStammtier("Emil", "m");
    const QString back = m_folder.addStammtier("Fritz", "m");
    for (const QString &animal : {gone, back}) {
        ABGABE_ handOver;
        handOver.id = animal;
        handOver.dateText = "10.05.2026";
        handOver.price = "80.00";
        store().sales().addAbgabe(handOver);
    }
    setStatus(gone, "2");
    setStatus(back, "0");

    HERKUNFT_ dealer;
    dealer.bez = "Zucht Sonnenschein";
    const QString other = store().addresses().addHerkunft(dealer, true);
    const QString bought = m_folder.addStammtier("Gustav", "m");
    purchase(other, bought, "03.05.2026", "25");
    // The own breeding's origin is looked up by name; simplified removes padding. The assertion
    // makes sure the purchase of Hanna really comes from it, which must give no row.
    const QString own = store().addresses().getHerkunftIdByName(MyBreeding).simplified();
    ASSERT_FALSE(own.isEmpty());
    purchase(own, m_folder.addStammtier("Hanna", "w"), "04.05.2026", "99");

    CalcWidget calc;
    // The period is chosen before loadData, which reads it.
    calc.periodChoice()->combo()->setCurrentIndex(BookingPeriod::ThisMonth);
    calc.loadData();

    // Rows come sorted by date: the purchase on 03.05, the hand-over on 10.05 and the young on
    // 15.05.
    EXPECT_EQ(column(calc, CalcWidget::Artikel), (QStringList{"Gustav", "Emil", "Anni"}));
    EXPECT_EQ(column(calc, CalcWidget::Kategorie),
              (QStringList{"Tier gekauft", "Tier verkauft", "Jungtier verkauft"}));
    EXPECT_EQ(column(calc, CalcWidget::Datum), (QStringList{"03.05.2026", "10.05.2026", "15.05.2026"}));
    EXPECT_EQ(column(calc, CalcWidget::Menge), (QStringList{"1.00", "1.00", "1.00"}));
    EXPECT_EQ(column(calc, CalcWidget::Einnahmen), (QStringList{"", "80.00", "45.00"}));
    EXPECT_EQ(column(calc, CalcWidget::Ausgaben), (QStringList{"25.00", "", ""}));
    // The young's row carries the young's id, padded in the model, hence simplified.
    EXPECT_EQ(column(calc, CalcWidget::Idd).last().simplified(), sold);
    // Income is 80.00 for Emil plus 45.00 for Anni, 125.00; the only expense is Gustav's 25.00.
    EXPECT_TRUE(calc.incomeLabel()->text().contains("<b>125.00</b>"));
    EXPECT_TRUE(calc.expenseLabel()->text().contains("<b>25.00</b>"));

    // "ohne Angabe" lists no animal; the sums still give their two rows of zeros.
    calc.periodChoice()->combo()->setCurrentIndex(BookingPeriod::Undated);
    // With category summaries on, an undated period still yields the two animal category rows,
    // each with quantity 0.00.
    calc.kategorienBox()->setChecked(true);
    calc.loadData();
    EXPECT_EQ(column(calc, CalcWidget::Kategorie), (QStringList{"Tier verkauft", "Tier gekauft"}));
    EXPECT_EQ(column(calc, CalcWidget::Menge), (QStringList{"0.00", "0.00"}));
}

// A category outside the six summed ones counts in the total but has no row;
// article sums follow the designations, not the bookings.
TEST_F(CalcWidgetTest, SummariesByCategoryAndArticle)
{
    // Advertisement lies outside the summed categories. The expense label still counts it: 30.00 +
    // 10.00 + 5.50 + 2.25 = 47.75.
    const QString advert = addArticle("Anzeige", "Advertisement");
    const QString pellets = addArticle("Pellets", "Food");
    const QString hay = addArticle("Heu", "Straw/Hay");
    expense(advert, "30.00", "02.05.2026");
    expense(pellets, "10.00", "03.05.2026");
    expense(hay, "5.50", "04.05.2026");
    expense(pellets, "2.25", "05.05.2026");
    income(hay, "8.00", "06.05.2026", true);

    CalcWidget calc;
    // Animal rows are switched off so that only the article bookings are summed.
    calc.tiereBox()->setChecked(false);
    calc.kategorienBox()->setChecked(true);
    calc.loadData();
    // Food sums the two pellet bookings, 10.00 + 2.25 = 12.25. Straw/Hay has one row for the 5.50
    // expense and one for the 8.00 own consumption, which lands under Verbrauch.
    EXPECT_EQ(column(calc, CalcWidget::Kategorie), (QStringList{"Food", "Straw/Hay", "Straw/Hay"}));
    EXPECT_EQ(column(calc, CalcWidget::Ausgaben), (QStringList{"12.25", "5.50", ""}));
    EXPECT_EQ(column(calc, CalcWidget::Einnahmen), (QStringList{"", "", ""}));
    EXPECT_EQ(column(calc, CalcWidget::Verbrauch), (QStringList{"", "", "8.00"}));
    EXPECT_TRUE(calc.expenseLabel()->text().contains("<b>47.75</b>"));
    EXPECT_TRUE(calc.consumptionLabel()->text().contains("<b>8.00</b>"));

    // Article summaries list expenses by designation first (Anzeige, Heu, Pellets), then the
    // consumption group; the Datum column names the group instead of a date.
    calc.artikelBox()->click(); // unchecks the categories
    EXPECT_FALSE(calc.kategorienBox()->isChecked());
    EXPECT_EQ(column(calc, CalcWidget::Artikel), (QStringList{"Anzeige", "Heu", "Pellets", "Heu"}));
    EXPECT_EQ(column(calc, CalcWidget::Datum),
              (QStringList{"Ausgaben", "Ausgaben", "Ausgaben", "Verbrauch/Verkauf"}));
    EXPECT_EQ(column(calc, CalcWidget::Ausgaben), (QStringList{"30.00", "5.50", "12.25", ""}));
}

TEST_F(CalcWidgetTest, SurplusStatementShowsGainOrLoss)
{
    const QString hay = addArticle("Heu", "Straw/Hay");
    // For each case, an income, an expense, the word of the result line and the amount shown. For
    // example, 100.00 − 112.50 = −12.50 gives "Verlust:"; an equal income and expense gives
    // "Erlös:" with 0.00.
    const struct
    {
        const char *income;
        const char *expense;
        const char *word;
        const char *amount;
    } cases[] = {{"100.00", "112.50", "Verlust:", "-12.50"},
                 {"112.50", "100.00", "Erlös:", "12.50"},
                 {"40.00", "40.00", "Erlös:", "0.00"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.word);
        // A new article per case whose designation carries the amount, so the case's income has an
        // article of its own.
        const QString in = addArticle(QString("Verkauf ") + c.amount, "Food");
        income(in, c.income, "10.05.2026");
        expense(hay, c.expense, "11.05.2026");
        CalcWidget calc;
        // Switching to the surplus statement shows the result label and hides the consumption
        // column.
        calc.postenBox()->setChecked(true);
        calc.kindCombo()->setCurrentIndex(1);
        calc.setCalcArt(1);
        EXPECT_TRUE(calc.resultLabel()->isVisibleTo(&calc));
        EXPECT_TRUE(calc.view()->isColumnHidden(CalcWidget::Verbrauch));
        EXPECT_TRUE(calc.resultLabel()->text().contains(c.word));
        EXPECT_TRUE(calc.resultLabel()->text().contains(QString("<b>%1</b>").arg(c.amount)))
            << calc.resultLabel()->text().toStdString();
        // Both bookings are deleted again, so the next case sums only its own two.
        store().cashBook().delEinnahmenOfPosten(in);
        store().cashBook().delAusgabenOfPosten(hay);
    }
}

// The young-animal walk lets events run: a load asked for meanwhile is ignored
// and finds the options disabled.
TEST_F(CalcWidgetTest, SecondLoadDuringLoadingIsIgnored)
{
    // 85 young at 1 each give 85 rows and an income of 85.00.
    for (int i = 0; i < 85; ++i)
        soldYoung(QString("J%1").arg(i), "15.05.2026", "1");
    CalcWidget calc;
    bool fired = false;
    bool disabled = false;
    // The single-shot runs only when events are processed; the only chance for that is inside the
    // outer loadData. So "fired" proves the load lets events run, and the nested call must neither
    // reload nor add rows.
    QTimer::singleShot(0, &calc, [&] {
        fired = true;
        disabled = !calc.postenBox()->isEnabled() && !calc.kindCombo()->isEnabled();
        calc.loadData();
    });
    calc.loadData();
    EXPECT_TRUE(fired);
    EXPECT_TRUE(disabled);
    // Still 85 rows, not 170: the nested load was ignored, and the options are enabled again
    // afterwards.
    EXPECT_EQ(calc.model()->rowCount(), 85);
    EXPECT_TRUE(calc.postenBox()->isEnabled());
    EXPECT_TRUE(calc.incomeLabel()->text().contains("<b>85.00</b>"));
}

// The printed statement, both kinds, for "Dieser Monat" in May.
TEST_F(CalcWidgetTest, PrintedCalculationIsTheGoldenDocument)
{
    // The angle brackets in the designation must come out escaped as &lt;fein&gt; in the document.
    const QString hay = addArticle("Heu <fein>", "Straw/Hay");
    income(hay, "100.00", "10.05.2026");
    expense(hay, "112.50", "12.05.2026");
    CalcWidget calc;
    calc.periodChoice()->combo()->setCurrentIndex(BookingPeriod::ThisMonth);
    calc.setCalcArt(1);
    const QString cur = currency();
    // The heading shared by both kinds: %1 is the title, the period line comes from the fixed day.
    // The column headers end where the kinds differ.
    const QString head =
        "<!doctype html public \"-//w3c//dtd html 4.0//de\"><html><head><title>%1</title></head><body><table "
        "width=100%><tr><td><table bgcolor=#FFFFFF border=0 width=100%><tr><td align=\"center\"><font "
        "size=+4>%1</td></tr><tr><td><table bgcolor=#FFFFFF border=0 width=100%><tr><td align=\"center\"><font "
        "size=+2>für  5/2026</td></tr></table></td></tr></table></td></tr><tr><td><hr></td></tr><tr><td></td></tr>"
        "<tr><td><table "
        "width=100% border=0 cellpadding=2 cellspacing=2><tr bgcolor=#F9FACF><td><b>Datum</b></td><td><b>Kategorie"
        "</b></td><td><b>Artikel/Posten</b></td><td><b>Menge</b></td><td><b>Einnahmen</b></td><td><b>Ausgaben</b>"
        "</td>";
    // Rows alternate between white and light blue backgrounds. The surplus kind ends with the loss
    // line, 100.00 − 112.50 = −12.50.
    const QString surplus =
        head.arg("Einahme/Überschuß-Rechnung") +
        "</tr><tr><td bgcolor=white>10.05.2026</td><td bgcolor=white>Straw/Hay</td><td bgcolor=white>Heu "
        "&lt;fein&gt;</td><td bgcolor=white>1.00</td><td bgcolor=white><font color=#1C1FA6>100.00</font></td><td "
        "bgcolor=white><font color=red></font></td></tr>\n<tr><td bgcolor=\"#e2eaff\">12.05.2026</td><td "
        "bgcolor=\"#e2eaff\">Straw/Hay</td><td bgcolor=\"#e2eaff\">Heu &lt;fein&gt;</td><td "
        "bgcolor=\"#e2eaff\">1.00</td><td bgcolor=\"#e2eaff\"><font color=#1C1FA6></font></td><td "
        "bgcolor=\"#e2eaff\"><font color=red>112.50</font></td></tr>\n<tr bgcolor=#D7D7D7><td><b>Ergebnis:</b></td>"
        "<td></td><td></td><td></td><td><nobr><font color=#1C1FA6><b>100.00</b></font>  " +
        cur + "</nobr></td><td><nobr><font color=red><b>112.50</b></font>  " + cur +
        "</nobr></td></tr>\n<tr><td bgcolor=white></td><td bgcolor=white></td><td bgcolor=white colspan=2 "
        "bgcolor=#F1F89E align=\"center\"><b><nobr><font size=+1><b>Verlust:</b></font>    <font "
        "color=red><b>-12.50</b></font> " +
        cur + "</nobr></b></td><td bgcolor=white></td><td bgcolor=white></td></tr>\n</table></td></tr></table><hr><p>  </p>";
    EXPECT_EQ(calc.document().html(), surplus);

    calc.setCalcArt(0);
    // The plain kind adds a Verbrauch column, whose total is 0.00, and has no result line.
    const QString plain =
        head.arg("Einnahme * Ausgabe * eigener Verbrauch") +
        "<td><b>Verbrauch</b></td></tr><tr><td bgcolor=white>10.05.2026</td><td bgcolor=white>Straw/Hay</td><td "
        "bgcolor=white>Heu &lt;fein&gt;</td><td bgcolor=white>1.00</td><td bgcolor=white><font "
        "color=#1C1FA6>100.00</font></td><td bgcolor=white><font color=red></font></td><td bgcolor=white><font "
        "color=#126B20></font></td></tr>\n<tr><td bgcolor=\"#e2eaff\">12.05.2026</td><td "
        "bgcolor=\"#e2eaff\">Straw/Hay</td><td bgcolor=\"#e2eaff\">Heu &lt;fein&gt;</td><td "
        "bgcolor=\"#e2eaff\">1.00</td><td bgcolor=\"#e2eaff\"><font color=#1C1FA6></font></td><td "
        "bgcolor=\"#e2eaff\"><font color=red>112.50</font></td><td bgcolor=\"#e2eaff\"><font "
        "color=#126B20></font></td></tr>\n<tr bgcolor=#D7D7D7><td><b>Ergebnis:</b></td><td></td><td></td><td></td>"
        "<td><nobr><font color=#1C1FA6><b>100.00</b></font>  " +
        cur + "</nobr></td><td><nobr><font color=red><b>112.50</b></font>  " + cur +
        "</nobr></td><td><nobr><font color=#005300><b>0.00</b></font>  " + cur +
        "</nobr></td></tr>\n</table></td></tr></table><hr><p>  </p>";
    EXPECT_EQ(calc.document().html(), plain);
}

TEST_F(CalcWidgetTest, EmptyCalculationIsNotPrinted)
{
    CalcWidget calc;
    // Nothing is booked, so the calculation has no rows.
    calc.loadData();
    calc.printMe();
    // Instead of printing, one message box is shown; m_boxes holds each box shown, as title |
    // text.
    EXPECT_EQ(m_boxes, QStringList{"Keine Daten... | Keine Daten zum Drucken verfügbar!"});
}

} // namespace
