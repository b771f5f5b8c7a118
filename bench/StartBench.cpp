// From opening the data store to the shown main window with its animal list,
// for an empty folder and for folders of 20,000 and 100,000 stock animals, in
// one run. Goal: at 20,000 animals at most twice the CPU of the empty folder,
// at 100,000 at most five times.
#include "BenchDatabase.h"
#include "WindowBenchMain.h"

#include "MausMain.h"
#include "StartUp.h"
#include "WaitCursor.h"

#include <QCoreApplication>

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

void BM_StartToWindow(benchmark::State &state)
{
    const int n = int(state.range(0));
    openFolder(n);
    for (auto _ : state) {
        ObjectDataStore::instance().closeDatabase();
        ObjectDataStore::instance().resetCodeBase();
        const std::unique_ptr<WaitCursor> busy = StartUp::openDataStore();
        MausMain window(1024, 768);
        window.show();
        QCoreApplication::processEvents();
    }
    state.counters["animals"] = n;
}

BENCHMARK(BM_StartToWindow)->Arg(0)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
