// The pedigree assignment of an import filled with twelve full generations
// (8,190 ancestors) against a folder of 20,000 foreign-bred and 5,000 stock
// animals: every ancestor is matched against the folder as its row is added.
// It should stay under two seconds.
#include "AppPaths.h"
#include "BaumPreviewDlg.h"
#include "BenchDatabase.h"
#include "BulkWrite.h"
#include "COLOR_.h"
#include "FREMDTIER_.h"
#include "HERKUNFT_.h"
#include "IMPORTZEILE_.h"
#include "IMPORTZUECHTER_.h"
#include "STAMMTIER_.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "WindowBenchMain.h"

#include <QDir>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Each of the 200 origins gets 100 foreign-bred and 25 stock animals, and 12 generations make 2 +
// 4 + ... + 4,096 = 8,190 ancestors.
constexpr int ForeignAnimals = 20000;
constexpr int StockAnimals = 5000;
constexpr int Origins = 200;
constexpr int Generations = 12;

// Number i maps to kennel i % 200, so 7 and 207 both give "Zucht 7".
QString kennelOf(int i) { return QStringLiteral("Zucht %1").arg(i % Origins); }

void usePedigreeFolder()
{
    // The flag is set before building, so any later call returns at once and the folder is built a
    // single time per process.
    static bool ready = false;
    if (ready)
        return;
    ready = true;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/pedigree-import/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    BulkWrite bulk(store);
    QStringList origins;
    for (int i = 0; i < Origins; ++i) {
        HERKUNFT_ origin;
        origin.bez = QStringLiteral("Hof %1").arg(i);
        origin.clan = kennelOf(i);
        origins.append(store.addresses().addHerkunft(origin, false).trimmed());
    }
    for (int i = 0; i < ForeignAnimals; ++i) {
        FREMDTIER_ animal;
        animal.name = QStringLiteral("Ahne %1").arg(i);
        animal.sex = i % 2 ? QStringLiteral("männlich") : QStringLiteral("weiblich");
        // Animal i gets origin i % 200, whose clan is kennelOf(i), and even i are females.
        animal.clan = origins[i % Origins];
        if (store.foreign().addFremdtier(animal).trimmed().isEmpty())
            std::abort();
    }
    for (int i = 0; i < StockAnimals; ++i) {
        STAMMTIER_ animal;
        animal.name = QStringLiteral("Stamm %1").arg(i);
        animal.sex = i % 2 ? QStringLiteral("männlich") : QStringLiteral("weiblich");
        animal.herkunft = origins[i % Origins];
        if (store.stock().addStammtier(animal, COLOR_(), false).trimmed().isEmpty())
            std::abort();
    }
    if (!bulk.finish())
        std::abort();
}

struct BenchAncestor
{
    IMPORTZEILE_ row;
    IMPORTZUECHTER_ breeder;
};

// Every path of twelve generations; a third named like foreign-bred animals,
// a third like stock animals, the rest unknown to the folder.
QList<BenchAncestor> fullPedigree()
{
    QList<BenchAncestor> ancestors;
    // Paths name the ancestors by their line: each path gets 'm' and 'v' appended for its parents
    // in the next generation, so generation 2 is vm, vv, mm, mv.
    QStringList generation{QStringLiteral("v"), QStringLiteral("m")};
    int n = 0;
    for (int g = 1; g <= Generations; ++g) {
        QStringList next;
        for (const QString &path : std::as_const(generation)) {
            BenchAncestor a;
            const bool female = path.endsWith(QLatin1Char('m'));
            // This keeps the number's parity in line with the folder's sexes, where even numbers
            // are females: n = 0 (v) gives 1, n = 1 (m) gives 0, n = 2 (vm) gives 2 and n = 3 (vv)
            // gives 3.
            const int number = 2 * (n / 2) + (female ? 0 : 1);
            a.row.texts[0] = path;
            // n % 3 picks the name: n = 0 gives "Ahne 1", n = 1 gives "Stamm 0" and n = 2 gives
            // "Neu 2".
            a.row.texts[1] = n % 3 == 0   ? QStringLiteral("Ahne %1").arg(number % ForeignAnimals)
                             : n % 3 == 1 ? QStringLiteral("Stamm %1").arg(number % StockAnimals)
                                          : QStringLiteral("Neu %1").arg(n);
            a.row.texts[13] = female ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            // The kennel agrees with the one the folder animal of the same number got through its
            // origin, since both use i % 200.
            a.breeder.clan = kennelOf(number);
            a.breeder.path = path;
            ancestors.append(a);
            ++n;
            next << path + QLatin1Char('m') << path + QLatin1Char('v');
        }
        generation = next;
    }
    return ancestors;
}

void BM_FillAssignment(benchmark::State &state)
{
    usePedigreeFolder();
    // The pedigree is built outside the timed loop, so only the filling of the dialog is measured.
    const QList<BenchAncestor> ancestors = fullPedigree();
    if (ancestors.size() != 8190)
        std::abort();
    for (auto _ : state) {
        // A fresh dialog is made each iteration, so rows from earlier iterations do not add up.
        BaumPreviewDlg dialog(nullptr);
        for (const BenchAncestor &a : ancestors) {
            // Paths starting with 'm' go to the mother side first, then those starting with 'v' go
            // to the father side.
            if (a.row.texts[0].startsWith(QLatin1Char('m')))
                dialog.addMutterAhne(a.row, a.breeder);
        }
        for (const BenchAncestor &a : ancestors) {
            if (a.row.texts[0].startsWith(QLatin1Char('v')))
                dialog.addVaterAhne(a.row, a.breeder);
        }
        if (dialog.motherModel()->rowCount() + dialog.fatherModel()->rowCount() != ancestors.size())
            std::abort();
        // Counting the matched rows is excluded from the measured time.
        state.PauseTiming();
        int matched = 0;
        for (SpecialItemModel *model : {dialog.motherModel(), dialog.fatherModel()}) {
            // A row counts as matched when its Id cell holds text.
            for (int row = 0; row < model->rowCount(); ++row)
                matched += model->item(row, BaumPreviewDlg::Id)->text().isEmpty() ? 0 : 1;
        }
        if (matched < ancestors.size() / 2) // two thirds bear names of the folder
            std::abort();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FillAssignment)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv) { return runWindowBenchmarks(argc, argv); }
