// The breeding, year and stock sheets over a folder of 20,000 stock animals
// (a third of them breeding females, spread over 20 breeding groups, every
// twelfth sold and every twelfth deceased, every tenth bought from one of 20
// breeders and every tenth taken in from the own breeding), 5,000 litters over the 20 years
// 2006 to 2025 with 4 young each (20,000 young, a quarter of them handed
// over), and an open mating for every fourth breeding female, entered through
// the store. Each sheet must build in under 2 s, and the table rows it
// reaches (the counter of the xbase tables) may be at most 20 times the rows
// of the tables it reads. The total stock list's rich-text layout is timed on
// its own, and so is the manager's pane showing the first rows of the largest lists.
#include "ABGABE_.h"
#include "AbgegebenJungParser.h"
#include "AllSauJahrParser.h"
#include "EinkaufsParser.h"
#include "GesamtListParser.h"
#include "StammSexListParser.h"
#include "StammSexStatusListParser.h"
#include "StoreAddresses.h"
#include "StoreBreeding.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"
#include "TodJungParser.h"
#include "VerkaufsParser.h"
#include "GeburtsListParser.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "JUNGTIER_.h"
#include "OverOPW.h"
#include "SpecialTreeView.h"
#include "StringTables.h"
#include "NDListParser.h"
#include "ProgramSettings.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "Table.h"
#include "WURF_.h"
#include "WindowBenchMain.h"
#include "WurfJahrParser.h"
#include "ZBWurfJahrParser.h"
#include "ZUCHTGRUPPE_.h"
#include "ZUCHTPAAR_.h"
#include "ZuDaParser.h"
#include "ZuGruParser.h"

#include <QStandardItem>
#include <QTextDocument>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// The folder's sizes: 20,000 stock animals, 5,000 litters of 4 young each, 20 breeding groups and
// 20 outside breeders.
constexpr int Animals = 20000;
constexpr int Litters = 5000;
constexpr int Groups = 20;
constexpr int YoungPerLitter = 4;
constexpr int Breeders = 20;

// Builds the breeding folder at most once per process and leaves it open. Order matters: groups
// and breeders come first because animals refer to them, animals come before litters, and litters
// come before matings. Everything runs inside one bulk write, and the program aborts if that write
// cannot finish.
void enterBreedingFolder()
{
    // The flag is set before anything is entered, so later benchmarks reuse whatever this first
    // call built.
    static bool entered = false;
    if (entered)
        return;
    entered = true;
    ObjectDataStore &store = ObjectDataStore::instance();
    // Whatever database is open is closed first, and the program aborts if that fails, so the new
    // paths never apply to a half-closed store.
    if (!store.closeDatabase())
        std::abort();
    const QString folder = bench::home().path() + QStringLiteral("/breeding/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    BulkWrite bulk(store);
    QStringList groups;
    for (int g = 0; g < Groups; ++g) {
        ZUCHTGRUPPE_ group;
        group.bez = QStringLiteral("Gruppe %1").arg(g);
        group.fell = QStringLiteral("Rosette");
        group.colours = {QStringLiteral("rot"), QStringLiteral("schwarz")};
        groups.append(store.breeding().addZuchtgruppe(group).trimmed());
    }
    QStringList breeders;
    for (int b = 0; b < Breeders; ++b) {
        HERKUNFT_ breeder;
        breeder.bez = QStringLiteral("Zucht %1").arg(b);
        breeders.append(store.addresses().addHerkunft(breeder, true).trimmed());
    }
    // The own breeding's origin id, used below for every animal with i % 10 == 7.
    const QString own = store.addresses().getHerkunftIdByName(MyBreeding).trimmed();
    QStringList mothers, fathers;
    const QDate today = QDate::currentDate();
    for (int i = 0; i < Animals; ++i) {
        STAMMTIER_ animal = bench::sampleAnimal(i);
        // Female for odd i, matching the sex sampleAnimal gives. Breeding for i % 6 in {0, 1, 3}:
        // 0 is a male, 1 and 3 are females. That gives 6,667 breeding females and 3,334 breeding
        // males.
        const bool female = i % 2 == 1;
        const bool breeding = i % 3 == 0 || (female && i % 3 == 1);
        // Non-breeding animals are all males with i % 6 in {2, 4}. For example, i = 14 gives 14 %
        // 12 == 2, status "2" (handed over), and i = 16 gives 16 % 12 == 4, status "3" (deceased).
        // Every other non-breeding animal gets "0".
        animal.status = breeding ? QStringLiteral("1") : i % 12 == 2 ? QStringLiteral("2")
                                                      : i % 12 == 4 ? QStringLiteral("3") : QStringLiteral("0");
        // Breeding animals cycle through the 20 groups by i % 20.
        animal.linie = breeding ? groups[i % Groups] : QString();
        // Some young females within their first mating days.
        if (female && i % 50 == 1)
            animal.birthText = today.addDays(-95).toString(QStringLiteral("dd.MM.yyyy"));
        const QString id = store.stock().addStammtier(animal, bench::sampleColour(), false).trimmed();
        // Each status "2" animal gets a hand-over row and each status "3" animal a death row,
        // spread over 2006 to 2025. For example, i = 14 is handed over on 01.06.2020.
        if (animal.status == QLatin1String("2")) {
            ABGABE_ handOver;
            handOver.id = id;
            handOver.dateText = QDate(2006 + i % 20, 6, 1).toString(QStringLiteral("dd.MM.yyyy"));
            handOver.price = QStringLiteral("35");
            store.sales().addAbgabe(handOver);
        } else if (animal.status == QLatin1String("3")) {
            TOD_ death;
            death.id = id;
            death.dateText = QDate(2006 + i % 20, 7, 1).toString(QStringLiteral("dd.MM.yyyy"));
            death.cause = QStringLiteral("Alter");
            store.sales().addTod(death);
        }
        // i % 10 == 5 comes from breeder (i / 10) % 20 for 40 euros; for example, i = 25 comes
        // from breeder 2. i % 10 == 7 comes from the own breeding for 0 euros.
        if (i % 10 == 5 || i % 10 == 7) {
            HERKUNFTTIER_ bought;
            bought.id = i % 10 == 5 ? breeders[(i / 10) % Breeders] : own;
            bought.tid = id;
            bought.got = QDate(2006 + i % 20, 3, 1).toString(QStringLiteral("dd.MM.yyyy"));
            bought.euro = i % 10 == 5 ? QStringLiteral("40") : QStringLiteral("0");
            store.addresses().addHerkunftTier(bought);
        }
        if (breeding)
            (female ? mothers : fathers).append(id);
    }
    // 5,000 litters use distinct mothers (fewer than 6,667), while the fathers wrap after 3,334.
    // The day 1 + l % 28 never exceeds 28, so every month gives a valid date. For example, l = 13
    // gives 14.02.2019.
    for (int l = 0; l < Litters; ++l) {
        WURF_ litter;
        litter.mother = mothers[l % mothers.size()];
        litter.father = fathers[l % fathers.size()];
        litter.dateText = QDate(2006 + l % 20, 1 + l % 12, 1 + l % 28).toString(QStringLiteral("dd.MM.yyyy"));
        const QString id = store.litters().addWurf(litter).trimmed();
        for (int y = 1; y <= YoungPerLitter; ++y) {
            JUNGTIER_ young;
            young.wid = id;
            // A young animal's id is its litter's id plus "j" and its number, so its litter can be
            // read from the id.
            young.tid = id + QStringLiteral("j%1").arg(y);
            young.name = QStringLiteral("Junges %1-%2").arg(l).arg(y);
            young.sex = y % 2 ? QStringLiteral("weiblich") : QStringLiteral("männlich");
            // The first young of each litter has no colour addition. Every 17th litter (0, 17, …,
            // 4998, so 295 litters) has its fourth young stillborn.
            young.colorAdd = y == 1 ? QString() : QStringLiteral("ZB %1").arg(l * YoungPerLitter + y);
            young.cause = l % 17 == 0 && y == 4 ? QStringLiteral("Totgeburt") : QString();
            young.birthText = litter.dateText;
            store.litters().addJungtier(young);
            // Every second young of each litter is handed over, a quarter of all young. The
            // hand-over is stored by the young's id, so handOver.id stays empty.
            if (y == 2) {
                ABGABE_ handOver;
                handOver.dateText = QDate(2006 + l % 20, 8, 1).toString(QStringLiteral("dd.MM.yyyy"));
                handOver.price = QStringLiteral("25");
                store.litters().setJungtierAbgabe(young.tid, handOver);
            }
        }
    }
    // Every fourth breeding female, about 1,667 of them, gets an open mating. Because m steps by
    // 4, m % 80 dates the matings 0, 4, …, 76 days before today.
    for (int m = 0; m < mothers.size(); m += 4) {
        ZUCHTPAAR_ pair;
        pair.female = mothers[m];
        pair.male = fathers[m % fathers.size()];
        pair.matedText = today.addDays(-(m % 80)).toString(QStringLiteral("dd.MM.yyyy"));
        store.breeding().addZuchtpaar(pair);
    }
    if (!bulk.finish())
        std::abort();
}

// The rows of the tables the breeding sheets read.
double tableRows()
{
    using Id = ObjectDataStore::TableId;
    ObjectDataStore &store = ObjectDataStore::instance();
    double rows = 0;
    for (Id id : {Id::Basis, Id::Colbas, Id::Litter, Id::Littername, Id::Litanim, Id::Litcolbas, Id::Stazu, Id::Zgf,
                  Id::Staab, Id::Stato, Id::Origin, Id::Originanim, Id::Export})
        rows += store.countRecords(id);
    return rows;
}

// Times one sheet built by build, which must return something with size(). The xbase row counter
// is read around each build, so only that build's rows are counted. The counters report the last
// iteration, and the benchmark is skipped when it visits more than 20 rows per table row.
template <typename Build>
void runSheet(benchmark::State &state, Build build)
{
    enterBreedingFolder();
    qsizetype size = 0;
    quint64 visited = 0;
    for (auto _ : state) {
        // The row counter is read just before and after the build, so rows visited while entering
        // the folder above are not counted.
        const quint64 before = xbase::Table::rowsVisited();
        size = build().size();
        visited = xbase::Table::rowsVisited() - before;
    }
    const double rows = tableRows();
    state.counters["html_kB"] = double(size) / 1024.0;
    state.counters["rows_visited"] = double(visited);
    state.counters["visited_per_table_row"] = double(visited) / rows;
    if (double(visited) > 20 * rows)
        state.SkipWithError("more than 20 rows visited per table row");
}

void BM_PendingMatings(benchmark::State &state)
{
    // The setting is written before runSheet enters the folder and is never reset here, so later
    // benchmarks in this process see it too.
    ProgramSettings::instance().writeInt(SettingId::Jushow, 1);
    runSheet(state, [] { return NDListParser(-1).htmlText(); });
}
BENCHMARK(BM_PendingMatings)->Unit(benchmark::kMillisecond);

void BM_ExpectedBirths(benchmark::State &state)
{
    runSheet(state, [] { return GeburtsListParser(-1).htmlText(); });
}
BENCHMARK(BM_ExpectedBirths)->Unit(benchmark::kMillisecond);

void BM_AllBreedingGroups(benchmark::State &state)
{
    runSheet(state, [] { return ZuGruParser(-1, QString()).htmlText(); });
}
BENCHMARK(BM_AllBreedingGroups)->Unit(benchmark::kMillisecond);

void BM_BreedingFigures(benchmark::State &state)
{
    runSheet(state, [] { return ZuDaParser(-1).htmlText(); });
}
BENCHMARK(BM_BreedingFigures)->Unit(benchmark::kMillisecond);

void BM_YoungPerYear(benchmark::State &state)
{
    runSheet(state, [] { return ZBWurfJahrParser(-1, QStringLiteral("Alle Jahre")).htmlText(); });
}
BENCHMARK(BM_YoungPerYear)->Unit(benchmark::kMillisecond);

void BM_LittersPerYear(benchmark::State &state)
{
    runSheet(state, [] { return WurfJahrParser(-1, QStringLiteral("Alle Jahre")).htmlText(); });
}
BENCHMARK(BM_LittersPerYear)->Unit(benchmark::kMillisecond);

void BM_SowsPerYear(benchmark::State &state)
{
    runSheet(state, [] { return AllSauJahrParser(-1, -1).htmlText(); });
}
BENCHMARK(BM_SowsPerYear)->Unit(benchmark::kMillisecond);

void BM_Sales(benchmark::State &state)
{
    runSheet(state, [] { return VerkaufsParser(-1, QStringLiteral("Alle Jahre")).htmlText(); });
}
BENCHMARK(BM_Sales)->Unit(benchmark::kMillisecond);

void BM_Purchases(benchmark::State &state)
{
    runSheet(state, [] { return EinkaufsParser(-1, QStringLiteral("Alle Jahre")).htmlText(); });
}
BENCHMARK(BM_Purchases)->Unit(benchmark::kMillisecond);

void BM_MaleStock(benchmark::State &state)
{
    runSheet(state, [] { return StammSexListParser(-1, false).htmlText(); });
}
BENCHMARK(BM_MaleStock)->Unit(benchmark::kMillisecond);

void BM_DeceasedStock(benchmark::State &state)
{
    // The year choice is passed as the text "Alle Jahre", as for the other yearly sheets.
    runSheet(state, [] { return StammSexStatusListParser(-1, -1, 7, QStringLiteral("Alle Jahre")).htmlText(); });
}
BENCHMARK(BM_DeceasedStock)->Unit(benchmark::kMillisecond);

void BM_TotalStock(benchmark::State &state)
{
    runSheet(state, [] { return GesamtListParser(-1, true).htmlText(); });
}
BENCHMARK(BM_TotalStock)->Unit(benchmark::kMillisecond);

void BM_YoungHandedOver(benchmark::State &state)
{
    runSheet(state, [] { return AbgegebenJungParser(-1, QStringLiteral("Alle Jahre")).htmlText(); });
}
BENCHMARK(BM_YoungHandedOver)->Unit(benchmark::kMillisecond);

void BM_YoungDeceased(benchmark::State &state)
{
    runSheet(state, [] { return TodJungParser(-1, QStringLiteral("Alle Jahre")).htmlText(); });
}
BENCHMARK(BM_YoungDeceased)->Unit(benchmark::kMillisecond);

// The manager's pane lays the largest list out: stock in hand and every open young.
void BM_TotalStockLayout(benchmark::State &state)
{
    // The HTML is built once outside the loop, so only the rich-text layout is timed.
    enterBreedingFolder();
    const QString html = GesamtListParser(-1, true).htmlText();
    double height = 0;
    for (auto _ : state) {
        // A new document each iteration, so no layout is carried over. The width is set before the
        // HTML so the text is laid out at 800 pixels.
        QTextDocument document;
        document.setTextWidth(800); // the manager's pane
        document.setHtml(html);
        height = document.size().height();
    }
    state.counters["height_px"] = height;
}
BENCHMARK(BM_TotalStockLayout)->Unit(benchmark::kMillisecond);

// From the click on a sheet in the manager to its pane laid out and shown: the
// total stock (70), young per year (1114), sales (9), males (3), stock in hand (23).
void BM_ManagerPane(benchmark::State &state)
{
    enterBreedingFolder();
    // The manager is shown so that each click lays out a visible pane.
    OverOPW manager(nullptr, false);
    manager.show();
    // The sheet's index is looked up once from the benchmark argument. Each iteration then clicks
    // the same sheet.
    const QModelIndex sheet = manager.itemOf(int(state.range(0)))->index();
    double height = 0;
    for (auto _ : state) {
        manager.aSingleClick(sheet);
        height = manager.pane()->document()->size().height();
    }
    state.counters["height_px"] = height;
    // 1 when the last click left the page bar visible, else 0.
    state.counters["paged"] = manager.pageBar()->isVisible() ? 1 : 0;
}
BENCHMARK(BM_ManagerPane)->Arg(70)->Arg(1114)->Arg(9)->Arg(3)->Arg(23)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
