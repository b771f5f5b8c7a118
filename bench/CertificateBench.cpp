// Design I of the certificate painted into an image, as the page repaints on
// screen and for an image file: an animal with four generations of ancestors,
// a 4000 x 3000 background picture in each of its four placements and a title
// of 20,000 characters. The goal is under 15 ms a paint. Design II and the
// cover sheet are painted the same way; design III with five generations and
// a show comment of 20,000 characters on every line list, so that every box
// holds the long text.
#include "AbstammDesign.h"
#include "AbstammDreiWidget.h"
#include "AbstammWidget.h"
#include "AbstammZwoWidget.h"
#include "AppPaths.h"
#include "DeckblattWidget.h"
#include "ELTERN_.h"
#include "BenchDatabase.h"
#include "BenchParents.h"
#include "StoreHusbandry.h"
#include "StorePedigree.h"
#include "StoreStock.h"
#include "TROPHY_.h"
#include "TitleDesign.h"
#include "WindowBenchMain.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Adds a stock animal from sample 0 under the given name and sex, and returns the key the store
// hands back, trimmed so that it can be passed on as a parent or child key.
QString addAnimal(const QString &name, bool female)
{
    STAMMTIER_ animal = bench::sampleAnimal(0);
    animal.name = name;
    animal.sex = female ? QStringLiteral("weiblich") : QStringLiteral("männlich");
    return ObjectDataStore::instance().stock().addStammtier(animal, bench::sampleColour(), false).trimmed();
}

// Gives key a mother and a father, then recurses into each. With 4 generations this adds 2 + 4 + 8
// + 16 = 30 animals. Each step adds one letter to the name ('m' for the mother, 'v' for the
// father), so "Ahne " yields "Ahne m", "Ahne mv" and so on, a distinct name for each path.
void addAncestors(const QString &key, const QString &name, int generations)
{
    if (generations == 0)
        return;
    const QString mother = addAnimal(name + QLatin1Char('m'), true);
    const QString father = addAnimal(name + QLatin1Char('v'), false);
    storeParents(mother, father, key);
    addAncestors(mother, name + QLatin1Char('m'), generations - 1);
    addAncestors(father, name + QLatin1Char('v'), generations - 1);
}

const QString &animal()
{
    // Runs once, on the first call from any benchmark. The store is opened on its own folder
    // before any animal is added, and the background and title settings are in place before any
    // page is built.
    static const QString key = [] {
        const QString folder = bench::home().path() + QStringLiteral("/certificate/");
        QDir().mkpath(folder);
        AppPaths::instance().init(folder);
        ObjectDataStore &store = ObjectDataStore::instance();
        store.resetCodeBase();
        store.openDatabase();
        const QString zora = addAnimal(QStringLiteral("Zora vom Rosenhang"), true);
        addAncestors(zora, QStringLiteral("Ahne "), 4);

        // Makes a 4000 x 3000 picture, pale with a blue rectangle in its middle, saves it as JPEG
        // at quality 90 and sets it as the background of all four designs.
        QImage background(4000, 3000, QImage::Format_RGB32);
        QPainter painter(&background);
        painter.fillRect(background.rect(), QColor(250, 240, 210));
        painter.fillRect(QRect(1000, 750, 2000, 1500), QColor(200, 220, 250));
        painter.end();
        const QString path = folder + QStringLiteral("background.jpg");
        background.save(path, "JPG", 90);
        for (AbstammDesign *design : {&AbstammDesign::design1(), &AbstammDesign::design2(), &AbstammDesign::design3(),
                                      &AbstammDesign::deckblatt()}) {
            design->setInt(AbstammDesign::BackgroundPicture, 1);
            design->setString(AbstammDesign::BackgroundPath, path);
        }

        // The 44-character phrase is appended until the text reaches 20,000 characters: 454 copies
        // make 19,976, so 455 are added (20,020), and left(20000) cuts the text to exactly 20,000.
        QString title;
        while (title.size() < 20000)
            title += QStringLiteral("Abstammungsnachweis der Zucht vom Rosenhang ");
        for (TitleDesign *design : {&TitleDesign::absTitle(), &TitleDesign::abs2Title(), &TitleDesign::abs3Title(),
                                    &TitleDesign::deckblattTitle()})
            design->setString(20, title.left(20000));
        return zora;
    }();
    return key;
}

template <typename Page> void paintPage(benchmark::State &state, AbstammDesign &design)
{
    const QString &key = animal();
    // The benchmark's argument, 0 to 3 from DenseRange, picks the background placement; it is set
    // before the page loads the animal and reloads its design.
    design.setInt(AbstammDesign::BackgroundMode, int(state.range(0)));
    Page page;
    page.loadAnimal(key);
    page.reloadDesign();
    // A single image the size of the page is reused by every iteration without being cleared.
    QImage image(page.geometry().W, page.geometry().H, QImage::Format_RGB32);
    for (auto _ : state) {
        // A fresh painter is made in each iteration and ended before DoNotOptimize, so the paint
        // is finished when its pixels are touched.
        QPainter painter(&image);
        page.render(painter, false);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// Every ancestor of the animal gets the long show comment, shown in every generation.
void longTitles(const QString &key, int generations)
{
    // Stores the 20,000-character comment for key, then for its parents down to the given depth.
    // Called on the animal with 4, this reaches 1 + 2 + 4 + 8 + 16 = 31 animals, every one the
    // setup entered.
    ObjectDataStore &store = ObjectDataStore::instance();
    QString comment;
    while (comment.size() < 20000)
        comment += QStringLiteral("Champion der Landesschau, bestes Tier der Rasse ");
    TROPHY_ trophy;
    trophy.tid = QStringLiteral("abs") + key;
    trophy.komment = comment.left(20000);
    store.husbandry().setTrophyKomment(trophy);
    if (generations == 0)
        return;
    // The parents are read back from the pedigree rather than passed down, and trimmed like the
    // keys addAnimal returns.
    const ELTERN_ parents = store.pedigree().getEltern(key);
    longTitles(parents.mother.trimmed(), generations - 1);
    longTitles(parents.father.trimmed(), generations - 1);
}

void BM_DesignThreePaint(benchmark::State &state)
{
    const QString &key = animal();
    // Because this initializer is static, the comments and the design's four ancestor line lists
    // are written once, on the first of the four runs, and kept for the rest.
    static const bool titled = [&key] {
        longTitles(key, 4);
        AbstammDesign &design = AbstammDesign::design3();
        design.setString(AbstammDesign::AncestorRows, QStringLiteral("0$8$2$3$4$5"));
        design.setString(AbstammDesign::AncestorRows2, QStringLiteral("0$8$2$3$4"));
        design.setString(AbstammDesign::AncestorRows3, QStringLiteral("0$8$2$10"));
        design.setString(AbstammDesign::AncestorRows4, QStringLiteral("0$8$2$3"));
        return true;
    }();
    benchmark::DoNotOptimize(titled);
    paintPage<AbstammDreiWidget>(state, AbstammDesign::design3());
}

void BM_DesignOnePaint(benchmark::State &state)
{
    // Does what paintPage does, but inline, so that the page is still at hand afterwards for the
    // generation counter.
    const QString &key = animal();
    AbstammDesign::design1().setInt(AbstammDesign::BackgroundMode, int(state.range(0)));
    AbstammWidget page;
    page.loadAnimal(key);
    page.reloadDesign();
    QImage image(page.geometry().W, page.geometry().H, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        page.render(painter, false);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["generations"] = page.data().generationCount();
}

void BM_DesignTwoPaint(benchmark::State &state)
{
    paintPage<AbstammZwoWidget>(state, AbstammDesign::design2());
}

void BM_CoverPaint(benchmark::State &state)
{
    paintPage<DeckblattWidget>(state, AbstammDesign::deckblatt());
}

} // namespace

BENCHMARK(BM_DesignTwoPaint)->DenseRange(0, 3)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CoverPaint)->DenseRange(0, 3)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignThreePaint)->DenseRange(0, 3)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DesignOnePaint)->DenseRange(0, 3)->Iterations(200)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
