// The animal list filled from databases of 5,000, 10,000 and 20,000 stock
// animals, and a status filter switched on and off again. The fill walks the
// table once and fetches group and cage names once, so the time should grow
// about linearly: compare the rows; the goal is under a second for 20,000.
#include "AppPaths.h"
#include "MausList.h"
#include "ObjectDataStore.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

QTemporaryDir &home()
{
    static QTemporaryDir dir;
    return dir;
}

// Opens the database of n animals of every status, entering them on first use.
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
        colour.fcode = QStringLiteral("ee");
        for (int i = 0; i < n; ++i) {
            STAMMTIER_ animal;
            animal.name = QStringLiteral("%1 Tier %2").arg(QChar(u'A' + i % 26)).arg(i);
            animal.sex = i % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            animal.status = QString::number(i % 6);
            animal.birthText = QStringLiteral("%1.03.2020").arg(i % 28 + 1, 2, 10, QLatin1Char('0'));
            store.addStammtier(animal, colour, false);
        }
    }
    open = n;
}

void BM_FillList(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    QMainWindow window;
    MausList list(&window);
    for (auto _ : state)
        list.fillList();
    state.SetComplexityN(n);
}

// One click on a status button refills the list; the second click restores it.
void BM_SwitchStatusFilter(benchmark::State &state)
{
    const int n = int(state.range(0));
    useDatabase(n);
    QMainWindow window;
    MausList list(&window);
    for (auto _ : state)
        list.statusButton(2)->click();
    state.SetComplexityN(n);
}

BENCHMARK(BM_FillList)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(BM_SwitchStatusFilter)->Arg(5000)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char **argv)
{
    // The settings stores must not touch the real home folder.
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home().path().toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    ObjectDataStore::instance().closeDatabase();
    benchmark::Shutdown();
    return 0;
}
