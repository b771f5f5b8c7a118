// The search of the order book's requests tab in a folder of 20,000 stock
// animals on offer and 20,000 young on offer in 4,000 litters, entered through
// the store; one female in five is a Lilac with the gene code bb. The goal is
// under 500 ms for a search, for the request that those Lilac females suit and
// for one that every animal suits. Each reports its CPU time and the peak
// memory of its searches.
#include "ADRESSE_.h"
#include "JUNGTIER_.h"
#include "NACHFRAGE_.h"
#include "NachfrageWidget.h"
#include "PeakMemory.h"
#include "SpecialClickTreeView.h"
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
constexpr int LilacEvery = 10;

COLOR_ colourOf(int i)
{
    COLOR_ colour = bench::sampleColour();
    if (i % LilacEvery == 0) {
        colour.farbe = QStringLiteral("Lilac");
        colour.fcode = QStringLiteral("AA bb CC ee PP rnrn SS");
    }
    colour.rcode = QStringLiteral("chch fzfz LL lulu MM rhrh RxRx snsn stst");
    return colour;
}

struct Herd
{
    QString lilacFemales;
    QString everyAnimal;
};

Herd buildHerd()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/requests/");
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
        animal.status = QStringLiteral("5");
        // Odd numbers are the females: a tenth of them are Lilac, as of the young.
        const QString id = store.stock().addStammtier(animal, colourOf(i + 1), false).trimmed();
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
            store.litters().addJungtier(animal);
            store.litters().addJungtierColor(animal.tid, colourOf(young));
        }
    }
    NACHFRAGE_ request;
    request.buyer = meier;
    request.status = QStringLiteral("");
    request.sex = QStringLiteral("weiblich");
    request.colour = QStringLiteral("lilac");
    request.code = QStringLiteral("bb");
    Herd herd;
    herd.lilacFemales = store.sales().addNachfrage(request).trimmed();
    request.sex = request.colour = request.code = QStringLiteral("egal");
    herd.everyAnimal = store.sales().addNachfrage(request).trimmed();
    return herd;
}

const Herd &herd()
{
    static const Herd built = buildHerd();
    return built;
}

void runSearch(benchmark::State &state, const QString &request, int expected)
{
    NachfrageWidget tab;
    tab.load();
    tab.requestView()->setCurrentIndex(tab.requestModel()->index(tab.requestRowOf(request), NachfrageWidget::RMade));
    bench::resetPeak();
    for (auto _ : state)
        tab.childLooker();
    state.counters["peak_MB"] = bench::peakMegabytes();
    state.counters["rows"] = tab.resultModel()->rowCount();
    if (tab.resultModel()->rowCount() != expected)
        state.SkipWithError("the search did not find the animals it should");
}

void BM_RequestSearchLilacFemales(benchmark::State &state)
{
    runSearch(state, herd().lilacFemales, (Stock + Litters * YoungPerLitter) / LilacEvery);
}

BENCHMARK(BM_RequestSearchLilacFemales)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RequestSearchEveryAnimal(benchmark::State &state)
{
    runSearch(state, herd().everyAnimal, Stock + Litters * YoungPerLitter);
}

BENCHMARK(BM_RequestSearchEveryAnimal)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
