// The overview of successful pairs for a pair of a closed colony bred for 30
// generations from 6 founders (12 animals a generation), entered through the
// store with a litter of 4 young per pair: opening the window and showing
// every tab, each computed once. The goal is under 1 s.
#include "BenchDatabase.h"
#include "BreedingViews.h"
#include "ELTERN_.h"
#include "JUNGTIER_.h"
#include "PairDlg.h"
#include "WURF_.h"
#include "WindowBenchMain.h"

#include "AhnenCalc.h"
#include "PureInzCalc.h"
#include "WurfTheorie.h"
#include "COLOR_.h"

#include <QRandomGenerator>
#include <QTabWidget>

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
        const QString key = store.addStammtier(animal, bench::sampleColour(), false).simplified();
        if (!mother.isEmpty()) {
            ELTERN_ parents;
            parents.id = key;
            parents.mother = mother;
            parents.father = father;
            store.addEltern(parents);
            WURF_ litter;
            litter.mother = mother;
            litter.father = father;
            litter.dateText = QStringLiteral("01.01.2020");
            const QString id = store.addWurf(litter).simplified();
            for (int y = 1; y <= 4; ++y) {
                JUNGTIER_ young;
                young.wid = id;
                young.tid = id + QStringLiteral("j") + QString::number(y);
                young.sex = y % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
                store.addJungtier(young);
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

void installViews()
{
    BreedingViews::pairInbreedingReport() = [](const QString &mother, const QString &father) {
        return PureInzCalc(mother, father).htmlReport();
    };
    BreedingViews::ancestorReports() = [](const QString &mother, const QString &father) {
        AhnenCalc calc(mother, father, 10);
        const QString loss = calc.ahnenverlustHtml();
        return std::pair<QString, QString>(loss, calc.blutanteilHtml());
    };
    BreedingViews::predictionFrame() = [](QWidget *parent) -> QWidget * { return new WurfTheorie(1, parent); };
    BreedingViews::predictionParents() = [](QWidget *frame, const COLOR_ &mother, const COLOR_ &father) {
        if (auto *theory = qobject_cast<WurfTheorie *>(frame))
            theory->setParents(mother.fcode, father.fcode, mother.rcode, father.rcode, mother.rasse + father.rasse,
                               mother.farbe + father.farbe, -1);
    };
}

void BM_EveryTabOfAColonyPair(benchmark::State &state)
{
    static const auto pair = buildColony();
    installViews();
    for (auto _ : state) {
        PairDlg overview;
        overview.setPair(pair.first, pair.second);
        for (int tab = 0; tab < PairDlg::TabCount; ++tab)
            overview.tabs()->setCurrentIndex(tab);
        benchmark::DoNotOptimize(overview.computed(PairDlg::BloodShareTab));
    }
}
BENCHMARK(BM_EveryTabOfAColonyPair)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv) { return runWindowBenchmarks(argc, argv); }
