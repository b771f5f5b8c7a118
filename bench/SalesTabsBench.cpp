// The order book's reservations, hand-overs and buyers tabs in a folder of
// 20,000 stock animals and 20,000 young in 4,000 litters, entered through the
// store: every young is handed over this year to one of 2,000 buyers, 2,000
// stock animals are handed over too, and 2,000 young more are reserved. The
// goal is under 1 s for filling each tab.
#include "AAWidget.h"
#include "ABGABE_.h"
#include "AbgabeRow.h"
#include "ADRESSE_.h"
#include "Clock.h"
#include "JUNGTIER_.h"
#include "RESERVIERUNG_.h"
#include "ResWidget.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreSalesRows.h"
#include "StoreStock.h"
#include "WURF_.h"
#include "WegWidget.h"
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>

namespace {

// Stock animals alternate male and female, so there are 10,000 of each to serve as litter parents.
constexpr int Stock = 20000;
constexpr int Litters = 4000;
constexpr int YoungPerLitter = 5;
constexpr int Buyers = 2000;
// The first 2,000 stock animals are the ones handed over, one to each buyer.
constexpr int StockHandedOver = 2000;
// Reserved young fill 2,000 / 5 = 400 litters beyond the 4,000 handed-over ones.
constexpr int Reserved = 2000;

// Buyers are entered first, because each hand-over and reservation refers to a buyer's key.
void buildSalesHerd()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/salestabs/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    // Every date uses today's year, so all hand-overs fall in the year the hand-overs tab and
    // getAbgabeRows show.
    const int year = Clock::today().year();
    QStringList buyers;
    for (int b = 0; b < Buyers; ++b) {
        ADRESSE_ buyer;
        buyer.bez = QStringLiteral("Abnehmer %1").arg(b);
        buyers.append(store.addresses().addAbnehmer(buyer, true).trimmed());
    }
    QStringList females;
    QStringList males;
    for (int i = 0; i < Stock; ++i) {
        STAMMTIER_ animal = bench::sampleAnimal(i);
        animal.status = QStringLiteral("1");
        const QString id = store.stock().addStammtier(animal, bench::sampleColour(), false).trimmed();
        (i % 2 ? females : males).append(id);
        if (i < StockHandedOver) {
            ABGABE_ handOver;
            handOver.id = id;
            handOver.buyer = buyers[i % Buyers];
            // The month runs i % 12 + 1, from 1 to 12, and the day is fixed at 3, so each date is
            // valid and the hand-overs spread over the whole year.
            handOver.dateText = QDate(year, i % 12 + 1, 3).toString(QStringLiteral("dd.MM.yyyy"));
            handOver.price = QStringLiteral("45.5");
            store.sales().modAbgabe(id, handOver, true);
        }
    }
    int young = 0;
    // Runs 4,400 litters: litters 0 to 3,999 hand over their 20,000 young, and litters 4,000 to
    // 4,399 reserve their 2,000.
    for (int l = 0; l < Litters + Reserved / YoungPerLitter; ++l) {
        WURF_ litter;
        litter.mother = females[l % females.size()];
        litter.father = males[l % males.size()];
        litter.dateText = QStringLiteral("01.01.%1").arg(year);
        const QString id = store.litters().addWurf(litter).trimmed();
        // young keeps counting across litters, so its value also picks the buyer: young 0 to
        // 19,999 give each buyer 10 hand-overs, and young 20,000 to 21,999 give each buyer one
        // reservation.
        for (int n = 1; n <= YoungPerLitter; ++n, ++young) {
            JUNGTIER_ animal;
            animal.wid = id;
            animal.tid = id + QStringLiteral("j%1").arg(n);
            animal.name = QStringLiteral("Junges %1").arg(young);
            animal.sex = n % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            animal.birthText = litter.dateText;
            store.litters().addJungtier(animal);
            store.litters().addJungtierColor(animal.tid, bench::sampleColour());
            if (l < Litters) {
                ABGABE_ handOver;
                handOver.buyer = buyers[young % Buyers];
                handOver.dateText = QDate(year, young % 12 + 1, 10).toString(QStringLiteral("dd.MM.yyyy"));
                handOver.price = QStringLiteral("20");
                store.litters().setJungtierAbgabe(animal.tid, handOver);
                // Skips the reservation, so no handed-over young is also reserved.
                continue;
            }
            RESERVIERUNG_ reservation;
            reservation.animal = animal.tid;
            reservation.buyer = buyers[young % Buyers];
            reservation.reserved = true;
            store.sales().modReservierung(reservation);
        }
    }
}

void ensureSalesHerd()
{
    // The static is set through the comma operator, so the folder is built only once per process,
    // by whichever benchmark runs first.
    static const bool built = (buildSalesHerd(), true);
    (void)built;
}

// Counts the rows two levels below the top item topRow, adding up each child's own rows.
int childRows(const QStandardItemModel &model, int topRow)
{
    int rows = 0;
    const QStandardItem *top = model.item(topRow);
    for (int child = 0; child < top->rowCount(); ++child)
        rows += top->child(child)->rowCount();
    return rows;
}

void BM_ReservationsTabFill(benchmark::State &state)
{
    ensureSalesHerd();
    // A new tab is built each iteration, so construction and load are both timed. The row check
    // runs with the timer paused.
    for (auto _ : state) {
        ResWidget tab;
        tab.load();
        state.PauseTiming();
        int rows = 0;
        for (int group = 0; group < tab.model()->rowCount(); ++group)
            rows += tab.model()->item(group)->rowCount();
        state.counters["rows"] = rows;
        if (rows != Reserved)
            state.SkipWithError("not every reservation is listed");
        state.ResumeTiming();
    }
}

// Runs a fixed three timed iterations instead of letting the library choose the count.
BENCHMARK(BM_ReservationsTabFill)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HandOversTabYear(benchmark::State &state)
{
    // Only reloading is timed here; the first load happens before the loop.
    ensureSalesHerd();
    // The tab stands and is shown again, as the book does each time it is raised.
    WegWidget tab;
    tab.load();
    for (auto _ : state) {
        tab.load();
        state.PauseTiming();
        const int rows = childRows(*tab.model(), 0);
        state.counters["rows"] = rows;
        // Expects 20,000 young plus 2,000 stock animals handed over, all below the first top row.
        if (rows != Litters * YoungPerLitter + StockHandedOver)
            state.SkipWithError("not every hand-over is listed");
        state.ResumeTiming();
    }
}

BENCHMARK(BM_HandOversTabYear)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BuyersTabFill(benchmark::State &state)
{
    ensureSalesHerd();
    for (auto _ : state) {
        AAWidget tab;
        tab.load();
        state.PauseTiming();
        // Row 0 holds one row per buyer. Its BHandOvers cell must show the total of 22,000
        // hand-overs.
        const int rows = tab.buyerModel()->item(0)->rowCount();
        state.counters["rows"] = rows;
        if (rows != Buyers || tab.buyerModel()->item(0, AAWidget::BHandOvers)->text().toInt() !=
                                  Litters * YoungPerLitter + StockHandedOver)
            state.SkipWithError("not every buyer or hand-over is counted");
        state.ResumeTiming();
    }
}

BENCHMARK(BM_BuyersTabFill)->Unit(benchmark::kMillisecond)->Iterations(3);

// The store's part of it: the rows alone.
void BM_HandOverRowsOfYear(benchmark::State &state)
{
    ensureSalesHerd();
    // Times only the store's query with no widget. DoNotOptimize keeps the result from being
    // discarded.
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectDataStore::instance().salesRows().getAbgabeRows(Clock::today().year()));
}

BENCHMARK(BM_HandOverRowsOfYear)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
