/*
 * Tests StoreCashBook on its own StoreCore over a temporary directory, without the facade. It
 * covers articles (artman.dbf), stock (bestman.dbf), income bookings (einbu.dbf) and expense
 * bookings (ausbu.dbf). The helpers add rows of each kind; sell and buy move the stock through
 * reduceBestand and increaseBestand, the way bookings do. The tests follow how stock quantity and
 * value change, how the unit value is worked out, how modifications treat the flags and ids they
 * are given, and how deleting an article removes its stock and every booking that refers to it.
 * The last test runs the same flow through the facade and checks that it survives a reopening.
 */
#include "StoreCashBook.h"
#include "StoreFixture.h"

#include "AUSGABE_.h"
#include "BESTAND_.h"
#include "EINNAHME_.h"
#include "POSTEN_.h"
#include "StoreColumns.h"
#include "TableRows.h"

#include <QTemporaryDir>

namespace {

using Id = store::TableId;

// The cash-book group on a core of their own, without the facade.
class StoreCashBookTest : public StoreTest
{
protected:
    void SetUp() override
    {
        StoreTest::SetUp();
        // Warnings go to the fixture's reporter, which several tests require to stay empty.
        m_core.setReporter(&m_reporter);
    }

    QStringList onDisk(const QString &table, const QStringList &fields) const
    {
        return dbfRows(table, fields, m_dir.path());
    }

    QString addArticle(const QString &designation, const QString &category, const QString &unit = "Sack",
                       const QString &price = "3.00", const QString &quantity = "2")
    {
        POSTEN_ article;
        article.bez = designation;
        article.kat = category;
        article.suffix = unit;
        article.preis = price;
        article.menge = quantity;
        return m_cashBook.addPosten(article);
    }

    void addStock(const QString &article, const QString &quantity, const QString &value)
    {
        BESTAND_ stock;
        stock.id = article;
        stock.menge = quantity;
        stock.wert = value;
        // nach is always "0" for the stock rows these tests add.
        stock.nach = "0";
        m_cashBook.addBestand(stock);
    }

    QString addIncome(const QString &article, bool correction = false)
    {
        EINNAHME_ booking;
        booking.posid = article;
        booking.menge = "1";
        booking.preis = "2.00";
        booking.korr = correction;
        // Given in dd.mm.yyyy, but stored in ISO form.
        booking.datum = "05.06.2024";
        return m_cashBook.addEinnahme(booking);
    }

    QString addExpense(const QString &article)
    {
        AUSGABE_ booking;
        booking.posid = article;
        booking.menge = "1";
        booking.preis = "2.00";
        return m_cashBook.addAusgabe(booking);
    }

    // A sale of the quantity, or a purchase of it for the price, as a booking moves the stock.
    void sell(const QString &article, const QString &quantity)
    {
        EINNAHME_ sale;
        sale.posid = article;
        sale.menge = quantity;
        m_cashBook.reduceBestand(sale);
    }

    void buy(const QString &article, const QString &quantity, const QString &price)
    {
        AUSGABE_ purchase;
        purchase.posid = article;
        purchase.menge = quantity;
        purchase.preis = price;
        m_cashBook.increaseBestand(purchase);
    }

    QTemporaryDir m_dir;
    // Needs m_dir to be declared first, so the directory exists when the core opens it.
    StoreCore m_core{m_dir.path()};
    StoreCashBook m_cashBook{m_core};
};

} // namespace

TEST_F(StoreCashBookTest, SalesAndPurchasesRevalueTheStock)
{
    struct Case
    {
        const char *what;
        QString menge, wert;
        bool sale;
        QString quantity, price;
        QString mengeAfter, wertAfter;
    };
    const QList<Case> cases{
        {"sale of 4 from 10 at 25.00", "10", "25.00", true, "4", "", "6.00", "15.00"},
        {"purchase of 4 for 12.50", "6.00", "15.00", false, "4", "12.50", "10.00", "27.50"},
        {"sale from an empty stock", "0", "5.00", true, "1", "", "-1.00", "0.00"},
        {"sale of everything", "3", "7.50", true, "3", "", "0.00", "0.00"},
    };
    int n = 0;
    for (const Case &c : cases) {
        const QString article = QString::number(++n);
        addStock(article, c.menge, c.wert);
        if (c.sale)
            sell(article, c.quantity);
        else
            buy(article, c.quantity, c.price);
        const BESTAND_ after = m_cashBook.getBestand(article);
        // Quantities come back with two decimals, even when they were stored as whole numbers.
        EXPECT_EQ(after.menge + "|" + after.wert, c.mengeAfter + "|" + c.wertAfter) << c.what;
    }
    // Only the first row is checked on disk, which ties the file to what was read back.
    EXPECT_EQ(onDisk("bestman.dbf", {"ID", "MENGE", "WERT"}).first(), "1|6.00|15.00");
    sell("99", "1"); // no stock row: nothing happens
    EXPECT_EQ(onDisk("bestman.dbf", {"ID"}).size(), 4);
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

TEST_F(StoreCashBookTest, TheUnitValueFallsBackOnTheArticle)
{
    struct Case
    {
        const char *what;
        QString stockMenge, stockWert, articlePrice, articleMenge;
        double unitValue;
    };
    const QList<Case> cases{
        {"stock above 0", "4", "10.00", "3.00", "2", 2.5},
        {"empty stock: the article's price per quantity", "0", "0.00", "3.00", "2", 1.5},
        {"empty stock, article quantity 0", "0", "0.00", "3.00", "0", 0},
        {"empty stock, article price 0", "0.00", "0.00", "0", "2", 0},
    };
    for (const Case &c : cases) {
        const QString article = addArticle("Heu", "Futter", "Sack", c.articlePrice, c.articleMenge);
        addStock(article, c.stockMenge, c.stockWert);
        EXPECT_DOUBLE_EQ(m_cashBook.getBestand(article).unitValue, c.unitValue) << c.what;
    }
    const BESTAND_ none = m_cashBook.getBestand("99");
    EXPECT_TRUE(none.id.isNull());
    // A missing stock row has a null id and a unit value of 0.
    EXPECT_EQ(none.unitValue, 0);
}

TEST_F(StoreCashBookTest, ModifyingAnIncomeBookingKeepsItsCorrectionFlag)
{
    const QString id = addIncome("1", true);
    EINNAHME_ change = m_cashBook.getEinnahme(id);
    ASSERT_TRUE(change.korr);
    change.korr = false;
    change.verbrauch = false;
    change.kunde = "x3";
    change.menge = "7";
    // The change clears korr and sets new customer and quantity values.
    m_cashBook.modEinnahme(change);
    const EINNAHME_ read = m_cashBook.getEinnahme(id);
    // The stored correction flag wins over the one in the change.
    EXPECT_TRUE(read.korr);
    EXPECT_FALSE(read.verbrauch);
    EXPECT_EQ(read.kunde, "x3");
    EXPECT_EQ(read.menge, "7");
    EXPECT_EQ(read.datum, "05.06.2024");
    EXPECT_EQ(onDisk("einbu.dbf", {"ID", "MENGE", "KUNDE", "VERBRAUCH", "KORR", "DATUM"}),
              QStringList{id + "|7|x3|0|1|2024-06-05"});
}

// An editor writes back what it read: a single record's memo comes as stored,
// line breaks and blanks kept; the lists read none.
TEST_F(StoreCashBookTest, ASingleRecordGivesItsMemoAsStored)
{
    const QString memo = QStringLiteral("  zwei\r\nZeilen  \r\n");
    POSTEN_ article;
    article.bez = "Heu";
    article.kat = "Futter";
    article.desc = memo;
    const QString id = m_cashBook.addPosten(article);
    BESTAND_ stock;
    stock.id = id;
    stock.desc = memo;
    m_cashBook.addBestand(stock);
    EINNAHME_ sale;
    sale.posid = id;
    sale.desc = memo;
    const QString sold = m_cashBook.addEinnahme(sale);
    AUSGABE_ purchase;
    purchase.posid = id;
    purchase.desc = memo;
    const QString bought = m_cashBook.addAusgabe(purchase);

    EXPECT_EQ(m_cashBook.getPosten(id).desc, memo);
    EXPECT_EQ(m_cashBook.getPostenByName("Heu", "Futter").desc, memo);
    EXPECT_EQ(m_cashBook.getBestand(id).desc, memo);
    EXPECT_EQ(m_cashBook.getEinnahme(sold).desc, memo);
    EXPECT_EQ(m_cashBook.getAusgabe(bought).desc, memo);
    // Rows read as lists carry no memo at all.
    EXPECT_TRUE(m_cashBook.getPostenRows().value(0).desc.isEmpty());
    EXPECT_TRUE(m_cashBook.getEinnahmeRows(QString()).value(0).desc.isEmpty());
    addArticle("Stroh", "Streu");
    // An article added without a memo reads "" from a single-record read.
    EXPECT_EQ(m_cashBook.getPosten("2").desc, "") << "no memo reads empty, never null";
    EXPECT_FALSE(m_cashBook.getPosten("2").desc.isNull());
}

// Another installation may have written the own-consumption flag otherwise
// than "1"; a change that keeps its meaning leaves it as it is.
TEST_F(StoreCashBookTest, ModifyingABookingKeepsItsOwnUseFlagAsStoredWhileItsMeaningStays)
{
    const QString id = addIncome("1");
    // Writes "2" straight into VERBRAUCH, bypassing the cash-book group.
    ASSERT_TRUE(m_core.writeKeyRow(Id::Einbu, tag::ID, col::ID, id,
                                   [](rows::FieldWriter &w) { w.text(col::VERBRAUCH, QStringLiteral("2")); }));
    EINNAHME_ change = m_cashBook.getEinnahme(id);
    // Any stored value other than the false form reads as true.
    ASSERT_TRUE(change.verbrauch);
    change.menge = "3";
    m_cashBook.modEinnahme(change);
    // The meaning did not change, so the "2" stays as it was.
    EXPECT_EQ(onDisk("einbu.dbf", {"MENGE", "VERBRAUCH"}), QStringList{"3|2"});
    change.verbrauch = false;
    m_cashBook.modEinnahme(change);
    // Once the meaning changes, the flag is written as "0".
    EXPECT_EQ(onDisk("einbu.dbf", {"MENGE", "VERBRAUCH"}), QStringList{"3|0"});
}

TEST_F(StoreCashBookTest, ModifyingAMissingBookingAddsItAnew)
{
    AUSGABE_ booking;
    booking.id = "55";
    booking.posid = "1";
    booking.handler = "a5";
    booking.korr = true;
    m_cashBook.modAusgabe(booking);
    // The unknown id "55" is not used; the new row takes id "1" from the counter.
    EXPECT_EQ(onDisk("ausbu.dbf", {"ID", "HANDLER", "KORR"}), QStringList{"1|a5|1"});
    const AUSGABE_ read = m_cashBook.getAusgabe("1");
    EXPECT_EQ(read.handler, "a5");
    // A booking with no date reads back as the empty dd.mm.yyyy picture.
    EXPECT_EQ(read.datum, "  .  .    ") << "a blank date keeps the picture";
    EXPECT_EQ(m_cashBook.getAusgabe("2"), AUSGABE_{});
}

TEST_F(StoreCashBookTest, ChangingADeletedArticleAddsANewOne)
{
    const QString first = addArticle("Heu", "Futter");
    POSTEN_ article = m_cashBook.getPosten(first);
    m_cashBook.delPosten(first);
    article.bez = "Stroh";
    // The article's id is gone, so this appends a new row with id 2 and leaves no trace of the old
    // one.
    m_cashBook.modPosten(article);
    EXPECT_FALSE(m_cashBook.hasPosten(first));
    EXPECT_EQ(onDisk("artman.dbf", {"ID", "BEZ", "KAT", "SUFFIX"}), QStringList{"2|Stroh|Futter|Sack"});
    article.id = "2";
    article.preis = "9.99";
    // Now the id exists, and the change updates that row in place.
    m_cashBook.modPosten(article);
    EXPECT_EQ(m_cashBook.getPosten("2").preis, "9.99");
    EXPECT_EQ(onDisk("artman.dbf", {"ID"}).size(), 1);
}

TEST_F(StoreCashBookTest, DeletingAnArticleRemovesItsStockAndEveryBooking)
{
    const QString gone = addArticle("Heu", "Futter");
    const QString stays = addArticle("Stroh", "Streu");
    addStock(gone, "1", "1.00");
    addStock(stays, "2", "2.00");
    for (int i = 0; i < 3; ++i) {
        // Three income and three expense bookings on the article that will be deleted.
        addIncome(gone);
        addExpense(gone);
    }
    const QString income = addIncome(stays);
    const QString expense = addExpense(stays);
    m_cashBook.delPosten(gone);
    EXPECT_EQ(onDisk("artman.dbf", {"ID"}), QStringList{stays});
    EXPECT_EQ(onDisk("bestman.dbf", {"ID"}), QStringList{stays});
    // Only bookings whose POSID is the deleted article go; the others stay.
    EXPECT_EQ(onDisk("einbu.dbf", {"ID", "POSID"}), QStringList{income + "|" + stays});
    EXPECT_EQ(onDisk("ausbu.dbf", {"ID", "POSID"}), QStringList{expense + "|" + stays});
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

TEST_F(StoreCashBookTest, ArticleLookupsByDesignationAndCategory)
{
    const QString heu = addArticle("Heu", "Futter", "Sack");
    addArticle("Heu", "Streu", "Ballen");
    const QString stroh = addArticle("Stroh", "Streu", "Ballen");
    // The first article named "Heu" gives its unit followed by ", "; an unknown name gives "".
    EXPECT_EQ(m_cashBook.getPostenSuffix("Heu"), "Sack, ");
    EXPECT_EQ(m_cashBook.getPostenSuffix("Unbekannt"), "");
    EXPECT_EQ(m_cashBook.getPostenIdByName("Heu", "Futter"), heu.leftJustified(7));
    // The lookup stops at the first matching designation and then requires the category, so "Heu"
    // in "Streu" is not found.
    EXPECT_EQ(m_cashBook.getPostenIdByName("Heu", "Streu"), "") << "the first Heu hides the later one";
    EXPECT_EQ(m_cashBook.getPostenByName("Stroh", "Streu").suffix, "Ballen");
    EXPECT_EQ(m_cashBook.getPostenByName("Stroh", "Futter"), POSTEN_{});
    EXPECT_EQ(m_cashBook.getPostenNamesOfKat("Streu"), (QStringList{"Heu", "Stroh"}));
    EXPECT_EQ(m_cashBook.getPostenIds().size(), 3);
    // Article ids are padded to seven characters, and the last id added is listed last.
    EXPECT_EQ(m_cashBook.getPostenIds().last(), stroh.leftJustified(7));
    EXPECT_EQ(m_cashBook.getPosten("99"), POSTEN_{});
}

TEST_F(StoreCashBookTest, EveryCashBookTableStepsOverATakenCounter)
{
    struct Case
    {
        const char *counter;
        std::function<QString()> add;
    };
    const QList<Case> cases{
        {"POSTEN_ID", [&] { return addArticle("Heu", "Futter"); }},
        {"EINNAHME_ID", [&] { return addIncome("1"); }},
        {"AUSGABE_ID", [&] { return addExpense("1"); }},
    };
    for (const Case &c : cases) {
        ASSERT_EQ(c.add(), "1") << c.counter;
        m_core.setInfo(c.counter, "1");
        EXPECT_EQ(c.add(), "11") << c.counter;
        EXPECT_EQ(m_core.info(c.counter), "12") << c.counter;
    }
}

// The cash-book window books through the store; what it writes survives a reopening.
TEST_F(StoreTest, CashBookBookingsMoveTheStockThroughTheStore)
{
    store().openDatabase();
    // The cash-book tables are opened separately from the main database.
    store().openKassenTables();
    POSTEN_ article;
    article.bez = "Heu";
    article.suffix = "Sack";
    const QString id = store().cashBook().addPosten(article);
    BESTAND_ stock;
    stock.id = id;
    stock.menge = "10";
    stock.wert = "25.00";
    store().cashBook().addBestand(stock);
    EINNAHME_ sale;
    sale.posid = id;
    sale.menge = "4";
    store().cashBook().addEinnahme(sale);
    store().cashBook().reduceBestand(sale);
    AUSGABE_ purchase;
    purchase.posid = id;
    purchase.menge = "4";
    purchase.preis = "12.50";
    store().cashBook().addAusgabe(purchase);
    store().cashBook().increaseBestand(purchase);

    // Closes and opens the store again, so the values below come from disk.
    reopen();
    const BESTAND_ after = store().cashBook().getBestand(id);
    // 10 - 4 + 4 = 10.00 and 25.00 - 10.00 + 12.50 = 27.50, as in the revaluation cases.
    EXPECT_EQ(after.menge, "10.00");
    EXPECT_EQ(after.wert, "27.50");
    EXPECT_EQ(store().cashBook().getPostenSuffix("Heu"), "Sack, ");
    store().cashBook().delPosten(id);
    EXPECT_FALSE(store().cashBook().hasPosten(id));
    // Deleting the article also removed the income and expense bookings added for it.
    EXPECT_FALSE(store().cashBook().hasEinnahme("1"));
    EXPECT_FALSE(store().cashBook().hasAusgabe("1"));
    EXPECT_TRUE(store().cashBook().getBestand(id).id.isNull());
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}
