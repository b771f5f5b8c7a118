/*
 * Checks the three address sheets: origins through HerListParser, buyers through AbListParser, and
 * other addresses through AdressListParser. The origin and buyer sheets list every record for a
 * default SheetChoice and one record, with its animal sections, for SheetChoice::ofName. The
 * fixture opens the origin, buyer and extra-address tables before each test, and the static
 * helpers add records to the shared store and return their keys. The tests cover ordering,
 * skipping of empty designations, escaping, a long mail address, cancellation through StepProgress
 * and which animals belong to a chosen origin or buyer.
 */
#include "AbListParser.h"
#include "AdressListParser.h"
#include "HerListParser.h"

#include "ABGABE_.h"
#include "ADRESSE_.h"
#include "COLOR_.h"
#include "DataFolderBuilder.h"
#include "FREMDTIER_.h"
#include "HERKUNFTTIER_.h"
#include "HERKUNFT_.h"
#include "ObjectDataStore.h"
#include "QStringPrinter.h"
#include "STAMMTIER_.h"
#include "SheetChoice.h"
#include "StepProgress.h"
#include "StoreAddresses.h"
#include "StoreForeign.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"
#include "StringTables.h"

#include <gtest/gtest.h>

namespace {

// All helpers and tests use this one store instance.
ObjectDataStore &addressListStore() { return ObjectDataStore::instance(); }

class AddressListsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Opened before each test so the helpers below can write addresses.
        addressListStore().openHerkunftTables();
        addressListStore().openAbnehmerTables();
        addressListStore().openExtraAdresseTables();
    }

    static QString addOrigin(const QString &bez, const QString &clan = QString())
    {
        HERKUNFT_ origin;
        origin.bez = bez;
        origin.clan = clan;
        origin.ort = "Bremen";
        // The returned key is trimmed before it serves as an origin reference.
        return addressListStore().addresses().addHerkunft(origin, false).trimmed();
    }

    // A stock animal received from the origin, or without origin for an empty one.
    static QString addBought(const QString &name, const QString &origin)
    {
        STAMMTIER_ animal;
        animal.name = name;
        animal.sex = "weiblich";
        animal.status = "1";
        animal.herkunft = origin;
        const QString id = addressListStore().stock().addStammtier(animal, COLOR_(), false);
        // Links the animal to the origin with a remark, which the single-origin list prints as the
        // row's last cell.
        HERKUNFTTIER_ bought;
        bought.id = origin;
        bought.tid = id;
        bought.bem = "Bemerkung " + name;
        addressListStore().addresses().addHerkunftTier(bought);
        return id;
    }

    static QString addForeign(const QString &name, const QString &breeder, const QString &owner)
    {
        FREMDTIER_ animal;
        animal.name = name;
        animal.sex = "männlich";
        // The single-origin list matches clan as the breeder and code as the owner.
        animal.clan = breeder;
        animal.code = owner;
        return addressListStore().foreign().addFremdtier(animal);
    }

    static QString addBuyer(const QString &bez, const QString &town = "Kiel")
    {
        ADRESSE_ buyer;
        buyer.bez = bez;
        buyer.ort = town;
        // Trimmed like the origin key, so it can be used as a buyer reference.
        return addressListStore().addresses().addAbnehmer(buyer, false).trimmed();
    }

    DataFolderBuilder herd;
};

TEST_F(AddressListsTest, AllOriginsLeaveOutTheOwnBreedingAndBuildNoAnimalSections)
{
    addOrigin("Zwergenhof");
    addOrigin("Anderswo");
    // Animals with a blank origin or breeder matched a blank key.
    addBought("Ohne Herkunft", QString());
    addForeign("Fremder ohne Züchter", QString(), QString());

    // A default SheetChoice lists all origins and builds no animal sections.
    const QString html = HerListParser(-1, SheetChoice()).htmlText();
    EXPECT_FALSE(html.contains(MyBreeding));
    // Anderswo prints before Zwergenhof although it was added second, and not at position 0.
    EXPECT_LT(html.indexOf("<b>Anderswo</b>"), html.indexOf("<b>Zwergenhof</b>"));
    EXPECT_GT(html.indexOf("<b>Anderswo</b>"), 0);
    EXPECT_FALSE(html.contains("Erworbene Tiere:"));
    EXPECT_FALSE(html.contains("folgender Tiere"));
    EXPECT_TRUE(html.endsWith("</table></td></tr></table></body>"));
}

TEST_F(AddressListsTest, OneOriginListsItsReceivedAnimalsAndItsForeignBredAnimalsWithTheirRole)
{
    const QString origin = addOrigin("Zwergenhof", "vom Zwergenhof");
    const QString other = addOrigin("Anderswo");
    addBought("Bella", origin);
    addBought("Fremdgekauft", other);
    addForeign("Beides", origin, origin);
    addForeign("Gezüchtet", origin, other);
    addForeign("Besessen", other, origin);
    addForeign("Fremd", other, other);

    const QString html = HerListParser(-1, SheetChoice::ofName("Zwergenhof")).htmlText();
    // The clan appears beside the designation in its own orange cell.
    EXPECT_TRUE(html.contains("<b>Zwergenhof</b></font></td><td colspan=2 bgcolor=#FFFFFF><font color=#ffaa00><b>"
                              "vom Zwergenhof</b>"));
    EXPECT_TRUE(html.contains("<tr><td bgcolor=#e2eaff>Bella</td><td bgcolor=#e2eaff></td><td bgcolor=#e2eaff></td>"
                              "<td bgcolor=#e2eaff>Bemerkung Bella</td></tr>"));
    EXPECT_FALSE(html.contains("Fremdgekauft"));
    // The role column heading appears once though three foreign-bred animals are listed.
    EXPECT_EQ(html.count("Besitzer/Züchter"), 1);
    EXPECT_TRUE(html.contains("<td bgcolor=#e2eaff>Beides</td>"));
    // Breeder only gives the role "Züchter"; the expected cells show the three rows on #e2eaff,
    // white and #e2eaff in turn.
    EXPECT_TRUE(html.contains("<td bgcolor=white>Gezüchtet</td><td bgcolor=white>männlich</td><td bgcolor=white>"
                              "</td><td bgcolor=white></td><td bgcolor=white></td><td bgcolor=white>Züchter</td>"));
    EXPECT_TRUE(html.contains("<td bgcolor=#e2eaff>Besessen</td>"));
    EXPECT_TRUE(html.contains("<td bgcolor=#e2eaff>Besitzer</td></tr>"));
    // An animal that is both breeder's and owner's still gets only one row.
    EXPECT_EQ(html.count("Beides"), 1);
    // Neither breeder nor owner, so absent; the angle brackets keep "Fremdgekauft" and "Fremder"
    // from matching.
    EXPECT_FALSE(html.contains(">Fremd<"));
}

TEST_F(AddressListsTest, AnOriginNamingNoRecordBuildsNoAnimalSection)
{
    addBought("Ohne Herkunft", QString());
    addForeign("Fremder ohne Züchter", QString(), QString());
    // A name without an origin record still heads the sheet, but animals with a blank origin do
    // not match it.
    const QString html = HerListParser(-1, SheetChoice::ofName("Gelöscht")).htmlText();
    EXPECT_TRUE(html.contains("<b>Gelöscht</b>"));
    EXPECT_FALSE(html.contains("Ohne Herkunft"));
    EXPECT_FALSE(html.contains("Fremder ohne Züchter"));
}

TEST_F(AddressListsTest, RecordValuesPrintAsWritten)
{
    addOrigin("<b>A</b> & B", "%1 <i>");
    const QString html = HerListParser(-1, SheetChoice()).htmlText();
    EXPECT_TRUE(html.contains("<b>&lt;b&gt;A&lt;/b&gt; &amp; B</b>"));
    // "%1" stays literal, so no placeholder substitution runs on record text.
    EXPECT_TRUE(html.contains("<b>%1 &lt;i&gt;</b>"));
    // Chosen by its raw designation, the single-origin sheet escapes the same way.
    const QString one = HerListParser(-1, SheetChoice::ofName("<b>A</b> & B")).htmlText();
    EXPECT_TRUE(one.contains("<b>&lt;b&gt;A&lt;/b&gt; &amp; B</b>"));
}

TEST_F(AddressListsTest, ALongEmailAddressComesFromItsMemo)
{
    HERKUNFT_ origin;
    origin.bez = "Langpost";
    // 102 characters long; the sheet must show the address whole.
    origin.mail = QString("zuechter.mit.einer.sehr.langen.adresse@") + QString(60, 'x') + ".de";
    addressListStore().addresses().addHerkunft(origin, false);
    EXPECT_TRUE(HerListParser(-1, SheetChoice()).htmlText().contains(origin.mail));
}

TEST_F(AddressListsTest, AllBuyersSkipEmptyDesignations)
{
    addBuyer("Meier");
    // A buyer with an empty designation is skipped here, unlike in the address book tested last.
    addBuyer("", "Niemandsort");
    const QString html = AbListParser(-1, SheetChoice()).htmlText();
    EXPECT_TRUE(html.contains("<font size=+2>Liste aller Abnehmer</font>"));
    EXPECT_TRUE(html.contains("<b>Meier</b>"));
    EXPECT_FALSE(html.contains("Niemandsort"));
    EXPECT_TRUE(html.endsWith("</table></td></tr></table></body>"));
}

// Cancelled after the first buyer, the list of all buyers ends there and says it is incomplete.
TEST_F(AddressListsTest, ABuyerListCutShortSaysSo)
{
    addBuyer("Meier");
    addBuyer("Schulz");
    const QString notice = "Die Erstellung wurde abgebrochen: das Datenblatt ist unvollständig!";
    // The hook is asked at each step whether to stop; stopping from step 2 on cuts the list after
    // the first buyer.
    StepProgress::setHook([](int step) { return step >= 2; });
    const QString cut = AbListParser(-1, SheetChoice()).htmlText();
    // Reset so later lists run whole, which the last check confirms.
    StepProgress::setHook({});
    EXPECT_TRUE(cut.contains("<b>Meier</b>"));
    EXPECT_FALSE(cut.contains("<b>Schulz</b>"));
    EXPECT_TRUE(cut.contains(notice));
    EXPECT_TRUE(cut.endsWith("</table></td></tr></table></body>"));
    EXPECT_FALSE(AbListParser(-1, SheetChoice()).htmlText().contains(notice)) << "the whole list";
}

TEST_F(AddressListsTest, OneBuyerListsTheYoungAndStockAnimalsHandedOverToThem)
{
    const QString buyer = addBuyer("Meier");
    const QString other = addBuyer("Schulze");
    const QString mother = herd.addStammtier("Bella", "weiblich");
    const QString litter = herd.addWurf(mother, herd.addStammtier("Bruno", "männlich"), "01.03.2008");
    const auto handOver = [](const QString &animal, const QString &to) {
        ABGABE_ h;
        h.id = animal;
        h.buyer = to;
        h.dateText = "01.06.2008";
        return h;
    };
    // Without a name the young prints as "Unbenannt", together with its birth date.
    const QString kept = herd.addJungtier(litter, "1", "", "weiblich", "01.03.2008");
    addressListStore().litters().setJungtierAbgabe(kept, handOver(kept, buyer));
    const QString takenIn = herd.addJungtier(litter, "2", "Zurück", "weiblich");
    addressListStore().litters().setJungtierAbgabe(takenIn, handOver(takenIn, buyer));
    // Handed over and then taken into stock, it drops from the buyer's list; the stock animal also
    // named "Zurück" must not appear either.
    addressListStore().litters().setJungtierStamm(takenIn, herd.addStammtier("Zurück", "weiblich"), "Zurück");
    const QString elsewhere = herd.addJungtier(litter, "3", "Woanders", "männlich");
    addressListStore().litters().setJungtierAbgabe(elsewhere, handOver(elsewhere, other));
    const QString sold = herd.addStammtier("Verkauft", "männlich");
    // A stock animal's hand-over goes through the sales store; its row has an empty birth cell.
    addressListStore().sales().addAbgabe(handOver(sold, buyer));

    const QString html = AbListParser(-1, SheetChoice::ofName("Meier")).htmlText();
    EXPECT_TRUE(html.contains("<font size=+2>Abnehmer: Meier</font>"));
    EXPECT_TRUE(html.contains("Abgegebene Jungtiere"));
    EXPECT_TRUE(html.contains("<tr><td>Unbenannt</td><td>01.03.2008</td><td>weiblich</td><td>01.06.2008</td>"));
    EXPECT_FALSE(html.contains("Zurück"));
    EXPECT_FALSE(html.contains("Woanders"));
    EXPECT_TRUE(html.contains("Abgegebene Stammtiere"));
    EXPECT_TRUE(html.contains("<tr><td>Verkauft</td><td></td><td>männlich</td><td>01.06.2008</td>"));
}

TEST_F(AddressListsTest, ABuyerNamingNoRecordBuildsNoAnimalSection)
{
    const QString mother = herd.addStammtier("Bella", "weiblich");
    const QString litter = herd.addWurf(mother, herd.addStammtier("Bruno", "männlich"), "01.03.2008");
    // A young still with the breeder; with no buyer record named, no "Abgegebene" section appears
    // at all.
    herd.addJungtier(litter, "1", "Noch da", "weiblich");
    const QString html = AbListParser(-1, SheetChoice::ofName("Gelöscht")).htmlText();
    EXPECT_FALSE(html.contains("Noch da"));
    EXPECT_FALSE(html.contains("Abgegebene"));
}

TEST_F(AddressListsTest, TheAddressBookListsEveryAddressAnEmptyDesignationIncluded)
{
    for (const auto &[bez, town] : {std::pair<QString, QString>{"Tierarztpraxis", "Hamburg"}, {"", "Ohneort"}}) {
        ADRESSE_ address;
        address.bez = bez;
        address.ort = town;
        addressListStore().addresses().addExtraAdresse(address, false);
    }
    const QString html = AdressListParser(-1).htmlText();
    EXPECT_TRUE(html.contains("<font size=+2>Liste anderer Adressen</font>"));
    EXPECT_TRUE(html.contains("<b>Tierarztpraxis</b>"));
    // The town cell starts with a space.
    EXPECT_TRUE(html.contains("<td> Ohneort</td>"));
    // The empty designation still gets its bold heading, with nothing inside.
    EXPECT_TRUE(html.contains("<font size=+1><b></b></font>"));
    EXPECT_TRUE(html.endsWith("</table></td></tr></table></body>"));
}

} // namespace
