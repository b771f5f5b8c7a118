// The data sheet of one stock animal, every section on, in a copy of the
// breeder folder of 20,000 stock animals (BreederFolders.h) to which a colony
// bred for 12 generations from 6 founders is added: the animal of the last
// generation has three litters of five young, cage mates, illnesses and
// inbred parents. The whole sheet, the inbreeding report and the pedigree
// picture included, must build in under a second; so must its matings and
// litters.
#include "BreederFolders.h"
#include "DataPageParser.h"
#include "JUNGTIER_.h"
#include "KRANKHEIT_.h"
#include "BenchParents.h"
#include "StammField.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "VerpaaWurfParser.h"
#include "WURF_.h"
#include "WindowBenchMain.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// Copies each plain file of one folder into another and ends the process at the first failed copy;
// subfolders are skipped. The target is joined to file names with no separator, so it must end
// with a slash, as the caller's does. QFile::copy does not overwrite, so a file already in the
// target fails and aborts.
void copyFolder(const QString &from, const QString &to)
{
    QDir().mkpath(to);
    for (QDirIterator it(from, QDir::Files); it.hasNext();) {
        const QFileInfo file = it.nextFileInfo();
        if (!QFile::copy(file.filePath(), to + file.fileName()))
            std::abort();
    }
}

// Adds a stock animal made from the sample with only its name, sex and cage set, and returns the
// key the store gives it; with no cage argument the cage stays empty.
QString addAnimal(const QString &name, bool female, const QString &cage = QString())
{
    STAMMTIER_ animal = bench::sampleAnimal(0);
    animal.name = name;
    animal.sex = female ? QStringLiteral("weiblich") : QStringLiteral("männlich");
    animal.becken = cage;
    return ObjectDataStore::instance().stock().addStammtier(animal, bench::sampleColour(), false);
}

// The animal whose sheet is built, in an open copy of the folder.
const QString &sheetAnimal()
{
    // Built on the first call only: the static lambda makes the copy, the colony and its records
    // once, so both benchmarks share one animal and none of this is timed in their loops.
    static const QString entered = [] {
        bench::useBreederFolder(20000);
        ObjectDataStore &store = ObjectDataStore::instance();
        // The store is closed before its folder changes; a failed close ends the run rather than
        // letting later writes go to the kept folder.
        if (!store.closeDatabase())
            std::abort();
        const QString folder = bench::home().path() + QStringLiteral("/sheet20000/");
        copyFolder(bench::breederFolder(20000), folder);
        AppPaths::instance().init(folder);
        store.resetCodeBase();
        store.openDatabase();

        // The fixed seed makes every run draw the same parents, so the pedigree and its inbreeding
        // stay alike from one build to the next.
        QRandomGenerator random(12);
        QStringList females, males;
        for (int i = 0; i < 6; ++i)
            (i % 2 ? males : females).append(addAnimal(QStringLiteral("Gründer %1").arg(i), i % 2 == 0));
        // Each of the 12 generations has 12 animals, females at even i and males at odd i, six of
        // each, every one from a random female and male of the generation before. Since each
        // generation draws only from the last, relatives mate and the line becomes inbred.
        for (int g = 1; g <= 12; ++g) {
            QStringList nextFemales, nextMales;
            for (int i = 0; i < 12; ++i) {
                const QString id = addAnimal(QStringLiteral("G%1 N%2").arg(g).arg(i), i % 2 == 0);
                storeParents(females[random.bounded(int(females.size()))], males[random.bounded(int(males.size()))],
                              id);
                (i % 2 ? nextMales : nextFemales).append(id);
            }
            females = nextFemales;
            males = nextMales;
        }
        // The first female of the twelfth generation is the animal whose sheet is built.
        const QString animal = females.first();
        // Three females put in cage "1", which the animal then joins, become its cage mates.
        for (int i = 0; i < 3; ++i)
            addAnimal(QStringLiteral("Mitbewohner %1").arg(i), true, QStringLiteral("1"));
        store.stock().setStammField(animal, QStringLiteral("1"), StammField::Becken);
        // Three litters, one month apart, by the last generation's first three males (l % 6 picks
        // them), each with five young keyed by the litter's key, "j" and the young's number.
        for (int l = 0; l < 3; ++l) {
            WURF_ litter;
            litter.mother = animal;
            litter.father = males.value(l % males.size());
            litter.dateText = QStringLiteral("01.0%1.2020").arg(l + 1);
            const QString wurf = store.litters().addWurf(litter);
            for (int y = 1; y <= 5; ++y) {
                JUNGTIER_ young;
                young.wid = wurf;
                young.tid = wurf + QStringLiteral("j%1").arg(y);
                young.name = QStringLiteral("Junges %1-%2").arg(l).arg(y);
                young.sex = y % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
                store.litters().addJungtier(young);
            }
        }
        // The illness tables are opened before the four illness records can be added.
        store.openKrankheitTables();
        for (int i = 0; i < 4; ++i) {
            KRANKHEIT_ illness;
            illness.id = QStringLiteral("bench%1").arg(i);
            illness.tid = animal;
            illness.dateText = QStringLiteral("0%1.02.2021").arg(i + 1);
            illness.bem = QStringLiteral("Befund %1").arg(i);
            store.husbandry().addKrankheit(illness);
        }
        return animal;
    }();
    return entered;
}

void BM_StockDataSheet(benchmark::State &state)
{
    const QString animal = sheetAnimal();
    qsizetype size = 0;
    // Only the last iteration's size is kept; the counter shows the built HTML in kB.
    for (auto _ : state)
        size = DataPageParser(animal, -1).htmlText().size();
    state.counters["html_kB"] = double(size) / 1024.0;
}
BENCHMARK(BM_StockDataSheet)->Unit(benchmark::kMillisecond);

void BM_MatingsAndLitters(benchmark::State &state)
{
    const QString animal = sheetAnimal();
    for (auto _ : state)
        benchmark::DoNotOptimize(VerpaaWurfParser(-1, animal).htmlText().size());
}
BENCHMARK(BM_MatingsAndLitters)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
