// Genetics benchmarks: the colour class cross of the pair with the most codes
// (1,296), as the prediction windows run it at every click, the coat class cross
// of the widest breed pair, and the expansion of one class code into genotypes.
#include "CoatGeneCross.h"
#include "ColorGeneCross.h"
#include "LocusCross.h"

#include <benchmark/benchmark.h>

namespace {

const QString WorstFirst = QStringLiteral("a[r]a Bb c[k]c[a] Ee Pp Rnrn Ss");
const QString WorstSecond = QStringLiteral("a[t]a Bb c[d]c[r] e[p]e p[r]p Rnrn Ss");

void colourWorstCase(benchmark::State &state)
{
    qsizetype codes = 0;
    for (auto _ : state) {
        const ColorGeneCross cross(WorstFirst, WorstSecond);
        codes = cross.resultCodes.size();
        benchmark::DoNotOptimize(cross.resultShares.data());
    }
    state.counters["codes"] = static_cast<double>(codes);
}
BENCHMARK(colourWorstCase)->Unit(benchmark::kMicrosecond);

void coatWorstCase(benchmark::State &state)
{
    const QString parent = QStringLiteral("Chch Fzfz Ll Lulu Mm Rhrh Rxrx Snsn Stst");
    qsizetype codes = 0;
    for (auto _ : state) {
        const CoatGeneCross cross(parent, parent);
        codes = cross.resultCodes.size();
        benchmark::DoNotOptimize(cross.resultShares.data());
    }
    state.counters["codes"] = static_cast<double>(codes);
}
BENCHMARK(coatWorstCase)->Unit(benchmark::kMicrosecond);

// One predicted colour code expanded locus by locus, as a prediction tree does.
void expandOneCode(benchmark::State &state)
{
    const QStringList first = WorstFirst.split(' ');
    const QStringList second = WorstSecond.split(' ');
    const QList<unsigned int> classes{2, 0, 44, 3, 3, 3, 2};
    for (auto _ : state) {
        for (int locus = 0; locus < 7; ++locus) {
            const LocusCross cross(first.at(locus), second.at(locus), locus, classes.at(locus));
            benchmark::DoNotOptimize(cross.genotypes.size());
        }
    }
}
BENCHMARK(expandOneCode)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
