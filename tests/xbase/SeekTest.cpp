/*
 * Checks seeking and walking through index tags. Seek is expected to find the first key that
 * begins with the given text in the selected tag, seekNext to step over further rows with that
 * prefix, and top and skip to follow the selected tag. The helpers build small tables, walk them
 * and collect record numbers, and the tests compare those lists. Other tests cover unique tags,
 * date, memo and two-field keys, the rules for tag names, when the index file is written, and a
 * large tag checked against a plain scan.
 */
#include "XbaseTestFiles.h"

#include "CdxStamp.h"
#include "Engine.h"
#include "Table.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace xbasetest;
using xbase::FieldType;
using xbase::Status;
using xbase::Table;
using xbase::TagSpec;

namespace {

// ID C 4, NAME C 6, GEB D; tags over ID, NAME and GEB.
std::unique_ptr<Table> animals(const QList<std::tuple<const char *, const char *, const char *>> &rows)
{
    // Every tag here is non-unique, so rows with equal names or dates are all kept, and an empty
    // string for GEB leaves a blank date.
    auto table = Table::create(path("tiere.dbf"),
                               {{"ID", FieldType::Character, 4, 0},
                                {"NAME", FieldType::Character, 6, 0},
                                {"GEB", FieldType::Date, 8, 0}},
                               {{"ID TAG", "ID", false}, {"NAME TAG", "NAME", false}, {"GEB TAG", "GEB", false}});
    EXPECT_TRUE(table);
    // Each row is blanked after appendStart so fields left unassigned start blank, and append must
    // return Ok for the row to count.
    for (const auto &[id, name, born] : rows) {
        table.value()->appendStart();
        table.value()->blank();
        table.value()->assign("ID", id);
        table.value()->assign("NAME", name);
        table.value()->assign("GEB", born);
        EXPECT_EQ(table.value()->append(), Status::Ok);
    }
    return std::move(table.value());
}

// Collects record numbers from top to the end, in the order of the selected tag or in record order
// when none is selected. The first status other than Ok ends the loop, so an empty table gives an
// empty list.
QList<int> walk(Table &table)
{
    QList<int> out;
    for (Status s = table.top(); s == Status::Ok; s = table.skip())
        out << table.recno();
    return out;
}

// All rows a seek and its seek-next loop reach.
QList<int> seekAll(Table &table, const QString &key)
{
    QList<int> out;
    // A seek that finds nothing ends the loop at once, so such a key gives an empty list.
    for (Status s = table.seek(key); s == Status::Ok; s = table.seekNext(key))
        out << table.recno();
    return out;
}

// The name labels the test case, key is the seek text, found the expected status, and recno the
// row it should land on; a failed seek is expected to leave recno at 0.
struct SeekCase
{
    const char *name;
    const char *key;
    bool found;
    int recno;
};

class NameSeek : public ::testing::TestWithParam<SeekCase>
{
protected:
    void SetUp() override
    {
        // In NAME TAG order the rows are blank (5), ABEL (1), ABT (2), ABT (4) and BERG (3). NAME
        // is six wide, so every stored key is padded to six characters.
        m_table = animals({{"1", "ABEL", ""}, {"2", "ABT", ""}, {"3", "BERG", ""}, {"4", "ABT", ""}, {"5", "", ""}});
        m_table->selectTag(m_table->tagIndex("NAME TAG"));
    }
    std::unique_ptr<Table> m_table;
};

} // namespace

TEST_P(NameSeek, FindsTheFirstKeyBeginningWithTheText)
{
    const Status status = m_table->seek(GetParam().key);
    EXPECT_EQ(status, GetParam().found ? Status::Ok : Status::NotFound);
    // A failed seek must leave recno at 0 rather than on a neighbouring row.
    EXPECT_EQ(m_table->recno(), GetParam().recno);
}

// Text longer than the six-character key is cut to six, so "BERG  XYZ" seeks "BERG  ". Trailing
// blanks must match, so "AB    " misses both "ABEL  " and "ABT   ". Empty text is a prefix of
// every key and lands on the blank name of row 5, which comes first in tag order.
INSTANTIATE_TEST_SUITE_P(Keys, NameSeek,
                         ::testing::Values(SeekCase{"ExactPadded", "BERG  ", true, 3},
                                           SeekCase{"Prefix", "AB", true, 1},
                                           SeekCase{"EqualKeysFirstAppended", "ABT   ", true, 2},
                                           SeekCase{"LongerThanKeyIsCut", "BERG  XYZ", true, 3},
                                           SeekCase{"LongerAndDifferentBeyondKey", "ABT   Q", true, 2},
                                           SeekCase{"PaddedDoesNotMatchLonger", "AB    ", false, 0},
                                           SeekCase{"NotFound", "ZORN", false, 0},
                                           SeekCase{"BetweenKeys", "AC", false, 0},
                                           SeekCase{"BlankKey", "      ", true, 5},
                                           SeekCase{"EmptyTextFindsFirst", "", true, 5}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(NameSeek, TopAndSkipFollowTheSelectedTagAndEqualKeysComeInRecordOrder)
{
    // Seek("ABT") lands on row 2, one skip reaches row 4, and skip(-2) moves back over row 2 onto
    // row 1.
    EXPECT_EQ(walk(*m_table), (QList<int>{5, 1, 2, 4, 3}));
    m_table->seek("ABT");
    EXPECT_EQ(m_table->skip(), Status::Ok);
    EXPECT_EQ(m_table->recno(), 4);
    EXPECT_EQ(m_table->skip(-2), Status::Ok);
    EXPECT_EQ(m_table->recno(), 1);
    // Index -1 selects no tag, and the walk falls back to record order.
    m_table->selectTag(-1);
    EXPECT_EQ(walk(*m_table), (QList<int>{1, 2, 3, 4, 5}));
}

TEST_F(NameSeek, SelectedTagPersistsAcrossOperations)
{
    // The tag is looked up in lower case, so tag names are matched without regard to case.
    const int tag = m_table->tagIndex("name tag");
    m_table->go(3);
    // Neither the ID change on row 3 nor the new row 6 named AAA clears the selection. In tag
    // order row 6 sorts after the blank name of row 5 and before ABEL.
    m_table->assign("ID", "9");
    m_table->appendStart();
    m_table->blank();
    m_table->assign("NAME", "AAA");
    m_table->append();
    m_table->seek("BERG");
    EXPECT_EQ(m_table->selectedTag(), tag);
    EXPECT_EQ(walk(*m_table), (QList<int>{5, 6, 1, 2, 4, 3}));
}

TEST_F(NameSeek, SeekNextWalksEqualKeysAndPrefixes)
{
    // Six-character text matches only the two ABT rows. "AB" is a prefix of ABEL and of both ABT
    // keys, so it yields 1, 2 and 4.
    EXPECT_EQ(seekAll(*m_table, "ABT   "), (QList<int>{2, 4}));
    EXPECT_EQ(seekAll(*m_table, "AB"), (QList<int>{1, 2, 4}));
    EXPECT_EQ(seekAll(*m_table, "ZZ"), QList<int>{});
    // From a row that does not carry the key, seek-next is a seek.
    m_table->go(3);
    // Row 3 holds BERG, so the call lands on row 2, the first ABT in tag order, and not on row 4.
    EXPECT_EQ(m_table->seekNext("ABT"), Status::Ok);
    EXPECT_EQ(m_table->recno(), 2);
}

TEST_F(NameSeek, SeekNextAfterBlankingTheFoundKeyVisitsEveryRow)
{
    QList<int> visited;
    // Blanking row 2 moves it to the front of the tag. It then no longer carries the key, so
    // seekNext works as a seek and finds row 4. Once row 4 is blanked no ABT key is left, and the
    // loop stops after two rows.
    for (Status s = m_table->seek("ABT   "); s == Status::Ok; s = m_table->seekNext("ABT   ")) {
        visited << m_table->recno();
        m_table->assign("NAME", "");
    }
    EXPECT_EQ(visited, (QList<int>{2, 4}));
    EXPECT_EQ(m_table->seek("ABT"), Status::NotFound);
}

TEST_F(NameSeek, SeekNextAfterMarkingDeletedMovesOn)
{
    QList<int> visited;
    // Deleting only marks the row and keeps its key, so seekNext moves from row 2 to row 4 and
    // then finds no further ABT.
    for (Status s = m_table->seek("ABT"); s == Status::Ok; s = m_table->seekNext("ABT")) {
        visited << m_table->recno();
        m_table->deleteRecord();
    }
    EXPECT_EQ(visited, (QList<int>{2, 4}));
    // Pack removes rows 2 and 4 and keeps 1, 3 and 5, which become 1, 2 and 3.
    ASSERT_EQ(m_table->pack(), Status::Ok);
    EXPECT_EQ(m_table->seek("ABT"), Status::NotFound);
    EXPECT_EQ(seekAll(*m_table, "BERG"), QList<int>{2}); // renumbered by the pack
}

TEST_F(NameSeek, ChangedKeyIsSeenAtOnce)
{
    m_table->go(1);
    // The key changes without the pointer moving, yet the next seek already finds ZACK on row 1,
    // and ABEL has left the AB prefix.
    m_table->assign("NAME", "ZACK");
    EXPECT_EQ(m_table->seek("ZACK"), Status::Ok);
    EXPECT_EQ(m_table->recno(), 1);
    EXPECT_EQ(seekAll(*m_table, "AB"), (QList<int>{2, 4}));
}

TEST_F(NameSeek, SeekWithoutASelectedTagFails)
{
    m_table->selectTag(-1);
    // Seek needs a selected tag, and with none it reports Failed rather than NotFound.
    EXPECT_EQ(m_table->seek("ABT"), Status::Failed);
}

TEST_F(NameSeek, FindExactNeitherMovesNorChangesTheTag)
{
    m_table->go(3);
    const int idTag = m_table->tagIndex("ID TAG");
    // findExact takes a tag index and a text and returns the matching record number or 0. It
    // leaves both the current row 3 and the selected NAME TAG as they were.
    EXPECT_EQ(m_table->findExact(idTag, "4"), 4);
    EXPECT_EQ(m_table->findExact(m_table->tagIndex("NAME TAG"), "ABT"), 2);
    EXPECT_EQ(m_table->findExact(m_table->tagIndex("NAME TAG"), "AB"), 0); // padded: no prefix match
    EXPECT_EQ(m_table->findExact(idTag, "7"), 0);
    EXPECT_EQ(m_table->recno(), 3);
    EXPECT_EQ(m_table->selectedTag(), m_table->tagIndex("NAME TAG"));
}

TEST(DateTag, WalksChronologicallyWithBlankDatesFirst)
{
    // Dates are keyed as YYYYMMDD text, so the walk gives blank dates (2, 6), then 19991231 (3),
    // both 20070305 rows in record order (1, 4), and 20240101 (5). "2007" is a prefix of both 2007
    // keys, while no key begins with "2000".
    auto table = animals({{"1", "A", "20070305"}, {"2", "B", ""}, {"3", "C", "19991231"}, {"4", "D", "20070305"},
                          {"5", "E", "20240101"}, {"6", "F", ""}});
    table->selectTag(table->tagIndex("GEB TAG"));
    EXPECT_EQ(walk(*table), (QList<int>{2, 6, 3, 1, 4, 5}));
    EXPECT_EQ(seekAll(*table, "20070305"), (QList<int>{1, 4}));
    EXPECT_EQ(seekAll(*table, "2007"), (QList<int>{1, 4}));
    EXPECT_EQ(table->seek("2000"), Status::NotFound);
}

TEST(UniqueTag, RefusesADuplicateAppendAndChange)
{
    // VOR TAG over VORNAME is the unique tag among the people tags. A second ANNA is therefore
    // refused, nothing is appended, and lastError holds a message.
    auto table = createPeople("people.dbf", peopleTags());
    ASSERT_EQ(addPerson(*table, "A", "ANNA"), Status::Ok);
    ASSERT_EQ(addPerson(*table, "B", "BERT"), Status::Ok);
    EXPECT_EQ(addPerson(*table, "C", "ANNA"), Status::Duplicate);
    EXPECT_EQ(table->recordCount(), 2);
    EXPECT_FALSE(table->lastError().isEmpty());

    table->go(2);
    // Changing row 2 to a name that row 1 already holds is refused too, and the field keeps BERT;
    // assigning a row's own key is not a duplicate.
    EXPECT_EQ(table->assign("VORNAME", "ANNA"), Status::Duplicate);
    EXPECT_EQ(table->str("VORNAME").trimmed(), QStringLiteral("BERT"));
    EXPECT_EQ(table->assign("VORNAME", "BERT"), Status::Ok); // its own key again
    table->selectTag(table->tagIndex("VOR TAG"));
    EXPECT_EQ(seekAll(*table, "ANNA"), QList<int>{1});
    EXPECT_EQ(seekAll(*table, "BERT"), QList<int>{2});
}

TEST(UniqueTag, TagBuiltFromAFileWithRepeatedKeysHoldsTheFirstRow)
{
    {
        // The table is first made without tags so that two ANNA rows can be stored. The scope
        // closes it before it is opened with the tags.
        auto table = createPeople("people.dbf");
        addPerson(*table, "A", "ANNA");
        addPerson(*table, "B", "ANNA");
    }
    auto table = Table::open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(table);
    table.value()->selectTag(table.value()->tagIndex("VOR TAG"));
    // Building the unique tag from those rows keeps a single ANNA entry, the one for row 1.
    EXPECT_EQ(seekAll(*table.value(), "ANNA"), QList<int>{1});
}

TEST(TwoFieldTag, OrdersByTheFirstFieldThenTheSecond)
{
    auto table = createPeople("people.dbf", peopleTags());
    // NAME is twelve wide and VORNAME eight, so each key is the name padded to twelve followed by
    // the first name: ABEL ZOE (2), MEIER ANNA (3), MEIER OTTO (1). The seek text pads MEIER to
    // twelve so that "OT" falls in the first-name part.
    addPerson(*table, "MEIER", "OTTO");
    addPerson(*table, "ABEL", "ZOE");
    addPerson(*table, "MEIER", "ANNA");
    table->selectTag(table->tagIndex("NAME TAG"));
    EXPECT_EQ(walk(*table), (QList<int>{2, 3, 1}));
    EXPECT_EQ(table->seek("MEIER       OT"), Status::Ok);
    EXPECT_EQ(table->recno(), 1);
    EXPECT_EQ(table->tag(table->tagIndex("NAME TAG")).expression, QStringLiteral("NAME+VORNAME"));
}

TEST(SeekKey, TakesCodePageCharactersAndMarksOthers)
{
    // Row 2 holds a literal question mark, which is what the "MŻ" text turns into. "M€" is kept as
    // it is and finds only row 3.
    auto table = animals({{"1", "MÜLLER", ""}, {"2", "M?X", ""}, {"3", "M€X", ""}});
    table->selectTag(table->tagIndex("NAME TAG"));
    EXPECT_EQ(seekAll(*table, "MÜL"), QList<int>{1});
    EXPECT_EQ(seekAll(*table, "M€"), QList<int>{3});
    EXPECT_EQ(seekAll(*table, "MŻ"), QList<int>{2}); // a character the code page lacks reads as "?"
}

TEST(SeekKey, KeysOfTheLongestLengthAreFound)
{
    // The key is A followed by B, 200 + 40 = 240 characters. Longer seek text is cut, so the probe
    // with 200 trailing blanks still finds ANFANG on row 3, and "ENDX" after the 200 Xs matches no
    // B.
    auto table = Table::create(path("lang.dbf"), {{"A", FieldType::Character, 200, 0}, {"B", FieldType::Character, 40, 0}},
                               {{"AB TAG", "A+B", false}});
    ASSERT_TRUE(table);
    Table &t = *table.value();
    const QString a(200, QLatin1Char('X'));
    for (const char *b : {"ENDE", "ENDE", "ANFANG"}) {
        t.appendStart();
        t.blank();
        t.assign("A", a);
        t.assign("B", b);
        ASSERT_EQ(t.append(), Status::Ok);
    }
    // Index 0 is the only tag, AB TAG.
    t.selectTag(0);
    EXPECT_EQ(seekAll(t, a + "END"), (QList<int>{1, 2}));
    EXPECT_EQ(seekAll(t, a + "ANFANG" + QString(200, QLatin1Char(' '))), QList<int>{3});
    EXPECT_EQ(t.seek(a + "ENDX"), Status::NotFound);
}

// created is the tag name passed to create, asked is the name given to tagIndex, and found says
// whether a tag should come back.
struct NameCase
{
    const char *name;
    const char *created;
    const char *asked;
    bool found;
};

class TagName : public ::testing::TestWithParam<NameCase>
{
};

TEST_P(TagName, ComparesTheFirstTenCharactersWithoutCase)
{
    auto table = Table::create(path("t.dbf"), {{"ZEICHNUNG", FieldType::Character, 5, 0}},
                               {{GetParam().created, "ZEICHNUNG", false}});
    ASSERT_TRUE(table);
    const int index = table.value()->tagIndex(GetParam().asked);
    EXPECT_EQ(index >= 0, GetParam().found);
}

// The cases show that the asked name is cut to ten characters and compared without case against
// the stored, trimmed name. "CHAPTER TAG" becomes "CHAPTER TA" on both sides, but "ZEICHNUNG TAG"
// cut to "ZEICHNUNG " keeps its blank tenth character and so misses the stored "ZEICHNUNG".
INSTANTIATE_TEST_SUITE_P(Rule, TagName,
                         ::testing::Values(NameCase{"LongNameCutAlike", "CHAPTER TAG", "CHAPTER TAG", true},
                                           NameCase{"LowerCase", "CHAPTER TAG", "chapter tag", true},
                                           NameCase{"CutRequest", "CHAPTER TAG", "CHAPTER TA", true},
                                           NameCase{"TenthIsBlank", "ZEICHNUNG TAG", "ZEICHNUNG TAG", false},
                                           NameCase{"StoredTrimmed", "ZEICHNUNG TAG", "zeichnung", true},
                                           NameCase{"Short", "ID TAG", "ID TAG", true},
                                           NameCase{"OtherName", "ID TAG", "ID", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(TagName, IsStoredUpperCaseCutAndTrimmed)
{
    auto table = Table::create(path("t.dbf"), {{"ZEICHNUNG", FieldType::Character, 5, 0}},
                               {{"zeichnung tag", "zeichnung", false}, {"Chapter Tag", "ZEICHNUNG", false}});
    ASSERT_TRUE(table);
    // "zeichnung tag" is upper-cased to "ZEICHNUNG TAG", cut to "ZEICHNUNG " and trimmed to
    // "ZEICHNUNG". The lower-case expression "zeichnung" is accepted for the field.
    EXPECT_EQ(table.value()->tag(0).name, QStringLiteral("ZEICHNUNG"));
    EXPECT_EQ(table.value()->tag(1).name, QStringLiteral("CHAPTER TA"));
}

TEST(MemoTag, IndexesTheMemoReference)
{
    // The tag is over the memo field itself, so its keys are the ten-character references stored
    // in the rows and not the memo texts.
    auto table = Table::create(path("stato.dbf"),
                               {{"ID", FieldType::Character, 7, 0}, {"WARUM", FieldType::Memo, 40, 0}},
                               {{"WARUM TAG", "WARUM", false}});
    ASSERT_TRUE(table);
    Table &t = *table.value();
    for (const char *memo : {"zweiter", "", "erster"}) {
        t.appendStart();
        t.blank();
        // Field 1 is WARUM, and the empty memo leaves a blank reference.
        t.setMemo(1, memo);
        t.append();
    }
    t.selectTag(0);
    EXPECT_EQ(walk(t), (QList<int>{2, 1, 3})); // blank reference, then block 8, then block 9
    EXPECT_EQ(t.tag(0).expression, QStringLiteral("WARUM"));
    // After row 1 is deleted and the table packed, erster is on row 2. Compressing the memo file
    // gives it a new reference, and the seek on that reference, right-justified to ten like the
    // stored field, shows that the tag follows.
    t.go(1);
    t.deleteRecord();
    t.pack();
    t.memoCompress(); // references change: the tag follows
    EXPECT_EQ(t.seek(QStringLiteral("8").rightJustified(10, ' ')), Status::Ok);
    EXPECT_EQ(t.memo(1), QStringLiteral("erster"));
}

TEST(Reindex, RebuildsTagsOfTheTable)
{
    // Rows are appended with IDs 2 and 1, so after the rebuild the ID TAG walk gives row 2 before
    // row 1.
    auto table = animals({{"2", "B", ""}, {"1", "A", ""}});
    ASSERT_EQ(table->reindex(), Status::Ok);
    table->selectTag(table->tagIndex("ID TAG"));
    EXPECT_EQ(walk(*table), (QList<int>{2, 1}));
}

TEST(OpenWithTags, BuildsDeclaredTagsFromTheTable)
{
    {
        auto table = createPeople("people.dbf");
        addPerson(*table, "B", "x");
        addPerson(*table, "A", "y");
    }
    // The file was made without tags, and the tags declared at open are built from its two rows.
    // Tag 0, NAME TAG, orders A (row 2) before B (row 1). A tag over a field the table lacks makes
    // the open fail.
    auto table = Table::open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(table);
    EXPECT_EQ(table.value()->tagCount(), 3);
    table.value()->selectTag(0);
    EXPECT_EQ(walk(*table.value()), (QList<int>{2, 1}));
    EXPECT_FALSE(Table::open(path("people.dbf"), {{"X", "NOFIELD", false}}));
}

TEST(IndexFile, TagDefinitionsReadBackInCreationOrder)
{
    // Open gets no tag list here, so the tags are read from the index file written at close, in
    // the order they were created.
    createPeople("people.dbf", peopleTags())->close();
    auto table = Table::open(path("people.dbf"));
    ASSERT_TRUE(table);
    ASSERT_EQ(table.value()->tagCount(), 3);
    const QList<std::tuple<QString, QString, bool>> expected{
        {"NAME TAG", "NAME+VORNAME", false}, {"GEB TAG", "GEB", false}, {"VOR TAG", "VORNAME", true}};
    for (int i = 0; i < 3; ++i) {
        const TagSpec tag = table.value()->tag(i);
        EXPECT_EQ(std::make_tuple(tag.name, tag.expression, tag.unique), expected[i]);
    }
}

// A flush writes the rows only: rewriting the whole index on every flush made
// one append plus flush on a large table cost a quarter of a second.
TEST(IndexFile, IsWrittenAtCloseOrFlushAllNotOnFlush)
{
    // The keys; the stamp before them follows every write of the table.
    auto keys = [] { return readFile(path("people.cdx")).mid(xbase::CdxStamp::Offset + xbase::CdxStamp::Size); };
    xbase::Engine engine;
    auto created = engine.create(path("people.dbf"), peopleFields(), peopleTags());
    ASSERT_TRUE(created);
    Table &table = *created.value();
    // The index file exists right after create, before any row is added.
    const QByteArray empty = readFile(path("people.cdx"));
    ASSERT_FALSE(empty.isEmpty());
    addPerson(table, "A", "ANNA", "", "memo");
    // Flushing the table leaves the whole index file byte for byte as it was, stamp included,
    // while the engine's flushAll writes the new keys.
    ASSERT_TRUE(table.flush());
    EXPECT_EQ(readFile(path("people.cdx")), empty);
    ASSERT_TRUE(engine.flushAll());
    const QByteArray first = keys();
    EXPECT_NE(first, empty.mid(xbase::CdxStamp::Offset + xbase::CdxStamp::Size));
    // Field 3 is the memo, and with no tag over it the keys written at close match those written
    // by flushAll.
    table.setMemo(3, "kurz"); // no key over the memo
    ASSERT_TRUE(table.close());
    EXPECT_EQ(keys(), first);
    // Opened without a tag list, the table reads its tags from the file. The NAME change alters a
    // key of NAME TAG, yet the flush leaves the index untouched and only close writes it.
    auto reopened = Table::open(path("people.dbf"));
    const QByteArray whole = readFile(path("people.cdx"));
    reopened.value()->top();
    reopened.value()->assign("NAME", "B");
    ASSERT_TRUE(reopened.value()->flush());
    EXPECT_EQ(readFile(path("people.cdx")), whole);
    ASSERT_TRUE(reopened.value()->close());
    EXPECT_NE(keys(), first);
}

TEST(IndexFile, MissingOneIsWrittenWhenOpenedWithItsTags)
{
    createPeople("people.dbf", peopleTags())->close();
    ASSERT_TRUE(QFile::remove(path("people.cdx")));
    auto table = Table::open(path("people.dbf"), peopleTags());
    ASSERT_TRUE(table);
    EXPECT_TRUE(QFile::exists(path("people.cdx")));
}

// Many keys share their first 8 bytes across the sampled prefixes of a large
// tag; every seek must still land where a plain scan of the sorted keys does.
TEST(LargeTag, SeekAgreesWithAScanAfterAppendsAndChanges)
{
    // A single tag over a twelve-wide NAME. After each batch of changes every probe is sought and
    // compared with the scan's answer.
    auto created = Table::create(path("big.dbf"), {{"NAME", FieldType::Character, 12, 0}}, {{"N", "NAME", false}});
    ASSERT_TRUE(created);
    Table &t = *created.value();
    t.selectTag(0);
    QList<QByteArray> keys; // by recno - 1
    // Two keys in three are "PREFIX00" plus a number from 0 to 96, and every third is "PREFIX0"
    // plus one. For example, i = 1 gives 7919 % 97 = 62 and "PREFIX0062", and i = 3 gives 23757 %
    // 97 = 89 and "PREFIX089".
    auto keyFor = [](int i) {
        return (i % 3 ? QByteArray("PREFIX00") : QByteArray("PREFIX0")) + QByteArray::number(i * 7919 % 97);
    };
    // Returns the record a seek should reach: among keys padded to twelve that start with the
    // probe cut to twelve, the smallest. On equal keys the lowest record number wins, because only
    // a strictly smaller key replaces the best. Returns 0 when nothing matches.
    auto expected = [&](const QByteArray &text) {
        int best = 0;
        for (int r = 1; r <= keys.size(); ++r) {
            const QByteArray key = keys[r - 1].leftJustified(12, ' ');
            if (key.startsWith(text.left(12)) && (best == 0 || key < keys[best - 1].leftJustified(12, ' ')))
                best = r;
        }
        return best;
    };
    // The probes cover empty text, prefixes shorter and longer than the shared part, a
    // blank-padded exact key, one digit more than any key has, and text past every key.
    const QList<QByteArray> probes{"", "P", "PREFIX0", "PREFIX00", "PREFIX001", "PREFIX0042", "PREFIX09",
                                   "PREFIX0096  ", "PREFIX00960", "Q"};
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 700; ++i) {
            t.appendStart();
            // keys.size() is the index of the row being added, recno minus one, so the list and
            // the table stay aligned.
            t.assign(0, QString::fromLatin1(keyFor(int(keys.size()))));
            ASSERT_EQ(t.append(), Status::Ok);
            keys.append(keyFor(int(keys.size())));
        }
        // Each round starts its in-place changes one row later (5, 6, then 7) and steps by 37. Row
        // r gets "PREFIX00" plus r % 11, so row 5 becomes "PREFIX005".
        for (int r = 5 + round; r <= keys.size(); r += 37) { // change some keys in place
            t.go(r);
            keys[r - 1] = "PREFIX00" + QByteArray::number(r % 11);
            t.assign(0, QString::fromLatin1(keys[r - 1]));
        }
        for (const QByteArray &probe : probes) {
            const int want = expected(probe);
            // When want is 0 the seek must report NotFound and also leave recno at 0.
            EXPECT_EQ(t.seek(QString::fromLatin1(probe)), want ? Status::Ok : Status::NotFound) << probe.constData();
            EXPECT_EQ(t.recno(), want) << probe.constData() << " round " << round;
        }
    }
}
