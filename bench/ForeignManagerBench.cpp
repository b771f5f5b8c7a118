// The foreign-bred animals' manager over 20,000 foreign-bred animals, half of
// them female, each with a colour row: building the window fills the female
// list, switching fills the male one. Each should stay under a second.
#include "AppPaths.h"
#include "BenchDatabase.h"
#include "COLOR_.h"
#include "FREMDTIER_.h"
#include "ForeignAffairsDlg.h"
#include "SpecialItemModel.h"
#include "StoreForeign.h"
#include "WindowBenchMain.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int Animals = 20000;

void useForeignFolder()
{
    // The flag is set before the build starts, so the folder is filled once per process and both
    // benchmarks share the same 20,000 animals.
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/foreign/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    const COLOR_ colour = bench::sampleColour();
    for (int i = 0; i < Animals; ++i) {
        FREMDTIER_ animal;
        // Names count down from "Fremd 20000" at i = 0 to "Fremd 1" at i = 19999, so the insertion
        // order runs opposite to the name order.
        animal.name = QStringLiteral("Fremd %1").arg(Animals - i);
        // Odd indices are male and even ones female, which gives exactly 10,000 of each, the
        // Animals / 2 both benchmarks check.
        animal.sex = i % 2 ? QStringLiteral("männlich") : QStringLiteral("weiblich");
        const QString key = store.foreign().addFremdtier(animal).trimmed();
        // Without a key the colour row below has nothing to attach to.
        if (key.isEmpty())
            std::abort();
        store.foreign().addFremdtierColor(key, colour);
    }
}

void BM_ManagerFemaleList(benchmark::State &state)
{
    useForeignFolder();
    for (auto _ : state) {
        // Construction is inside the timed loop, because building the window is what fills the
        // female list.
        ForeignAffairsDlg manager(nullptr);
        if (manager.model()->rowCount() != Animals / 2)
            std::abort();
    }
}
BENCHMARK(BM_ManagerFemaleList)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ManagerMaleList(benchmark::State &state)
{
    useForeignFolder();
    // The dialog is built outside the loop, so only the switch to the male list is timed.
    ForeignAffairsDlg manager(nullptr);
    for (auto _ : state) {
        manager.changeSex(1);
        if (manager.model()->rowCount() != Animals / 2)
            std::abort();
    }
}
BENCHMARK(BM_ManagerMaleList)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) { return runWindowBenchmarks(argc, argv); }
