// Opening a large data folder: folders of 2,000 and 20,000 stock animals with
// their litters and young, entered through the store, then in one run: every
// table file read once (the floor), opening the store, and reading every stock
// animal with getStammtier. Opening should cost at most about three times the
// floor and grow at most linearly with the folder; the ratios are printed at the end.
#include "AppPaths.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreBenchMain.h"
#include "WURF_.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>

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

struct Figures
{
    double floor = 0;
    double open = 0;
    double read = 0;
};
std::map<int, Figures> g_figures;

void useFolder(const QString &folder)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    if (!store.closeDatabase())
        std::abort();
    AppPaths::instance().init(folder);
    store.resetCodeBase();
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
        if (i % 4 == 3) {
            WURF_ litter;
            litter.mother = ids[i];
            litter.father = ids[i - 1];
            litter.dateText = QStringLiteral("01.06.2024");
            const QString wurf = store.addWurf(litter);
            for (int y = 0; y < 3; ++y) {
                JUNGTIER_ young;
                young.wid = wurf;
                young.tid = QStringLiteral("%1-%2").arg(wurf.trimmed()).arg(y + 1);
                young.name = QStringLiteral("Junges %1").arg(y + 1);
                young.sex = y % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
                young.birthText = litter.dateText;
                store.addJungtier(young);
            }
        }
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

void BM_GetStammtierOfEveryAnimal(benchmark::State &state)
{
    const int animals = int(state.range(0));
    const QStringList &ids = idsOf(animals);
    useFolder(folderOf(animals));
    ObjectDataStore &store = ObjectDataStore::instance();
    store.openDatabase();
    for (auto _ : state) {
        for (const QString &id : ids)
            benchmark::DoNotOptimize(store.getStammtier(id));
    }
    state.SetItemsProcessed(state.iterations() * ids.size());
}

// CPU time is compared: other work on the machine does not move it as much.
BENCHMARK(BM_ReadEveryTableFileOnce)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenStore)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GetStammtierOfEveryAnimal)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The figures of the run side by side, as the goals compare them.
class RatioReporter : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            const std::string name = run.benchmark_name();
            const int animals = std::atoi(name.substr(name.find('/') + 1).c_str());
            const double seconds = run.GetAdjustedCPUTime() / 1e3;
            if (name.rfind("BM_ReadEvery", 0) == 0)
                g_figures[animals].floor = seconds;
            else if (name.rfind("BM_OpenStore", 0) == 0)
                g_figures[animals].open = seconds;
            else if (name.rfind("BM_GetStammtier", 0) == 0)
                g_figures[animals].read = seconds;
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto &[animals, f] : g_figures) {
            std::printf("CPU time: %6d animals: floor %.1f ms, open %.1f ms (%.1fx the floor), getStammtier of all %.1f ms "
                        "(%.2f us each)\n",
                        animals, f.floor * 1e3, f.open * 1e3, f.floor > 0 ? f.open / f.floor : 0.0, f.read * 1e3,
                        f.read * 1e6 / animals);
        }
        if (g_figures.count(2000) && g_figures.count(20000) && g_figures[2000].open > 0)
            std::printf("open grows %.1fx from 2,000 to 20,000 animals (linear: 10x)\n",
                        g_figures[20000].open / g_figures[2000].open);
    }
};

} // namespace

int main(int argc, char **argv)
{
    RatioReporter reporter;
    return runStoreBenchmarks(argc, argv, home().path(), &reporter);
}
