// Opening a large data folder: the breeder folders of 20,000 and 100,000
// stock animals with every table filled (BreederFolders.h), then in one run:
// every table file read once (the floor), opening the store, and reading every
// stock animal with getStammtier. Opening should cost at most about three
// times the floor and grow at most linearly with the folder; the ratios are
// printed at the end, from the medians when the run is repeated.
#include "BreederFolders.h"
#include "COLOR_.h"
#include "MedianReporter.h"
#include "PeakMemory.h"
#include "STAMMTIER_.h"
#include "StammListRow.h"
#include "StoreBenchMain.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

constexpr int Small = 20000;
constexpr int Large = 100000;

QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

QString folderOf(int animals)
{
    return bench::breederFolder(animals);
}

void useFolder(const QString &folder)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    if (!store.closeDatabase())
        std::abort();
    AppPaths::instance().init(folder);
    store.resetCodeBase();
}

// The stock animals' IDs, read once from the folder (entered first if need be).
const QStringList &idsOf(int animals)
{
    static std::map<int, QStringList> ids;
    if (!ids.count(animals)) {
        bench::useBreederFolder(animals);
        QStringList &list = ids[animals];
        for (const QStringList &row : ObjectDataStore::instance().readColumns(store::TableId::Basis, {"ID"}))
            list.append(row.value(0));
    }
    return ids[animals];
}

void countFolder(benchmark::State &state, int animals)
{
    state.counters["folder_MB"] = double(bench::folderBytes(folderOf(animals))) / (1024.0 * 1024.0);
}

void BM_ReadEveryTableFileOnce(benchmark::State &state)
{
    const int animals = int(state.range(0));
    idsOf(animals);
    const QFileInfoList files = QDir(folderOf(animals)).entryInfoList(QDir::Files);
    for (auto _ : state) {
        qint64 bytes = 0;
        for (const QFileInfo &file : files) {
            QFile in(file.filePath());
            if (in.open(QIODevice::ReadOnly))
                bytes += in.readAll().size();
        }
        benchmark::DoNotOptimize(bytes);
    }
    countFolder(state, animals);
}

void BM_OpenStore(benchmark::State &state)
{
    const int animals = int(state.range(0));
    idsOf(animals);
    ObjectDataStore &store = ObjectDataStore::instance();
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        useFolder(folderOf(animals));
        bench::resetPeak();
        state.ResumeTiming();
        store.openDatabase();
        state.PauseTiming();
        peak = std::max(peak, bench::peakMegabytes());
        state.ResumeTiming();
    }
    countFolder(state, animals);
    state.counters["peak_MB"] = peak;
}

// The store opened on the folder of that many animals, made first if need be.
ObjectDataStore &openedStoreOf(int animals)
{
    idsOf(animals);
    bench::useBreederFolder(animals);
    return ObjectDataStore::instance();
}

void BM_GetStammtierOfEveryAnimal(benchmark::State &state)
{
    const int animals = int(state.range(0));
    ObjectDataStore &store = openedStoreOf(animals);
    const QStringList &ids = idsOf(animals);
    for (auto _ : state) {
        for (const QString &id : ids)
            benchmark::DoNotOptimize(store.stock().getStammtier(id));
    }
    state.SetItemsProcessed(state.iterations() * ids.size());
}

// The animal list's rows (what the main window's list shows first), colours included.
void BM_GetStammListRows(benchmark::State &state)
{
    const int animals = int(state.range(0));
    ObjectDataStore &store = openedStoreOf(animals);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.stockNames().getStammListRows());
    state.SetItemsProcessed(state.iterations() * animals);
}

// What the list's colours cost when each animal's is looked up on its own
// (as the list read did before it walked the colour table once).
void BM_StammColorOfEveryAnimal(benchmark::State &state)
{
    const int animals = int(state.range(0));
    ObjectDataStore &store = openedStoreOf(animals);
    const QStringList &ids = idsOf(animals);
    for (auto _ : state) {
        for (const QString &id : ids)
            benchmark::DoNotOptimize(store.stock().getStammColor(id, true));
    }
    state.SetItemsProcessed(state.iterations() * animals);
}

// CPU time is compared first: other work on the machine does not move it as
// much as the wall time, which is printed beside it. It is the process's CPU
// time, so that tables loaded on other threads count too.
BENCHMARK(BM_ReadEveryTableFileOnce)->Arg(Small)->Arg(Large)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenStore)->Arg(Small)->Arg(Large)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetStammtierOfEveryAnimal)->Arg(Small)->Arg(Large)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetStammListRows)->Arg(Small)->Arg(Large)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StammColorOfEveryAnimal)->Arg(Small)->Arg(Large)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The figures of the run side by side, as the goals compare them: from the
// medians when the run is repeated.
class RatioReporter : public MedianReporter
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const int animals : {Small, Large}) {
            const Times floor = timesOf("BM_ReadEveryTableFileOnce/" + std::to_string(animals));
            const Times open = timesOf("BM_OpenStore/" + std::to_string(animals));
            const Times read = timesOf("BM_GetStammtierOfEveryAnimal/" + std::to_string(animals));
            std::printf("%6d animals, CPU (wall) ms: floor %.1f (%.1f), open %.1f (%.1f), %.1fx (%.1fx) the floor; "
                        "getStammtier of all %.1f (%.1f), %.2f us each\n",
                        animals, floor.cpu, floor.wall, open.cpu, open.wall,
                        ratio(open.cpu, floor.cpu), ratio(open.wall, floor.wall), read.cpu, read.wall,
                        read.cpu * 1e3 / animals);
        }
        const Times small = timesOf("BM_OpenStore/" + std::to_string(Small));
        const Times large = timesOf("BM_OpenStore/" + std::to_string(Large));
        std::printf("open grows %.1fx CPU (%.1fx wall) from 20,000 to 100,000 animals (linear: 5x)\n",
                    ratio(large.cpu, small.cpu), ratio(large.wall, small.wall));
    }
};

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    return runStoreBenchmarks(argc, argv, home().path(), &reporter);
}
