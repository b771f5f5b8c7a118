// The first action after the start, against the same action done again: the
// store just opened with the main window shown (as the program starts), then
// one stock animal added, the litter page shown, the order book opened, on
// copies of the breeder folders of 1,000, 20,000 and 100,000 animals. Goals at
// 100,000: the first addition at most 50 ms of CPU, the first opening of a
// window at most twice its second.
#include "BenchDatabase.h"
#include "BreederFolders.h"
#include "MainAction.h"
#include "PeakMemory.h"
#include "StoreStock.h"
#include "WindowBenchMain.h"

#include "HugePageHeap.h"
#include "MausMain.h"
#include "StartUp.h"
#include "WaitCursor.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTimer>

#include <ctime>
#include <memory>
#include <set>
#include <sys/resource.h>

namespace {

double cpuMs()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// Pages of fresh memory touched (minor faults, a huge page counting once): on
// a virtual machine each can cost tens of microseconds, and its share of the
// CPU time swings with the host's load where this count does not.
double firstActionFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_minflt);
}

// Profiling the first action alone: perf record --control=fifo:PATH -D -1, with QUIEK_PERF_CTL=PATH.
void perfControl(const char *command)
{
    static const QByteArray fifo = qgetenv("QUIEK_PERF_CTL");
    if (fifo.isEmpty())
        return;
    QFile control(QString::fromLocal8Bit(fifo));
    if (control.open(QIODevice::WriteOnly))
        control.write(QByteArray(command) + '\n');
}

// The program's start on the folder: the store opened, the main window shown
// and what the start leaves for afterwards done.
std::unique_ptr<MausMain> started(const QString &folder)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    store.closeDatabase();
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    std::unique_ptr<WaitCursor> busy = StartUp::openDataStore();
    auto window = std::make_unique<MausMain>(1024, 768);
    window->show();
    QCoreApplication::processEvents();
    store.finishStart(); // as the program does once the window is on the screen
    return window;
}

void addAnimal(MausMain &, int i)
{
    ObjectDataStore::instance().stock().addStammtier(bench::sampleAnimal(1000000 + i), bench::sampleColour(), false);
}

void showLitterPage(MausMain &window, int i)
{
    window.changeMasterView(i % 2 ? MausMain::BaseData : MausMain::Litters);
    QCoreApplication::processEvents();
}

void openOrderBook(MausMain &window, int)
{
    QTimer::singleShot(0, [] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
            dialog->reject();
    });
    window.action(MainAction::Auftragsbuch)->trigger();
}

using Action = void (*)(MausMain &, int);

// A copy of the kept breeder folder, so that the additions leave the kept one
// as it is, with the action done once untimed: each table it touches then has
// index files of this program's own (one another installation left is rebuilt
// at its first use, which the first-start benchmark measures).
QString scratchCopy(int animals, Action action)
{
    static std::set<std::pair<int, Action>> settled;
    const QString copy = bench::home().path() + QStringLiteral("/first%1/").arg(animals);
    if (!QFileInfo::exists(copy)) {
        if (!QFileInfo::exists(bench::breederFolder(animals)))
            bench::buildBreederFolder(animals); // entered on first use; a kept folder is never opened here
        QString from = bench::breederFolder(animals);
        from.chop(1);
        QString to = copy;
        to.chop(1);
        if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), from, to}) != 0)
            std::abort();
    }
    if (!settled.contains({animals, action})) {
        settled.insert({animals, action});
        std::unique_ptr<MausMain> window = started(copy);
        action(*window, -2);
        window.reset();
        ObjectDataStore::instance().closeDatabase();
    }
    return copy;
}

// Runs the action twice after a start; the counters carry both CPU times.
void timeFirstAndSecond(benchmark::State &state, Action action)
{
    const int n = int(state.range(0));
    const QString folder = scratchCopy(n, action);
    double first = 0, second = 0, firstFaults = 0, secondFaults = 0;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<MausMain> window = started(folder);
        state.ResumeTiming();
        const double f0 = firstActionFaults();
        const double t0 = cpuMs();
        perfControl("enable");
        action(*window, i++);
        perfControl("disable");
        const double t1 = cpuMs();
        const double f1 = firstActionFaults();
        action(*window, i++);
        const double t2 = cpuMs();
        first += t1 - t0;
        second += t2 - t1;
        firstFaults += f1 - f0;
        secondFaults += firstActionFaults() - f1;
        state.PauseTiming();
        window.reset();
        state.ResumeTiming();
    }
    state.counters["first_cpu_ms"] = first / double(state.iterations());
    state.counters["second_cpu_ms"] = second / double(state.iterations());
    state.counters["first_faults"] = firstFaults / double(state.iterations());
    state.counters["second_faults"] = secondFaults / double(state.iterations());
    state.counters["peak_MB"] = double(bench::statusKilobytes("VmHWM:")) / 1024.0;
}

void BM_AddAnimal(benchmark::State &state)
{
    timeFirstAndSecond(state, addAnimal);
}

void BM_LitterPage(benchmark::State &state)
{
    timeFirstAndSecond(state, showLitterPage);
}

void BM_OrderBook(benchmark::State &state)
{
    timeFirstAndSecond(state, openOrderBook);
}

BENCHMARK(BM_AddAnimal)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LitterPage)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OrderBook)->Arg(1000)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    HugePageHeap::reserve(HugePageHeap::ProgramReserve); // the running program's heap, as main makes it
    return runWindowBenchmarks(argc, argv);
}
