// The calendar over 20,000 rows in each table it reads (litters, reservations,
// stock and young hand-overs, animals received, deaths, guest stays and
// appointments) and 2,000 cages, entered through the store with dates spread
// over the ten years 2012 to 2021 (about 1,600 events in a month) or over the
// two years 2020 and 2021 (about 7,000), one folder each. The goal is under
// 200 ms for the month sheet of all eight categories whatever the years, and
// under 300 ms for the year's days of all eight, as the year view asks them.
// Each reports its CPU time and the peak memory of its runs.
#include "ABGABE_.h"
#include "BECKEN_.h"
#include "CalendarBrowser.h"
#include "CalendarExtDlg.h"
#include "CalendarCategories.h"
#include "FREMDTIER_.h"
#include "HERKUNFTTIER_.h"
#include "JUNGTIER_.h"
#include "NOTTIERDATEN_.h"
#include "RESERVIERUNG_.h"
#include "StoreAddresses.h"
#include "StoreCages.h"
#include "StoreCalendar.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TERMIN_.h"
#include "TOD_.h"
#include "WURF_.h"
#include "PeakMemory.h"
#include "WindowBenchMain.h"

#include <QAbstractTextDocumentLayout>
#include <QTextBlock>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <set>

namespace {

constexpr int Rows = 20000;
constexpr int Cages = 2000;
constexpr int Mothers = 200;

// The dates of a folder: its rows spread over its years, which end with 2021.
class Span
{
public:
    explicit Span(int years) : m_first(2022 - years, 1, 1), m_days(int(m_first.daysTo(QDate(2022, 1, 1)))) {}
    QString dayText(int i) const { return m_first.addDays(i % m_days).toString(QStringLiteral("dd.MM.yyyy")); }

private:
    QDate m_first;
    int m_days;
};

// The pictures the program puts into the icons folder when it starts.
void copyPictures()
{
    const QString icons = AppPaths::instance().iconsDir();
    QDir().mkpath(icons);
    QDir pictures(QStringLiteral(QUIEK_PICTURES));
    for (const QString &name : pictures.entryList({QStringLiteral("*.png"), QStringLiteral("*.xpm")}, QDir::Files))
        QFile::copy(pictures.filePath(name), icons + name);
}

void buildFolder(const QString &folder, const Span &span)
{
    ObjectDataStore &store = ObjectDataStore::instance();
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    copyPictures();
    QStringList mothers;
    for (int i = 0; i < Mothers; ++i) {
        STAMMTIER_ animal = bench::sampleAnimal(2 * i + 1);
        mothers.append(store.stock().addStammtier(animal, bench::sampleColour(), false).trimmed());
    }
    for (int c = 0; c < Cages; ++c) {
        BECKEN_ cage;
        cage.bez = QStringLiteral("Käfig %1").arg(c);
        cage.cleanedText = span.dayText(c * 17);
        cage.cycle = QStringLiteral("7");
        cage.nextCleanText = span.dayText(c * 17 + 7);
        store.cages().addBecken(cage);
    }
    for (int i = 0; i < Rows; ++i) {
        WURF_ litter;
        litter.mother = mothers[i % Mothers];
        litter.father = QStringLiteral("n");
        litter.dateText = span.dayText(i);
        const QString id = store.litters().addWurf(litter).trimmed();
        JUNGTIER_ young;
        young.wid = id;
        young.tid = id + QStringLiteral("j1");
        young.name = QStringLiteral("Junges %1").arg(i);
        young.handOverText = span.dayText(i + 3);
        store.litters().addJungtier(young);
        RESERVIERUNG_ reservation;
        reservation.animal = young.tid;
        reservation.appointmentText = span.dayText(i + 1);
        store.sales().addReservierung(reservation);
        const QString animal = QStringLiteral("t%1").arg(i);
        ABGABE_ handOver;
        handOver.id = animal;
        handOver.dateText = span.dayText(i + 2);
        store.sales().addAbgabe(handOver);
        HERKUNFTTIER_ bought;
        bought.id = QStringLiteral("1");
        bought.tid = animal;
        bought.got = span.dayText(i + 4);
        store.addresses().addHerkunftTier(bought);
        TOD_ death;
        death.id = animal;
        death.dateText = span.dayText(i + 5);
        store.sales().addTod(death);
        NOTTIERDATEN_ stay;
        stay.id = QStringLiteral("g%1").arg(i);
        stay.fromText = span.dayText(i + 6);
        stay.untilText = span.dayText(i + 20);
        store.foreign().addNottierDaten(stay);
        TERMIN_ appointment;
        appointment.prio = QString::number(i % 5);
        appointment.kat = QStringLiteral("Common");
        appointment.dateText = span.dayText(i + 8);
        appointment.time = QStringLiteral("--:--");
        appointment.kurz = QStringLiteral("Termin %1").arg(i);
        store.calendar().addTermin(appointment);
    }
}

// The folder of rows over that many years, entered on first use and opened.
void useFolder(int years)
{
    static std::set<int> built;
    const QString folder = bench::home().path() + QStringLiteral("/calendar%1/").arg(years);
    if (built.insert(years).second) {
        buildFolder(folder, Span(years));
        return;
    }
    ObjectDataStore &store = ObjectDataStore::instance();
    if (AppPaths::instance().basePath() == folder)
        return;
    store.closeDatabase();
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
}

void reportPeak(benchmark::State &state)
{
    state.counters["peak_MB"] = bench::peakMegabytes();
}

// The month sheet of March 2021 with every category shown: one walk per
// category, the names looked up, the fragments put into the cells; with the
// calendar on screen (1) the sheet is laid out too, as the breeder waits for it.
void BM_CalendarMonthSheet(benchmark::State &state)
{
    useFolder(int(state.range(0)));
    CalendarCategories::writeFlags(QList<int>(8, 1));
    CalendarExtDlg calendar(nullptr);
    calendar.setYear(QDate(2021, 1, 1));
    calendar.setMonth(2);
    const bool shown = state.range(1) == 1;
    if (shown)
        calendar.show();
    bench::resetPeak();
    for (auto _ : state) {
        calendar.buildMonth();
        if (shown) {
            const QTextDocument *sheet = calendar.browser()->document();
            benchmark::DoNotOptimize(sheet->documentLayout()->blockBoundingRect(sheet->lastBlock()));
        }
    }
    reportPeak(state);
    state.counters["characters"] = calendar.browser()->document()->characterCount();
}

BENCHMARK(BM_CalendarMonthSheet)
    ->ArgsProduct({{10, 2}, {0, 1}})
    ->ArgNames({"years", "shown"})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

// The store's share of the month sheet: the events of March 2021 with their names.
void BM_CalendarMonthEvents(benchmark::State &state)
{
    useFolder(int(state.range(0)));
    ObjectDataStore &store = ObjectDataStore::instance();
    bench::resetPeak();
    for (auto _ : state) {
        int events = 0;
        for (int category = 0; category < CalendarCategoryCount; ++category)
            events += store.calendar().getCalendarEvents(CalendarCategory(category), QDate(2021, 3, 1), QDate(2021, 3, 31)).size();
        state.counters["events"] = events;
    }
    reportPeak(state);
}

BENCHMARK(BM_CalendarMonthEvents)->Arg(10)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

// The days of 2021 with an event, for each of the eight categories.
void BM_CalendarYearDays(benchmark::State &state)
{
    useFolder(int(state.range(0)));
    ObjectDataStore &store = ObjectDataStore::instance();
    bench::resetPeak();
    for (auto _ : state) {
        int days = 0;
        for (int category = 0; category < CalendarCategoryCount; ++category)
            days += store.calendar().getCalendarDays(CalendarCategory(category), QDate(2021, 1, 1), QDate(2021, 12, 31)).size();
        benchmark::DoNotOptimize(days);
        state.counters["days"] = days;
    }
    reportPeak(state);
}

BENCHMARK(BM_CalendarYearDays)->Arg(10)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv) { return runWindowBenchmarks(argc, argv); }
