// From opening the data store to the shown main window with its animal list,
// for an empty folder and for folders of 20,000 and 100,000 stock animals, in
// one run. Goal: at 20,000 animals at most twice the CPU of the empty folder,
// at 100,000 at most five times. The second argument 1 makes every start the
// first on a folder written by another installation: its index files carry
// no stamp of ours (the reserved bytes zero), so every index is built from
// the records and written once; goal: at most 1.5 times a later start.
#include "BenchDatabase.h"
#include "WindowBenchMain.h"

#include "MausMain.h"
#include "StartUp.h"
#include "WaitCursor.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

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

void BM_StartToWindow(benchmark::State &state)
{
    const int n = int(state.range(0));
    const bool unstamped = state.range(1) != 0;
    openFolder(n);
    for (auto _ : state) {
        ObjectDataStore::instance().closeDatabase();
        if (unstamped) {
            state.PauseTiming();
            removeStamps(AppPaths::instance().basePath());
            state.ResumeTiming();
        }
        ObjectDataStore::instance().resetCodeBase();
        const std::unique_ptr<WaitCursor> busy = StartUp::openDataStore();
        MausMain window(1024, 768);
        window.show();
        QCoreApplication::processEvents();
    }
    state.counters["animals"] = n;
}

BENCHMARK(BM_StartToWindow)
    ->ArgNames({"animals", "unstamped"})
    ->Args({0, 0})
    ->Args({20000, 0})
    ->Args({20000, 1})
    ->Args({100000, 0})
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
