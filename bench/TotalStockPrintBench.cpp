// The total stock list of a copy of the breeder folder of 20,000 stock animals
// (BreederFolders.h) from the data-sheet manager: its print preview, from the
// click on the print button to the first pages painted in the preview, and its
// PDF file, from the click to the file written. Goal: each under 3 s. Reports
// the wall and the process's CPU time, the peak memory the step itself takes
// (the resident set's high-water mark, reset just before), the printed pages
// and the PDF's size.
#include "AppPaths.h"
#include "BreederFolders.h"
#include "FileDialogs.h"
#include "HugePageHeap.h"
#include "ObjectDataStore.h"
#include "OverOPW.h"
#include "PeakMemory.h"
#include "PreviewDialog.h"
#include "PreviewWidget.h"
#include "WindowBenchMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QStandardItem>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>

namespace {

constexpr int TotalStock = 70;

// The store opened on a copy of the kept breeder folder, which stays as it is.
void useBreederCopy(int animals)
{
    if (!QFileInfo::exists(bench::breederFolder(animals))) {
        bench::useBreederFolder(animals); // entered on first use
        if (!ObjectDataStore::instance().closeDatabase())
            std::abort();
    }
    QString from = bench::breederFolder(animals);
    from.chop(1);
    const QString copy = bench::home().path() + QStringLiteral("/totalstock%1").arg(animals);
    if (QProcess::execute(QStringLiteral("cp"), {QStringLiteral("-r"), from, copy}) != 0)
        std::abort();
    ObjectDataStore &store = ObjectDataStore::instance();
    if (!store.closeDatabase())
        std::abort();
    AppPaths::instance().init(copy + QLatin1Char('/'));
    store.resetCodeBase();
    store.openDatabase();
}

// The manager showing the total stock list of the folder; left to the end of
// the process, which outlives the application object.
OverOPW &totalStockManager(int animals)
{
    static OverOPW *manager = nullptr;
    if (!manager) {
        useBreederCopy(animals);
        manager = new OverOPW(nullptr, false);
        manager->show();
        manager->aSingleClick(manager->itemOf(TotalStock)->index());
    }
    return *manager;
}

struct PrintFigures
{
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
};

template <typename Step>
PrintFigures timed(Step step)
{
    PrintFigures figures;
    bench::resetPeak();
    QElapsedTimer wall;
    wall.start();
    const std::clock_t start = std::clock();
    step();
    figures.cpuSeconds = double(std::clock() - start) / CLOCKS_PER_SEC;
    figures.wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    figures.peakMegabytes = bench::peakMegabytes();
    return figures;
}

void report(benchmark::State &state, const PrintFigures &figures, int animals)
{
    state.SetIterationTime(figures.wallSeconds);
    state.counters["cpu_s"] = figures.cpuSeconds;
    state.counters["peak_MB"] = figures.peakMegabytes;
    state.counters["folder_MB"] = double(bench::folderBytes(bench::breederFolder(animals))) / (1024.0 * 1024.0);
}

// Paints the preview's first pages and closes it, once it is shown.
void closePreviewWhenShown(int &pages)
{
    auto *preview = qobject_cast<PreviewDialog *>(QApplication::activeModalWidget());
    if (!preview) {
        QTimer::singleShot(0, [&pages] { closePreviewWhenShown(pages); });
        return;
    }
    preview->grab();
    pages = preview->previewWidget()->pageCount();
    preview->reject();
}

void BM_TotalStockPreview(benchmark::State &state)
{
    const int animals = int(state.range(0));
    OverOPW &manager = totalStockManager(animals);
    int pages = 0;
    PrintFigures figures;
    for (auto _ : state) {
        closePreviewWhenShown(pages);
        figures = timed([&] { manager.print(); });
        report(state, figures, animals);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_TotalStockPreview)->Arg(20000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_TotalStockPdf(benchmark::State &state)
{
    const int animals = int(state.range(0));
    OverOPW &manager = totalStockManager(animals);
    const QString pdf = bench::home().path() + QStringLiteral("/gesamtbestand.pdf");
    FileDialogs::setHook([pdf](const FileRequest &) { return pdf; });
    for (auto _ : state)
        report(state, timed([&] { manager.exportPDF(); }), animals);
    FileDialogs::setHook({});
    state.counters["pdf_MB"] = double(QFileInfo(pdf).size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_TotalStockPdf)->Arg(20000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    HugePageHeap::reserve(HugePageHeap::ProgramReserve); // the running program's heap, as main makes it
    return runWindowBenchmarks(argc, argv);
}
