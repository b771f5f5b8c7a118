// The origin list over 500 origins and 20,000 animals: 15,000 stock animals
// bought from the origins and 5,000 foreign-bred animals bred or owned by
// them, entered through the store. The goal is under 1 s for the list of all
// origins and for one origin's sheet with its animals.
#include "FREMDTIER_.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "HerListParser.h"
#include "SheetChoice.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreStock.h"
#include "WindowBenchMain.h"

#include <benchmark/benchmark.h>

namespace {

// The 500 origins take the 15,000 stock animals in turn, 30 each, and the 5,000 foreign-bred
// animals, 10 each.
constexpr int Origins = 500;
constexpr int Stock = 15000;
constexpr int Foreign = 5000;

void buildOrigins()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/origins/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    store.openHerkunftTables();
    BulkWrite bulk(store);
    QStringList origins;
    for (int o = 0; o < Origins; ++o) {
        HERKUNFT_ origin;
        // The number is zero-padded to three digits, so origin 7 is named "Zucht 007", the name
        // the one-origin benchmark asks for.
        origin.bez = QStringLiteral("Zucht %1").arg(o, 3, 10, QLatin1Char('0'));
        origin.clan = QStringLiteral("vom Hof %1").arg(o);
        origin.ort = QStringLiteral("Bremen");
        origin.mail = QStringLiteral("zucht%1@example.org").arg(o);
        // The trimmed key that addHerkunft returns is collected here, and the animals below refer
        // to their origin by it.
        origins.append(store.addresses().addHerkunft(origin, false).trimmed());
    }
    for (int i = 0; i < Stock; ++i) {
        STAMMTIER_ animal = bench::sampleAnimal(i);
        // Animal i goes to origin i % 500 and gets a purchase record for that origin, which
        // carries the animal's own trimmed key.
        animal.herkunft = origins[i % Origins];
        const QString id = store.stock().addStammtier(animal, bench::sampleColour(), false).trimmed();
        HERKUNFTTIER_ bought;
        bought.id = animal.herkunft;
        bought.tid = id;
        bought.got = QStringLiteral("01.04.2020");
        store.addresses().addHerkunftTier(bought);
    }
    for (int i = 0; i < Foreign; ++i) {
        FREMDTIER_ animal;
        animal.name = QStringLiteral("Fremd %1").arg(i);
        animal.sex = i % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
        animal.clan = origins[i % Origins];
        // The code origin is shifted from the clan origin by i % 3: i = 3 keeps origin 3, i = 7
        // gives clan 7 and code 8, and i = 499 wraps to origin 0.
        animal.code = origins[(i + i % 3) % Origins];
        store.foreign().addFremdtier(animal);
    }
    // A false result from finish() aborts the whole benchmark process.
    if (!bulk.finish())
        std::abort();
}

void run(benchmark::State &state, const SheetChoice &choice)
{
    // The comma expression runs buildOrigins once per process, on the first call from either
    // benchmark and outside its timed loop.
    static const bool built = (buildOrigins(), true);
    (void)built;
    qsizetype size = 0;
    for (auto _ : state)
        size = HerListParser(-1, choice).htmlText().size();
    state.counters["kB"] = static_cast<double>(size) / 1024.0;
}

void BM_OriginListAll(benchmark::State &state) { run(state, SheetChoice()); }
void BM_OriginListOne(benchmark::State &state) { run(state, SheetChoice::ofName(QStringLiteral("Zucht 007"))); }

BENCHMARK(BM_OriginListAll)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_OriginListOne)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
