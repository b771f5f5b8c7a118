// The pedigree windows read through the data store. The inbreeding dialog at
// depth "soweit wie möglich" on a closed colony bred for 30 generations from 6
// founders (12 animals a generation): each view must answer in well under a
// second; the pair chart of the same pair is loaded and painted with its
// shares. The HTML pedigree of 12 complete generations (12 columns of
// 2 + 4 + ... + 4,096 ancestors in 4,096 rows) must build and render in under 2
// seconds: once built and loaded into the browser, and once also laid out and
// painted on the screen.
#include "AppPaths.h"
#include "BenchDatabase.h"
#include "EBaumWidget.h"
#include "HTMLBaumWidget.h"
#include "MainInzuchtDlg.h"
#include "ParentsRecord.h"
#include "WindowBenchMain.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

namespace {

struct Colony
{
    QString damName;
    QString sireName;
    QString dam;
    QString sire;
    QString complete; // twelve complete generations above it: the twelve columns of the HTML pedigree
};

const Colony &colony()
{
    static const Colony entered = [] {
        const QString folder = bench::home().path() + QStringLiteral("/colony/");
        QDir().mkpath(folder);
        AppPaths::instance().init(folder);
        ObjectDataStore &store = ObjectDataStore::instance();
        store.resetCodeBase();
        store.openDatabase();
        const auto add = [&](const QString &name, bool female) {
            STAMMTIER_ animal = bench::sampleAnimal(0);
            animal.name = name;
            animal.sex = female ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            return store.addStammtier(animal, bench::sampleColour(), false);
        };
        QRandomGenerator random(30);
        QStringList females, males;
        for (int i = 0; i < 6; ++i)
            (i % 2 ? males : females).append(add(QStringLiteral("Founder %1").arg(i), i % 2 == 0));
        Colony c;
        for (int g = 1; g <= 30; ++g) {
            QStringList nextFemales, nextMales;
            for (int i = 0; i < 12; ++i) {
                const QString name = QStringLiteral("G%1 N%2").arg(g).arg(i);
                const QString id = add(name, i % 2 == 0);
                ParentsRecord(females[random.bounded(int(females.size()))], males[random.bounded(int(males.size()))],
                              id);
                (i % 2 ? nextMales : nextFemales).append(id);
                if (g == 30 && i == 0) {
                    c.damName = name;
                    c.dam = id;
                }
                if (g == 30 && i == 1) {
                    c.sireName = name;
                    c.sire = id;
                }
            }
            females = nextFemales;
            males = nextMales;
        }
        store.reloadMaennchenLists();
        store.reloadWeibchenLists();
        c.complete = add(QStringLiteral("Twelve"), true);
        QStringList generation{c.complete};
        for (int g = 1; g <= 12; ++g) {
            QStringList parents;
            for (const QString &child : generation) {
                const QString mother = add(QStringLiteral("M %1 %2").arg(g).arg(parents.size()), true);
                const QString father = add(QStringLiteral("V %1 %2").arg(g).arg(parents.size()), false);
                ParentsRecord(mother, father, child);
                parents << mother << father;
            }
            generation = parents;
        }
        return c;
    }();
    return entered;
}

// Range 0: the view (0 coefficient, 1 ancestor loss, 2 blood share).
void BM_DialogUnlimitedDepth(benchmark::State &state)
{
    const Colony &c = colony();
    MainInzuchtDlg dialog;
    dialog.maleBox()->setCurrentText(c.sireName);
    dialog.femaleBox()->setCurrentText(c.damName);
    dialog.loadPair();
    dialog.viewList()->setCurrentRow(int(state.range(0)));
    dialog.raiseTheWidget(dialog.viewList()->currentItem());
    for (auto _ : state)
        dialog.depthButton(2)->click(); // every click computes the shown view anew
}

void BM_PairChartWithShares(benchmark::State &state)
{
    const Colony &c = colony();
    EBaumWidget chart;
    QImage image(chart.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        chart.setPair(c.dam, c.sire);
        chart.setBlutanteil(true);
        chart.setFarbInzucht(true);
        QPainter painter(&image);
        chart.drawChart(painter);
    }
    state.counters["boxes"] = double(chart.drawnBoxes().size());
}

// Build (placement and HTML) and the browser's layout of the table.
void BM_HtmlPedigreeTwelveGenerations(benchmark::State &state)
{
    const Colony &c = colony();
    HTMLBaumWidget dialog(nullptr, c.complete);
    dialog.resize(800, 700);
    dialog.generationBox()->setValue(12);
    int columns = 0;
    for (auto _ : state) {
        dialog.setValue(12); // every call builds anew
        dialog.browser()->document()->documentLayout()->documentSize();
        columns = dialog.columns();
    }
    if (columns != 12)
        state.SkipWithError("the pedigree does not reach twelve generations");
    state.counters["columns"] = columns;
    state.counters["rows"] = dialog.upperRows() + dialog.lowerRows();
}

// The same, with the browser's first screen painted: that lays the whole table out.
void BM_HtmlPedigreeTwelveGenerationsPainted(benchmark::State &state)
{
    const Colony &c = colony();
    HTMLBaumWidget dialog(nullptr, c.complete);
    dialog.resize(800, 700);
    QImage image(dialog.browser()->viewport()->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        dialog.generationBox()->setValue(3);
        dialog.generationBox()->setValue(12); // builds anew
        dialog.browser()->viewport()->render(&image);
    }
    state.counters["height"] = dialog.browser()->document()->documentLayout()->documentSize().height();
}

BENCHMARK(BM_DialogUnlimitedDepth)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairChartWithShares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlPedigreeTwelveGenerations)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_HtmlPedigreeTwelveGenerationsPainted)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
