// Adding 10,000 stock animals through the store into an empty data folder,
// each written to its files before addStammtier returns, and then closing the
// store (the durability point). An import of that size must stay a matter of seconds.
#include "AppPaths.h"
#include "COLOR_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "StoreBenchMain.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

void BM_AddAnimals(benchmark::State &state)
{
    const int n = int(state.range(0));
    ObjectDataStore &store = ObjectDataStore::instance();
    COLOR_ colour;
    colour.farbe = QStringLiteral("rot");
    colour.rasse = QStringLiteral("Rex");
    colour.fcode = QStringLiteral("ee");
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const QString folder = home().path() + QStringLiteral("/add%1/").arg(run++);
        QDir().mkpath(folder);
        AppPaths::instance().init(folder);
        store.resetCodeBase();
        store.openDatabase();
        state.ResumeTiming();
        for (int i = 0; i < n; ++i) {
            STAMMTIER_ animal;
            animal.name = QStringLiteral("%1 Tier %2").arg(QChar(u'A' + i % 26)).arg(i);
            animal.sex = i % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            animal.status = QString::number(i % 6);
            animal.birthText = QStringLiteral("%1.03.2020").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
            benchmark::DoNotOptimize(store.addStammtier(animal, colour, false));
        }
        if (!store.closeDatabase())
            std::abort();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

BENCHMARK(BM_AddAnimals)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) { return runStoreBenchmarks(argc, argv, home().path()); }
