// Starts of the program to its shown main window with the animal list, for an
// empty folder and for breeder folders of 20,000 and 100,000 stock animals
// with every table filled (BreederFolders.h), in one run, each on a copy of
// the kept folder. Goal: at 20,000 animals at most 1.5 times the CPU of the
// empty folder, at 100,000 at most three times. The second argument 1 makes
// every start the first on a folder written by another installation: its
// index files carry no stamp of ours (the reserved bytes zero), so every index
// the start reads is built from the records and written once, and the safety
// copy takes every index file again; goal: at most 1.3 times a later start.
//
// BM_ProgramStart times what a breeder waits for: a new process of the
// program, from its loading to the window shown (its CPU, user and system,
// from the system's accounts). BM_StartToWindow times the part that grows
// with the folder inside one running process: opening the store and building
// the window, without the program's loading and Qt's set-up.
#include "BenchDatabase.h"
#include "BreederFolders.h"
#include "MedianReporter.h"
#include "PeakMemory.h"
#include "ProgramProcess.h"
#include "WindowBenchMain.h"

#include "HugePageHeap.h"
#include "MausMain.h"
#include "SafetyLedger.h"
#include "StartUp.h"
#include "WaitCursor.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>


#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace {

// A copy of the breeder folder of n animals (the starts write into it, the
// kept one stays as it is); n = 0 is an empty folder.
void openFolder(int n)
{
    if (n > 0) {
        bench::useBreederCopy(n, bench::home().path());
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

constexpr const char *ChildFlag = "--program-start";

// The process's peak resident memory in kB, written to the file: the system's
// account of a spawned child would count the parent's as well.
void reportPeakMemory(const char *file)
{
    QFile out(QString::fromLocal8Bit(file));
    if (file && out.open(QIODevice::WriteOnly))
        out.write(QByteArray::number(qlonglong(bench::statusKilobytes("VmHWM:"))));
}

// The child's part of BM_ProgramStart: the program's own start as main makes
// it, ended once the window is shown and its first events are handled.
int startProgram(int argc, char **argv)
{
    HugePageHeap::reserve(HugePageHeap::ProgramReserve);
    QApplication app(argc, argv);
    std::unique_ptr<MausMain> window = StartUp().start(app, QCoreApplication::applicationDirPath());
    if (!window)
        return 2;
    QCoreApplication::processEvents();
    reportPeakMemory(argc > 2 ? argv[2] : nullptr);
    std::_Exit(0); // the teardown is not part of the start
}

struct ProgramStartCost
{
    double cpuSeconds = 0; // user and system
    double wallSeconds = 0;
    double peakMegabytes = 0; // resident, 0 when the child did not tell
};

// One start of a new process, with the system's account of it.
ProgramStartCost timedProgramStart()
{
    const std::string peakFile = bench::home().filePath(QStringLiteral("peak")).toStdString();
    const bench::EndedProcess run = bench::runProgramProcess({ChildFlag, peakFile});
    const std::chrono::duration<double> wall = run.ended - run.began;
    QFile peak(QString::fromStdString(peakFile));
    const double peakKilobytes = peak.open(QIODevice::ReadOnly) ? peak.readAll().toDouble() : 0.0;
    return {run.cpuSeconds, wall.count(), peakKilobytes / 1024.0};
}

// Timed by hand: the CPU of the started process; its wall time and peak
// resident memory as counters.
void BM_ProgramStart(benchmark::State &state)
{
    const int n = int(state.range(0));
    const bool unstamped = state.range(1) != 0;
    openFolder(n);
    const QString folder = AppPaths::instance().basePath();
    ObjectDataStore::instance().closeDatabase();
    // Untimed: the first start on the copied folder refreshes the whole safety
    // copy, which every later start finds current. A breeder's tables are
    // never seconds old at a start: the copy's files settle first, so that the
    // safety copy's record vouches for their copies as it would.
    static std::set<QString> settled;
    if (settled.insert(folder).second)
        std::this_thread::sleep_for(std::chrono::milliseconds(SafetyLedger::SettledSeconds * 1000 + 100));
    bench::prepareProgramRun(folder);
    (void)timedProgramStart();
    ProgramStartCost total;
    for (auto _ : state) {
        bench::prepareProgramRun(folder);
        if (unstamped)
            removeStamps(folder);
        const ProgramStartCost cost = timedProgramStart();
        state.SetIterationTime(cost.cpuSeconds);
        total.wallSeconds += cost.wallSeconds;
        total.peakMegabytes = std::max(total.peakMegabytes, cost.peakMegabytes);
    }
    state.counters["animals"] = n;
    state.counters["folder_MB"] = double(bench::folderBytes(folder)) / (1024.0 * 1024.0);
    state.counters["wall_ms"] = benchmark::Counter(total.wallSeconds * 1e3 / double(state.iterations()));
    state.counters["peak_MB"] = total.peakMegabytes;
}

// The empty folder, 20,000 animals at a later and at a first start, and 100,000.
void startCases(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"animals", "unstamped"})->Args({0, 0})->Args({20000, 0})->Args({20000, 1})->Args({100000, 0});
}

// The process's CPU time, so that tables loaded on other threads count too.
BENCHMARK(BM_StartToWindow)
    ->Apply(startCases)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_ProgramStart)
    ->Apply(startCases)
    ->UseManualTime()
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

// Each start against its reference of the same run, as the goals compare
// them: from the medians when the run is repeated.
class RatioReporter : public MedianReporter
{
public:
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        summarise("In the running process", "BM_StartToWindow", false);
        summarise("Program start", "BM_ProgramStart", true);
    }

private:
    // A manually timed benchmark keeps the child's CPU as its real time.
    void summarise(const char *title, const std::string &function, bool manual) const
    {
        const auto cpuOf = [&](const char *args) {
            const Times times = timesOf(function + '/' + args);
            return manual ? times.wall : times.cpu;
        };
        const double empty = cpuOf("animals:0/unstamped:0");
        const double later = cpuOf("animals:20000/unstamped:0");
        const double first = cpuOf("animals:20000/unstamped:1");
        const double large = cpuOf("animals:100000/unstamped:0");
        if (empty <= 0)
            return;
        std::printf("%s, CPU ms: empty %.0f; 20,000 %.0f = %.2fx the empty start, goal 1.5x; 100,000 %.0f = %.2fx, "
                    "goal 3x; first start at 20,000 %.0f = %.2fx a later one, goal 1.3x\n",
                    title, empty, later, ratio(later, empty), large, ratio(large, empty), first,
                    ratio(first, later));
    }
};

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == ChildFlag)
        return startProgram(argc, argv);
    HugePageHeap::reserve(HugePageHeap::ProgramReserve); // the running program's heap, as main makes it
    bench::setProgramFile(argv[0]);
    RatioReporter reporter;
    return runWindowBenchmarks(argc, argv, &reporter);
}
