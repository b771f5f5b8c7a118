// Every sheet a breeder prints, printed to PDF on copies of the breeder folders
// of 2,000 and 20,000 stock animals (BreederFolders.h), on the folder's own
// day: each sheet of the data-sheet manager from the click on its entry to the
// PDF file written, and each list of the main window's data-sheet menu from
// the menu's click through its print preview to the PDF file made from it.
// Goal for the print: at most 0.5 s of CPU at 2,000 animals and 3 s at 20,000,
// a sheet of more than 1,500 pages at most 2 ms a page. Reports the print's
// CPU time (the PDF after the click; the menu's preview and PDF after the
// sheet is built), the click's (the sheet built and shown) and the wall time
// of the whole step, and the printed pages; the closing table sets the
// folders side by side. With QUIEK_SHEET_PDFS set the files are
// kept in that folder (one per sheet and folder) to compare their pages' texts.
#include "AppPaths.h"
#include "BreederFolderBuilder.h"
#include "BreederFolders.h"
#include "Clock.h"
#include "FileDialogs.h"
#include "ObjectDataStore.h"
#include "OverOPW.h"
#include "PreviewDialog.h"
#include "PreviewWidget.h"
#include "ReportCommands.h"
#include "SheetCatalogue.h"
#include "SheetChoice.h"
#include "SheetBench.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStandardItem>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

constexpr std::array<int, 2> Folders{2000, 20000};

struct Figures
{
    double cpuSeconds = 0; // the print: the PDF after the click, or the menu's preview and PDF after the sheet is built
    double wallSeconds = 0;
    double clickCpuSeconds = 0; // the manager's click, or the menu's sheet built
    int pages = 0;
};

void useFolder(int animals)
{
    bench::useBreederCopy(animals, bench::home().path());
    Clock::setToday(BreederFolderBuilder::today());
}

QString pdfPath(const QString &sheet, int animals)
{
    const QByteArray kept = qgetenv("QUIEK_SHEET_PDFS");
    QString name = sheet;
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
    const QString folder = kept.isEmpty() ? bench::home().path() : QString::fromLocal8Bit(kept);
    QDir().mkpath(folder);
    return folder + QStringLiteral("/%1-%2.pdf").arg(name).arg(animals);
}

// The pages of a PDF file as Qt writes it: one page object each.
int pdfPages(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray bytes = file.readAll();
    int pages = 0;
    for (qsizetype at = bytes.indexOf("/Type /Page"); at >= 0; at = bytes.indexOf("/Type /Page", at + 1)) {
        if (bytes.mid(at + 11, 1) != "s")
            ++pages;
    }
    return pages;
}

// The manager of the folder, made once per folder and left to the end of the
// process, which outlives the application object.
OverOPW &manager(int animals)
{
    static QMap<int, OverOPW *> managers;
    useFolder(animals);
    if (!managers.contains(animals)) {
        auto *made = new OverOPW(nullptr, false);
        made->show();
        managers.insert(animals, made);
    }
    return *managers.value(animals);
}

void report(benchmark::State &state, const QString &sheet, int animals, const Figures &figures)
{
    state.SetIterationTime(figures.wallSeconds);
    state.counters["print_cpu_s"] = figures.cpuSeconds;
    state.counters["click_cpu_s"] = figures.clickCpuSeconds;
    state.counters["pages"] = figures.pages;
    bench::sheetTable<Figures>()[sheet][animals] = figures;
}

void managerSheet(benchmark::State &state, int code, const QString &sheet, int animals)
{
    OverOPW &window = manager(animals);
    const QString pdf = pdfPath(sheet, animals);
    QFile::remove(pdf);
    FileDialogs::setHook([pdf](const FileRequest &) { return pdf; });
    Figures figures;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const std::clock_t start = std::clock();
        window.aSingleClick(window.itemOf(code)->index());
        QApplication::processEvents(); // the window shows the sheet
        figures.clickCpuSeconds = bench::cpuSince(start);
        const std::clock_t export_ = std::clock();
        window.exportPDF();
        figures.cpuSeconds = bench::cpuSince(export_);
        figures.wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    }
    FileDialogs::setHook({});
    figures.pages = pdfPages(pdf);
    report(state, sheet, animals, figures);
}

// Chooses the PDF file in the preview once it is shown; with QUIEK_SHEET_PDFS
// set, a picture of the preview is kept beside the file.
void pdfFromPreviewWhenShown(const QString &pdf)
{
    auto *preview = qobject_cast<PreviewDialog *>(QApplication::activeModalWidget());
    if (!preview) {
        QTimer::singleShot(0, [pdf] { pdfFromPreviewWhenShown(pdf); });
        return;
    }
    if (qEnvironmentVariableIsSet("QUIEK_SHEET_PDFS"))
        preview->grab().save(QString(pdf).replace(QLatin1String(".pdf"), QLatin1String("-preview.png")));
    preview->pdf();
}

void menuSheet(benchmark::State &state, int number, const QString &sheet, int animals)
{
    useFolder(animals);
    static QWidget *parent = new QWidget; // left to the end of the process
    ReportCommands commands(parent);
    const QString pdf = pdfPath(sheet, animals);
    QFile::remove(pdf);
    FileDialogs::setHook([pdf](const FileRequest &) { return pdf; });
    Figures figures;
    // The sheet's own building, measured alone, is told apart from its print.
    const std::clock_t built = std::clock();
    SheetCatalogue::forMenu(number)->run(SheetChoice());
    figures.clickCpuSeconds = bench::cpuSince(built);
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        const std::clock_t start = std::clock();
        pdfFromPreviewWhenShown(pdf);
        commands.ausgabeDatenblatter(number);
        figures.cpuSeconds = std::max(0.0, bench::cpuSince(start) - figures.clickCpuSeconds);
        figures.wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    }
    FileDialogs::setHook({});
    figures.pages = pdfPages(pdf);
    report(state, sheet, animals, figures);
}

void registerSheet(const QString &sheet, int animals, std::function<void(benchmark::State &)> run)
{
    benchmark::RegisterBenchmark(QStringLiteral("BM_SheetPdf/%1/%2").arg(sheet).arg(animals).toStdString().c_str(),
                                 [run](benchmark::State &state) { run(state); })
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

void registerSheets()
{
    for (const int animals : Folders) {
        for (const SheetEntry &entry : SheetCatalogue::entries()) {
            if (!entry.showsSheet())
                continue;
            const QString sheet = QStringLiteral("Verwaltung %1").arg(bench::entryName(entry));
            const int code = entry.code;
            registerSheet(sheet, animals, [=](benchmark::State &state) { managerSheet(state, code, sheet, animals); });
        }
        for (const int number : bench::MenuNumbers) {
            const QString sheet = QStringLiteral("Menü %1").arg(QString::fromUtf8(SheetCatalogue::forMenu(number)->label));
            registerSheet(sheet, animals, [=](benchmark::State &state) { menuSheet(state, number, sheet, animals); });
        }
    }
}

void printTable()
{
    std::printf("\n| sheet | 2,000: print CPU s | pages | click s | 20,000: print CPU s | pages | click s | ms a page |\n"
                "|---|---|---|---|---|---|---|---|\n");
    const auto &sheets = bench::sheetTable<Figures>();
    for (auto sheet = sheets.cbegin(); sheet != sheets.cend(); ++sheet) {
        const Figures small = sheet->value(Folders[0]);
        const Figures large = sheet->value(Folders[1]);
        std::printf("| %s | %.2f | %d | %.2f | %.2f | %d | %.2f | %.2f |\n", qPrintable(sheet.key()), small.cpuSeconds,
                    small.pages, small.clickCpuSeconds, large.cpuSeconds, large.pages, large.clickCpuSeconds,
                    large.pages ? 1000.0 * large.cpuSeconds / large.pages : 0.0);
    }
}

} // namespace

int main(int argc, char **argv)
{
    return bench::runSheetBenchmarks(argc, argv, registerSheets, printTable);
}
