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
        Clock::setToday(QDate(2026, 12, 14));
        bella = herd.addStammtier("Bella", "weiblich");
        litter = herd.addWurf(bella, herd.addStammtier("Bruno", "männlich"), "01.03.2006");
        ADRESSE_ buyer;
        buyer.bez = "Familie <Kunz> & %1";
        kunz = store().addAbnehmer(buyer, true);
        handOver(young("Sechs"), "01.05.2006", kunz, "30.00");
        handOver(young("Sieben <b>"), "01.05.2007", QString(), "25.5");
        handOver(young("Ohne Datum"), QString(), kunz);
        die(young("Flocke & Co"), "03.04.2006", "Biss <Fieber> %2");
        die(young("Still"), QString(), "Totgeburt");

        const QString max = herd.addStammtier("Max & Moritz", "männlich");
        store().setStammField(max, "2", StammField::Status);
        ABGABE_ sold;
        sold.id = max;
        sold.buyer = kunz;
        sold.dateText = "01.05.2007";
        sold.price = "50";
        store().addAbgabe(sold);

        HERKUNFT_ breeder;
        breeder.bez = "Zucht <am> Bach";
        const QString bach = store().addHerkunft(breeder, true).trimmed();
        bought("Siebener", bach, "01.03.2007", "40");
        bought("Ohne <Datum>", bach, QString(), "15");

        WAAGE_ weighing;
        weighing.tid = bella;
        for (const auto &[day, grams, reason] : {std::tuple{"22.04.2008", "305", "nach <Umzug>"},
                                                 std::tuple{"01.06.2009", "800", ""},
                                                 std::tuple{"01.07.2009", "810", "%1 & mehr"}}) {
            weighing.dateText = day;
            weighing.date = QDate::fromString(day, "dd.MM.yyyy");
            weighing.gramm = grams;
            weighing.grund = reason;
            store().addWaage(weighing);
        }
        KRANKHEIT_ illness;
        illness.tid = bella;
        for (const auto &[id, day, remark] : {std::tuple{"k1", "11.12.2026", "Schnupfen & Husten"},
                                              std::tuple{"k2", "01.01.2026", "<Milben>"},
                                              std::tuple{"k3", "01.02.2026", "%2"}}) {
            illness.id = id;
            illness.dateText = day;
            illness.bem = remark;
            illness.med = "Tee";
            store().addKrankheit(illness);
        }
    }
    void TearDown() override { Clock::reset(); }
    static ObjectDataStore &store() { return ObjectDataStore::instance(); }

    QString young(const QString &name)
    {
        return herd.addJungtier(litter, QString::number(++m_number), name, "weiblich", "01.03.2006");
    }
    void handOver(const QString &key, const QString &day, const QString &buyer, const QString &price = {})
    {
        ABGABE_ row;
        row.dateText = day;
        row.buyer = buyer;
        row.price = price;
        store().setJungtierAbgabe(key, row);
    }
    void die(const QString &key, const QString &day, const QString &cause)
    {
        TOD_ death;
        death.dateText = day;
        death.cause = cause;
        store().setJungtierTod(key, death);
    }
    void bought(const QString &name, const QString &origin, const QString &day, const QString &price)
    {
        HERKUNFTTIER_ row;
        row.id = origin;
        row.tid = herd.addStammtier(name, "weiblich");
        row.got = day;
        row.euro = price;
        store().addHerkunftTier(row);
    }

    DataFolderBuilder herd;
    QString bella, litter, kunz;
    int m_number = 0;
};

} // namespace

TEST_F(ReportListGoldenTest, TheYoungListsPrintAsBefore)
{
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
    ProgramSettings::instance().writeInt(SettingId::Vnum, 0);
    EXPECT_TRUE(matchesGolden("reports/golden/sales-2007.html", VerkaufsParser(-1, "2007").htmlText()));
    EXPECT_TRUE(matchesGolden("reports/golden/purchases.html", EinkaufsParser(-1, "Alle Jahre").htmlText()));
}

TEST_F(ReportListGoldenTest, TheHealthListsPrintAsBefore)
{
    EXPECT_TRUE(matchesGolden("reports/golden/weights.html", WeightSheetParser(-1, bella).htmlText()));
    EXPECT_TRUE(matchesGolden("reports/golden/illnesses.html", IllSheetParser(-1, bella).htmlText()));
}
