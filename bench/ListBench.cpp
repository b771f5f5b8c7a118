// The animal list filled from databases of 5,000, 10,000 and 20,000 stock
// animals, and a status filter switched on and off again. The fill walks the
// table once and fetches group and cage names once, so the time should grow
// about linearly: compare the rows; the goal is under a second for 20,000.
#include "BenchDatabase.h"
#include "WindowBenchMain.h"
#include "StammListRow.h"
#include "MausList.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

namespace {

using bench::useDatabase;

// The data store's part of a fill: the rows with colours and designations.
void BM_ReadListRows(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectDataStore::instance().getStammListRows());
    state.SetComplexityN(n);
}

void BM_FillList(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    QMainWindow window;
    MausList list(&window);
    for (auto _ : state)
        list.fillList();
    state.SetComplexityN(n);
}

// One click on a status button refills the list; the second click restores it.
void BM_SwitchStatusFilter(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    QMainWindow window;
    MausList list(&window);
    for (auto _ : state)
        list.statusButton(2)->click();
    state.SetComplexityN(n);
}

BENCHMARK(BM_ReadListRows)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_FillList)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SwitchStatusFilter)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
