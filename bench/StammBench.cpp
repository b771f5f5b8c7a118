// Stock-animal lookups by key on databases of 1,000 and 10,000 animals. The
// lookups go through the index, so ten times the animals should cost at most
// about three times the time per call; compare the two rows of each benchmark.
#include "AppPaths.h"
#include "COLOR_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "BenchDatabase.h"
#include "StoreInfo.h"
#include "StoreStock.h"

#include <QCoreApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

using bench::useDatabase;

QString randomId(int n)
{
    return QString::number(QRandomGenerator::global()->bounded(n) + 1);
}

void BM_GetStammtier(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    ObjectDataStore &store = ObjectDataStore::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.stock().getStammtier(randomId(n)));
    state.SetComplexityN(n);
}

void BM_GetStammField(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    ObjectDataStore &store = ObjectDataStore::instance();
    int code = 0;
    const int codes[] = {1, 4, 5, 9, 10};
    for (auto _ : state)
        benchmark::DoNotOptimize(store.stock().getStammField(randomId(n), codes[code++ % 5]));
    state.SetComplexityN(n);
}

void BM_HasTierId(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    ObjectDataStore &store = ObjectDataStore::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.info().hasTierId(randomId(2 * n))); // half of the keys are absent
    state.SetComplexityN(n);
}

// A status change, then the breeding females' list as the next dialog reads it:
// the write makes the list build itself again, from one walk of the table.
void BM_NameListAfterAWrite(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    ObjectDataStore &store = ObjectDataStore::instance();
    int i = 0;
    for (auto _ : state) {
        ++i;
        store.stock().setStammField(QString::number(i % n + 1), QString::number(i % 6), 9);
        benchmark::DoNotOptimize(store.zuchtWeibchenList().size());
    }
    state.SetComplexityN(n);
}

BENCHMARK(BM_GetStammtier)->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK(BM_NameListAfterAWrite)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_GetStammField)->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK(BM_HasTierId)->Arg(1000)->Arg(10000)->Complexity();

} // namespace

int main(int argc, char **argv)
{
    // The settings stores must not touch the real home folder.
    bench::useTemporaryHome();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ObjectDataStore::instance().closeDatabase();
    benchmark::Shutdown();
    return 0;
}
