/*
 * Checks that saving an article, an order note with its reorder mark, and a moved booking each
 * leave the cash book's stock rows consistent while checkEachWriteFailing makes single writes
 * fail, and that a later run stores everything. Each test hands the save to checkEachWriteFailing
 * as a lambda and expects it to return a count above one. It then reads the outcome back through
 * the fixture's shared store.
 */
#include "AUSGABE_.h"
#include "BESTAND_.h"
#include "BestandBuchung.h"
#include "BestellSave.h"
#include "EINNAHME_.h"
#include "EachWriteFailing.h"
#include "KassenFixture.h"
#include "ObjectDataStore.h"
#include "POSTEN_.h"
#include "PostenSave.h"
#include "StoreCashBook.h"

namespace stock_saves {

class StockSavesTest : public KassenFixture
{
protected:
    // Looks up the stock row of an article id in the fixture's store. The tests use it after each
    // save to read quantity, value, unit, comment and reorder mark.
    static BESTAND_ stockOf(const QString &article) { return store().cashBook().getBestand(article); }
};

// The article and its empty stock row go together; changed, the article keeps its one stock row.
TEST_F(StockSavesTest, EachFailedWriteOfAnArticleKeepsTheFilesAndTheRunAfterAddsItWithItsStockOnce)
{
    POSTEN_ article;
    article.bez = QStringLiteral("Heu");
    article.kat = QStringLiteral("Futter");
    article.suffix = QStringLiteral("kg");
    // Starts as an error, so the assert below passes only if an attempt inside the lambda assigned
    // a successful result. Each attempt overwrites it, so it ends up holding the last attempt's
    // result.
    Result<PostenSave::Saved> saved = Error{};
    EXPECT_GT(checkEachWriteFailing([&] { return saved = PostenSave(store()).save(QString(), article); }), 1);
    ASSERT_TRUE(saved);
    const QString id = saved.value().id;
    EXPECT_EQ(store().cashBook().getPosten(id).bez, "Heu");
    EXPECT_EQ(stockOf(id).suffix, "kg");
    // A single row after all the failed attempts means no attempt left an extra stock row behind.
    EXPECT_EQ(store().cashBook().getBestandRows().size(), 1);

    article.suffix = QStringLiteral("Ballen");
    // Passing the existing id saves over the article instead of adding a new one.
    const Result<PostenSave::Saved> changed = PostenSave(store()).save(id, article);
    ASSERT_TRUE(changed);
    EXPECT_TRUE(changed.value().unitChanged);
    EXPECT_EQ(store().cashBook().getBestandRows().size(), 1);
}

// The comment and the minimum-stock mark are both stored or neither; without a
// corrected order the mark stays as it was.
TEST_F(StockSavesTest, EachFailedWriteOfAnOrderKeepsTheStockRowAndTheRunAfterStoresCommentAndMark)
{
    const QString article = addArticle(QStringLiteral("Heu"), QStringLiteral("Futter"));
    EXPECT_GT(checkEachWriteFailing(
                  [&] { return BestellSave(store()).save(article, QStringLiteral("bei Bauer Koch"), true); }),
              1);
    EXPECT_EQ(stockOf(article).desc, "bei Bauer Koch");
    EXPECT_EQ(stockOf(article).nach.trimmed(), "1");
    // std::nullopt leaves the reorder mark as it is, so it still reads "1" afterwards.
    EXPECT_TRUE(BestellSave(store()).save(article, QStringLiteral("anderswo"), std::nullopt));
    EXPECT_EQ(stockOf(article).desc, "anderswo");
    EXPECT_EQ(stockOf(article).nach.trimmed(), "1");
}

// A booking moved to another article changes both stock rows or neither.
TEST_F(StockSavesTest, EachFailedWriteOfARebookingKeepsBothStocks)
{
    const QString hay = addArticle(QStringLiteral("Heu"), QStringLiteral("Futter"));
    const QString straw = addArticle(QStringLiteral("Stroh"), QStringLiteral("Streu"));
    AUSGABE_ purchase;
    purchase.posid = hay;
    purchase.menge = QStringLiteral("4");
    purchase.preis = QStringLiteral("10.00");
    ASSERT_TRUE(BestandBuchung(store()).book(purchase));
    AUSGABE_ moved = purchase;
    moved.posid = straw;
    EXPECT_GT(checkEachWriteFailing([&] { return BestandBuchung(store()).rebook(purchase, moved); }), 1);
    // Moving 4 units worth 10.00 from hay to straw takes hay back to 0 and gives straw quantity 4
    // and value 10.
    EXPECT_EQ(stockOf(hay).menge.toDouble(), 0);
    EXPECT_EQ(stockOf(straw).menge.toDouble(), 4);
    EXPECT_EQ(stockOf(straw).wert.toDouble(), 10);
}

} // namespace stock_saves
