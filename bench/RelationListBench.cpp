// The ancestor lists of the relationship page on the two shapes that once
// crashed or flooded it: a loop in the parent links (A the mother of B, B the
// mother of A) and a closed colony bred for 30 generations from 6 founders (12
// animals a generation, hundreds of millions of ancestor positions). Both must
// end in well under a second with a bounded list; the counters give the rows.
#include "AncestorWalk.h"
#include "AppPaths.h"
#include "BenchDatabase.h"
#include "StoreStock.h"
#include "WindowBenchMain.h"
#include "BloodWidget.h"
#include "MemoryPedigree.h"
#include "BenchParents.h"
#include "SpecialItemModel.h"
#include "StoreParentSource.h"

#include <QApplication>
#include <QListWidget>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

struct Colony
{
    QString loopStart;   // the mother of its own mother
    QString youngest;    // a female of generation 30
};

// Entered through the data store once, in a folder of its own.
const Colony &colony()
{
    static const Colony entered = [] {
        const QString folder = bench::home().path() + QStringLiteral("/colony/");
        QDir().mkpath(folder);
        AppPaths::instance().init(folder);
        ObjectDataStore &store = ObjectDataStore::instance();
        store.resetCodeBase();
        store.openDatabase();
        Colony c;
        const auto add = [&](const QString &name, bool female) {
            STAMMTIER_ animal = bench::sampleAnimal(0);
            animal.name = name;
            animal.sex = female ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            return store.stock().addStammtier(animal, bench::sampleColour(), false);
        };
        const QString a = add(QStringLiteral("Loop A"), true);
        const QString b = add(QStringLiteral("Loop B"), true);
        storeParents(b, QString(), a);
        storeParents(a, QString(), b);
        c.loopStart = a;

        QRandomGenerator random(30);
        QStringList females, males;
        for (int i = 0; i < 6; ++i)
            (i % 2 ? males : females).append(add(QStringLiteral("Founder %1").arg(i), i % 2 == 0));
        for (int g = 1; g <= 30; ++g) {
            QStringList nextFemales, nextMales;
            for (int i = 0; i < 12; ++i) {
                const QString id = add(QStringLiteral("G%1 N%2").arg(g).arg(i), i % 2 == 0);
                storeParents(females[random.bounded(int(females.size()))], males[random.bounded(int(males.size()))],
                              id);
                (i % 2 ? nextMales : nextFemales).append(id);
            }
            females = nextFemales;
            males = nextMales;
        }
        c.youngest = females.first();
        return c;
    }();
    return entered;
}

// Range 0: the loop, 1: the colony; range 1: the flat list or the hierarchy.
void BM_AncestorList(benchmark::State &state)
{
    const Colony &c = colony();
    const QString animal = state.range(0) == 0 ? c.loopStart : c.youngest;
    const int degree = state.range(1) == 0 ? BloodWidget::Ancestors : BloodWidget::AncestorTree;
    ObjectDataStore::instance().stock().loadCurrentStammtier(animal);
    BloodWidget page;
    page.degreeList()->setCurrentRow(degree);
    int rows = 0;
    for (auto _ : state) {
        page.loadAnimal(animal);
        rows = page.model()->rowCount();
    }
    state.counters["topRows"] = rows;
}

// The walk alone over the colony in the store.
void BM_AncestorWalkInStore(benchmark::State &state)
{
    const Colony &c = colony();
    StoreParentSource source;
    AncestorWalk walk(source);
    qsizetype rows = 0;
    for (auto _ : state)
        rows = walk.walk(c.youngest).size();
    state.counters["rows"] = double(rows);
}

// The walk alone over the same colony held in memory.
void BM_AncestorWalkInMemory(benchmark::State &state)
{
    MemoryPedigree p;
    QRandomGenerator random(30);
    QStringList females, males;
    for (int i = 0; i < 6; ++i) {
        const QString key = QStringLiteral("f%1").arg(i);
        p.add(key);
        (i % 2 ? males : females).append(key);
    }
    for (int g = 1; g <= 30; ++g) {
        QStringList nextFemales, nextMales;
        for (int i = 0; i < 12; ++i) {
            const QString key = QStringLiteral("g%1n%2").arg(g).arg(i);
            p.add(key, females[random.bounded(int(females.size()))], males[random.bounded(int(males.size()))]);
            (i % 2 ? nextMales : nextFemales).append(key);
        }
        females = nextFemales;
        males = nextMales;
    }
    AncestorWalk walk(p);
    qsizetype rows = 0;
    for (auto _ : state)
        rows = walk.walk(females.first()).size();
    state.counters["rows"] = double(rows);
    state.counters["cut"] = walk.cut() ? 1 : 0;
}

BENCHMARK(BM_AncestorList)->ArgsProduct({{0, 1}, {0, 1}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AncestorWalkInStore)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AncestorWalkInMemory)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
