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
#include "Screenshot.h"
#include "StoreAddresses.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreStock.h"
#include "WAAGE_.h"

#include <QApplication>
#include <QDir>
#include <QHash>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    // The temporary directory is created before QApplication and handed to screenshot::useHome; it
    // is removed when main returns, so nothing written under that home outlasts the run.
    QTemporaryDir home;
    screenshot::useHome(home.path());
    QApplication app(argc, argv);
    // The first command-line argument, when given, names the output folder; otherwise a folder
    // relative to the working directory is used, and mkpath creates it along with any missing
    // parents.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("husbandry-screenshots");
    QDir().mkpath(folder);
    // The clock is fixed to 5 March 2008, 10:00, so every date below is judged against that day:
    // the illness was two days earlier, and "Stall 1", due on 3 March, is two days past its next
    // cleaning.
    Clock::setNow(QDateTime(QDate(2008, 3, 5), QTime(10, 0)));

    DataFolderBuilder herd;
    ObjectDataStore &store = ObjectDataStore::instance();
    // The returned key is trimmed before it is used as the animal id in every weighing, illness,
    // treatment and cage field below.
    const QString bella = herd.addStammtier("Bella", "weiblich", "Rex", "rot").trimmed();
    store.stock().loadCurrentStammtier(bella);
    int day = 0;
    for (const char *grams : {"480", "500", "520", "505", "530"}) {
        WAAGE_ weighing;
        weighing.tid = bella;
        // day goes up by one per weight, so the five weighings fall a week apart: 05.01, 12.01,
        // 19.01, 26.01 and 02.02.2008.
        weighing.dateText = QDate(2008, 1, 5).addDays(7 * day++).toString("dd.MM.yyyy");
        weighing.gramm = grams;
        store.husbandry().addWaage(weighing);
    }
    ADRESSE_ vet;
    vet.bez = "Dr. Bell";
    vet.vorname = "Eva";
    vet.nachname = "Bell";
    vet.ort = "Bonn";
    vet.teld = "0228 123";
    const QString vetId = store.addresses().addArzt(vet).trimmed();
    KRANKHEIT_ illness;
    // The illness id extends the animal key, and the treatment refers back to the illness through
    // that same id in kid.
    illness.id = bella + "030308100000";
    illness.tid = bella;
    illness.dateText = "03.03.2008";
    illness.bem = "Husten";
    illness.azid = vetId;
    illness.med = "Inhalieren";
    store.husbandry().addKrankheit(illness);
    MEDIKATION_ treatment;
    treatment.kid = illness.id;
    treatment.tid = bella;
    treatment.dauer = 10;
    treatment.arzn = "Baytril";
    treatment.dos = "2x täglich§§1 Tropfen";
    store.husbandry().addMedikation(treatment);
    store.husbandry().setBemerkung2(bella + "E", "Wirbel am Rücken");

    // Cages: one overdue holding Bella, one with days left, one unoccupied.
    QStringList cages;
    for (const char *bez : {"Stall 1", "Stall 2", "Außenstall"}) {
        BECKEN_ cage;
        cage.bez = bez;
        cage.size = "120x50x50";
        // cages is empty only on the first pass, so "Stall 1" gets 25.02/03.03 and the other two
        // get 03.03/10.03.
        cage.cleanedText = cages.isEmpty() ? "25.02.2008" : "03.03.2008";
        cage.cycle = "7";
        cage.nextCleanText = cages.isEmpty() ? "03.03.2008" : "10.03.2008";
        cages.append(store.cages().addBecken(cage).trimmed());
    }
    // Bella goes into the first cage and a second animal into the second, through the same field
    // 14; the third cage stays unoccupied.
    store.stock().setStammField(bella, cages[0], 14);
    store.stock().setStammField(herd.addStammtier("Bruno", "männlich", "Rosette", "schwarz").trimmed(), cages[1], 14);

    ConditionWidget page;
    page.resize(760, 560);
    page.loadAnimal(bella);
    ArztWidget directory;
    BeckenOverviewWindow &overview = BeckenOverviewWindow::instance();
    overview.resize(1000, 550);
    overview.expandView();
    // && stops at the first failed shot, so later pictures are not taken and the exit code is 1.
    const bool ok = screenshot::shoot(page, folder + "/condition-page.png") &&
                    screenshot::shoot(directory, folder + "/vets-directory.png") &&
                    screenshot::shoot(overview, folder + "/cage-overview.png");
    herd.close();
    return ok ? 0 : 1;
}
