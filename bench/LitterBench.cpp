// The litter tree of a stud male with 300 litters by 30 females and 1,200
// young of every state (reserved, paid, handed over, lost, stillborn, in
// stock), entered through the store. The goal is a full load under 200 ms.
#include "ADRESSE_.h"
#include "BenchDatabase.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "WindowBenchMain.h"
#include "JUNGTIER_.h"
#include "Litter.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "SpecialItemModel.h"
#include "WURF_.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

// 300 litters of 4 young give the 1,200 young. Mothers are taken round-robin by l % 30, so each of
// the 30 females has 10 litters.
constexpr int Litters = 300;
constexpr int YoungPerLitter = 4;
constexpr int Mothers = 30;

QString buildStud()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/stud/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();

    STAMMTIER_ stud = bench::sampleAnimal(0);
    stud.name = QStringLiteral("Zuchtbock");
    stud.sex = QStringLiteral("männlich");
    const QString father = store.stock().addStammtier(stud, bench::sampleColour(), false);
    QStringList mothers;
    for (int i = 0; i < Mothers; ++i) {
        STAMMTIER_ mother = bench::sampleAnimal(2 * i + 1);
        mothers.append(store.stock().addStammtier(mother, bench::sampleColour(), false));
    }
    ADRESSE_ address;
    address.bez = QStringLiteral("Meier");
    const QString buyer = store.addresses().addAbnehmer(address, true);

    for (int l = 0; l < Litters; ++l) {
        WURF_ litter;
        litter.mother = mothers[l % Mothers];
        litter.father = father;
        // Litters are 30 days apart, so the 300 of them span about 9,000 days.
        litter.dateText = QDate(2000, 1, 1).addDays(30 * l).toString(QStringLiteral("dd.MM.yyyy"));
        const QString id = store.litters().addWurf(litter).simplified();
        for (int n = 1; n <= YoungPerLitter; ++n) {
            JUNGTIER_ young;
            young.wid = id;
            young.tid = id + QStringLiteral("j") + QString::number(n);
            young.name = QStringLiteral("Junges %1").arg(n);
            young.sex = n % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            // (l + n) % 6 picks each young's state. For example, l = 0 gives: n = 1 handed over to
            // the buyer, n = 2 died, n = 3 stillborn, n = 4 kept in stock under mothers[4].
            // Remainders 0 and 5 keep the defaults here.
            switch ((l + n) % 6) {
            case 1: young.handOverText = litter.dateText; young.abnehmer = buyer; break;
            case 2: young.deathText = litter.dateText; young.cause = QStringLiteral("Krankheit"); break;
            case 3: young.cause = QStringLiteral("Totgeburt"); break;
            case 4: young.sid = mothers[n]; break;
            default: break;
            }
            store.litters().addJungtier(young);
            // Remainder 5 gets a reservation whose payment is n. Among the rest, only remainder 0
            // can also be 0 mod 12, so half of those young get a return record.
            if ((l + n) % 6 == 5) {
                RESERVIERUNG_ reservation;
                reservation.animal = young.tid;
                reservation.buyer = buyer;
                reservation.reserved = true;
                reservation.payment = n;
                store.sales().modReservierung(reservation);
            } else if ((l + n) % 12 == 0) {
                RUECKNAHME_ back;
                back.animal = young.tid;
                store.sales().addRuecknahme(back);
            }
        }
    }
    return father;
}

const QString &studFather()
{
    // The local static builds the folder on first use only, so both benchmarks share one stud.
    static const QString father = buildStud();
    return father;
}

void BM_LoadStudLitters(benchmark::State &state)
{
    const QString &father = studFather();
    // The stud is made the current animal before the tree is created and loaded.
    ObjectDataStore::instance().stock().loadCurrentStammtier(father);
    Litter tree;
    // Only loadWuerfe is timed. The counts below walk the finished model once: top-level rows as
    // "litters", and the rows under each top row's children as "young".
    for (auto _ : state)
        tree.loadWuerfe(father);
    state.counters["litters"] = tree.model()->rowCount();
    int young = 0;
    for (int row = 0; row < tree.model()->rowCount(); ++row) {
        const QModelIndex litter = tree.model()->index(row, 0);
        for (int child = 0; child < tree.model()->rowCount(litter); ++child)
            young += tree.model()->rowCount(tree.model()->index(child, 0, litter));
    }
    state.counters["young"] = young;
}

// The same on screen: the view lays out the rows it shows.
void BM_LoadStudLittersShown(benchmark::State &state)
{
    const QString &father = studFather();
    ObjectDataStore::instance().stock().loadCurrentStammtier(father);
    Litter tree;
    tree.resize(1000, 700);
    tree.show();
    for (auto _ : state) {
        tree.loadWuerfe(father);
        // Processing events inside the timed loop adds the view's layout of the shown rows to each
        // load.
        QCoreApplication::processEvents();
    }
}

BENCHMARK(BM_LoadStudLitters)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadStudLittersShown)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
