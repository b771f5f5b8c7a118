// The whole-database export of copies of the breeder folders of 20,000 and
// 100,000 stock animals with every table filled (goal: 20,000 under 1.0 s of CPU, growing
// linearly). Reports the process's CPU time of one export (the mean of three,
// the first of which reads every table for the first time; first_cpu_s and
// the best of the later ones, later_cpu_s, apart), the peak memory the export
// itself takes (the resident set's high-water mark, reset just before), the
// folder's size and, as the label, the SHA-256 of the file written, so that
// the files of two builds of the program can be compared; with
// QUIEK_EXPORT_KEEP naming a folder, the files are also kept there
// (herde20000.quibu_dbb, ...).
#include "BreederFolders.h"
#include "PeakMemory.h"
#include "StoreBenchMain.h"
#include "StoreExport.h"
#include "StoreReporter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

// Answers the file question with a file in the temporary home.
class BenchReporter : public StoreReporter
{
public:
    void warning(const QString &, const QString &text) override { qWarning("%s", qPrintable(text)); }
    void information(const QString &, const QString &text) override { qWarning("%s", qPrintable(text)); }
    void progressStart(const QString &, const QString &, const QString &, int, int) override {}
    void progressValue(int) override {}
    void progressEnd() override {}
    QString saveFileName(const QString &, const QString &, const QString &) override
    {
        return home().path() + QStringLiteral("/herde.quibu_dbb");
    }
};

void BM_WriteExternalDatabase(benchmark::State &state)
{
    const int animals = int(state.range(0));
    bench::useBreederCopy(animals, home().path());
    static BenchReporter reporter;
    ObjectDataStore &store = ObjectDataStore::instance();
    store.setReporter(&reporter);
    double peak = 0;
    double before = 0;
    std::vector<double> cpu; // seconds of each export
    for (auto _ : state) {
        before = bench::residentMegabytes();
        bench::resetPeak();
        const std::clock_t start = std::clock();
        if (!store.exports().writeExternalDatabase())
            std::abort();
        cpu.push_back(double(std::clock() - start) / CLOCKS_PER_SEC);
        peak = std::max(peak, bench::peakMegabytes());
    }
    // The first export reads every table for the first time; the later ones find them read.
    state.counters["first_cpu_s"] = cpu.front();
    state.counters["later_cpu_s"] = *std::min_element(cpu.begin() + 1, cpu.end());
    state.counters["rss_before_MB"] = before;
    state.counters["peak_MB"] = peak;
    state.counters["folder_MB"] = double(bench::folderBytes(bench::breederFolder(animals))) / (1024.0 * 1024.0);
    QFile file(reporter.saveFileName({}, {}, {}));
    const QByteArray packed = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QByteArray text = qUncompress(packed);
    state.counters["file_MB"] = double(packed.size()) / (1024.0 * 1024.0);
    state.counters["text_MB"] = double(text.size()) / (1024.0 * 1024.0);
    state.counters["lines"] = double(text.count('\n'));
    state.SetLabel("sha256 " + QCryptographicHash::hash(packed, QCryptographicHash::Sha256).toHex().toStdString());
    const QByteArray keep = qgetenv("QUIEK_EXPORT_KEEP");
    if (!keep.isEmpty()) {
        const QString kept = QString::fromLocal8Bit(keep) + QStringLiteral("/herde%1.quibu_dbb").arg(animals);
        QFile::remove(kept);
        QFile::copy(file.fileName(), kept);
    }
}

BENCHMARK(BM_WriteExternalDatabase)
    ->Arg(20000)
    ->Arg(100000)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runStoreBenchmarks(argc, argv, home().path());
}
