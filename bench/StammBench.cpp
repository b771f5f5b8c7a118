// Stock-animal lookups by key on databases of 1,000 and 10,000 animals. The
// lookups go through the index, so ten times the animals should cost at most
// about three times the time per call; compare the two rows of each benchmark.
#include "AppPaths.h"
#include "COLOR_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreBenchMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

// Opens the database of n animals, entering them on first use.
void useDatabase(int n)
{
    static int open = 0;
    if (open == n)
        return;
    ObjectDataStore &store = ObjectDataStore::instance();
    if (open != 0 && !store.closeDatabase())
        std::abort();
    const QString folder = home().path() + QStringLiteral("/stock%1/").arg(n);
    const bool fresh = !QDir(folder).exists();
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    if (fresh) {
        COLOR_ colour;
        colour.farbe = QStringLiteral("rot");
        colour.rasse = QStringLiteral("Rex");
        for (int i = 0; i < n; ++i) {
            STAMMTIER_ animal;
            animal.name = QStringLiteral("Tier %1").arg(i);
            animal.sex = i % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            animal.status = QString::number(i % 6);
            animal.birthText = QStringLiteral("%1.03.2020").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
            store.addStammtier(animal, colour, false);
        }
    }
    open = n;
}

QString randomId(int n)
{
    return QString::number(QRandomGenerator::global()->bounded(n) + 1);
}

void BM_GetStammtier(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    ObjectDataStore &store = ObjectDataStore::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getStammtier(randomId(n)));
    state.SetComplexityN(n);
}

void BM_GetStammField(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    ObjectDataStore &store = ObjectDataStore::instance();
    int code = 0;
    const int codes[] = {1, 4, 5, 9, 10};
    for (auto _ : state)
        benchmark::DoNotOptimize(store.getStammField(randomId(n), codes[code++ % 5]));
    state.SetComplexityN(n);
}

void BM_HasTierId(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    ObjectDataStore &store = ObjectDataStore::instance();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.hasTierId(randomId(2 * n))); // half of the keys are absent
    state.SetComplexityN(n);
}

BENCHMARK(BM_GetStammtier)->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK(BM_GetStammField)->Arg(1000)->Arg(10000)->Complexity();
BENCHMARK(BM_HasTierId)->Arg(1000)->Arg(10000)->Complexity();

} // namespace

int main(int argc, char **argv)
{
    return runStoreBenchmarks(argc, argv, home().path());
}
