// A single row written on its own, as a window writes it: one weighing, and
// a thousand foreign-bred animals one after another, each with its table and
// index file on disk when the write returns. It measures what a write outside
// a multi-row save costs, which the store's per-row take-back adds to. The
// breeder folder of 20,000 animals with every table filled is written to: run
// it on a fresh copy (QUIEK_BENCH_FOLDERS) to compare two builds.
#include "BenchDatabase.h"
#include "BreederFolders.h"
#include "FREMDTIER_.h"
#include "StoreBenchMain.h"
#include "StoreForeign.h"
#include "StoreHusbandry.h"
#include "WAAGE_.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Animals = 20000;

void BM_OneWeighingRow(benchmark::State &state)
{
    bench::useBreederFolder(Animals);
    ObjectDataStore &store = ObjectDataStore::instance();
    int i = 0;
    for (auto _ : state) {
        WAAGE_ weighing;
        weighing.tid = QString::number(1 + i % Animals);
        weighing.dateText = QStringLiteral("%1.05.2025").arg(1 + i % 28, 2, 10, QLatin1Char('0'));
        weighing.gramm = QString::number(800 + i % 300);
        weighing.grund = QStringLiteral("");
        ++i;
        if (store.husbandry().addWaage(weighing).isEmpty())
            state.SkipWithError("the weighing was not stored");
    }
}
BENCHMARK(BM_OneWeighingRow)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ThousandForeignAnimalsOneByOne(benchmark::State &state)
{
    bench::useBreederFolder(Animals);
    ObjectDataStore &store = ObjectDataStore::instance();
    int i = 0;
    for (auto _ : state) {
        for (int n = 0; n < 1000; ++n, ++i) {
            FREMDTIER_ animal;
            animal.name = QStringLiteral("Fremd %1").arg(i);
            animal.sex = i % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            animal.birthText = QStringLiteral("01.02.2023");
            animal.father = animal.mother = QStringLiteral("n");
            if (store.foreign().addFremdtier(animal).isEmpty())
                state.SkipWithError("the animal was not stored");
        }
    }
}
BENCHMARK(BM_ThousandForeignAnimalsOneByOne)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runStoreBenchmarks(argc, argv, bench::home().path());
}
