// The pedigree windows read through the data store. The inbreeding dialog at
// depth "soweit wie möglich" on a closed colony bred for 30 generations from 6
// founders (12 animals a generation): each view must answer in well under a
// second; the pair chart of the same pair is loaded and painted with its
// shares. The HTML pedigree of 12 complete generations must build, show and
// paint its first screen in under 2 seconds.
#include "AppPaths.h"
#include "BenchDatabase.h"
#include "EBaumWidget.h"
#include "HTMLBaumWidget.h"
#include "MainInzuchtDlg.h"
#include "BenchParents.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "WindowBenchMain.h"

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QListWidget>
#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextBrowser>
#include <QTextDocument>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <memory>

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
            return store.stock().addStammtier(animal, bench::sampleColour(), false);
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
                storeParents(females[random.bounded(int(females.size()))], males[random.bounded(int(males.size()))],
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
        store.stockNames().reloadMaennchenLists();
        store.stockNames().reloadWeibchenLists();
        c.complete = add(QStringLiteral("Twelve"), true);
        QStringList generation{c.complete};
        for (int g = 1; g <= 12; ++g) {
            QStringList parents;
            for (const QString &child : generation) {
                const QString mother = add(QStringLiteral("M %1 %2").arg(g).arg(parents.size()), true);
                const QString father = add(QStringLiteral("V %1 %2").arg(g).arg(parents.size()), false);
                storeParents(mother, father, child);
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

// Range 0: the generations. The dialog opened for the animal (it builds its
// default three generations), shown, switched to the given count and its
// first screen painted: what the user waits for. Twelve complete generations
// are 12 columns of 2 + 4 + ... + 4,096 ancestors in 4,096 rows; three are the
// reference measured in the same run.
void BM_HtmlPedigreeShown(benchmark::State &state)
{
    const Colony &c = colony();
    const int generations = int(state.range(0));
    int columns = 0;
    int rows = 0;
    for (auto _ : state) {
        auto dialog = std::make_unique<HTMLBaumWidget>(nullptr, c.complete);
        dialog->show();
        dialog->generationBox()->setValue(generations);
        QImage image(dialog->size(), QImage::Format_RGB32);
        dialog->render(&image);
        columns = dialog->columns();
        rows = dialog->upperRows() + dialog->lowerRows();
        state.PauseTiming(); // closing the dialog is not waited for
        dialog.reset();
        state.ResumeTiming();
    }
    if (columns != std::min(generations, 12))
        state.SkipWithError("the pedigree does not reach the generations asked for");
    state.counters["columns"] = columns;
    state.counters["rows"] = rows;
}

// The overview of twelve generations (the grid of IDs and 8,190 cards below
// it) shown from the normal view of twelve generations, first screen painted.
void BM_HtmlPedigreeOverviewTwelveGenerations(benchmark::State &state)
{
    const Colony &c = colony();
    HTMLBaumWidget dialog(nullptr, c.complete);
    dialog.show();
    dialog.generationBox()->setValue(12);
    QImage image(dialog.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        dialog.overviewButton()->setChecked(true);
        dialog.setValue(12); // builds the overview anew
        dialog.render(&image);
    }
}

// The whole document of twelve generations laid out at the dialog's width, as
// scrolling to the end or printing needs it; the browser does this in steps
// after the first paint.
void BM_HtmlPedigreeTwelveGenerationsLaidOut(benchmark::State &state)
{
    const Colony &c = colony();
    HTMLBaumWidget dialog(nullptr, c.complete);
    dialog.generationBox()->setValue(12);
    dialog.show();
    for (auto _ : state) {
        dialog.setValue(12); // builds anew
        dialog.browser()->document()->documentLayout()->documentSize();
    }
    state.counters["height"] = dialog.browser()->document()->documentLayout()->documentSize().height();
}

BENCHMARK(BM_DialogUnlimitedDepth)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PairChartWithShares)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HtmlPedigreeShown)->Arg(3)->Arg(12)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HtmlPedigreeOverviewTwelveGenerations)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_HtmlPedigreeTwelveGenerationsLaidOut)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
