/*
 * Tests the four name lists the store keeps by sex, breeding females and males and all females and
 * males, as well as the stock-names queries by status, origin, buyer and exact name. The lists
 * come from opening the store or from a reload, and they follow the store's own adds, overwrites,
 * field setters and deletions. Several tests compare the lists after a reopen with those after a
 * reload to show both paths give the same result.
 */
#include "StammFixture.h"
#include "COLOR_.h"
#include "STAMMTIER_.h"
#include "StoreStock.h"
#include "StoreStockNames.h"

using Id = ObjectDataStore::TableId;

namespace {
class NameListsTest : public StammTest
{
protected:
    // Rebuilds the female lists and then the male lists.
    void reload()
    {
        store().stockNames().reloadWeibchenLists();
        store().stockNames().reloadMaennchenLists();
    }
    QStringList zuchtW() { return store().zuchtWeibchenList(); }
    QStringList zuchtM() { return store().zuchtMaennchenList(); }
    QStringList allW() { return store().weibchenList(); }
    QStringList allM() { return store().maennchenList(); }
};
} // namespace

TEST_F(NameListsTest, NewAnimalsGoIntoTheListsBySexStatusAndSubStatus)
{
    // For females the expectations show that status "1" breeds, and status "0" breeds with
    // sub-status 0 or 3 but not with 1 or 4. Offered "5" and sold "2" appear only in the list of
    // all females.
    add(animal("Pensionierte", "weiblich", "0", 1));
    add(animal("Kastrierte", "weiblich", "0", 4));
    add(animal("Gruppe", "weiblich", "0", 3));
    add(animal("Jungtier", "weiblich", "0", 0));
    add(animal("Angebot", "weiblich", "5"));
    add(animal("Zucht", "weiblich", "1", 4));
    add(animal("Verkauft", "weiblich", "2"));
    add(animal("Bock", "männlich", "1"));
    // Any sex other than female goes to the males, so the castrate and the animal with an empty
    // sex are listed there. Of these only "Ohne", with sub-status 3, breeds.
    add(animal("Kastrat", "Kastrat", "0", 2));
    add(animal("Ohne", "", "0", 3));
    add(animal("Gruppe", "männlich", "0"));
    EXPECT_EQ(zuchtW(), (QStringList{"Gruppe", "Jungtier", "Zucht"})) << "the lists follow every added animal";
    EXPECT_EQ(allW(), (QStringList{"Angebot", "Gruppe", "Jungtier", "Kastrierte", "Pensionierte", "Verkauft", "Zucht"}));
    EXPECT_EQ(zuchtM(), (QStringList{"Bock", "Gruppe", "Ohne"}));
    EXPECT_EQ(allM(), (QStringList{"Bock", "Gruppe", "Kastrat", "Ohne"}));
}

// Without any reload: the store's own writes keep the lists current.
TEST_F(NameListsTest, ListsFollowChangesOfSexAndStatusAndDeletions)
{
    STAMMTIER_ a = animal("Flocke", "weiblich", "1");
    a.id = add(a);
    const QString bob = add(animal("Bob", "männlich", "1"));
    ASSERT_EQ(zuchtW(), QStringList{"Flocke"});

    // Changing the sex moves Flocke out of the female lists and into the male lists.
    a.sex = "männlich";
    a.status = "1";
    store().stock().modStammtier(a, COLOR_());
    EXPECT_TRUE(allW().isEmpty());
    EXPECT_EQ(zuchtM(), (QStringList{"Bob", "Flocke"}));

    // Status "2" set by key takes Bob out of the breeding males but keeps him among all males.
    store().stock().setStammField(bob, "2", 9);
    EXPECT_EQ(zuchtM(), QStringList{"Flocke"});
    EXPECT_EQ(allM(), (QStringList{"Bob", "Flocke"}));

    ASSERT_TRUE(store().stock().loadCurrentStammtier(a.id));
    store().stock().setCurrentStammField("0", 9);
    // Status "0" alone would leave Flocke breeding; sub-status 4 through index 21 takes him out.
    store().stock().setCurrentStammField("4", 21);
    EXPECT_TRUE(zuchtM().isEmpty());

    ASSERT_TRUE(store().stock().delStammtier(bob));
    EXPECT_EQ(allM(), QStringList{"Flocke"});
}

TEST_F(NameListsTest, ReopeningBuildsTheSameLists)
{
    add(animal("Zucht", "weiblich", "1"));
    add(animal("Alt", "weiblich", "0", 1));
    add(animal("Bock", "männlich", "0", 3));
    reload();
    const QStringList lists[] = {zuchtW(), allW(), zuchtM(), allM()};
    reopen();
    EXPECT_EQ(zuchtW(), lists[0]);
    EXPECT_EQ(allW(), lists[1]);
    EXPECT_EQ(zuchtM(), lists[2]);
    EXPECT_EQ(allM(), lists[3]);
}

// Rows as an older version or an import may have left them: names with blanks
// and other white space, sex words of either language, odd status texts. The
// names come in the reader's order: accents and case stay with their letter.
TEST_F(NameListsTest, ListsHoldSimplifiedNamesInGermanOrderWhicheverWayTheyAreBuilt)
{
    // Writes a row straight into the Basis table, so the names, sex words and sub-status texts
    // keep their blanks and odd forms. The sub-status goes into the COLOR column as text.
    auto addRaw = [](const QString &id, const QString &name, const QString &sex, const QString &status,
                     const QString &subStatus) {
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(Id::Basis, [&](rows::FieldWriter &w) {
            w.text("ID", id).text("NAME", name).text("SEX", sex).text("STATUS", status).text("COLOR", subStatus);
        }));
    };
    const QString shin = QString::fromUtf8("Šárka"); // stored as the Windows-1252 byte 0x8A
    addRaw("901", " Zora ", "weiblich", "1", "-1");
    addRaw("902", "Anna  Maria", "female", "0", "0");
    addRaw("903", QString::fromUtf8("Bella\u00A0Luna"), "weiblich", "1", "-1");
    addRaw("904", "Zelda", " weiblich", "0", "5");
    addRaw("905", QString::fromUtf8("  Gustav  der\tGroße "), "male", "0", " 5");
    // "+1" is taken as sub-status 1, so Ivo is not breeding, while " 5" for Gustav counts as
    // breeding.
    addRaw("906", "Ivo", "male", "0", "+1");
    add(animal("Anna", "weiblich", "0", 1));
    add(animal("Anna", "female", "1", 4));
    add(animal(QString::fromUtf8("Ärger"), "weiblich", "0", 2));
    add(animal(shin, "female", "0", 3));
    add(animal(QString::fromUtf8("éclair"), "weiblich", "5"));
    add(animal("Mia", "weiblich", "0", 4));
    add(animal("Nora", "weiblich", "0", 6));
    add(animal("Olga", "weiblich", "0", 8));
    add(animal("Pia", "weiblich", "2"));
    add(animal("Quinta", "weiblich", "3"));
    add(animal("Rita", "weiblich", "4"));
    add(animal("bob", "male", "0", 0));
    add(animal("Bob", QString::fromUtf8("männlich"), "1"));
    add(animal("Carl", "Kastrat", "0", 3));
    add(animal("Dino", "Castrate", "0", 4));
    add(animal("Emil", "", "0", 7));
    add(animal("Fritz", "x", "2"));
    add(animal("Hans", QString::fromUtf8("männlich"), "x"));
    add(animal("Anna", "male", "0", 0));

    const QString gustav = QString::fromUtf8("Gustav der Große");
    // The order is German: "Ärger" sorts with A and "éclair" with e, "Šárka" falls between Olga
    // and Zelda, and the no-break space in "Bella Luna" becomes a plain blank.
    const QStringList zuchtWeibchen{"Anna", "Anna Maria", "Bella Luna", "Nora", "Olga", shin, "Zelda", "Zora"};
    const QStringList weibchen{"Anna", "Anna", "Anna Maria", QString::fromUtf8("Ärger"), "Bella Luna",
                               QString::fromUtf8("éclair"), "Mia", "Nora", "Olga", "Pia", "Quinta", "Rita", shin,
                               "Zelda", "Zora"};
    // Equal names keep "Bob" before "bob". Carl is a castrate with sub-status 3 and Hans has the
    // odd status "x", and both still count as breeding males.
    const QStringList zuchtMaennchen{"Anna", "Bob", "bob", "Carl", "Emil", gustav, "Hans"};
    const QStringList maennchen{"Anna", "Bob", "bob", "Carl", "Dino", "Emil", "Fritz", gustav, "Hans", "Ivo"};

    // The lists are checked first as the reopened store builds them, then after each reload.
    reopen();
    EXPECT_EQ(zuchtW(), zuchtWeibchen);
    EXPECT_EQ(allW(), weibchen);
    EXPECT_EQ(zuchtM(), zuchtMaennchen);
    EXPECT_EQ(allM(), maennchen);

    store().stockNames().reloadWeibchenLists();
    EXPECT_EQ(zuchtW(), zuchtWeibchen);
    EXPECT_EQ(allW(), weibchen);
    store().stockNames().reloadMaennchenLists();
    EXPECT_EQ(zuchtM(), zuchtMaennchen);
    EXPECT_EQ(allM(), maennchen);
}

TEST_F(NameListsTest, ReloadingOneSexAfterAWriteRebuildsBothAndKeepsTheTablePosition)
{
    add(animal("Zora", "weiblich", "1"));
    const QString bob = add(animal("Bob", QString::fromUtf8("männlich"), "1"));
    reload();
    store().stock().setStammField(bob, "2", 9);
    // A tag is selected and the table moved to record 2 just before the reload, so the checks
    // below can show that both are restored afterwards.
    ObjectDataStoreTestAccess::selectTag(Id::Basis, "SEX TAG");
    xbase::Table *basis = ObjectDataStoreTestAccess::handle(Id::Basis);
    ASSERT_EQ(basis->go(2), xbase::Status::Ok);
    store().stockNames().reloadWeibchenLists();
    // Reloading only the females after a write also rebuilt the males, so sold Bob is gone from
    // the breeding males.
    EXPECT_TRUE(zuchtM().isEmpty()) << "the sold male left the males' lists too";
    EXPECT_EQ(zuchtW(), QStringList{"Zora"});
    EXPECT_EQ(ObjectDataStoreTestAccess::selectedTag(Id::Basis), "SEX TAG");
    EXPECT_EQ(basis->recno(), 2);
}

TEST_F(NameListsTest, AClosedStoreKeepsItsListsAndIsNotOpenedForThem)
{
    add(animal("Zora", "weiblich", "1"));
    ASSERT_EQ(zuchtW(), QStringList{"Zora"});
    // Anna is added after the last read of the list.
    add(animal("Anna", "weiblich", "1"));
    ASSERT_TRUE(store().closeDatabase());
    // The closed store hands back the list as last read, without Anna, and does not open Basis to
    // build it.
    EXPECT_EQ(zuchtW(), QStringList{"Zora"});
    EXPECT_FALSE(store().isOpen(Id::Basis));
    store().openDatabase();
    // Only once the store is open again does the list include Anna.
    EXPECT_EQ(zuchtW(), (QStringList{"Anna", "Zora"}));
}

TEST_F(StammTest, NamesByStatus)
{
    for (const auto &[name, status] : {std::pair{"S0", "0"}, std::pair{"S1", "1"}, std::pair{"S2", "2"},
                                       std::pair{"S3", "3"}, std::pair{"S4", "4"}, std::pair{"S5", "5"},
                                       std::pair{"Sx", "x"}})
        add(animal(name, "weiblich", status));
    STAMMTIER_ blank = animal("Sb", "weiblich");
    blank.id = add(blank);
    // The blank status is written by key, because animal() always sets a status.
    store().stock().setStammField(blank.id, "", 9);
    // In stock are statuses 0, 1 and 5 plus the blank and the odd "x", whereas below 3 are
    // statuses 0, 1 and 2 plus the same two.
    EXPECT_EQ(store().stockNames().getStammNamesInStock(), (QStringList{"S0", "S1", "S5", "Sb", "Sx"}));
    EXPECT_EQ(store().stockNames().getStammNamesStatusBelow3(), (QStringList{"S0", "S1", "S2", "Sb", "Sx"}));
}

TEST_F(StammTest, FormerAnimalsAndBreedingFemalesBySex)
{
    const std::tuple<const char *, const char *, const char *> animals[] = {
        {"Max", "männlich", "2"}, {"Bock", "männlich", "1"}, {"Kurt", "Kastrat", "5"}, {"Anton", "männlich", "4"},
        {"Lisa", "weiblich", "3"}, {"Zora", "weiblich", "1"}, {"Anna", "weiblich", "1"}, {"Mia", "weiblich", "0"}};
    for (const auto &[name, sex, status] : animals)
        add(animal(name, sex, status));
    // The former males are Max with 2, Anton with 4 and the castrate Kurt with 5, while Bock with
    // 1 is not among them. The only former female is Lisa with 3.
    EXPECT_EQ(store().stockNames().getFormerMaennchenNames(), (QStringList{"Anton", "Kurt", "Max"}));
    EXPECT_EQ(store().stockNames().getFormerWeibchenNames(), QStringList{"Lisa"});
    // Only Zora and Anna have status "1"; Mia with status "0" and the default sub-status is not
    // listed. The IDs come padded and in key order.
    EXPECT_EQ(store().stockNames().getZuchtWeibchenIds(), (QStringList{"6      ", "7      "}));
}

TEST_F(StammTest, IdsByStatusAndOrigin)
{
    STAMMTIER_ a = animal("A", "weiblich", "5");
    a.herkunft = "2";
    add(a);
    a.status = "1";
    add(a);
    a.herkunft = "21";
    a.status = "5";
    add(a);
    EXPECT_EQ(store().stockNames().getAngebotStammIds(), (QStringList{"1      ", "3      "}));
    // The origin must match exactly, so "21" is not found for "2".
    EXPECT_EQ(store().stockNames().getStammIdsByHerkunft("2"), (QStringList{"1      ", "2      "}));
    EXPECT_TRUE(store().stockNames().getStammIdsByHerkunft("9").isEmpty());
}

TEST_F(StammTest, AnimalsStillAwayWithABuyerAreListed)
{
    const QString sold = add(animal("Verkauft", "weiblich", "2"));
    const QString died = add(animal("Dort gestorben", "weiblich", "4"));
    const QString back = add(animal("Zurück", "weiblich", "0"));
    const QString offered = add(animal("Wieder im Angebot", "weiblich", "5"));
    const QString other = add(animal("Anderer Käufer", "weiblich", "2"));
    // The hand-over table keeps the animal in its ID column.
    auto handOver = [&](const QString &animalId, const QString &buyer) {
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(
            Id::Staab, [&](rows::FieldWriter &w) { w.text("ID", animalId).text("IDAB", buyer); }));
    };
    // Animals with status "0" or "5" are back and drop out, so only the sold animal and the one
    // that died there remain. They come in the order of the hand-over rows, died before sold.
    for (const QString &id : {died, back, offered, sold})
        handOver(id, "3");
    // Buyer "31" is not taken for buyer "3".
    handOver(other, "31");
    EXPECT_EQ(store().stockNames().getStammIdsByAbnehmer("3"), (QStringList{"2      ", "1      "}));
    EXPECT_TRUE(store().stockNames().getStammIdsByAbnehmer("4").isEmpty());
}

TEST_F(StammTest, NamesMatchExactly)
{
    add(animal("Flocke", "weiblich"));
    add(animal("Flocke", "männlich"));
    add(animal(QString(50, 'n'), "weiblich"));
    // Of two equal names the first entered, key "1", is found; the match is case-sensitive and
    // takes no prefix.
    EXPECT_EQ(store().stockNames().getStammIdByName("Flocke"), "1");
    EXPECT_TRUE(store().stockNames().getStammIdByName("flocke").isNull());
    EXPECT_TRUE(store().stockNames().getStammIdByName("Flock").isNull());
    // A 50-character name is still found, while one of 51 characters is not.
    EXPECT_TRUE(store().stockNames().getStammIdByName(QString(51, 'n')).isNull());
    EXPECT_EQ(store().stockNames().getStammIdByName(QString(50, 'n')), "3");
    EXPECT_TRUE(store().stockNames().hasStammName("Flocke"));
    EXPECT_FALSE(store().stockNames().hasStammName("FLOCKE"));
    EXPECT_FALSE(store().stockNames().hasStammName(""));
    EXPECT_EQ(store().stockNames().countStammtiere(), 3);
}
