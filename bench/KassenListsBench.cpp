// The cash book's lists with 300 articles and 100,000 bookings (half income,
// half expense, over ten years), entered through the store. The goals: under
// 200 ms for the stock list, the open orders and the article list (they read
// the article and stock rows only, however many bookings there are) and for a
// booking list over one year; under 2 s for a booking list over the whole period.
#include "AUSGABE_.h"
#include "AusKontoListView.h"
#include "Clock.h"
#include "DateEdit.h"
#include "InKontoListView.h"
#include "PeriodChoice.h"
#include "BestandListView.h"
#include "BestellListView.h"
#include "EINNAHME_.h"
#include "KassenKategorien.h"
#include "POSTEN_.h"
#include "PostenListView.h"
#include "PostenSave.h"
#include "SpecialItemModel.h"
#include "StoreCashBook.h"
#include "WindowBenchMain.h"

#include <QComboBox>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Articles = 300;
constexpr int Bookings = 100000;

void buildCashBook()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/kassen/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    store.openKassenTables();
    QStringList ids;
    for (int i = 0; i < Articles; ++i) {
        POSTEN_ article;
        article.bez = QStringLiteral("Artikel %1").arg(i);
        article.kat = KassenKategorien::all().at(i % KassenKategorien::all().size());
        article.menge = QStringLiteral("25.00");
        article.suffix = QStringLiteral("kg");
        article.preis = QStringLiteral("12.50");
        article.nach = i % 2 ? QStringLiteral("1") : QStringLiteral("0");
        article.mindest = QStringLiteral("10");
        ids << PostenSave(store).save(QString(), article).value().id;
    }
    store.beginBulkWrite();
    for (int i = 0; i < Bookings / 2; ++i) {
        AUSGABE_ purchase;
        purchase.posid = ids[i % Articles];
        purchase.menge = QStringLiteral("1.00");
        purchase.preis = QStringLiteral("2.50");
        // Ten years of bookings, a tenth of them in each.
        const QDate day = QDate(2017, 1, 1).addDays(i % 3650);
        purchase.datum = day.toString(QStringLiteral("dd.MM.yyyy"));
        store.cashBook().addAusgabe(purchase);
        store.cashBook().increaseBestand(purchase);
        EINNAHME_ sale;
        sale.posid = ids[(i * 7) % Articles];
        sale.menge = QStringLiteral("1.00");
        sale.preis = QStringLiteral("3.00");
        sale.datum = purchase.datum;
        store.cashBook().addEinnahme(sale);
        store.cashBook().reduceBestand(sale);
    }
    store.endBulkWrite();
}

void ensureCashBook()
{
    static const bool built = (buildCashBook(), true);
    (void)built;
}

template <typename List> void fillList(benchmark::State &state)
{
    ensureCashBook();
    List list;
    for (auto _ : state)
        list.loadData();
    state.counters["rows"] = list.model()->rowCount();
    if (list.model()->rowCount() == 0)
        state.SkipWithError("no rows");
}

void BM_StockList(benchmark::State &state) { fillList<BestandListView>(state); }
void BM_OpenOrders(benchmark::State &state) { fillList<BestellListView>(state); }
void BM_ArticleList(benchmark::State &state) { fillList<PostenListView>(state); }

// A booking list over one year ("Dieses Jahr") and over the whole ten years
// (a user range), with all categories.
template <typename List> void bookingList(benchmark::State &state, bool wholePeriod)
{
    ensureCashBook();
    Clock::setToday(QDate(2026, 6, 1));
    List list;
    if (wholePeriod) {
        list.periodChoice()->combo()->setCurrentIndex(BookingPeriod::UserDefined);
        list.periodChoice()->fromField()->setDate(QDate(2017, 1, 1));
        list.periodChoice()->toField()->setDate(QDate(2026, 12, 31));
    }
    for (auto _ : state)
        list.loadData();
    state.counters["rows"] = list.model()->rowCount();
    if (list.model()->rowCount() == 0)
        state.SkipWithError("no rows");
}

void BM_IncomeListOneYear(benchmark::State &state) { bookingList<InKontoListView>(state, false); }
void BM_IncomeListWholePeriod(benchmark::State &state) { bookingList<InKontoListView>(state, true); }
void BM_ExpenseListOneYear(benchmark::State &state) { bookingList<AusKontoListView>(state, false); }
void BM_ExpenseListWholePeriod(benchmark::State &state) { bookingList<AusKontoListView>(state, true); }

BENCHMARK(BM_IncomeListOneYear)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_IncomeListWholePeriod)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExpenseListOneYear)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_ExpenseListWholePeriod)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_StockList)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_OpenOrders)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ArticleList)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
