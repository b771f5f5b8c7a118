/*
 * Tests the young animals of a litter in litanim.dbf, their colour rows in litcolbas.dbf and
 * litter texts in littername.dbf, through the store's litters group. SetUp adds litter 1 and
 * buyers 4 and 5; young keys are the litter key, j and a number. Reads fill derived members such
 * as the buyer's name, parsed dates, the species and colour texts, while writes store buyer keys
 * and ISO-form dates. Changes mostly keep fields the caller leaves null or empty, but the tests
 * show where they do not. Picture paths and gene-code texts depend on the picture folder and a
 * program setting.
 */
#include "StoreLitters.h"
#include "WurfFixture.h"

#include "ABGABE_.h"
#include "COLORDATA_.h"
#include "COLOR_.h"
#include "TOD_.h"
#include "WURFTEXT_.h"
#include "AppPaths.h"
#include "ProgramSettings.h"
#include "JUNGTIER_.h"

#include <QDir>
#include <QFile>

namespace {
class JungtierTest : public WurfTest
{
protected:
    void SetUp() override
    {
        WurfTest::SetUp();
        // The first litter gets key 1, which every young here names as its litter; its parents are
        // 3 and 4.
        ASSERT_EQ(addLitter("3", "4", "01.03.2024"), "1");
        addBuyer("4", "Meier Hans");
        addBuyer("5", "Schulz");
    }

    // Gives the named fields of each row in litanim.dbf, joined by |.
    QStringList youngRow(const QStringList &fields) const { return storedRows("litanim.dbf", fields); }
};
} // namespace

TEST_F(JungtierTest, YoungReadsBackSlotBySlot)
{
    JUNGTIER_ young;
    young.wid = "1";
    young.tid = "1j1";
    young.name = "  Flocke   vom  Hof ";
    young.sex = "weiblich";
    young.colorAdd = "Zusatz";
    young.ex1 = "02.03.2024";
    young.ex3 = "40 Euro";
    young.remark = "ruhig";
    young.abnehmer = "4";
    young.birthText = "01.03.2024";
    young.sid = "77";
    store().litters().addJungtier(young);

    const JUNGTIER_ read = store().litters().getJungtier("1j1");
    // Keys come back padded to seven, tid stays null, the name is simplified, the default species
    // is filled and the buyer key 4 is replaced by the buyer's name.
    EXPECT_EQ(read.wid, "1      ");
    EXPECT_TRUE(read.tid.isNull());
    EXPECT_EQ(read.name, "Flocke vom Hof");
    EXPECT_EQ(read.species, "Cavia aperea f. porcellus");
    EXPECT_EQ(read.ex1, "02.03.2024");
    EXPECT_EQ(read.ex3, "40 Euro");
    EXPECT_EQ(read.remark, "ruhig");
    EXPECT_EQ(read.abnehmer, "Meier Hans");
    EXPECT_EQ(read.birthText, "01.03.2024");
    EXPECT_EQ(read.birth, QDate(2024, 3, 1));
    // Empty hand-over and death texts leave invalid dates.
    EXPECT_EQ(read.handOverText, "");
    EXPECT_EQ(read.deathText, "");
    EXPECT_FALSE(read.handOver.isValid());
    EXPECT_FALSE(read.death.isValid());
    EXPECT_EQ(read.sid, "77     ");
    // The row keeps the buyer key and the birth date in ISO form.
    EXPECT_EQ(youngRow({"TID", "ABNEHMER", "GEB", "ART", "COLOR", "CODE"}),
              QStringList({"1j1|4|2024-03-01|3||"}));
    // An unknown young gives a default record.
    EXPECT_EQ(store().litters().getJungtier("1j9"), JUNGTIER_());
}

TEST_F(JungtierTest, RewritingAReadYoungKeepsItsBuyer)
{
    addYoung("1", "1", "Flocke", "weiblich", QString(), "4");
    JUNGTIER_ young = store().litters().getJungtier("1j1");
    ASSERT_EQ(young.abnehmer, "Meier Hans");
    young.name = "Schneeflocke";
    store().litters().modJungtier("1j1", young);
    // Writing back the read young stores the buyer key 4, not the name it read, and a young with a
    // buyer is not available.
    EXPECT_EQ(youngRow({"NAME", "ABNEHMER"}), QStringList({"Schneeflocke|4"}));
    EXPECT_TRUE(store().litters().getVerfuegbareJungtierIds().isEmpty());

    young.abnehmer = "5"; // a buyer key given on purpose is stored
    store().litters().modJungtier("1j1", young);
    EXPECT_EQ(youngRow({"ABNEHMER"}), QStringList({"5"}));
    // A null buyer clears the stored one.
    young.abnehmer = QString();
    store().litters().modJungtier("1j1", young);
    EXPECT_EQ(youngRow({"NAME", "ABNEHMER"}), QStringList({"Schneeflocke|"}));
}

TEST_F(JungtierTest, ChangingAYoungKeepsOnlyTheFieldsItLeavesNull)
{
    JUNGTIER_ young;
    young.wid = "1";
    young.tid = "1j1";
    young.name = "Flocke";
    young.ex1 = "02.03.2024";
    young.deathText = "05.03.2024";
    store().litters().addJungtier(young);

    JUNGTIER_ change;
    change.sex = "männlich";
    // With only the sex set, modJungtier blanks name and death date but keeps EX1.
    store().litters().modJungtier("1j1", change);
    EXPECT_EQ(youngRow({"NAME", "SEX", "EX1", "TODAM"}), QStringList({"|männlich|02.03.2024|"}));

    change.name = "Max";
    store().litters().modJungtierFromStamm("1j1", change);
    // modJungtierFromStamm writes the name and keeps sex and EX1; for the unknown 1j7 it adds no
    // row.
    store().litters().modJungtierFromStamm("1j7", change);
    EXPECT_EQ(youngRow({"TID", "NAME", "SEX", "EX1"}), QStringList({"1j1|Max|männlich|02.03.2024"}));
}

TEST_F(JungtierTest, HandOverDeathCageAndStockAreSingleWrites)
{
    JUNGTIER_ young;
    young.wid = "1";
    young.tid = "1j1";
    young.ex3 = "40";
    young.remark = "alt";
    store().litters().addJungtier(young);

    ABGABE_ handOver;
    handOver.buyer = "5";
    handOver.dateText = "10.05.2024";
    handOver.price = "";
    handOver.remark = "";
    // Empty price and remark leave EX3 and the remark as they were, while buyer and ISO date are
    // written.
    store().litters().setJungtierAbgabe("1j1", handOver);
    EXPECT_EQ(youngRow({"ABNEHMER", "ABAM", "EX3"}), QStringList({"5|2024-05-10|40"}));
    EXPECT_EQ(store().litters().getJungtier("1j1").remark, "alt");
    EXPECT_EQ(store().litters().getJungtierIdsByAbnehmer("5"), QStringList({"1j1    "}));
    EXPECT_EQ(store().litters().countAbgabenOfAbnehmer("5"), 1);

    // Clearing the hand-over blanks buyer, date, EX3 and remark, so buyer 5 counts no hand-over
    // afterwards.
    store().litters().clearJungtierAbgabe("1j1");
    EXPECT_EQ(youngRow({"ABNEHMER", "ABAM", "EX3"}), QStringList({"||"}));
    EXPECT_EQ(store().litters().getJungtier("1j1").remark, "");

    store().litters().setJungtierBecken("1j1", "5");
    store().litters().setJungtierTod("1j1", TOD_{"x", "12.05.2024", "Totgeburt", QDate()});
    store().litters().setJungtierStamm("1j1", "88", "Max");
    store().litters().setJungtierEx2("1j1", "11.05.2024");
    store().litters().setJungtierCode("1j1", "12.05.2024");
    // The cage goes into ART with a B prefix; death stores its ISO date and cause; the stock link
    // stores key and name; EX2 and CODE take the text as given.
    EXPECT_EQ(youngRow({"ART", "TODAM", "URSACHE", "SID", "NAME", "EX2", "CODE"}),
              QStringList({"B5|2024-05-12|Totgeburt|88|Max|11.05.2024|12.05.2024"}));
    EXPECT_EQ(store().litters().countAbgabenOfAbnehmer("5"), 0);
}

TEST_F(JungtierTest, ParentsOfAYoungComeFromItsLitter)
{
    addYoung("1", "1", "Flocke", "weiblich");
    addYoung("2", "1", "Waise", "weiblich");
    // The parents and date come from the young's litter; litter 2 does not exist and 1j9 has no
    // row, so both give an empty list.
    EXPECT_EQ(store().litters().getJungtierEltern("1j1"), QStringList({"3", "4", "01.03.2024"}));
    EXPECT_TRUE(store().litters().getJungtierEltern("2j1").isEmpty());
    EXPECT_TRUE(store().litters().getJungtierEltern("1j9").isEmpty());
}

TEST_F(JungtierTest, AvailableYoungIgnoreBuyersThatNoLongerExist)
{
    addYoung("1", "1", "Frei", "weiblich");
    addYoung("1", "2", "Verkauft", "weiblich", QString(), "4");
    addYoung("1", "3", "", "weiblich", QString(), "9"); // buyer 9 was deleted
    addYoung("1", "4", "Tot", "weiblich", "Totgeburt");
    addYoung("1", "5", "Im Stamm", "weiblich");
    store().litters().setJungtierStamm("1j5", "12", "Im Stamm");

    // A young counts as available without a buyer or with a buyer key not among the buyers, and
    // without death or stock link; 1j3 is listed though its buyer 9 is gone.
    EXPECT_EQ(store().litters().getVerfuegbareJungtierIds(), QStringList({"1j1    ", "1j3    "}));
    // The texts list sold young too but not dead or stocked ones, and a young without a name shows
    // as "namenlos" in quotes.
    EXPECT_EQ(store().litters().getVerfuegbareJungtierTexts(),
              QStringList({"1j1 - Frei", "1j2 - Verkauft", "1j3 - \"namenlos\""}));
}

TEST_F(JungtierTest, YearListsAreSortedWithoutBlanks)
{
    for (const auto &[number, handOver, death] :
         {std::tuple{"1", "01.02.2024", ""}, std::tuple{"2", "01.02.2022", "03.03.2023"},
          std::tuple{"3", "", ""}, std::tuple{"4", "05.05.2024", "06.06.2023"}}) {
        JUNGTIER_ young;
        young.wid = "1";
        young.tid = QStringLiteral("1j") + number;
        young.handOverText = handOver;
        young.deathText = death;
        young.ex1 = QString::fromLatin1(number) == "3" ? "01.03.2024" : "";
        store().litters().addJungtier(young);
    }
    // Years come from hand-over and death dates, sorted, each once, with blank dates skipped: two
    // deaths in 2023 give one entry.
    EXPECT_EQ(store().litters().getJungtierAbgabeJahre(), QList<int>({2022, 2024}));
    EXPECT_EQ(store().litters().getJungtierTodJahre(), QList<int>({2023}));
    // Each non-empty EX1 is joined by $$$ to the padded young key.
    EXPECT_EQ(store().litters().getJungtierEx1List(), QStringList({"01.03.2024$$$1j3    "}));
}

TEST_F(JungtierTest, ColourRowsSubstituteAnUnknownColourAndNeedABreed)
{
    store().litters().addJungtierColor("1j1", COLOR_{"", QString(), "Rex", "Dalmatiner", "aa", "ChCh", "z1", "", "", "", ""});
    store().litters().addJungtierColor("1j2", COLOR_{"", "rot", QString(), "Dalmatiner", "aa", "ChCh", "", "", "", "", ""});
    store().litters().modJungtierColor("1j3", COLOR_{"", QString(), "Rex", "", "", "", "", "", "", "", ""});
    // A null colour is stored as unbekannt; with a null breed only the colour is written;
    // modJungtierColor on the missing 1j3 appends a row.
    EXPECT_EQ(storedRows("litcolbas.dbf", {"ID", "FARBE", "RASSE", "ZEICHNUNG", "FCODE", "RCODE", "ZCODE"}),
              QStringList({"1j1|unbekannt|Rex|Dalmatiner|aa|ChCh|z1", "1j2|rot|||||", "1j3|unbekannt|Rex||||"}));

    store().litters().modJungtierColor("1j1", COLOR_{"", QString(), "Rex", "", "", "", "", "", "", "", ""});
    const COLORDATA_ colour = store().litters().getJungtierColor("1j1");
    // A stored unbekannt reads back as an empty colour, and the skin codes default to SkSk BdBd.
    EXPECT_EQ(colour.farbe, "");
    EXPECT_EQ(colour.rasse, "Rex");
    EXPECT_EQ(colour.id, "1j1");
    EXPECT_EQ(colour.skin, "SkSk BdBd");
    EXPECT_EQ(store().litters().getJungtierColor("1j9"), COLORDATA_());

    EXPECT_TRUE(store().litters().delJungtierColor("1j2"));
    // Deleting returns false once the row is gone.
    EXPECT_FALSE(store().litters().delJungtierColor("1j2"));
    EXPECT_EQ(storedRows("litcolbas.dbf", {"ID"}), QStringList({"1j1", "1j3"}));
}

TEST_F(JungtierTest, StoredPicturePathsResolveToThePictureFolder)
{
    const QString existing = folder() + "schon-da.jpg";
    QFile(existing).open(QIODevice::WriteOnly);
    store().litters().addWurfText(WURFTEXT_{"1", "A-Wurf", QString(), "C:\\x\\pix\\a.jpg", QString()});
    store().litters().addWurfText(WURFTEXT_{"1j1", QString(), QString(), "/alt/bilder/b.png", QString()});
    store().litters().addWurfText(WURFTEXT_{"1j2", QString(), QString(), existing, QString()});
    store().litters().addWurfText(WURFTEXT_{"1j3", QString(), QString(), "c.jpg", QString()});

    const QString pix = QDir(AppPaths::instance().pixDir()).absolutePath() + "/";
    // A stored path to no existing file is reduced to its file name in the picture folder; an
    // existing file keeps its path, a bare name gets the folder prepended.
    EXPECT_EQ(store().litters().getWurfText("1").picture, pix + "a.jpg");
    EXPECT_EQ(store().litters().getWurfText("1j1").picture, pix + "b.png");
    EXPECT_EQ(store().litters().getWurfText("1j2").picture, existing);
    EXPECT_EQ(store().litters().getWurfText("1j3").picture, pix + "c.jpg");
    EXPECT_EQ(store().litters().getWurfText("9"), WURFTEXT_());
}

TEST_F(JungtierTest, LitterTextChangesKeepNullFieldsButNotTheDesignation)
{
    store().litters().addWurfText(WURFTEXT_{"1", "A-Wurf", "erste Bemerkung", "a.jpg", "frei"});
    // modWurfText with every member null keeps remark and T2 but blanks the designation.
    store().litters().modWurfText(WURFTEXT_{"1", QString(), QString(), QString(), QString()});
    WURFTEXT_ text = store().litters().getWurfText("1");
    EXPECT_EQ(text.bez, "");
    EXPECT_EQ(text.remark, "erste Bemerkung");
    EXPECT_EQ(text.t2, "frei");

    store().litters().setWurfBemerkung("1", "neu", "");
    store().litters().setWurfBemerkung("1j1", "Foto", "b.jpg");
    // setWurfBemerkung writes the remark into MEM and the picture into T1, blanking T1 for litter
    // 1 and adding a row for 1j1.
    EXPECT_EQ(storedRows("littername.dbf", {"ID", "BEZ", "T1", "T2", "MEM"}),
              QStringList({"1|||frei|neu", "1j1||b.jpg||Foto"}));
}

TEST_F(JungtierTest, GeneCodeTextIsReducedOnlyWhereTheSettingAsks)
{
    const QString breed = "ChCh FzFz LL lulu MM rhrh RxRx SnSn stst";
    const QString colour = "Aa BB CC EE PP rnrn SS";
    addYoung("1", "1", "Flocke", "weiblich");
    store().litters().addJungtierColor("1j1", COLOR_{"", "agouti", "Glatthaar", "", colour, breed, "", "", "", "", ""});
    const QString full = ObjectDataStore::getColorCodesText(breed, colour, "SkSk BdBd");
    ASSERT_NE(full, ObjectDataStore::getColorCodesTextAlt(breed, colour, "SkSk BdBd"));

    // With setting 150 at 1 getJungtierColor gives the Alt code text, getJungtierColorPlain the
    // full one; at 0 both give the full text.
    ProgramSettings::instance().writeInt(150, 1);
    EXPECT_EQ(store().litters().getJungtierColor("1j1").codesText,
              ObjectDataStore::getColorCodesTextAlt(breed, colour, "SkSk BdBd"));
    EXPECT_EQ(store().litters().getJungtierColorPlain("1j1").codesText, full);
    ProgramSettings::instance().writeInt(150, 0);
    EXPECT_EQ(store().litters().getJungtierColor("1j1").codesText, full);
    // The names text is breed, comma, blank and colour, then a trailing blank; getJungtier's
    // colour codes are the full text.
    EXPECT_EQ(store().litters().getJungtierColor("1j1").namesText, "Glatthaar, agouti ");
    EXPECT_EQ(store().litters().getJungtier("1j1").colorCodes, full);
}
