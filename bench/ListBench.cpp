// The animal list read from the breeder folders of 20,000 and 100,000 stock
// animals (BreederFolders.h): the fill walks the table once and fetches group
// and cage names once, so the time should grow about linearly (goal: under a
// second for 20,000). Status filters, letters and sorting work on the rows
// read once, also after a descending sort (goal: under 50 ms at 20,000 and
// 250 ms at 100,000).
#include "BreederFolders.h"
#include "PeakMemory.h"
#include "StoreStockNames.h"
#include "WindowBenchMain.h"
#include "StammListRow.h"
#include "AnimalListRow.h"
#include "MausList.h"
#include "SpecialTreeView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>

#include <benchmark/benchmark.h>

namespace {

void useDatabase(int n)
{
    bench::useBreederFolder(n);
}

// The filter maps its rows when first asked, and the view lays them out on the next event round.
void settle(MausList &list)
{
    benchmark::DoNotOptimize(list.model()->rowCount());
    QCoreApplication::processEvents();
}

// The list docked in a shown window, its first layout done.
struct ShownList
{
    ShownList()
    {
        window.addDockWidget(Qt::LeftDockWidgetArea, &list);
        window.show();
        settle(list);
    }
    QMainWindow window;
    MausList list{&window};
};

// The data store's part of a fill: the rows with colours and designations.
void BM_ReadListRows(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    bench::resetPeak();
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectDataStore::instance().stockNames().getStammListRows());
    state.counters["peak_MB"] = bench::peakMegabytes();
    state.counters["folder_MB"] = double(bench::folderBytes(bench::breederFolder(n))) / (1024.0 * 1024.0);
    state.SetComplexityN(n);
}

// Reading the rows into a new list: the store walk plus the row snapshots.
void BM_OpenList(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    QMainWindow window;
    bench::resetPeak();
    for (auto _ : state)
        MausList list(&window);
    state.counters["peak_MB"] = bench::peakMegabytes();
    state.SetComplexityN(n);
}

// One click on a status button filters the rows read once; the second click restores them.
void BM_SwitchStatusFilter(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    ShownList shown;
    MausList &list = shown.list;
    if (state.range(1) != 0)
        list.view()->sortByColumn(AnimalListRow::Name, Qt::DescendingOrder);
    settle(list);
    for (auto _ : state) {
        list.statusButton(2)->click();
        settle(list);
    }
    state.SetComplexityN(n);
}

// "B" and "A-Z" in turn.
void BM_ChooseLetter(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    ShownList shown;
    MausList &list = shown.list;
    int letter = 2;
    for (auto _ : state) {
        list.letterButton(letter)->click();
        settle(list);
        letter = letter == 2 ? 0 : 2;
    }
    state.SetComplexityN(n);
}

// Sorting by name, descending and ascending in turn, as header clicks do.
void BM_SortByName(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    ShownList shown;
    MausList &list = shown.list;
    Qt::SortOrder order = Qt::DescendingOrder;
    for (auto _ : state) {
        list.view()->sortByColumn(AnimalListRow::Name, order);
        settle(list);
        order = order == Qt::DescendingOrder ? Qt::AscendingOrder : Qt::DescendingOrder;
    }
    state.SetComplexityN(n);
}

BENCHMARK(BM_ReadListRows)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenList)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SwitchStatusFilter)
    ->ArgsProduct({{20000, 100000}, {0, 1}})
    ->ArgNames({"animals", "descending"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseLetter)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortByName)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
