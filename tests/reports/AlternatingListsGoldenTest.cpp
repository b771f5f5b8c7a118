/*
 * Renders every sheet whose rows alternate their tint and compares each whole HTML page with its
 * golden file through matchesGolden. The sheets are due matings, expected births, breeding groups,
 * the litter lists for one year and all years, the breeding figures, cages and the medication
 * plan. SetUp pins the clock to 15.06.2026 before any record is added, so every column derived
 * from today is the same on each run. SetUp also creates the one male, bruno, who fathers every
 * litter and pair. Names holding <, & or %1 put each sheet's escaping into the golden text.
 */
#include "BeckenParser.h"
#include "GeburtsListParser.h"
#include "MedParser.h"
#include "NDListParser.h"
#include "WurfJahrParser.h"
#include "ZuDaParser.h"
#include "ZuGruParser.h"

#include "BECKEN_.h"
#include "COLOR_.h"
#include "Clock.h"
#include "DataFolderBuilder.h"
#include "GoldenText.h"
#include "MEDIKATION_.h"
#include "ObjectDataStore.h"
#include "STAMMTIER_.h"
#include "SheetChoice.h"
#include "StammField.h"
#include "StoreBreeding.h"
#include "StoreCages.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreStock.h"
#include "ZUCHTGRUPPE_.h"
#include "ZUCHTPAAR_.h"

#include <gtest/gtest.h>

namespace {

// The sheets whose rows alternate their colours, whole, against their golden
// files: each with enough rows to show the turn, a group or section starting
// anew, and a name holding markup.
class AlternatingListsGoldenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before any date-relative record is built, so due days, overdue days and medication
        // end dates in the golden files stay fixed.
        Clock::setToday(QDate(2026, 6, 15));
        bruno = herd.addStammtier("Bruno", "männlich");
    }
    // Undoes the pinned date so it does not carry into tests that rely on the real clock.
    void TearDown() override { Clock::reset(); }

    // All parsers read this one instance, so records added through it in a test appear in every
    // sheet rendered later in that test.
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    // Adds a female stock animal and returns her key, which the tests pass on as a litter's
    // mother, a pair's female or a treatment's animal.
    QString female(const QString &name) { return herd.addStammtier(name, "weiblich"); }

    DataFolderBuilder herd;
    QString bruno;
};

} // namespace

TEST_F(AlternatingListsGoldenTest, TheBreedingPlanListsPrintAsBefore)
{
    // The litters are added out of date order (April, February, March, April), so the golden due
    // list records the sort and the tint turning over four rows; the markup and the & with %1 sit
    // in names that must stay one escaped cell.
    for (const auto &[name, day] : {std::pair{"Spät", "01.04.2026"}, std::pair{"<b>Früh</b>", "01.02.2026"},
                                    std::pair{"Mitte", "01.03.2026"}, std::pair{"Letzte & %1", "15.04.2026"}})
        herd.addWurf(female(name), bruno, day);
    for (const auto &[name, together, mated] : {std::tuple{"Anna", "15.04.2026", "20.04.2026"},
                                                std::tuple{"Berta <i>", "01.04.2026", ""},
                                                std::tuple{"Cleo", "10.04.2026", "12.04.2026"}}) {
        ZUCHTPAAR_ entry;
        entry.female = female(name);
        entry.male = bruno;
        entry.togetherText = together;
        // Tests the first character of the C string, so the empty entry leaves matedText unset and
        // Berta's pair carries only a together day.
        if (*mated)
            entry.matedText = mated;
        store().breeding().addZuchtpaar(entry);
    }
    EXPECT_TRUE(matchesGolden("reports/golden/due-matings.html", NDListParser(-1).htmlText()));
    EXPECT_TRUE(matchesGolden("reports/golden/expected-births.html", GeburtsListParser(-1).htmlText()));
}

TEST_F(AlternatingListsGoldenTest, TheBreedingGroupSheetPrintsAsBefore)
{
    // Two groups of four and three members, so the golden sheet shows the row tint as a second
    // group block begins.
    for (const auto &[designation, members] : {std::pair{"Glatt", QStringList{"Anna", "Berta & Co", "Cleo", "Dora"}},
                                               std::pair{"Rosetten", QStringList{"Emma <b>", "Frida", "Gesa"}}}) {
        ZUCHTGRUPPE_ group;
        group.bez = designation;
        group.fell = "Glatthaar";
        group.colours = {"schwarz", "rot"};
        const QString id = store().breeding().addZuchtgruppe(group);
        for (const QString &name : members) {
            // Each member gets the group through setStammLinie, status "1" and a birth date;
            // BreedingGroupSheetTest shows a status of "0" keeps a member off the sheet.
            const QString animal = herd.addStammtier(name, "weiblich", "Glatthaar", "schwarz");
            store().stock().setStammLinie(animal, id);
            store().stock().setStammField(animal, "1", StammField::Status);
            store().stock().setStammField(animal, "03.04.2024", StammField::Birth);
        }
    }
    // An empty group name renders the overview of all groups rather than one block.
    EXPECT_TRUE(matchesGolden("reports/golden/breeding-groups.html", ZuGruParser(-1, QString()).htmlText()));
}

TEST_F(AlternatingListsGoldenTest, TheLitterListAndTheBreedingFiguresPrintAsBefore)
{
    const QString bella = female("Bella");
    const QString cora = female("Cora <i>");
    // Runs over all five litters, so each young gets a unique name and the colour choice below
    // keeps cycling across litters.
    int number = 0;
    // Four litters fall in 2025 and one in 2026, so the "2025" sheet and the "Alle Jahre" sheet
    // differ by that last litter of four.
    for (const auto &[mother, day, size] : {std::tuple{bella, "01.02.2025", 2}, std::tuple{cora, "01.03.2025", 3},
                                            std::tuple{bella, "10.06.2025", 3}, std::tuple{cora, "01.09.2025", 1},
                                            std::tuple{bella, "01.01.2026", 4}}) {
        const QString litter = herd.addWurf(mother, bruno, day);
        for (int i = 1; i <= size; ++i) {
            const QString young = herd.addJungtier(litter, QString::number(i), "Junges " + QString::number(++number),
                                                   i % 2 ? "männlich" : "weiblich", day);
            COLOR_ colour;
            // The running number picks the colour: number 1 gives Agouti, 2 gives the name holding
            // markup, 3 gives Schwarz, and so on.
            colour.farbe = QStringList{"Schwarz", "Agouti", "Creme <hell>"}[number % 3];
            store().litters().addJungtierColor(young, colour);
        }
    }
    EXPECT_TRUE(matchesGolden("reports/golden/litters-2025.html", WurfJahrParser(-1, "2025").htmlText()));
    EXPECT_TRUE(matchesGolden("reports/golden/litters-all-years.html", WurfJahrParser(-1, "Alle Jahre").htmlText()));
    EXPECT_TRUE(matchesGolden("reports/golden/breeding-figures.html", ZuDaParser(-1).htmlText()));
}

TEST_F(AlternatingListsGoldenTest, TheCageSheetPrintsAsBefore)
{
    // Opens the cage tables before the first cage is added, in the same order CageAndShowListsTest
    // follows in its SetUp.
    store().openBeckenTables();
    for (const auto &[designation, residents] : {std::pair{"Stall", QStringList{"Bella", "Cora <i>", "Dora"}},
                                                 std::pair{"Aufzucht", QStringList{"Emma & Co", "Frida"}}}) {
        BECKEN_ cage;
        cage.bez = designation;
        cage.size = "120x60";
        cage.bedding = "20";
        cage.cycle = "7";
        // Trimmed so the id stored in each animal's becken field matches the cage's id as the
        // sheet compares them.
        const QString id = store().cages().addBecken(cage).trimmed();
        for (const QString &name : residents) {
            STAMMTIER_ animal;
            animal.name = name;
            animal.sex = "weiblich";
            animal.status = "1";
            animal.becken = id;
            // Added with its cage set directly on the record rather than through the builder, so
            // each resident already names its cage.
            const QString key = store().stock().addStammtier(animal, COLOR_(), false);
            // Bella gets one young still with her and one moved to the same cage on its own, so
            // the golden sheet holds both kinds of young row.
            if (name == "Bella") {
                const QString litter = herd.addWurf(key, bruno, "01.06.2026");
                herd.addJungtier(litter, "1", "Bei Mutter", "weiblich", "01.06.2026");
                const QString own = herd.addJungtier(litter, "2", "Eigener Käfig", "männlich", "01.06.2026");
                store().litters().setJungtierBecken(own, id);
            }
        }
    }
    EXPECT_TRUE(matchesGolden("reports/golden/cages.html", BeckenParser(SheetChoice(), -1).htmlText()));
}

TEST_F(AlternatingListsGoldenTest, TheMedicationPlanPrintsAsBefore)
{
    const QDate today = Clock::today();
    // The end dates lie one to six days after the pinned today and are given out of order, so the
    // golden plan records how they are sorted.
    for (const auto &[name, medicine, days, end] :
         {std::tuple{"Bella", "Tee", 5, today.addDays(1)}, std::tuple{"Cora <i>", "Salbe & Co", 10, today.addDays(6)},
          std::tuple{"Dora", "Tropfen", 30, today.addDays(3)}, std::tuple{"Emma", "Vitamin C", 7, today.addDays(2)}}) {
        MEDIKATION_ treatment;
        treatment.tid = female(name);
        treatment.kid = QString("k") + name;
        treatment.arzn = medicine;
        treatment.dos = "2 Tropfen§§morgens";
        treatment.dauer = days;
        treatment.end = end;
        store().husbandry().addMedikation(treatment);
    }
    EXPECT_TRUE(matchesGolden("reports/golden/medication-plan.html", MedParser(-1).htmlText()));
}
