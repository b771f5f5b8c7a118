// The backup of a 20,000-animal folder: the tables packed into a cabinet
// (written, read back and checked, as every backup is) against `tar czf` of
// the same files in the same run. Goal: at most twice the time of tar. The
// cabinet written last must pass `cabextract -t` and `gcab -l` (untimed).
// The read-back check of a backup's tables is timed on its own.
#include "BenchDatabase.h"
#include "StoreBenchMain.h"

#include "BackupFiles.h"
#include "CabArchive.h"
#include "ObjectDataStore.h"

#include <QProcess>

#include <benchmark/benchmark.h>

namespace {

constexpr int Animals = 20000;

QList<CabEntry> tableEntries()
{
    bench::useDatabase(Animals);
    QList<CabEntry> entries;
    for (const QFileInfo &file : BackupFiles::tableFiles(AppPaths::instance().basePath()))
        entries.append({file.fileName(), file.absoluteFilePath()});
    return entries;
}

// Exit code 0, the output kept out of the benchmark's report.
bool passes(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void BM_PackTables(benchmark::State &state)
{
    const QList<CabEntry> entries = tableEntries();
    const QString archive = bench::home().path() + QStringLiteral("/Sicherung.cab");
    for (auto _ : state) {
        if (!CabArchive::pack(archive, entries))
            state.SkipWithError("packing failed");
    }
    if (!passes(QStringLiteral("cabextract"), {QStringLiteral("-t"), archive}))
        state.SkipWithError("cabextract -t failed");
    if (!passes(QStringLiteral("gcab"), {QStringLiteral("-l"), archive}))
        state.SkipWithError("gcab -l failed");
    state.counters["files"] = double(entries.size());
    qint64 bytes = 0;
    for (const CabEntry &entry : entries)
        bytes += QFileInfo(entry.path).size();
    state.counters["MB"] = double(bytes) / 1e6;
}

// What a backup adds since its tables are read back as a restore checks them:
// the cabinet unpacked beside the tables, every table opened, every row and memo read.
void BM_ReadBackCheck(benchmark::State &state)
{
    const QList<CabEntry> entries = tableEntries();
    const QString archive = bench::home().path() + QStringLiteral("/Pruefung.cab");
    if (!CabArchive::pack(archive, entries))
        state.SkipWithError("packing failed");
    for (auto _ : state) {
        if (!BackupFiles::checkTableArchive(ObjectDataStore::instance(), archive))
            state.SkipWithError("the check failed");
    }
}

void BM_TarCzf(benchmark::State &state)
{
    const QList<CabEntry> entries = tableEntries();
    QStringList arguments{QStringLiteral("czf"), bench::home().path() + QStringLiteral("/Sicherung.tgz"),
                          QStringLiteral("-C"), AppPaths::instance().basePath()};
    for (const CabEntry &entry : entries)
        arguments.append(entry.name);
    for (auto _ : state) {
        if (QProcess::execute(QStringLiteral("tar"), arguments) != 0)
            state.SkipWithError("tar failed");
    }
}

BENCHMARK(BM_PackTables)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadBackCheck)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TarCzf)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    return runStoreBenchmarks(argc, argv, bench::home().path());
}
