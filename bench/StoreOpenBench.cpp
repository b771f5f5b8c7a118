// Opening a large data folder: folders of 2,000 and 20,000 stock animals with
// their litters, young and weighings, entered through the store, then in one
// run: every table file read once (the floor), opening the store, and reading
// every stock animal with getStammtier. Opening should cost at most about three
// times the floor and grow at most linearly with the folder; the ratios are
// printed at the end, from the medians when the run is repeated.
#include "AppPaths.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "MedianReporter.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StammListRow.h"
#include "StoreBenchMain.h"
#include "WAAGE_.h"
#include "WURF_.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

QString folderOf(int animals)
{
    return home().path() + QStringLiteral("/stock%1/").arg(animals);
}

// Weighed at birth, at one week and at weaning.
const QStringList YoungWeighingDays{QStringLiteral("01.06.2024"), QStringLiteral("08.06.2024"),
                                    QStringLiteral("22.06.2024")};
// A stock animal is weighed a few times a year.
const QStringList StockWeighingDays{QStringLiteral("15.01.2025"), QStringLiteral("15.05.2025"),
                                    QStringLiteral("15.09.2025")};

void useFolder(const QString &folder)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    if (!store.closeDatabase())
        std::abort();
    AppPaths::instance().init(folder);
    store.resetCodeBase();
}

void addWeighings(const QString &animal, int grams)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    for (const QString &day : StockWeighingDays) {
        WAAGE_ weighing;
        weighing.tid = animal;
        weighing.dateText = day;
        weighing.gramm = QString::number(grams += 40);
        store.addWaage(weighing);
    }
}

// A litter of three, each young weighed on the litter's weighing days.
void addLitter(const QString &mother, const QString &father)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    WURF_ litter;
    litter.mother = mother;
    litter.father = father;
    litter.dateText = YoungWeighingDays.first();
    const QString wurf = store.addWurf(litter);
    JUNGWAAGEDATEN_ dates;
    dates.id = wurf;
    dates.dates = YoungWeighingDays;
    store.addJungWaageDaten(dates);
    for (int y = 0; y < 3; ++y) {
        JUNGTIER_ young;
        young.wid = wurf;
        young.tid = QStringLiteral("%1j%2").arg(wurf.trimmed()).arg(y + 1);
        young.name = QStringLiteral("Junges %1").arg(y + 1);
        young.sex = y % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        young.birthText = litter.dateText;
        store.addJungtier(young);
        for (int d = 0; d < YoungWeighingDays.size(); ++d) {
            JUNGWAAGE_ weight;
            weight.id = young.tid + YoungWeighingDays[d];
            weight.wid = wurf;
            weight.tid = young.tid;
            weight.dateText = YoungWeighingDays[d];
            weight.gramm = QString::number(90 + 60 * d + 5 * y);
            store.addJungWaage(weight);
        }
    }
}

// A breeding stock: every fourth animal a dam with a litter of three by the
// buck before her; entered row by row through the store, as a breeder would.
QStringList buildFolder(int animals)
{
    const QString folder = folderOf(animals);
    QDir().mkpath(folder);
    useFolder(folder);
    ObjectDataStore &store = ObjectDataStore::instance();
    store.openDatabase();
    COLOR_ colour;
    colour.farbe = QStringLiteral("rot");
    colour.rasse = QStringLiteral("Rex");
    QStringList ids;
    for (int i = 0; i < animals; ++i) {
        STAMMTIER_ animal;
        animal.name = QStringLiteral("Tier %1").arg(i);
        animal.sex = i % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        animal.status = QString::number(i % 6);
        animal.birthText = QStringLiteral("%1.%2.20%3")
                               .arg(i % 28 + 1, 2, 10, QLatin1Char('0'))
                               .arg(i % 12 + 1, 2, 10, QLatin1Char('0'))
                               .arg(i % 20 + 5, 2, 10, QLatin1Char('0'));
        ids << store.addStammtier(animal, colour, false);
        addWeighings(ids[i], 900 + i % 300);
        if (i % 4 == 3)
            addLitter(ids[i], ids[i - 1]);
    }
    if (!store.closeDatabase())
        std::abort();
    return ids;
}

QStringList &idsOf(int animals)
{
    static std::map<int, QStringList> ids;
    if (!ids.count(animals))
        ids[animals] = buildFolder(animals);
    return ids[animals];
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
}

void BM_OpenStore(benchmark::State &state)
{
    const int animals = int(state.range(0));
    idsOf(animals);
    ObjectDataStore &store = ObjectDataStore::instance();
    for (auto _ : state) {
        state.PauseTiming();
        useFolder(folderOf(animals));
        state.ResumeTiming();
        store.openDatabase();
    }
}

// The store opened on the folder of that many animals, made first if need be.
ObjectDataStore &openedStoreOf(int animals)
{
    idsOf(animals);
    useFolder(folderOf(animals));
    ObjectDataStore &store = ObjectDataStore::instance();
    store.openDatabase();
    return store;
}

void BM_GetStammtierOfEveryAnimal(benchmark::State &state)
{
    const int animals = int(state.range(0));
    ObjectDataStore &store = openedStoreOf(animals);
    const QStringList &ids = idsOf(animals);
    for (auto _ : state) {
        for (const QString &id : ids)
            benchmark::DoNotOptimize(store.getStammtier(id));
    }
    state.SetItemsProcessed(state.iterations() * ids.size());
}

// The animal list's rows (what the main window's list shows first), colours included.
void BM_GetStammListRows(benchmark::State &state)
{
    const int animals = int(state.range(0));
    ObjectDataStore &store = openedStoreOf(animals);
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getStammListRows());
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
            benchmark::DoNotOptimize(store.getStammColor(id, true));
    }
    state.SetItemsProcessed(state.iterations() * animals);
}

// CPU time is compared first: other work on the machine does not move it as
// much as the wall time, which is printed beside it. It is the process's CPU
// time, so that tables loaded on other threads count too.
BENCHMARK(BM_ReadEveryTableFileOnce)->Arg(2000)->Arg(20000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenStore)->Arg(2000)->Arg(20000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetStammtierOfEveryAnimal)->Arg(2000)->Arg(20000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetStammListRows)->Arg(2000)->Arg(20000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StammColorOfEveryAnimal)->Arg(2000)->Arg(20000)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

// The figures of the run side by side, as the goals compare them: from the
// medians when the run is repeated.
class RatioReporter : public MedianReporter
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const int animals : {2000, 20000}) {
            const Times floor = timesOf("BM_ReadEveryTableFileOnce/" + std::to_string(animals));
            const Times open = timesOf("BM_OpenStore/" + std::to_string(animals));
            const Times read = timesOf("BM_GetStammtierOfEveryAnimal/" + std::to_string(animals));
            std::printf("%6d animals, CPU (wall) ms: floor %.1f (%.1f), open %.1f (%.1f), %.1fx (%.1fx) the floor; "
                        "getStammtier of all %.1f (%.1f), %.2f us each\n",
                        animals, floor.cpu, floor.wall, open.cpu, open.wall,
                        ratio(open.cpu, floor.cpu), ratio(open.wall, floor.wall), read.cpu, read.wall,
                        read.cpu * 1e3 / animals);
        }
        const Times small = timesOf("BM_OpenStore/2000");
        const Times large = timesOf("BM_OpenStore/20000");
        std::printf("open grows %.1fx CPU (%.1fx wall) from 2,000 to 20,000 animals (linear: 10x)\n",
                    ratio(large.cpu, small.cpu), ratio(large.wall, small.wall));
    }
};

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    return runStoreBenchmarks(argc, argv, home().path(), &reporter);
}
