#include "StammFixture.h"
#include "StammListRow.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"

#include <QFile>

namespace {
class StammListRowsTest : public StammTest
{
};
} // namespace

TEST_F(StammListRowsTest, EveryAnimalInNameOrderWithItsListColumns)
{
    STAMMTIER_ zora = animal("Zora", "weiblich", "3");
    zora.birthText = "19.03.2007";
    const QString zoraId = addWithColour(zora, colour("Schwarz", "Glatthaar"));
    const QString antonId = add(animal("Anton", "männlich", "0"));
    add(animal("Mia", "weiblich", "5"));

    const QList<StammListRow> rows = store().getStammListRows();
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0].name, "Anton");
    EXPECT_EQ(rows[1].name, "Mia");
    EXPECT_EQ(rows[2].name, "Zora");
    EXPECT_EQ(rows[0].id, antonId.leftJustified(7)) << "the ID as stored";
    EXPECT_EQ(rows[2].storedName, QString("Zora").leftJustified(50));
    EXPECT_EQ(rows[2].status, 3);
    EXPECT_EQ(rows[1].status, 5);
    EXPECT_EQ(rows[2].birth, QDate(2007, 3, 19));
    EXPECT_FALSE(rows[0].birth.isValid());
    EXPECT_EQ(rows[2].sex, "weiblich");
    const COLOR_ stored = store().getStammColor(zoraId, true);
    EXPECT_EQ(rows[2].colourNames, stored.namesText);
    EXPECT_EQ(rows[2].colourCodes, stored.codesText);
    EXPECT_FALSE(rows[2].colourNames.isEmpty());
    EXPECT_EQ(store().getStammListRow(zoraId), rows[2]);
}

TEST_F(StammListRowsTest, AnUnknownKeyGivesAnEmptyRowAndReadingCreatesNoTable)
{
    add(animal("Anton", "männlich", "0"));
    EXPECT_TRUE(store().getStammListRow("4711").id.isEmpty());
    store().getStammListRows();
    EXPECT_FALSE(QFile::exists(folder() + "/zgf.dbf"));
    EXPECT_FALSE(QFile::exists(folder() + "/container.dbf"));
}
