// The cash book's calculation over 300 articles, 100,000 bookings (half income,
// half expense, over ten years) and 20,000 young animals handed over, entered
// through the store. The goal: under 2 s for each option over the whole period.
#include "AUSGABE_.h"
#include "CalcWidget.h"
#include "Clock.h"
#include "DateEdit.h"
#include "EINNAHME_.h"
#include "JUNGTIER_.h"
#include "KassenKategorien.h"
#include "POSTEN_.h"
#include "PeriodChoice.h"
#include "PostenSave.h"
#include "SpecialItemModel.h"
#include "StoreCashBook.h"
#include "StoreLitters.h"
#include "WindowBenchMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>

#include <benchmark/benchmark.h>

namespace {

// The folder's sizes: 300 articles, 100,000 bookings and 20,000 young animals.
constexpr int Articles = 300;
constexpr int Bookings = 100000;
constexpr int Young = 20000;

// Articles are saved one by one through PostenSave, each taking its category in turn from
// KassenKategorien. Only the bookings and young go inside the bulk write.
void buildCalculation()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/kalk/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    store.openKassenTables();
    QStringList ids;
    for (int i = 0; i < Articles; ++i) {
        POSTEN_ article;
        article.bez = QStringLiteral("Artikel %1").arg(i);
        article.kat = KassenKategorien::all().at(i % KassenKategorien::all().size());
        ids << PostenSave(store).save(QString(), article).value().id;
    }
    store.beginBulkWrite();
    // Each of the 50,000 passes adds one expense and one income on the same day, giving 100,000
    // bookings. The day cycles by i % 3650, so i = 3650 falls on 01.01.2017 again and the last day
    // is 29.12.2026.
    for (int i = 0; i < Bookings / 2; ++i) {
        const QString day = QDate(2017, 1, 1).addDays(i % 3650).toString(QStringLiteral("dd.MM.yyyy"));
        AUSGABE_ purchase;
        purchase.posid = ids[i % Articles];
        purchase.menge = QStringLiteral("1.00");
        purchase.preis = QStringLiteral("2.50");
        purchase.datum = day;
        store.cashBook().addAusgabe(purchase);
        EINNAHME_ sale;
        // Since 7 and 300 share no factor, (i * 7) % 300 reaches every article. Every fifth income
        // (10,000) is marked as consumption.
        sale.posid = ids[(i * 7) % Articles];
        sale.menge = QStringLiteral("1.00");
        sale.preis = QStringLiteral("3.00");
        sale.datum = day;
        sale.verbrauch = i % 5 == 0;
        store.cashBook().addEinnahme(sale);
    }
    for (int i = 0; i < Young; ++i) {
        JUNGTIER_ young;
        // Four young per litter number. For example, i = 5 gives wid "2" and tid "2j2".
        young.wid = QString::number(1 + i / 4);
        young.tid = QStringLiteral("%1j%2").arg(1 + i / 4).arg(1 + i % 4);
        young.name = QStringLiteral("Jungtier %1").arg(i);
        young.ex3 = QStringLiteral("45");
        young.handOverText = QDate(2017, 1, 1).addDays(i % 3650).toString(QStringLiteral("dd.MM.yyyy"));
        store.litters().addJungtier(young);
    }
    store.endBulkWrite();
}

void ensureCalculation()
{
    // The static's initialiser runs only once, so every option reuses one folder.
    static const bool built = (buildCalculation(), true);
    (void)built;
}

// The whole ten years as the user's own range; option 0 single rows, 1 per
// category, 2 per article.
void BM_CalculationWholePeriod(benchmark::State &state)
{
    ensureCalculation();
    // Today is set before the widget is built, so anything it derives from today is the same on
    // every run.
    Clock::setToday(QDate(2026, 6, 1));
    CalcWidget calc;
    calc.periodChoice()->combo()->setCurrentIndex(BookingPeriod::UserDefined);
    // The range from 01.01.2017 to 31.12.2026 covers every booking and hand-over date entered.
    calc.periodChoice()->fromField()->setDate(QDate(2017, 1, 1));
    calc.periodChoice()->toField()->setDate(QDate(2026, 12, 31));
    // Option 0 leaves both boxes unchecked, option 1 checks the category box and option 2 checks
    // the article box.
    calc.kategorienBox()->setChecked(state.range(0) == 1);
    calc.artikelBox()->setChecked(state.range(0) == 2);
    for (auto _ : state)
        calc.loadData();
    // The row count after the last load, reported as an error when zero.
    state.counters["rows"] = calc.model()->rowCount();
    if (calc.model()->rowCount() == 0)
        state.SkipWithError("no rows");
}

BENCHMARK(BM_CalculationWholePeriod)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
