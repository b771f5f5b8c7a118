/*
 * Tests that StoreBreeding keeps foreign litters in fwf.dbf, with ids made of "F" and the FWF_ID
 * counter, and breeding groups in zgf.dbf, with numeric ids from the ZGZ_ID counter. The fixture
 * builds StoreHusbandry and StoreBreeding over the core and stock records that GroupStackTest
 * supplies. Each test writes through the group and then checks it two ways: by reading back
 * through the group and by reading the raw rows from the file. When a counter names an id that is
 * already taken, the tests expect the new id to be the record count plus 10.
 */
#include "GroupStackFixture.h"
#include "StoreBreeding.h"
#include "StoreHusbandry.h"

#include "VERPAARUNG_.h"
#include "ZUCHTGRUPPE_.h"

namespace {

class ZuchtgruppeTest : public GroupStackTest
{
protected:
    // Rows an independent reader sees: live ones and those only marked deleted.
    QString liveAndDeleted(const QString &table)
    {
        // Runs a separate dbfread script and prints "<live> <deleted>". A deletion that only
        // marked a record would show up in the second number.
        return python(QStringLiteral("from dbfread import DBF\nt = DBF('%1')\nprint(len(list(t.records)), "
                                     "len(list(t.deleted)))")
                          .arg(file(table)))
            .trimmed();
    }

    // The fur is always "Glatthaar", so rows differ only by designation and colours.
    static ZUCHTGRUPPE_ group(const QString &name, const QStringList &colours = {})
    {
        ZUCHTGRUPPE_ g;
        g.bez = name;
        g.fell = "Glatthaar";
        g.colours = colours;
        return g;
    }

    StoreHusbandry m_husbandry{m_core, m_stock};
    // Takes m_husbandry by reference, so it must stay declared after it; members are built in
    // declaration order.
    StoreBreeding m_breeding{m_core, m_husbandry, m_stock};
};

} // namespace

TEST_F(ZuchtgruppeTest, TheFirstForeignLitterIsF1AndReadsBackWithoutDate)
{
    VERPAARUNG_ litter;
    litter.count = "4";
    // An empty store with no date still yields "F1" and advances the counter to "2".
    EXPECT_EQ(m_breeding.addVerpaarung(litter), "F1");
    EXPECT_EQ(m_core.info("FWF_ID"), "2");
    const VERPAARUNG_ read = m_breeding.getVerpaarung("F1");
    EXPECT_EQ(read, (VERPAARUNG_{"F1", "", "4"}));
    // A missing date reads back as an empty string, never a null one.
    EXPECT_FALSE(read.dateText.isNull());

    litter.dateText = "05.04.2024";
    EXPECT_EQ(m_breeding.addVerpaarung(litter), "F2");
    // The file keeps the day in ISO form and leaves DATE blank for the undated litter.
    EXPECT_EQ(dbfRows("fwf.dbf", {"ID", "DATE", "COUNT"}), (QStringList{"F1||4", "F2|2024-04-05|4"}));
    EXPECT_EQ(m_breeding.getVerpaarung("F2").dateText, "05.04.2024");
}

TEST_F(ZuchtgruppeTest, ACounterNamingAnExistingForeignLitterGivesAFreeId)
{
    m_breeding.addVerpaarung(VERPAARUNG_());
    m_core.setInfo("FWF_ID", "1");
    // With one record stored and the counter pointing back at the taken "F1", the id becomes 1 +
    // 10 = 11, giving "F11".
    EXPECT_EQ(m_breeding.addVerpaarung(VERPAARUNG_()), "F11");
}

TEST_F(ZuchtgruppeTest, ADeletedForeignLitterIsGoneFromTheFile)
{
    m_breeding.addVerpaarung(VERPAARUNG_());
    m_breeding.addVerpaarung(VERPAARUNG_());
    m_breeding.delVerpaarung("F1");
    EXPECT_EQ(m_breeding.getVerpaarung("F1"), VERPAARUNG_());
    // "1 0" means one live record and no record left only marked deleted, so the file is packed.
    EXPECT_EQ(liveAndDeleted("fwf.dbf"), "1 0");
    EXPECT_EQ(m_breeding.getVerpaarung("F2").id, "F2");
}

TEST_F(ZuchtgruppeTest, ColoursRoundTripJoinedBySectionSigns)
{
    const QString id = m_breeding.addZuchtgruppe(group("Rosetten", {"a", "b"}));
    m_breeding.addZuchtgruppe(group("Glatt"));
    EXPECT_EQ(dbfRows("zgf.dbf", {"ID", "BEZ", "FELL", "COLOR"}),
              (QStringList{id + "|Rosetten|Glatthaar|a\u00A7\u00A7\u00A7b", "2|Glatt|Glatthaar|"}));
    EXPECT_EQ(m_breeding.getZuchtgruppeByName("Rosetten").colours, (QStringList{"a", "b"}));
    EXPECT_TRUE(m_breeding.getZuchtgruppeByName("Glatt").colours.isEmpty());
}

TEST_F(ZuchtgruppeTest, AMultiLineDescriptionReadsBackAsStored)
{
    ZUCHTGRUPPE_ g = group("Rosetten");
    g.description = "Zeile eins\r\nZeile  zwei\n";
    const QString id = m_breeding.addZuchtgruppe(g);
    EXPECT_EQ(m_breeding.getZuchtgruppeByName("Rosetten"),
              (ZUCHTGRUPPE_{id, "Rosetten", "Glatthaar", "Zeile eins\r\nZeile  zwei\n", {}}));
    // An unknown name gives a default-constructed group.
    EXPECT_EQ(m_breeding.getZuchtgruppeByName("Lang"), ZUCHTGRUPPE_());
}

// The lists show designations simplified; such a name finds, names and deletes its group.
TEST_F(ZuchtgruppeTest, ADesignationWithBlanksIsFoundAsTheListsShowIt)
{
    const QString other = m_breeding.addZuchtgruppe(group("Rex"));
    const QString id = m_breeding.addZuchtgruppe(group(" Glatt  und  rot "));
    // Listed names are simplified, with inner runs of blanks collapsed and ends trimmed, and they
    // sort before "Rex".
    EXPECT_EQ(m_breeding.getZuchtgruppeNames(), (QStringList{"Glatt und rot", "Rex"}));
    EXPECT_EQ(m_breeding.getZuchtgruppeByName("Glatt und rot").id, id);
    EXPECT_EQ(m_breeding.getZuchtgruppeIdByName("Glatt und rot"), id);
    // Only the whole simplified name matches; a prefix does not.
    EXPECT_TRUE(m_breeding.getZuchtgruppeIdByName("Glatt").isNull());
    m_breeding.delZuchtgruppe("Glatt und rot");
    EXPECT_TRUE(m_breeding.getZuchtgruppeName(id).isNull());
    EXPECT_EQ(m_breeding.getZuchtgruppeName(other), "Rex");
}

TEST_F(ZuchtgruppeTest, AGroupIsChangedByIdAndDeletedByName)
{
    const QString id = m_breeding.addZuchtgruppe(group("Rosetten", {"a"}));
    ZUCHTGRUPPE_ changed = group("Rex", {"c"});
    changed.id = id;
    m_breeding.modZuchtgruppe(changed);
    changed.id = "9";
    changed.bez = "Nie";
    // Id "9" does not exist, so this change must leave the file untouched.
    m_breeding.modZuchtgruppe(changed);
    EXPECT_EQ(m_breeding.getZuchtgruppeName(id), "Rex");
    EXPECT_EQ(m_breeding.getZuchtgruppeIdByName("Rex"), id);
    EXPECT_TRUE(m_breeding.getZuchtgruppeIdByName("Nie").isNull());
    m_breeding.delZuchtgruppe("Rex");
    EXPECT_TRUE(m_breeding.getZuchtgruppeName(id).isNull());
    // Deleting the only group leaves no rows at all.
    EXPECT_TRUE(dbfRows("zgf.dbf", {"ID"}).isEmpty());
}

TEST_F(ZuchtgruppeTest, ACounterNamingAnExistingGroupJumpsPastTheRecordCount)
{
    m_breeding.addZuchtgruppe(group("a"));
    m_breeding.addZuchtgruppe(group("b"));
    m_core.setInfo("ZGZ_ID", "2");
    // With two rows stored and the counter on the taken "2", the id is 2 + 10 = 12 and the counter
    // moves to "13".
    EXPECT_EQ(m_breeding.addZuchtgruppe(group("c")), "12");
    EXPECT_EQ(m_core.info("ZGZ_ID"), "13");
}

TEST_F(ZuchtgruppeTest, NamesFollowTheStoredBytesUpperCaseFirst)
{
    m_breeding.addZuchtgruppe(group("alpha"));
    m_breeding.addZuchtgruppe(group("Zeta"));
    m_breeding.addZuchtgruppe(group("Beta"));
    // Sorting compares the stored bytes, so every upper-case initial comes before lower case.
    EXPECT_EQ(m_breeding.getZuchtgruppeNames(), (QStringList{"Beta", "Zeta", "alpha"}));
}

TEST_F(StoreTest, GroupsForeignLittersAndRemarksThroughTheStore)
{
    // The facade's groups are reached only after the database is opened.
    store().openDatabase();
    ZUCHTGRUPPE_ g;
    g.bez = "Rex";
    g.colours = {"rot", "weiß"};
    const QString id = store().breeding().addZuchtgruppe(g);
    EXPECT_EQ(store().breeding().getZuchtgruppeByName("Rex").colours, (QStringList{"rot", "weiß"}));
    EXPECT_EQ(store().breeding().getZuchtgruppeNames(), QStringList{"Rex"});
    EXPECT_EQ(store().breeding().getZuchtgruppeIdByName("Rex"), id);
    VERPAARUNG_ litter;
    litter.count = "3";
    const QString foreign = store().breeding().addVerpaarung(litter);
    EXPECT_EQ(store().breeding().getVerpaarung(foreign).count, "3");
    store().breeding().delVerpaarung(foreign);
    EXPECT_TRUE(store().breeding().getVerpaarung(foreign).id.isNull());
    store().husbandry().setBemerkung("1", "Notiz");
    EXPECT_EQ(store().husbandry().getBemerkung("1"), "Notiz");
    // delBemerkung2 reports true for a remark that exists.
    EXPECT_TRUE(store().husbandry().delBemerkung2("1"));
}
