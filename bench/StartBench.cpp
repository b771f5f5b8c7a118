// From opening the data store to the shown main window with its animal list,
// for an empty folder and for folders of 20,000 and 100,000 stock animals, in
// one run. Goal: at 20,000 animals at most twice the CPU of the empty folder,
// at 100,000 at most five times. The second argument 1 makes every start the
// first on a folder written by another installation: its index files carry
// no stamp of ours (the reserved bytes zero), so every index is built from
// the records and written once; goal: at most 1.5 times a later start.
#include "BenchDatabase.h"
#include "MedianReporter.h"
#include "WindowBenchMain.h"

#include "MausMain.h"
#include "StartUp.h"
#include "WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

namespace {

// The folder of n animals, entered on first use; n = 0 is an empty folder.
void openFolder(int n)
{
    if (n > 0) {
        bench::useDatabase(n);
        return;
    }
    const QString folder = bench::home().path() + QStringLiteral("/empty/");
    QDir().mkpath(folder);
    ObjectDataStore::instance().closeDatabase();
    AppPaths::instance().init(folder);
    ObjectDataStore::instance().resetCodeBase();
    ObjectDataStore::instance().openDatabase();
}

// Index files as another installation leaves them: without our stamp.
void removeStamps(const QString &folder)
{
    for (const QFileInfo &file : QDir(folder).entryInfoList({QStringLiteral("*.cdx"), QStringLiteral("*.CDX")})) {
        QFile index(file.filePath());
        if (!index.open(QIODevice::ReadWrite) || !index.seek(16) || index.write(QByteArray(32, '\0')) != 32)
            std::abort();
    }
}

// Timed: opening the store and building and showing the main window. The
// former store's close and window's teardown before the next start are not.
void BM_StartToWindow(benchmark::State &state)
{
    const int n = int(state.range(0));
    const bool unstamped = state.range(1) != 0;
    openFolder(n);
    for (auto _ : state) {
        state.PauseTiming();
        ObjectDataStore::instance().closeDatabase();
        if (unstamped)
            removeStamps(AppPaths::instance().basePath());
        state.ResumeTiming();
        ObjectDataStore::instance().resetCodeBase();
        std::unique_ptr<WaitCursor> busy = StartUp::openDataStore();
        auto window = std::make_unique<MausMain>(1024, 768);
        window->show();
        QCoreApplication::processEvents();
        busy.reset();
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["animals"] = n;
}

// The process's CPU time, so that tables loaded on other threads count too.
BENCHMARK(BM_StartToWindow)
    ->ArgNames({"animals", "unstamped"})
    ->Args({0, 0})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Args({100000, 0})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

// Each start against its reference of the same run, as the goals compare
// them: from the medians when the run is repeated.
class RatioReporter : public MedianReporter
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const Times empty = timesOf("BM_StartToWindow/animals:0/unstamped:0");
        const Times later = timesOf("BM_StartToWindow/animals:20000/unstamped:0");
        const Times first = timesOf("BM_StartToWindow/animals:20000/unstamped:1");
        const Times large = timesOf("BM_StartToWindow/animals:100000/unstamped:0");
        std::printf("CPU (wall) ms: empty %.0f (%.0f); 20,000 %.0f (%.0f) = %.1fx (%.1fx) the empty start, goal 2x; "
                    "100,000 %.0f (%.0f) = %.1fx (%.1fx), goal 5x; first start at 20,000 %.0f (%.0f) = %.2fx "
                    "(%.2fx) a later one, goal 1.5x\n",
                    empty.cpu, empty.wall, later.cpu, later.wall, ratio(later.cpu, empty.cpu),
                    ratio(later.wall, empty.wall), large.cpu, large.wall, ratio(large.cpu, empty.cpu),
                    ratio(large.wall, empty.wall), first.cpu, first.wall, ratio(first.cpu, later.cpu),
                    ratio(first.wall, later.wall));
    }
};

} // namespace

int main(int argc, char **argv)
{
    // Entering 100,000 animals takes minutes: the folders are kept beside the
    // program (or in QUIEK_BENCH_FOLDERS) for the next run.
    const QByteArray kept = qgetenv("QUIEK_BENCH_FOLDERS");
    const QString beside = QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath() + QStringLiteral("/start-folders");
    bench::keepFoldersIn(kept.isEmpty() ? beside : QString::fromLocal8Bit(kept));
    RatioReporter reporter;
    return runWindowBenchmarks(argc, argv, &reporter);
}
