// The end of the program from its menu ("Beenden") on the breeder folder of
// 20,000 stock animals with every table filled (BreederFolders.h), with the
// main window alone and with the cage overview open beside it. Goal: under one
// second from the click to the process gone.
//
// BM_EndFromMenu times what a breeder waits for: a new process of the program
// starts on the folder; once its window is shown (and the cage overview
// opened) "Beenden" is triggered, and the time runs from the trigger until the
// process has ended and been reaped. Its counters give the CPU the process
// spent after the trigger and the whole run's wall time.
#include "BreederFolders.h"
#include "ProgramProcess.h"
#include "WindowBenchMain.h"

#include "HugePageHeap.h"
#include "MainAction.h"
#include "MausMain.h"
#include "StartUp.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

constexpr const char *ChildFlag = "--program-end";

double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return bench::seconds(usage.ru_utime) + bench::seconds(usage.ru_stime);
}

// The child: the program's own start, the cage overview opened on request,
// then "Beenden" from the menu as the user clicks it; the moment and the CPU
// spent so far go to the report file. The process then ends as the program does.
int endProgram(int argc, char **argv)
{
    HugePageHeap::reserve(HugePageHeap::ProgramReserve);
    QApplication app(argc, argv);
    StartUp startUp;
    std::unique_ptr<MausMain> window = startUp.start(app, QCoreApplication::applicationDirPath());
    if (!window || argc < 4)
        return 2;
    if (std::string(argv[2]) == "1")
        window->action(MainAction::KaefigVerwaltung)->trigger();
    QCoreApplication::processEvents();
    const QString reportFile = QString::fromLocal8Bit(argv[3]);
    QTimer::singleShot(0, window.get(), [&window, &reportFile] {
        QFile report(reportFile);
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        if (!report.open(QIODevice::WriteOnly))
            std::abort();
        report.write(QByteArray::number(qint64(std::chrono::nanoseconds(now).count())) + ' '
                     + QByteArray::number(processCpuSeconds(), 'f', 6));
        report.close();
        window->action(MainAction::Beenden)->trigger();
    });
    const int code = StartUp::runWindow(app, *window);
    window.reset();
    return code;
}

void BM_EndFromMenu(benchmark::State &state)
{
    const bool cageOverview = state.range(0) != 0;
    bench::useBreederFolder(20000);
    const QString folder = AppPaths::instance().basePath();
    if (!ObjectDataStore::instance().closeDatabase())
        std::abort();
    const std::string reportFile = bench::home().filePath(QStringLiteral("end")).toStdString();
    double cpuSeconds = 0;
    double runSeconds = 0;
    for (auto _ : state) {
        bench::prepareProgramRun(folder);
        const bench::EndedProcess run = bench::runProgramProcess({ChildFlag, cageOverview ? "1" : "0", reportFile});
        QFile report(QString::fromStdString(reportFile));
        if (!report.open(QIODevice::ReadOnly))
            std::abort();
        const QList<QByteArray> fields = report.readAll().split(' ');
        const std::chrono::steady_clock::time_point clicked{
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                std::chrono::nanoseconds(fields.value(0).toLongLong()))};
        const std::chrono::duration<double> end = run.ended - clicked;
        const std::chrono::duration<double> whole = run.ended - run.began;
        state.SetIterationTime(end.count());
        cpuSeconds += run.cpuSeconds - fields.value(1).toDouble();
        runSeconds += whole.count();
    }
    state.counters["animals"] = 20000;
    state.counters["end_cpu_ms"] = benchmark::Counter(cpuSeconds * 1e3 / double(state.iterations()));
    state.counters["run_wall_ms"] = benchmark::Counter(runSeconds * 1e3 / double(state.iterations()));
}

BENCHMARK(BM_EndFromMenu)
    ->ArgName("cage_overview")
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && std::string(argv[1]) == ChildFlag)
        return endProgram(argc, argv);
    bench::setProgramFile(argv[0]);
    return runWindowBenchmarks(argc, argv);
}
