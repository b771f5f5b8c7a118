#include "StammFixture.h"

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
    store().addKrankheit(illness);
    MEDIKATION_ treatment;
    treatment.kid = "k1";
    treatment.dauer = 3;
    store().modMedikation(treatment);
    EXPECT_EQ(store().getMedikation("k1").dauer, 3);
    store().delKrankheit("k1");
    EXPECT_EQ(store().getKrankheit("k1"), KRANKHEIT_());

    WAAGE_ weighing;
    weighing.tid = "12";
    weighing.dateText = "01.02.2024";
    weighing.gramm = "900";
    const QString waage = store().addWaage(weighing);
    EXPECT_EQ(store().getWaageOfDate("12", "01.02.2024").gramm, "900");
    store().delWaagenOfTier("12");
    EXPECT_FALSE(store().hasWaage(waage));

    store().modJungWaageDaten({"7", {"01.02.2024"}});
    EXPECT_EQ(store().getJungWaageDaten("7").dates, QStringList{"01.02.2024"});
    JUNGWAAGE_ weight;
    weight.id = "w1";
    weight.tid = "7j1";
    store().modJungWaage(weight);
    store().delJungWaagenOfTier("7j1");
    EXPECT_EQ(store().getJungWaage("w1"), JUNGWAAGE_());

    TROPHY_ result;
    result.tid = "12";
    result.komment = "gut";
    const QString trophy = store().addTrophy(result);
    EXPECT_EQ(store().findTrophyId(trophy), trophy);
    EXPECT_EQ(store().getTrophyKomment("12"), "gut");

    TERMIN_ appointment;
    appointment.kurz = "Impfen";
    EXPECT_EQ(store().getTermin(store().addTermin(appointment)).kurz, "Impfen");
    NOTIZ_ note;
    note.book = "0";
    note.chapter = "Baytril";
    note.small = "Antibiotikum";
    store().addNotiz(note);
    EXPECT_EQ(store().getBook0NotizTexts(), QStringList{"Antibiotikum"});

    TRANSLATION_ term;
    term.id = "0AA";
    term.ger = "Agouti-Gold";
    term.o1 = "A 1";
    store().addTranslation(term);
    ProgramSettings::instance().writeInt(SettingId::Whichlist, 0);
    EXPECT_EQ(store().getTranslationByO1("A 1"), "Agouti-Gold");

    DIARY_ entry;
    entry.tg = "12";
    entry.bez = "Wiegen";
    const QString diary = store().addDiary(QString(), entry);
    EXPECT_EQ(store().getDiary(diary).bez, "Wiegen");
    store().addFavorit(colour("rot", "Rex"));
    EXPECT_TRUE(store().hasFavorit("Rex", true));
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join("\n").toStdString();
}
