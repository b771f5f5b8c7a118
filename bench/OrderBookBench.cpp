// The order book's animals for sale in a folder of 20,000 stock animals and
// 20,000 young in 4,000 litters, entered through the store: 2,000 young are on
// offer (a quarter of them reserved, some paid, some for a request), the others
// are handed over. The goal is under 1 s for filling the tab, and for the open
// tab to follow a reservation written by another window.
#include "ADRESSE_.h"
#include "AngebotWidget.h"
#include "JUNGTIER_.h"
#include "NACHFRAGE_.h"
#include "RESERVIERUNG_.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "WURF_.h"
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Stock = 20000;
constexpr int Litters = 4000;
constexpr int YoungPerLitter = 5;
constexpr int OnOfferEvery = 10; // one young in ten is on offer

void buildHerd()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/orderbook/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    ADRESSE_ buyer;
    buyer.bez = QStringLiteral("Meier");
    const QString meier = store.addresses().addAbnehmer(buyer, true).trimmed();
    QStringList females;
    QStringList males;
    for (int i = 0; i < Stock; ++i) {
        STAMMTIER_ animal = bench::sampleAnimal(i);
        animal.status = QString::number(i % 5); // none offered from the stock
        const QString id = store.stock().addStammtier(animal, bench::sampleColour(), false).trimmed();
        (i % 2 ? females : males).append(id);
    }
    int young = 0;
    for (int l = 0; l < Litters; ++l) {
        WURF_ litter;
        litter.mother = females[l % females.size()];
        litter.father = males[l % males.size()];
        litter.dateText = QStringLiteral("01.05.2021");
        const QString id = store.litters().addWurf(litter).trimmed();
        for (int n = 1; n <= YoungPerLitter; ++n, ++young) {
            JUNGTIER_ animal;
            animal.wid = id;
            animal.tid = id + QStringLiteral("j%1").arg(n);
            animal.name = QStringLiteral("Junges %1").arg(young);
            animal.sex = n % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            animal.birthText = QStringLiteral("01.05.2021");
            const bool offered = young % OnOfferEvery == 0;
            if (!offered)
                animal.handOverText = QStringLiteral("01.08.2021");
            store.litters().addJungtier(animal);
            store.litters().addJungtierColor(animal.tid, bench::sampleColour());
            if (!offered || (young / OnOfferEvery) % 4 != 0)
                continue;
            RESERVIERUNG_ reservation;
            reservation.animal = animal.tid;
            reservation.buyer = meier;
            reservation.reserved = true;
            reservation.payment = (young / OnOfferEvery) % 8 == 0 ? 1111 : 0;
            store.sales().modReservierung(reservation);
            NACHFRAGE_ request;
            request.buyer = meier;
            request.status = animal.tid;
            store.sales().addNachfrage(request);
        }
    }
}

// Both benchmarks share the one folder, built on first use.
void ensureHerd()
{
    static const bool built = (buildHerd(), true);
    (void)built;
}

void BM_OrderBookOfferFill(benchmark::State &state)
{
    ensureHerd();
    for (auto _ : state) {
        AngebotWidget tab;
        state.PauseTiming();
        state.counters["rows"] = tab.model()->rowCount();
        if (tab.model()->rowCount() != Litters * YoungPerLitter / OnOfferEvery)
            state.SkipWithError("not every young on offer is listed");
        state.ResumeTiming();
    }
}

BENCHMARK(BM_OrderBookOfferFill)->Unit(benchmark::kMillisecond)->Iterations(3);

// The shown tab after a reservation written past it: it reads the rows again
// and shows what changed.
void BM_OrderBookOfferFollowsAWrite(benchmark::State &state)
{
    ensureHerd();
    AngebotWidget tab;
    tab.show();
    const QString key = tab.model()->index(0, AngebotWidget::KeyColumn).data().toString();
    ObjectDataStore &store = ObjectDataStore::instance();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        RESERVIERUNG_ reservation;
        reservation.animal = key;
        reservation.reserved = true;
        reservation.payment = ++round % 2 ? 20 : 0;
        store.sales().modReservierung(reservation);
        state.ResumeTiming();
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    if (tab.model()->index(tab.rowOf(key), AngebotWidget::StateColumn).data(AngebotWidget::ValueRole).toInt() !=
        (round % 2 ? 3 : 2))
        state.SkipWithError("the tab did not follow the write");
}

BENCHMARK(BM_OrderBookOfferFollowsAWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
