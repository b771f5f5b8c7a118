// Shows the photo gallery, the show-results page and the entry wizard with a small animal's data
// and saves a screenshot of each into the folder given as argument. Fails when
// a picture stays blank. Run under Xvfb where it is available.
#include "AppPaths.h"
#include "COLOR_.h"
#include "ObjectDataStore.h"
#include "PhotoWidget.h"
#include "RWizard.h"
#include "Screenshot.h"
#include "STAMMTIER_.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "TROPHY_.h"
#include "TrophyWidget.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

// Fills the image with the colour and draws a lighter ellipse inset by a fifth on each side, so
// the saved picture is not one flat colour. It is saved into the picture folder under the name,
// and its path is returned.
QString picture(const QString &name, const QColor &colour, QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setBrush(colour.lighter(160));
    painter.drawEllipse(image.rect().adjusted(size.width() / 5, size.height() / 5, -size.width() / 5, -size.height() / 5));
    painter.end();
    const QString path = AppPaths::instance().picturePath(name);
    image.save(path);
    return path;
}

} // namespace

int main(int argc, char **argv)
{
    // The temporary home is set before QApplication is built and is removed when main returns.
    QTemporaryDir home;
    screenshot::useHome(home.path());
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("animals-screenshots");
    QDir().mkpath(folder);

    AppPaths::instance().init(home.path() + QStringLiteral("/data/"));
    // The picture folder must exist before picture() saves into it.
    QDir().mkpath(AppPaths::instance().pixDir());
    ObjectDataStore &store = ObjectDataStore::instance();
    store.openDatabase();
    STAMMTIER_ animal;
    animal.name = QStringLiteral("Mara vom Sonnenhof");
    animal.sex = QStringLiteral("weiblich");
    animal.status = QStringLiteral("1");
    COLOR_ colour;
    colour.rasse = QStringLiteral("Glatthaar");
    colour.farbe = QStringLiteral("Schwarz");
    const QString key = store.stock().addStammtier(animal, colour, false).trimmed();
    // The photo and picture calls that follow take no key, so they act on the animal loaded here.
    store.stock().loadCurrentStammtier(key);
    store.husbandry().setCurrentStammPhoto(picture("sommer.png", QColor(180, 120, 60), {800, 600}), "Sommer", 0, 0);
    store.husbandry().setCurrentStammPhoto(picture("winter.png", QColor(90, 110, 160), {600, 800}), "Winter", 0, 1);
    store.husbandry().setCurrentStammPhoto(picture("schau.png", QColor(60, 140, 80), {800, 600}), "Schau", 0, 2);
    store.husbandry().setCurrentStammPhoto(picture("jung.png", QColor(200, 180, 90), {640, 480}), "Jung", 1, 0);
    // Four photos are added, three with first index 0 and one with 1, before the stock record is
    // pointed at 0, 1.
    store.stock().setCurrentStammPix(0, 1);
    TROPHY_ result;
    result.tid = key;
    result.date = QDate(2024, 5, 4);
    result.platz = QStringLiteral("1.");
    result.extra = QStringLiteral("Pokal");
    result.verort = QStringLiteral("Frühjahrsschau Halle");
    result.veran = QStringLiteral("Meerschweinchenfreunde e.V.");
    result.juroren = QStringLiteral("Huber, Bach");
    result.komment = QStringLiteral("schöner Kopf, dichtes Fell");
    store.husbandry().addTrophy(result);
    // The second result reuses the first record, so location, organiser, judges and comment carry
    // over. Only the date, placing and prize change.
    result.date = QDate(2023, 10, 1);
    result.platz.clear();
    result.extra = QStringLiteral("Ehrenpreis");
    store.husbandry().addTrophy(result);
    store.husbandry().setBemerkung(key, QStringLiteral("kräftiger Körperbau, breiter Kopf"));

    bool ok = true;
    PhotoWidget gallery;
    gallery.loadAnimal(key);
    gallery.resize(820, 620);
    // shoot runs before the "&& ok" test, so every page is shot even after an earlier failure.
    ok = screenshot::shoot(gallery, folder + QStringLiteral("/gallery.png")) && ok;
    TrophyWidget trophies;
    trophies.loadAnimal(key);
    trophies.resize(820, 620);
    ok = screenshot::shoot(trophies, folder + QStringLiteral("/trophies.png")) && ok;
    RWizard wizard(nullptr);
    wizard.next(); // the origin page, with the known origins
    wizard.resize(820, 620);
    ok = screenshot::shoot(wizard, folder + QStringLiteral("/wizard.png")) && ok;
    store.closeDatabase();
    // The exit code is 1 if any screenshot failed.
    return ok ? 0 : 1;
}
