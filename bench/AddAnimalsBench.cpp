// Adding 10,000 stock animals through the store into an empty data folder,
// each written to its files before addStammtier returns, and then closing the
// store (the durability point). An import of that size must stay a matter of seconds.
#include "AppPaths.h"
#include "BenchDatabase.h"
#include "COLOR_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreBenchMain.h"
#include "StoreStock.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

void BM_AddAnimals(benchmark::State &state)
{
    const int n = int(state.range(0));
    ObjectDataStore &store = ObjectDataStore::instance();
    const COLOR_ colour = bench::sampleColour();
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = bench::home().path() + QStringLiteral("/add%1/").arg(run++);
        QDir().mkpath(folder);
        AppPaths::instance().init(folder);
        store.resetCodeBase();
        store.openDatabase();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i)
            benchmark::DoNotOptimize(store.stock().addStammtier(bench::sampleAnimal(i), colour, false));
        if (!store.closeDatabase())
            std::abort();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_AddAnimals)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) { return runStoreBenchmarks(argc, argv, bench::home().path()); }
