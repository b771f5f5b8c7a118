// The saves of a stock animal, without their windows: the base-data dialog's
// new animal, the animal page's changes, the wizard's entry and the copy a
// young keeps of its stock animal.
#include "BaseDataFixture.h"
#include "StoreAddresses.h"
#include "StoreHusbandry.h"
#include "StoreInfo.h"
#include "StoreLitters.h"
#include "StoreSales.h"
#include "StoreStock.h"

#include "AnimalKey.h"
#include "AnimalPageSave.h"
#include "COLORDATA_.h"
#include "EachWriteFailing.h"
#include "HERKUNFTTIER_.h"
#include "InfoKeys.h"
#include "JUNGTIER_.h"
#include "NewAnimalSave.h"
#include "ParentsRecord.h"
#include "RESERVIERUNG_.h"
#include "StringTables.h"
#include "WAAGE_.h"
#include "WizardEntrySave.h"
#include "YoungCopySave.h"

namespace {

// Adds a reserved young from a litter of two stock animals, the tables a folder in use already
// has, and look-ups of origins and purchases.
class AnimalSaves : public BaseDataTest
{
protected:
    // A reserved young of Lotte's by Bruno with a defects remark; its key.
    QString addReservedYoung()
    {
        // The parents' keys are kept so that tests can compare them with the parents a new animal
        // made from this young receives.
        m_lotte = addAnimal("Lotte", "weiblich");
        m_bruno = addAnimal("Bruno", "männlich");
        const QString litter = addLitter(m_lotte, m_bruno, "01.02.2022");
        JUNGTIER_ record;
        record.clear();
        record.wid = litter;
        record.tid = AnimalKey::young(litter, "1");
        record.name = "Krümel";
        record.sex = "weiblich";
        store().litters().addJungtier(record);
        // The remark is keyed by the young's key plus "E". Tests later find it under the new
        // animal's key plus "E", which shows it was copied.
        store().husbandry().setBemerkung2(record.tid + "E", "Wirbel");
        RESERVIERUNG_ reservation;
        // The reservation is set so that a save creating an animal from this young can be seen to
        // clear it.
        reservation.animal = record.tid;
        reservation.reserved = true;
        store().sales().addReservierung(reservation);
        return record.tid;
    }
    // The weighing and property tables exist, as in a folder in use.
    void useWeighingsAndProperties()
    {
        WAAGE_ earlier;
        // Storing a weighing of a third animal must succeed, so the weighing table exists. The
        // property does the same for the property table.
        earlier.tid = addAnimal("Alma", "weiblich").trimmed();
        earlier.dateText = "05.01.2022";
        earlier.gramm = "900";
        ASSERT_FALSE(store().husbandry().addWaage(earlier).isEmpty());
        store().info().setProp("x", "2(1,1)");
    }
    // The key is trimmed because the tests compare it with trimmed keys.
    QString originOf(const QString &designation) { return store().addresses().getHerkunftIdByName(designation).trimmed(); }
    // Each purchase row as "origin|animal", read from the file itself rather than through the
    // store.
    QStringList purchases() const { return dbfRows("originanim.dbf", {"ID", "T_ID"}); }

    QString m_lotte, m_bruno;
};

// A complete new-animal input with no young, origin or purchase. Tests add those as they need
// them.
NewAnimalSave::Input newAnimal(const QString &name)
{
    NewAnimalSave::Input input;
    input.animal.name = name;
    input.animal.clan = input.animal.linie = input.animal.becken = "";
    input.animal.sex = "weiblich";
    // The wizard test later finds this birth date in the birth weighing as 2022-02-01.
    input.animal.birthText = "01.02.2022";
    input.animal.picture = "-1,-1";
    input.animal.status = "0";
    input.colour.rasse = "Glatthaar";
    input.colour.farbe = "Schwarz";
    input.extra.skin = "SkSk";
    input.extra.chip = "276098100000001";
    return input;
}

// The callback counts its calls in the caller's counter and answers keep. The counter is captured
// by reference, so it must outlive every save that calls it.
AnimalPageSave::StatusWrite statusCounting(int &calls, bool keep = true)
{
    return [&calls, keep] {
        ++calls;
        return keep;
    };
}

} // namespace

// A new origin named in the dialog is stored with the animal, which is bought from it.
TEST_F(AnimalSaves, ANewAnimalComesWithItsNewOriginExtrasAndPurchase)
{
    NewAnimalSave::Input input = newAnimal("Mara");
    input.designation = "Mühlenhof";
    // With a new origin, the save first stores the origin and then points the animal's herkunft at
    // its new key, looked up below by designation.
    input.newOrigin.emplace();
    input.newOrigin->bez = "Mühlenhof";
    input.newOrigin->clan = "vom Mühlenhof";
    input.bought = true;
    const QString id = NewAnimalSave(store()).create(input).value().trimmed();
    ASSERT_FALSE(id.isEmpty());
    const QString origin = originOf("Mühlenhof");
    EXPECT_EQ(store().stock().getStammtier(id).herkunft.trimmed(), origin);
    EXPECT_EQ(store().addresses().getHerkunftClanByName("Mühlenhof"), "vom Mühlenhof");
    EXPECT_EQ(store().stock().getStammExtra(id).chip, "276098100000001");
    // bought adds exactly one purchase row, linking the new origin to the new animal.
    EXPECT_EQ(purchases(), QStringList{origin + "|" + id});
    // This is the fixture's fixed clock time, set in BaseDataTest::SetUp.
    EXPECT_EQ(store().info().getInfo(infokey::LastNew), "15.03.2022, 10:20:30");
}

// A known origin may take the typed kennel name; a young keeps a copy, gets its parents and loses its reservation.
TEST_F(AnimalSaves, ANewAnimalFromAYoungIsLinkedToItAndItsParents)
{
    const QString young = addReservedYoung();
    NewAnimalSave::Input input = newAnimal("Krümel");
    input.designation = "Sonnenhof";
    // The fixture's Sonnenhof origin is chosen, but the input carries another kennel name, which
    // the checks below find stored.
    input.originId = m_origin;
    input.kennelName.emplace();
    input.kennelName->bez = "Sonnenhof";
    input.kennelName->clan = "vom Mondhof";
    input.young = young;
    const QString id = NewAnimalSave(store()).create(input).value().trimmed();
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(store().addresses().getHerkunftClanByName("Sonnenhof"), "vom Mondhof");
    // bought stays false, so no purchase row is written.
    EXPECT_TRUE(purchases().isEmpty()) << "not bought";
    // The young now names the new animal, its remark has been copied to the new key, and its
    // reservation has been cleared.
    EXPECT_EQ(store().litters().getJungtier(young).sid.trimmed(), id);
    EXPECT_EQ(store().husbandry().getBemerkung2(id + "E"), "Wirbel");
    EXPECT_FALSE(store().sales().getReservierung(young).reserved);
    const ParentsRecord parents(ObjectDataStore::instance(), id);
    EXPECT_EQ(parents.eltern.mother.trimmed(), m_lotte.trimmed());
    EXPECT_EQ(parents.eltern.father.trimmed(), m_bruno.trimmed());
}

TEST_F(AnimalSaves, EachFailedWriteOfANewAnimalLeavesEveryTableAsItWas)
{
    const QString young = addReservedYoung();
    NewAnimalSave::Input input = newAnimal("Krümel");
    input.designation = "Mühlenhof";
    input.newOrigin.emplace();
    input.newOrigin->bez = "Mühlenhof";
    input.bought = true;
    input.young = young;
    QString id;
    // The count returned must exceed five. The lambda keeps the key of the save that went through,
    // so the checks below can find its rows.
    EXPECT_GT(checkEachWriteFailing([&] {
                  const Result<QString> saved = NewAnimalSave(store()).create(input);
                  id = saved ? saved->trimmed() : QString();
                  return saved;
              }),
              5);
    // After all the failed attempts there is exactly one animal, one origin and one purchase, so
    // no attempt left a partial row behind.
    EXPECT_EQ(dbfRows("basis.dbf", {"NAME"}).filter("Krümel").size(), 1);
    EXPECT_EQ(dbfRows("origin.dbf", {"BEZ"}).filter("Mühlenhof").size(), 1);
    EXPECT_EQ(purchases(), QStringList{originOf("Mühlenhof") + "|" + id});
    EXPECT_EQ(store().litters().getJungtier(young).sid.trimmed(), id);
}

// The page's changes: a new origin the animal and its purchase move to, the row, the extras and the status panels.
TEST_F(AnimalSaves, ThePageMovesTheAnimalAndItsPurchaseToANewOrigin)
{
    const QString bella = addAnimal("Bella", "weiblich").trimmed();
    HERKUNFTTIER_ bought;
    bought.id = m_origin;
    bought.tid = bella;
    // Bella is recorded as bought from the fixture's origin, which gives the save a purchase row
    // to move.
    store().addresses().addHerkunftTier(bought);
    ASSERT_TRUE(store().stock().loadCurrentStammtier(bella));
    AnimalPageSave::Input input;
    input.key = bella;
    input.origin = AnimalPageSave::Origin{"Mühlenhof", true, "vom Mühlenhof", m_origin};
    input.animal = store().stock().getCurrentStammtier();
    input.animal->name = "Bella Donna";
    input.colour = store().stock().getCurrentStammColor();
    input.extra.id = bella;
    input.extra.chip = "276098100000002";
    input.originOfAnimal = QStringLiteral("Mühlenhof");
    // A new origin has no stored kennel name to replace, so the page has nothing to ask.
    EXPECT_EQ(AnimalPageSave(store()).kennelNameToReplace(*input.origin), "") << "a new origin has the page's kennel name";
    int statusCalls = 0;
    ASSERT_TRUE(AnimalPageSave(store()).save(input, statusCounting(statusCalls)));
    const QString origin = originOf("Mühlenhof");
    EXPECT_EQ(store().stock().getStammtier(bella).name, "Bella Donna");
    EXPECT_EQ(store().stock().getStammtier(bella).herkunft.trimmed(), origin);
    EXPECT_EQ(store().stock().getStammExtra(bella).chip, "276098100000002");
    // There is still one purchase row, now with the new origin's key, so the row moved rather than
    // a second one being added.
    EXPECT_EQ(purchases(), QStringList{origin + "|" + bella});
    EXPECT_EQ(store().addresses().getHerkunftClanByName("Mühlenhof"), "vom Mühlenhof");
    // The status panels are written once per save.
    EXPECT_EQ(statusCalls, 1);
    EXPECT_EQ(store().info().getInfo(infokey::LastMod), "15.03.2022, 10:20:30");
}

// Another kennel name of a known origin is replaced only on request; a failure of the status panels keeps nothing.
TEST_F(AnimalSaves, ThePageReplacesAKennelNameOnRequestAndTheStatusPanelsMayFail)
{
    const QString bella = addAnimal("Bella", "weiblich").trimmed();
    ASSERT_TRUE(store().stock().loadCurrentStammtier(bella));
    AnimalPageSave::Input input;
    input.key = bella;
    input.origin = AnimalPageSave::Origin{"Sonnenhof", false, "vom Mondhof", m_origin};
    // SetUp stored the clan "vom Sonnenhof", which differs from the page's "vom Mondhof", so that
    // stored clan is the one offered for replacement.
    EXPECT_EQ(AnimalPageSave(store()).kennelNameToReplace(*input.origin), "vom Sonnenhof");
    int statusCalls = 0;
    // Without replaceKennelName the save keeps the stored clan.
    ASSERT_TRUE(AnimalPageSave(store()).save(input));
    EXPECT_EQ(store().addresses().getHerkunftClanByName("Sonnenhof"), "vom Sonnenhof");

    input.origin->replaceKennelName = true;
    // A snapshot of every file's bytes, to show that the failing save below leaves nothing behind.
    const auto before = folderBytes();
    // The status callback answers false, so the save fails after calling it once, and the replaced
    // kennel name must be undone with everything else.
    EXPECT_FALSE(AnimalPageSave(store()).save(input, statusCounting(statusCalls, false)));
    EXPECT_EQ(statusCalls, 1);
    EXPECT_TRUE(folderBytes() == before) << "the kennel name went back with the failure";
    // Now the panels succeed and the replacement is kept, after which the stored clan and the
    // typed one agree.
    ASSERT_TRUE(AnimalPageSave(store()).save(input, statusCounting(statusCalls)));
    EXPECT_EQ(store().addresses().getHerkunftClanByName("Sonnenhof"), "vom Mondhof");
    EXPECT_EQ(AnimalPageSave(store()).kennelNameToReplace(*input.origin), "") << "nothing left to ask";
}

TEST_F(AnimalSaves, EachFailedWriteOfThePageLeavesEveryTableAsItWas)
{
    QString young;
    // The young's key comes back through young, and the returned key belongs to the stock animal
    // made from it.
    const QString kleine = addTakenOverYoung(young).trimmed();
    ASSERT_TRUE(store().stock().loadCurrentStammtier(kleine));
    AnimalPageSave::Input input;
    input.key = kleine;
    input.origin = AnimalPageSave::Origin{"Mühlenhof", true, "", ""};
    input.animal = store().stock().getCurrentStammtier();
    input.animal->name = "Große";
    input.extra.id = kleine;
    input.originOfAnimal = QStringLiteral("Mühlenhof");
    // With young and youngCopy set, the save also renames the young, so failing writes reach the
    // young's table too.
    input.young = young;
    input.youngCopy.name = "Große";
    int statusCalls = 0;
    EXPECT_GT(checkEachWriteFailing([&] { return AnimalPageSave(store()).save(input, statusCounting(statusCalls)); }),
              3);
    EXPECT_EQ(dbfRows("origin.dbf", {"BEZ"}).filter("Mühlenhof").size(), 1);
    EXPECT_EQ(store().stock().getStammtier(kleine).herkunft.trimmed(), originOf("Mühlenhof"));
    // The young carries the new name, so the copy was part of the save that went through.
    EXPECT_EQ(store().litters().getJungtier(young).name, "Große");
}

// A bought animal with a new origin, its details, arrival and birth weight; an own young with its links.
TEST_F(AnimalSaves, TheWizardsEntryStoresTheAnimalWithEverythingItsPagesHold)
{
    // A weighing and a property already exist before the wizard's entry writes its own.
    useWeighingsAndProperties();
    WizardEntrySave::Input input;
    input.animal = newAnimal("Mara").animal;
    input.colour = newAnimal("Mara").colour;
    input.chip = "276098100000003";
    input.origin.bez = "Mühlenhof";
    input.origin.ort = "Mühlendorf";
    input.bodySize = "24";
    // The litter size is stored as a property under the new animal's key and read back unchanged.
    input.litterSize = "3 (2,1)";
    input.defects = "Wirbel";
    input.arrival.got = "10.03.2022";
    // The purchase row shows this arrival in the file's date form, 2022-03-10, next to the price.
    input.arrival.gotDate = QDate(2022, 3, 10);
    input.arrival.euro = "40.00";
    input.birthWeight = "85";
    input.weighingReason = "Geburtsgewicht";
    const QString id = WizardEntrySave(store()).create(input).value().trimmed();
    ASSERT_FALSE(id.isEmpty());
    const QString origin = originOf("Mühlenhof");
    EXPECT_EQ(store().addresses().getHerkunftByName("Mühlenhof").ort, "Mühlendorf");
    EXPECT_EQ(store().stock().getStammtier(id).herkunft.trimmed(), origin);
    EXPECT_EQ(store().stock().getStammExtra(id).chip, "276098100000003");
    EXPECT_EQ(store().info().getProp(id), "3 (2,1)");
    EXPECT_EQ(store().husbandry().getBemerkung2(id + "E"), "Wirbel");
    EXPECT_EQ(dbfRows("originanim.dbf", {"ID", "T_ID", "GOT", "EURO"}),
              QStringList{origin + "|" + id + "|2022-03-10|40.00"});
    // The birth weight becomes a weighing dated on the birth date, read back as 2022-02-01 with 85
    // grams.
    EXPECT_TRUE(dbfRows("waa.dbf", {"TID", "DATE", "GRAMM"}).contains(id + "|2022-02-01|85"));

    const QString young = addReservedYoung();
    WizardEntrySave::Input own;
    // An own young needs no origin. Its purchase row points to the origin found under MyBreeding,
    // and its parents come from the young's litter.
    own.ownYoung = true;
    own.animal = newAnimal("Krümel").animal;
    own.young = young;
    own.birthWeight = "90"; // an own young's weights are the litter's
    const QString ownId = WizardEntrySave(store()).create(own).value().trimmed();
    ASSERT_FALSE(ownId.isEmpty());
    EXPECT_EQ(store().stock().getStammtier(ownId).wid.trimmed(), young);
    EXPECT_EQ(store().litters().getJungtier(young).sid.trimmed(), ownId);
    EXPECT_EQ(ParentsRecord(ObjectDataStore::instance(), ownId).eltern.mother.trimmed(), m_lotte.trimmed());
    EXPECT_TRUE(purchases().contains(originOf(MyBreeding) + "|" + ownId));
    // No weighing of 90 grams was written for the own young.
    EXPECT_FALSE(dbfRows("waa.dbf", {"GRAMM"}).contains("90"));
}

TEST_F(AnimalSaves, EachFailedWriteOfTheWizardsEntryLeavesEveryTableAsItWas)
{
    useWeighingsAndProperties();
    WizardEntrySave::Input input;
    input.animal = newAnimal("Mara").animal;
    input.origin.bez = "Mühlenhof";
    input.bodySize = "24";
    input.litterSize = "3 (2,1)";
    input.defects = "Wirbel";
    input.birthWeight = "85";
    QString id;
    EXPECT_GT(checkEachWriteFailing([&] {
                  const Result<QString> saved = WizardEntrySave(store()).create(input);
                  id = saved ? saved->trimmed() : QString();
                  return saved;
              }),
              5);
    EXPECT_EQ(dbfRows("basis.dbf", {"NAME"}).filter("Mara").size(), 1);
    EXPECT_EQ(dbfRows("origin.dbf", {"BEZ"}).filter("Mühlenhof").size(), 1);
    // Exactly one weighing belongs to the saved animal, whose key the lambda kept.
    EXPECT_EQ(dbfRows("waa.dbf", {"TID"}).count(id), 1);
}

// The young keeps the name, sex and colour of the stock animal it became, all or nothing.
TEST_F(AnimalSaves, EachFailedWriteOfAYoungsCopyLeavesTheYoungAsItWas)
{
    const QString young = addReservedYoung();
    JUNGTIER_ fields;
    fields.name = "Krümelchen";
    COLOR_ colour;
    colour.farbe = "Rot";
    colour.skin = "SkSk";
    // The count returned must exceed one.
    EXPECT_GT(checkEachWriteFailing([&] { return YoungCopySave(store()).save(young, fields, colour); }), 1);
    EXPECT_EQ(store().litters().getJungtier(young).name, "Krümelchen");
    // The name and colour land in the young's own records, but the skin lands in the stock extras
    // under the young's key.
    EXPECT_EQ(store().litters().getJungtierColor(young).farbe, "Rot");
    EXPECT_EQ(store().stock().getStammExtra(young).skin, "SkSk");
}
