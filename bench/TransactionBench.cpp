// What a store transaction costs: a litter with eight young saved by the
// litter save, 1,000 sales booked with their stock, and a hand-over that ends
// its paid reservation, each with the
// transaction (the program's way) and without it (every row written on its
// own, as before there were transactions). Writes reach the disk as in the
// program, flushed at its durability points.
#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "AUSGABE_.h"
#include "BESTAND_.h"
#include "BenchDatabase.h"
#include "DiskSync.h"
#include "EINNAHME_.h"
#include "KassenBuchung.h"
#include "LitterSave.h"
#include "POSTEN_.h"
#include "RESERVIERUNG_.h"
#include "SaleHandOver.h"
#include "StoreAddresses.h"
#include "StoreBenchMain.h"
#include "StoreCashBook.h"
#include "StoreSales.h"
#include "StoreStock.h"

#include <benchmark/benchmark.h>

namespace {

// Holds the IDs that addStammtier returned for the two parent animals: the litter takes both as
// mother and father, and the hand-over gives away the mother.
struct Parents
{
    QString mother, father;
};

// Built on the first call only. That call runs bench::useDatabase(2) and then adds both animals,
// and every later call returns the same two IDs. So all three benchmarks share one database and
// one mother.
Parents parents()
{
    static const Parents p = [] {
        bench::useDatabase(2);
        ObjectDataStore &store = ObjectDataStore::instance();
        STAMMTIER_ mother = bench::sampleAnimal(1), father = bench::sampleAnimal(2);
        return Parents{store.stock().addStammtier(mother, bench::sampleColour(), false),
                       store.stock().addStammtier(father, bench::sampleColour(), false)};
    }();
    return p;
}

// Numbers the young 1 to 8. Odd numbers are female: 1 % 2 is 1, so young 1 is weiblich and young 2
// männlich. Every number is listed both as present and as added.
LitterSave::Input litterOfEight(const Parents &p)
{
    LitterSave::Input input;
    input.mother = p.mother;
    input.father = p.father;
    input.dateText = QStringLiteral("01.06.2025");
    input.designation = QStringLiteral("A-Wurf");
    for (int i = 1; i <= 8; ++i) {
        const QString number = QString::number(i);
        input.presentNumbers << number;
        LitterSave::Young young;
        young.record.name = QStringLiteral("Junges %1").arg(i);
        young.record.sex = i % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        young.colour.setUnbekannt();
        young.extras.birthWeight = QStringLiteral("85");
        input.young[number] = young;
    }
    input.addedNumbers = input.presentNumbers;
    return input;
}

void BM_LitterWithEightYoung(benchmark::State &state)
{
    const Parents p = parents();
    ObjectDataStore &store = ObjectDataStore::instance();
    // Argument 1 runs with transactions and argument 0 without. The setting is put back to true
    // after the loop, so the next benchmark starts with transactions on.
    store.setTransactionsEnabled(state.range(0) != 0);
    const LitterSave::Input input = litterOfEight(p);
    for (auto _ : state) {
        // Each iteration saves the same input again, with the same parents and the same eight
        // young.
        if (!LitterSave(store).create(input))
            state.SkipWithError("the litter was not saved");
    }
    store.setTransactionsEnabled(true);
    state.SetLabel(state.range(0) ? "with the transaction" : "without");
}

// Calls parents() first, so the database is set up before the article and its stock row are added.
// It is built once, and the same ID is returned to every run.
QString benchArticle()
{
    static const QString id = [] {
        parents();
        ObjectDataStore &store = ObjectDataStore::instance();
        POSTEN_ article;
        article.bez = QStringLiteral("Heu");
        article.kat = QStringLiteral("Food");
        article.menge = QStringLiteral("10.00");
        article.preis = QStringLiteral("20.00");
        article.suffix = QStringLiteral("kg");
        // The returned ID is trimmed before it keys both the stock row and every sale.
        const QString posid = store.cashBook().addPosten(article).trimmed();
        BESTAND_ stock;
        stock.id = posid;
        // 1000000.00 units lie far above what is sold here. Two arguments times three iterations
        // times 1,000 sales of 1.00 make 6,000.
        stock.menge = QStringLiteral("1000000.00");
        stock.wert = QStringLiteral("4000000.00");
        stock.suffix = article.suffix;
        stock.nach = QStringLiteral("0");
        stock.desc = QStringLiteral("");
        store.cashBook().addBestand(stock);
        return posid;
    }();
    return id;
}

void BM_ThousandSalesWithTheirStock(benchmark::State &state)
{
    const QString article = benchArticle();
    ObjectDataStore &store = ObjectDataStore::instance();
    store.setTransactionsEnabled(state.range(0) != 0);
    // One booking object serves every sale of every iteration.
    KassenBuchung buchung(store);
    for (auto _ : state) {
        // One iteration books all thousand sales, so the reported time is the cost of a thousand.
        for (int i = 0; i < 1000; ++i) {
            EINNAHME_ sale;
            sale.posid = article;
            sale.menge = QStringLiteral("1.00");
            sale.preis = QStringLiteral("5.00");
            sale.verbrauch = false;
            sale.datum = QStringLiteral("14.12.2026");
            if (!buchung.saveIssue(sale))
                state.SkipWithError("a sale was not booked");
        }
    }
    store.setTransactionsEnabled(true);
    state.SetLabel(state.range(0) ? "with the transaction" : "without");
}

// The same stock animal handed over again and again: each time its paid
// reservation is made anew outside the timing, and the hand-over ends it.
void BM_HandOverWithItsPayment(benchmark::State &state)
{
    const Parents p = parents();
    ObjectDataStore &store = ObjectDataStore::instance();
    // Added once per process, so the run without the transaction reuses the buyer of the run with
    // it.
    static const QString buyer = [&store] {
        ADRESSE_ meier;
        meier.bez = QStringLiteral("Meier");
        return store.addresses().addAbnehmer(meier, true).trimmed();
    }();
    store.setTransactionsEnabled(state.range(0) != 0);
    ABGABE_ handOver;
    // The mother's ID is trimmed so that the reservation and the hand-over name the same animal.
    handOver.id = p.mother.trimmed();
    handOver.buyer = buyer;
    handOver.dateText = QStringLiteral("14.12.2026");
    handOver.price = QStringLiteral("120");
    for (auto _ : state) {
        // The reservation is written with the timer paused, so only the hand-over that ends it is
        // measured.
        state.PauseTiming();
        RESERVIERUNG_ reservation;
        reservation.animal = handOver.id;
        reservation.buyer = buyer;
        reservation.reserved = true;
        reservation.payment = 1111;
        store.sales().modReservierung(reservation);
        state.ResumeTiming();
        if (!SaleHandOver(store).write(handOver, false))
            state.SkipWithError("the hand-over was not saved");
    }
    store.setTransactionsEnabled(true);
    state.SetLabel(state.range(0) ? "with the transaction" : "without");
}

// For each benchmark, argument 1 runs before 0. The sales run a fixed three iterations of a
// thousand bookings each, and the other two run for at least two seconds. Each measures the
// process's CPU time.
BENCHMARK(BM_LitterWithEightYoung)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();
BENCHMARK(BM_ThousandSalesWithTheirStock)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(3)->MeasureProcessCPUTime();
BENCHMARK(BM_HandOverWithItsPayment)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0)->MeasureProcessCPUTime();

} // namespace

int main(int argc, char **argv)
{
    // Syncing is turned on before the store is opened by any benchmark, so the runs with and
    // without the transaction both pay the flushes.
    DiskSync::setEnabled(true);
    return runStoreBenchmarks(argc, argv, bench::home().path());
}
