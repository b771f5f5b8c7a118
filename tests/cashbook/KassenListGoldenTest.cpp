#include "BestandListView.h"
#include "BestellListView.h"
#include "Clock.h"
#include "GoldenText.h"
#include "KassenFixture.h"

#include <QDate>

namespace {

// The printed stock and order lists, whole, against their golden files: two
// categories (the colours start again under each), a stored value with markup
// and a marker, an article to reorder.
class KassenListGoldenTest : public KassenFixture
{
protected:
    void SetUp() override
    {
        KassenFixture::SetUp();
        Clock::setToday(QDate(2026, 3, 10));
        const QString hay = addArticle("<b>Heu</b> & %1", "Straw/Hay", "1", "5", "Müller & Söhne");
        buy(hay, "2", "8");
        const QString straw = addArticle("Stroh", "Straw/Hay", "1", "5");
        buy(straw, "9", "18");
        buy(addArticle("Pellets", "Food"), "1", "3");
        buy(addArticle("Gurke", "Food"), "4", "2.4");
    }
    void TearDown() override
    {
        Clock::reset();
        KassenFixture::TearDown();
    }
};

} // namespace

TEST_F(KassenListGoldenTest, TheStockAndOrderListsPrintAsBefore)
{
    BestandListView stock;
    stock.loadData();
    EXPECT_TRUE(matchesGolden("cashbook/golden/stock-list.html", stock.document().html()));
    BestellListView orders;
    orders.loadData();
    EXPECT_TRUE(matchesGolden("cashbook/golden/order-list.html", orders.savedHead().html() + orders.document().html()));
}
