// Photographs the condition page of an animal with weighings, illnesses and
// defects, the vets directory and the cage overview, and checks that the pictures are not blank.
#include "ADRESSE_.h"
#include "ArztWidget.h"
#include "BECKEN_.h"
#include "BeckenOverviewWindow.h"
#include "Clock.h"
#include "ConditionWidget.h"
#include "DataFolderBuilder.h"
#include "KRANKHEIT_.h"
#include "MEDIKATION_.h"
#include "ObjectDataStore.h"
#include "WAAGE_.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace {

void useHome(const QString &home)
{
    qputenv("HOME", home.toLocal8Bit());
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        const QString dir = home + "/" + name;
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        qputenv(name, dir.toLocal8Bit());
    }
}

// Empty when the picture has enough colours and no colour covers nearly all of it.
QString judge(const QImage &image)
{
    if (image.isNull() || image.width() < 100 || image.height() < 100)
        return QStringLiteral("no picture");
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    int largest = 0;
    for (const int n : std::as_const(counts))
        largest = std::max(largest, n);
    if (counts.size() < 16 || double(largest) / (image.width() * image.height()) > 0.995)
        return QStringLiteral("blank or one colour");
    return QString();
}

bool shoot(QWidget &widget, const QString &folder, const QString &name)
{
    widget.show();
    if (!QTest::qWaitForWindowExposed(&widget))
        std::fprintf(stderr, "screenshot: %s was never exposed\n", qPrintable(name));
    QTest::qWait(200);
    const QImage shot = widget.grab().toImage();
    const QString path = folder + QLatin1Char('/') + name;
    if (!shot.save(path)) {
        std::fprintf(stderr, "screenshot: could not save %s\n", qPrintable(path));
        return false;
    }
    if (const QString wrong = judge(shot); !wrong.isEmpty()) {
        std::fprintf(stderr, "screenshot: %s: %s\n", qPrintable(name), qPrintable(wrong));
        return false;
    }
    std::printf("screenshot: %s\n", qPrintable(path));
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    useHome(home.path());
    QApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("husbandry-screenshots");
    QDir().mkpath(folder);
    Clock::setNow(QDateTime(QDate(2008, 3, 5), QTime(10, 0)));

    DataFolderBuilder herd;
    ObjectDataStore &store = ObjectDataStore::instance();
    const QString bella = herd.addStammtier("Bella", "weiblich", "Rex", "rot").trimmed();
    store.loadCurrentStammtier(bella);
    int day = 0;
    for (const char *grams : {"480", "500", "520", "505", "530"}) {
        WAAGE_ weighing;
        weighing.tid = bella;
        weighing.dateText = QDate(2008, 1, 5).addDays(7 * day++).toString("dd.MM.yyyy");
        weighing.gramm = grams;
        store.addWaage(weighing);
    }
    ADRESSE_ vet;
    vet.bez = "Dr. Bell";
    vet.vorname = "Eva";
    vet.nachname = "Bell";
    vet.ort = "Bonn";
    vet.teld = "0228 123";
    const QString vetId = store.addArzt(vet).trimmed();
    KRANKHEIT_ illness;
    illness.id = bella + "030308100000";
    illness.tid = bella;
    illness.dateText = "03.03.2008";
    illness.bem = "Husten";
    illness.azid = vetId;
    illness.med = "Inhalieren";
    store.addKrankheit(illness);
    MEDIKATION_ treatment;
    treatment.kid = illness.id;
    treatment.tid = bella;
    treatment.dauer = 10;
    treatment.arzn = "Baytril";
    treatment.dos = "2x täglich§§1 Tropfen";
    store.addMedikation(treatment);
    store.setBemerkung2(bella + "E", "Wirbel am Rücken");

    // Cages: one overdue holding Bella, one with days left, one unoccupied.
    QStringList cages;
    for (const char *bez : {"Stall 1", "Stall 2", "Außenstall"}) {
        BECKEN_ cage;
        cage.bez = bez;
        cage.size = "120x50x50";
        cage.cleanedText = cages.isEmpty() ? "25.02.2008" : "03.03.2008";
        cage.cycle = "7";
        cage.nextCleanText = cages.isEmpty() ? "03.03.2008" : "10.03.2008";
        cages.append(store.addBecken(cage).trimmed());
    }
    store.setStammField(bella, cages[0], 14);
    store.setStammField(herd.addStammtier("Bruno", "männlich", "Rosette", "schwarz").trimmed(), cages[1], 14);

    ConditionWidget page;
    page.resize(760, 560);
    page.loadAnimal(bella);
    ArztWidget directory;
    BeckenOverviewWindow &overview = BeckenOverviewWindow::instance();
    overview.resize(1000, 550);
    overview.expandView();
    const bool ok = shoot(page, folder, "condition-page.png") && shoot(directory, folder, "vets-directory.png") &&
                    shoot(overview, folder, "cage-overview.png");
    page.hide();
    directory.hide();
    overview.hide();
    herd.close();
    return ok ? 0 : 1;
}
