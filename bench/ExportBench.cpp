// The whole-database export of the breeder folders of 20,000 and 100,000 stock
// animals with every table filled (goal: 20,000 under 1.5 s of CPU). Reports
// the time of one export, the peak memory the export itself takes (the
// resident set's high-water mark, reset just before), the folder's size and,
// as the label, the SHA-256 of the file written, so that the files of two
// builds of the program can be compared.
#include "BreederFolders.h"
#include "PeakMemory.h"
#include "StoreBenchMain.h"
#include "StoreReporter.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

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
    bench::useBreederFolder(animals);
    static BenchReporter reporter;
    ObjectDataStore &store = ObjectDataStore::instance();
    store.setReporter(&reporter);
    double peak = 0;
    double before = 0;
    for (auto _ : state) {
        before = bench::residentMegabytes();
        bench::resetPeak();
        if (!store.writeExternalDatabase())
            std::abort();
        peak = std::max(peak, bench::peakMegabytes());
    }
    state.counters["rss_before_MB"] = before;
    state.counters["peak_MB"] = peak;
    state.counters["folder_MB"] = double(bench::folderBytes(bench::breederFolder(animals))) / (1024.0 * 1024.0);
    QFile file(reporter.saveFileName({}, {}, {}));
    const QByteArray packed = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    const QByteArray text = qUncompress(packed);
    state.counters["file_MB"] = double(packed.size()) / (1024.0 * 1024.0);
    state.counters["text_MB"] = double(text.size()) / (1024.0 * 1024.0);
    state.counters["lines"] = double(text.count('\n'));
    state.SetLabel("sha256 " + QCryptographicHash::hash(packed, QCryptographicHash::Sha256).toHex().left(16).toStdString());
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
