// The pedigree calculators on the two shapes that cost the most: a closed
// colony bred for 30 generations from 6 founders (12 animals a generation,
// billions of ancestor positions) and a complete pedigree of 14 generations of
// distinct animals (32,766 ancestors a side). Each figure should stay well
// under 50 ms; the counters give the figures computed.
#include "AhnenCalc.h"
#include "InbreedingCoefficient.h"
#include "MemoryPedigree.h"
#include "PureInzCalc.h"

#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

// Holds a pedigree in memory together with the keys of the dam and sire whose figures are
// computed.
struct Pair
{
    MemoryPedigree pedigree;
    QString dam;
    QString sire;
};

const Pair &closedColony()
{
    // The colony is built on first use and kept for the process, and the seed 30 gives the same
    // colony on every run.
    static const Pair colony = [] {
        Pair p;
        QRandomGenerator random(30);
        QStringList females, males;
        for (int i = 0; i < 6; ++i) {
            const QString key = QString("f%1").arg(i);
            // Founders f0 to f5 have empty parent keys, and even i are females, so there are three
            // of each sex.
            p.pedigree.add(key, "", "", key);
            (i % 2 ? males : females).append(key);
        }
        for (int g = 1; g <= 30; ++g) {
            QStringList nextFemales, nextMales;
            for (int i = 0; i < 12; ++i) {
                const QString key = QString("g%1n%2").arg(g).arg(i);
                // Each of the 12 animals draws a random dam and sire from the previous generation
                // only, because the pools are replaced after each generation.
                p.pedigree.add(key, females[random.bounded(int(females.size()))],
                               males[random.bounded(int(males.size()))], key);
                (i % 2 ? nextMales : nextFemales).append(key);
            }
            females = nextFemales;
            males = nextMales;
        }
        // The dam is g30n0 and the sire g30n1, two animals of the last generation.
        p.dam = females.first();
        p.sire = males.first();
        return p;
    }();
    return colony;
}

// Adds key with parents key+"m" and key+"v", then recurses until generations reaches 0, where the
// animal is added without parents: "d" yields "dm" and "dv", then "dmm", "dmv" and so on, 32,767
// animals for 14 generations.
void complete(MemoryPedigree &pedigree, const QString &key, int generations)
{
    if (generations == 0) {
        pedigree.add(key);
        return;
    }
    pedigree.add(key, key + "m", key + "v");
    complete(pedigree, key + "m", generations - 1);
    complete(pedigree, key + "v", generations - 1);
}

const Pair &completePedigree()
{
    static const Pair pair = [] {
        Pair p;
        complete(p.pedigree, "d", 14);
        complete(p.pedigree, "s", 14);
        p.dam = "d";
        p.sire = "s";
        return p;
    }();
    return pair;
}

const Pair &shape(int which)
{
    // Any value other than 0 selects the complete pedigree.
    return which == 0 ? closedColony() : completePedigree();
}

void BM_InbreedingCoefficient(benchmark::State &state)
{
    // The Pair is copied once before the loop, so the copy is not part of the measured time, and f
    // keeps the coefficient from the last iteration.
    Pair pair = shape(int(state.range(0)));
    double f = 0;
    for (auto _ : state)
        f = InbreedingCoefficient(pair.pedigree, pair.dam, pair.sire).value();
    state.counters["F"] = f;
}

void BM_InbreedingReport(benchmark::State &state)
{
    Pair pair = shape(int(state.range(0)));
    qsizetype rows = 0;
    size_t length = 0;
    for (auto _ : state) {
        // The calculator is constructed inside the loop, so its construction is measured along
        // with the report.
        const PureInzCalc calc(pair.dam, pair.sire, pair.pedigree);
        length = size_t(calc.htmlReport().size());
        rows = calc.pairs().size();
    }
    state.counters["pairs"] = double(rows);
    state.counters["html"] = double(length);
}

void BM_AncestorLossAndShares(benchmark::State &state)
{
    Pair pair = shape(int(state.range(0)));
    // The depth is 5, 10 or 50 generations, taken from the product of ranges registered below.
    const unsigned depth = unsigned(state.range(1));
    double loss = 0, positions = 0, distinct = 0, damShare = 0;
    for (auto _ : state) {
        AhnenCalc calc(pair.dam, pair.sire, depth, pair.pedigree);
        benchmark::DoNotOptimize(calc.ahnenverlustHtml());
        benchmark::DoNotOptimize(calc.blutanteilListen());
        loss = calc.ancestorLoss();
        positions = calc.positions();
        distinct = calc.distinct();
        damShare = calc.bloodShare(pair.dam);
    }
    state.counters["loss%"] = loss;
    state.counters["positions"] = positions;
    state.counters["distinct"] = distinct;
    state.counters["damShare"] = damShare;
}

// The blood-share table: one HTML row per distinct ancestor (65,534 at full depth).
void BM_BloodShareTable(benchmark::State &state)
{
    Pair pair = shape(int(state.range(0)));
    // The calculator is constructed before the loop, so only building the HTML table is measured.
    AhnenCalc calc(pair.dam, pair.sire, unsigned(state.range(1)), pair.pedigree);
    size_t length = 0;
    for (auto _ : state)
        length = size_t(calc.blutanteilHtml().size());
    state.counters["rows"] = calc.distinct();
    state.counters["html"] = double(length);
}

// The parent links form cycles: A and B are each other's parent and C is its own sire, and both
// calculators run on this pedigree to depth 50.
void BM_LoopedPedigree(benchmark::State &state)
{
    MemoryPedigree p;
    p.add("A", "B", "C");
    p.add("B", "A", "C");
    p.add("C", "A", "C");
    p.add("D", "B", "A");
    p.add("S", "C", "B");
    for (auto _ : state) {
        benchmark::DoNotOptimize(PureInzCalc("D", "S", p).htmlReport());
        benchmark::DoNotOptimize(AhnenCalc("D", "S", 50, p).ahnenverlustHtml());
    }
}

} // namespace

// Shape 0 the closed colony, 1 the complete pedigree; depth 50 is "as far as possible".
BENCHMARK(BM_InbreedingCoefficient)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InbreedingReport)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
// This gives six runs: both shapes at depths 5, 10 and 50.
BENCHMARK(BM_AncestorLossAndShares)
    ->ArgsProduct({{0, 1}, {5, 10, 50}})
    ->Unit(benchmark::kMillisecond);
// This gives four runs: both shapes at depths 10 and 50.
BENCHMARK(BM_BloodShareTable)->ArgsProduct({{0, 1}, {10, 50}})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoopedPedigree)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
