// A litter of 15 young in a weighing table of 100,000 rows (the young of many
// other litters weighed weekly), entered through the store. The weighing page
// of the litter opens, one weighing column is deleted and the page saved. The
// goal is under 1 s: the rows of the column are marked and the table packed once.
#include "BenchDatabase.h"
#include "JUNGTIER_.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "JungWaageWidget.h"
#include "MessageBoxes.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "TableWidget.h"
#include "WURF_.h"
#include "WindowBenchMain.h"

#include <QMenu>

#include <benchmark/benchmark.h>

namespace {

constexpr int TableRows = 100000;
constexpr int Young = 15;
const QString LitterDay = QStringLiteral("01.05.2008");
const QString Weighed = QStringLiteral("15.05.2008");

JUNGWAAGE_ weight(const QString &litter, const QString &young, const QString &day, int grams)
{
    JUNGWAAGE_ w;
    w.tid = young;
    w.id = young + day;
    w.wid = litter;
    w.dateText = day;
    w.gramm = QString::number(grams);
    return w;
}

// The litter's column of the fortnight, with its place in the date list.
void addWeighedColumn(const QString &litter)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    for (int n = 1; n <= Young; ++n)
        store.husbandry().addJungWaage(weight(litter, litter + QStringLiteral("j%1").arg(n), Weighed, 150 + n));
    store.husbandry().modJungWaageDaten({litter, {LitterDay, Weighed}});
}

QString buildTable()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/weighings/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    const QString mother = store.stock().addStammtier(bench::sampleAnimal(1), bench::sampleColour(), false).simplified();
    const QString father = store.stock().addStammtier(bench::sampleAnimal(2), bench::sampleColour(), false).simplified();
    WURF_ litter;
    litter.mother = mother;
    litter.father = father;
    litter.dateText = LitterDay;
    const QString id = store.litters().addWurf(litter).simplified();
    for (int n = 1; n <= Young; ++n) {
        JUNGTIER_ young;
        young.wid = id;
        young.tid = id + QStringLiteral("j%1").arg(n);
        young.name = QStringLiteral("Junges %1").arg(n);
        young.sex = n % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        store.litters().addJungtier(young);
        store.husbandry().addJungWaage(weight(id, young.tid, LitterDay, 90 + n));
    }
    // Other litters' young, 10 weighings each, keyed apart from the litter's own.
    const int others = TableRows - 2 * Young;
    for (int i = 0; i < others; ++i) {
        const QString otherLitter = QString::number(1000 + i / 100);
        const QString young = otherLitter + QStringLiteral("j%1").arg(i / 10 % 10 + 1);
        const QString day = QDate(2000, 1, 1).addDays(7 * (i % 10) + i / 1000).toString(QStringLiteral("dd.MM.yyyy"));
        store.husbandry().addJungWaage(weight(otherLitter, young, day, 100 + i % 500));
    }
    addWeighedColumn(id);
    MessageBoxes::setHook([](const MessageRequest &) { return 0; });
    return id;
}

const QString &litterId()
{
    static const QString id = buildTable();
    return id;
}

void BM_DeleteWeighingColumnAndSave(benchmark::State &state)
{
    const QString &litter = litterId();
    ObjectDataStore &store = ObjectDataStore::instance();
    for (auto _ : state) {
        JungWaageWidget page(nullptr, litter);
        page.popTheContextMenu(QPoint(1, 1), page.table()->item(0, 1));
        page.cellMenu()->hide();
        page.doDeleteCol();
        page.saveWeights(litter, false);

        state.PauseTiming();
        if (store.husbandry().getJungWaageDaten(litter).dates != QStringList{LitterDay} ||
            !store.husbandry().getJungWaage(litter + QStringLiteral("j1") + Weighed).id.isEmpty())
            state.SkipWithError("the column was not deleted");
        state.counters["rows"] = store.countRecords(store::TableId::Juwati);
        addWeighedColumn(litter);
        state.ResumeTiming();
    }
}

BENCHMARK(BM_DeleteWeighingColumnAndSave)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
