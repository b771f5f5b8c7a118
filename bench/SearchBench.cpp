// The whole-database lookup of a sire with 200 children, each with 20
// children, each again with 20 (84,200 descendants listed), and the search "*"
// over 20,000 stock animals: the store's part and the hit list filled by the
// search window. Each should stay under a second.
#include "AppPaths.h"
#include "BenchDatabase.h"
#include "BulkWrite.h"
#include "StoreAnimals.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "WindowBenchMain.h"
#include "ContactDialog.h"
#include "ELTERN_.h"
#include "SUCHTREFFER_.h"
#include "SearchWidget.h"
#include "SpecialItemModel.h"

#include <QApplication>
#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Generation sizes under the sire: children, grandchildren per child, great-grandchildren per grandchild.
constexpr int Children = 200, PerChild = 20, PerGrandchild = 20;

bool familyOpen = false;

// The herd of 20,000 of the other benchmarks, after the family folder was closed.
void useHerd()
{
    if (familyOpen && !ObjectDataStore::instance().closeDatabase())
        std::abort();
    familyOpen = false;
    bench::useDatabase(20000);
}

// Opens the family folder (before any herd), entering the sire and his descendants on first use; the sire's key.
QString useFamily()
{
    static QString sire;
    if (!sire.isEmpty())
        return sire;
    ObjectDataStore &store = ObjectDataStore::instance();
    familyOpen = true;
    const QString folder = bench::home().path() + QStringLiteral("/family/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    const COLOR_ colour = bench::sampleColour();
    int n = 0;
    auto add = [&](const QString &mother, const QString &father, bool female) {
        STAMMTIER_ animal = bench::sampleAnimal(n++);
        animal.sex = female ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        const QString id = store.stock().addStammtier(animal, colour, false).trimmed();
        if (!mother.isEmpty() || !father.isEmpty())
            store.pedigree().modEltern(ELTERN_{id, mother.isEmpty() ? QStringLiteral("n") : mother,
                                    father.isEmpty() ? QStringLiteral("n") : father});
        return id;
    };
    BulkWrite bulk(store); // the index files follow once, at the end
    sire = add(QString(), QString(), false);
    for (int c = 0; c < Children; ++c) {
        const QString child = add(QString(), sire, true);
        for (int g = 0; g < PerChild; ++g) {
            const QString grandchild = add(child, QString(), false);
            for (int u = 0; u < PerGrandchild; ++u)
                add(QString(), grandchild, u % 2 == 0);
        }
    }
    if (!bulk.finish())
        std::abort();
    return sire;
}

void BM_LookupOfSire(benchmark::State &state)
{
    const QString sire = useFamily();
    ContactDialog dialog;
    for (auto _ : state) {
        dialog.chooseAnimal(sire);
        if (dialog.model()->rowCount() != Children * (1 + PerChild * (1 + PerGrandchild)))
            std::abort();
    }
    state.SetItemsProcessed(state.iterations() * dialog.model()->rowCount());
}

void BM_SearchStoreAll(benchmark::State &state)
{
    useHerd();
    for (auto _ : state)
        benchmark::DoNotOptimize(ObjectDataStore::instance().animals().searchStammtiere(QStringLiteral("*"), 0, 0));
}

void BM_SearchWindowAll(benchmark::State &state)
{
    useHerd();
    SearchWidget search(nullptr, true);
    for (auto _ : state) {
        search.searchExtended(QStringLiteral("*"), 0, SearchWidget::Names, SearchWidget::Stock);
        if (search.hitModel()->rowCount() != 20000)
            std::abort();
    }
}

BENCHMARK(BM_LookupOfSire)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchStoreAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SearchWindowAll)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
