/*
 * Checks the two animal lists against a fixed today of 20.05.2026: GekauftWidget shows bought and
 * taken-back animals, and KWegWidget shows animals handed over. Each test writes origins, stock
 * animals, litters, purchases, take-backs, hand-overs and reservations into the fixture's store,
 * then calls loadData. It reads the model back one whole column at a time through column(). The
 * count and sum labels are compared as text, with the sum followed by the currency setting.
 */
#include "KassenFixture.h"

#include "ABGABE_.h"
#include "COLOR_.h"
#include "Clock.h"
#include "GekauftWidget.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "KWegWidget.h"
#include "ObjectDataStore.h"
#include "PeriodChoice.h"
#include "ProgramSettings.h"
#include "RESERVIERUNG_.h"
#include "RUECKNAHME_.h"
#include "STAMMTIER_.h"
#include "SettingIds.h"
#include "SpecialClickTreeView.h"
#include "SpecialItemModel.h"
#include "StoreAddresses.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StringTables.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>

namespace {

class KassenTierListeTest : public KassenFixture
{
protected:
    void SetUp() override
    {
        KassenFixture::SetUp();
        // Pinning today keeps the period filters' results the same whenever the test runs.
        Clock::setToday(QDate(2026, 5, 20));
    }
    void TearDown() override
    {
        // Reset after each test so the pinned date does not carry into later tests.
        Clock::reset();
        KassenFixture::TearDown();
    }
    // Display text of every row of one column, top to bottom, so a whole column compares as one
    // list.
    static QStringList column(const KassenTierListe &list, int column)
    {
        QStringList texts;
        for (int row = 0; row < list.model()->rowCount(); ++row)
            texts << list.model()->index(row, column).data().toString();
        return texts;
    }
    static QString origin(const QString &designation, const QString &clan)
    {
        HERKUNFT_ origin;
        origin.bez = designation;
        origin.clan = clan;
        return store().addresses().addHerkunft(origin, false);
    }
    // Status defaults to "1"; the hand-over test passes "2" and "0" to get one stock animal listed
    // and one left out.
    static QString stock(const QString &name, const QString &origin, const QString &status = "1")
    {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = "m";
        animal.status = status;
        animal.herkunft = origin;
        return store().stock().addStammtier(animal, COLOR_(), false);
    }
    static void purchase(const QString &origin, const QString &animal, const QString &day, const QString &price)
    {
        HERKUNFTTIER_ bought;
        bought.id = origin;
        bought.tid = animal;
        bought.got = day;
        bought.euro = price;
        store().addresses().addHerkunftTier(bought);
    }
    static QString currency() { return ProgramSettings::instance().readString(SettingId::Curry); }
};

TEST_F(KassenTierListeTest, BoughtListShowsPurchasesAndTakeBacks)
{
    const QString dealer = origin("Zucht Sonnenschein", "vom Sonnenhof");
    purchase(dealer, stock("Gustav", dealer), "15.03.2026", "25");
    const QString own = store().addresses().getHerkunftIdByName(MyBreeding).simplified();
    // Purchases from the own-breeding origin are not listed: Hanna at 99 appears neither among the
    // names nor in the sum.
    purchase(own, stock("Hanna", own), "16.03.2026", "99");
    const QString litter =
        m_folder.addWurf(m_folder.addStammtier("Mutter", "w"), m_folder.addStammtier("Vater", "m"), "01.01.2026");
    const QString young = m_folder.addJungtier(litter, "1", "Anni", "w");
    RUECKNAHME_ back;
    back.animal = young;
    back.backText = "02.05.2026";
    back.backPrice = "30";
    // A young animal's take-back is listed with its return date and price, and with MyBreeding as
    // its origin in column 3.
    store().sales().addRuecknahme(back);

    GekauftWidget list;
    // Before loadData the go-to action is either absent or disabled.
    EXPECT_FALSE(list.gotoAction() && list.gotoAction()->isEnabled());
    list.loadData();
    EXPECT_EQ(column(list, 1), (QStringList{"Gustav", "Anni"}));
    EXPECT_EQ(column(list, 0), (QStringList{"15.03.2026", "02.05.2026"}));
    EXPECT_EQ(column(list, 2).first(), "vom Sonnenhof");
    EXPECT_EQ(column(list, 3), (QStringList{"Zucht Sonnenschein", MyBreeding}));
    EXPECT_EQ(column(list, 4), (QStringList{"25.00", "30.00"}));
    EXPECT_EQ(column(list, 5).last(), "01.01.2026");
    EXPECT_EQ(column(list, 8).last(), young);
    EXPECT_EQ(list.countLabel()->text(), "2");
    // Only the listed prices are summed: 25 + 30 = 55.00, and Hanna's 99 is left out.
    EXPECT_EQ(list.sumLabel()->text(), "55.00 " + currency());
}

TEST_F(KassenTierListeTest, GivenAwayListSkipsReservedAndTakenBackAnimals)
{
    const QString litter =
        m_folder.addWurf(m_folder.addStammtier("Mutter", "w"), m_folder.addStammtier("Vater", "m"), "01.01.2026");
    const struct
    {
        const char *name;
        const char *day;
        bool reserved;
    } young[] = {{"Anni", "15.05.2026", false}, {"Berta", "15.05.2026", true}, {"Cora", "", false}};
    int number = 0;
    for (const auto &y : young) {
        const QString key = m_folder.addJungtier(litter, QString::number(++number), y.name, "w");
        ABGABE_ handOver;
        handOver.dateText = y.day;
        handOver.price = "45";
        store().litters().setJungtierAbgabe(key, handOver);
        if (y.reserved) {
            RESERVIERUNG_ reservation;
            reservation.animal = key;
            reservation.reserved = true;
            store().sales().addReservierung(reservation);
        }
    }
    // Both stock animals get the same hand-over through addAbgabe; Emil with status "2" is listed,
    // and Fritz with status "0" is not.
    const QString sold = stock("Emil", QString(), "2");
    const QString back = stock("Fritz", QString(), "0");
    for (const QString &animal : {sold, back}) {
        ABGABE_ handOver;
        handOver.id = animal;
        handOver.dateText = "10.05.2026";
        handOver.price = "80.00";
        store().sales().addAbgabe(handOver);
    }

    KWegWidget list;
    list.loadData();
    EXPECT_EQ(column(list, 1), (QStringList{"Anni", "Emil"}));
    EXPECT_EQ(column(list, 2), (QStringList{"", ""}));
    EXPECT_EQ(column(list, 3), (QStringList{"45.00", "80.00"}));
    EXPECT_EQ(column(list, 7).first(), "Mutter");
    // 45 for Anni plus 80 for Emil gives 125.00; the prices of Berta and Fritz are left out.
    EXPECT_EQ(list.sumLabel()->text(), "125.00 " + currency());

    // The undated period lists only the hand-over that has no date.
    list.periodChoice()->combo()->setCurrentIndex(BookingPeriod::Undated);
    list.loadData();
    EXPECT_EQ(column(list, 1), QStringList{"Cora"});
    EXPECT_EQ(list.countLabel()->text(), "1");
}

} // namespace
