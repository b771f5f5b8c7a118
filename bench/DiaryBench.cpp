// The diary of one stock animal with 500 events (100 each of own entries,
// litters, illnesses, weighings and show results, all in 2021) in a folder of
// 20,000 stock animals, entered through the store. The goal is under 200 ms
// for the diary window to fill with every category shown.
#include "Clock.h"
#include "DIARY_.h"
#include "DiaryWidget.h"
#include "KRANKHEIT_.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StoreCalendar.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "TROPHY_.h"
#include "WAAGE_.h"
#include "WURF_.h"
#include "WindowBenchMain.h"

#include <QStandardItemModel>

#include <benchmark/benchmark.h>

namespace {

constexpr int DiaryBenchAnimals = 20000;
constexpr int DiaryBenchEach = 100;

// Day i lies 3i days after 1 January 2021, so i from 0 to 99 runs up to 25.10.2021 and every event
// stays within 2021.
QString diaryBenchDay(int i) { return QDate(2021, 1, 1).addDays(i * 3).toString(QStringLiteral("dd.MM.yyyy")); }

QString buildDiaryFolder()
{
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/diary/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    QString animal;
    for (int i = 0; i < DiaryBenchAnimals; ++i) {
        STAMMTIER_ record = bench::sampleAnimal(i);
        // The animal halfway through, index 10,000, is made female because it is the mother of
        // every litter below; its key is kept.
        if (i == DiaryBenchAnimals / 2)
            record.sex = QStringLiteral("weiblich");
        const QString id = store.stock().addStammtier(record, bench::sampleColour(), false).trimmed();
        if (i == DiaryBenchAnimals / 2)
            animal = id;
    }
    // Each round adds one event of each of the five kinds, all on the same day, so 100 rounds give
    // the 500 events.
    for (int i = 0; i < DiaryBenchEach; ++i) {
        DIARY_ entry;
        entry.dateText = diaryBenchDay(i);
        entry.tg = animal;
        entry.desc = QStringLiteral("Eintrag %1").arg(i);
        store.calendar().addDiary(QString(), entry);
        WURF_ litter;
        litter.mother = animal;
        litter.father = QStringLiteral("n");
        litter.dateText = diaryBenchDay(i);
        store.litters().addWurf(litter);
        KRANKHEIT_ illness;
        // Illness ids run from 1 to 100, one per round, so no two collide.
        illness.id = QString::number(i + 1);
        illness.tid = animal;
        illness.dateText = diaryBenchDay(i);
        illness.bem = QStringLiteral("Schnupfen");
        store.husbandry().addKrankheit(illness);
        WAAGE_ weighing;
        weighing.tid = animal;
        weighing.dateText = diaryBenchDay(i);
        weighing.gramm = QString::number(900 + i);
        store.husbandry().addWaage(weighing);
        TROPHY_ result;
        result.tid = animal;
        // The result holds a QDate, parsed back from the same text the other events use.
        result.date = QDate::fromString(diaryBenchDay(i), QStringLiteral("dd.MM.yyyy"));
        result.platz = QStringLiteral("1");
        result.verort = QStringLiteral("Kassel");
        store.husbandry().addTrophy(result);
    }
    return animal;
}

void BM_DiaryFill(benchmark::State &state)
{
    // This is static, so the 20,000 animals are entered only once, however many iterations follow.
    static const QString animal = buildDiaryFolder();
    // Today is fixed at the year's last day, so every event dated in 2021 lies on or before it,
    // whatever the machine's date.
    Clock::setToday(QDate(2021, 12, 31));
    ProgramSettings::instance().writeIntList(SettingId::Tageintusius, QList<int>(8, 1));
    for (auto _ : state) {
        // The window is built inside the loop, so each iteration times a full fill; it is
        // destroyed at the end of the iteration.
        DiaryWidget diary(nullptr, animal);
        state.counters["rows"] = diary.model()->rowCount();
    }
}

BENCHMARK(BM_DiaryFill)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv) { return runWindowBenchmarks(argc, argv); }
