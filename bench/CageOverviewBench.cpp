// The cage overview over 200 cages and 20,000 animals: 10,000 stock animals
// spread over the cages and 10,000 young in 2,000 litters, half of them still
// with their mother and half in a cage of their own, entered through the store.
// The goal is under 1 s for filling the whole tree, and for the open window
// with every row open to follow another window's write.
#include "BECKEN_.h"
#include "BeckenOverviewWindow.h"
#include "JUNGTIER_.h"
#include "SpecialItemModel.h"
#include "SpecialTreeView.h"
#include "StoreCages.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURF_.h"
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int Cages = 200;
constexpr int Stock = 10000;
constexpr int Litters = 2000;
constexpr int YoungPerLitter = 5;

void buildHerd()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/cages/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    QStringList cages;
    for (int c = 0; c < Cages; ++c) {
        BECKEN_ cage;
        cage.bez = QStringLiteral("Käfig %1").arg(c);
        cage.cleanedText = QStringLiteral("01.03.2020");
        cage.cycle = QStringLiteral("7");
        cage.nextCleanText = QStringLiteral("08.03.2020");
        cages.append(store.cages().addBecken(cage).trimmed());
    }
    QStringList females;
    QStringList males;
    for (int i = 0; i < Stock; ++i) {
        STAMMTIER_ animal = bench::sampleAnimal(i);
        animal.status = QString::number(i % 2 ? 1 : i % 6); // every female in stock
        animal.becken = cages[i % Cages];
        const QString id = store.stock().addStammtier(animal, bench::sampleColour(), false).trimmed();
        (i % 2 ? females : males).append(id);
    }
    for (int l = 0; l < Litters; ++l) {
        WURF_ litter;
        litter.mother = females[l % females.size()];
        litter.father = males[l % males.size()];
        litter.dateText = QStringLiteral("01.05.2021");
        const QString id = store.litters().addWurf(litter).trimmed();
        for (int n = 1; n <= YoungPerLitter; ++n) {
            JUNGTIER_ young;
            young.wid = id;
            young.tid = id + QStringLiteral("j%1").arg(n);
            young.name = QStringLiteral("Junges %1").arg(n);
            young.sex = n % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            store.litters().addJungtier(young);
            if (n % 2 == 0 || (n == 5 && l % 2))
                store.litters().setJungtierBecken(young.tid, cages[(l + n) % Cages]);
        }
    }
}

void BM_CageOverviewFill(benchmark::State &state)
{
    static const bool built = (buildHerd(), true);
    (void)built;
    BeckenOverviewWindow &window = BeckenOverviewWindow::instance();
    for (auto _ : state) {
        window.loadData();
        state.PauseTiming();
        int animals = 0;
        const SpecialItemModel &model = *window.model();
        for (int row = 0; row < model.rowCount(); ++row) {
            const QStandardItem *cage = model.item(row);
            animals += cage->rowCount();
            for (int a = 0; a < cage->rowCount(); ++a)
                animals += cage->child(a)->rowCount();
        }
        state.counters["cages"] = model.rowCount();
        state.counters["rows"] = animals;
        if (model.rowCount() != Cages)
            state.SkipWithError("not every cage is listed");
        state.ResumeTiming();
    }
}

BENCHMARK(BM_CageOverviewFill)->Unit(benchmark::kMillisecond)->Iterations(3);

// The open window after another window stored a cage: it reads every cage
// again and opens the rows that were open, here all of them.
void BM_CageOverviewFollowsAWrite(benchmark::State &state)
{
    static const bool built = (buildHerd(), true);
    (void)built;
    BeckenOverviewWindow &window = BeckenOverviewWindow::instance();
    window.openWindow();
    window.expandView();
    const QString cage = window.model()->item(0, BeckenOverviewWindow::ColBid)->text().trimmed();
    ObjectDataStore &store = ObjectDataStore::instance();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        BECKEN_ renamed = store.cages().getBecken(cage);
        renamed.id = cage;
        renamed.bez = QStringLiteral("Käfig 0-%1").arg(++round);
        store.cages().modBecken(renamed);
        state.ResumeTiming();
        QCoreApplication::processEvents();
    }
    const QStandardItem *first = window.findBeckenItem(cage);
    if (!first || !window.view()->isExpanded(first->index()))
        state.SkipWithError("the open rows were not opened again");
}

BENCHMARK(BM_CageOverviewFollowsAWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
