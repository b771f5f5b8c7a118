/*
 * Tests two record groups that share one core. Foreign litters are stored in fwf.dbf under ids "F"
 * plus the FWF_ID counter, and breeding groups in zgf.dbf under the ZGZ_ID counter. For groups the
 * checks cover colour joining, multi-line descriptions, and lookup by simplified designation. Two
 * tests cover counters that name an existing id, and one covers name order. A last test reaches
 * the same records through the store's breeding and husbandry facades.
 */
#include "OwnCoreFixture.h"
#include "StoreBreeding.h"
#include "StoreHusbandry.h"

#include "VERPAARUNG_.h"
#include "VerpaarungRecords.h"
#include "ZUCHTGRUPPE_.h"
#include "ZuchtgruppeRecords.h"

namespace {

class ZuchtgruppeTest : public OwnCoreTest
{
protected:
    // Rows an independent reader sees: live ones and those only marked deleted.
    QString liveAndDeleted(const QString &table)
    {
        // Prints the live and deleted record counts separated by a blank, for example "1 0".
        return python(QStringLiteral("from dbfread import DBF\nt = DBF('%1')\nprint(len(list(t.records)), "
                                     "len(list(t.deleted)))")
                          .arg(file(table)))
            .trimmed();
    }

    static ZUCHTGRUPPE_ group(const QString &name, const QStringList &colours = {})
    {
        ZUCHTGRUPPE_ g;
        g.bez = name;
        g.fell = "Glatthaar";
        g.colours = colours;
        return g;
    }

    // Both record groups work on the fixture's m_core, which the base class creates before these
    // members are initialised.
    VerpaarungRecords m_litters{m_core};
    ZuchtgruppeRecords m_groups{m_core};
};

} // namespace

TEST_F(ZuchtgruppeTest, TheFirstForeignLitterIsF1AndReadsBackWithoutDate)
{
    VERPAARUNG_ litter;
    litter.count = "4";
    // The first foreign litter gets "F1", and the counter moves to "2".
    EXPECT_EQ(m_litters.add(litter), "F1");
    EXPECT_EQ(m_core.info("FWF_ID"), "2");
    const VERPAARUNG_ read = m_litters.get("F1");
    EXPECT_EQ(read, (VERPAARUNG_{"F1", "", "4"}));
    // An undated litter reads back with an empty date text, not a null one.
    EXPECT_FALSE(read.dateText.isNull());

    litter.dateText = "05.04.2024";
    EXPECT_EQ(m_litters.add(litter), "F2");
    // The date is stored in ISO form and read back as "05.04.2024".
    EXPECT_EQ(dbfRows("fwf.dbf", {"ID", "DATE", "COUNT"}), (QStringList{"F1||4", "F2|2024-04-05|4"}));
    EXPECT_EQ(m_litters.get("F2").dateText, "05.04.2024");
}

TEST_F(ZuchtgruppeTest, ACounterNamingAnExistingForeignLitterGivesAFreeId)
{
    m_litters.add(VERPAARUNG_());
    m_core.setInfo("FWF_ID", "1");
    // The counter at 1 names the existing F1, so add() returns "F11" instead.
    EXPECT_EQ(m_litters.add(VERPAARUNG_()), "F11");
}

TEST_F(ZuchtgruppeTest, ADeletedForeignLitterIsGoneFromTheFile)
{
    m_litters.add(VERPAARUNG_());
    m_litters.add(VERPAARUNG_());
    m_litters.del("F1");
    EXPECT_EQ(m_litters.get("F1"), VERPAARUNG_());
    // The deleted litter leaves no row that is only marked deleted, and F2 stays readable.
    EXPECT_EQ(liveAndDeleted("fwf.dbf"), "1 0");
    EXPECT_EQ(m_litters.get("F2").id, "F2");
}

TEST_F(ZuchtgruppeTest, ColoursRoundTripJoinedBySectionSigns)
{
    const QString id = m_groups.add(group("Rosetten", {"a", "b"}));
    m_groups.add(group("Glatt"));
    EXPECT_EQ(dbfRows("zgf.dbf", {"ID", "BEZ", "FELL", "COLOR"}),
              (QStringList{id + "|Rosetten|Glatthaar|a\u00A7\u00A7\u00A7b", "2|Glatt|Glatthaar|"}));
    EXPECT_EQ(m_groups.byName("Rosetten").colours, (QStringList{"a", "b"}));
    EXPECT_TRUE(m_groups.byName("Glatt").colours.isEmpty());
}

TEST_F(ZuchtgruppeTest, AMultiLineDescriptionReadsBackAsStored)
{
    ZUCHTGRUPPE_ g = group("Rosetten");
    // CR LF, the trailing newline and the doubled blank all survive unchanged, unlike
    // designations, which lookups compare simplified.
    g.description = "Zeile eins\r\nZeile  zwei\n";
    const QString id = m_groups.add(g);
    EXPECT_EQ(m_groups.byName("Rosetten"),
              (ZUCHTGRUPPE_{id, "Rosetten", "Glatthaar", "Zeile eins\r\nZeile  zwei\n", {}}));
    EXPECT_EQ(m_groups.byName("Lang"), ZUCHTGRUPPE_());
}

// The lists show designations simplified; such a name finds, names and deletes its group.
TEST_F(ZuchtgruppeTest, ADesignationWithBlanksIsFoundAsTheListsShowIt)
{
    const QString other = m_groups.add(group("Rex"));
    const QString id = m_groups.add(group(" Glatt  und  rot "));
    // names() returns simplified designations in stored-byte order. The simplified form finds,
    // names and deletes the group, while a prefix such as "Glatt" finds nothing.
    EXPECT_EQ(m_groups.names(), (QStringList{"Glatt und rot", "Rex"}));
    EXPECT_EQ(m_groups.byName("Glatt und rot").id, id);
    EXPECT_EQ(m_groups.idByName("Glatt und rot"), id);
    EXPECT_TRUE(m_groups.idByName("Glatt").isNull());
    m_groups.del("Glatt und rot");
    EXPECT_TRUE(m_groups.name(id).isNull());
    EXPECT_EQ(m_groups.name(other), "Rex");
}

TEST_F(ZuchtgruppeTest, AGroupIsChangedByIdAndDeletedByName)
{
    const QString id = m_groups.add(group("Rosetten", {"a"}));
    ZUCHTGRUPPE_ changed = group("Rex", {"c"});
    changed.id = id;
    // mod() matches by id. The second call, with id 9, changes nothing and appends no "Nie" row.
    m_groups.mod(changed);
    changed.id = "9";
    changed.bez = "Nie";
    m_groups.mod(changed);
    EXPECT_EQ(m_groups.name(id), "Rex");
    EXPECT_EQ(m_groups.idByName("Rex"), id);
    EXPECT_TRUE(m_groups.idByName("Nie").isNull());
    // Deleting by the new name removes the row from the file outright.
    m_groups.del("Rex");
    EXPECT_TRUE(m_groups.name(id).isNull());
    EXPECT_TRUE(dbfRows("zgf.dbf", {"ID"}).isEmpty());
}

TEST_F(ZuchtgruppeTest, ACounterNamingAnExistingGroupJumpsPastTheRecordCount)
{
    m_groups.add(group("a"));
    m_groups.add(group("b"));
    // The counter at 2 names an existing group, so the add takes "12" and the counter moves to
    // "13".
    m_core.setInfo("ZGZ_ID", "2");
    EXPECT_EQ(m_groups.add(group("c")), "12");
    EXPECT_EQ(m_core.info("ZGZ_ID"), "13");
}

TEST_F(ZuchtgruppeTest, NamesFollowTheStoredBytesUpperCaseFirst)
{
    m_groups.add(group("alpha"));
    m_groups.add(group("Zeta"));
    m_groups.add(group("Beta"));
    // The order follows the stored bytes, so upper-case names come before lower-case ones.
    EXPECT_EQ(m_groups.names(), (QStringList{"Beta", "Zeta", "alpha"}));
}

TEST_F(StoreTest, GroupsForeignLittersAndRemarksThroughTheStore)
{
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
    // A remark set for id "1" reads back, and delBemerkung2() reports true when it removes it.
    store().husbandry().setBemerkung("1", "Notiz");
    EXPECT_EQ(store().husbandry().getBemerkung("1"), "Notiz");
    EXPECT_TRUE(store().husbandry().delBemerkung2("1"));
}
