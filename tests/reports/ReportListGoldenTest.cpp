/*
 * Builds one fixed herd under a frozen today and checks that the list sheets render exactly as
 * their golden HTML files. SetUp fills the shared ObjectDataStore singleton through
 * DataFolderBuilder and the store's sub-stores: one litter of young (some handed over, some dead),
 * a sold stock animal, two purchases from one breeder, and weighings and illnesses of one mother.
 * Each test first writes the ProgramSettings its sheets read, then passes each parser's htmlText()
 * to matchesGolden. The stored texts carry angle brackets, ampersands and %1/%2 markers, so the
 * goldens also fix how every sheet prints such values.
 */
#include "AbgegebenJungParser.h"
#include "EinkaufsParser.h"
#include "IllSheetParser.h"
#include "TodJungParser.h"
#include "VerkaufsParser.h"
#include "WeightSheetParser.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "Clock.h"
#include "DataFolderBuilder.h"
#include "GoldenText.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "KRANKHEIT_.h"
#include "ObjectDataStore.h"
#include "ProgramSettings.h"
#include "SettingIds.h"
#include "StammField.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "TOD_.h"
#include "WAAGE_.h"

#include <gtest/gtest.h>

namespace {

// The list sheets, whole, against their golden files: young handed over and
// dead in two years and without one, stock sold and bought, weighings and
// illnesses; stored values hold markup, ampersands and markers.
class ReportListGoldenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Anything a sheet derives from today stays the same on every run; TearDown resets the
        // clock.
        Clock::setToday(QDate(2026, 12, 14));
        ObjectDataStore &store = ObjectDataStore::instance();
        bella = herd.addStammtier("Bella", "weiblich");
        // Every young below is born on the litter's day, 01.03.2006, so the young lists differ
        // only in their hand-over and death data.
        const QString litter = herd.addWurf(bella, herd.addStammtier("Bruno", "männlich"), "01.03.2006");
        ADRESSE_ buyer;
        buyer.bez = "Familie <Kunz> & %1";
        // The returned key is what the hand-over rows store as buyer, so the odd name reaches the
        // sheets through the buyer lookup.
        const QString kunz = store.addresses().addAbnehmer(buyer, true);
        int number = 0;
        // The captured counter numbers the young in creation order: the three handed over get 1 to
        // 3 and the two dead ones 4 and 5.
        const auto young = [&](const char *name) {
            return herd.addJungtier(litter, QString::number(++number), name, "weiblich", "01.03.2006");
        };
        // Young handed over: name, day, to Kunz or to nobody, price.
        for (const auto &[name, day, toKunz, price] : {std::tuple{"Sechs", "01.05.2006", true, "30.00"},
                                                        std::tuple{"Sieben <b>", "01.05.2007", false, "25.5"},
                                                        std::tuple{"Ohne Datum", "", true, ""}}) {
            ABGABE_ handOver;
            handOver.dateText = QString::fromUtf8(day);
            // An empty key leaves "Sieben <b>" handed over to no buyer.
            handOver.buyer = toKunz ? kunz : QString();
            handOver.price = QString::fromUtf8(price);
            store.litters().setJungtierAbgabe(young(name), handOver);
        }
        for (const auto &[name, day, cause] : {std::tuple{"Flocke & Co", "03.04.2006", "Biss <Fieber> %2"},
                                               std::tuple{"Still", "", "Totgeburt"}}) {
            // One dead young has a dated death, the other has neither a date nor a cause with
            // markup.
            TOD_ death;
            death.dateText = QString::fromUtf8(day);
            death.cause = QString::fromUtf8(cause);
            store.litters().setJungtierTod(young(name), death);
        }

        ABGABE_ sold;
        sold.id = herd.addStammtier("Max & Moritz", "männlich");
        // The status is set to "2" before the sale is stored; the sold-stock list takes an animal
        // only while its status is still "2".
        store.stock().setStammField(sold.id, "2", StammField::Status);
        sold.buyer = kunz;
        sold.dateText = "01.05.2007";
        sold.price = "50";
        store.sales().addAbgabe(sold);

        HERKUNFT_ breeder;
        breeder.bez = "Zucht <am> Bach";
        HERKUNFTTIER_ bought;
        // The key from addHerkunft is trimmed before the purchase rows store it, as everywhere in
        // these tests.
        bought.id = store.addresses().addHerkunft(breeder, true).trimmed();
        for (const auto &[name, day, price] :
             {std::tuple{"Siebener", "01.03.2007", "40"}, std::tuple{"Ohne <Datum>", "", "15"}}) {
            // The same row object is reused; each pass overwrites tid, got and euro, so both
            // purchases share the breeder key.
            bought.tid = herd.addStammtier(name, "weiblich");
            bought.got = QString::fromUtf8(day);
            bought.euro = QString::fromUtf8(price);
            store.addresses().addHerkunftTier(bought);
        }

        WAAGE_ weighing;
        weighing.tid = bella;
        for (const auto &[day, grams, reason] : {std::tuple{"22.04.2008", "305", "nach <Umzug>"},
                                                 std::tuple{"01.06.2009", "800", ""},
                                                 std::tuple{"01.07.2009", "810", "%1 & mehr"}}) {
            weighing.dateText = day;
            // Both the text and the parsed date are set; the "dd.MM.yyyy" format matches every day
            // string, so all three dates are valid.
            weighing.date = QDate::fromString(day, "dd.MM.yyyy");
            weighing.gramm = grams;
            weighing.grund = reason;
            store.husbandry().addWaage(weighing);
        }
        KRANKHEIT_ illness;
        illness.tid = bella;
        illness.med = "Tee";
        // All three illnesses belong to bella and share the medicine; only id, day and remark
        // change, and the first day lies three days before the frozen today.
        for (const auto &[id, day, remark] : {std::tuple{"k1", "11.12.2026", "Schnupfen & Husten"},
                                              std::tuple{"k2", "01.01.2026", "<Milben>"},
                                              std::tuple{"k3", "01.02.2026", "%2"}}) {
            illness.id = id;
            illness.dateText = day;
            illness.bem = remark;
            store.husbandry().addKrankheit(illness);
        }
    }
    // Resetting the clock keeps the frozen date from leaking into later tests.
    void TearDown() override { Clock::reset(); }

    DataFolderBuilder herd;
    // Key of the mother, used again as the animal of the health sheets.
    QString bella;
};

} // namespace

TEST_F(ReportListGoldenTest, TheYoungListsPrintAsBefore)
{
    // The setting is written before the parsers are built; all three young sheets use the full
    // width (-1), except the 2006 one, which uses 700.
    ProgramSettings::instance().writeInt(SettingId::Wurfsalter, 1);
    EXPECT_TRUE(matchesGolden("reports/golden/handed-over-young.html", AbgegebenJungParser(-1, "Alle Jahre").htmlText()));
    EXPECT_TRUE(matchesGolden("reports/golden/handed-over-young-2006.html", AbgegebenJungParser(700, "2006").htmlText()));
    EXPECT_TRUE(matchesGolden("reports/golden/dead-young.html", TodJungParser(-1, "Alle Jahre").htmlText()));
}

TEST_F(ReportListGoldenTest, TheSalesAndPurchaseListsPrintAsBefore)
{
    ProgramSettings::instance().writeInt(SettingId::Vnum, 1);
    ProgramSettings::instance().writeInt(SettingId::Vjahr, 1);
    ProgramSettings::instance().writeInt(SettingId::Verklisort, 0);
    EXPECT_TRUE(matchesGolden("reports/golden/sales.html", VerkaufsParser(-1, "Alle Jahre").htmlText()));
    // Only Vnum changes between the two sales sheets, so the 2007 sheet is written with Vnum 0 and
    // Vjahr 1.
    ProgramSettings::instance().writeInt(SettingId::Vnum, 0);
    EXPECT_TRUE(matchesGolden("reports/golden/sales-2007.html", VerkaufsParser(-1, "2007").htmlText()));
    EXPECT_TRUE(matchesGolden("reports/golden/purchases.html", EinkaufsParser(-1, "Alle Jahre").htmlText()));
}

TEST_F(ReportListGoldenTest, TheHealthListsPrintAsBefore)
{
    // The health sheets take the animal's key in place of a year.
    EXPECT_TRUE(matchesGolden("reports/golden/weights.html", WeightSheetParser(-1, bella).htmlText()));
    EXPECT_TRUE(matchesGolden("reports/golden/illnesses.html", IllSheetParser(-1, bella).htmlText()));
}
