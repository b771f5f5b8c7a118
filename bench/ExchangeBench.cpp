// Exporting a stock animal with a full pedigree of twelve generations (8,190
// distinct ancestors) and 50 litters of 8 young, every section chosen, entered
// through the store. The goal is an export under 1 s.
#include "BenchDatabase.h"
#include "BulkWrite.h"
#include "ExportParser.h"
#include "JUNGTIER_.h"
#include "BenchParents.h"
#include "StoreBenchMain.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "WURF_.h"

#include <benchmark/benchmark.h>

namespace {

// Twelve generations above the animal give 2 + 4 + ... + 4,096 = 8,190 ancestors.
constexpr int Generations = 12;
constexpr int Litters = 50;
constexpr int YoungPerLitter = 8;

// This counter is shared by every call: mothers take samples 3, 7, 11, ... and fathers 4, 8, 12,
// ..., distinct from each other and from the 1 and 0 used for the animal and its partner.
int counter = 0;

QString addAncestors(ObjectDataStore &store, const QString &key, int generations)
{
    // At zero generations the key gets no parents.
    if (generations == 0)
        return key;
    STAMMTIER_ mother = bench::sampleAnimal(2 * ++counter + 1);
    STAMMTIER_ father = bench::sampleAnimal(2 * ++counter);
    const QString motherId = store.stock().addStammtier(mother, bench::sampleColour(), false);
    const QString fatherId = store.stock().addStammtier(father, bench::sampleColour(), false);
    storeParents(motherId, fatherId, key);
    addAncestors(store, motherId, generations - 1);
    addAncestors(store, fatherId, generations - 1);
    return key;
}

QString buildHerd()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/exchange/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    // Every addition of the herd is made between bulk's creation and its finish() below.
    BulkWrite bulk(store);
    STAMMTIER_ animal = bench::sampleAnimal(1);
    animal.name = QStringLiteral("Exporttier");
    const QString id = store.stock().addStammtier(animal, bench::sampleColour(), false);
    addAncestors(store, id, Generations);
    STAMMTIER_ partner = bench::sampleAnimal(0);
    const QString partnerId = store.stock().addStammtier(partner, bench::sampleColour(), false);
    for (int l = 0; l < Litters; ++l) {
        WURF_ litter;
        litter.mother = id;
        litter.father = partnerId;
        // Litters lie 60 days apart starting from 1.1.2000, so the 50th falls 2,940 days after the
        // first.
        litter.dateText = QDate(2000, 1, 1).addDays(60 * l).toString(QStringLiteral("dd.MM.yyyy"));
        // The simplified litter key is the stem of each young's key, from litterId + "j1" to
        // litterId + "j8".
        const QString litterId = store.litters().addWurf(litter).simplified();
        for (int n = 1; n <= YoungPerLitter; ++n) {
            JUNGTIER_ young;
            young.wid = litterId;
            young.tid = litterId + QStringLiteral("j") + QString::number(n);
            young.name = QStringLiteral("Junges %1").arg(n);
            // Odd numbers are female, so each litter has four of each sex, 400 young in all.
            young.sex = n % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            store.litters().addJungtier(young);
        }
    }
    bulk.finish();
    return id;
}

void BM_ExportFullPedigree(benchmark::State &state)
{
    // The herd is built once, on the first run, so the iterations time the export alone.
    static const QString animal = buildHerd();
    qsizetype size = 0;
    for (auto _ : state) {
        // The writer is constructed anew in each iteration, so each iteration is a complete
        // export; the size of the last one is reported.
        const ExportParser writer(animal, QList<int>(10, 1), {1, 1, 1, 1, 1}, {0, 1, 1, 1});
        size = writer.htmlText().size();
    }
    state.counters["characters"] = double(size);
}

BENCHMARK(BM_ExportFullPedigree)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runStoreBenchmarks(argc, argv, bench::home().path());
}
