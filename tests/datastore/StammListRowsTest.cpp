/*
 * Tests the rows of the stock list, both the whole list and the single row looked up by key. The
 * checks cover name order, the columns of each row, colour texts that match a colour lookup for
 * the same animal, group and cage designations, and simplified names and codes. Each test also
 * compares the single lookup with the list's row, so both must build a row the same way.
 */
#include "StammFixture.h"
#include "StammListRow.h"
#include "COLOR_.h"
#include "STAMMEXTRA_.h"
#include "STAMMTIER_.h"
#include "BECKEN_.h"
#include "StoreBreeding.h"
#include "StoreCages.h"
#include "StoreStock.h"
#include "StoreStockNames.h"
#include "ZUCHTGRUPPE_.h"

#include <QFile>

namespace {
class StammListRowsTest : public StammTest
{
};
} // namespace

TEST_F(StammListRowsTest, EveryAnimalInNameOrderWithItsListColumns)
{
    // The three animals are entered out of name order, so the list's order comes from sorting.
    STAMMTIER_ zora = animal("Zora", "weiblich", "3");
    zora.birthText = "19.03.2007";
    const QString zoraId = addWithColour(zora, colour("Schwarz", "Glatthaar"));
    const QString antonId = add(animal("Anton", "männlich", "0"));
    add(animal("Mia", "weiblich", "5"));

    const QList<StammListRow> rows = store().stockNames().getStammListRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, "Anton");
    EXPECT_EQ(rows[1].name, "Mia");
    EXPECT_EQ(rows[2].name, "Zora");
    EXPECT_EQ(rows[0].id, antonId.leftJustified(7)) << "the ID as stored";
    EXPECT_EQ(rows[2].storedName, "Zora") << "as stored, without the padding";
    EXPECT_EQ(rows[2].status, 3);
    EXPECT_EQ(rows[1].status, 5);
    EXPECT_EQ(rows[2].birth, QDate(2007, 3, 19));
    // Anton has no birth text, so his birth date is invalid.
    EXPECT_FALSE(rows[0].birth.isValid());
    EXPECT_EQ(rows[2].sex, "weiblich");
    // The true passed here asks for the same colour texts the list row carries.
    const COLOR_ stored = store().stock().getStammColor(zoraId, true);
    EXPECT_EQ(rows[2].colourNames, stored.namesText);
    EXPECT_EQ(rows[2].colourCodes, stored.codesText);
    EXPECT_FALSE(rows[2].colourNames.isEmpty());
    EXPECT_EQ(store().stockNames().getStammListRow(zoraId), rows[2]);
}

TEST_F(StammListRowsTest, AnUnknownKeyGivesAnEmptyRowAndReadingCreatesNoTable)
{
    add(animal("Anton", "männlich", "0"));
    // An unknown key gives a row with an empty ID.
    EXPECT_TRUE(store().stockNames().getStammListRow("4711").id.isEmpty());
    store().stockNames().getStammListRows();
    // The files of the breeding-group and cage tables must still not exist after the list has been
    // read.
    EXPECT_FALSE(QFile::exists(folder() + "/zgf.dbf"));
    EXPECT_FALSE(QFile::exists(folder() + "/container.dbf"));
}

// The list takes every animal's colour texts in one pass; each row must say
// what a lookup of that animal's colour says: different colours, the same
// colour with other hairless loci, and an animal entered with an empty colour.
TEST_F(StammListRowsTest, EveryRowsColourTextsAreThoseOfItsOwnColour)
{
    const QString black = addWithColour(animal("Anna", "weiblich", "0"), colour("Schwarz", "Glatthaar"));
    const QString red = addWithColour(animal("Bert", "männlich", "1"), colour("Rot", "Rex"));
    const QString hairless = addWithColour(animal("Carla", "weiblich", "2"), colour("Schwarz", "Glatthaar"));
    STAMMEXTRA_ extra;
    extra.id = hairless;
    extra.skin = "sksk BdBd";
    // The changed skin loci make Carla's codes differ from Anna's although both have the same
    // colour.
    store().stock().modStammExtra(extra);
    add(animal("Dora", "weiblich", "3"));

    const QList<StammListRow> rows = store().stockNames().getStammListRows();
    ASSERT_EQ(rows.size(), 4);
    for (const StammListRow &row : rows) {
        const COLOR_ stored = store().stock().getStammColor(row.id, true);
        EXPECT_EQ(row.colourNames, stored.namesText) << qPrintable(row.name);
        EXPECT_EQ(row.colourCodes, stored.codesText) << qPrintable(row.name);
    }
    // In name order the rows are Anna, Bert, Carla, Dora: Anna and Bert differ in colour, Anna and
    // Carla only in their skin loci.
    EXPECT_NE(rows[0].colourNames, rows[1].colourNames);
    EXPECT_NE(rows[0].colourCodes, rows[2].colourCodes) << "the hairless loci count";
    Q_UNUSED(black);
    Q_UNUSED(red);
}

// Each row names its breeding group and cage by their designations; the
// animal's field holds the key, found whatever blanks surround it, and a key
// that names nothing shows nothing.
TEST_F(StammListRowsTest, GroupsAndCagesShowTheirDesignations)
{
    ZUCHTGRUPPE_ group;
    group.bez = "Gruppe Süd";
    const QString groupId = store().breeding().addZuchtgruppe(group);
    BECKEN_ cage;
    cage.bez = "Stall Ä";
    const QString cageId = store().cages().addBecken(cage);
    ASSERT_FALSE(groupId.isEmpty());
    ASSERT_FALSE(cageId.isEmpty());
    struct ListedPlace
    {
        const char *name;
        QString linie, becken, group, cage;
    };
    // A matches both keys exactly and B matches with blanks around the group key. C names keys
    // that do not exist, and D's group key has a letter in front and its cage key one behind, so
    // neither matches.
    const ListedPlace places[] = {
        {"A", groupId, cageId, "Gruppe Süd", "Stall Ä"},
        {"B", " " + groupId + " ", "", "Gruppe Süd", ""},
        {"C", "999", "999", "", ""},
        {"D", "ä" + groupId, groupId + "x", "", ""},
    };
    for (const ListedPlace &place : places) {
        STAMMTIER_ a = animal(place.name, "weiblich");
        a.linie = place.linie;
        a.becken = place.becken;
        add(a);
    }
    const QList<StammListRow> rows = store().stockNames().getStammListRows();
    // The places are listed in name order, so row i belongs to place i.
    ASSERT_EQ(rows.size(), std::size(places));
    for (size_t i = 0; i < std::size(places); ++i) {
        EXPECT_EQ(rows[i].zuchtgruppe, places[i].group) << places[i].name;
        EXPECT_EQ(rows[i].becken, places[i].cage) << places[i].name;
        EXPECT_EQ(store().stockNames().getStammListRow(rows[i].id), rows[i]) << places[i].name;
    }
}

// Rows as an older version or an import may have left them: the name and the
// code simplified (a blank code empty, never null), the stored name only
// without its trailing blanks.
TEST_F(StammListRowsTest, NamesAndCodesAreSimplifiedTheStoredNameKeptAsStored)
{
    struct Case
    {
        const char *id;
        QString name, code, storedName, shownName, shownCode;
    };
    // In 902 the stored name keeps its leading and inner blanks and loses only the trailing one,
    // while the shown name and code are simplified to "Berta Maria" and "B 2". In 903 the no-break
    // space becomes a plain blank in the shown name only.
    const QList<Case> cases = {
        {"901", "Anna", "A-1", "Anna", "Anna", "A-1"},
        {"902", "  Berta  Maria ", "  B  2 ", "  Berta  Maria", "Berta Maria", "B 2"},
        {"903", QString::fromUtf8("Carla\u00A0Luna"), "", QString::fromUtf8("Carla\u00A0Luna"), "Carla Luna", ""},
        {"904", "Dora\tDelle", "C\t3", "Dora\tDelle", "Dora Delle", "C 3"},
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(ObjectDataStore::TableId::Basis, [&](rows::FieldWriter &w) {
            w.text("ID", c.id).text("NAME", c.name).text("SEX", "weiblich").text("STATUS", "1").text("CODE", c.code);
        }));
    }
    const QList<StammListRow> rows = store().stockNames().getStammListRows();
    ASSERT_EQ(rows.size(), cases.size());
    for (const Case &c : cases) {
        // Rows are found by trimmed ID because the stored ID carries padding.
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const StammListRow &r) { return r.id.trimmed() == c.id; });
        ASSERT_NE(row, rows.end()) << c.id;
        EXPECT_EQ(row->storedName, c.storedName) << c.id;
        EXPECT_EQ(row->name, c.shownName) << c.id;
        EXPECT_EQ(row->code, c.shownCode) << c.id;
        EXPECT_FALSE(row->code.isNull()) << c.id;
        EXPECT_EQ(store().stockNames().getStammListRow(row->id), *row) << c.id;
    }
}
