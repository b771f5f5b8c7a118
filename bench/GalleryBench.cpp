// The photo page loading an animal's gallery of 30 photos of 4000 x 3000
// pixels (JPEG, as cameras write them). Each picture is decoded at the size
// its frame shows, so the whole gallery should load in well under 1.5 s.
#include "AppPaths.h"
#include "BenchDatabase.h"
#include "PhotoWidget.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "WindowBenchMain.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int Photos = 30;

// A photo-like picture: gradients and shapes, so that the JPEG is not trivially small.
QImage cameraPicture()
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient ground(0, 0, 4000, 3000);
    ground.setColorAt(0, QColor(40, 120, 60));
    ground.setColorAt(1, QColor(200, 180, 90));
    painter.fillRect(image.rect(), ground);
    for (int i = 0; i < 400; ++i) {
        painter.setBrush(QColor::fromHsv((i * 37) % 360, 160, 200));
        painter.drawEllipse((i * 733) % 4000, (i * 389) % 3000, 60 + i % 200, 40 + i % 150);
    }
    return image;
}

// A folder with one stock animal whose gallery holds the photos in ten rows; the animal's key.
QString useGallery()
{
    static QString key;
    if (!key.isEmpty())
        return key;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString folder = bench::home().path() + QStringLiteral("/gallery/");
    QDir().mkpath(folder);
    AppPaths::instance().init(folder);
    store.resetCodeBase();
    store.openDatabase();
    key = store.stock().addStammtier(bench::sampleAnimal(1), bench::sampleColour(), false).trimmed();
    if (!store.stock().loadCurrentStammtier(key))
        std::abort();
    const QString first = AppPaths::instance().picturePath(QStringLiteral("photo0.jpg"));
    QDir().mkpath(AppPaths::instance().pixDir());
    if (!cameraPicture().save(first, "JPEG", 90))
        std::abort();
    for (int i = 0; i < Photos; ++i) {
        const QString path = AppPaths::instance().picturePath(QStringLiteral("photo%1.jpg").arg(i));
        if (i > 0 && !QFile::copy(first, path))
            std::abort();
        store.husbandry().setCurrentStammPhoto(path, QStringLiteral("Bild %1").arg(i), i / 3, i % 3);
    }
    return key;
}

void BM_LoadGalleryOf30CameraPhotos(benchmark::State &state)
{
    const QString key = useGallery();
    PhotoWidget page;
    page.resize(800, 600);
    for (auto _ : state) {
        page.clearAnimal();
        page.loadAnimal(key);
        if (page.frames().size() != Photos + 3)
            std::abort();
    }
    state.counters["photos"] = Photos;
}

BENCHMARK(BM_LoadGalleryOf30CameraPhotos)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char **argv)
{
    return runWindowBenchmarks(argc, argv);
}
