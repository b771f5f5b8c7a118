/*
 * Tests how bookings move an article's stock quantity and value, and the correction dialog that
 * books a counted difference. BestandBuchung books, unbooks or rebooks purchases and issues,
 * BestandBewertung prices an issue and checks that the stock covers it, and BestandDlg turns a
 * count into a correction booking. Every case makes its own articles in the one data folder of
 * KassenFixture. The results are read once at the end from the dbf tables as rows of "|"-joined
 * fields. A booking's price is its total, so 3 at 12.00 adds 12.00 to the stock's value.
 */
#include "AUSGABE_.h"
#include "BestandBewertung.h"
#include "BestandBuchung.h"
#include "BestandDlg.h"
#include "EINNAHME_.h"
#include "KassenFixture.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

// A purchase (an expense booking) of that quantity at that total price.
AUSGABE_ purchase(const QString &article, const QString &quantity, const QString &price)
{
    return KassenFixture::booking<AUSGABE_>(article, quantity, price);
}

// An issue (an income booking); ownUse marks it as own consumption instead of a sale.
EINNAHME_ issue(const QString &article, const QString &quantity, const QString &price, bool ownUse)
{
    EINNAHME_ booking = KassenFixture::booking<EINNAHME_>(article, quantity, price);
    booking.verbrauch = ownUse;
    return booking;
}

class BestandBewertungTest : public KassenFixture
{
protected:
    // Every stock row as python3-dbfread reads it: article ID to "MENGE|WERT".
    static QMap<QString, QString> stocks()
    {
        QMap<QString, QString> byArticle;
        // section 0 is the article ID and section 1 onward is "MENGE|WERT"; a second row for the
        // same ID would replace the first.
        for (const QString &row : dbfRows("bestman.dbf", {"ID", "MENGE", "WERT"}))
            byArticle.insert(row.section('|', 0, 0), row.section('|', 1));
        return byArticle;
    }
    // The rows of a booking table by article: "MENGE|PREIS|..." joined by ",".
    static QMap<QString, QString> bookings(const QString &table, const QStringList &fields)
    {
        QMap<QString, QString> byArticle;
        for (const QString &row : dbfRows(table, QStringList{"POSID"} + fields)) {
            // operator[] starts an empty entry on an article's first row, so the comma goes only
            // between rows, e.g. "1.00|2.50|1|1" for one row and "a,b" for two.
            QString &joined = byArticle[row.section('|', 0, 0)];
            joined += (joined.isEmpty() ? "" : ",") + row.section('|', 1);
        }
        return byArticle;
    }
    static QString stockOf(const QString &article) { return stocks().value(article, "<none>"); }

    // An article whose stock holds that quantity and value.
    QString stocked(const QString &name, const QString &quantity, const QString &value)
    {
        const QString id = addArticle(name, "Food");
        // The stock is made by booking one purchase, so stocked("x", "10", "40.00") leaves
        // 10.00|40.00 with a unit value of 4.00.
        BestandBuchung(ObjectDataStore::instance()).book(purchase(id, quantity, value));
        return id;
    }
};

// One ledger case: its steps run on the article and on the other article, and the expected
// "MENGE|WERT" rows of both come afterwards.
struct LedgerStep
{
    const char *name;
    std::function<void(const QString &article, const QString &other)> step;
    const char *stock;
    const char *other;
};

} // namespace

// Each case starts from 10 units worth 40.00 on the article and 5 worth 10.00 on another.
TEST_F(BestandBewertungTest, EveryBookingAndItsReversalAddUp)
{
    // Traced from 10|40.00: the purchase gives 13|52.00; own use of 2 at the unit value 4.00 takes
    // 8.00; moving 3 for 12.00 gives the other 5+3 and 10.00+12.00; unbooking 3 for 90.00 leaves 7
    // and a value stopped at 0.00 instead of -50.00; consuming 12 leaves -2 with value 0.00.
    const LedgerStep cases[] = {
        {"purchase of 3 at 12.00",
         [](const QString &a, const QString &) { BestandBuchung(ObjectDataStore::instance()).book(purchase(a, "3", "12.00")); }, "13.00|52.00",
         "5.00|10.00"},
        {"own consumption of 2 priced at the unit value",
         [](const QString &a, const QString &) {
             // Checked before booking, while the stock still holds 10 for 40.00; the issue below
             // carries the same 8.00.
             EXPECT_EQ(BestandBewertung::valueOf(a, 200), 800);
             BestandBuchung(ObjectDataStore::instance()).book(issue(a, "2", "8.00", true));
         },
         "8.00|32.00", "5.00|10.00"},
        {"a sale of 2 at 5.00, then deleted",
         [](const QString &a, const QString &) {
             const EINNAHME_ sale = issue(a, "2", "5.00", false);
             BestandBuchung(ObjectDataStore::instance()).book(sale);
             BestandBuchung(ObjectDataStore::instance()).unbook(sale);
         },
         "10.00|40.00", "5.00|10.00"},
        {"a wrong purchase of 3 at 30.00, then deleted",
         [](const QString &a, const QString &) {
             const AUSGABE_ wrong = purchase(a, "3", "30.00");
             BestandBuchung(ObjectDataStore::instance()).book(wrong);
             BestandBuchung(ObjectDataStore::instance()).unbook(wrong);
         },
         "10.00|40.00", "5.00|10.00"},
        {"a purchase moved to another article",
         [](const QString &a, const QString &o) {
             const AUSGABE_ before = purchase(a, "3", "12.00");
             BestandBuchung(ObjectDataStore::instance()).book(before);
             // rebook takes the booking off its old article and puts the new one on the other, so
             // no unbook is needed.
             BestandBuchung(ObjectDataStore::instance()).rebook(before, purchase(o, "3", "12.00"));
         },
         "10.00|40.00", "8.00|22.00"},
        {"a sale moved to another article and back",
         [](const QString &a, const QString &o) {
             const EINNAHME_ here = issue(a, "2", "9.00", false);
             const EINNAHME_ there = issue(o, "2", "9.00", false);
             BestandBuchung(ObjectDataStore::instance()).book(here);
             BestandBuchung(ObjectDataStore::instance()).rebook(here, there);
             // Moved there and back, then unbooked, so both stocks end where they began.
             BestandBuchung(ObjectDataStore::instance()).rebook(there, here);
             BestandBuchung(ObjectDataStore::instance()).unbook(here);
         },
         "10.00|40.00", "5.00|10.00"},
        {"a purchase taken back below the stock's value",
         [](const QString &a, const QString &) { BestandBuchung(ObjectDataStore::instance()).unbook(purchase(a, "3", "90.00")); }, "7.00|0.00",
         "5.00|10.00"},
        {"consumption beyond the stock",
         [](const QString &a, const QString &) { BestandBuchung(ObjectDataStore::instance()).book(issue(a, "12", "0", true)); }, "-2.00|0.00",
         "5.00|10.00"},
    };
    QList<QPair<QString, QString>> articles;
    for (const LedgerStep &c : cases) {
        // The case name goes into both article names, so each case has its own pair of articles.
        articles.append({stocked(QString("Heu ") + c.name, "10", "40.00"), stocked(QString("Stroh ") + c.name, "5", "10.00")});
        c.step(articles.last().first, articles.last().second);
    }
    // The table is read once after all cases have run, so each expectation also shows that no case
    // touched the other cases' articles.
    const QMap<QString, QString> after = stocks();
    for (qsizetype i = 0; i < articles.size(); ++i) {
        EXPECT_EQ(after.value(articles[i].first), QString(cases[i].stock)) << cases[i].name;
        EXPECT_EQ(after.value(articles[i].second), QString(cases[i].other)) << cases[i].name;
    }
}

// An unchanged booking that emptied the stock may be saved again; one more unit may not.
TEST_F(BestandBewertungTest, AChangedIssueMayTakeBackWhatItTookBefore)
{
    const QString article = stocked("Heu", "10", "40.00");
    const EINNAHME_ all = issue(article, "10", "40.00", true);
    // The stock of 10 covers an issue of 10; once it is booked the stock is 0 and the same issue
    // no longer fits.
    EXPECT_TRUE(BestandBewertung::covers(all));
    BestandBuchung(ObjectDataStore::instance()).book(all);
    EXPECT_FALSE(BestandBewertung::covers(all));
    // Passing the booking as the one being changed counts its 10 back, so saving it unchanged fits
    // again.
    EXPECT_TRUE(BestandBewertung::covers(all, &all));
    // 10.01 is 0.01 more than the 10 counted back, so it is refused.
    EXPECT_FALSE(BestandBewertung::covers(issue(article, "10.01", "0", true), &all));
    const QString other = stocked("Stroh", "1", "1.00");
    // The earlier booking took from another article, so its 10 do not count toward this article's
    // stock of 1.
    EXPECT_FALSE(BestandBewertung::covers(issue(other, "10", "0", true), &all));
}

// Stock and value before the count, the counted quantity, the expected expense row
// "MENGE|PREIS|KORR", the expected income row "MENGE|PREIS|KORR|VERBRAUCH", and the stock
// afterwards.
struct CorrectionCase
{
    const char *name;
    const char *stock;
    const char *value;
    const char *counted;
    const char *expense;
    const char *income;
    const char *after;
};

// The correction dialog writes its booking with its marks and moves the stock.
TEST_F(BestandBewertungTest, ACorrectionIsBookedAtTheUnitValue)
{
    // From 4 worth 10.00 the unit value is 2.50: a count of 6 books 2 in for 5.00, and a count of
    // 3 books 1 out for 2.50 as own use; an equal count books nothing; an empty stock takes its
    // value from the article's price, 1.00 for 2.
    const CorrectionCase cases[] = {
        {"count above the stock", "4", "10.00", "6", "2.00|5.00|1", "", "6.00|15.00"},
        {"count below the stock", "4", "10.00", "3", "", "1.00|2.50|1|1", "3.00|7.50"},
        {"count equal to the stock", "4", "10.00", "4", "", "", "4.00|10.00"},
        {"empty stock valued by the article's price", "0", "0", "2", "2.00|1.00|1", "", "2.00|1.00"},
    };
    QStringList articles;
    for (const CorrectionCase &c : cases) {
        articles << stocked(c.name, c.stock, c.value);
        BestandDlg dialog(nullptr, articles.last());
        // The "correct" box turns the quantity field into a count of the stock; the OK handler is
        // then called directly.
        dialog.findChild<QCheckBox *>("correct")->click();
        dialog.findChild<QLineEdit *>("quantity")->setText(c.counted);
        dialog.ok_pressed();
        EXPECT_EQ(dialog.result(), QDialog::Accepted) << c.name;
    }
    const QMap<QString, QString> expenses = bookings("ausbu.dbf", {"MENGE", "PREIS", "KORR"});
    const QMap<QString, QString> income = bookings("einbu.dbf", {"MENGE", "PREIS", "KORR", "VERBRAUCH"});
    const QMap<QString, QString> after = stocks();
    for (qsizetype i = 0; i < articles.size(); ++i) {
        EXPECT_EQ(expenses.value(articles[i]), QString(cases[i].expense)) << cases[i].name;
        EXPECT_EQ(income.value(articles[i]), QString(cases[i].income)) << cases[i].name;
        EXPECT_EQ(after.value(articles[i]), QString(cases[i].after)) << cases[i].name;
    }
    // No message box may come up during any correction.
    EXPECT_TRUE(m_boxes.isEmpty()) << m_boxes.join('\n').toStdString();
}

// A count passes the rule of every quantity: words, a comma and a count below 0 are refused.
TEST_F(BestandBewertungTest, ACountInWordsIsRefusedAndChangesNothing)
{
    const QString article = stocked("Heu", "4", "10.00");
    // All three inputs are refused the same way, with a single "Format..." box, the stock kept and
    // no income row written.
    for (const char *typed : {"abc", "-1", "3,5"}) {
        // Cleared for each input, so the one box counted belongs to this input.
        m_boxes.clear();
        BestandDlg dialog(nullptr, article);
        dialog.findChild<QCheckBox *>("correct")->click();
        dialog.findChild<QLineEdit *>("quantity")->setText(typed);
        dialog.ok_pressed();
        EXPECT_NE(dialog.result(), QDialog::Accepted) << typed;
        ASSERT_EQ(m_boxes.size(), 1) << typed;
        EXPECT_TRUE(m_boxes.first().startsWith("Format...")) << typed;
        EXPECT_EQ(stockOf(article), "4.00|10.00") << typed;
        EXPECT_TRUE(dbfRows("einbu.dbf", {"ID"}).isEmpty()) << typed;
    }
}
