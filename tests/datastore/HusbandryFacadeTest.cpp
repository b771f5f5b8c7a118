/*
 * Drives illness, treatment, weighing, young weighing, trophy, appointment, note, translation,
 * diary and favourite records through the store's husbandry, calendar and colour-terms forwarders.
 * Each write is followed by a read through the same facade, so a forwarder bound to the wrong
 * group or table fails its read. The test ends by checking that the fixture's reporter holds no
 * warning.
 */
#include "StammFixture.h"
#include "StoreCalendar.h"
#include "StoreColourTerms.h"
#include "StoreHusbandry.h"

#include "DIARY_.h"
#include "JUNGWAAGEDATEN_.h"
#include "JUNGWAAGE_.h"
#include "KRANKHEIT_.h"
#include "MEDIKATION_.h"
#include "NOTIZ_.h"
#include "ProgramSettings.h"
#include "TERMIN_.h"
#include "TRANSLATION_.h"
#include "TROPHY_.h"
#include "WAAGE_.h"

// Each forwarder of the store reaches its record group and table.
TEST_F(StammTest, HusbandryRecordsGoThroughTheStoreToTheirTables)
{
    KRANKHEIT_ illness;
    illness.id = "k1";
    illness.tid = "12";
    store().husbandry().addKrankheit(illness);
    MEDIKATION_ treatment;
    treatment.kid = "k1";
    treatment.dauer = 3;
    // The treatment is keyed by its illness key, so getMedikation finds it under k1.
    store().husbandry().modMedikation(treatment);
    EXPECT_EQ(store().husbandry().getMedikation("k1").dauer, 3);
    store().husbandry().delKrankheit("k1");
    // Once the illness is deleted, reading it gives a default record.
    EXPECT_EQ(store().husbandry().getKrankheit("k1"), KRANKHEIT_());

    WAAGE_ weighing;
    weighing.tid = "12";
    weighing.dateText = "01.02.2024";
    weighing.gramm = "900";
    // addWaage returns the new weighing's key, which hasWaage checks after every weighing of
    // animal 12 is deleted.
    const QString waage = store().husbandry().addWaage(weighing);
    EXPECT_EQ(store().husbandry().getWaageOfDate("12", "01.02.2024").gramm, "900");
    store().husbandry().delWaagenOfTier("12");
    EXPECT_FALSE(store().husbandry().hasWaage(waage));

    // Young weighing dates are kept as one list per key, here key 7.
    store().husbandry().modJungWaageDaten({"7", {"01.02.2024"}});
    EXPECT_EQ(store().husbandry().getJungWaageDaten("7").dates, QStringList{"01.02.2024"});
    JUNGWAAGE_ weight;
    weight.id = "w1";
    weight.tid = "7j1";
    store().husbandry().modJungWaage(weight);
    store().husbandry().delJungWaagenOfTier("7j1");
    // Deleting all weighings of young 7j1 removes w1, so reading it gives a default record.
    EXPECT_EQ(store().husbandry().getJungWaage("w1"), JUNGWAAGE_());

    TROPHY_ result;
    result.tid = "12";
    result.komment = "gut";
    const QString trophy = store().husbandry().addTrophy(result);
    // findTrophyId returns the key when the trophy exists; getTrophyKomment reads the comment by
    // animal key.
    EXPECT_EQ(store().husbandry().findTrophyId(trophy), trophy);
    EXPECT_EQ(store().husbandry().getTrophyKomment("12"), "gut");

    TERMIN_ appointment;
    appointment.kurz = "Impfen";
    EXPECT_EQ(store().calendar().getTermin(store().calendar().addTermin(appointment)).kurz, "Impfen");
    NOTIZ_ note;
    note.book = "0";
    note.chapter = "Baytril";
    note.small = "Antibiotikum";
    store().calendar().addNotiz(note);
    // The book-0 list holds the small text of each note in book "0".
    EXPECT_EQ(store().calendar().getBook0NotizTexts(), QStringList{"Antibiotikum"});

    TRANSLATION_ term;
    term.id = "0AA";
    term.ger = "Agouti-Gold";
    term.o1 = "A 1";
    store().colourTerms().addTranslation(term);
    ProgramSettings::instance().writeInt(SettingId::Whichlist, 0);
    // The translation is found by its O1 code and gives its German name.
    EXPECT_EQ(store().colourTerms().getTranslationByO1("A 1"), "Agouti-Gold");

    DIARY_ entry;
    entry.tg = "12";
    entry.bez = "Wiegen";
    // A null first argument makes addDiary add a new entry and return its key.
    const QString diary = store().calendar().addDiary(QString(), entry);
    EXPECT_EQ(store().calendar().getDiary(diary).bez, "Wiegen");
    store().colourTerms().addFavorit(colour("rot", "Rex"));
    EXPECT_TRUE(store().colourTerms().hasFavorit("Rex", true));
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join("\n").toStdString();
}
