/*
 * Tests the store's info table and its neighbours: new keys drawn from counters held as info
 * values, plain info and property values, exact lookups of animal keys, and origins with long
 * addresses. Tests append raw rows and keyed rows through ObjectDataStoreTestAccess, read values
 * back through info() and addresses(), and after closeDatabase check the written files with
 * dbfRows. The parameterised cases each give a counter, its table and key field, the keys already
 * taken, the counter's stored value, and the expected key and counter afterwards. Warnings from
 * the reporter are checked where a write may be refused.
 */
#include "StoreFixture.h"
#include "HERKUNFT_.h"
#include "StoreAddresses.h"
#include "StoreInfo.h"

namespace {

using Id = ObjectDataStore::TableId;
using Counter = ObjectDataStore::IdCounter;

// Appends one row per key with only the named field set, asserting each append, so those keys are
// taken before a new one is drawn.
void addKeys(Id table, const char *field, const QStringList &keys)
{
    for (const QString &key : keys)
        ASSERT_TRUE(ObjectDataStoreTestAccess::append(table, [&](rows::FieldWriter &w) { w.text(field, key); }));
}

// One new-key case; key and counterAfter are the expected results.
struct KeyCase
{
    const char *name;
    Counter counter;
    Id table;
    const char *field;
    QStringList existing;
    QString counterValue; // null: never set
    QString key;          // expected new key
    QString counterAfter;
};

class NewKeys : public StoreTest, public ::testing::WithParamInterface<KeyCase>
{
};

} // namespace

// Each case opens the database, takes its keys, sets the counter if given, then draws one new key.
TEST_P(NewKeys, FollowTheCounterAndJumpPastTakenKeys)
{
    const KeyCase &c = GetParam();
    store().openDatabase();
    addKeys(c.table, c.field, c.existing);
    if (!c.counterValue.isNull())
        store().info().setInfo(ObjectDataStoreTestAccess::counterName(c.counter), c.counterValue);

    // The result holds either the new key or an error whose text is printed on failure.
    const auto key = ObjectDataStoreTestAccess::appendWithNewKey(c.counter);
    ASSERT_TRUE(key) << key.error().text.toStdString();
    EXPECT_EQ(*key, c.key);
    EXPECT_EQ(store().info().getInfo(ObjectDataStoreTestAccess::counterName(c.counter)), c.counterAfter);
    EXPECT_TRUE(m_reporter.warnings.isEmpty());
}

// In these cases a free counter value becomes the key and the counter its number plus one; the
// prefixes u, zp and F go into the key but not the counter. A taken value moves the key to the row
// count plus ten, so three rows give 13, and when 13 is taken too it moves on to 21. Keys are
// compared whole, so 1 is free beside 12 and 120. A free non-numeric counter such as "abc" is used
// as the key and the counter restarts at 1.
INSTANTIATE_TEST_SUITE_P(
    Counters, NewKeys,
    ::testing::Values(
        KeyCase{"FirstStockAnimal", Counter::Base, Id::Basis, "ID", {}, {}, "1", "2"},
        KeyCase{"FirstLitter", Counter::Wurf, Id::Litter, "ID", {}, {}, "1", "2"},
        KeyCase{"FirstForeignAnimal", Counter::Fremdtier, Id::Genealani, "ID", {}, {}, "u1", "2"},
        KeyCase{"FirstBreedingPair", Counter::Zuchtpaar, Id::Stazu, "BEMID", {}, {}, "zp1", "2"},
        KeyCase{"CounterFree", Counter::Base, Id::Basis, "ID", {"1", "2", "3"}, "4", "4", "5"},
        KeyCase{"TakenJumpsPastRecordCount", Counter::Base, Id::Basis, "ID", {"5", "6", "7"}, "5", "13", "14"},
        KeyCase{"JumpTakenToo", Counter::Base, Id::Basis, "ID", {"5", "13", "7"}, "5", "21", "22"},
        KeyCase{"ShortKeyDoesNotHitLongerOne", Counter::Base, Id::Basis, "ID", {"12", "120"}, "1", "1", "2"},
        KeyCase{"ForeignPrefixTested", Counter::Fremdtier, Id::Genealani, "ID", {"u1", "u2"}, "1", "u12", "13"},
        KeyCase{"NotANumberButFree", Counter::Base, Id::Basis, "ID", {"1"}, "abc", "abc", "1"},
        KeyCase{"StepsOfFive", Counter::Ruecknahme, Id::Backrev, "ID", {"5", "8", "9"}, "5", "13", "14"},
        KeyCase{"LostAppointmentCounter", Counter::Termin, Id::Dtw, "DID", {"1", "2"}, {}, "12", "13"},
        KeyCase{"LostRequestCounter", Counter::Nachfrage, Id::Will, "ID", {"1"}, {}, "11", "12"},
        KeyCase{"LostForeignLitterCounter", Counter::Verpaarung, Id::Fwf, "ID", {"F1"}, {}, "F11", "12"},
        KeyCase{"LostPairCounter", Counter::Zuchtpaar, Id::Stazu, "BEMID", {"zp1", "zp2", "zp3"}, "1", "zp13", "14"}),
    [](const auto &info) { return std::string(info.param.name); });

// After closing, both keys and both counters are in the files; the foreign animal counter is
// stored under STO_ID, and HERKUNFT_ID is there though this test adds no origin.
TEST_F(StoreTest, NewKeysAreStoredForAnIndependentReader)
{
    store().openDatabase();
    ASSERT_TRUE(ObjectDataStoreTestAccess::appendWithNewKey(Counter::Base));
    ASSERT_TRUE(ObjectDataStoreTestAccess::appendWithNewKey(Counter::Fremdtier));
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_EQ(dbfRows("basis.dbf", {"ID"}), QStringList{"1"});
    EXPECT_EQ(dbfRows("genealani.dbf", {"ID"}), QStringList{"u1"});
    EXPECT_EQ(dbfRows("inforp.dbf", {"EINS", "ZWEI"}),
              (QStringList{"HERKUNFT_ID|2", "BASE_ID|2", "STO_ID|2"}));
}

// Both counters make eight-character keys (12345678, and u plus 1234567), one over the
// seven-character key field, so each draw fails with a warning naming the key, the counter keeps
// its value and no row is written.
TEST_F(StoreTest, KeyTooLongForItsFieldIsRefusedNotCut)
{
    store().openDatabase();
    addKeys(Id::Basis, "ID", {"1"});
    store().info().setInfo("BASE_ID", "12345678");
    store().info().setInfo("STO_ID", "1234567");

    EXPECT_FALSE(ObjectDataStoreTestAccess::appendWithNewKey(Counter::Base));
    EXPECT_FALSE(ObjectDataStoreTestAccess::appendWithNewKey(Counter::Fremdtier));
    ASSERT_EQ(m_reporter.warnings.size(), 2);
    EXPECT_TRUE(m_reporter.warnings[0].contains("12345678"));
    EXPECT_TRUE(m_reporter.warnings[1].contains("u1234567"));
    EXPECT_EQ(store().info().getInfo("BASE_ID"), "12345678");
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_EQ(dbfRows("basis.dbf", {"ID"}), QStringList{"1"});
    EXPECT_TRUE(dbfRows("genealani.dbf", {"ID"}).isEmpty());
}

// The counter's key cut to seven characters, 1234567, is taken, so the key jumps to the row count
// plus ten: one row gives 11.
TEST_F(StoreTest, LongCounterWhoseCutKeyIsTakenJumpsToAFreeKey)
{
    store().openDatabase();
    addKeys(Id::Basis, "ID", {"1234567"});
    store().info().setInfo("BASE_ID", "12345678");
    const auto key = ObjectDataStoreTestAccess::appendWithNewKey(Counter::Base);
    ASSERT_TRUE(key);
    EXPECT_EQ(*key, "11");
}

TEST_F(StoreTest, InfoValuesAreNullBlankOrSimplified)
{
    store().openDatabase();
    // A name never set gives null, a blank value gives an empty non-null string, and values are
    // whitespace-simplified.
    EXPECT_TRUE(store().info().getInfo("NEVER_SET").isNull());

    store().info().setInfo("BLANK", "   ");
    EXPECT_FALSE(store().info().getInfo("BLANK").isNull());
    EXPECT_EQ(store().info().getInfo("BLANK"), "");

    store().info().setInfo("CLAN_MAN", "  vom   Quiekhof ");
    EXPECT_EQ(store().info().getInfo("CLAN_MAN"), "vom Quiekhof");

    store().info().setInfo("LAST_MOD", "01.01.2024, 08:00:00");
    store().info().setInfo("LAST_MOD", "02.01.2024, 09:00:00");
    EXPECT_EQ(store().info().getInfo("LAST_MOD"), "02.01.2024, 09:00:00");

    // Both forty-one-character names store under their first forty characters, so the second value
    // overwrites the first and the forty-character name finds it.
    const QString forty(40, 'K');
    store().info().setInfo(forty + "a", "first");
    store().info().setInfo(forty + "b", "second");
    EXPECT_EQ(store().info().getInfo(forty), "second");
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_EQ(dbfRows("inforp.dbf", {"EINS"}).size(), 4 + 1); // HERKUNFT_ID, BLANK, CLAN_MAN, LAST_MOD, the long key
}

TEST_F(StoreTest, PropertiesAreOverwrittenOrAppended)
{
    store().openDatabase();
    EXPECT_FALSE(store().isOpen(Id::Props));
    // A property never set reads as null; setting one again overwrites its row, a new one appends.
    EXPECT_TRUE(store().info().getProp("17").isNull());
    store().info().setProp("17", "rot  und weiß");
    store().info().setProp("18", "x");
    store().info().setProp("17", "blau");
    EXPECT_EQ(store().info().getProp("17"), "blau");
    EXPECT_EQ(store().info().getProp("18"), "x");
    ASSERT_TRUE(store().closeDatabase());
    EXPECT_EQ(dbfRows("props.dbf", {"WHAT", "PROP"}), (QStringList{"17|blau", "18|x"}));
}

// hasTierId matches whole keys in the stock and foreign tables: 1 misses 12, 4 misses u4, and
// young key 12j1 is not found. The tag selected on the basis table is the same after the lookups.
TEST_F(StoreTest, StockAndForeignKeysAreFoundExactly)
{
    store().openDatabase();
    addKeys(Id::Basis, "ID", {"12", "3"});
    addKeys(Id::Genealani, "ID", {"u4"});
    ObjectDataStoreTestAccess::selectTag(Id::Basis, "NAME TAG");

    EXPECT_TRUE(store().info().hasTierId("12"));
    EXPECT_TRUE(store().info().hasTierId("3"));
    EXPECT_FALSE(store().info().hasTierId("1"));
    EXPECT_TRUE(store().info().hasTierId("u4"));
    EXPECT_FALSE(store().info().hasTierId("4"));
    EXPECT_FALSE(store().info().hasTierId("12j1"));
    EXPECT_EQ(ObjectDataStoreTestAccess::selectedTag(Id::Basis), "NAME TAG");
}

TEST_F(StoreTest, OriginWithLongAddressesKeepsThemInMemos)
{
    store().openDatabase();
    HERKUNFT_ origin;
    origin.bez = "  Zucht am Bach ";
    origin.nachname = "Bach";
    origin.mail = QString(31, 'm');
    origin.http = QString(30, 'h');
    // The own breeding holds key 1, so the first added origin gets 2; its designation is trimmed
    // before storing.
    EXPECT_EQ(store().addresses().addHerkunft(origin, false), "2");
    EXPECT_EQ(store().addresses().getHerkunftIdByName("Zucht am Bach"), "2      ");
    EXPECT_EQ(store().addresses().getHerkunftIdByName("my breeding"), "1      ");
    // The designation must match whole, so a part of it gives null.
    EXPECT_TRUE(store().addresses().getHerkunftIdByName("Zucht").isNull());
    const HERKUNFT_ read = store().addresses().getHerkunft("2");
    EXPECT_EQ(read.mail, origin.mail);
    EXPECT_EQ(read.displayName, " Bach");
    ASSERT_TRUE(store().closeDatabase());
    // The 31-character mail leaves -1 in the row and goes to a memo keyed 2hm, while the
    // 30-character web address stays in the row.
    EXPECT_EQ(dbfRows("origin.dbf", {"ID", "BEZ", "NACHNAME", "MAIL", "HTTP"}),
              (QStringList{"1|my breeding|||", "2|Zucht am Bach|Bach|-1|" + QString(30, 'h')}));
    EXPECT_EQ(dbfRows("address_add.dbf", {"ID", "ADDR"}), QStringList{"2hm|" + QString(31, 'm')});
}
