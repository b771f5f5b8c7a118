// Adding one stock animal to a folder of 20,000 (and 100,000): each addition
// is on disk, records and index files, when addStammtier returns. The index
// follows by its changed pages, so the time should not grow with the folder.
#include "BenchDatabase.h"
#include "StoreBenchMain.h"
#include "StoreStock.h"

#include <benchmark/benchmark.h>

namespace {

void BM_AddOneAnimal(benchmark::State &state)
{
    const int n = int(state.range(0));
    bench::useDatabase(n);
    ObjectDataStore &store = ObjectDataStore::instance();
    const COLOR_ colour = bench::sampleColour();
    int i = n;
    for (auto _ : state)
        benchmark::DoNotOptimize(store.stock().addStammtier(bench::sampleAnimal(i++), colour, false));
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK(BM_AddOneAnimal)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

int main(int argc, char **argv) { return runStoreBenchmarks(argc, argv, bench::home().path()); }
