// Deleting a cash-book article with 2,000 bookings (1,000 income, 1,000
// expense) among 1,000 bookings of another article. The store deletes the
// article's bookings with one rewrite of each table; the second benchmark
// deletes the same bookings one by one, each with its own rewrite, for comparison.
#include "AUSGABE_.h"
#include "EINNAHME_.h"
#include "POSTEN_.h"
#include "StoreCashBook.h"
#include "StoreCore.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int BookingsPerTable = 1000;
constexpr int OtherBookings = 500;

// The cash-book group on a core of their own in a fresh folder.
struct CashBook
{
    QTemporaryDir dir;
    StoreCore core{dir.path()};
    StoreCashBook cashBook{core};
    QString article;
    QStringList incomeIds, expenseIds;

    CashBook()
    {
        POSTEN_ heu;
        heu.bez = QStringLiteral("Heu");
        article = cashBook.addPosten(heu);
        POSTEN_ stroh;
        stroh.bez = QStringLiteral("Stroh");
        const QString other = cashBook.addPosten(stroh);
        for (int i = 0; i < BookingsPerTable + OtherBookings; ++i) {
            const QString posid = i < BookingsPerTable ? article : other;
            EINNAHME_ in;
            in.posid = posid;
            in.menge = QStringLiteral("1");
            AUSGABE_ out;
            out.posid = posid;
            out.preis = QStringLiteral("2.50");
            const QString inId = cashBook.addEinnahme(in);
            const QString outId = cashBook.addAusgabe(out);
            if (posid == article) {
                incomeIds.append(inId);
                expenseIds.append(outId);
            }
        }
    }
};

void BM_DelPostenWith2000Bookings(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<CashBook>();
        state.ResumeTiming();
        book->cashBook.delPosten(book->article);
        state.PauseTiming();
        if (book->cashBook.hasEinnahme(book->incomeIds.first()) || book->cashBook.hasPosten(book->article))
            state.SkipWithError("bookings left");
        book.reset();
        state.ResumeTiming();
    }
}

void BM_Delete2000BookingsOneByOne(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto book = std::make_unique<CashBook>();
        state.ResumeTiming();
        for (const QString &id : std::as_const(book->incomeIds))
            book->cashBook.delEinnahme(id);
        for (const QString &id : std::as_const(book->expenseIds))
            book->cashBook.delAusgabe(id);
        state.PauseTiming();
        book.reset();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_DelPostenWith2000Bookings)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Delete2000BookingsOneByOne)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    // The settings stores must not touch the real home folder.
    const QTemporaryDir home;
    for (const char *variable : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME"})
        qputenv(variable, home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
