// The pair windows for a pair of a closed colony bred for 30 generations from
// 6 founders (12 animals a generation), entered through the store with a
// litter of 4 young per pair: opening the overview of successful pairs and
// showing every tab, and opening the trial pairing for the same pair and
// showing every view (the pedigree preview built and closed as soon as it
// runs), each computed once. The goal is under 1 s each.
#include "BenchDatabase.h"
#include "ELTERN_.h"
#include "JUNGTIER_.h"
#include "PairDlg.h"
#include "ProbePairWidget.h"
#include "StoreAnimals.h"
#include "StoreLitters.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "WURF_.h"
#include "WindowBenchMain.h"

#include <QApplication>
#include <QRandomGenerator>
#include <QTabWidget>
#include <QTimer>

#include <benchmark/benchmark.h>

namespace {

// The dam and sire of the last generation.
std::pair<QString, QString> buildColony()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/colony/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();

    QRandomGenerator random(30);
    QStringList females, males;
    int n = 0;
    auto add = [&](const QString &mother, const QString &father, bool female) {
        STAMMTIER_ animal = bench::sampleAnimal(n++);
        animal.sex = female ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        animal.status = QStringLiteral("1");
        const QString key = store.stock().addStammtier(animal, bench::sampleColour(), false).simplified();
        if (!mother.isEmpty()) {
            ELTERN_ parents;
            parents.id = key;
            parents.mother = mother;
            parents.father = father;
            store.pedigree().addEltern(parents);
            WURF_ litter;
            litter.mother = mother;
            litter.father = father;
            litter.dateText = QStringLiteral("01.01.2020");
            const QString id = store.litters().addWurf(litter).simplified();
            for (int y = 1; y <= 4; ++y) {
                JUNGTIER_ young;
                young.wid = id;
                young.tid = id + QStringLiteral("j") + QString::number(y);
                young.sex = y % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
                store.litters().addJungtier(young);
            }
        }
        return key;
    };
    for (int i = 0; i < 6; ++i)
        (i % 2 ? males : females).append(add({}, {}, i % 2 == 0));
    for (int g = 1; g <= 30; ++g) {
        QStringList nextFemales, nextMales;
        for (int i = 0; i < 12; ++i) {
            const QString key = add(females[random.bounded(int(females.size()))],
                                    males[random.bounded(int(males.size()))], i % 2 == 0);
            (i % 2 ? nextMales : nextFemales).append(key);
        }
        females = nextFemales;
        males = nextMales;
    }
    return {females.first(), males.first()};
}

// Built once for every benchmark of the program.
const std::pair<QString, QString> &colonyPair()
{
    static const auto pair = buildColony();
    return pair;
}

// The trial pairing runs the pair's pedigree preview modally: it closes as soon as it runs.
void closeNextPreview()
{
    QTimer::singleShot(0, [] {
        if (QWidget *preview = QApplication::activeModalWidget())
            preview->close();
    });
}

void BM_EveryTabOfAColonyPair(benchmark::State &state)
{
    const auto &pair = colonyPair();
    for (auto _ : state) {
        PairDlg overview;
        overview.setPair(pair.first, pair.second);
        for (int tab = 0; tab < PairDlg::TabCount; ++tab)
            overview.tabs()->setCurrentIndex(tab);
        benchmark::DoNotOptimize(overview.computed(PairDlg::BloodShareTab));
    }
}
BENCHMARK(BM_EveryTabOfAColonyPair)->Unit(benchmark::kMillisecond);

void BM_EveryViewOfAColonyTrialPairing(benchmark::State &state)
{
    const auto &pair = colonyPair();
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString mother = store.animals().getTierName(pair.first);
    const QString father = store.animals().getTierName(pair.second);
    for (auto _ : state) {
        ProbePairWidget pairing(nullptr, 0, 0, QString());
        pairing.loadFrau(mother);
        pairing.loadMann(father);
        for (int view = ProbePairWidget::TheoryView; view <= ProbePairWidget::PedigreeView; ++view) {
            if (view == ProbePairWidget::PedigreeView)
                closeNextPreview();
            pairing.raiseTheWidget(view);
        }
        if (!pairing.computed(ProbePairWidget::BloodShareView))
            state.SkipWithError("the pair was not chosen");
    }
}
BENCHMARK(BM_EveryViewOfAColonyTrialPairing)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return runWindowBenchmarks(argc, argv); }
