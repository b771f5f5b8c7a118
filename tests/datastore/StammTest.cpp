/*
 * Drives the animal stock through the store fixture and checks what lands in the basis table and
 * its neighbouring tables. Animals are built with the fixture's animal() and colour() helpers,
 * added with add() or addWithColour(), and then read back three ways: through stock() getters,
 * through storedRows() on the open store, or through dbfRows() on the files once the database is
 * closed. Numeric field codes select single columns for getStammField and setStammField. Setting
 * 78 holds a studbook rule, which only an exactly matching proposed number advances.
 * ObjectDataStoreTestAccess appends raw rows and inspects the selected index tags.
 */
#include "StammFixture.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"
#include "StorePedigree.h"
#include "StoreStock.h"

#include "ABSTAMMUNG_.h"
#include "STAMMEXTRA_.h"
#include "AppPaths.h"
#include "ProgramSettings.h"
#include "StudbookRule.h"
#include "COLOR_.h"
#include "ELTERN_.h"
#include "HERKUNFT_.h"
#include "STAMMTIER_.h"

using Id = ObjectDataStore::TableId;

namespace {

// One row of the status table: what is passed to animal() and what the STATUS and COLOR columns
// must then hold.
struct StatusCase
{
    // Used both as the gtest case suffix and by PrintTo.
    const char *name;
    const char *status; // nullptr: not given
    // -1 means no sub-status is passed.
    int subStatus;
    // Expected STATUS text; with no status passed the tests expect "0".
    const char *storedStatus;
    // Expected COLOR text, the column that holds the sub-status.
    const char *storedSubStatus;
};

// gtest calls this overload to print the parameter in failure messages, so a failure shows the
// case name instead of raw bytes.
void PrintTo(const StatusCase &c, std::ostream *out)
{
    *out << c.name;
}

// Joins the stock fixture with gtest's parameter interface so each StatusCase runs on a fresh
// store.
class NewAnimalStatus : public StammTest, public ::testing::WithParamInterface<StatusCase>
{
};

} // namespace

TEST_P(NewAnimalStatus, StoresStatusAndSubStatus)
{
    const StatusCase &c = GetParam();
    // A null status is passed as a null QString so the store sees "not given" rather than an empty
    // status.
    STAMMTIER_ a = animal("Flocke", "weiblich", c.status ? QString(c.status) : QString(), c.subStatus);
    ASSERT_EQ(add(a), "1");
    EXPECT_EQ(storedRows("basis.dbf", {"STATUS", "COLOR"}),
              QStringList{QString("%1|%2").arg(c.storedStatus, c.storedSubStatus)});
}

// The cases show the defaults: without a status, or with status "0", a missing sub-status is
// stored as 3; a passed sub-status is dropped when no status is given ("NoStatusWithSub" still
// stores 3); a non-standard status without a sub-status stores -1. The lambda names each instance
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Combinations, NewAnimalStatus,
    ::testing::Values(StatusCase{"NoStatus", nullptr, -1, "0", "3"}, StatusCase{"NoStatusWithSub", nullptr, 5, "0", "3"},
                      StatusCase{"StandardWithoutSub", "0", -1, "0", "3"},
                      StatusCase{"StandardWithSub", "0", 5, "0", "5"},
                      StatusCase{"ForSaleWithoutSub", "5", -1, "5", "-1"},
                      StatusCase{"BreedingWithSub", "1", 4, "1", "4"}),
    [](const auto &info) { return std::string(info.param.name); });

// The name's runs of spaces are collapsed and trimmed, and the birth text "17.05.2023" is stored
// as "2023-05-17". SPECIES, PIX and EYES are not taken from the record: they come back as 3,
// "-1,-1" and blank although "9", a picture path and "rot" were passed.
TEST_F(StammTest, NewAnimalRowHoldsWhatWasPassedAndTheFixedColumns)
{
    STAMMTIER_ a = animal("  Flocke   vom  Hof ", "weiblich");
    a.clan = "Vom Hof";
    a.linie = "3";
    a.birthText = "17.05.2023";
    a.herkunft = "1";
    a.species = "9";
    a.picture = "/tmp/x.jpg";
    a.becken = "4";
    a.zl = "z7";
    a.wid = "12j3";
    a.eyes = "rot";
    a.code = "ZB 1";
    EXPECT_EQ(add(a), "1");
    // The counter moves to one past the key just handed out.
    EXPECT_EQ(store().info().getInfo("BASE_ID"), "2");
    EXPECT_EQ(storedRows("basis.dbf", {"ID", "NAME", "CLAN", "LINIE", "SEX", "BIRTH", "HERKUNFT", "SPECIES", "PIX",
                                       "BECKEN", "ZL", "CODE", "EYES", "WID"}),
              QStringList{"1|Flocke vom Hof|Vom Hof|3|weiblich|2023-05-17|1|3|-1,-1|4|z7|ZB 1||12j3"});
}

TEST_F(StammTest, AbsentSlotsLeaveTheirColumnsBlank)
{
    // A default-constructed record still gets key "1" and leaves the text columns empty.
    EXPECT_EQ(add(STAMMTIER_()), "1");
    EXPECT_EQ(storedRows("basis.dbf", {"NAME", "SEX", "BIRTH", "CLAN", "CODE"}), QStringList{"||||"});
}

TEST_F(StammTest, TakenCounterKeyStillGivesAFreeKeyAndTheCounterFollowsIt)
{
    add(animal("A", "weiblich"));
    add(animal("B", "weiblich"));
    // The counter is forced back onto key 1, which is already taken; add must skip keys 1 and 2
    // and then set the counter to one past the key it used.
    store().info().setInfo("BASE_ID", "1");
    const QString key = add(animal("C", "weiblich"));
    EXPECT_NE(key, "1");
    EXPECT_NE(key, "2");
    EXPECT_EQ(store().stock().getStammtier(key).name, "C");
    EXPECT_EQ(store().info().getInfo("BASE_ID"), QString::number(key.toInt() + 1));
}

// Setting 78 holds the studbook rule. Expanded for number 1 and a 2021 birth date it proposes
// "ZB-7/21". A typed number that differs ("ZB-9/21") or no number at all leaves the rule
// unchanged; only adding with exactly the proposed number advances the counter inside the rule
// from 7 to 8.
TEST_F(StammTest, OnlyTheProposedStudbookNumberAdvancesTheRule)
{
    ProgramSettings &settings = ProgramSettings::instance();
    const QString rule = "ZB-<123:7#0>/<geb:yy>";
    settings.writeString(78, rule);
    const QDate birth(2021, 3, 4);
    const QString proposed = expandZBRule(rule, 1, birth);
    ASSERT_EQ(proposed, "ZB-7/21");

    STAMMTIER_ typed = animal("Frei", "weiblich");
    typed.birth = birth;
    typed.code = "ZB-9/21";
    add(typed);
    EXPECT_EQ(settings.readString(78), rule);

    STAMMTIER_ unnumbered = animal("Ohne", "weiblich");
    unnumbered.birth = birth;
    add(unnumbered);
    EXPECT_EQ(settings.readString(78), rule);

    STAMMTIER_ numbered = animal("Regel", "weiblich");
    numbered.birth = birth;
    numbered.code = proposed;
    const QString key = add(numbered);
    EXPECT_EQ(settings.readString(78), advanceZBRule(rule, true));
    EXPECT_EQ(settings.readString(78), "ZB-<123:8#0>/<geb:yy>");
    // The animal keeps the number it was given, not the advanced one.
    EXPECT_EQ(store().stock().getStammCode(key), "ZB-7/21");
}

// The proposed number is compared against the rule expanded with the birth date being saved. After
// the birth is changed to 2019, "7-2019" matches and advances the rule to 8. The next proposal
// would then be "8-2019", so "8-2020" does not match and the rule stays.
TEST_F(StammTest, OverwritingWithTheProposedNumberAdvancesTheRuleByTheNewBirthDate)
{
    ProgramSettings &settings = ProgramSettings::instance();
    settings.writeString(78, "<123:7#0>-<geb:yyyy>");
    STAMMTIER_ a = animal("Flocke", "weiblich");
    a.id = add(a);
    a.birthText = "01.02.2019";
    a.code = "7-2019";
    store().stock().modStammtier(a, COLOR_());
    EXPECT_EQ(settings.readString(78), "<123:8#0>-<geb:yyyy>");
    a.code = "8-2020";
    store().stock().modStammtier(a, COLOR_());
    EXPECT_EQ(settings.readString(78), "<123:8#0>-<geb:yyyy>");
}

// Reading collapses the clan's spacing (" Vom   Hof" becomes "Vom Hof") and fills both birthText
// and the parsed QDate.
TEST_F(StammTest, ReadAnimalComesBackSimplifiedWithItsBirthDate)
{
    STAMMTIER_ a = animal("Flocke", "weiblich", "0", 5);
    a.clan = " Vom   Hof";
    a.birthText = "17.05.2023";
    a.zl = "z7";
    a.code = "ZB 1";
    a.becken = "4";
    const QString key = add(a);
    const STAMMTIER_ read = store().stock().getStammtier(key);
    EXPECT_EQ(read.id, "1");
    EXPECT_EQ(read.name, "Flocke");
    EXPECT_EQ(read.clan, "Vom Hof");
    EXPECT_EQ(read.birthText, "17.05.2023");
    EXPECT_EQ(read.birth, QDate(2023, 5, 17));
    EXPECT_EQ(read.status, "0");
    EXPECT_EQ(read.subStatus, 5);
    EXPECT_EQ(read.zl, "z7");
    EXPECT_EQ(read.code, "ZB 1");
    EXPECT_TRUE(read.becken.isNull()) << "the cage is read with its field code";
    // Species is left null on read although the stored column holds 3.
    EXPECT_TRUE(read.species.isNull());
    EXPECT_TRUE(read.picture.isNull()) << "no photo row matches the default choice";
}

// A key with no row reads as id "nf" with null texts and sub-status -1. The code getter returns an
// empty, non-null string, and no warning is raised.
TEST_F(StammTest, AbsentAnimalReadsAsNotFound)
{
    add(animal("Flocke", "weiblich"));
    const STAMMTIER_ read = store().stock().getStammtier("2");
    EXPECT_EQ(read.id, "nf");
    EXPECT_TRUE(read.name.isNull());
    EXPECT_EQ(read.subStatus, -1);
    EXPECT_EQ(store().stock().getStammSubStatus("2"), -1);
    EXPECT_EQ(store().stock().getStammCode("2"), "");
    EXPECT_FALSE(store().stock().getStammCode("2").isNull());
    EXPECT_TRUE(store().stock().getStammPixList("2").isEmpty());
    EXPECT_EQ(store().stock().getStammAbstammungRecord("2"), ABSTAMMUNG_());
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

// Maps field codes to columns: 1 name, 3 line, 4 sex, 5 birth text in dd.MM.yyyy, 6 origin, 7
// species (3 from the fixed column), 9 status, 13 eyes, 14 cage, 15 ZL, 20 WID.
TEST_F(StammTest, FieldCodesReadTheirColumns)
{
    STAMMTIER_ a = animal("Flocke", "weiblich", "5");
    a.linie = "L1";
    a.birthText = "03.04.2022";
    a.herkunft = "1";
    a.becken = "4";
    a.zl = "z7";
    a.wid = "9j1";
    const QString key = add(a);
    // Eyes are written separately because add stores them blank.
    store().stock().setStammField(key, "rot", 13);
    const std::pair<int, QString> expected[] = {{1, "Flocke"}, {3, "L1"}, {4, "weiblich"}, {5, "03.04.2022"},
                                                {6, "1"},      {7, "3"},  {9, "5"},        {13, "rot"},
                                                {14, "4"},     {15, "z7"}, {20, "9j1"}};
    for (const auto &[code, text] : expected)
        EXPECT_EQ(store().stock().getStammField(key, code), text) << "code " << code;
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

// Codes 0, 2, 8, 12, 16 and 21 are not readable and each one raises exactly one warning with its
// code. Codes 8 and 21 can be written but not read.
TEST_F(StammTest, UnknownReadingCodeIsReportedOnceAndGivesNull)
{
    const QString key = add(animal("Flocke", "weiblich"));
    for (const int code : {0, 2, 8, 12, 16, 21}) {
        m_reporter.warnings.clear();
        EXPECT_TRUE(store().stock().getStammField(key, code).isNull()) << code;
        EXPECT_EQ(m_reporter.warnings,
                  QStringList{QString("Fehler: Fehler beim Lesen eines Stammeintrags:<p>Fehlercode %1").arg(code)});
    }
    m_reporter.warnings.clear();
    // For an absent key even an unknown code returns null without a warning, so the lookup of the
    // row comes before the code check.
    EXPECT_TRUE(store().stock().getStammField("77", 2).isNull());
    EXPECT_TRUE(store().stock().getStammField("77", 1).isNull());
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << "an absent animal is no error";
}

// Codes 10 and 11 read the colour row; with none, both an existing and an absent animal give an
// empty, non-null text.
TEST_F(StammTest, ColourCodesWithoutColourRowGiveAnEmptyText)
{
    const QString key = add(animal("Flocke", "weiblich"));
    ASSERT_TRUE(store().stock().delStammColor(key)) << "every new animal gets a colour row";
    for (const QString &id : {key, QString("77")}) {
        for (const int code : {10, 11}) {
            const QString text = store().stock().getStammField(id, code);
            EXPECT_TRUE(text.isEmpty() && !text.isNull()) << id.toStdString() << " " << code;
        }
    }
}

TEST_F(StammTest, FieldCodesWriteTheirColumnsAsPassed)
{
    const QString key = add(animal("Flocke", "weiblich", "0", 3));
    // Code 5 takes dd.MM.yyyy text and stores ISO "2020-10-09"; code 21 writes the COLOR column,
    // which getStammSubStatus then reads as 4.
    store().stock().setStammField(key, "09.10.2020", 5);
    store().stock().setStammField(key, "4,2", 8);
    store().stock().setStammField(key, "2", 9);
    store().stock().setStammField(key, "blau", 13);
    store().stock().setStammField(key, "c1", 14);
    store().stock().setStammField(key, "z9", 15);
    store().stock().setStammField(key, "4", 21);
    store().stock().setStammLinie(key, "G2");
    // Writing to an absent key does nothing and is not reported.
    store().stock().setStammField("77", "x", 13);
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
    EXPECT_EQ(store().stock().getStammSubStatus(key), 4);
    EXPECT_EQ(store().stock().getStammPixList(key), (QList<int>{4, 2}));
    EXPECT_EQ(storedRows("basis.dbf", {"ID", "BIRTH", "PIX", "STATUS", "EYES", "BECKEN", "ZL", "COLOR", "LINIE"}),
              QStringList{"1|2020-10-09|4,2|2|blau|c1|z9|4|G2"});
}

// Code 1 can be read but not written. Each rejected code is reported once, and the name stays.
TEST_F(StammTest, UnknownWritingCodeIsReportedAndWritesNothing)
{
    const QString key = add(animal("Flocke", "weiblich"));
    store().stock().setStammField(key, "x", 12);
    store().stock().setStammField(key, "x", 1);
    EXPECT_EQ(m_reporter.warnings,
              (QStringList{"Fehler: Fehler beim Überschreiben eines Stammeintrags:<p>Fehlercode 12",
                           "Fehler: Fehler beim Überschreiben eines Stammeintrags:<p>Fehlercode 1"}));
    EXPECT_EQ(store().stock().getStammField(key, 1), "Flocke");
}

// The PIX column is split at commas and each part turned into an int. A part that is not a number,
// or an empty part, becomes 0 ("x,5" gives 0,5 and "4," gives 4,0); an empty column gives an empty
// list.
TEST_F(StammTest, PictureChoiceListsItsNumbers)
{
    const QString key = add(animal("Flocke", "weiblich"));
    const std::pair<QString, QList<int>> cases[] = {
        {"-1,-1", {-1, -1}}, {"2,1", {2, 1}}, {"3", {3}}, {"", {}}, {"x,5", {0, 5}}, {"4,", {4, 0}}};
    for (const auto &[pix, numbers] : cases) {
        store().stock().setStammField(key, pix, 8);
        EXPECT_EQ(store().stock().getStammPixList(key), numbers) << pix.toStdString();
    }
}

// A modify with only a name and sub-status -1 keeps LINIE, STATUS, the COLOR sub-status, CODE, PIX
// and EYES. It blanks CLAN, BIRTH and SPECIES and collapses the name to "Flocke II".
TEST_F(StammTest, OverwritingKeepsNumberSubStatusLineAndEyes)
{
    STAMMTIER_ a = animal("Flocke", "weiblich", "0", 5);
    a.linie = "G1";
    a.code = "ZB 1";
    a.birthText = "01.01.2020";
    a.id = add(a);
    store().stock().setStammField(a.id, "2,1", 8);
    store().stock().setStammField(a.id, "rot", 13);

    STAMMTIER_ changed;
    changed.id = a.id;
    changed.name = " Flocke  II ";
    changed.subStatus = -1;
    store().stock().modStammtier(changed, COLOR_());
    EXPECT_EQ(storedRows("basis.dbf", {"NAME", "CLAN", "LINIE", "BIRTH", "STATUS", "COLOR", "CODE", "PIX", "EYES",
                                       "SPECIES"}),
              QStringList{"Flocke II||G1||0|5|ZB 1|2,1|rot|"});
}

// The choice of the main picture is lost to no save of the other columns,
// whether the record read back carries the picture's path or not.
TEST_F(StammTest, OverwritingKeepsTheMainPictureChoice)
{
    STAMMTIER_ a = animal("Flocke", "weiblich", "1", 2);
    a.id = add(a);
    store().stock().setStammField(a.id, "2,1", 8);
    // The picture path is set so the save has a value it might be tempted to write into PIX; PIX
    // must still be "2,1".
    a.picture = "/pix/a.jpg";
    a.status = "5";
    a.subStatus = 0;
    a.species = "3";
    // An empty, non-null code is written as empty, replacing nothing else.
    a.code = "";
    store().stock().modStammtier(a, COLOR_());
    EXPECT_EQ(store().stock().getStammPixList(a.id), (QList<int>{2, 1}));
    EXPECT_EQ(store().stock().getStammSubStatus(a.id), 0);
    EXPECT_EQ(store().stock().getStammField(a.id, 9), "5");
    EXPECT_EQ(store().stock().getStammCode(a.id), "");
    // The second save carries no picture path at all.
    a.picture = QString();
    store().stock().modStammtier(a, COLOR_());
    EXPECT_EQ(store().stock().getStammPixList(a.id), (QList<int>{2, 1}));
}

// A damaged or imported folder can hold an ID twice; a save changes both rows.
TEST_F(StammTest, OverwritingChangesEveryRowOfTheId)
{
    const QString first = add(animal("Flocke", "weiblich"));
    add(animal("Anders", "weiblich"));
    // Bypasses add and appends a second basis row with the same ID, so the store holds IDs 1, 2,
    // 1.
    ASSERT_TRUE(ObjectDataStoreTestAccess::append(ObjectDataStore::TableId::Basis, [&](rows::FieldWriter &w) {
        w.text("ID", first).text("NAME", "Doppelt");
    }));
    STAMMTIER_ changed = animal("Neu", "männlich");
    changed.id = first;
    store().stock().modStammtier(changed, COLOR_());
    EXPECT_EQ(storedRows("basis.dbf", {"ID", "NAME", "SEX"}),
              (QStringList{"1|Neu|männlich", "2|Anders|weiblich", "1|Neu|männlich"}));
    EXPECT_TRUE(m_reporter.warnings.isEmpty()) << m_reporter.warnings.join('\n').toStdString();
}

TEST_F(StammTest, OverwritingAnAbsentAnimalChangesNothing)
{
    STAMMTIER_ a = animal("Flocke", "weiblich");
    add(a);
    // Key "2" was never added, so the modify finds no row.
    a.id = "2";
    a.name = "Anders";
    store().stock().modStammtier(a, COLOR_());
    EXPECT_EQ(storedRows("basis.dbf", {"ID", "NAME"}), QStringList{"1|Flocke"});
}

TEST_F(StammTest, DeletingRemovesTheAnimalWithItsAcquisitionColourAndExtras)
{
    const QString keep = addWithColour(animal("Bleibt", "weiblich"), colour("rot", "Rex"));
    const QString gone = addWithColour(animal("Geht", "weiblich"), colour("schwarz", "Rex"));
    for (const QString &key : {keep, gone}) {
        // Each animal gets an acquisition row keyed by T_ID and an origin row keyed by TID, so
        // deletion must find rows through both column names.
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(Id::Originanim, [&](rows::FieldWriter &w) {
            w.text("ID", "o" + key).text("T_ID", key).memo("BEM", "gekauft " + key);
        }));
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(
            Id::Herkaddf, [&](rows::FieldWriter &w) { w.text("ID", "h" + key).text("TID", key); }));
        STAMMEXTRA_ extra;
        extra.id = key;
        extra.chip = "chip" + key;
        store().stock().addStammExtra(extra);
    }
    // Only the first delete of a key succeeds; repeating it, or deleting an absent key, returns
    // false.
    EXPECT_TRUE(store().stock().delStammtier(gone));
    EXPECT_FALSE(store().stock().delStammtier(gone));
    EXPECT_FALSE(store().stock().delStammtier("77"));
    EXPECT_TRUE(store().info().hasTierId(keep));
    EXPECT_FALSE(store().info().hasTierId(gone));
    // Closing writes everything to disk so dbfRows reads the files themselves; only the kept
    // animal's rows with key 1 remain in each table.
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_EQ(dbfRows("basis.dbf", {"ID", "NAME"}), QStringList{"1|Bleibt"});
    EXPECT_EQ(dbfRows("colbas.dbf", {"ID", "FARBE"}), QStringList{"1|rot"});
    EXPECT_EQ(dbfRows("originanim.dbf", {"T_ID", "BEM"}), QStringList{"1|gekauft 1"});
    EXPECT_EQ(dbfRows("herkaddf.dbf", {"TID"}), QStringList{"1"});
    EXPECT_EQ(dbfRows("staaddbas.dbf", {"ID", "X2"}), QStringList{"1|chip1"});
}

// After deleting animal 1 the counter is set back to 1 so the next animal reuses that key. Its
// extras come from a fresh row: the skin text is normalised ("sksk BdBd" reads back as "SkSk
// BdBd") and the old chip is gone.
TEST_F(StammTest, AnimalWithAReusedKeyDoesNotInheritTheExtras)
{
    const QString first = add(animal("Erste", "weiblich"));
    STAMMEXTRA_ extra;
    extra.id = first;
    extra.skin = "sksk BdBd";
    extra.chip = "276000123";
    store().stock().addStammExtra(extra);
    ASSERT_TRUE(store().stock().delStammtier(first));
    store().info().setInfo("BASE_ID", first);
    const QString second = add(animal("Zweite", "weiblich"));
    ASSERT_EQ(second, first);
    const STAMMEXTRA_ read = store().stock().getStammExtra(second);
    EXPECT_EQ(read.skin, "SkSk BdBd");
    EXPECT_TRUE(read.chip.isNull());
}

TEST_F(StammTest, ClearingACageEmptiesItInEveryAnimal)
{
    // Two animals share cage "4"; cage "44" checks that the match is on the whole value, not a
    // prefix.
    for (const auto &[name, cage] : {std::pair{"A", "4"}, std::pair{"B", "4"}, std::pair{"C", "44"}}) {
        STAMMTIER_ a = animal(name, "weiblich");
        a.becken = cage;
        add(a);
    }
    // True only while some row still holds the cage; a second clear, or a cage no animal uses,
    // returns false.
    EXPECT_TRUE(store().stock().clearBeckenInStamm("4"));
    EXPECT_FALSE(store().stock().clearBeckenInStamm("4"));
    EXPECT_FALSE(store().stock().clearBeckenInStamm("9"));
    EXPECT_EQ(storedRows("basis.dbf", {"NAME", "BECKEN"}), (QStringList{"A|", "B|", "C|44"}));
}

TEST_F(StammTest, ClearingACageOfManyAnimalsEmptiesItInEachAndLeavesTheNeighbours)
{
    QStringList expected;
    // Names T000 to T089; every third animal (i % 3 == 2) goes into "44", so 60 animals are in
    // cage "4" and 30 must keep "44".
    for (int i = 0; i < 90; ++i) {
        STAMMTIER_ a = animal(QStringLiteral("T%1").arg(i, 3, 10, QLatin1Char('0')), "weiblich");
        a.becken = i % 3 == 2 ? "44" : "4";
        add(a);
        expected.append(a.name + "|" + (a.becken == "44" ? "44" : ""));
    }
    EXPECT_TRUE(store().stock().clearBeckenInStamm("4"));
    EXPECT_EQ(storedRows("basis.dbf", {"NAME", "BECKEN"}), expected);
}

// The descent record gathers id, name, sex, birth text, the origin's designation looked up through
// HERKUNFT, the colour text of the colour row and the two parent entries.
TEST_F(StammTest, DescentRecordGathersOriginColoursAndParents)
{
    HERKUNFT_ origin;
    origin.bez = "Zucht am Bach";
    const QString originKey = store().addresses().addHerkunft(origin, true);
    STAMMTIER_ a = animal("Flocke", "weiblich");
    a.herkunft = originKey;
    a.birthText = "02.03.2021";
    const QString key = addWithColour(a, colour("rot", "Rex"));
    store().pedigree().addEltern(ELTERN_{key, "u3", "n"});
    const ABSTAMMUNG_ record = store().stock().getStammAbstammungRecord(key);
    EXPECT_EQ(record, (ABSTAMMUNG_{"1", "Flocke", "weiblich", "02.03.2021", "Zucht am Bach", "Rex, rot Holländer",
                                   "u3", "n"}));
}

namespace {
// Adds raw photo rows so tests can control which row and slot the picture choice points to.
class StammPictureTest : public StammTest
{
protected:
    // Appends an Npho row for the animal with colour column COL and the two picture memos P1 and
    // P2.
    void addPhotoRow(const QString &animal, const QString &col, const QString &p1, const QString &p2)
    {
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(Id::Npho, [&](rows::FieldWriter &w) {
            w.text("ID", animal).text("COL", col).memo("P1", p1).memo("P2", p2);
        }));
    }
};
} // namespace

// A PIX choice "row,slot" picks the photo row whose COL is the first number and then P1 for slot 0
// or P2 for slot 1. Only the file name is kept and joined to pixDir, so the Windows path yields
// pixDir + "b2.jpg". The row of animal "11" is never matched. A slot out of range, a missing row
// or "-1,-1" gives null; an empty choice or a single number gives an empty, non-null path.
TEST_F(StammPictureTest, MainPictureIsTheChosenSlotOfTheChosenRow)
{
    const QString key = add(animal("Flocke", "weiblich"));
    addPhotoRow(key, "1", "a1.jpg", "a2.jpg");
    addPhotoRow(key, "2", "b1.jpg", "C:\\Quiek\\pix\\b2.jpg");
    addPhotoRow("11", "2", "fremd.jpg", "fremd2.jpg");
    const QString pix = AppPaths::instance().pixDir();
    const std::pair<QString, QString> cases[] = {
        {"2,1", pix + "b2.jpg"}, {"1,0", pix + "a1.jpg"}, {"2,5", QString()}, {"3,0", QString()},
        {"-1,-1", QString()},    {"", ""},                {"2", ""}};
    for (const auto &[choice, path] : cases) {
        store().stock().setStammField(key, choice, 8);
        const QString found = store().stock().getStammPicturePath(key);
        EXPECT_EQ(found, path) << choice.toStdString();
        EXPECT_EQ(found.isNull(), path.isNull()) << choice.toStdString();
    }
    store().stock().setStammField(key, "1,1", 8);
    // getStammtier fills picture through the same lookup, here P2 of row 1.
    EXPECT_EQ(store().stock().getStammtier(key).picture, pix + "a2.jpg");
}

// Tags are selected away from ID before the calls. Reading, writing and the existence check by key
// restore the tags they found, but the colour lookup of code 10 leaves Colbas on "ID TAG".
TEST_F(StammTest, KeyLookupsLeaveTheSelectedTagsAsTheOperationsSelectThem)
{
    const QString key = addWithColour(animal("Flocke", "weiblich"), colour("rot", "Rex"));
    ObjectDataStoreTestAccess::selectTag(Id::Basis, "NAME TAG");
    ObjectDataStoreTestAccess::selectTag(Id::Colbas, "FARBE TAG");
    EXPECT_EQ(store().stock().getStammtier(key).name, "Flocke");
    EXPECT_EQ(store().stock().getStammField(key, 4), "weiblich");
    store().stock().setStammField(key, "rot", 13);
    EXPECT_TRUE(store().info().hasTierId(key));
    EXPECT_EQ(ObjectDataStoreTestAccess::selectedTag(Id::Basis), "NAME TAG");
    EXPECT_EQ(ObjectDataStoreTestAccess::selectedTag(Id::Colbas), "FARBE TAG");
    EXPECT_EQ(store().stock().getStammField(key, 10), "Rex, rot Holländer");
    EXPECT_EQ(ObjectDataStoreTestAccess::selectedTag(Id::Colbas), "ID TAG");
}
