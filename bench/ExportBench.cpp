// The whole-database export of a herd of 20,000 stock animals, each female with
// a litter of three young. Reports the time of one export and the peak memory
// the export itself takes (the resident set's high-water mark, reset just before).
#include "AppPaths.h"
#include "COLOR_.h"
#include "JUNGTIER_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreReporter.h"
#include "WURF_.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int Animals = 20000;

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

void buildHerd()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = home().path() + QStringLiteral("/herd/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    COLOR_ colour;
    colour.farbe = QStringLiteral("rot");
    colour.rasse = QStringLiteral("Rex");
    QString father;
    for (int i = 0; i < Animals; ++i) {
        STAMMTIER_ animal;
        animal.name = QStringLiteral("Tier %1").arg(i);
        const bool female = i % 2;
        animal.sex = female ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        animal.status = QString::number(i % 6);
        animal.birthText = QStringLiteral("%1.03.2020").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        const QString id = store.addStammtier(animal, colour, false).trimmed();
        if (!female) {
            father = id;
            continue;
        }
        WURF_ litter;
        litter.mother = id;
        litter.father = father;
        litter.dateText = QStringLiteral("%1.05.2022").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
        const QString wurf = store.addWurf(litter).trimmed();
        for (int young = 1; young <= 3; ++young) {
            JUNGTIER_ jung;
            jung.wid = wurf;
            jung.tid = wurf + QStringLiteral("j%1").arg(young);
            jung.name = QStringLiteral("Jung %1 %2").arg(i).arg(young);
            jung.sex = young % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            store.addJungtier(jung);
        }
    }
}

long kilobytesOf(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(int(qstrlen(field))).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

void resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_WriteExternalDatabase(benchmark::State &state)
{
    static BenchReporter reporter;
    ObjectDataStore &store = ObjectDataStore::instance();
    store.setReporter(&reporter);
    long peak = 0;
    long before = 0;
    for (auto _ : state) {
        before = kilobytesOf("VmRSS:");
        resetPeak();
        if (!store.writeExternalDatabase())
            std::abort();
        peak = std::max(peak, kilobytesOf("VmHWM:"));
    }
    state.counters["rss_before_MB"] = double(before) / 1024.0;
    state.counters["peak_MB"] = double(peak) / 1024.0;
    QFile file(reporter.saveFileName({}, {}, {}));
    const QByteArray text = file.open(QIODevice::ReadOnly) ? qUncompress(file.readAll()) : QByteArray();
    state.counters["file_MB"] = double(file.size()) / (1024.0 * 1024.0);
    state.counters["text_MB"] = double(text.size()) / (1024.0 * 1024.0);
    state.counters["lines"] = double(text.count('\n'));
}

BENCHMARK(BM_WriteExternalDatabase)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    // The settings stores must not touch the real home folder.
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home().path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    buildHerd();
    benchmark::RunSpecifiedBenchmarks();
    ObjectDataStore::instance().closeDatabase();
    benchmark::Shutdown();
    return 0;
}
