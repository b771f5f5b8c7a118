/*
 * Tests the store's copy of the current stock animal and of its colour. It covers loading a row
 * into the copy and how appending, overwriting, the field and picture setters, and deletion change
 * or clear that copy. Before each test the fixture enters Flocke with a colour row and an extra
 * row of skin loci, then Bob with an empty colour, so their keys come out as "1" and "2". Reads go
 * through references into the stock, so every assertion sees the state left by the last store
 * call.
 */
#include "StammFixture.h"
#include "StoreInfo.h"
#include "StoreStock.h"

#include "STAMMEXTRA_.h"
#include "ProgramSettings.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"

using Id = ObjectDataStore::TableId;

namespace {
class CurrentTest : public StammTest
{
protected:
    void SetUp() override
    {
        StammTest::SetUp();
        ProgramSettings::instance().writeInt(150, 0); // full gene-code texts
        // Flocke is not a breeding status but carries sub-status 5, a value the overwrite test
        // later shows is kept in the copy.
        STAMMTIER_ a = animal("Flocke", "weiblich", "0", 5);
        a.clan = "Vom Hof";
        a.birthText = "17.05.2023";
        a.code = "ZB 1";
        a.becken = "4";
        // The marking code "z1" is what later shows up after the colour in the display text "rot
        // z1".
        m_flocke = addWithColour(a, colour("rot", "Rex", "z1"));
        STAMMEXTRA_ extra;
        extra.id = m_flocke;
        extra.skin = "Sksk BdBd";
        // Flocke's skin loci come from this extra row, not from the colour, and the loaded colour
        // copy merges them into its skin and code texts.
        store().stock().addStammExtra(extra);
        m_bob = add(animal("Bob", "männlich"));
    }

    // Both helpers hand back references to the stock's own copies, so a value kept across a store
    // call must be copied out, as the tests below do with "before".
    const STAMMTIER_ &current() { return store().stock().getCurrentStammtier(); }
    const COLOR_ &currentColour() { return store().stock().getCurrentStammColor(); }

    QString m_flocke;
    QString m_bob;
};
} // namespace

TEST_F(CurrentTest, StoreStartsWithoutCurrentAnimal)
{
    EXPECT_TRUE(current().id.isEmpty());
    EXPECT_TRUE(currentColour().id.isEmpty());
}

TEST_F(CurrentTest, LoadingCopiesTheRowAndItsColour)
{
    // The eyes are written to the row before loading, so the assertion on eyes shows the load
    // copies that field too.
    store().stock().setStammField(m_flocke, "rot", 13);
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    // The animal copy holds the key unpadded, while the colour copy below holds it padded to seven
    // characters.
    EXPECT_EQ(current().id, "1");
    EXPECT_EQ(current().name, "Flocke");
    EXPECT_EQ(current().clan, "Vom Hof");
    EXPECT_EQ(current().sex, "weiblich");
    EXPECT_EQ(current().birthText, "17.05.2023");
    EXPECT_EQ(current().birth, QDate(2023, 5, 17));
    // The fixture never sets the species, yet the loaded copy reads "3".
    EXPECT_EQ(current().species, "3");
    EXPECT_EQ(current().status, "0");
    EXPECT_EQ(current().subStatus, 5);
    EXPECT_EQ(current().becken, "4");
    EXPECT_EQ(current().code, "ZB 1");
    EXPECT_EQ(current().eyes, "rot");
    EXPECT_TRUE(current().picture.isNull()) << "the default choice names no photo";

    EXPECT_EQ(currentColour().id, "1      ");
    EXPECT_EQ(currentColour().farbe, "rot");
    EXPECT_EQ(currentColour().rasse, "Rex");
    // The display joins the colour and the marking code with one blank.
    EXPECT_EQ(currentColour().display, "rot z1");
    // The names text is built as "rasse, farbe zeichnung", with the zeichnung "Holländer" coming
    // from the fixture's colour builder.
    EXPECT_EQ(currentColour().namesText, "Rex, rot Holländer");
    EXPECT_EQ(currentColour().skin, "Sksk BdBd");
    // The codes text merges the fcode, rcode and skin loci into one case-insensitive order, each
    // followed by a blank: "BdBd" from the skin falls between "BB" and "CC", and "Sksk" before
    // "SnSn".
    EXPECT_EQ(currentColour().codesText, "Aa BB BdBd CC ChCh EE FzFz LL lulu MM PP rhrh rnrn RxRx Sksk SnSn SS stst ");
}

TEST_F(CurrentTest, LoadingAnAbsentAnimalKeepsTheCopies)
{
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    const STAMMTIER_ before = current();
    const COLOR_ colourBefore = currentColour();
    // An unknown key makes the load fail and leaves both copies exactly as the earlier load left
    // them.
    EXPECT_FALSE(store().stock().loadCurrentStammtier("77"));
    EXPECT_EQ(current(), before);
    EXPECT_EQ(currentColour(), colourBefore);
}

TEST_F(CurrentTest, AnimalWithoutColourRowDoesNotKeepThePreviousColour)
{
    store().stock().setStammField(m_flocke, "rot", 13);
    // With Bob's colour row gone, loading him after Flocke must not leave Flocke's colour in the
    // copy.
    ASSERT_TRUE(store().stock().delStammColor(m_bob));
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_bob));
    EXPECT_EQ(current().name, "Bob");
    EXPECT_EQ(current().eyes, "");
    const QString e = "";
    // The colour copy takes Bob's padded key and all ten other fields empty.
    EXPECT_EQ(currentColour(), (COLOR_{"2      ", e, e, e, e, e, e, e, e, e, e}));
}

TEST_F(CurrentTest, AppendingWithTheFlagMakesTheNewAnimalCurrent)
{
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    STAMMTIER_ a = animal("  Neu  ", "weiblich");
    a.code = "ZB 3";
    // The trailing true asks addStammtier to make the new animal current.
    const QString key = addWithColour(a, colour("schwarz e.", "Rex", "z9"), true);
    EXPECT_EQ(current().id, key);
    // The stored name is trimmed: "  Neu  " comes out as "Neu".
    EXPECT_EQ(current().name, "Neu");
    // A new animal starts with the picture choice "-1,-1", which names no photo.
    EXPECT_EQ(current().picture, "-1,-1");
    EXPECT_EQ(current().birthText, "");
    EXPECT_FALSE(current().birth.isValid()) << "not the birth date of the animal before";
    // Status "1" and sub-status -1 are the fixture's defaults for animal().
    EXPECT_EQ(current().status, "1");
    EXPECT_EQ(current().subStatus, -1);
    EXPECT_EQ(current().code, "ZB 3");
    EXPECT_EQ(currentColour().id, key);
    EXPECT_EQ(currentColour().display, "schwarz e.");
    // No extra row was entered for this animal, and its copied skin reads "SkSk BdBd", unlike
    // Flocke's "Sksk BdBd".
    EXPECT_EQ(currentColour().skin, "SkSk BdBd");
}

TEST_F(CurrentTest, AppendingWithoutTheFlagLeavesTheCopies)
{
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    const STAMMTIER_ before = current();
    add(animal("Neu", "weiblich"));
    EXPECT_EQ(current(), before);
    EXPECT_EQ(currentColour().farbe, "rot");
}

TEST_F(CurrentTest, OverwritingPutsTheValuesIntoTheCopy)
{
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    STAMMTIER_ changed = store().stock().getStammtier(m_flocke);
    changed.name = "Flocke  II";
    changed.clan = QString();
    changed.status = QString();
    changed.code = QString();
    changed.picture = "/pix/x.jpg";
    changed.subStatus = 2;
    const QString picture = current().picture;
    // Overwriting the current animal updates the copy. The doubled blank in the name is
    // simplified, the null clan becomes empty, and the null status and code keep their old values
    // "0" and "ZB 1".
    store().stock().modStammtier(changed, colour("weiß", "Rex"));
    EXPECT_EQ(current().name, "Flocke II");
    EXPECT_EQ(current().clan, "");
    EXPECT_EQ(current().status, "0");
    EXPECT_EQ(current().code, "ZB 1");
    EXPECT_EQ(current().picture, picture) << "the main-picture choice has its own setter";
    EXPECT_EQ(current().subStatus, 5) << "the copy's sub-status changes through the field setter";
    // The row takes the new sub-status 2 even though the copy keeps 5.
    EXPECT_EQ(store().stock().getStammSubStatus(m_flocke), 2);
    EXPECT_EQ(currentColour().farbe, "weiß");
    // With an empty marking code the display keeps the joining blank: "weiß ".
    EXPECT_EQ(currentColour().display, "weiß ");
    EXPECT_EQ(currentColour().id, "1      ");
}

TEST_F(CurrentTest, ColourOfAnotherAnimalChangesOnlyThroughThePlainVariant)
{
    const QString other = addWithColour(animal("Andere", "weiblich"), colour("rot", "Rex"));
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    // The plain variant writes another animal's colour row without touching the current colour
    // copy.
    store().stock().modStammColorPlain(other, colour("creme", "Rex"));
    EXPECT_EQ(currentColour().farbe, "rot");
    EXPECT_EQ(store().stock().getStammColorPlain(other).farbe, "creme");
    // "77" names no row, so the colour call has nothing to write and the copy stays.
    store().stock().modStammColor("77", colour("blau", "Rex"));
    EXPECT_EQ(currentColour().farbe, "rot") << "no row, no change";
}

TEST_F(CurrentTest, FieldSetterWritesTheRowAndTheCopy)
{
    // The assertions show which field each index writes: 8 the picture, 9 the status, 13 the eyes,
    // 14 the becken, 15 the zl and 21 the COLOR column, which holds the sub-status.
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    store().stock().setCurrentStammField("egal", 8);
    store().stock().setCurrentStammField("5", 9);
    store().stock().setCurrentStammField("blau", 13);
    store().stock().setCurrentStammField("c7", 14);
    store().stock().setCurrentStammField("z3", 15);
    store().stock().setCurrentStammField("x", 21);
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
    // The text "egal" for index 8 changes neither the copy's picture nor the stored PIX, which
    // both stay "-1,-1".
    EXPECT_EQ(current().picture, "-1,-1");
    EXPECT_EQ(current().status, "5");
    EXPECT_EQ(current().eyes, "blau");
    EXPECT_EQ(current().becken, "c7");
    EXPECT_EQ(current().zl, "z3");
    // The non-numeric "x" is stored as text in COLOR, while the copy's sub-status reads 0.
    EXPECT_EQ(current().subStatus, 0);
    // storedRows closes the store, so it must come last. Bob's row shows the defaults a new animal
    // gets: picture "-1,-1", status "1" and sub-status -1.
    EXPECT_EQ(storedRows("basis.dbf", {"ID", "PIX", "STATUS", "EYES", "BECKEN", "ZL", "COLOR"}),
              (QStringList{"1|-1,-1|5|blau|c7|z3|x", "2|-1,-1|1||||-1"}));
}

TEST_F(CurrentTest, FieldSetterRefusesTheBirthDate)
{
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    // Index 5 is the birth text, which this setter refuses with a warning naming error code 5.
    store().stock().setCurrentStammField("01.01.2001", 5);
    EXPECT_EQ(m_reporter.warnings,
              QStringList{"Fehler: Fehler beim Überschreiben eines Stammeintrags:<p>Fehlercode 5"});
    EXPECT_EQ(store().stock().getStammField(m_flocke, 5), "17.05.2023");
    EXPECT_EQ(current().birthText, "17.05.2023");
}

TEST_F(CurrentTest, IdSetterReachesTheCopyOnlyForTheCurrentAnimal)
{
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    // Writes by key to an animal other than the current one leave the copy untouched.
    store().stock().setStammField(m_bob, "grün", 13);
    store().stock().setStammField(m_bob, "01.01.2001", 5);
    EXPECT_TRUE(current().eyes.isEmpty());
    EXPECT_EQ(current().birthText, "17.05.2023");
    // The key is matched whatever trailing blanks it has, so this write still reaches the copy.
    store().stock().setStammField(m_flocke + "  ", "rot", 13);
    store().stock().setStammField(m_flocke, "02.02.2002", 5);
    EXPECT_EQ(current().eyes, "rot");
    EXPECT_EQ(current().birthText, "02.02.2002");
}

TEST_F(CurrentTest, MainPictureIsWrittenButNotCopied)
{
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    const QString before = current().picture;
    // The two numbers are written to the PIX field and read back as a list; the text variant below
    // writes "7,1" the same way.
    store().stock().setCurrentStammPix(2, 0);
    EXPECT_EQ(store().stock().getStammPixList(m_flocke), (QList<int>{2, 0}));
    store().stock().setCurrentStammPixText("7,1");
    EXPECT_EQ(store().stock().getStammPixList(m_flocke), (QList<int>{7, 1}));
    EXPECT_EQ(current().picture, before);
}

TEST_F(CurrentTest, DeletingAnyAnimalClearsBothCopies)
{
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    // Deleting any animal, not only the current one, clears both copies.
    EXPECT_TRUE(store().stock().delStammtier(m_bob));
    EXPECT_EQ(current().id, "");
    EXPECT_EQ(current().name, "");
    EXPECT_EQ(current().code, "");
    EXPECT_EQ(currentColour().id, "");
    EXPECT_EQ(currentColour().farbe, "");
    EXPECT_EQ(currentColour().display, "");
    // With the copies cleared there is no current animal to delete, while Flocke's row is still
    // there.
    EXPECT_FALSE(store().stock().delCurrentStammtier()) << "no current animal is left";
    EXPECT_TRUE(store().info().hasTierId(m_flocke));
}

TEST_F(CurrentTest, DeletingTheCurrentAnimal)
{
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    EXPECT_TRUE(store().stock().delCurrentStammtier());
    EXPECT_FALSE(store().info().hasTierId(m_flocke));
    EXPECT_TRUE(store().info().hasTierId(m_bob));
    EXPECT_EQ(current().id, "");
    // With no current animal left, the field setter raises no warning.
    store().stock().setCurrentStammField("5", 9);
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

TEST_F(CurrentTest, PairsAndLittersAreFoundByTheCurrentAnimalsRole)
{
    // Flocke stands in the litter's MID column and Bob in its PID column.
    ASSERT_TRUE(ObjectDataStoreTestAccess::append(
        Id::Litter, [&](rows::FieldWriter &w) { w.text("ID", "1").text("MID", m_flocke).text("PID", m_bob); }));
    // In the pair row Bob is in MID and Flocke in WID. So true asks for the litter's PID or the
    // pair's MID, and false for the litter's MID or the pair's WID.
    ASSERT_TRUE(ObjectDataStoreTestAccess::append(
        Id::Stazu, [&](rows::FieldWriter &w) { w.text("MID", m_bob).text("WID", m_flocke).text("BEMID", "zp1"); }));
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_flocke));
    EXPECT_FALSE(store().stock().hasCurrentStammWurf(true));
    EXPECT_TRUE(store().stock().hasCurrentStammWurf(false));
    EXPECT_FALSE(store().stock().hasCurrentStammZuchtpaar(true));
    EXPECT_TRUE(store().stock().hasCurrentStammZuchtpaar(false));
    ASSERT_TRUE(store().stock().loadCurrentStammtier(m_bob));
    EXPECT_TRUE(store().stock().hasCurrentStammWurf(true));
    EXPECT_FALSE(store().stock().hasCurrentStammWurf(false));
    EXPECT_TRUE(store().stock().hasCurrentStammZuchtpaar(true));
    EXPECT_FALSE(store().stock().hasCurrentStammZuchtpaar(false));
}
